#pragma once
// The morph chooser: which of the clothing's own morphs a conversion carries along.
#include "platform/ui/Vcl.h"

class TMorphForm : public TForm {
  public:
    TMorphForm();

    TLabel* Cr2Lbl;
    TListBox* MorphList;
    TButton* OkBtn;
    TButton* CancelBtn;
};
