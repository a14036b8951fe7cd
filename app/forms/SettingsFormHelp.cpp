// The settings dialog's "?" buttons show their topics, as every "?" button of the program does.
#include "app/forms/HelpForm.h"
#include "app/forms/SettingsForm.h"

void TSettingsForm::HelpBtnClick(TObject* Sender) {
    ShowHelpForButton(Sender);
}
