// "Test Figure Morph", a developer test of the influences and the clothing morph: the chosen
// figure's body suit (testBodySuitFolder) morphed from its template to the High transform mesh,
// written to testMorphOutputPath.
#include <string>

#include "app/FigureCatalogue.h"
#include "app/FigureVertexList.h"
#include "app/FormReports.h"
#include "app/Globals.h"
#include "app/MainForm.h"
#include "app/Reporting.h"
#include "app/forms/AdminForm.h"
#include "app/forms/AdminMeshCheck.h"
#include "engine/files/DataFileName.h"
#include "engine/influences/GetInfluences.h"
#include "engine/influences/MorphClothing.h"
#include "engine/runs/FigureInfo.h"
#include "geometry/VertexList.h"
#include "geometry/WavefrontOBJ.h"
#include "platform/Path.h"

namespace {
constexpr int kHighQuality = 2;
}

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

    const ReportSink reports = ReportsToForm(&main);
    SetStatusCaption(&main, "Loading base mesh");
    // The morph mesh is always the High one, so the template must be High too, whatever quality
    // the main window shows: the two are paired index by index.
    const std::string templatePath = FigureVertexListPath(figure->name, kHighQuality);
    VertexListOptions templateOptions = VertexListOptionsOf(&main);
    templateOptions.quality = kHighQuality;
    WavefrontOBJ base;
    base.LoadVertexList(templatePath, templateOptions, reports);
    SetStatusCaption(&main, "Loading morph mesh");
    WavefrontOBJ morph;
    const std::string morphPath = dataFolder + "\\figures\\temp\\high.obj";
    morph.Load(morphPath, false, reports);
    SetStatusCaption(&main, "Loading bodysuit mesh");
    WavefrontOBJ bodySuit;
    const std::string bodySuitPath = testBodySuitFolder + "\\" + shownName + ".obj";
    bodySuit.Load(bodySuitPath, false, reports);

    // Every input is checked before the influence file or the morph is written.
    std::string problem;
    if (base.vertices.empty()) {
        problem = "Could not read the template " + platform::ShownPath(templatePath) + ".";
    } else {
        problem = MeshProblem("The transform mesh", morphPath, morph, base.vertices.size());
    }
    if (problem.empty())
        problem = MeshProblem("The body suit", bodySuitPath, bodySuit);
    if (!problem.empty()) {
        ReportError(&main, problem);
        SetProgress(&main, 0);
        return;
    }

    SetStatusCaption(&main, "Loading influences");
    InfluenceTable influences;
    const std::string influencePath =
        dataFolder + "\\influences\\" + shownName + " - bodysuit Test_high.inf";
    std::string error = GetInfluences(influencePath, base.vertices, bodySuit.vertices, influences,
                                      true, true, reports);
    if (error.empty()) {
        SetStatusCaption(&main, "Morphing clothing");
        error = MorphClothing(base, morph, WavefrontOBJ{}, bodySuit, testMorphOutputPath,
                              influences, reports);
    }
    // A developer test still says when it made nothing.
    if (!error.empty()) {
        ReportError(&main, error);
        return;
    }
    SetStatusCaption(&main, "Done making test morph.");
}
