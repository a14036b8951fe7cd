/*
 * Stores a sparse table of text and works out how each cell is painted. Cell storage and column
 * widths grow only when something is written, while the column and row counts are kept apart from
 * them; reading an unstored cell gives an empty text. Painting and user edits both build on Cell
 * and SetCell, and a person's edit is held to the limits that SetCell leaves open.
 */
#include "platform/ui/Grids.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

namespace {

constexpr int kDefaultColWidth = 64;

void CheckCell(int col, int row) {
    if (col < 0 || row < 0) {
        throw std::out_of_range("TStringGrid: cell (" + std::to_string(col) + ", " +
                                std::to_string(row) + ") is out of range");
    }
}

}  // namespace

TStringGrid::TStringGrid(TWinControl* parent, std::string name)
    : TWinControl(parent, std::move(name)) {
    SetColor(clWindow);
}

void TStringGrid::SetColCount(int count) {
    colCount_ = std::max(count, 0);
    // Only shrinking touches storage, and it discards the texts and widths cut off: growing again
    // brings back empty cells.
    if (colWidths_.size() > static_cast<std::size_t>(colCount_))
        colWidths_.resize(colCount_);
    for (auto& row : cells_) {
        if (row.size() > static_cast<std::size_t>(colCount_))
            row.resize(colCount_);
    }
    Changed();
}

void TStringGrid::SetRowCount(int count) {
    rowCount_ = std::max(count, 0);
    if (cells_.size() > static_cast<std::size_t>(rowCount_))
        cells_.resize(rowCount_);
    Changed();
}

int TStringGrid::ColWidth(int col) const {
    if (col < 0 || static_cast<std::size_t>(col) >= colWidths_.size())
        return kDefaultColWidth;
    // A negative entry marks a column whose width was never set.
    return colWidths_[col] < 0 ? kDefaultColWidth : colWidths_[col];
}

void TStringGrid::SetColWidth(int col, int width) {
    CheckCell(col, 0);
    // Setting column 3 to 80 on an empty list stores -1, -1, -1, 80, so columns 0 to 2 still
    // report the default 64.
    if (colWidths_.size() <= static_cast<std::size_t>(col))
        colWidths_.resize(col + 1, -1);
    colWidths_[col] = width;
    Changed();
}

const std::string& TStringGrid::Cell(int col, int row) const {
    // Static, because the function returns a reference that must outlive the call.
    static const std::string empty;
    CheckCell(col, row);
    if (static_cast<std::size_t>(row) >= cells_.size())
        return empty;
    const auto& cells = cells_[row];
    if (static_cast<std::size_t>(col) >= cells.size())
        return empty;
    return cells[col];
}

// Cells beyond the current size may be set, as callers fill a grid before sizing it.
void TStringGrid::SetCell(int col, int row, const std::string& text) {
    CheckCell(col, row);
    if (cells_.size() <= static_cast<std::size_t>(row))
        cells_.resize(row + 1);
    auto& cells = cells_[row];
    if (cells.size() <= static_cast<std::size_t>(col))
        cells.resize(col + 1);
    cells[col] = text;
    Changed();
}

void TStringGrid::SetCurrentCell(int col, int row) {
    CheckCell(col, row);
    col_ = col;
    row_ = row;
    Changed();
}

TCellPaint TStringGrid::PaintCell(int col, int row) const {
    TCellPaint paint;
    paint.text = Cell(col, row);
    paint.fixed = col < fixedCols_ || row < fixedRows_;
    paint.background = paint.fixed ? fixedColor_ : Color();
    paint.font = Font();
    paint.selected = col == col_ && row == row_;
    // Runs last, so the handler sees the finished defaults and can override each of them. The cast
    // is needed because handlers take a non-const sender.
    if (OnDrawCell)
        OnDrawCell(const_cast<TStringGrid*>(this), col, row, paint);
    return paint;
}

std::string TStringGrid::EditMaskFor(int col, int row) const {
    std::string mask;
    if (OnGetEditMask)
        OnGetEditMask(const_cast<TStringGrid*>(this), col, row, mask);
    return mask;
}

void TStringGrid::UserEditCell(int col, int row, const std::string& text) {
    CheckCell(col, row);
    const bool fixed = col < fixedCols_ || row < fixedRows_;
    // Unlike a negative index, which throws above, a cell that can't be edited is ignored and the
    // current cell stays put.
    if (!Enabled() || !editing_ || fixed || col >= colCount_ || row >= rowCount_)
        return;
    col_ = col;
    row_ = row;
    SetCell(col, row, text);
}
