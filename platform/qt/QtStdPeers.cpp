/*
 * Makes Qt widgets show the state of the standard controls and passes the user's input back to
 * them. Each constructor creates its widget through the base class and, where input matters,
 * connects a signal or installs an event filter; ApplyOwn then copies the model onto the widget.
 * Input runs through Act into a User method of the model, which decides the outcome. The connected
 * signals are ones Qt does not emit for setText, setChecked or setCurrentIndex, so what ApplyOwn
 * writes does not come back as input.
 */
#include "platform/qt/QtStdPeers.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <algorithm>
#include <memory>
#include <optional>

#include "platform/qt/QtChild.h"
#include "platform/qt/QtText.h"

namespace qtui {
namespace {

// The switch has no default label, so a compiler can warn when an enumerator is left out.
// LeftJustify leaves the switch and gets the final return.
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

// The base class receives the new widget first, so Widget() already returns it when view_ is set,
// and the cast fits because the widget was made as a QLabel just before. The other peers follow
// the same pattern.
QtLabelPeer::QtLabelPeer(QtBackend& backend, TLabel& label, QWidget* parent)
    : QtControlPeer(backend, label, MakeChild<QLabel>(parent)),
      label_(label),
      view_(static_cast<QLabel*>(Widget())) {
    // Left to itself a QLabel guesses the format and would render a caption containing tags as
    // rich text.
    view_->setTextFormat(Qt::PlainText);
}

void QtLabelPeer::ApplyOwn() {
    // A QLabel without a buddy draws "&" as it stands, so the mark is taken out of the text.
    view_->setText(WithoutAccessKey(label_.Caption()));
    view_->setAlignment(ToQtAlignment(label_.Alignment()) | Qt::AlignTop);
    view_->setWordWrap(label_.WordWrap());
    if (label_.WordWrap())
        return;
    // Labels size themselves to their text: a font wider than the designer's must not clip.
    const QSize hint = view_->sizeHint();
    // The label only grows. With a model size of 50 x 13 and a hint of 62 x 16, a left-justified
    // label becomes 62 x 16. A centred or right-justified one becomes 50 x 16, because a wider box
    // would shift the place its text is aligned to.
    int width = label_.Width();
    if (label_.Alignment() == TAlignment::LeftJustify)
        width = std::max(width, hint.width());
    view_->resize(width, std::max(label_.Height(), hint.height()));
}

QtButtonPeer::QtButtonPeer(QtBackend& backend, TButton& button, QWidget* parent)
    : QtControlPeer(backend, button, MakeChild<QPushButton>(parent)),
      button_(button),
      view_(static_cast<QPushButton*>(Widget())) {
    // Qt turns autoDefault on for buttons inside a dialog, which lets Enter press them; here that
    // is off.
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
        Act([this, typed = FromQString(text)] { edit_.UserSetText(typed); });
    });
}

void QtEditPeer::ApplyOwn() {
    if (const auto* masked = dynamic_cast<const TMaskEdit*>(&edit_)) {
        // The mask goes in before the text is compared, because QLineEdit fits its content to the
        // mask in force. It is set only when it changes, and a plain TEdit skips the whole block.
        if (masked->EditMask() != appliedMask_) {
            appliedMask_ = masked->EditMask();
            view_->setInputMask(ToQtInputMask(appliedMask_));
        }
    }
    // While the user types, the model normally holds the same text already and the box is left
    // alone. Setting it again would move the cursor after each key.
    if (FromQString(view_->text()) != edit_.Text()) {
        view_->setText(ToQString(edit_.Text()));
        // Text set from code shows from its start, as a desktop edit box does.
        view_->setCursorPosition(0);
    }
    view_->setReadOnly(edit_.ReadOnly());
    // Qt sets the text again on every setMaxLength, moving the cursor to the end.
    const int maxLength = edit_.MaxLength() > 0 ? edit_.MaxLength() : 32767;
    // A model limit of 0 or less gives 32767, which is also QLineEdit's default, so a new box
    // without a limit skips the call.
    if (view_->maxLength() != maxLength)
        view_->setMaxLength(maxLength);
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
    // Both sets both flags. A bar that is allowed still appears only when the text needs it.
    const bool horizontal = bars == TScrollStyle::Horizontal || bars == TScrollStyle::Both;
    const bool vertical = bars == TScrollStyle::Vertical || bars == TScrollStyle::Both;
    view_->setHorizontalScrollBarPolicy(horizontal ? Qt::ScrollBarAsNeeded
                                                   : Qt::ScrollBarAlwaysOff);
    view_->setVerticalScrollBarPolicy(vertical ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
    // Without a horizontal bar long lines wrap, as in the designer's memo.
    view_->setLineWrapMode(horizontal ? QPlainTextEdit::NoWrap : QPlainTextEdit::WidgetWidth);
}

void QtMemoPeer::ApplyLines() {
    const auto& lines = memo_.Lines();
    if (lines == appliedLines_)
        return;
    // With {a, b} shown, {a, b, c} only appends c, while {a, x, c} fails the comparison and
    // rewrites everything. The size test must come first, since std::equal reads as many elements
    // from lines as appliedLines_ holds. A first filling takes the rewriting branch.
    const bool appended = lines.size() > appliedLines_.size() && !appliedLines_.empty() &&
                          std::equal(appliedLines_.begin(), appliedLines_.end(), lines.begin());
    if (appended) {
        // A log grows at its end: add the new lines and keep them in sight.
        for (std::size_t i = appliedLines_.size(); i < lines.size(); ++i)
            view_->appendPlainText(ToQString(lines[i]));
    } else {
        QString text;
        for (std::size_t i = 0; i < lines.size(); ++i) {
            // Line ends go between lines only, so {a, b} becomes "a\nb" with no empty line after
            // it.
            if (i > 0)
                text += QLatin1Char('\n');
            text += ToQString(lines[i]);
        }
        view_->setPlainText(text);
    }
    // Both branches need this: the next call measures growth against these lines.
    appliedLines_ = lines;
}

QtCheckBoxPeer::QtCheckBoxPeer(QtBackend& backend, TCheckBox& check, QWidget* parent)
    : QtControlPeer(backend, check, MakeChild<QCheckBox>(parent)),
      check_(check),
      view_(static_cast<QCheckBox*>(Widget())) {
    // Qt has already flipped the box when clicked arrives. The model's UserClick decides the real
    // state, and ApplyOwn sets the box to Checked() whatever it showed.
    connect(view_, &QCheckBox::clicked, this, [this] { Act([this] { check_.UserClick(); }); });
}

void QtCheckBoxPeer::ApplyOwn() {
    view_->setText(ToQString(check_.Caption()));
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
    // With autoExclusive off, Qt lets a click on a marked button clear it; this restores what the
    // model says.
    view_->setChecked(radio_.Checked());
}

QtComboBoxPeer::QtComboBoxPeer(QtBackend& backend, TComboBox& combo, QWidget* parent)
    : QtControlPeer(backend, combo, MakeChild<QComboBox>(parent)),
      combo_(combo),
      view_(static_cast<QComboBox*>(Widget())) {
    // activated also comes when the user picks the current entry again, so the model hears of that
    // too.
    connect(view_, &QComboBox::activated, this,
            [this](int index) { Act([this, index] { combo_.UserSelect(index); }); });
}

void QtComboBoxPeer::ApplyOwn() {
    if (combo_.Items() != appliedItems_) {
        appliedItems_ = combo_.Items();
        const int count = static_cast<int>(appliedItems_.size());
        while (view_->count() > count) view_->removeItem(view_->count() - 1);
        // Going from 5 entries to 3 drops the last two and rewrites three; going from 3 to 5
        // rewrites three and adds two.
        for (int row = 0; row < count; ++row) {
            const QString text = ToQString(appliedItems_[static_cast<std::size_t>(row)]);
            if (row < view_->count()) {
                view_->setItemText(row, text);
            } else {
                view_->addItem(text);
            }
        }
    }
    // This has to follow the filling, because Qt selects row 0 by itself when an empty combo box
    // gets its first entry. An index of -1 shows no choice.
    view_->setCurrentIndex(combo_.ItemIndex());
}

QtListBoxPeer::QtListBoxPeer(QtBackend& backend, TListBox& list, QWidget* parent)
    : QtControlPeer(backend, list, MakeChild<QListWidget>(parent)),
      list_(list),
      view_(static_cast<QListWidget*>(Widget())) {
    // The model decides what a click or a key selects; the view only shows the model's
    // selection, so its own mouse and key handling is kept from the rows.
    view_->setSelectionMode(QAbstractItemView::NoSelection);
    // Mouse presses arrive at the viewport but key presses at the view itself, so the filter is
    // needed on both.
    view_->viewport()->installEventFilter(this);
    view_->installEventFilter(this);
}

namespace {

TShiftState ShiftOf(Qt::KeyboardModifiers modifiers) {
    return {.shift = modifiers.testFlag(Qt::ShiftModifier),
            .ctrl = modifiers.testFlag(Qt::ControlModifier)};
}

// Keys that give nullopt are left to Qt by eventFilter, so Tab, for example, still moves the
// focus. A counts only together with Ctrl.
std::optional<TListKey> ListKeyOf(const QKeyEvent& event) {
    switch (event.key()) {
        case Qt::Key_Up:
            return TListKey::Up;
        case Qt::Key_Down:
            return TListKey::Down;
        case Qt::Key_PageUp:
            return TListKey::PageUp;
        case Qt::Key_PageDown:
            return TListKey::PageDown;
        case Qt::Key_Home:
            return TListKey::Home;
        case Qt::Key_End:
            return TListKey::End;
        case Qt::Key_Space:
            return TListKey::Space;
        case Qt::Key_A:
            if (event.modifiers().testFlag(Qt::ControlModifier))
                return TListKey::SelectAll;
            break;
        default:
            break;
    }
    return std::nullopt;
}

}  // namespace

// Returning true keeps the event from the view, and false lets it go on. Qt reports the second
// press of a double click as MouseButtonDblClick, so it is counted as a press here and two quick
// clicks reach the model as two.
bool QtListBoxPeer::eventFilter(QObject* watched, QEvent* event) {
    const bool press =
        event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseButtonDblClick;
    if (watched == view_->viewport() && press) {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        if (mouse->button() != Qt::LeftButton)
            return false;
        // The focus moves before the model hears of the click. A press below the last row also
        // moves it and is consumed, but has no valid index and selects nothing.
        view_->setFocus(Qt::MouseFocusReason);
        const QModelIndex index = view_->indexAt(mouse->position().toPoint());
        if (index.isValid())
            Act([this, row = index.row(), shift = ShiftOf(mouse->modifiers())] {
                list_.UserClickItem(row, shift);
            });
        return true;
    }
    if (watched == view_ && event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        const std::optional<TListKey> listKey = ListKeyOf(*key);
        if (!listKey)
            return false;
        // An empty list gives a row height of -1, so the lower bound of 1 keeps the division
        // valid. With rows 16 high in a viewport of 160, a page is 160 / 16 - 1 = 9 rows, leaving
        // one row of overlap; a very low viewport still moves by 1.
        const int rowHeight = std::max(view_->sizeHintForRow(0), 1);
        const int pageRows = std::max(view_->viewport()->height() / rowHeight - 1, 1);
        Act([this, listKey, shift = ShiftOf(key->modifiers()), pageRows] {
            list_.UserKey(*listKey, shift, pageRows);
        });
        return true;
    }
    return false;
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
    // Each row is written either way, selected or deselected, since nothing clears the view's
    // former selection beforehand.
    for (int row = 0; row < view_->count(); ++row) {
        selection->select(view_->model()->index(row, 0), list_.Selected(row)
                                                             ? QItemSelectionModel::Select
                                                             : QItemSelectionModel::Deselect);
    }
    // An index outside the rows, such as -1, leaves the current row and the scroll position as
    // they are. NoUpdate moves the current row without touching the selection just written.
    if (list_.ItemIndex() >= 0 && list_.ItemIndex() < view_->count()) {
        view_->setCurrentRow(list_.ItemIndex(), QItemSelectionModel::NoUpdate);
        view_->scrollToItem(view_->item(list_.ItemIndex()));
    }
}

QtGroupBoxPeer::QtGroupBoxPeer(QtBackend& backend, TGroupBox& box, QWidget* parent)
    : QtControlPeer(backend, box, MakeChild<QGroupBox>(parent)),
      box_(box),
      view_(static_cast<QGroupBox*>(Widget())) {}

void QtGroupBoxPeer::ApplyOwn() {
    // The "&" stays in, as QGroupBox reads it as the access key mark.
    view_->setTitle(ToQString(box_.Caption()));
}

}  // namespace qtui
