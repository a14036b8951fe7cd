/*
 * Mirrors a string grid in a table widget, in both directions. ApplyOwn sets the table's shape,
 * fills every cell from the model's PaintCell and then moves the current cell; the user's moves
 * and edits come back through two table signals and reach the model through Act. Those signals
 * also fire while the peer itself fills the table, so both handlers drop what arrives while
 * Updating() holds. Mind the argument order: the model and the cell helpers take the column first,
 * Qt takes the row first.
 */
#include "platform/qt/QtGridPeer.h"

#include <QHeaderView>
#include <QLineEdit>
#include <QStyledItemDelegate>
#include <QTableWidget>

#include "platform/qt/QtChild.h"
#include "platform/qt/QtText.h"

namespace qtui {
namespace {

// The cell editor: a line edit with the mask the grid gives for that cell.
class MaskedCellDelegate : public QStyledItemDelegate {
  public:
    MaskedCellDelegate(const TStringGrid& grid, QObject* parent)
        : QStyledItemDelegate(parent), grid_(grid) {}

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                          const QModelIndex& index) const override {
        // The base class picks the editor; the mask is added before Qt loads the cell's text into
        // it. An editor that is not a line edit is returned as it is, and an empty mask leaves
        // typing unrestricted.
        QWidget* editor = QStyledItemDelegate::createEditor(parent, option, index);
        if (auto* line = qobject_cast<QLineEdit*>(editor)) {
            const QString mask = ToQtInputMask(grid_.EditMaskFor(index.column(), index.row()));
            if (!mask.isEmpty())
                line->setInputMask(mask);
        }
        return editor;
    }

  private:
    const TStringGrid& grid_;
};

}  // namespace

QtGridPeer::QtGridPeer(QtBackend& backend, TStringGrid& grid, QWidget* parent)
    : QtControlPeer(backend, grid, MakeChild<QTableWidget>(parent)),
      grid_(grid),
      view_(static_cast<QTableWidget*>(Widget())) {
    // Fixed rows and columns are cells of the model, painted as headings; Qt's own headers
    // would add a second set.
    view_->horizontalHeader()->hide();
    view_->verticalHeader()->hide();
    // Qt enforces a minimum section size of its own, which would widen rows and columns that the
    // model wants very small.
    view_->verticalHeader()->setMinimumSectionSize(1);
    view_->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    view_->horizontalHeader()->setMinimumSectionSize(1);
    // A selection highlight would cover the colours that PaintCell gives.
    view_->setSelectionMode(QAbstractItemView::NoSelection);
    // A view does not take ownership of its delegate, so the delegate is made as the view's child.
    view_->setItemDelegate(MakeChild<MaskedCellDelegate>(view_, grid_));
    connect(view_, &QTableWidget::currentCellChanged, this,
            [this](int row, int col, int, int) { OnCurrentCellChanged(row, col); });
    connect(view_, &QTableWidget::itemChanged, this,
            [this](QTableWidgetItem* item) { OnItemChanged(item); });
}

void QtGridPeer::ApplyOwn() {
    // The shape goes first, since the table has no place for an item outside its row and column
    // counts. The current cell goes last and is skipped when it lies outside the table, as in a
    // grid with no rows.
    ApplyShape();
    ApplyCells();
    if (grid_.Col() < view_->columnCount() && grid_.Row() < view_->rowCount())
        view_->setCurrentCell(grid_.Row(), grid_.Col(), QItemSelectionModel::NoUpdate);
}

void QtGridPeer::ApplyShape() {
    if (view_->rowCount() != grid_.RowCount())
        view_->setRowCount(grid_.RowCount());
    if (view_->columnCount() != grid_.ColCount())
        view_->setColumnCount(grid_.ColCount());
    for (int col = 0; col < grid_.ColCount(); ++col) {
        if (view_->columnWidth(col) != grid_.ColWidth(col))
            view_->setColumnWidth(col, grid_.ColWidth(col));
    }
    view_->verticalHeader()->setDefaultSectionSize(grid_.DefaultRowHeight());
    view_->setShowGrid(grid_.GridLines());
    view_->setEditTriggers(grid_.Editing() ? QAbstractItemView::DoubleClicked |
                                                 QAbstractItemView::EditKeyPressed |
                                                 QAbstractItemView::AnyKeyPressed
                                           : QAbstractItemView::NoEditTriggers);
}

void QtGridPeer::ApplyCells() {
    for (int row = 0; row < grid_.RowCount(); ++row) {
        for (int col = 0; col < grid_.ColCount(); ++col) ApplyCell(col, row);
    }
}

// The item is made on the first pass and belongs to the table from setItem on; later passes reuse
// it.
void QtGridPeer::ApplyCell(int col, int row) {
    QTableWidgetItem* item = view_->item(row, col);
    if (item == nullptr) {
        item = MakeViewItem<QTableWidgetItem>();
        view_->setItem(row, col, item);
    }
    const TCellPaint paint = grid_.PaintCell(col, row);
    const QString text = ToQString(paint.text);
    if (item->text() != text)
        item->setText(text);
    // A changed colour, font or text raises itemChanged, so this has to run while Updating()
    // holds, or a repaint would reach the model as a user's edit.
    item->setBackground(ToQColor(paint.background));
    item->setForeground(ToQColor(paint.font.color));
    item->setFont(ToQFont(paint.font));
    // Headings are enabled but not editable, so Qt can still make one current;
    // OnCurrentCellChanged deals with that.
    Qt::ItemFlags flags = Qt::ItemIsEnabled;
    if (!paint.fixed && grid_.Editing())
        flags |= Qt::ItemIsEditable;
    item->setFlags(flags);
}

// With one fixed column and one fixed row, (0, 5) and (3, 0) are headings and (1, 1) is the first
// ordinary cell.
bool QtGridPeer::IsFixed(int col, int row) const {
    return col < grid_.FixedCols() || row < grid_.FixedRows();
}

void QtGridPeer::OnCurrentCellChanged(int row, int col) {
    // Qt reports -1 when the table has no current cell.
    if (Updating() || row < 0 || col < 0)
        return;
    if (IsFixed(col, row)) {
        StateChanged();  // headings cannot be current: back to the model's cell
        return;
    }
    if (col != grid_.Col() || row != grid_.Row())
        Act([this, col, row] { grid_.SetCurrentCell(col, row); });
}

void QtGridPeer::OnItemChanged(QTableWidgetItem* item) {
    if (Updating())
        return;
    const int col = item->column(), row = item->row();
    // Column, row and text are copied out first, so the action does not rely on the item after the
    // model's handlers have run.
    Act([this, col, row, text = FromQString(item->text())] { grid_.UserEditCell(col, row, text); });
}

}  // namespace qtui
