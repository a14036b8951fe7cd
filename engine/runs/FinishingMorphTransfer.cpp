// Morph transfer: each chosen morph of the clothing's figure file becomes per-vertex deltas in
// the clothing's own frame (neither scaled nor morphed).
#include <algorithm>

#include "engine/runs/FinishingStages.h"
#include "figure/cr2Node.h"

// Fills the state's morph names and flags, which the later stages loop over. With chosen names,
// they are taken together with the flags as given. With none, every morph of the clothing's figure
// file is taken and windowFlags itself is rewritten, so the caller sees all flags set.
void ChooseTransferMorphs(const cr2Node& clothingTree, const std::vector<std::string>& chosenNames,
                          std::vector<bool>& windowFlags, FinishingState& state) {
    if (!chosenNames.empty()) {
        state.morphNames = chosenNames;
        state.morphFlags = windowFlags;
        return;
    }
    state.morphNames = clothingTree.GetMorphNames();
    if (windowFlags.size() < state.morphNames.size())
        windowFlags.resize(state.morphNames.size(), true);
    // The resize above sets only the entries it adds; this sets the old ones too. The flags never
    // shrink: five flags against three names stay five, all true.
    windowFlags.assign(windowFlags.size(), true);
    state.morphFlags = windowFlags;
}

// Runs the same selection as the transfer stage, so it tests the morphs that stage will read.
// windowFlags comes by value, which keeps the caller's flags unchanged by the check. Returns the
// first error, or an empty string.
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
                         const WavefrontOBJ& clothing,
                         std::vector<std::string>& partsWithoutGroup) {
    // Starting from a copy gives the deltas the clothing's vertex count, faces and groups, and
    // makes a vertex the morph leaves alone subtract to zero. A coordinate moved from 2.0 to 2.5
    // leaves 0.5.
    WavefrontOBJ deltas = clothing;
    clothingTree.ApplyMorph(name, clothing, deltas, &partsWithoutGroup);
    for (std::size_t v = 0; v < clothing.vertices.size(); ++v)
        deltas.vertices[v] = deltas.vertices[v] - clothing.vertices[v];
    return deltas;
}

bool MovesAnything(const WavefrontOBJ& deltas) {
    return std::any_of(deltas.vertices.begin(), deltas.vertices.end(),
                       [](const Vector& delta) { return !(delta == zeroVector); });
}

// A mesh grouped otherwise than the clothing's actors takes none of their deltas; say so.
std::string DroppedDeltasLine(const std::string& name, const std::vector<std::string>& parts,
                              bool carried) {
    std::string line = "\tThe morph \"" + name + "\" found no group";
    for (std::size_t i = 0; i < parts.size(); ++i)
        line += (i == 0 ? " \"" : ", \"") + parts[i] + "\"";
    line += " in the clothing mesh; ";
    line += carried ? "its deltas there were dropped." : "it was not carried.";
    return line;
}

}  // namespace

// Rereads the clothing's own file because the mesh passed in has by now been scaled and morphed to
// the target figure. On return it holds that source mesh, so a later stage has to reload the
// output before working on it.
void TransferMorphs(const ReportSink& reports, const cr2Node& clothingTree,
                    const std::string& clothingObjPath, WavefrontOBJ& clothing,
                    FinishingState& state) {
    ReloadClothing(clothing, clothingObjPath, reports);
    clothing.BuildGroupVertices();
    reports.ShowStatus("Reading clothing morphs...");
    reports.LogLine("Reading clothing morphs...");
    ForEachSelectedMorph(reports, state, [&](std::size_t i) {
        const std::string& name = state.morphNames[i];
        std::vector<std::string> partsWithoutGroup;
        // Stored by name, so a name listed twice shares one entry, which the later pass overwrites
        // with its own result.
        WavefrontOBJ& deltas = state.deltas[name];
        deltas = MorphDeltas(clothingTree, name, clothing, partsWithoutGroup);
        if (!partsWithoutGroup.empty())
            reports.LogLine(DroppedDeltasLine(name, partsWithoutGroup, MovesAnything(deltas)));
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
