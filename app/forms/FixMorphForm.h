#pragma once
// The fix-morph dialog: the weights of the fix morphs for one clothing, From and To. It works
// on its own copy of the weights; the main window takes the copy back only after "Ok".
#include <string>
#include <vector>

#include "engine/fixmorphs/FixMorph.h"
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

    std::vector<FixMorph> fixMorphs;  // the dialog's copy, in the order of default_fix.txt
    std::string figurePrefix;         // the From figure's fix prefix, for "Restore Defaults"

    void OkBtnClick(TObject* Sender);
    void ZeroBtnClick(TObject* Sender);
    void ResetBtnClick(TObject* Sender);
    void HelpBtnClick(TObject* Sender);  // both "?" buttons
    void MorphGridDrawCell(TObject* Sender, int ACol, int ARow, TCellPaint& paint);
    void MorphGridGetEditMask(TObject* Sender, int ACol, int ARow, std::string& mask);

  private:
    void BindHandlers();
};

// Makes the list the dialog's own and shows it in the grid: a row per entry, its name and its
// weight in the user's number format with two decimals.
void FillMorphGrid(TFixMorphForm* form, std::vector<FixMorph> fixMorphs);
