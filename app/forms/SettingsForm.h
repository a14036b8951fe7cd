#pragma once
// The settings dialog: the Poser runtime folders and the advanced options of a conversion.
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

  private:
    void BuildRuntimeGroup();
    void BuildAdvancedGroup();
};
