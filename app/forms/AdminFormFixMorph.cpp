// "Create Fix Morph": the three .dif files of a fix morph, each the transform mesh of one
// quality (figures\temp) minus the chosen figure's template of that quality.
#include <array>
#include <string>

#include "app/FigureVertexList.h"
#include "app/FormReports.h"
#include "app/Globals.h"
#include "app/MainForm.h"
#include "app/Reporting.h"
#include "app/forms/AdminForm.h"
#include "app/forms/AdminMeshCheck.h"
#include "engine/files/DataFileName.h"
#include "engine/files/WriteFailure.h"
#include "engine/fixmorphs/FixMorphDifWrite.h"
#include "engine/fixmorphs/FixMorphFile.h"
#include "engine/runs/FigureInfo.h"
#include "geometry/WavefrontOBJ.h"
#include "platform/Path.h"
#include "platform/ReplacingFile.h"
#include "platform/StagedFileSet.h"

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

// The two meshes of one quality's .dif, read and checked before any file is written.
struct QualityMeshes {
    WavefrontOBJ base;  // the figure's template
    WavefrontOBJ transform;
};

// One quality; the quality box already shows it. "" or what keeps the quality from serving.
std::string ReadQualityMeshes(TMainForm& main, const FigureInfo& figure, int quality,
                              QualityMeshes& meshes) {
    const ReportSink reports = ReportsToForm(&main);
    meshes.transform.Load(TransformMeshPath(quality), false, reports);
    SetStatusCaption(&main, "Reading base obj.");
    meshes.base.LoadVertexList(figure.vertexListPath, VertexListOptionsOf(&main), reports);
    if (meshes.base.vertices.empty())
        return "Could not read the template " + platform::ShownPath(figure.vertexListPath) + ".";
    return MeshProblem("The transform mesh", TransformMeshPath(quality), meshes.transform,
                       meshes.base.vertices.size());
}

// The three files move into place together, so a failed write leaves the earlier set whole.
std::string WriteDifs(TMainForm& main, const std::string& fixName,
                      const std::array<QualityMeshes, 3>& meshes) {
    platform::StagedFileSet difs;
    SetStatusCaption(&main, "Calculating diff obj.");
    for (int quality = 0; quality < 3; ++quality) {
        const std::string path = FixMorphFilePath(fixName, quality);
        platform::ReplacingFile file(difs.Stage(path));
        if (file.IsOpen())
            WriteFixMorphDif(file.Stream(), meshes[quality].base.vertices,
                             meshes[quality].transform.vertices,
                             [&main](double fraction) { SetProgress(&main, fraction); });
        if (!file.Commit())
            return WriteFailureMessage(path);
    }
    if (!difs.Commit())
        return WriteFailureMessage(difs.FailedPath());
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
    std::array<QualityMeshes, 3> meshes;
    std::string error;
    for (int quality = 0; quality < 3 && error.empty(); ++quality) {
        main.QualityCombo->SetItemIndex(quality);
        main.QualityComboChange(main.QualityCombo);
        error = ReadQualityMeshes(main, main.figures[row], quality, meshes[quality]);
    }
    main.QualityCombo->SetItemIndex(rememberedQuality);
    main.QualityComboChange(main.QualityCombo);
    if (error.empty())
        error = WriteDifs(main, fixName, meshes);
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
