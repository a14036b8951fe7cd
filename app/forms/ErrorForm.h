#pragma once
// The error window: an error message in bold red over the topic that explains how to fix it.
#include <string>

#include "platform/ui/Vcl.h"

class TErrorForm : public TForm {
  public:
    TErrorForm();

    TLabel* ErrorLbl;
    TRichEdit* ErrorEdit;
    TButton* OkBtn;

    std::string topicPath;  // the .rtf topic shown, set before each showing

    void FormShow(TObject* Sender);
};
