// Morph transfer: each chosen morph of the clothing's figure file becomes per-vertex deltas in
// the clothing's own frame (neither scaled nor morphed).
#include "engine/FinishingStages.h"
#include "figure/cr2Node.h"

// Explicitly chosen names are taken with their flags unchanged. With none chosen, every morph in
// the figure file is selected, and the caller's flags are overwritten to match.
void ChooseTransferMorphs(const cr2Node& clothingTree, const std::vector<std::string>& chosenNames,
                          std::vector<bool>& windowFlags, FinishingState& state) {
    if (!chosenNames.empty()) {
        state.morphNames = chosenNames;
        state.morphFlags = windowFlags;
        return;
    }
    state.morphNames = clothingTree.GetMorphNames();
    // Grows the list but does not shrink it, and the assign then turns each flag on. For three
    // morphs, {false} becomes {true, true, true}, while a list of five stays five long.
    if (windowFlags.size() < state.morphNames.size())
        windowFlags.resize(state.morphNames.size(), true);
    windowFlags.assign(windowFlags.size(), true);
    state.morphFlags = windowFlags;
}

// Works on a local state and a copy of the flags, so checking changes nothing for the caller.
// Returns the first error found, or an empty string.
std::string CheckTransferMorphs(const cr2Node& clothingTree,
                                const std::vector<std::string>& chosenNames,
                                std::vector<bool> windowFlags) {
    FinishingState state;
    ChooseTransferMorphs(clothingTree, chosenNames, windowFlags, state);
    for (std::size_t i = 0; i < state.morphNames.size(); ++i) {
        if (!state.Selected(i))
            continue;
        if (std::string error = clothingTree.CheckMorphDeltas(state.morphNames[i]); !error.empty())
            return error;
    }
    return "";
}

namespace {

WavefrontOBJ MorphDeltas(const cr2Node& clothingTree, const std::string& name,
                         const WavefrontOBJ& clothing) {
    // Starting from a full copy makes each vertex the morph leaves alone come out as zero, and
    // keeps the faces for later regrouping. A coordinate moved from 1.0 to 1.5 leaves 0.5.
    WavefrontOBJ deltas = clothing;
    clothingTree.ApplyMorph(name, clothing, deltas);
    for (std::size_t v = 0; v < clothing.vertices.size(); ++v)
        deltas.vertices[v] = deltas.vertices[v] - clothing.vertices[v];
    return deltas;
}

}  // namespace

void TransferMorphs(const ReportSink& reports, const cr2Node& clothingTree,
                    const std::string& clothingObjPath, WavefrontOBJ& clothing,
                    FinishingState& state) {
    // Brings back the unconverted mesh, since the deltas belong to the clothing's own frame. The
    // caller's clothing keeps that shape afterwards, so later stages must reload the converted
    // one.
    ReloadClothing(clothing, clothingObjPath, reports);
    clothing.BuildGroupVertices();
    reports.ShowStatus("Reading clothing morphs...");
    reports.LogLine("Reading clothing morphs...");
    ForEachSelectedMorph(reports, state, [&](std::size_t i) {
        state.deltas[state.morphNames[i]] =
            MorphDeltas(clothingTree, state.morphNames[i], clothing);
    });
}

void TransferMorphsStage(FinishingOptions& options, const ReportSink& reports,
                         const cr2Node& clothingTree, const FinishingPaths& paths,
                         WavefrontOBJ& clothing, FinishingState& state) {
    if (!options.transferMorphs)
        return;
    ChooseTransferMorphs(clothingTree, options.transferMorphNames, options.transferMorphFlags,
                         state);
    TransferMorphs(reports, clothingTree, paths.clothingObjPath, clothing, state);
}
