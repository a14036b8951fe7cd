#include "app/forms/HelpForm.h"

#include "app/Globals.h"
#include "app/forms/ControlPlacement.h"

using namespace placement;

THelpForm::THelpForm() : TForm("HelpForm") {
    SetCaption("Fitloom Help");
    SetBorderStyle(TBorderStyle::Dialog);
    SetBorderIcons({.systemMenu = false, .minimize = false, .maximize = false});
    SetPosition(TPosition::ScreenCenter);
    SetClientSize(516, 325);

    // A margin round the text, as in the other dialogs.
    HelpRichEdit = Place<TRichEdit>(*this, this, "HelpRichEdit", 8, 8, 500, 280);
    HelpRichEdit->SetReadOnly(true);
    HelpRichEdit->SetScrollBars(TScrollStyle::Vertical);
    HelpRichEdit->SetColor(clWindow);
    ExitBtn = Button(*this, this, "ExitBtn", "Exit", 220, 295);
    ExitBtn->SetCancel(true);  // its only closing button

    OnShow = [this](TObject* sender) { FormShow(sender); };
    ExitBtn->OnClick = [this](TObject* sender) { ExitBtnClick(sender); };
}

// Every showing reads the topic again, so a topic edited on disk shows its new text.
void THelpForm::FormShow(TObject*) {
    HelpRichEdit->Clear();
    HelpRichEdit->LoadFromFile(topicPath);
}

void THelpForm::ExitBtnClick(TObject*) {
    Close();
}

void ShowHelpForButton(TObject* Sender) {
    const auto* button = dynamic_cast<const TControl*>(Sender);
    // A sender that is no control, or a null HelpForm, makes the click do nothing.
    if (button == nullptr || HelpForm == nullptr)
        return;
    // Set before ShowModal, since FormShow loads from it: the hint "runtime" gives helpFolder +
    // "\runtime.rtf".
    HelpForm->topicPath = helpFolder + "\\" + button->Hint() + ".rtf";
    HelpForm->ShowModal();
}
