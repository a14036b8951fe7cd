#pragma once
// The string grid: a table of text cells with fixed columns or rows, optionally editable.
#include <functional>
#include <string>
#include <vector>

#include "platform/ui/Control.h"

// What a cell is painted with; an OnDrawCell handler may change it.
struct TCellPaint {
    std::string text;
    TColor background = clWindow;
    TFont font;
    bool fixed = false;     // a fixed (heading) cell
    bool selected = false;  // the current cell
};

class TStringGrid : public TWinControl {
  public:
    TStringGrid(TWinControl* parent, std::string name);

    int ColCount() const { return colCount_; }
    int RowCount() const { return rowCount_; }
    void SetColCount(int count);
    void SetRowCount(int count);
    int FixedCols() const { return fixedCols_; }
    int FixedRows() const { return fixedRows_; }
    void SetFixedCols(int count) {
        fixedCols_ = count;
        Changed();
    }
    void SetFixedRows(int count) {
        fixedRows_ = count;
        Changed();
    }

    int ColWidth(int col) const;
    void SetColWidth(int col, int width);
    int DefaultRowHeight() const { return defaultRowHeight_; }
    void SetDefaultRowHeight(int height) {
        defaultRowHeight_ = height;
        Changed();
    }

    bool Editing() const { return editing_; }  // whether cells may be edited
    void SetEditing(bool editing) {
        editing_ = editing;
        Changed();
    }
    bool GridLines() const { return gridLines_; }
    void SetGridLines(bool lines) {
        gridLines_ = lines;
        Changed();
    }
    TColor FixedColor() const { return fixedColor_; }
    void SetFixedColor(TColor color) {
        fixedColor_ = color;
        Changed();
    }

    const std::string& Cell(int col, int row) const;
    void SetCell(int col, int row, const std::string& text);

    int Col() const { return col_; }
    int Row() const { return row_; }
    void SetCurrentCell(int col, int row);

    // The paint of one cell: its text and defaults, then OnDrawCell's changes.
    TCellPaint PaintCell(int col, int row) const;

    // The edit mask for a cell about to be edited: OnGetEditMask's answer, "" for none.
    std::string EditMaskFor(int col, int row) const;

    // A person typing a new text into an editable, non-fixed cell.
    void UserEditCell(int col, int row, const std::string& text);

    std::function<void(TObject* sender, int col, int row, TCellPaint& paint)> OnDrawCell;
    std::function<void(TObject* sender, int col, int row, std::string& mask)> OnGetEditMask;

  private:
    int colCount_ = 5, rowCount_ = 5;
    int fixedCols_ = 1, fixedRows_ = 1;
    std::vector<int> colWidths_;
    int defaultRowHeight_ = 24;
    bool editing_ = false;
    bool gridLines_ = true;
    TColor fixedColor_ = clBtnFace;
    std::vector<std::vector<std::string>> cells_;  // [row][col]
    int col_ = 1, row_ = 1;
};
