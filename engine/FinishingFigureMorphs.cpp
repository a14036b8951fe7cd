// Stage (d): the transferred morphs become morphs of the output figure, addressed by the
// converted clothing's (welded, regrouped) vertices and groups.
#include "app/MainForm.h"
#include "engine/FinishingStages.h"
#include "figure/cr2Node.h"

void AddTransferredMorphs(cr2Node& targetTree, const std::string& outputObjPath,
                          WavefrontOBJ& clothing, FinishingState& state) {
    ReloadClothing(clothing, outputObjPath);
    for (std::size_t i = 0; i < state.morphNames.size(); ++i) {
        WavefrontOBJ* deltas = state.SelectedDeltas(i);
        if (deltas == nullptr)
            continue;
        // The deltas are already differences; an all-zero morph adds nothing.
        targetTree.AddMorph(clothing, *deltas, state.morphNames[i], targetTree.figureNum,
                            /*addBodyDial=*/true, /*linkToParameter=*/false, "", "", "",
                            /*linkToBody=*/false, /*convertUnits=*/false,
                            /*computeDifferences=*/false);
    }
}

void FigureMorphsStage(TMainForm& form, cr2Node& targetTree, const FinishingPaths& paths,
                       WavefrontOBJ& clothing, FinishingState& state) {
    if (!form.MorphCheck->Checked())
        return;
    AddTransferredMorphs(targetTree, paths.outputObjPath, clothing, state);
}
