#pragma once
// The settings dialog's option states as short strings of "1"/"0", for compact expectations.
#include <initializer_list>
#include <string>

#include "app/forms/SettingsForm.h"

// The checked states of the nine option controls: OBJ Only, OBJ + CR2, override OBJ, override
// CR2, do not regroup, copy materials, save influences, faster, advanced.
inline std::string OptionChecks(const TSettingsForm& s) {
    std::string text;
    for (bool b : {s.OBJRadio->Checked(), s.BothRadio->Checked(), s.OverrideOBJCheck->Checked(),
                   s.OverrideCR2Check->Checked(), s.RegroupCheck->Checked(), s.MatCheck->Checked(),
                   s.InfluencesCheck->Checked(), s.NewAlgorithmCheck->Checked(),
                   s.UseAdvancedCheck->Checked()})
        text += b ? '1' : '0';
    return text;
}

// The enabled states of the thirteen controls that follow "Use advanced options".
inline std::string AdvancedEnabled(const TSettingsForm& s) {
    std::string text;
    for (const TControl* c : std::initializer_list<const TControl*>{
             s.OBJRadio, s.BothRadio, s.OverrideOBJCheck, s.OverrideCR2Check, s.OBJ_CR2HelpBtn,
             s.RegroupCheck, s.RegroupHelpBtn, s.MatCheck, s.MatHelpBtn, s.InfluencesCheck,
             s.InfHelpBtn, s.NewAlgorithmCheck, s.FasterHelpBtn})
        text += c->Enabled() ? '1' : '0';
    return text;
}

// At creation: OBJ + CR2, copy materials and save influences checked; of the advanced controls
// only "Faster influence algorithm" and its "?" enabled.
constexpr const char* kCreationChecks = "010001100";
constexpr const char* kCreationEnabled = "0000000000011";
