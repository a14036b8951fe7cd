#pragma once
// A form with a control of every kind the control model has, for the real-window tests.
#include <string>
#include <vector>

#include "platform/ui/Vcl.h"

class TDemoForm : public TForm {
  public:
    TDemoForm();

    TLabel* TitleLbl;
    TLabel* StatusLbl;
    TButton* OkBtn;
    TButton* CancelBtn;
    TEdit* NameEdit;
    TMaskEdit* WeightEdit;
    TMemo* LogMemo;
    TCheckBox* WeldCheck;
    TRadioButton* LowRadio;
    TRadioButton* HighRadio;
    TComboBox* QualityCombo;
    TListBox* MorphList;
    TGroupBox* OptionsBox;
    TPageControl* Pages;
    TTabSheet* FirstPage;
    TTabSheet* SecondPage;
    TLabel* SecondPageLbl;
    TProgressBar* Progress;
    TListView* FigureList;
    TRichEdit* TopicView;
    TStringGrid* WeightGrid;
    TBevel* Divider;
    TImage* Picture;
    TDriveComboBox* DriveBox;
    TDirectoryListBox* FolderList;
    TMainMenu* Menu;
    TMenuItem* FileItem;
    TMenuItem* ConvertItem;
    TMenuItem* HiddenItem;
    TMenuItem* ExitItem;

    // What the handlers saw, in order.
    std::vector<std::string> events;
};
