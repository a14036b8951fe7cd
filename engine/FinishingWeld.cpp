// The weld stage: welds the converted clothing and renumbers the transferred morphs' deltas as its
// vertices were renumbered.
#include "app/MainForm.h"
#include "app/Reporting.h"
#include "engine/FinishingStages.h"
#include "engine/WriteFailure.h"
#include "platform/NumberText.h"

double WeldTolerance(const std::string& weldAmountText) {
    return platform::StrToFloat(weldAmountText) * 1e-7;
}

std::string WeldClothing(TMainForm* form, double tolerance, const std::string& outputObjPath,
                         WavefrontOBJ& clothing, FinishingState& state) {
    ShowStatus(form, "Welding clothing");
    ReloadClothing(clothing, outputObjPath);
    LogLine(form, "Clothing reloaded");
    state.weldMap = clothing.Weld(tolerance);
    if (!clothing.Export(outputObjPath))
        return WriteFailureMessage(outputObjPath);
    LogLine(form, "Clothing object saved.");

    // Written with or without transferred morphs; without them the loop does nothing.
    ShowStatus(form, "Welding clothing morphs...");
    LogLine(form, "Welding clothing morphs...");
    SetProgress(form, 0);
    const std::size_t n = state.morphNames.size();
    for (std::size_t i = 0; i < n; ++i) {
        SetProgress(form, static_cast<double>(i) / static_cast<double>(n));
        if (WavefrontOBJ* deltas = state.SelectedDeltas(i))
            deltas->ApplyWeldMap(state.weldMap);
    }
    return "";
}

std::string WeldStage(TMainForm& form, const FinishingPaths& paths, WavefrontOBJ& clothing,
                      FinishingState& state) {
    if (!form.WeldCheck->Checked())
        return "";
    // Read first: an amount that is not a number leaves the output .obj untouched.
    const double tolerance = WeldTolerance(form.WeldEdit->Text());
    return WeldClothing(&form, tolerance, paths.outputObjPath, clothing, state);
}
