#pragma once
// The administration form: builds figure support data (catalogue entries with their vertex
// lists, fix morphs) and holds a developer test of the influences and the clothing morph.
#include <string>

#include "platform/ui/Vcl.h"

struct FigureInfo;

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

    // The developer test's paths: a folder of body-suit meshes named after the figures, and the
    // OBJ it writes. Set by FormCreate to dataFolder + "\\figures\\test" and a file
    // "test_morph.obj" in it.
    std::string testBodySuitFolder;
    std::string testMorphOutputPath;

    void FormCreate(TObject* Sender);
    void FormShow(TObject* Sender);
    void NewFigBtnClick(TObject* Sender);
    void FixBtnClick(TObject* Sender);
    void TestFigBtnClick(TObject* Sender);

  private:
    void BindHandlers();
    void PlaceBesideMainWindow();
    // The catalogue entry chosen in FixFigCombo, or null (reported on the status line) when no
    // row is chosen.
    const FigureInfo* ChosenFigure();
    void BuildNewFigureGroup();
    void BuildFixMorphGroup();
};
