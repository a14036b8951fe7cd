/*
 * Decides where a conversion writes its figure file and its mesh, and which geometry path goes
 * into the figure file. Each choice first tests whether its override is in force; if so the path
 * comes from ChooseOverriddenOutputPath and is given its extension, otherwise a default is built
 * from the names. The checkboxes are read anew on every call and nothing is kept between calls.
 */
#include "engine/OutputPaths.h"

#include "app/MainForm.h"
#include "app/RunningBatchJob.h"
#include "app/forms/SettingsForm.h"
#include "engine/ConversionPaths.h"

namespace {

bool AdvancedOptionChecked(TCheckBox* TSettingsForm::*option) {
    // The null test has to stay first, since the checks after it go through the pointer.
    return SettingsForm != nullptr && SettingsForm->UseAdvancedCheck->Checked() &&
           (SettingsForm->*option)->Checked();
}

std::optional<std::string> OverriddenPath(TMainForm& form, TSaveDialog& dialog,
                                          std::string BatchItem::*jobPath,
                                          const std::string& extension) {
    std::optional<std::string> path = ChooseOverriddenOutputPath(form, dialog, jobPath);
    // A cancelled dialog passes through as nullopt before any extension is added.
    if (!path)
        return std::nullopt;
    return WithExtension(*path, extension);
}

}  // namespace

bool OutputCr2Overridden() {
    return AdvancedOptionChecked(&TSettingsForm::OverrideCR2Check);
}

bool OutputObjOverridden() {
    return AdvancedOptionChecked(&TSettingsForm::OverrideOBJCheck);
}

std::optional<std::string> ChooseOutputCr2Path(TMainForm& form, const std::string& runtimeFolder,
                                               const std::string& toFigureName,
                                               const std::string& clothingFileName) {
    if (OutputCr2Overridden())
        return OverriddenPath(form, *form.Cr2SaveDialog, &BatchItem::cr2OutputPath, ".cr2");
    return DefaultOutputCr2Path(runtimeFolder, toFigureName, clothingFileName);
}

std::optional<std::string> ChooseOutputObjPath(TMainForm& form, const std::string& runtimeFolder,
                                               const std::string& toFigureName,
                                               const std::string& objFileName) {
    if (OutputObjOverridden())
        return OverriddenPath(form, *form.ObjSaveDialog, &BatchItem::objOutputPath, ".obj");
    return DefaultOutputObjPath(runtimeFolder, toFigureName, objFileName);
}

std::string OutputGeometryPath(const std::string& toFigureName, const std::string& objFileName,
                               const std::string& outputObjPath) {
    // Tests the same option as ChooseOutputObjPath, so the settings must stay as they are between
    // the two calls for the mesh and the path to agree.
    if (OutputObjOverridden())
        return outputObjPath;
    return DefaultOutputGeometryPath(toFigureName, objFileName);
}

int TemplateVariantNumber(const TMainForm& form) {
    // Three bools select the overload taking them, so this is no recursion.
    return TemplateVariantNumber(form.FingerCheck->Checked(), form.PoseFixCheck->Checked(),
                                 form.SkirtCheck->Checked());
}
