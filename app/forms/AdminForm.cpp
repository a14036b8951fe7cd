/*
 * Lays out the administration dialog and keeps it beside the main window; the work behind its
 * three command buttons is done in the click handlers bound here. The constructor builds the two
 * groups and the bottom row first and binds the handlers last, since binding reaches through the
 * button pointers. Creation sets the developer test's paths and places the form, and each showing
 * places it again. The main window is reached through a global that may be null, in which case the
 * form stays where it is.
 */
#include "app/forms/AdminForm.h"

#include <algorithm>
#include <string>
#include <vector>

#include "app/Globals.h"
#include "app/MainForm.h"
#include "app/forms/ControlPlacement.h"
#include "platform/ui/Application.h"
#include "platform/ui/ScreenPlacement.h"

using namespace placement;

namespace {

const std::vector<std::string> kTransformMeshNote = {"The transform meshes should ",
                                                     "be in the figures/temp directory ",
                                                     "as low.obj, medium.obj, and ", "high.obj."};

// The note's four lines fit the wide memo; in a narrow one each would wrap on its own, so there
// they flow as one paragraph.
enum class NoteLayout { Lines, Flowing };

TMemo* NoteMemo(TForm& form, TWinControl* parent, const std::string& name, int left, int top,
                int width, int height, NoteLayout layout) {
    auto* memo = Place<TMemo>(form, parent, name, left, top, width, height);
    std::string flowing;
    // All parts but the last end in a space, so plain joining gives one well-spaced sentence; a
    // new part must keep to that.
    for (const std::string& line : kTransformMeshNote) flowing += line;
    memo->SetLines(layout == NoteLayout::Lines ? kTransformMeshNote
                                               : std::vector<std::string>{flowing});
    memo->SetEnabled(false);
    return memo;
}

}  // namespace

TAdminForm::TAdminForm() : TForm("AdminForm") {
    SetCaption("Fitloom Admin");
    SetBorderStyle(TBorderStyle::Dialog);
    // The width is the two groups with margins of 8: 8 + 252 + 8 + 167 + 8 = 443. The height is
    // 268 + 25 + 8 = 301, down to the bottom buttons and their margin.
    SetClientSize(443, 301);

    BuildNewFigureGroup();
    BuildFixMorphGroup();

    ProgressLbl = Label(*this, this, "ProgressLbl", "", 8, 274, 220);
    TestFigBtn = Button(*this, this, "TestFigBtn", "Test Figure Morph", 236, 268, 112);
    CloseBtn = ResultButton(*this, this, "CloseBtn", "Close", mrOk, 356, 268, 79);
    CloseBtn->SetCancel(true);

    BindHandlers();
}

void TAdminForm::BindHandlers() {
    OnCreate = [this](TObject* sender) { FormCreate(sender); };
    OnShow = [this](TObject* sender) { FormShow(sender); };
    NewFigBtn->OnClick = [this](TObject* sender) { NewFigBtnClick(sender); };
    FixBtn->OnClick = [this](TObject* sender) { FixBtnClick(sender); };
    TestFigBtn->OnClick = [this](TObject* sender) { TestFigBtnClick(sender); };
}

void TAdminForm::FormCreate(TObject*) {
    // Both paths are fixed from dataFolder as it stands at creation; a later change of that folder
    // does not reach them. The output path is built from the folder, so the folder comes first.
    testBodySuitFolder = dataFolder + "\\figures\\test";
    testMorphOutputPath = testBodySuitFolder + "\\test_morph.obj";
    PlaceBesideMainWindow();
}

void TAdminForm::FormShow(TObject*) {
    // The main window may have been moved or resized since the last placing.
    PlaceBesideMainWindow();
}

// Beside the main window where the whole form fits on that screen, else moved onto it.
void TAdminForm::PlaceBesideMainWindow() {
    if (MainForm == nullptr)
        return;
    const TForm& main = *MainForm;
    // The size with the window's frame once the window system has shown it; before that the
    // bounds hold no size yet, and the form is at least its client area.
    const int width = std::max(Width(), ClientWidth());
    // With no bounds yet, the client size of 443 by 301 stands in; beside a main window at left
    // 100 and 800 wide, the form would then span 900 to 1343.
    const int height = std::max(Height(), ClientHeight());
    const int left = main.Left() + main.Width();
    TRect placed{left, main.Top(), left + width, main.Top() + height};
    if (Application != nullptr) {
        // The middle of the main window picks the screen, so a window lying across two monitors
        // counts as being on the one that holds its centre.
        const TRect screen = Application->Backend().WorkAreaAt(main.Left() + main.Width() / 2,
                                                               main.Top() + main.Height() / 2);
        placed = MovedOntoArea(placed, screen);
    }
    // Only the corner comes from the placed rectangle. The form's own size is passed back, so the
    // larger estimate serves the fit test and never resizes the form.
    SetBounds(placed.left, placed.top, Width(), Height());
}

void TAdminForm::BuildNewFigureGroup() {
    NewFigureGroup =
        PlaceCaptioned<TGroupBox>(*this, this, "NewFigureGroup", "Add New Figure", 8, 8, 252, 252);
    TGroupBox* group = NewFigureGroup;
    NameLbl = Label(*this, group, "NameLbl", "Name", 10, 24);
    NameEdit = Edit(*this, group, "NameEdit", 70, 20, 172);
    DirLbl = Label(*this, group, "DirLbl", "Directory", 10, 50);
    DirEdit = Edit(*this, group, "DirEdit", 70, 46, 172);

    // The three columns stand 59 apart, an edit of 54 and a gap of 5, so the last ends at 188 + 54
    // = 242, level with the name and directory edits.
    XLbl = Label(*this, group, "XLbl", "X", 90, 74, 20);
    YLbl = Label(*this, group, "YLbl", "Y", 148, 74, 20);
    ZLbl = Label(*this, group, "ZLbl", "Z", 206, 74, 20);
    ScaleLbl = Label(*this, group, "ScaleLbl", "Scale", 10, 96);
    ScaleXEdit = Edit(*this, group, "ScaleXEdit", 70, 92, 54);
    ScaleYEdit = Edit(*this, group, "ScaleYEdit", 129, 92, 54);
    ScaleZEdit = Edit(*this, group, "ScaleZEdit", 188, 92, 54);
    TransLbl = Label(*this, group, "TransLbl", "Trans", 10, 122);
    TransXEdit = Edit(*this, group, "TransXEdit", 70, 118, 54);
    TransYEdit = Edit(*this, group, "TransYEdit", 129, 118, 54);
    TransZEdit = Edit(*this, group, "TransZEdit", 188, 118, 54);

    Memo1 = NoteMemo(*this, group, "Memo1", 10, 148, 232, 64, NoteLayout::Lines);
    NewFigBtn = Button(*this, group, "NewFigBtn", "Add Figure", 10, 218, 100);
}

void TAdminForm::BuildFixMorphGroup() {
    FixMorphGroup = PlaceCaptioned<TGroupBox>(*this, this, "FixMorphGroup", "Process Fix Morph",
                                              268, 8, 167, 252);
    TGroupBox* group = FixMorphGroup;
    FixNameLbl = Label(*this, group, "FixNameLbl", "Fix Morph Name", 10, 20, 140);
    FixNameEdit = Edit(*this, group, "FixNameEdit", 10, 38, 147);
    // The chosen row is used directly as an index into the main window's figures, so the list must
    // keep the same order and number of entries as that catalogue.
    FixFigCombo = Place<TComboBox>(*this, group, "FixFigCombo", 10, 66, 147, kRowHeight);
    FixFigCombo->SetColor(clWindow);
    Memo2 = NoteMemo(*this, group, "Memo2", 10, 96, 147, 116, NoteLayout::Flowing);
    FixBtn = Button(*this, group, "FixBtn", "Create Fix Morph", 10, 218, 147);
}
