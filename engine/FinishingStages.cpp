// The order of the finishing stages and the conditions under which each runs.
#include "engine/FinishingStages.h"

#include "app/Globals.h"
#include "app/MainForm.h"
#include "app/forms/SettingsForm.h"
#include "engine/ConversionPaths.h"

// The braces fill FinishingPaths by position, and the first three values are all strings, so
// swapping two of them would still compile.
FinishingPaths MakeFinishingPaths(const std::string& clothingObjPath,
                                  const std::string& outputObjPath,
                                  const std::string& outputCr2Path,
                                  const std::string& toFigureFolder) {
    return {clothingObjPath, outputObjPath, outputCr2Path, BodyGroupFilePath(toFigureFolder),
            SkirtHandleMeshPath(toFigureFolder)};
}

void ReloadClothing(WavefrontOBJ& clothing, const std::string& path) {
    clothing.Clear();
    clothing.Load(path);
}

// The stages share state, and their order matters: morphs are transferred first because the weld
// then renumbers the deltas held there. An empty string means success. The first error skips every
// later stage and is returned as it stands.
std::string RunFinishingStages(TMainForm& form, const cr2Node& clothingTree, cr2Node& targetTree,
                               const FinishingPaths& paths, WavefrontOBJ& clothing) {
    FinishingState state;
    TransferMorphsStage(form, clothingTree, paths, clothing, state);
    std::string error = WeldStage(form, paths, clothing, state);
    if (error.empty())
        error = RegroupStage(form, paths, clothing, state);
    if (error.empty())
        error = SkirtHandlesStage(form, paths, clothing);
    if (error.empty())
        error = FigureMorphsStage(form, targetTree, paths, clothing, state);
    return error;
}
