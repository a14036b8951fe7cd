#pragma once
// The about box: a picture, the version and "Ok".
#include "platform/ui/Vcl.h"

class TAboutForm : public TForm {
  public:
    TAboutForm();

    TImage* AboutImage;
    TLabel* VersionLbl;
    TButton* OkBtn;

    void OkBtnClick(TObject* Sender);
};
