// The settings dialog's "?" buttons show their topics, as every "?" button of the program does.
#include "app/Globals.h"
#include "app/forms/HelpForm.h"
#include "app/forms/SettingsForm.h"

void TSettingsForm::HelpBtnClick(TObject* Sender) {
    ShowHelpForButton(Sender);
}

// Bound to no control: the runtime topic under a caption of its own.
void TSettingsForm::Button1Click(TObject*) {
    if (HelpForm == nullptr)
        return;
    HelpForm->SetCaption("Poser Runtime Location");
    HelpForm->topicPath = helpFolder + "\\runtime.rtf";
    HelpForm->ShowModal();
}
