#pragma once
// The help window: one rich-text topic above an "Exit" button.
#include "platform/ui/Vcl.h"

class THelpForm : public TForm {
  public:
    THelpForm();

    TRichEdit* HelpRichEdit;
    TButton* ExitBtn;
};
