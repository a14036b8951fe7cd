// The advanced options: their enabling, the radio pair, and their states as a whole.
#include "app/forms/SettingsForm.h"

#include <initializer_list>

// Changes only whether the controls are enabled. Their check marks stay, so OptionStates and
// CurrentSettings still report the mark of a disabled box.
void TSettingsForm::UseAdvancedCheckClick(TObject*) {
    // "Faster influence algorithm" counts whatever this box shows, but follows it all the same.
    const bool enabled = UseAdvancedCheck->Checked();
    // The element type is spelled out because radio buttons, check boxes and buttons have
    // different pointer types, from which the loop could not deduce one.
    for (TControl* control : std::initializer_list<TControl*>{
             OBJRadio, BothRadio, OverrideOBJCheck, OverrideCR2Check, OBJ_CR2HelpBtn, RegroupCheck,
             RegroupHelpBtn, MatCheck, MatHelpBtn, InfluencesCheck, InfHelpBtn, NewAlgorithmCheck,
             FasterHelpBtn})
        control->SetEnabled(enabled);
}

// Keeps the pair opposite. Turning this one on turns BothRadio off, and BothRadioClick then works
// out "on" for this one, the value it already has.
void TSettingsForm::OBJRadioClick(TObject*) {
    BothRadio->SetChecked(!OBJRadio->Checked());
}

void TSettingsForm::BothRadioClick(TObject*) {
    OBJRadio->SetChecked(!BothRadio->Checked());
}

// FormShow saves this array and CancelBtnClick passes it to SetOptionStates, so a change of order
// here must be made there too.
std::array<bool, 8> TSettingsForm::OptionStates() const {
    return {OverrideOBJCheck->Checked(), OverrideCR2Check->Checked(), OBJRadio->Checked(),
            UseAdvancedCheck->Checked(), MatCheck->Checked(),         RegroupCheck->Checked(),
            InfluencesCheck->Checked(),  NewAlgorithmCheck->Checked()};
}

void TSettingsForm::SetOptionStates(const std::array<bool, 8>& states) {
    OverrideOBJCheck->SetChecked(states[0]);
    OverrideCR2Check->SetChecked(states[1]);
    OBJRadio->SetChecked(states[2]);
    // One state covers both radio buttons: false in states[2] means "OBJ + CR2" is on.
    BothRadio->SetChecked(!states[2]);
    UseAdvancedCheck->SetChecked(states[3]);
    MatCheck->SetChecked(states[4]);
    RegroupCheck->SetChecked(states[5]);
    InfluencesCheck->SetChecked(states[6]);
    NewAlgorithmCheck->SetChecked(states[7]);
}

SettingsValues TSettingsForm::CurrentSettings() const {
    SettingsValues values;
    // The form has no control for these words; they are carried along so that writing settings.ini
    // again keeps them.
    values.reservedWords = reservedWords;
    values.useAdvanced = UseAdvancedCheck->Checked();
    values.overrideCr2 = OverrideCR2Check->Checked();
    values.overrideObj = OverrideOBJCheck->Checked();
    values.copyMaterials = MatCheck->Checked();
    values.objOnly = OBJRadio->Checked();
    values.noRegroup = RegroupCheck->Checked();
    values.saveInfluences = InfluencesCheck->Checked();
    values.fasterAlgorithm = NewAlgorithmCheck->Checked();
    return values;
}

// Copies by field name, so the order of savedOptions plays no part here.
void TSettingsForm::ApplySettings(const SettingsValues& values) {
    reservedWords = values.reservedWords;
    OverrideOBJCheck->SetChecked(values.overrideObj);
    OverrideCR2Check->SetChecked(values.overrideCr2);
    UseAdvancedCheck->SetChecked(values.useAdvanced);
    OBJRadio->SetChecked(values.objOnly);
    BothRadio->SetChecked(!values.objOnly);
    RegroupCheck->SetChecked(values.noRegroup);
    MatCheck->SetChecked(values.copyMaterials);
    InfluencesCheck->SetChecked(values.saveInfluences);
    NewAlgorithmCheck->SetChecked(values.fasterAlgorithm);
}
