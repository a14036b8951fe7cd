// List box selection, list view and page control: code sets state quietly, the person's
// actions run the handlers.
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/ui/Vcl.h"
#include "tests/support/HeadlessApp.h"

namespace {

// The list is created from the form in its member initialiser, so the form has to be declared
// first. The form in turn needs the headless application before it.
class ListsTest : public ::testing::Test {
  protected:
    HeadlessApp headless;
    TForm form{"ListForm"};
    TListBox* list = form.Make<TListBox>(&form, "List");
    int clicks = 0;

    void SetUp() override {
        list->SetItems({"Morph A", "Morph B", "Morph C", "Morph D"});
        // Counts handler runs, so a test can tell quiet changes from those a person makes.
        list->OnClick = [this](TObject*) { ++clicks; };
    }

    // One flag for each row, asked through Selected, so a test can compare the whole selection at
    // once.
    std::vector<bool> Selection() const {
        std::vector<bool> flags;
        for (int i = 0; i < static_cast<int>(list->Items().size()); ++i) {
            flags.push_back(list->Selected(i));
        }
        return flags;
    }
};

TEST_F(ListsTest, MultiSelectListSelectedFromCodeRunsNoHandler) {
    list->SetMultiSelect(true);
    for (int i = 0; i < 4; ++i) list->SetSelected(i, true);
    EXPECT_EQ(list->SelCount(), 4);
    EXPECT_EQ(clicks, 0) << "selecting from code runs no handler";

    // In a multi-select list this clears the other three rows as well as selecting row 2.
    list->SetItemIndex(2);
    EXPECT_EQ(Selection(), (std::vector<bool>{false, false, true, false}))
        << "ItemIndex selects that row alone";
    EXPECT_EQ(clicks, 0);
}

// What a person does in a multi-select list of four rows, starting with row 0 selected.
struct ListGesture {
    const char* name;
    std::function<void(TListBox&)> act;
    std::vector<bool> selection;
    // The row with the focus, which need not be selected.
    int itemIndex;
    // Handler runs expected: one for each click or key in these gestures, even if only the focus
    // moved, but none for Up on the first row.
    int clicks;
};

constexpr TShiftState kCtrl{.ctrl = true};
constexpr TShiftState kShift{.shift = true};
constexpr TShiftState kCtrlShift{.shift = true, .ctrl = true};

// Each gesture starts with row 0 selected and focused, and with ranges anchored there: a Shift
// click on row 2 alone selects rows 0 to 2. PageDown takes its page size from the third argument,
// so 2 moves from row 0 to row 2. Selecting all leaves the focus on row 0.
const ListGesture kListGestures[] = {
    {"ClickSelectsOneRow",
     [](TListBox& l) { l.UserClickItem(2); },
     {false, false, true, false},
     2,
     1},
    {"ClickAgainKeepsIt",
     [](TListBox& l) {
         l.UserClickItem(2);
         // The row is already selected, but the click still reaches the handler.
         l.UserClickItem(2);
     },
     {false, false, true, false},
     2,
     2},
    {"CtrlClickTogglesOne",
     [](TListBox& l) {
         l.UserClickItem(2, kCtrl);
         l.UserClickItem(3, kCtrl);
         // Row 0 was selected from the start, so this click turns it off. It still takes the
         // focus, which is why the expected index is an unselected row.
         l.UserClickItem(0, kCtrl);
     },
     {false, false, true, true},
     0,
     3},
    {"ShiftClickSelectsARange",
     [](TListBox& l) { l.UserClickItem(2, kShift); },
     {true, true, true, false},
     2,
     1},
    {"ShiftClickRangeStartsAtTheLastPlainClick",
     [](TListBox& l) {
         l.UserClickItem(3);
         l.UserClickItem(1, kShift);
         // A Shift click replaces the range and does not move its anchor. The plain click set the
         // anchor at 3, the next click selected rows 1 to 3, and this one selects rows 2 to 3 and
         // drops row 1.
         l.UserClickItem(2, kShift);
     },
     {false, false, true, true},
     2,
     3},
    {"CtrlShiftClickAddsARange",
     [](TListBox& l) {
         l.UserClickItem(2, kCtrl);
         // The Ctrl click moved the anchor to row 2, so the range is rows 2 to 3. Ctrl keeps what
         // was selected before, here row 0.
         l.UserClickItem(3, kCtrlShift);
     },
     {true, false, true, true},
     3,
     2},
    {"DownMovesTheSelection",
     [](TListBox& l) {
         l.UserKey(TListKey::Down);
         l.UserKey(TListKey::Down);
     },
     {false, false, true, false},
     2,
     2},
    {"ShiftDownExtends",
     [](TListBox& l) {
         l.UserKey(TListKey::Down, kShift);
         // The anchor stays at row 0 while the focus moves, so the range grows to rows 0 to 2.
         l.UserKey(TListKey::Down, kShift);
     },
     {true, true, true, false},
     2,
     2},
    {"ShiftUpShrinksBack",
     [](TListBox& l) {
         l.UserKey(TListKey::End, kShift);
         // End selected rows 0 to 3; moving the focus back to row 2 with the same anchor gives up
         // row 3.
         l.UserKey(TListKey::Up, kShift);
     },
     {true, true, true, false},
     2,
     2},
    {"CtrlMovesOnlyTheFocusThenSpaceToggles",
     [](TListBox& l) {
         l.UserKey(TListKey::Down, kCtrl);
         l.UserKey(TListKey::Down, kCtrl);
         // The two moves left row 0 selected and brought the focus to row 2, which Space now adds.
         // Each of the three keys counts as a click.
         l.UserKey(TListKey::Space, kCtrl);
     },
     {true, false, true, false},
     2,
     3},
    {"HomeAndEnd",
     [](TListBox& l) {
         l.UserKey(TListKey::End);
         l.UserKey(TListKey::Home);
     },
     {true, false, false, false},
     0,
     2},
    {"PageDownByRows",
     [](TListBox& l) { l.UserKey(TListKey::PageDown, {}, 2); },
     {false, false, true, false},
     2,
     1},
    {"UpAtTheTopChangesNothing",
     [](TListBox& l) { l.UserKey(TListKey::Up); },
     {true, false, false, false},
     0,
     0},
    {"CtrlASelectsAll",
     [](TListBox& l) { l.UserKey(TListKey::SelectAll, kCtrl); },
     {true, true, true, true},
     0,
     1},
};

class MultiSelectGestures : public ::testing::TestWithParam<ListGesture> {};

TEST_P(MultiSelectGestures, SelectAsADesktopListAndTellTheClickHandler) {
    HeadlessApp headless;
    TForm form{"ListForm"};
    auto* list = form.Make<TListBox>(&form, "List");
    list->SetItems({"Morph A", "Morph B", "Morph C", "Morph D"});
    list->SetMultiSelect(true);
    // Selects and focuses row 0, the starting point on which the expected values in the table
    // depend.
    list->SetItemIndex(0);
    int clicks = 0;
    list->OnClick = [&clicks](TObject*) { ++clicks; };

    // The gesture gets the list itself, and the three checks below read back selection, focus and
    // handler count.
    GetParam().act(*list);
    std::vector<bool> selection;
    for (int row = 0; row < 4; ++row) selection.push_back(list->Selected(row));
    EXPECT_EQ(selection, GetParam().selection);
    EXPECT_EQ(list->ItemIndex(), GetParam().itemIndex);
    EXPECT_EQ(clicks, GetParam().clicks);
}

INSTANTIATE_TEST_SUITE_P(Lists, MultiSelectGestures, ::testing::ValuesIn(kListGestures),
                         [](const auto& paramInfo) { return std::string(paramInfo.param.name); });

TEST_F(ListsTest, SingleSelectListMovesWithTheKeys) {
    // No row has been chosen yet, so Down arrives at row 0. Shift and Ctrl have no effect on a
    // single-select list: the later Ctrl click on row 1 selects that row alone.
    list->UserKey(TListKey::Down, kShift);
    EXPECT_EQ(Selection(), (std::vector<bool>{true, false, false, false}));
    list->UserKey(TListKey::End);
    list->UserClickItem(1, kCtrl);
    EXPECT_EQ(Selection(), (std::vector<bool>{false, true, false, false}));
    EXPECT_EQ(clicks, 3);
}

TEST_F(ListsTest, SingleSelectListKeepsOneRow) {
    list->UserClickItem(1);
    list->UserClickItem(2);
    EXPECT_EQ(Selection(), (std::vector<bool>{false, false, true, false}));
    // Selecting from code moves the single selection to row 0 and clears row 2. Deselecting that
    // row leaves no selection, index -1. Neither call runs the handler, so the count stays at the
    // two clicks.
    list->SetSelected(0, true);
    EXPECT_EQ(list->ItemIndex(), 0);
    EXPECT_EQ(list->SelCount(), 1);
    list->SetSelected(0, false);
    EXPECT_EQ(list->ItemIndex(), -1);
    EXPECT_EQ(list->SelCount(), 0);
    EXPECT_EQ(clicks, 2);
}

TEST_F(ListsTest, DeletingRowsKeepsTheSelectionOnItsRows) {
    list->SetMultiSelect(true);
    list->SetSelected(2, true);
    list->SetSelected(3, true);
    // The rows above the gap move up by one: selected rows 2 and 3 become 1 and 2, and ItemIndex
    // follows its row to 2.
    list->DeleteItem(0);
    EXPECT_EQ(list->Items(), (std::vector<std::string>{"Morph B", "Morph C", "Morph D"}));
    EXPECT_EQ(Selection(), (std::vector<bool>{false, true, true}));
    EXPECT_EQ(list->ItemIndex(), 2);
    // Deleting the row that ItemIndex points at resets the index to -1 and does not pass it to a
    // neighbour. Two rows remain, so asking for row 2 throws.
    list->DeleteItem(2);
    EXPECT_EQ(list->ItemIndex(), -1);
    EXPECT_THROW(list->Selected(2), std::out_of_range);
    list->ClearItems();
    EXPECT_EQ(list->SelCount(), 0);
}

TEST_F(ListsTest, ListViewRunsChangeForANewRowAndClickForEvery) {
    auto* view = form.Make<TListView>(&form, "View");
    int changes = 0, viewClicks = 0;
    view->OnChange = [&](TObject*) { ++changes; };
    view->OnClick = [&](TObject*) { ++viewClicks; };
    view->AddItem({"Figure A", {"1"}});
    view->AddItem({"Figure B", {"2"}});
    // Moving the selection from code runs no handler; the counts below come from UserSelect.
    view->SetItemIndex(0);
    EXPECT_EQ(changes, 0);
    view->UserSelect(1);
    // Row 1 is already chosen, so this counts as a click but not as a change.
    view->UserSelect(1);
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(viewClicks, 2);
    // The chosen row moves from 1 to 0 when the row above it goes, so the index still means
    // "Figure B".
    view->DeleteItem(0);
    EXPECT_EQ(view->ItemIndex(), 0);
    EXPECT_EQ(view->Items()[0].caption, "Figure B");
}

TEST_F(ListsTest, PageControlPagesAreItsTabSheets) {
    auto* pages = form.Make<TPageControl>(&form, "Pages");
    auto* convert = form.Make<TTabSheet>(pages, "ConvertSheet");
    // A child that is not a tab sheet must not count as a page; otherwise the second sheet would
    // not have index 1.
    form.Make<TLabel>(pages, "NotAPage");
    auto* morphs = form.Make<TTabSheet>(pages, "MorphSheet");
    int changes = 0;
    pages->OnChange = [&](TObject*) { ++changes; };

    EXPECT_EQ(pages->Pages(), (std::vector<TTabSheet*>{convert, morphs}));
    // The first sheet is active without having been chosen.
    EXPECT_EQ(pages->ActivePage(), convert);
    pages->SetActivePageIndex(1);
    EXPECT_EQ(pages->ActivePage(), morphs);
    EXPECT_EQ(changes, 0);
    pages->UserSelectPage(0);
    // The page is already active, so the handler does not run a second time.
    pages->UserSelectPage(0);
    EXPECT_EQ(changes, 1);
    // With two pages the valid indexes are 0 and 1.
    EXPECT_THROW(pages->SetActivePageIndex(2), std::out_of_range);
}

}  // namespace
