// Skirt handles: the target figure's handles are appended after every clothing vertex, so the
// morphs added afterwards still address the clothing's own vertices at the same positions.
#include "app/MainForm.h"
#include "app/Reporting.h"
#include "engine/FinishingStages.h"
#include "engine/WriteFailure.h"

std::string AddSkirtHandles(TMainForm* form, const std::string& skirtHandlePath,
                            const std::string& outputObjPath, WavefrontOBJ& clothing) {
    ShowStatus(form, "Adding skirt bones to clothing.");
    ReloadClothing(clothing, outputObjPath);
    LogLine(form, "Clothing object reloaded");
    clothing.Append(skirtHandlePath);
    LogLine(form, "Skirt handles added");
    if (!clothing.Export(outputObjPath))
        return WriteFailureMessage(outputObjPath);
    LogLine(form, "Clothing object saved.");
    return "";
}

std::string SkirtHandlesStage(TMainForm& form, const FinishingPaths& paths,
                              WavefrontOBJ& clothing) {
    if (!form.SkirtCheck->Checked() || !form.AddBonesCheck->Checked())
        return "";
    return AddSkirtHandles(&form, paths.skirtHandlePath, paths.outputObjPath, clothing);
}
