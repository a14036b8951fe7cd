#pragma once
// The settings dialog's "?" buttons. Kept beside the dialog rather than in it, so the dialog's
// own behaviour can change without touching its help.
class TObject;
class TSettingsForm;

// Binds every "?" button of the dialog to SettingsHelpBtnClick.
void BindSettingsHelpButtons(TSettingsForm& form);

// Shows the clicked button's help topic, as every "?" button of the program does.
void SettingsHelpBtnClick(TObject* Sender);
