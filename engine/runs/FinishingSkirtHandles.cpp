// Skirt handles: the target figure's handles are appended after every clothing vertex, so the
// morphs added afterwards still address the clothing's own vertices at the same positions.
#include "engine/files/WriteFailure.h"
#include "engine/runs/FinishingStages.h"

std::string AddSkirtHandles(const ReportSink& reports, const std::string& skirtHandlePath,
                            const std::string& outputObjPath, WavefrontOBJ& clothing) {
    reports.ShowStatus("Adding skirt bones to clothing.");
    ReloadClothing(clothing, outputObjPath, reports);
    reports.LogLine("Clothing object reloaded");
    clothing.Append(skirtHandlePath, reports);
    reports.LogLine("Skirt handles added");
    if (!clothing.Export(outputObjPath))
        return WriteFailureMessage(outputObjPath);
    reports.LogLine("Clothing object saved.");
    return "";
}

std::string SkirtHandlesStage(const FinishingOptions& options, const ReportSink& reports,
                              const FinishingPaths& paths, WavefrontOBJ& clothing) {
    if (!options.skirt || !options.addSkirtHandles)
        return "";
    return AddSkirtHandles(reports, paths.skirtHandlePath, paths.outputObjPath, clothing);
}
