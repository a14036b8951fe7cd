/*
 * Lays out the fix-morph dialog and wires its events, but puts no morphs in it. FillMorphGrid
 * supplies those later, giving the grid a row per entry, and the handlers then work on the grid
 * and fixMorphs together.
 */
#include "app/forms/FixMorphForm.h"

#include "app/forms/ControlPlacement.h"

using namespace placement;

TFixMorphForm::TFixMorphForm() : TForm("FixMorphForm") {
    SetCaption("Fix Morphs");
    SetBorderStyle(TBorderStyle::Dialog);
    SetBorderIcons({.systemMenu = false, .minimize = false, .maximize = false});
    SetPosition(TPosition::ScreenCenter);
    SetClientSize(300, 410);

    ClothingLbl = Label(*this, this, "ClothingLbl", "Clothing", 10, 13, 80);
    ClothingEdit = ReadOnlyEdit(*this, this, "ClothingEdit", 96, 10, 168);
    SourceLbl = Label(*this, this, "SourceLbl", "Source Figure", 10, 39, 80);
    // The source and target texts are input as well as display: ResetBtnClick passes both to
    // DefaultFixMorphWeights, so they must be set before "Restore Defaults" is used.
    SourceEdit = ReadOnlyEdit(*this, this, "SourceEdit", 96, 36, 168);
    TargetLbl = Label(*this, this, "TargetLbl", "Target Figure", 10, 65, 80);
    TargetEdit = ReadOnlyEdit(*this, this, "TargetEdit", 96, 62, 168);
    MorphParmsHelpBtn = HelpButton(*this, this, "MorphParmsHelpBtn", "fix_morph_data", 270, 36);

    FixMorphGroup =
        PlaceCaptioned<TGroupBox>(*this, this, "FixMorphGroup", "Fix Morphs", 8, 94, 284, 272);
    TGroupBox* group = FixMorphGroup;
    FixMorphHeadingLbl = Label(*this, group, "FixMorphHeadingLbl", "Fix Morph", 12, 20, 140);
    AmountHeadingLbl = Label(*this, group, "AmountHeadingLbl", "Amount", 168, 20, 50);
    MorphGrid = Place<TStringGrid>(*this, group, "MorphGrid", 10, 38, 228, 196);
    MorphGrid->SetColCount(2);
    MorphGrid->SetRowCount(0);
    // The fixed first column keeps the names from being edited. There is no fixed row, as the
    // headings are labels above the grid, so grid row i is fixMorphs[i]; OkBtnClick relies on that
    // when it reads the amounts back.
    MorphGrid->SetFixedCols(1);
    MorphGrid->SetFixedRows(0);
    MorphGrid->SetColWidth(0, 154);
    // The grid starts at 10 and the names take 154, so the amounts begin near 164, under their
    // heading at 168.
    MorphGrid->SetColWidth(1, 47);
    MorphGrid->SetDefaultRowHeight(24);
    MorphGrid->SetGridLines(true);
    MorphGrid->SetEditing(true);
    MorphGrid->SetFixedColor(clWindow);
    MorphGrid->SetColor(clWindow);
    MorphListHelpBtn = HelpButton(*this, group, "MorphListHelpBtn", "fix_morphs", 248, 38);
    ResetBtn = Button(*this, group, "ResetBtn", "Restore Defaults", 10, 240, 110);
    ZeroBtn = Button(*this, group, "ZeroBtn", "Zero All", 128, 240);

    // "Ok" closes the dialog itself once every amount has been read, so a bad amount can keep
    // it open; "Cancel" closes it without reading any.
    OkBtn = Button(*this, this, "OkBtn", "Ok", 134, 376);
    CancelBtn = ResultButton(*this, this, "CancelBtn", "Cancel", mrCancel, 217, 376);
    OkBtn->SetDefault(true);
    CancelBtn->SetCancel(true);

    // Must come last: binding dereferences the button and grid pointers, which are set only by the
    // lines above.
    BindHandlers();
}

void TFixMorphForm::BindHandlers() {
    OkBtn->OnClick = [this](TObject* sender) { OkBtnClick(sender); };
    ZeroBtn->OnClick = [this](TObject* sender) { ZeroBtnClick(sender); };
    ResetBtn->OnClick = [this](TObject* sender) { ResetBtnClick(sender); };
    for (TButton* button : {MorphListHelpBtn, MorphParmsHelpBtn})
        button->OnClick = [this](TObject* sender) { HelpBtnClick(sender); };
    MorphGrid->OnDrawCell = [this](TObject* sender, int col, int row, TCellPaint& paint) {
        MorphGridDrawCell(sender, col, row, paint);
    };
    MorphGrid->OnGetEditMask = [this](TObject* sender, int col, int row, std::string& mask) {
        MorphGridGetEditMask(sender, col, row, mask);
    };
}
