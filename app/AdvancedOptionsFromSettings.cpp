/*
 * Turns the settings dialog's boxes into the options of a run. While the master box is unticked,
 * the boxes that depend on it count for nothing, whatever they show.
 */
#include "app/AdvancedOptionsFromSettings.h"

#include "app/forms/SettingsForm.h"

AdvancedOptions AdvancedOptionsOf(const TSettingsForm* settings) {
    AdvancedOptions options;
    if (settings == nullptr)
        return options;
    const bool advanced = settings->UseAdvancedCheck->Checked();
    options.copyMaterials = !advanced || settings->MatCheck->Checked();
    options.regroup = !(advanced && settings->RegroupCheck->Checked());
    options.saveInfluences = !advanced || settings->InfluencesCheck->Checked();
    options.overrideCr2Path = advanced && settings->OverrideCR2Check->Checked();
    options.overrideObjPath = advanced && settings->OverrideOBJCheck->Checked();
    // Read without the advanced gate, so it counts even while UseAdvancedCheck is unticked.
    options.fasterInfluences = settings->NewAlgorithmCheck->Checked();
    return options;
}
