// "Test Figure Morph", a developer test of the influences and the clothing morph: the chosen
// figure's body suit (testBodySuitFolder) morphed from its template to the High transform mesh,
// written to testMorphOutputPath.
#include <string>

#include "app/FigureInfo.h"
#include "app/Globals.h"
#include "app/MainForm.h"
#include "app/Reporting.h"
#include "app/forms/AdminForm.h"
#include "engine/DataFileName.h"
#include "engine/GetInfluences.h"
#include "engine/MorphClothing.h"
#include "geometry/WavefrontOBJ.h"

void TAdminForm::TestFigBtnClick(TObject*) {
    if (MainForm == nullptr)
        return;
    TMainForm& main = *MainForm;
    SetStatusCaption(&main, "");
    main.QualityComboChange(main.QualityCombo);
    const FigureInfo* figure = ChosenFigure();
    if (figure == nullptr)
        return;
    // The shown name becomes the body suit's and the influence file's names.
    const std::string shownName = FixFigCombo->Text();
    if (!IsPlainNamePart(shownName)) {
        ReportError(&main, "The figure name must not hold \\, / or be \"..\".");
        return;
    }

    SetStatusCaption(&main, "Loading base mesh");
    WavefrontOBJ base;
    base.LoadVertexList(figure->vertexListPath);
    SetStatusCaption(&main, "Loading morph mesh");
    WavefrontOBJ morph;
    morph.Load(dataFolder + "\\figures\\temp\\high.obj");
    SetStatusCaption(&main, "Loading bodysuit mesh");
    WavefrontOBJ bodySuit;
    bodySuit.Load(testBodySuitFolder + "\\" + shownName + ".obj");

    SetStatusCaption(&main, "Loading influences");
    InfluenceTable influences;
    const std::string influencePath =
        dataFolder + "\\influences\\" + shownName + " - bodysuit Test_high.inf";
    std::string error =
        GetInfluences(influencePath, base.vertices, bodySuit.vertices, influences, true, true);
    if (error.empty()) {
        SetStatusCaption(&main, "Morphing clothing");
        error =
            MorphClothing(base, morph, WavefrontOBJ{}, bodySuit, testMorphOutputPath, influences);
    }
    // A developer test still says when it made nothing.
    if (!error.empty()) {
        ReportError(&main, error);
        return;
    }
    SetStatusCaption(&main, "Done making test morph.");
}
