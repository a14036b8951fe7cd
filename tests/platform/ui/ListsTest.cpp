// List box selection, list view and page control: code sets state quietly, the person's
// actions run the handlers.
#include <gtest/gtest.h>

#include <stdexcept>

#include "platform/ui/Vcl.h"
#include "tests/support/HeadlessApp.h"

namespace {

// Starts each test with four rows, none selected by the setup, and a handler that counts clicks on
// the list.
class ListsTest : public ::testing::Test {
  protected:
    HeadlessApp headless;
    TForm form{"ListForm"};
    TListBox* list = form.Make<TListBox>(&form, "List");
    int clicks = 0;

    void SetUp() override {
        list->SetItems({"Morph A", "Morph B", "Morph C", "Morph D"});
        list->OnClick = [this](TObject*) { ++clicks; };
    }

    // Reads the flag of each row through Selected, so one comparison covers the whole list and
    // also shows rows that changed by mistake.
    std::vector<bool> Selection() const {
        std::vector<bool> flags;
        for (int i = 0; i < static_cast<int>(list->Items().size()); ++i) {
            flags.push_back(list->Selected(i));
        }
        return flags;
    }
};

TEST_F(ListsTest, MultiSelectListTogglesRowsOnClick) {
    list->SetMultiSelect(true);
    for (int i = 0; i < 4; ++i) list->SetSelected(i, true);
    EXPECT_EQ(list->SelCount(), 4);
    EXPECT_EQ(clicks, 0) << "selecting from code runs no handler";

    // All four rows are selected, so clicking 1 and 3 switches those two off and leaves rows 0 and
    // 2.
    list->UserClickItem(1);
    list->UserClickItem(3);
    EXPECT_EQ(Selection(), (std::vector<bool>{true, false, true, false}));
    EXPECT_EQ(list->SelCount(), 2);
    // ItemIndex names the row last clicked, even though that click unselected it. With
    // multi-select it must not be read as "this row is selected".
    EXPECT_EQ(list->ItemIndex(), 3);
    EXPECT_EQ(clicks, 2);

    list->UserClickItem(1);
    EXPECT_EQ(Selection(), (std::vector<bool>{true, true, true, false}));

    // From rows 0, 1 and 2 selected, this leaves row 2 alone. To add a row to a multiple
    // selection, SetSelected is the call to use.
    list->SetItemIndex(2);
    EXPECT_EQ(Selection(), (std::vector<bool>{false, false, true, false}))
        << "ItemIndex selects that row alone";
}

TEST_F(ListsTest, SingleSelectListKeepsOneRow) {
    list->UserClickItem(1);
    list->UserClickItem(2);
    EXPECT_EQ(Selection(), (std::vector<bool>{false, false, true, false}));
    // In a single-select list, selecting row 0 from code also drops row 2, as a person's click
    // would.
    list->SetSelected(0, true);
    EXPECT_EQ(list->ItemIndex(), 0);
    EXPECT_EQ(list->SelCount(), 1);
    // Unselecting the only selected row leaves no current row, which ItemIndex reports as -1.
    list->SetSelected(0, false);
    EXPECT_EQ(list->ItemIndex(), -1);
    EXPECT_EQ(list->SelCount(), 0);
    EXPECT_EQ(clicks, 2);
}

TEST_F(ListsTest, DeletingRowsKeepsTheSelectionOnItsRows) {
    list->SetMultiSelect(true);
    list->SetSelected(2, true);
    list->SetSelected(3, true);
    // Removing "Morph A" moves the rest up by one: the selected "Morph C" and "Morph D" go from
    // rows 2 and 3 to rows 1 and 2.
    list->DeleteItem(0);
    EXPECT_EQ(list->Items(), (std::vector<std::string>{"Morph B", "Morph C", "Morph D"}));
    EXPECT_EQ(Selection(), (std::vector<bool>{false, true, true}));
    EXPECT_EQ(list->ItemIndex(), 2);
    // This removes "Morph D", the current row, so ItemIndex becomes -1 and does not slide to a
    // neighbour. Two rows remain, which makes index 2 out of range.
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
    view->SetItemIndex(0);
    EXPECT_EQ(changes, 0);
    // The first call moves from row 0 to row 1 and runs both handlers. The second finds row 1
    // already selected and runs only OnClick, giving one change and two clicks.
    view->UserSelect(1);
    view->UserSelect(1);
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(viewClicks, 2);
    // The selected "Figure B" moves from row 1 to row 0, and the index follows it.
    view->DeleteItem(0);
    EXPECT_EQ(view->ItemIndex(), 0);
    EXPECT_EQ(view->Items()[0].caption, "Figure B");
}

TEST_F(ListsTest, PageControlPagesAreItsTabSheets) {
    auto* pages = form.Make<TPageControl>(&form, "Pages");
    auto* convert = form.Make<TTabSheet>(pages, "ConvertSheet");
    // A child of the page control that is no tab sheet, placed between the two sheets to show that
    // it is skipped and does not shift the page numbers.
    form.Make<TLabel>(pages, "NotAPage");
    auto* morphs = form.Make<TTabSheet>(pages, "MorphSheet");
    int changes = 0;
    pages->OnChange = [&](TObject*) { ++changes; };

    EXPECT_EQ(pages->Pages(), (std::vector<TTabSheet*>{convert, morphs}));
    // The first sheet is active without being chosen.
    EXPECT_EQ(pages->ActivePage(), convert);
    pages->SetActivePageIndex(1);
    EXPECT_EQ(pages->ActivePage(), morphs);
    EXPECT_EQ(changes, 0);
    // Page 1 is active here, so the first call is a change and the second is not.
    pages->UserSelectPage(0);
    pages->UserSelectPage(0);
    EXPECT_EQ(changes, 1);
    EXPECT_THROW(pages->SetActivePageIndex(2), std::out_of_range);
}

}  // namespace
