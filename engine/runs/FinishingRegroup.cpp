// Regrouping: the converted clothing's faces take the target figure's body groups; the transferred
// morphs' delta meshes take the same per-face groups.
#include "engine/bodygroups/FigureBodyGroups.h"
#include "engine/files/WriteFailure.h"
#include "engine/runs/FinishingStages.h"

// Regroups the written mesh, exports it over the same path, and only then hands the groups to the
// morph deltas. A failed export returns its message before any delta mesh is touched.
std::string RegroupClothing(const ReportSink& reports, const std::string& bodyGroupPath,
                            bool skirtMode, const std::string& outputObjPath,
                            WavefrontOBJ& clothing, FinishingState& state) {
    reports.ShowStatus("Regrouping clothing.");
    ReloadWrittenClothing(clothing, outputObjPath, state, reports);
    reports.LogLine("Clothing reloaded");
    FigureBodyGroups bodyGroups;
    clothing.Regroup(bodyGroups, bodyGroupPath, skirtMode, reports);
    state.regroupedFaceGroups = clothing.faceGroups;
    reports.LogLine("Clothing regrouped");
    if (!clothing.Export(outputObjPath))
        return WriteFailureMessage(outputObjPath);
    // Set only once the export has succeeded: from here the mesh in memory matches the file, and
    // ReloadWrittenClothing may use it without reading the file again.
    state.outputHoldsClothing = true;
    reports.LogLine("Clothing object saved.");

    reports.ShowStatus("Regrouping clothing morphs...");
    reports.LogLine("Regrouping clothing morphs...");
    ForEachSelectedMorph(reports, state, [&](std::size_t i) {
        if (WavefrontOBJ* deltas = state.SelectedDeltas(i)) {
            // Groups are copied by face position, so the deltas' faces must be in the clothing's
            // order. The group list is replaced along with them, so that new per-face groups are
            // not paired with the old list.
            deltas->faceGroups = state.regroupedFaceGroups;
            deltas->groups = clothing.groups;
        }
    });
    return "";
}

std::string RegroupStage(const FinishingOptions& options, const ReportSink& reports,
                         const FinishingPaths& paths, WavefrontOBJ& clothing,
                         FinishingState& state) {
    if (!options.regroup)
        return "";
    return RegroupClothing(reports, paths.bodyGroupPath, options.skirt, paths.outputObjPath,
                           clothing, state);
}
