// The string grid: cells, the paint hook and the edit-mask hook.
#include <gtest/gtest.h>

#include <stdexcept>

#include "platform/ui/Vcl.h"
#include "tests/support/HeadlessApp.h"

namespace {

// Starts each test with a grid of two columns and three rows. Column 0 is fixed and no row is, so
// column 1 is the part a person can edit.
class GridsTest : public ::testing::Test {
  protected:
    HeadlessApp headless;
    TForm form{"GridForm"};
    // Initialised from `form`, so it has to stay declared below it.
    TStringGrid* grid = form.Make<TStringGrid>(&form, "Grid");

    void SetUp() override {
        grid->SetColCount(2);
        grid->SetRowCount(3);
        grid->SetFixedCols(1);
        grid->SetFixedRows(0);
        grid->SetEditing(true);
    }
};

TEST_F(GridsTest, CellsHoldTextAndMayBeFilledBeforeTheGridIsSized) {
    EXPECT_EQ(grid->Cell(1, 2), "");
    // Row 5 lies outside the three rows, yet the text is stored and is still there once the grid
    // grows to six.
    grid->SetCell(1, 5, "0.50");
    EXPECT_EQ(grid->Cell(1, 5), "0.50");
    grid->SetRowCount(6);
    EXPECT_EQ(grid->Cell(1, 5), "0.50");
    // Shrinking to two rows discards the text from row 2 on, so growing back to six does not bring
    // "0.50" back.
    grid->SetRowCount(2);
    grid->SetRowCount(6);
    EXPECT_EQ(grid->Cell(1, 5), "") << "rows cut off by a smaller grid are gone";
    EXPECT_THROW(grid->Cell(-1, 0), std::out_of_range);

    grid->SetColWidth(0, 154);
    EXPECT_EQ(grid->ColWidth(0), 154);
    // Column 1 was given no width of its own and reports the default.
    EXPECT_EQ(grid->ColWidth(1), 64);
}

TEST_F(GridsTest, PaintHookSeesTheDefaultsAndItsChangesAreKept) {
    grid->SetCell(0, 1, "Fix A");
    grid->SetCurrentCell(1, 1);
    int calls = 0;
    // The hook gets the paint record by reference after the grid has filled it in, so what it
    // writes is what PaintCell returns.
    grid->OnDrawCell = [&](TObject* sender, int col, int, TCellPaint& paint) {
        EXPECT_EQ(sender, grid);
        ++calls;
        if (col == 0)
            paint.background = clWindow;
    };

    // Column 0 makes this cell fixed. It is not selected, because the current cell was set to
    // column 1 of the same row.
    const TCellPaint fixed = grid->PaintCell(0, 1);
    EXPECT_EQ(fixed.text, "Fix A");
    EXPECT_TRUE(fixed.fixed);
    EXPECT_FALSE(fixed.selected);
    EXPECT_EQ(fixed.background, clWindow) << "the hook's colour wins over the fixed colour";

    const TCellPaint current = grid->PaintCell(1, 1);
    EXPECT_FALSE(current.fixed);
    EXPECT_TRUE(current.selected);
    EXPECT_EQ(calls, 2);

    grid->OnDrawCell = nullptr;
    // With the hook removed the fixed colour is back, so the earlier change belonged to that one
    // painting and not to the grid.
    EXPECT_EQ(grid->PaintCell(0, 0).background, grid->FixedColor());
}

TEST_F(GridsTest, EditMaskComesFromTheHook) {
    EXPECT_EQ(grid->EditMaskFor(1, 0), "");
    grid->OnGetEditMask = [&](TObject* sender, int col, int row, std::string& mask) {
        EXPECT_EQ(sender, grid);
        // The mask is chosen per cell: column 1, row 2 gets the comma form and other cells get the
        // point form.
        mask = col == 1 && row == 2 ? "0,00" : "0.00";
    };
    EXPECT_EQ(grid->EditMaskFor(1, 2), "0,00");
    EXPECT_EQ(grid->EditMaskFor(1, 0), "0.00");
}

TEST_F(GridsTest, APersonEditsOnlyEditableCellsOfTheGrid) {
    struct Case {
        const char* name;
        int col, row;
        bool editing;
        bool takes;
    };
    // Rows run from 0 to 2, so row 3 is the first one beyond the grid. SetCell still stores "old"
    // there, which lets the loop check that the person's edit did not get through.
    const Case cases[] = {
        {"an ordinary cell", 1, 1, true, true},
        {"a fixed cell", 0, 1, true, false},
        {"a cell of a grid that allows no editing", 1, 1, false, false},
        {"a cell beyond the grid", 1, 3, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The first and third cases use the same cell, so its text and the editing flag are set
        // afresh before each edit.
        grid->SetCell(c.col, c.row, "old");
        grid->SetEditing(c.editing);
        grid->UserEditCell(c.col, c.row, "1.25");
        EXPECT_EQ(grid->Cell(c.col, c.row), c.takes ? "1.25" : "old");
        // An edit that is taken also moves the current cell to the edited one. The position is not
        // checked for a refused edit.
        if (c.takes) {
            EXPECT_EQ(grid->Col(), c.col);
            EXPECT_EQ(grid->Row(), c.row);
        }
    }
}

}  // namespace
