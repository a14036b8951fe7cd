#pragma once
// The morph chooser: which of the clothing's own morphs a conversion carries along. It works on
// copies of the main window's names and flags; the main window takes the flags back on "OK".
#include <string>
#include <vector>

#include "platform/ui/Vcl.h"

class TMorphForm : public TForm {
  public:
    TMorphForm();

    TLabel* Cr2Lbl;
    TListBox* MorphList;
    TButton* OkBtn;
    TButton* CancelBtn;

    std::vector<std::string> morphNames;
    std::vector<bool> morphFlags;  // parallel to morphNames: true = carry that morph along

    void FormShow(TObject* Sender);
    // Every change of the list's selection, so the flags never lag what the list shows.
    void MorphListClick(TObject* Sender);
};
