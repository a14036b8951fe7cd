// "Add Figure": appends a figure to the catalogue and writes its three vertex lists from the
// transform meshes in figures\temp.
#include <string>

#include "app/FigureCatalogue.h"
#include "app/FigureVertexList.h"
#include "app/FormReports.h"
#include "app/Globals.h"
#include "app/MainForm.h"
#include "app/forms/AdminForm.h"
#include "app/forms/AdminMeshCheck.h"
#include "engine/files/DataFileName.h"
#include "engine/runs/FigureInfo.h"
#include "geometry/VertexList.h"
#include "geometry/WavefrontOBJ.h"
#include "platform/NumberText.h"

namespace {

const char* const kTransformMeshNames[3] = {"temp\\low", "temp\\medium", "temp\\high"};

// A figure without all three meshes could not work: "" or what is wrong with the first that
// cannot serve.
std::string TransformMeshesProblem() {
    for (const char* name : kTransformMeshNames) {
        const std::string path = dataFolder + "\\figures\\" + name + ".obj";
        WavefrontOBJ mesh;
        mesh.Load(path, false, ReportsToForm(MainForm));
        if (std::string problem = MeshProblem("The transform mesh", path, mesh); !problem.empty())
            return problem;
    }
    return "";
}

// Conversions run in the fixed order of the edits, so the first bad text is the one reported;
// a bad one throws before anything is added or written.
FigureInfo FigureFromForm(const TAdminForm& form) {
    FigureInfo figure;
    figure.name = form.NameEdit->Text();
    figure.folder = form.DirEdit->Text();
    figure.scale.x = platform::StrToFloat(form.ScaleXEdit->Text());
    figure.scale.y = platform::StrToFloat(form.ScaleYEdit->Text());
    figure.scale.z = platform::StrToFloat(form.ScaleZEdit->Text());
    figure.translation.x = platform::StrToFloat(form.TransXEdit->Text());
    figure.translation.y = platform::StrToFloat(form.TransYEdit->Text());
    figure.translation.z = platform::StrToFloat(form.TransZEdit->Text());
    return figure;
}

// The quality box is set without its change handler, as the vertex-list writer only reads it.
bool BuildVertexLists(TMainForm& main, const std::string& figureName) {
    const int rememberedQuality = main.QualityCombo->ItemIndex();
    bool written = true;
    for (int quality = 0; quality < 3; ++quality) {
        main.QualityCombo->SetItemIndex(quality);
        written =
            BuildFigureVertexList(kTransformMeshNames[quality], figureName, quality) && written;
    }
    main.QualityCombo->SetItemIndex(rememberedQuality);
    return written;
}

}  // namespace

void TAdminForm::NewFigBtnClick(TObject*) {
    ProgressLbl->SetCaption("Processing new figure...");
    const FigureInfo figure = FigureFromForm(*this);
    // An empty name would end the catalogue when figure_list.txt is read again.
    if (figure.name.empty() || figure.folder.empty()) {
        ProgressLbl->SetCaption("Name and directory must not be empty.");
        return;
    }
    // The name becomes the vertex lists' file names and the folder a folder under figures.
    if (!IsPlainNamePart(figure.name) || !IsPlainNamePart(figure.folder)) {
        ProgressLbl->SetCaption("Name and directory must not hold \\, / or be \"..\".");
        return;
    }
    if (MainForm == nullptr)
        return;
    if (std::string problem = TransformMeshesProblem(); !problem.empty()) {
        ProgressLbl->SetCaption(problem);
        return;
    }

    MainForm->figures.push_back(figure);
    if (!SaveFigureList(*MainForm)) {
        MainForm->figures.pop_back();  // the catalogue stays as the file has it
        ProgressLbl->SetCaption("Could not write figure_list.txt.");
        return;
    }
    FillFigureLists(*MainForm);
    if (!BuildVertexLists(*MainForm, figure.name)) {
        ProgressLbl->SetCaption("Could not write the vertex lists of the new figure.");
        return;
    }
    ProgressLbl->SetCaption("Done processing new figure.");
}
