// Figure morphs: the transferred morphs become morphs of the output figure, addressed by the
// converted clothing's (welded, regrouped, handled) vertices and groups as written.
#include "engine/runs/FinishingStages.h"
#include "figure/cr2Node.h"
#include "platform/Path.h"

std::string AddTransferredMorphs(cr2Node& targetTree, const std::string& outputObjPath,
                                 const std::string& outputCr2Path, WavefrontOBJ& clothing,
                                 FinishingState& state, const ReportSink& reports) {
    ReloadWrittenClothing(clothing, outputObjPath, state, reports);
    for (std::size_t i = 0; i < state.morphNames.size(); ++i) {
        WavefrontOBJ* deltas = state.SelectedDeltas(i);
        if (deltas == nullptr)
            continue;
        // Appended skirt handles follow the clothing's vertices and do not move.
        if (deltas->vertices.size() < clothing.vertices.size())
            deltas->vertices.resize(clothing.vertices.size(), zeroVector);
        // The deltas are already differences; an all-zero morph adds nothing.
        const std::string refused =
            targetTree.AddMorph(clothing, *deltas, state.morphNames[i], targetTree.figureNum,
                                AddMorphOptions{.addBodyDial = true}, nullptr, reports);
        if (!refused.empty())
            return "Could not add the morph \"" + state.morphNames[i] + "\" to " +
                   platform::ShownPath(outputCr2Path) + ": " + refused;
    }
    return "";
}

std::string FigureMorphsStage(const FinishingOptions& options, const ReportSink& reports,
                              cr2Node& targetTree, const FinishingPaths& paths,
                              WavefrontOBJ& clothing, FinishingState& state) {
    if (!options.transferMorphs)
        return "";
    return AddTransferredMorphs(targetTree, paths.outputObjPath, paths.outputCr2Path, clothing,
                                state, reports);
}
