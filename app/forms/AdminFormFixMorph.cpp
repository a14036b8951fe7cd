// "Create Fix Morph": the three .dif files of a fix morph, each the transform mesh of one
// quality (figures\temp) minus the chosen figure's template of that quality.
#include <string>

#include "app/FigureVertexList.h"
#include "app/FormReports.h"
#include "app/Globals.h"
#include "app/MainForm.h"
#include "app/Reporting.h"
#include "app/forms/AdminForm.h"
#include "app/forms/AdminMeshCheck.h"
#include "engine/files/DataFileName.h"
#include "engine/fixmorphs/FixMorphDifWrite.h"
#include "engine/fixmorphs/FixMorphFile.h"
#include "engine/runs/FigureInfo.h"
#include "geometry/WavefrontOBJ.h"
#include "platform/Path.h"
#include "platform/ReplacingFile.h"

namespace {

const char* const kTransformMeshFiles[3] = {"low.obj", "medium.obj", "high.obj"};

std::string TransformMeshPath(int quality) {
    return dataFolder + "\\figures\\temp\\" + kTransformMeshFiles[quality];
}

// The three transform meshes are there before any quality is worked on.
std::string MissingTransformMesh() {
    for (int quality = 0; quality < 3; ++quality) {
        if (!platform::FileExists(TransformMeshPath(quality)))
            return MeshProblem("The transform mesh", TransformMeshPath(quality), WavefrontOBJ{});
    }
    return "";
}

// One quality; the quality box already shows it. "" or the error text. A template or transform
// mesh that cannot serve leaves any earlier file of that quality as it was.
std::string WriteQualityDif(TMainForm& main, const FigureInfo& figure, const std::string& fixName,
                            int quality) {
    const ReportSink reports = ReportsToForm(&main);
    WavefrontOBJ transform;
    transform.Load(TransformMeshPath(quality), false, reports);
    SetStatusCaption(&main, "Reading base obj.");
    WavefrontOBJ base;
    base.LoadVertexList(figure.vertexListPath, VertexListOptionsOf(&main), reports);
    if (base.vertices.empty())
        return "Could not read the template " + platform::ShownPath(figure.vertexListPath) + ".";
    if (std::string problem = MeshProblem("The transform mesh", TransformMeshPath(quality),
                                          transform, base.vertices.size());
        !problem.empty())
        return problem;

    const std::string path = FixMorphFilePath(fixName, quality);
    platform::ReplacingFile file(path);
    SetStatusCaption(&main, "Calculating diff obj.");
    if (file.IsOpen())
        WriteFixMorphDif(file.Stream(), base.vertices, transform.vertices,
                         [&main](double fraction) { SetProgress(&main, fraction); });
    if (!file.Commit())
        return "Could not write " + platform::ShownPath(path) + ".";
    return "";
}

}  // namespace

void TAdminForm::FixBtnClick(TObject*) {
    const std::string fixName = FixNameEdit->Text();
    if (!IsPlainNamePart(fixName)) {
        ReportError(MainForm, "A fix morph name must not hold \\, / or be \"..\".");
        return;
    }
    if (ChosenFigure() == nullptr)
        return;

    TMainForm& main = *MainForm;
    auto fail = [&main](const std::string& error) {
        ReportError(&main, error);
        SetProgress(&main, 0);  // the bar would keep the place where reading stopped
    };
    if (std::string missing = MissingTransformMesh(); !missing.empty()) {
        fail(missing);
        return;
    }
    const int rememberedQuality = main.QualityCombo->ItemIndex();
    const std::size_t row = static_cast<std::size_t>(FixFigCombo->ItemIndex());
    std::string error;
    for (int quality = 0; quality < 3 && error.empty(); ++quality) {
        main.QualityCombo->SetItemIndex(quality);
        main.QualityComboChange(main.QualityCombo);
        error = WriteQualityDif(main, main.figures[row], fixName, quality);
    }
    main.QualityCombo->SetItemIndex(rememberedQuality);
    main.QualityComboChange(main.QualityCombo);
    if (!error.empty())
        fail(error);
}

const FigureInfo* TAdminForm::ChosenFigure() {
    if (MainForm == nullptr)
        return nullptr;
    const int row = FixFigCombo->ItemIndex();
    if (row < 0 || row >= static_cast<int>(MainForm->figures.size())) {
        ReportError(MainForm, "Choose a figure first.");
        return nullptr;
    }
    return &MainForm->figures[row];
}
