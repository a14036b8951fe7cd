/*
 * Names and writes the figures' vertex lists by handing the shell's globals (scramble alphabet,
 * data folder, main window) to the geometry code.
 */
#include "app/FigureVertexList.h"

#include "app/FormReports.h"
#include "app/Globals.h"
#include "app/MainForm.h"
#include "geometry/VertexList.h"
#include "geometry/VertexListName.h"
#include "geometry/WavefrontOBJ.h"

std::string MakeVertexListName(const std::string& figureName, int quality) {
    // The third argument selects the geometry overload; without it this function would call
    // itself.
    return MakeVertexListName(figureName, quality, scrambleAlphabet);
}

VertexListOptions VertexListOptionsOf(const TMainForm* form) {
    VertexListOptions options;
    options.includeHeadHandsFeet = form == nullptr || form->FingerCheck->Checked();
    options.quality = form == nullptr ? -1 : form->QualityCombo->ItemIndex();
    return options;
}

bool BuildFigureVertexList(const std::string& relativeObjName, const std::string& figureName,
                           int quality) {
    WavefrontOBJ mesh;
    mesh.Load(dataFolder + "\\figures\\" + relativeObjName + ".obj", false,
              ReportsToForm(MainForm));
    return mesh.SaveVertexList(dataFolder + "\\figures\\" +
                               MakeVertexListName(figureName, quality));
}

bool BuildFigureVertexList(const std::string& relativeObjName, const std::string& figureName) {
    // The quality comes by way of VertexListOptionsOf, so without a main window -1 is passed on.
    return BuildFigureVertexList(relativeObjName, figureName,
                                 VertexListOptionsOf(MainForm).quality);
}
