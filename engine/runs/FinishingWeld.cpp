// The weld stage: welds the converted clothing and renumbers the transferred morphs' deltas as its
// vertices were renumbered.
#include "engine/files/WriteFailure.h"
#include "engine/runs/FinishingStages.h"
#include "platform/NumberText.h"

double WeldTolerance(const std::string& weldAmountText) {
    return platform::StrToFloat(weldAmountText) * 1e-7;
}

std::string WeldClothing(const ReportSink& reports, double tolerance,
                         const std::string& outputObjPath, WavefrontOBJ& clothing,
                         FinishingState& state) {
    reports.ShowStatus("Welding clothing");
    ReloadClothing(clothing, outputObjPath, reports);
    reports.LogLine("Clothing reloaded");
    state.weldMap = clothing.Weld(tolerance, reports);
    if (!clothing.Export(outputObjPath))
        return WriteFailureMessage(outputObjPath);
    state.outputHoldsClothing = true;
    reports.LogLine("Clothing object saved.");

    // Written with or without transferred morphs; without them the loop does nothing.
    reports.ShowStatus("Welding clothing morphs...");
    reports.LogLine("Welding clothing morphs...");
    ForEachSelectedMorph(reports, state, [&](std::size_t i) {
        if (WavefrontOBJ* deltas = state.SelectedDeltas(i))
            deltas->ApplyWeldMap(state.weldMap, reports);
    });
    return "";
}

std::string WeldStage(const FinishingOptions& options, const ReportSink& reports,
                      const FinishingPaths& paths, WavefrontOBJ& clothing, FinishingState& state) {
    if (!options.weld)
        return "";
    // Read first: an amount that is not a number leaves the output .obj untouched.
    const double tolerance = WeldTolerance(options.weldAmountText);
    return WeldClothing(reports, tolerance, paths.outputObjPath, clothing, state);
}
