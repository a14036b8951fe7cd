#pragma once
// The settings dialog: the Poser runtime folders and the advanced options of a conversion.
// The option boxes are the options themselves: the pipelines and the batch jobs read and set
// them directly. The runtime list is edited on a working copy that only "Ok" hands back to the
// main window.
#include <array>
#include <string>
#include <vector>

#include "app/SettingsFile.h"
#include "platform/ui/Vcl.h"

class TSettingsForm : public TForm {
  public:
    TSettingsForm();

    TGroupBox* RuntimeGroup;
    TDriveComboBox* RuntimeDriveBox;
    TDirectoryListBox* RuntimeDirBox;
    TButton* PrevBtn;
    TButton* NextBtn;
    TButton* AddRuntimeBtn;
    TButton* DeleteBtn;
    TLabel* RuntimeLbl;
    TButton* RuntimeHelpBtn;
    TMemo* RuntimeMemo;

    TGroupBox* AdvancedGroup;
    TRadioButton* OBJRadio;
    TRadioButton* BothRadio;
    TCheckBox* OverrideOBJCheck;
    TCheckBox* OverrideCR2Check;
    TButton* OBJ_CR2HelpBtn;
    TCheckBox* RegroupCheck;
    TButton* RegroupHelpBtn;
    TCheckBox* MatCheck;
    TButton* MatHelpBtn;
    TCheckBox* InfluencesCheck;
    TButton* InfHelpBtn;
    TCheckBox* NewAlgorithmCheck;
    TButton* FasterHelpBtn;

    TCheckBox* UseAdvancedCheck;
    TButton* AdvancedHelpBtn;
    TButton* OkBtn;
    TButton* CancelBtn;

    std::vector<std::string> runtimes;  // working copy of the runtime roots, in list order
    int currentRuntime = -1;            // the entry shown; -1 while the list is empty
    // The option states at showing, in this order: override OBJ, override CR2, "OBJ Only",
    // use advanced, copy materials, do not regroup, save influences, faster algorithm.
    std::array<bool, 8> savedOptions{};
    std::array<std::string, 2> reservedWords;  // of settings.ini as last read or written

    void FormShow(TObject* Sender);
    void FormClose(TObject* Sender);
    void OkBtnClick(TObject* Sender);
    void CancelBtnClick(TObject* Sender);
    void HelpBtnClick(TObject* Sender);  // every "?" button
    void Button1Click(TObject* Sender);

    void UseAdvancedCheckClick(TObject* Sender);
    void OBJRadioClick(TObject* Sender);
    void BothRadioClick(TObject* Sender);

    void AddRuntimeBtnClick(TObject* Sender);
    void NextBtnClick(TObject* Sender);
    void PrevBtnClick(TObject* Sender);
    void DeleteBtnClick(TObject* Sender);
    void RuntimeDirBoxChange(TObject* Sender);
    void RuntimeDriveBoxChange(TObject* Sender);

    // The eight option states in the order of savedOptions, and setting them back (each box
    // set from code runs its click, so the enabled states follow "Use advanced options").
    std::array<bool, 8> OptionStates() const;
    void SetOptionStates(const std::array<bool, 8>& states);

    // The current states and reserved words as settings.ini holds them, and applying a file's.
    SettingsValues CurrentSettings() const;
    void ApplySettings(const SettingsValues& values);

  private:
    void BuildRuntimeGroup();
    void BuildAdvancedGroup();
    void BindHandlers();
};

// Shows the count and the entry at currentRuntime in the folder boxes, and sets the buttons.
void ShowRuntimeList(TSettingsForm& form);
