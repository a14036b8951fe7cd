// The order of the finishing stages and the conditions under which each runs.
#include "engine/runs/FinishingStages.h"

#include "engine/runs/ConversionPaths.h"
#include "geometry/VerticesAsReadBack.h"

FinishingPaths MakeFinishingPaths(const std::string& clothingObjPath,
                                  const std::string& outputObjPath,
                                  const std::string& outputCr2Path,
                                  const std::string& toFigureFolder) {
    return {clothingObjPath, outputObjPath, outputCr2Path, BodyGroupFilePath(toFigureFolder),
            SkirtHandleMeshPath(toFigureFolder)};
}

void ReloadClothing(WavefrontOBJ& clothing, const std::string& path, const ReportSink& reports) {
    clothing.Clear();
    clothing.Load(path, false, reports);
}

// Keeps the mesh in memory when TakeAsReadBack can make it stand for the file's contents, and
// reads the file otherwise. The mesh must be the one last written to path, or the caller would go
// on with the wrong geometry.
void TakeWrittenClothing(WavefrontOBJ& clothing, const std::string& path,
                         const ReportSink& reports) {
    if (!TakeAsReadBack(clothing))
        ReloadClothing(clothing, path, reports);
}

// The flag tells whether memory can stand in for the output file. While it is unset the mesh may
// be a different one, such as the source clothing left by the morph transfer, so the file is read.
void ReloadWrittenClothing(WavefrontOBJ& clothing, const std::string& path,
                           const FinishingState& state, const ReportSink& reports) {
    if (state.outputHoldsClothing)
        TakeWrittenClothing(clothing, path, reports);
    else
        ReloadClothing(clothing, path, reports);
}

void ForEachSelectedMorph(const ReportSink& reports, const FinishingState& state,
                          const std::function<void(std::size_t)>& act) {
    reports.SetProgress(0);
    const std::size_t n = state.morphNames.size();
    for (std::size_t i = 0; i < n; ++i) {
        // Progress counts unselected morphs too: four names report 0, 0.25, 0.5 and 0.75 whatever
        // is selected. With no names the loop is not entered, so there is no division by zero.
        reports.SetProgress(static_cast<double>(i) / static_cast<double>(n));
        if (state.Selected(i))
            act(i);
    }
}

std::string RunFinishingStages(FinishingOptions& options, const ReportSink& reports,
                               const cr2Node& clothingTree, cr2Node& targetTree,
                               const FinishingPaths& paths, WavefrontOBJ& clothing) {
    FinishingState state;
    // Transfer comes first because it fills the state that the later stages use. It reports no
    // error, so welding is tried in every run; after that the first error skips the remaining
    // stages and is returned.
    TransferMorphsStage(options, reports, clothingTree, paths, clothing, state);
    std::string error = WeldStage(options, reports, paths, clothing, state);
    if (error.empty())
        error = RegroupStage(options, reports, paths, clothing, state);
    if (error.empty())
        error = SkirtHandlesStage(options, reports, paths, clothing);
    if (error.empty())
        error = FigureMorphsStage(options, reports, targetTree, paths, clothing, state);
    return error;
}
