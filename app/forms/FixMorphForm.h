#pragma once
// The fix-morph dialog: the weights of the fix morphs for one clothing, From and To.
#include "platform/ui/Vcl.h"

class TFixMorphForm : public TForm {
  public:
    TFixMorphForm();

    TLabel* ClothingLbl;
    TEdit* ClothingEdit;
    TLabel* SourceLbl;
    TEdit* SourceEdit;
    TLabel* TargetLbl;
    TEdit* TargetEdit;
    TButton* MorphParmsHelpBtn;

    TGroupBox* FixMorphGroup;
    TLabel* FixMorphHeadingLbl;
    TLabel* AmountHeadingLbl;
    TStringGrid* MorphGrid;
    TButton* MorphListHelpBtn;
    TButton* ResetBtn;
    TButton* ZeroBtn;

    TButton* OkBtn;
    TButton* CancelBtn;
};
