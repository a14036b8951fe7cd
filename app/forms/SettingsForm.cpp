/*
 * Builds the settings dialog in two groups, sets the options' starting states and connects the
 * events to handlers defined beside it. FormShow later loads the working list of runtimes and
 * records the option states, which "Cancel" puts back. The list handlers change that working copy
 * and then call ShowRuntimeList, which refreshes the folder boxes and enables or disables the
 * buttons.
 */
#include "app/forms/SettingsForm.h"

#include <initializer_list>

#include "app/forms/ControlPlacement.h"

using namespace placement;

namespace {

// The states at creation: the advanced controls wait for "Use advanced options", except
// "Faster influence algorithm", which always counts.
void Disable(std::initializer_list<TControl*> controls) {
    for (TControl* control : controls) control->SetEnabled(false);
}

}  // namespace

TSettingsForm::TSettingsForm() : TForm("SettingsForm") {
    SetCaption("Settings");
    SetBorderStyle(TBorderStyle::Dialog);
    SetBorderIcons({.systemMenu = false, .minimize = false, .maximize = false});
    SetPosition(TPosition::ScreenCenter);
    SetClientSize(420, 404);

    BuildRuntimeGroup();
    BuildAdvancedGroup();

    // Placed on the form and not in the advanced group, and left out of the Disable call, so it
    // can be clicked while the options it governs are greyed.
    UseAdvancedCheck = Check(*this, this, "UseAdvancedCheck", "Use advanced options", 16, 346, 170);
    AdvancedHelpBtn = HelpButton(*this, this, "AdvancedHelpBtn", "advanced", 190, 344);
    // Both buttons carry their own modal result, so their click handlers only save or restore.
    // ShowRuntimeList disables "Ok" while the runtime list is empty, so an empty list cannot be
    // committed with it.
    OkBtn = ResultButton(*this, this, "OkBtn", "Ok", mrOk, 252, 372);
    CancelBtn = ResultButton(*this, this, "CancelBtn", "Cancel", mrCancel, 336, 372);
    OkBtn->SetDefault(true);
    CancelBtn->SetCancel(true);

    // Bound only after everything is built. Setting a box from code runs its click, so with the
    // handlers bound earlier, the SetChecked calls in BuildAdvancedGroup could run one that
    // reaches controls not yet created.
    BindHandlers();
}

void TSettingsForm::BindHandlers() {
    OnShow = [this](TObject* sender) { FormShow(sender); };
    // Needed for a window closed without either button: the modal result is then still mrNone, and
    // FormClose restores the options as "Cancel" does.
    OnClose = [this](TObject* sender) { FormClose(sender); };
    OkBtn->OnClick = [this](TObject* sender) { OkBtnClick(sender); };
    CancelBtn->OnClick = [this](TObject* sender) { CancelBtnClick(sender); };

    UseAdvancedCheck->OnClick = [this](TObject* sender) { UseAdvancedCheckClick(sender); };
    OBJRadio->OnClick = [this](TObject* sender) { OBJRadioClick(sender); };
    BothRadio->OnClick = [this](TObject* sender) { BothRadioClick(sender); };

    AddRuntimeBtn->OnClick = [this](TObject* sender) { AddRuntimeBtnClick(sender); };
    NextBtn->OnClick = [this](TObject* sender) { NextBtnClick(sender); };
    PrevBtn->OnClick = [this](TObject* sender) { PrevBtnClick(sender); };
    DeleteBtn->OnClick = [this](TObject* sender) { DeleteBtnClick(sender); };
    // Decides whether "Add" is enabled: the folder must end in "\Runtime" or "\runtime" and its
    // root must not be listed yet. For "\Poser\Runtime" the last 8 characters are cut and "\Poser"
    // is looked up.
    RuntimeDirBox->OnChange = [this](TObject* sender) { RuntimeDirBoxChange(sender); };
    RuntimeDriveBox->OnChange = [this](TObject* sender) { RuntimeDriveBoxChange(sender); };

    for (TButton* button : {RuntimeHelpBtn, MatHelpBtn, OBJ_CR2HelpBtn, RegroupHelpBtn, InfHelpBtn,
                            FasterHelpBtn, AdvancedHelpBtn})
        button->OnClick = [this](TObject* sender) { HelpBtnClick(sender); };
}

void TSettingsForm::BuildRuntimeGroup() {
    RuntimeGroup =
        PlaceCaptioned<TGroupBox>(*this, this, "RuntimeGroup", "Poser Runtimes", 8, 8, 404, 190);
    RuntimeDriveBox =
        Place<TDriveComboBox>(*this, RuntimeGroup, "RuntimeDriveBox", 10, 20, 200, kRowHeight);
    RuntimeDirBox =
        Place<TDirectoryListBox>(*this, RuntimeGroup, "RuntimeDirBox", 10, 46, 200, 134);
    RuntimeDirBox->SetColor(clWindow);
    // Ties the folder list to the drive box, so choosing a drive moves the list;
    // RuntimeDriveBoxChange counts on this and only sets the focus. The folder list has to exist
    // first.
    RuntimeDriveBox->SetDirList(RuntimeDirBox);

    // Browsing wraps round at both ends: with 3 entries, ">" goes from index 2 to 0 and "<" from 0
    // to 2. With fewer than two entries ShowRuntimeList disables both.
    PrevBtn = Button(*this, RuntimeGroup, "PrevBtn", "<", 220, 20, 32);
    NextBtn = Button(*this, RuntimeGroup, "NextBtn", ">", 256, 20, 32);
    RuntimeHelpBtn = HelpButton(*this, RuntimeGroup, "RuntimeHelpBtn", "runtime", 374, 22);
    AddRuntimeBtn = Button(*this, RuntimeGroup, "AddRuntimeBtn", "Add", 220, 54);
    DeleteBtn = Button(*this, RuntimeGroup, "DeleteBtn", "Delete", 220, 84);
    RuntimeLbl = Label(*this, RuntimeGroup, "RuntimeLbl", "", 220, 118, 170);

    // A warning, not an input: ShowRuntimeList makes it visible only while no runtime is listed.
    RuntimeMemo = Place<TMemo>(*this, RuntimeGroup, "RuntimeMemo", 220, 140, 176, 36);
    RuntimeMemo->SetLines({"You must set at least ", "one Runtime directory."});
    RuntimeMemo->SetReadOnly(true);
    RuntimeMemo->SetBorderVisible(false);
    RuntimeMemo->SetFont({.color = clRed, .bold = true});
}

void TSettingsForm::BuildAdvancedGroup() {
    AdvancedGroup = PlaceCaptioned<TGroupBox>(*this, this, "AdvancedGroup", "Advanced Options", 8,
                                              206, 404, 130);
    TGroupBox* group = AdvancedGroup;
    OBJRadio = PlaceCaptioned<TRadioButton>(*this, group, "OBJRadio", "OBJ Only", 10, 20, 140,
                                            kCheckHeight);
    BothRadio = PlaceCaptioned<TRadioButton>(*this, group, "BothRadio", "OBJ + CR2", 10, 42, 140,
                                             kCheckHeight);
    // The two radio buttons share a parent and so exclude each other; checking this one leaves
    // "OBJ Only" off.
    BothRadio->SetChecked(true);
    OverrideOBJCheck =
        Check(*this, group, "OverrideOBJCheck", "Override output OBJ location", 10, 66, 180);
    OverrideCR2Check =
        Check(*this, group, "OverrideCR2Check", "Override output CR2 location", 10, 90, 180);
    OBJ_CR2HelpBtn = HelpButton(*this, group, "OBJ_CR2HelpBtn", "override", 168, 30);

    RegroupCheck = Check(*this, group, "RegroupCheck", "Do not regroup OBJ", 200, 20, 170);
    RegroupHelpBtn = HelpButton(*this, group, "RegroupHelpBtn", "regroup", 374, 18);
    MatCheck = Check(*this, group, "MatCheck", "Copy materials", 200, 46, 170);
    MatCheck->SetChecked(true);
    MatHelpBtn = HelpButton(*this, group, "MatHelpBtn", "copy_mats", 374, 44);
    InfluencesCheck = Check(*this, group, "InfluencesCheck", "Save influences", 200, 72, 170);
    InfluencesCheck->SetChecked(true);
    InfHelpBtn = HelpButton(*this, group, "InfHelpBtn", "influences", 374, 70);
    NewAlgorithmCheck =
        Check(*this, group, "NewAlgorithmCheck", "Faster influence algorithm", 200, 98, 170);
    FasterHelpBtn = HelpButton(*this, group, "FasterHelpBtn", "faster_algorithm", 374, 96);

    // Disabling leaves the checks as they are, so the starting states set above still stand. It
    // comes last because it dereferences every control it names.
    Disable({OBJRadio, BothRadio, OverrideOBJCheck, OverrideCR2Check, OBJ_CR2HelpBtn, RegroupCheck,
             RegroupHelpBtn, MatCheck, MatHelpBtn, InfluencesCheck, InfHelpBtn});
}
