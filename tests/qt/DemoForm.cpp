/*
 * Builds one form that carries many kinds of control, each with a fixed place, content and state,
 * so that the same window comes out each time. The constructor does all the work from top to
 * bottom: it makes a control under its parent, fills it and, for some, attaches a handler. Those
 * handlers share one list, `events`, to which each appends its own name, so the order of a
 * person's actions can be read back. Setting up a control may run its handler as well, so the list
 * is emptied as the last step. Parents have to be made before their children.
 */
#include "tests/qt/DemoForm.h"

#include <cstdint>

namespace {

// Returns the picture row by row from the top, one 32-bit value per pixel: alpha full, red growing
// to the right, green constant, blue growing downwards. A width or height of zero gives an empty
// list, since the loops then do not reach the divisions.
std::vector<std::uint32_t> Gradient(int width, int height) {
    std::vector<std::uint32_t> pixels;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            // Multiplying first keeps the precision that whole-number division would lose. With
            // width 64, x = 32 gives 8160 / 64 = 127 and the last column, x = 63, gives 251, so
            // full red is not reached.
            const auto red = static_cast<std::uint32_t>(255 * x / width);
            const auto blue = static_cast<std::uint32_t>(255 * y / height);
            // Shifts bind tighter than |, so red lands in bits 16 to 23 and the constant green in
            // bits 8 to 15, with blue at the bottom.
            pixels.push_back(0xFF000000u | red << 16 | 0x80u << 8 | blue);
        }
    }
    return pixels;
}

}  // namespace

TDemoForm::TDemoForm() : TForm("DemoForm") {
    SetCaption("Demo of every control");
    SetClientSize(640, 480);
    SetBorderStyle(TBorderStyle::Single);
    SetPosition(TPosition::ScreenCenter);
    // Makes a handler that adds `what` to `events`. The inner function keeps its own copy of the
    // text and the form pointer, so it stays usable after the constructor has returned and `log`
    // is gone.
    auto log = [this](const std::string& what) {
        return [this, what](TObject*) { events.push_back(what); };
    };

    TitleLbl = Make<TLabel>(this, "TitleLbl");
    TitleLbl->SetCaption("Every &control");
    TitleLbl->SetBounds(8, 8, 120, 16);
    // Works on a copy of the label's font, which changes nothing on screen until SetFont gives it
    // back. Starting from the present font keeps its other settings.
    TFont bold = TitleLbl->Font();
    bold.bold = true;
    bold.size = 10;
    TitleLbl->SetFont(bold);

    StatusLbl = Make<TLabel>(this, "StatusLbl");
    StatusLbl->SetCaption("ERROR: shown in red");
    StatusLbl->SetBounds(8, 456, 300, 16);
    StatusLbl->SetFontColor(clRed);

    NameEdit = Make<TEdit>(this, "NameEdit");
    NameEdit->SetBounds(8, 30, 150, 21);
    NameEdit->SetText("Dress.cr2");
    NameEdit->SetHint("The clothing file");
    // Attached after SetText, so the starting text is not logged.
    NameEdit->OnChange = log("NameEdit.OnChange");

    WeightEdit = Make<TMaskEdit>(this, "WeightEdit");
    WeightEdit->SetBounds(166, 30, 60, 21);
    // The mask is in place before the text, and "0.50" fits its pattern of one digit, a point and
    // two digits.
    WeightEdit->SetEditMask("9.99;1;_");
    WeightEdit->SetText("0.50");

    OkBtn = Make<TButton>(this, "OkBtn");
    OkBtn->SetCaption("&Ok");
    OkBtn->SetBounds(480, 440, 75, 25);
    OkBtn->SetModalResult(mrOk);
    OkBtn->OnClick = log("OkBtn.OnClick");

    CancelBtn = Make<TButton>(this, "CancelBtn");
    CancelBtn->SetCaption("Cancel");
    CancelBtn->SetBounds(560, 440, 75, 25);
    CancelBtn->SetModalResult(mrCancel);
    // Disabled, so that the form also shows this state; a person's click on it has no effect.
    CancelBtn->SetEnabled(false);

    OptionsBox = Make<TGroupBox>(this, "OptionsBox");
    OptionsBox->SetCaption("Options");
    OptionsBox->SetBounds(8, 60, 220, 120);

    // The parent is the group box, and the bounds count from its corner: y = 20 lies inside the
    // box, although the box itself starts at y = 60 on the form.
    WeldCheck = Make<TCheckBox>(OptionsBox, "WeldCheck");
    WeldCheck->SetCaption("Weld clothing");
    WeldCheck->SetBounds(10, 20, 150, 17);
    WeldCheck->OnClick = log("WeldCheck.OnClick");
    // The handler is already attached, so this change from unchecked to checked logs an event.
    // Emptying the list at the end removes it again.
    WeldCheck->SetChecked(true);

    LowRadio = Make<TRadioButton>(OptionsBox, "LowRadio");
    LowRadio->SetCaption("Low");
    LowRadio->SetBounds(10, 44, 80, 17);
    LowRadio->SetChecked(true);

    // Shares its parent with LowRadio, so choosing this one unchecks the other. Only this button
    // logs, and LowRadio starts as the checked one.
    HighRadio = Make<TRadioButton>(OptionsBox, "HighRadio");
    HighRadio->SetCaption("High");
    HighRadio->SetBounds(100, 44, 80, 17);
    HighRadio->OnClick = log("HighRadio.OnClick");

    QualityCombo = Make<TComboBox>(OptionsBox, "QualityCombo");
    QualityCombo->SetBounds(10, 70, 120, 21);
    QualityCombo->SetItems({"Low", "Medium", "High"});
    QualityCombo->SetItemIndex(0);
    QualityCombo->OnChange = log("QualityCombo.OnChange");

    MorphList = Make<TListBox>(this, "MorphList");
    MorphList->SetBounds(8, 188, 220, 80);
    MorphList->SetItems({"Belly", "Breasts", "Hips", "Waist"});
    // Set before the selection, so that clicks on other rows add to row 1 instead of replacing it.
    MorphList->SetMultiSelect(true);
    MorphList->SetSelected(1, true);
    MorphList->OnClick = log("MorphList.OnClick");

    LogMemo = Make<TMemo>(this, "LogMemo");
    LogMemo->SetBounds(8, 276, 220, 70);
    LogMemo->SetLines({"Debug file opened", "Loading figures"});
    LogMemo->SetReadOnly(true);
    LogMemo->SetScrollBars(TScrollStyle::Vertical);

    Pages = Make<TPageControl>(this, "Pages");
    Pages->SetBounds(240, 8, 392, 150);
    Pages->OnChange = log("Pages.OnChange");
    // Sheets become pages by having the page control as parent, in the order they are made. This
    // one is therefore page 0 and the active page at the start.
    FirstPage = Make<TTabSheet>(Pages, "FirstPage");
    FirstPage->SetCaption("Figures");
    SecondPage = Make<TTabSheet>(Pages, "SecondPage");
    SecondPage->SetCaption("Batch");
    // Sits on the page that is not active at first, so changing the page has something visible to
    // bring up.
    SecondPageLbl = Make<TLabel>(SecondPage, "SecondPageLbl");
    SecondPageLbl->SetCaption("No jobs");
    SecondPageLbl->SetBounds(8, 8, 100, 16);

    FigureList = Make<TListView>(FirstPage, "FigureList");
    FigureList->SetBounds(4, 4, 376, 110);
    FigureList->SetColumns({{"Figure", 150}, {"Folder", 200}});
    FigureList->AddItem({"Alpha", {"alpha"}});
    FigureList->AddItem({"Beta", {"beta"}});
    // Row 0 is selected before the handler is attached, so an event appears only when the person
    // moves to the other row.
    FigureList->SetItemIndex(0);
    FigureList->OnChange = log("FigureList.OnChange");

    Progress = Make<TProgressBar>(this, "Progress");
    Progress->SetBounds(240, 166, 392, 16);
    Progress->SetPosition(40);

    TopicView = Make<TRichEdit>(this, "TopicView");
    TopicView->SetBounds(240, 190, 192, 100);
    TopicView->SetReadOnly(true);
    RichTextRun heading;
    // The newline belongs to the heading's own text. Without it the body would carry on in the
    // same line, as runs are joined just as they stand.
    heading.text = "No runtime\n";
    heading.bold = true;
    heading.pointSize = 12;
    RichTextRun body;
    body.text = "Add a runtime folder in the settings.";
    body.color = 0x0000C0;
    TopicView->SetRuns({heading, body});

    WeightGrid = Make<TStringGrid>(this, "WeightGrid");
    WeightGrid->SetBounds(440, 190, 192, 100);
    WeightGrid->SetColCount(2);
    WeightGrid->SetRowCount(4);
    WeightGrid->SetColWidth(0, 100);
    WeightGrid->SetColWidth(1, 70);
    WeightGrid->SetDefaultRowHeight(20);
    WeightGrid->SetEditing(true);
    WeightGrid->SetCell(0, 0, "Fix morph");
    WeightGrid->SetCell(1, 0, "Weight");
    WeightGrid->SetCell(0, 1, "Chest");
    WeightGrid->SetCell(1, 1, "1.00");
    WeightGrid->SetCell(0, 2, "Hips");
    WeightGrid->SetCell(1, 2, "0.00");
    // Tints the weights that differ from "0.00": the "1.00" in row 1 is coloured and the "0.00" in
    // row 2 is not. The test for row > 0 keeps the "Weight" title in row 0 out. The comparison is
    // by text, so "0.0" would count as different.
    WeightGrid->OnDrawCell = [](TObject*, int col, int row, TCellPaint& paint) {
        if (col == 1 && row > 0 && paint.text != "0.00")
            paint.background = 0xC0FFC0;
    };
    WeightGrid->OnGetEditMask = [](TObject*, int, int, std::string& mask) { mask = "9.99"; };

    Divider = Make<TBevel>(this, "Divider");
    Divider->SetBounds(240, 298, 392, 2);

    Picture = Make<TImage>(this, "Picture");
    Picture->SetBounds(240, 308, 64, 64);
    // The size given to the picture and the size given to Gradient must match, since the pixels
    // are one flat list of 64 * 64 values.
    Picture->SetPicture(64, 64, Gradient(64, 64));

    FolderList = Make<TDirectoryListBox>(this, "FolderList");
    FolderList->SetBounds(312, 334, 320, 100);
    DriveBox = Make<TDriveComboBox>(this, "DriveBox");
    DriveBox->SetBounds(312, 308, 320, 21);
    // The folder list is linked before the drive is set, so that the choice also moves the list to
    // that root. The list must therefore be made first, although it stands below the drive box.
    DriveBox->SetDirList(FolderList);
    DriveBox->SetDrive("\\");

    // Menu parts are components without a place on the form, so they are made with MakeComponent
    // and get no bounds. They join the menu only through the Add calls below.
    Menu = MakeComponent<TMainMenu>("Menu");
    FileItem = MakeComponent<TMenuItem>("FileItem");
    FileItem->SetCaption("&Program");
    ConvertItem = MakeComponent<TMenuItem>("ConvertItem");
    ConvertItem->SetCaption("&Convert Clothing");
    ConvertItem->SetShortCut("Ctrl+K");
    ConvertItem->OnClick = log("ConvertItem.OnClick");
    HiddenItem = MakeComponent<TMenuItem>("HiddenItem");
    HiddenItem->SetCaption("&Admin");
    HiddenItem->SetShortCut("Ctrl+Alt+A");
    // Hidden but left enabled, so its shortcut still works and logs an event.
    HiddenItem->SetVisible(false);
    HiddenItem->OnClick = log("HiddenItem.OnClick");
    ExitItem = MakeComponent<TMenuItem>("ExitItem");
    ExitItem->SetCaption("E&xit");
    // The order of these calls is the order of the entries below "Program".
    FileItem->Add(ConvertItem);
    FileItem->Add(HiddenItem);
    FileItem->Add(ExitItem);
    Menu->Add(FileItem);
    SetMenu(Menu);

    events.clear();  // what building the form ran is not a person's doing
}
