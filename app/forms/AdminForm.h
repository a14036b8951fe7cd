#pragma once
// The administration form: builds figure support data (catalogue entries with their vertex
// lists, fix morphs) and holds a developer test of the influences and the clothing morph.
#include "platform/ui/Vcl.h"

class TAdminForm : public TForm {
  public:
    TAdminForm();

    TGroupBox* NewFigureGroup;
    TLabel* NameLbl;
    TEdit* NameEdit;
    TLabel* DirLbl;
    TEdit* DirEdit;
    TLabel* XLbl;
    TLabel* YLbl;
    TLabel* ZLbl;
    TLabel* ScaleLbl;
    TEdit* ScaleXEdit;
    TEdit* ScaleYEdit;
    TEdit* ScaleZEdit;
    TLabel* TransLbl;
    TEdit* TransXEdit;
    TEdit* TransYEdit;
    TEdit* TransZEdit;
    TMemo* Memo1;
    TButton* NewFigBtn;

    TGroupBox* FixMorphGroup;
    TLabel* FixNameLbl;
    TEdit* FixNameEdit;
    TComboBox* FixFigCombo;
    TMemo* Memo2;
    TButton* FixBtn;

    TButton* TestFigBtn;
    TButton* CloseBtn;
    TLabel* ProgressLbl;

  private:
    void BuildNewFigureGroup();
    void BuildFixMorphGroup();
};
