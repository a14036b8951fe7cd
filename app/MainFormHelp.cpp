// The main window's help: its "?" buttons, "Help Topics" and "About...".
#include "app/MainForm.h"
#include "app/forms/AboutForm.h"
#include "app/forms/HelpForm.h"

void TMainForm::BindHelpHandlers() {
    for (TButton* button : {ChooseHelpBtn, FromHelpBtn, QualityHelpBtn, ToHelpBtn, SkirtHelpBtn,
                            HHFHelpBtn, FixPoseHelpBtn, PokeHelpBtn, TransferHelpBtn, WeldHelpBtn,
                            MorphListHelpBtn, FixMorphHelpBtn, JCMHelpBtn, ConvertHelpBtn,
                            BatchAddHelpBtn, FigureHelpBtn, BatchListHelpBtn, BatchRunHelpBtn})
        button->OnClick = [this](TObject* sender) { HelpBtnClick(sender); };
    Topics1->OnClick = [this](TObject* sender) { Topics1Click(sender); };
    About1->OnClick = [this](TObject* sender) { AboutBtnClick(sender); };
}

void TMainForm::HelpBtnClick(TObject* Sender) {
    ShowHelpForButton(Sender);
}

// The compiled help opens in the desktop's viewer; when it is missing, what the desktop says is
// all the user is told.
void TMainForm::Topics1Click(TObject*) {
    if (Application != nullptr)
        Application->Backend().ShellOpen(dataFolder + "\\Fitloom.chm");
}

void TMainForm::AboutBtnClick(TObject*) {
    if (AboutForm != nullptr)
        AboutForm->ShowModal();
}
