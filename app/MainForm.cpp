/*
 * Builds the main window in code, at fixed pixel positions and without a form resource. The
 * constructor runs one Build method per area, roughly from top to bottom, then makes the dialogs
 * and the menu and connects the events. Each step stores its controls in members that later steps
 * use as parents or bind handlers to, so the order of the calls matters. Controls that depend on
 * an earlier choice start disabled.
 */
#include "app/MainForm.h"

#include "app/forms/ControlPlacement.h"

using namespace placement;

namespace {

// Pairs of shown text and file mask, separated by bars; the first pair is the one for the expected
// file type.
constexpr const char* kFigureFilter = "Poser Figures (*.cr2)|*.cr2|All Files (*.*)|*.*";
constexpr const char* kObjFilter = "Wavefront Objects (*.obj)|*.obj|All Files (*.*)|*.*";

// The "?" column of the action pages.
constexpr int kPageHelpLeft = 274;

// The amount edits start disabled, with the button-face colour of a disabled edit.
TMaskEdit* AmountEdit(TForm& form, TWinControl* parent, const std::string& name, int left,
                      int top) {
    auto* edit = Place<TMaskEdit>(form, parent, name, left, top, 64, kRowHeight);
    // Filled from the start, so the edit's text reads as a number even before the user has typed
    // one.
    edit->SetText("1");
    edit->SetEnabled(false);
    edit->SetColor(clBtnFace);
    return edit;
}

TComboBox* DropDown(TForm& form, TWinControl* parent, const std::string& name, int left, int top,
                    int width) {
    auto* combo = Place<TComboBox>(form, parent, name, left, top, width, kRowHeight);
    combo->SetColor(clWindow);
    return combo;
}

TMenuItem* MenuItem(TForm& form, const std::string& name, const std::string& caption,
                    const std::string& shortCut = "") {
    // The item belongs to the form but to no menu yet; the caller places it with Add. An empty
    // shortcut means none.
    auto* item = form.MakeComponent<TMenuItem>(name);
    item->SetCaption(caption);
    item->SetShortCut(shortCut);
    return item;
}

}  // namespace

TMainForm::TMainForm() : TForm("MainForm") {
    BuildWindow();
    BuildClothingRow();
    BuildFigureRow();
    BuildActionPages();
    BuildActionButtons();
    BuildFigureAndBatchPages();
    BuildStatusFoot();
    BuildDialogs();
    BuildMenu();
    // Must come last: it dereferences QualityCombo, SkirtCheck, TweakFixMorphs1 and other pointers
    // that the Build methods fill. It also means that values set while building, such as the
    // ticked AddBonesCheck, do not run the handlers bound there.
    BindHandlers();
}

void TMainForm::BuildWindow() {
    SetCaption("Fitloom 3.0.1");
    SetBorderStyle(TBorderStyle::Single);
    // The controls do not move with the window's size, so it can be neither stretched by its
    // border nor maximised.
    SetBorderIcons({.systemMenu = true, .minimize = true, .maximize = false});
    // The client area without border and caption. The status foot fits it closely: its bar ends at
    // 431 + 12 = 443 of 445 and at 10 + 561 = 571 of 581, which leaves the same 10 pixels on the
    // right as on the left.
    SetClientSize(581, 445);
    SetPosition(TPosition::ScreenCenter);
}

void TMainForm::BuildClothingRow() {
    ClothingLbl = Label(*this, this, "ClothingLbl", "Clothing", 10, 13, 50);
    ClothingEdit = Edit(*this, this, "ClothingEdit", 64, 10, 452);
    // The path is shown here but cannot be typed, so the text changes only through code.
    ClothingEdit->SetReadOnly(true);
    ChooseBtn = Button(*this, this, "ChooseBtn", "...", 521, 10, 25, kRowHeight);
    ChooseHelpBtn = HelpButton(*this, this, "ChooseHelpBtn", "choose_clothing", 550, 10);
}

void TMainForm::BuildFigureRow() {
    FromLbl = Label(*this, this, "FromLbl", "From", 10, 41, 50);
    FromCombo = DropDown(*this, this, "FromCombo", 64, 38, 220);
    FromHelpBtn = HelpButton(*this, this, "FromHelpBtn", "from_figure", 288, 38);
    QualityLbl = Label(*this, this, "QualityLbl", "Quality", 340, 41, 44);
    // Ends at 388 + 158 = 546, level with ChooseBtn above (521 + 25), so the help buttons of both
    // rows line up at 550.
    QualityCombo = DropDown(*this, this, "QualityCombo", 388, 38, 158);
    // The row number is the quality index that vertex-list names and batch items use: 0 Low, 1
    // Medium, 2 High. Reordering the rows, or adding one before the end, would change the meaning
    // of stored indices.
    QualityCombo->SetItems({"Low", "Medium", "High"});
    QualityHelpBtn = HelpButton(*this, this, "QualityHelpBtn", "quality", 550, 38);
}

void TMainForm::BuildActionPages() {
    ActionPages = Place<TPageControl>(*this, this, "ActionPages", 10, 70, 310, 298);
    ConvertPage = Make<TTabSheet>(ActionPages, "ConvertPage");
    ConvertPage->SetCaption("Convert");
    AddMorphPage = Make<TTabSheet>(ActionPages, "AddMorphPage");
    AddMorphPage->SetCaption("Add Morphs");
    // Index 0 is the Convert page, which agrees with the caption ConvertBtn starts with.
    ActionPages->SetActivePageIndex(0);
    // Both sheets must exist by now, since these two methods use them as the parents of their
    // controls.
    BuildConvertPage();
    BuildAddMorphPage();
}

void TMainForm::BuildConvertPage() {
    // As the sheet is the parent, positions in this method count from the sheet's corner, not from
    // the window's.
    TTabSheet* page = ConvertPage;
    ToLbl = Label(*this, page, "ToLbl", "To", 8, 13, 24);
    ToCombo = DropDown(*this, page, "ToCombo", 36, 10, 220);
    ToCombo->SetEnabled(false);  // until the catalogue has a figure
    ToHelpBtn = HelpButton(*this, page, "ToHelpBtn", "to_figure", kPageHelpLeft, 10);

    SkirtCheck = Check(*this, page, "SkirtCheck", "Skirt", 8, 44);
    SkirtHelpBtn = HelpButton(*this, page, "SkirtHelpBtn", "skirt", kPageHelpLeft, 42);
    AddBonesCheck = Check(*this, page, "AddBonesCheck", "Add skirt handles", 26, 66);
    // Ticked although disabled, so handles are the default for a skirt. The tick alone does not
    // say that the clothing is a skirt; SkirtCheck does.
    AddBonesCheck->SetChecked(true);
    AddBonesCheck->SetEnabled(false);  // follows "Skirt"

    // This is the box VertexListOptionsOf reads for includeHeadHandsFeet.
    FingerCheck = Check(*this, page, "FingerCheck", "Include head, hands, feet", 8, 94);
    HHFHelpBtn = HelpButton(*this, page, "HHFHelpBtn", "hhf", kPageHelpLeft, 92);
    PoseFixCheck = Check(*this, page, "PoseFixCheck", "No spherical falloff zones", 8, 122);
    FixPoseHelpBtn = HelpButton(*this, page, "FixPoseHelpBtn", "falloff", kPageHelpLeft, 120);

    // The explicit width ends the box at 8 + 150 = 158, short of the edit at 170 in the same row.
    // The morph and weld rows are laid out the same way.
    PokeCheck = Check(*this, page, "PokeCheck", "Fix poke-through", 8, 152, 150);
    PokeEdit = AmountEdit(*this, page, "PokeEdit", 170, 150);
    PokeHelpBtn = HelpButton(*this, page, "PokeHelpBtn", "gen_poke_fix", kPageHelpLeft, 150);

    MorphCheck = Check(*this, page, "MorphCheck", "Transfer morphs", 8, 184, 150);
    MorphBtn = Button(*this, page, "MorphBtn", "Choose...", 170, 180);
    MorphBtn->SetEnabled(false);  // until a clothing is chosen
    TransferHelpBtn = HelpButton(*this, page, "TransferHelpBtn", "transfer", kPageHelpLeft, 182);

    WeldCheck = Check(*this, page, "WeldCheck", "Weld clothing", 8, 216, 150);
    WeldEdit = AmountEdit(*this, page, "WeldEdit", 170, 214);
    WeldHelpBtn = HelpButton(*this, page, "WeldHelpBtn", "weld", kPageHelpLeft, 214);
}

void TMainForm::BuildAddMorphPage() {
    TTabSheet* page = AddMorphPage;
    MorphList = Place<TListBox>(*this, page, "MorphList", 8, 10, 258, 200);
    // Several morphs can be picked at once; a batch job keeps the selection as one flag per row,
    // in row order.
    MorphList->SetMultiSelect(true);
    MorphList->SetColor(clWindow);
    MorphList->SetEnabled(false);  // while it has no rows
    MorphListHelpBtn = HelpButton(*this, page, "MorphListHelpBtn", "morph_list", kPageHelpLeft, 10);

    // The width of 60 ends this box at 68, just before its help button at 72; the JCM pair repeats
    // this from 140, ending at 200 before 204.
    AddFixCheck = Check(*this, page, "AddFixCheck", "Fix", 8, 224, 60);
    FixMorphHelpBtn = HelpButton(*this, page, "FixMorphHelpBtn", "fix_morph", 72, 222);
    AddJCMCheck = Check(*this, page, "AddJCMCheck", "JCM", 140, 224, 60);
    AddJCMCheck->SetEnabled(false);  // until the From figure is known to have jcm.txt
    JCMHelpBtn = HelpButton(*this, page, "JCMHelpBtn", "jcm", 204, 222);
}

void TMainForm::BuildActionButtons() {
    // The caption is data as well as a label: a batch job stores it as its action. Rewording it
    // would also change what new jobs carry.
    ConvertBtn = Button(*this, this, "ConvertBtn", "Convert Clothing", 10, 376, 152, 34);
    ConvertBtn->SetFont({.name = "Times New Roman", .size = 12, .bold = true, .italic = true});
    ConvertBtn->SetEnabled(false);
    ConvertHelpBtn = HelpButton(*this, this, "ConvertHelpBtn", "converting", 166, 382);

    BatchAddBtn = Button(*this, this, "BatchAddBtn", "Add To Batch -->", 192, 376, 104, 34);
    BatchAddBtn->SetEnabled(false);
    BatchAddHelpBtn = HelpButton(*this, this, "BatchAddHelpBtn", "batch_add", 299, 382);
}

void TMainForm::BuildFigureAndBatchPages() {
    // Lines up with its neighbours: the right edge is 328 + 243 = 571, as in the status foot, and
    // the bottom is 70 + 340 = 410, as for the action buttons (376 + 34).
    PageControl1 = Place<TPageControl>(*this, this, "PageControl1", 328, 70, 243, 340);
    FiguresPage = Make<TTabSheet>(PageControl1, "FiguresPage");
    FiguresPage->SetCaption("Installed Figures");
    BatchPage = Make<TTabSheet>(PageControl1, "BatchPage");
    BatchPage->SetCaption("Batch Jobs");
    PageControl1->SetActivePageIndex(0);

    FigureList = Place<TListView>(*this, FiguresPage, "FigureList", 8, 10, 196, 292);
    // The column takes 175 of the list's 196 pixels, which leaves 21 for the borders and a
    // vertical scroll bar.
    FigureList->SetColumns({{.caption = "Figure", .width = 175}});
    FigureList->SetColor(clWindow);
    FigureHelpBtn = HelpButton(*this, FiguresPage, "FigureHelpBtn", "figure_list", 208, 10);

    BatchList = Place<TListBox>(*this, BatchPage, "BatchList", 8, 10, 196, 196);
    BatchList->SetColor(clWindow);
    BatchListHelpBtn = HelpButton(*this, BatchPage, "BatchListHelpBtn", "batch_list", 208, 10);
    BatchBtn = Button(*this, BatchPage, "BatchBtn", "Run Batch", 8, 214, 130);
    BatchRunHelpBtn = HelpButton(*this, BatchPage, "BatchRunHelpBtn", "batch_run", 142, 216);
    BatchRemoveBtn = Button(*this, BatchPage, "BatchRemoveBtn", "<-- Remove Selected", 8, 246, 130);
    BatchRemAllBtn = Button(*this, BatchPage, "BatchRemAllBtn", "Remove All", 8, 278, 130);
}

void TMainForm::BuildStatusFoot() {
    ProgressLbl = Label(*this, this, "ProgressLbl", "", 10, 414, 561);
    // The same black that the report sink's clearErrorColour puts back.
    ProgressLbl->SetFontColor(clBlack);
    ProgressBar = Place<TProgressBar>(*this, this, "ProgressBar", 10, 431, 561, 12);
    ProgressBar->SetRange(0, 100);
}

void TMainForm::BuildDialogs() {
    // The dialogs take no place in the window and are made once, to be reused. Opening and saving
    // a file type share one filter, so both offer the same choice.
    ClothingOpenDialog = MakeComponent<TOpenDialog>("ClothingOpenDialog");
    ClothingOpenDialog->SetFilter(kFigureFilter);
    ObjOpenDialog = MakeComponent<TOpenDialog>("ObjOpenDialog");
    ObjOpenDialog->SetFilter(kObjFilter);
    ObjSaveDialog = MakeComponent<TSaveDialog>("ObjSaveDialog");
    ObjSaveDialog->SetFilter(kObjFilter);
    Cr2SaveDialog = MakeComponent<TSaveDialog>("Cr2SaveDialog");
    Cr2SaveDialog->SetFilter(kFigureFilter);
}

void TMainForm::BuildMenu() {
    MainMenu = MakeComponent<TMainMenu>("MainMenu");

    // In menu captions the ampersand marks the access key: it underlines the next letter and is
    // not shown itself.
    Program1 = MenuItem(*this, "Program1", "&Program");
    ConvertClothing1 = MenuItem(*this, "ConvertClothing1", "&Convert Clothing", "Ctrl+R");
    ConvertClothing1->SetEnabled(false);  // until a clothing is chosen
    Admin1 = MenuItem(*this, "Admin1", "&Admin", "Alt+A");
    Admin1->SetVisible(false);  // reached by its shortcut alone
    // A caption of a single dash makes the item a separator line, here between the commands and
    // Exit.
    N1 = MenuItem(*this, "N1", "-");
    Exit1 = MenuItem(*this, "Exit1", "E&xit", "Ctrl+X");
    // The order in the braces is the order in the menu.
    for (TMenuItem* item : {ConvertClothing1, Admin1, N1, Exit1}) Program1->Add(item);

    Options1 = MenuItem(*this, "Options1", "&Options");
    Settings1 = MenuItem(*this, "Settings1", "&Settings...", "Ctrl+P");
    TweakFixMorphs1 = MenuItem(*this, "TweakFixMorphs1", "&Adjust Fix Morphs...", "Ctrl+F");
    TweakFixMorphs1->SetEnabled(false);
    MorphsMenuItem = MenuItem(*this, "MorphsMenuItem", "&Choose Morphs to Transfer...", "Ctrl+M");
    MorphsMenuItem->SetEnabled(false);
    for (TMenuItem* item : {Settings1, TweakFixMorphs1, MorphsMenuItem}) Options1->Add(item);

    Help1 = MenuItem(*this, "Help1", "&Help");
    Topics1 = MenuItem(*this, "Topics1", "&Help Topics", "F1");
    About1 = MenuItem(*this, "About1", "&About...", "Ctrl+A");
    for (TMenuItem* item : {Topics1, About1}) Help1->Add(item);

    for (TMenuItem* menu : {Program1, Options1, Help1}) MainMenu->Add(menu);
    // Makes the finished menu the window's menu bar; creating the component alone does not attach
    // it.
    SetMenu(MainMenu);
}

void TMainForm::BindHandlers() {
    // The handlers hold a bare this, so the form has to stay at its address for as long as they
    // can run. As OnCreate is assigned at the end of construction, FormCreate finds all the
    // controls built above.
    OnCreate = [this](TObject* sender) { FormCreate(sender); };
    OnShow = [this](TObject* sender) { FormShow(sender); };
    OnClose = [this](TObject* sender) { FormClose(sender); };
    QualityCombo->OnChange = [this](TObject* sender) { QualityComboChange(sender); };
    ActionPages->OnChange = [this](TObject* sender) { ActionPagesChange(sender); };
    SkirtCheck->OnClick = [this](TObject* sender) { SkirtCheckClick(sender); };
    PokeCheck->OnClick = [this](TObject* sender) { PokeCheckClick(sender); };
    WeldCheck->OnClick = [this](TObject* sender) { WeldCheckClick(sender); };
    TweakFixMorphs1->OnClick = [this](TObject* sender) { TweakFixMorphs1Click(sender); };
    BindHelpHandlers();
    BindCommandHandlers();
    BindBatchHandlers();
}
