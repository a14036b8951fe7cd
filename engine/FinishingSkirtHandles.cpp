// Stage (e): the target figure's skirt handles are appended after every clothing vertex, so the
// morphs already added still address the clothing's own vertices.
#include "app/MainForm.h"
#include "app/Reporting.h"
#include "engine/FinishingStages.h"

void AddSkirtHandles(TMainForm* form, const std::string& skirtHandlePath,
                     const std::string& outputObjPath, WavefrontOBJ& clothing) {
    ShowStatus(form, "Adding skirt bones to clothing.");
    ReloadClothing(clothing, outputObjPath);
    LogLine(form, "Clothing object reloaded");
    clothing.Append(skirtHandlePath);
    LogLine(form, "Skirt handles added");
    clothing.Export(outputObjPath);
    LogLine(form, "Clothing object saved.");
}

void SkirtHandlesStage(TMainForm& form, const FinishingPaths& paths, WavefrontOBJ& clothing) {
    if (!form.SkirtCheck->Checked() || !form.AddBonesCheck->Checked())
        return;
    AddSkirtHandles(&form, paths.skirtHandlePath, paths.outputObjPath, clothing);
}
