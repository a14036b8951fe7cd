#pragma once
// The help window: one rich-text topic above an "Exit" button. The "?" buttons of the main
// window, the settings dialog and the fix-morph dialog open it through ShowHelpForButton.
#include <string>

#include "platform/ui/Vcl.h"

class THelpForm : public TForm {
  public:
    THelpForm();

    TRichEdit* HelpRichEdit;
    TButton* ExitBtn;

    std::string topicPath;  // full path of the .rtf topic shown, set before each showing

    void FormShow(TObject* Sender);
    void ExitBtnClick(TObject* Sender);
};

// What every "?" button does: shows the topic named by the hint of the button that was clicked
// (helpFolder + "\" + hint + ".rtf") in the help window, modally. A topic that cannot be read
// raises the platform's file-open error from here; the application object shows it.
void ShowHelpForButton(TObject* Sender);
