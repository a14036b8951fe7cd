// Regrouping: the converted clothing's faces take the target figure's body groups; the transferred
// morphs' delta meshes take the same per-face groups.
#include "app/Globals.h"
#include "app/MainForm.h"
#include "app/Reporting.h"
#include "app/forms/SettingsForm.h"
#include "engine/FigureBodyGroups.h"
#include "engine/FinishingStages.h"
#include "engine/WriteFailure.h"

// Writes the regrouped mesh back to outputObjPath, where the next stage reloads it, and then gives
// the selected morph deltas the same groups. An empty string means success.
std::string RegroupClothing(TMainForm* form, const std::string& bodyGroupPath, bool skirtMode,
                            const std::string& outputObjPath, WavefrontOBJ& clothing,
                            FinishingState& state) {
    ShowStatus(form, "Regrouping clothing.");
    ReloadClothing(clothing, outputObjPath);
    LogLine(form, "Clothing reloaded");
    FigureBodyGroups bodyGroups;
    clothing.Regroup(bodyGroups, bodyGroupPath, skirtMode);
    state.regroupedFaceGroups = clothing.faceGroups;
    LogLine(form, "Clothing regrouped");
    // A failed export returns before any delta mesh is touched, though the clothing in memory is
    // already regrouped.
    if (!clothing.Export(outputObjPath))
        return WriteFailureMessage(outputObjPath);
    LogLine(form, "Clothing object saved.");

    ShowStatus(form, "Regrouping clothing morphs...");
    LogLine(form, "Regrouping clothing morphs...");
    SetProgress(form, 0);
    const std::size_t n = state.morphNames.size();
    for (std::size_t i = 0; i < n; ++i) {
        // Four morphs report 0, 0.25, 0.5 and 0.75. With no morphs the loop body is skipped, so n
        // is not zero in the division.
        SetProgress(form, static_cast<double>(i) / static_cast<double>(n));
        if (WavefrontOBJ* deltas = state.SelectedDeltas(i)) {
            // The per-face groups and the group list must come from the same mesh to agree. They
            // fit the deltas only while those keep the clothing's face order.
            deltas->faceGroups = state.regroupedFaceGroups;
            deltas->groups = clothing.groups;
        }
    }
    return "";
}

std::string RegroupStage(TMainForm& form, const FinishingPaths& paths, WavefrontOBJ& clothing,
                         FinishingState& state) {
    if (SettingsForm && SettingsForm->UseAdvancedCheck->Checked() &&
        SettingsForm->RegroupCheck->Checked())
        return "";
    return RegroupClothing(&form, paths.bodyGroupPath, form.SkirtCheck->Checked(),
                           paths.outputObjPath, clothing, state);
}
