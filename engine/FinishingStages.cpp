// The order of the finishing stages and the conditions under which each runs.
#include "engine/FinishingStages.h"

#include "app/Globals.h"
#include "app/MainForm.h"
#include "app/forms/SettingsForm.h"
#include "engine/ConversionPaths.h"

FinishingPaths MakeFinishingPaths(const std::string& clothingObjPath,
                                  const std::string& outputObjPath,
                                  const std::string& toFigureFolder) {
    return {clothingObjPath, outputObjPath, BodyGroupFilePath(toFigureFolder),
            SkirtHandleMeshPath(toFigureFolder)};
}

// Discards whatever the mesh holds in memory, so changes that must survive have to be exported
// before this call.
void ReloadClothing(WavefrontOBJ& clothing, const std::string& path) {
    clothing.Clear();
    clothing.Load(path);
}

void RunFinishingStages(TMainForm& form, const cr2Node& clothingTree, cr2Node& targetTree,
                        const FinishingPaths& paths, WavefrontOBJ& clothing) {
    // Lives for this one call, so no morph or weld map carries over to the next run.
    FinishingState state;
    // The deltas must exist before welding, which renumbers them, and regrouping, which gives them
    // new groups. The figure morphs follow both, so they match the clothing reloaded from the
    // output file.
    TransferMorphsStage(form, clothingTree, paths, clothing, state);
    WeldStage(form, paths, clothing, state);
    RegroupStage(form, paths, clothing, state);
    FigureMorphsStage(form, targetTree, paths, clothing, state);
    SkirtHandlesStage(form, paths, clothing);
}
