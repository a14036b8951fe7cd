/*
 * Ties the standard controls to Qt widgets. Each constructor makes the widget and connects any
 * signal that carries the user's input to the model through Act; ApplyOwn copies the model's state
 * back to the widget. The connected signals (clicked, textEdited, activated) are not raised by the
 * setters that ApplyOwn calls, so applying state does not return as input. The memo, combo box and
 * list box also remember the content last applied, so that unchanged content is not written again.
 */
#include "platform/qt/QtStdPeers.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <algorithm>
#include <memory>

#include "platform/qt/QtChild.h"
#include "platform/qt/QtText.h"

namespace qtui {
namespace {

// Gives the horizontal part only; the caller adds the vertical one. Left is also the fallback for
// a value outside the enumeration.
Qt::Alignment ToQtAlignment(TAlignment alignment) {
    switch (alignment) {
        case TAlignment::RightJustify:
            return Qt::AlignRight;
        case TAlignment::Center:
            return Qt::AlignHCenter;
        case TAlignment::LeftJustify:
            break;
    }
    return Qt::AlignLeft;
}

}  // namespace

QtLabelPeer::QtLabelPeer(QtBackend& backend, TLabel& label, QWidget* parent)
    : QtControlPeer(backend, label, MakeChild<QLabel>(parent)),
      label_(label),
      view_(static_cast<QLabel*>(Widget())) {
    // Otherwise Qt guesses the format, and a caption containing something like <b> would be shown
    // as rich text.
    view_->setTextFormat(Qt::PlainText);
}

void QtLabelPeer::ApplyOwn() {
    view_->setText(WithoutAccessKey(label_.Caption()));
    view_->setAlignment(ToQtAlignment(label_.Alignment()) | Qt::AlignTop);
    view_->setWordWrap(label_.WordWrap());
    // A wrapping label keeps the model's size, since its text flows within the given width.
    if (label_.WordWrap())
        return;
    // Labels size themselves to their text: a font wider than the designer's must not clip.
    const QSize hint = view_->sizeHint();
    int width = label_.Width();
    // Only a left-aligned label may grow in width: with a Width of 80 and a hint of 95 it becomes
    // 95. A centred or right-aligned one stays at 80, because growing to the right would shift its
    // text.
    if (label_.Alignment() == TAlignment::LeftJustify)
        width = std::max(width, hint.width());
    view_->resize(width, std::max(label_.Height(), hint.height()));
}

QtButtonPeer::QtButtonPeer(QtBackend& backend, TButton& button, QWidget* parent)
    : QtControlPeer(backend, button, MakeChild<QPushButton>(parent)),
      button_(button),
      view_(static_cast<QPushButton*>(Widget())) {
    view_->setAutoDefault(false);
    connect(view_, &QPushButton::clicked, this, [this] { Act([this] { button_.UserClick(); }); });
}

void QtButtonPeer::ApplyOwn() {
    view_->setText(ToQString(button_.Caption()));
}

QtEditPeer::QtEditPeer(QtBackend& backend, TEdit& edit, QWidget* parent)
    : QtControlPeer(backend, edit, MakeChild<QLineEdit>(parent)),
      edit_(edit),
      view_(static_cast<QLineEdit*>(Widget())) {
    connect(view_, &QLineEdit::textEdited, this, [this](const QString& text) {
        // The text is converted and captured by value, so the action holds its own copy instead of
        // a reference into the signal's argument.
        Act([this, typed = FromQString(text)] { edit_.UserSetText(typed); });
    });
}

void QtEditPeer::ApplyOwn() {
    if (const auto* masked = dynamic_cast<const TMaskEdit*>(&edit_)) {
        // Setting a mask reworks the field's text and moves the cursor, so it is done only when
        // the mask has changed, and before the text is compared below.
        if (masked->EditMask() != appliedMask_) {
            appliedMask_ = masked->EditMask();
            view_->setInputMask(ToQtInputMask(appliedMask_));
        }
    }
    // Once the model has taken over what was typed, the texts are equal and setText is skipped.
    // Calling it anyway would throw the cursor to the end while the user types in the middle of a
    // word.
    if (FromQString(view_->text()) != edit_.Text())
        view_->setText(ToQString(edit_.Text()));
    view_->setReadOnly(edit_.ReadOnly());
    // A MaxLength of zero or less means no limit in the model; 32767 is the line edit's own
    // default.
    view_->setMaxLength(edit_.MaxLength() > 0 ? edit_.MaxLength() : 32767);
}

QtMemoPeer::QtMemoPeer(QtBackend& backend, TMemo& memo, QWidget* parent)
    : QtControlPeer(backend, memo, MakeChild<QPlainTextEdit>(parent)),
      memo_(memo),
      view_(static_cast<QPlainTextEdit*>(Widget())) {}

void QtMemoPeer::ApplyOwn() {
    ApplyLines();
    view_->setReadOnly(memo_.ReadOnly());
    view_->setFrameShape(memo_.BorderVisible() ? QFrame::StyledPanel : QFrame::NoFrame);
    const TScrollStyle bars = memo_.ScrollBars();
    // A bar the model allows appears only when the content needs it; one it does not allow stays
    // hidden.
    const bool horizontal = bars == TScrollStyle::Horizontal || bars == TScrollStyle::Both;
    const bool vertical = bars == TScrollStyle::Vertical || bars == TScrollStyle::Both;
    view_->setHorizontalScrollBarPolicy(horizontal ? Qt::ScrollBarAsNeeded
                                                   : Qt::ScrollBarAlwaysOff);
    view_->setVerticalScrollBarPolicy(vertical ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
    // Without a horizontal bar long lines wrap, as in the designer's memo.
    view_->setLineWrapMode(horizontal ? QPlainTextEdit::NoWrap : QPlainTextEdit::WidgetWidth);
}

// Has three outcomes. Equal lines leave the view alone, with its cursor and scroll position. Going
// from {a, b} to {a, b, c} appends just c. Anything else, such as {a, x, c}, replaces the whole
// text.
void QtMemoPeer::ApplyLines() {
    const auto& lines = memo_.Lines();
    if (lines == appliedLines_)
        return;
    // The size test must come first: std::equal reads as many elements from lines as appliedLines_
    // holds and would run past the end of a shorter list.
    const bool appended = lines.size() > appliedLines_.size() && !appliedLines_.empty() &&
                          std::equal(appliedLines_.begin(), appliedLines_.end(), lines.begin());
    if (appended) {
        // A log grows at its end: add the new lines and keep them in sight.
        for (std::size_t i = appliedLines_.size(); i < lines.size(); ++i)
            view_->appendPlainText(ToQString(lines[i]));
    } else {
        QString text;
        for (std::size_t i = 0; i < lines.size(); ++i) {
            // The break goes between lines and not after the last, so {a, b} does not end in an
            // extra empty line.
            if (i > 0)
                text += QLatin1Char('\n');
            text += ToQString(lines[i]);
        }
        view_->setPlainText(text);
    }
    appliedLines_ = lines;
}

QtCheckBoxPeer::QtCheckBoxPeer(QtBackend& backend, TCheckBox& check, QWidget* parent)
    : QtControlPeer(backend, check, MakeChild<QCheckBox>(parent)),
      check_(check),
      view_(static_cast<QCheckBox*>(Widget())) {
    // The toggled signal would not do here: it also fires on setChecked, so a change made by the
    // model would come back as a click.
    connect(view_, &QCheckBox::clicked, this, [this] { Act([this] { check_.UserClick(); }); });
}

void QtCheckBoxPeer::ApplyOwn() {
    view_->setText(ToQString(check_.Caption()));
    // Qt has already flipped the box when a click is reported; this sets it to what the model
    // holds.
    view_->setChecked(check_.Checked());
}

QtRadioButtonPeer::QtRadioButtonPeer(QtBackend& backend, TRadioButton& radio, QWidget* parent)
    : QtControlPeer(backend, radio, MakeChild<QRadioButton>(parent)),
      radio_(radio),
      view_(static_cast<QRadioButton*>(Widget())) {
    // The model unchecks the partners; Qt's own grouping would fight it.
    view_->setAutoExclusive(false);
    connect(view_, &QRadioButton::clicked, this, [this] { Act([this] { radio_.UserClick(); }); });
}

void QtRadioButtonPeer::ApplyOwn() {
    view_->setText(ToQString(radio_.Caption()));
    // Unchecking works only because auto-exclusive is off: Qt refuses to uncheck the checked
    // button of an exclusive group.
    view_->setChecked(radio_.Checked());
}

QtComboBoxPeer::QtComboBoxPeer(QtBackend& backend, TComboBox& combo, QWidget* parent)
    : QtControlPeer(backend, combo, MakeChild<QComboBox>(parent)),
      combo_(combo),
      view_(static_cast<QComboBox*>(Widget())) {
    // Fires when the user picks an entry, even the current one again, and not on setCurrentIndex.
    connect(view_, &QComboBox::activated, this,
            [this](int index) { Act([this, index] { combo_.UserSelect(index); }); });
}

void QtComboBoxPeer::ApplyOwn() {
    if (combo_.Items() != appliedItems_) {
        appliedItems_ = combo_.Items();
        // Rows are reused: going from 5 items to 3 removes rows 4 and 3 and rewrites rows 0 to 2,
        // while going from 3 to 4 rewrites three and adds one.
        const int count = static_cast<int>(appliedItems_.size());
        while (view_->count() > count) view_->removeItem(view_->count() - 1);
        for (int row = 0; row < count; ++row) {
            const QString text = ToQString(appliedItems_[static_cast<std::size_t>(row)]);
            if (row < view_->count()) {
                view_->setItemText(row, text);
            } else {
                view_->addItem(text);
            }
        }
    }
    // Must follow the items, so that the index refers to the new list. It also runs when the items
    // are unchanged; -1 shows no choice, even where Qt chose row 0 itself on filling an empty box.
    view_->setCurrentIndex(combo_.ItemIndex());
}

QtListBoxPeer::QtListBoxPeer(QtBackend& backend, TListBox& list, QWidget* parent)
    : QtControlPeer(backend, list, MakeChild<QListWidget>(parent)),
      list_(list),
      view_(static_cast<QListWidget*>(Widget())) {
    // The model decides what a click selects (a multi-select list toggles); the view only
    // shows the model's selection.
    view_->setSelectionMode(QAbstractItemView::NoSelection);
    connect(view_, &QListWidget::clicked, this, [this](const QModelIndex& index) {
        // Only the row number is captured, because a model index is not meant to be kept once the
        // list may change.
        Act([this, row = index.row()] { list_.UserClickItem(row); });
    });
}

void QtListBoxPeer::ApplyOwn() {
    if (list_.Items() != appliedItems_) {
        // Rows are rewritten in place: a handler may change the list while the view is still
        // handling the click that ran it.
        appliedItems_ = list_.Items();
        const int count = static_cast<int>(appliedItems_.size());
        while (view_->count() > count) {
            // takeItem hands the item over to the caller, so the unique_ptr is what deletes it.
            const std::unique_ptr<QListWidgetItem> gone(view_->takeItem(view_->count() - 1));
        }
        for (int row = 0; row < count; ++row) {
            const QString text = ToQString(appliedItems_[static_cast<std::size_t>(row)]);
            if (row < view_->count()) {
                view_->item(row)->setText(text);
            } else {
                view_->addItem(text);
            }
        }
    }
    // Through the selection model: the items' own setSelected ignores a NoSelection view.
    QItemSelectionModel* selection = view_->selectionModel();
    // Each row is set one way or the other, so rows the model no longer selects lose their
    // highlight.
    for (int row = 0; row < view_->count(); ++row) {
        selection->select(view_->model()->index(row, 0), list_.Selected(row)
                                                             ? QItemSelectionModel::Select
                                                             : QItemSelectionModel::Deselect);
    }
    // An index of -1 or past the end leaves the current row and the scroll position as they are.
    if (list_.ItemIndex() >= 0 && list_.ItemIndex() < view_->count()) {
        // NoUpdate moves the current row without disturbing the selection just applied.
        view_->setCurrentRow(list_.ItemIndex(), QItemSelectionModel::NoUpdate);
        view_->scrollToItem(view_->item(list_.ItemIndex()));
    }
}

// Connects no signal: the frame and title take no input that the model needs to hear of.
QtGroupBoxPeer::QtGroupBoxPeer(QtBackend& backend, TGroupBox& box, QWidget* parent)
    : QtControlPeer(backend, box, MakeChild<QGroupBox>(parent)),
      box_(box),
      view_(static_cast<QGroupBox*>(Widget())) {}

void QtGroupBoxPeer::ApplyOwn() {
    view_->setTitle(ToQString(box_.Caption()));
}

}  // namespace qtui
