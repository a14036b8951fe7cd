// The main window's help: its "?" buttons, "Help Topics" and "About...".
#include "app/MainForm.h"
#include "app/forms/AboutForm.h"
#include "app/forms/HelpForm.h"
#include "platform/Path.h"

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

// The compiled help opens in the desktop's viewer; when the desktop cannot open it, a box says
// so, since the desktop itself tells only its console.
void TMainForm::Topics1Click(TObject*) {
    if (Application == nullptr)
        return;
    const std::string helpFile = dataFolder + "\\Fitloom.chm";
    std::string problem;
    if (!platform::FileExists(helpFile)) {
        problem = "The help file " + platform::ShownPath(helpFile) + " is missing.";
    } else if (!Application->Backend().ShellOpen(helpFile)) {
        problem = "The desktop could not open the help file " + platform::ShownPath(helpFile) +
                  ". Is a viewer for compiled help (.chm) files installed?";
    }
    if (!problem.empty())
        Application->MessageBox(problem, Application->Title(), MB_OK | MB_ICONERROR);
}

void TMainForm::AboutBtnClick(TObject*) {
    if (AboutForm != nullptr)
        AboutForm->ShowModal();
}
