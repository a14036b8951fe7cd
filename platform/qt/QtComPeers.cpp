#include "platform/qt/QtComPeers.h"

#include <QHeaderView>
#include <QProgressBar>
#include <QSignalBlocker>
#include <QTabWidget>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>
#include <QTreeWidget>
#include <algorithm>
#include <memory>

#include "platform/qt/QtChild.h"
#include "platform/qt/QtText.h"

namespace qtui {
namespace {

bool SameColumns(const std::vector<TListColumn>& a, const std::vector<TListColumn>& b) {
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](const auto& x, const auto& y) {
        return x.caption == y.caption && x.width == y.width;
    });
}

bool SameItems(const std::vector<TListItem>& a, const std::vector<TListItem>& b) {
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](const auto& x, const auto& y) {
        return x.caption == y.caption && x.subItems == y.subItems;
    });
}

bool SameRuns(const std::vector<RichTextRun>& a, const std::vector<RichTextRun>& b) {
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](const auto& x, const auto& y) {
        return x.text == y.text && x.bold == y.bold && x.italic == y.italic &&
               x.underline == y.underline && x.pointSize == y.pointSize && x.color == y.color;
    });
}

// The bar is on when the style is Both or names the axis asked about: Horizontal gives a bar as
// needed for the horizontal axis and turns the vertical one off.
Qt::ScrollBarPolicy Policy(TScrollStyle style, bool horizontal) {
    const bool on = style == TScrollStyle::Both ||
                    style == (horizontal ? TScrollStyle::Horizontal : TScrollStyle::Vertical);
    return on ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff;
}

}  // namespace

QtPageControlPeer::QtPageControlPeer(QtBackend& backend, TPageControl& pages, QWidget* parent)
    : QtControlPeer(backend, pages, MakeChild<QTabWidget>(parent)),
      pages_(pages),
      view_(static_cast<QTabWidget*>(Widget())) {
    // The tab index is taken as the model's page index, so sheet peers must be built in the
    // model's page order.
    connect(view_, &QTabWidget::currentChanged, this,
            [this](int index) { Act([this, index] { pages_.UserSelectPage(index); }); });
}

void QtPageControlPeer::ApplyOwn() {
    // Sheets join the tab widget after this peer is built, so the active page may not have a tab
    // yet: with two tabs, index 2 is left alone, as is -1.
    if (pages_.ActivePageIndex() >= 0 && pages_.ActivePageIndex() < view_->count())
        view_->setCurrentIndex(pages_.ActivePageIndex());
}

QtTabSheetPeer::QtTabSheetPeer(QtBackend& backend, TTabSheet& sheet, QTabWidget* tabs)
    : QtControlPeer(backend, sheet, MakeChild<QWidget>(tabs)), sheet_(sheet), tabs_(tabs) {
    // Adding the first page makes it current; that is not a person's choice.
    const QSignalBlocker blocker(tabs_);
    tabs_->addTab(Widget(), ToQString(sheet_.Caption()));
}

void QtTabSheetPeer::ApplyVisibility() {
    // StateChanged blocks the sheet's own widget, not the tab widget. Hiding the current tab makes
    // Qt switch to another, and without this blocker that currentChanged would reach the model as
    // a person's choice.
    const QSignalBlocker blocker(tabs_);
    tabs_->setTabVisible(tabs_->indexOf(Widget()), sheet_.Visible());
}

void QtTabSheetPeer::ApplyOwn() {
    const QSignalBlocker blocker(tabs_);
    const int index = tabs_->indexOf(Widget());
    tabs_->setTabText(index, ToQString(sheet_.Caption()));
    tabs_->setTabEnabled(index, sheet_.Enabled());
    tabs_->setTabToolTip(index, ToQString(sheet_.Hint()));
}

QtProgressBarPeer::QtProgressBarPeer(QtBackend& backend, TProgressBar& bar, QWidget* parent)
    : QtControlPeer(backend, bar, MakeChild<QProgressBar>(parent)),
      bar_(bar),
      view_(static_cast<QProgressBar*>(Widget())) {
    view_->setTextVisible(false);
}

void QtProgressBarPeer::ApplyOwn() {
    // The bar would draw itself at once on every visible move; with updates held it only asks
    // to be drawn, and the backend's repaints decide when.
    view_->setUpdatesEnabled(false);
    view_->setRange(bar_.Min(), bar_.Max());
    view_->setValue(bar_.Position());
    view_->setUpdatesEnabled(true);
}

QtListViewPeer::QtListViewPeer(QtBackend& backend, TListView& list, QWidget* parent)
    : QtControlPeer(backend, list, MakeChild<QTreeWidget>(parent)),
      list_(list),
      view_(static_cast<QTreeWidget*>(Widget())) {
    view_->setRootIsDecorated(false);
    view_->setUniformRowHeights(true);
    view_->setSelectionMode(QAbstractItemView::SingleSelection);
    view_->setSelectionBehavior(QAbstractItemView::SelectRows);
    view_->header()->setStretchLastSection(false);
    view_->header()->setSectionsMovable(false);
    connect(view_, &QTreeWidget::itemSelectionChanged, this, [this] { OnSelectionChanged(); });
}

void QtListViewPeer::ApplyOwn() {
    // Columns, then rows, then selection: the index refers to the rows ApplyItems has just
    // written.
    ApplyColumns();
    ApplyItems();
    const int index = list_.ItemIndex();
    if (index >= 0 && index < view_->topLevelItemCount()) {
        view_->setCurrentItem(view_->topLevelItem(index));
        view_->scrollToItem(view_->topLevelItem(index));
    } else {
        view_->clearSelection();
    }
}

void QtListViewPeer::ApplyColumns() {
    // The early return also keeps widths a person has dragged, until the model's columns change.
    if (SameColumns(list_.Columns(), appliedColumns_))
        return;
    appliedColumns_ = list_.Columns();
    QStringList captions;
    for (const auto& column : appliedColumns_) captions << ToQString(column.caption);
    view_->setColumnCount(static_cast<int>(appliedColumns_.size()));
    view_->setHeaderLabels(captions);
    for (std::size_t i = 0; i < appliedColumns_.size(); ++i)
        view_->setColumnWidth(static_cast<int>(i), appliedColumns_[i].width);
}

void QtListViewPeer::ApplyItems() {
    if (SameItems(list_.Items(), appliedItems_))
        return;
    // Rows are rewritten in place: a handler may change the list while the view is still
    // handling the click that ran it.
    appliedItems_ = list_.Items();
    const int count = static_cast<int>(appliedItems_.size());
    // takeTopLevelItem hands the row to the caller, so the unique_ptr deletes it. Going from five
    // rows to three takes rows 4 and 3 and leaves the others' items in place.
    while (view_->topLevelItemCount() > count) {
        const std::unique_ptr<QTreeWidgetItem> gone(
            view_->takeTopLevelItem(view_->topLevelItemCount() - 1));
    }
    for (int row = 0; row < count; ++row) {
        const TListItem& item = appliedItems_[static_cast<std::size_t>(row)];
        QTreeWidgetItem* shown = view_->topLevelItem(row);
        if (shown == nullptr) {
            shown = MakeViewItem<QTreeWidgetItem>();
            view_->addTopLevelItem(shown);  // the view takes the row over
        }
        // Covers cells left from a longer earlier row. With four columns before and one sub-item
        // now, max(4, 2) is 4: column 0 gets the caption, 1 the sub-item, 2 and 3 are blanked.
        const int columns =
            std::max(shown->columnCount(), static_cast<int>(item.subItems.size()) + 1);
        for (int col = 0; col < columns; ++col) {
            const std::string* text = col == 0 ? &item.caption
                                      : col <= static_cast<int>(item.subItems.size())
                                          ? &item.subItems[static_cast<std::size_t>(col - 1)]
                                          : nullptr;
            shown->setText(col, text != nullptr ? ToQString(*text) : QString());
        }
    }
}

void QtListViewPeer::OnSelectionChanged() {
    const auto selected = view_->selectedItems();
    // A cleared selection is not reported, so the model keeps its index.
    if (selected.isEmpty())
        return;
    const int row = view_->indexOfTopLevelItem(selected.front());
    if (row != list_.ItemIndex())
        Act([this, row] { list_.UserSelect(row); });
}

QtRichEditPeer::QtRichEditPeer(QtBackend& backend, TRichEdit& edit, QWidget* parent)
    : QtControlPeer(backend, edit, MakeChild<QTextEdit>(parent)),
      edit_(edit),
      view_(static_cast<QTextEdit*>(Widget())) {
    view_->setAcceptRichText(false);
    view_->document()->setDocumentMargin(8);  // the text keeps off the frame
}

void QtRichEditPeer::ApplyOwn() {
    view_->setReadOnly(edit_.ReadOnly());
    view_->setHorizontalScrollBarPolicy(Policy(edit_.ScrollBars(), true));
    view_->setVerticalScrollBarPolicy(Policy(edit_.ScrollBars(), false));
    view_->setLineWrapMode(Policy(edit_.ScrollBars(), true) == Qt::ScrollBarAsNeeded
                               ? QTextEdit::NoWrap
                               : QTextEdit::WidgetWidth);
    ApplyRuns();
}

void QtRichEditPeer::ApplyRuns() {
    if (SameRuns(edit_.Runs(), appliedRuns_))
        return;
    appliedRuns_ = edit_.Runs();
    view_->clear();
    QTextCursor cursor(view_->document());
    for (const auto& run : appliedRuns_) {
        // A fresh format per run keeps one run's bold or colour from carrying into the next; a
        // point size of 0 or less leaves the size unset, so the view's font decides.
        QTextCharFormat format;
        format.setFontWeight(run.bold ? QFont::Bold : QFont::Normal);
        format.setFontItalic(run.italic);
        format.setFontUnderline(run.underline);
        if (run.pointSize > 0)
            format.setFontPointSize(run.pointSize);
        format.setForeground(ToQColor(run.color));
        cursor.insertText(
            QString::fromUtf8(run.text.data(), static_cast<qsizetype>(run.text.size())), format);
    }
    // The local cursor did the inserting; this moves the view's own one, so the text shows from
    // its top.
    view_->moveCursor(QTextCursor::Start);
}

}  // namespace qtui
