/*
 * Carries out the behaviour of the standard controls: what a change of text, check state or
 * selection does to the stored state, and when it is announced. A change made in code goes through
 * the Set methods, which call the handler directly or run none. A person's action goes through the
 * User methods, which do nothing on a disabled control and hand the handler to Dispatch. In both,
 * the state is stored and Changed called before a handler runs, so the handler reads the new
 * values. In the list box, the items, the selection flags, the current row and the anchor must be
 * kept in step.
 */
#include "platform/ui/StdCtrls.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "platform/ui/Form.h"

namespace {

// For callers that treat a missing row as an error; the SetItemIndex methods take one as "no row"
// instead. The User methods call this before they look at Enabled, so a bad row throws even on a
// disabled control.
void CheckIndex(int index, std::size_t size, const char* what) {
    if (index < 0 || static_cast<std::size_t>(index) >= size) {
        throw std::out_of_range(std::string(what) + ": row " + std::to_string(index) +
                                " is out of range");
    }
}

}  // namespace

// ---- TButton

void TButton::UserClick() {
    if (!Enabled())
        return;
    Dispatch(OnClick);
    // Read only after the handler has run, so a handler that sets the modal result decides what
    // the form gets. With mrNone the form is left alone.
    if (modalResult_ != mrNone && Owner() != nullptr)
        Owner()->SetModalResult(modalResult_);
}

// ---- TEdit

TEdit::TEdit(TWinControl* parent, std::string name) : TWinControl(parent, std::move(name)) {
    SetColor(clWindow);
}

void TEdit::SetText(const std::string& text) {
    if (text == text_)
        return;
    text_ = text;
    Changed();
    if (OnChange)
        OnChange(this);
}

void TEdit::UserSetText(const std::string& text) {
    if (!Enabled() || readOnly_)
        return;
    std::string typed = text;
    // The limit counts bytes of the string and binds only typed text; SetText stores longer text
    // whole.
    if (maxLength_ > 0 && typed.size() > static_cast<std::size_t>(maxLength_)) {
        typed.resize(static_cast<std::size_t>(maxLength_));
    }
    // Compared after the cut: with a limit of 3 and "abc" in the edit, typing "abcd" is cut to
    // "abc" and runs no OnChange.
    if (typed == text_)
        return;
    text_ = typed;
    Changed();
    Dispatch(OnChange);
}

// ---- TMemo

TMemo::TMemo(TWinControl* parent, std::string name) : TWinControl(parent, std::move(name)) {
    SetColor(clWindow);
}

// ---- TCheckBox

void TCheckBox::SetChecked(bool checked) {
    if (checked == checked_)
        return;
    checked_ = checked;
    Changed();
    if (OnClick)
        OnClick(this);
}

void TCheckBox::UserClick() {
    if (!Enabled())
        return;
    // Flipped here and not through SetChecked, which would call OnClick itself and so run it
    // twice.
    checked_ = !checked_;
    Changed();
    Dispatch(OnClick);
}

// ---- TRadioButton

namespace {

void UncheckPartners(TRadioButton& button) {
    if (button.Parent() == nullptr)
        return;
    for (TControl* control : button.Parent()->Controls()) {
        auto* partner = dynamic_cast<TRadioButton*>(control);
        if (partner != nullptr && partner != &button && partner->Checked()) {
            partner->SetChecked(false);  // becoming unchecked runs no handler
        }
    }
}

}  // namespace

void TRadioButton::SetChecked(bool checked) {
    if (checked == checked_)
        return;
    checked_ = checked;
    // checked_ is already set here, so for a moment two partners are checked; by the time OnClick
    // runs, only this one is.
    if (checked)
        UncheckPartners(*this);
    Changed();
    if (checked && OnClick)
        OnClick(this);
}

void TRadioButton::UserClick() {
    // Clicking a checked button does nothing: a click never unchecks it, only a partner or code
    // does.
    if (!Enabled() || checked_)
        return;
    checked_ = true;
    UncheckPartners(*this);
    Changed();
    Dispatch(OnClick);
}

// ---- TComboBox

TComboBox::TComboBox(TWinControl* parent, std::string name) : TWinControl(parent, std::move(name)) {
    SetColor(clWindow);
}

void TComboBox::SetItems(const std::vector<std::string>& items) {
    items_ = items;
    // The old index would point into the new rows, so the selection is dropped. AddItem appends
    // and can keep it.
    itemIndex_ = -1;
    Changed();
}

void TComboBox::AddItem(const std::string& item) {
    items_.push_back(item);
    Changed();
}

void TComboBox::ClearItems() {
    items_.clear();
    itemIndex_ = -1;
    Changed();
}

void TComboBox::SetItemIndex(int index) {
    // A row that does not exist selects nothing, as the native box does.
    if (index < 0 || static_cast<std::size_t>(index) >= items_.size())
        index = -1;
    itemIndex_ = index;
    Changed();
}

std::string TComboBox::Text() const {
    // The index needs no upper check: it is -1 or an existing row after every method that changes
    // the items or the index.
    return itemIndex_ < 0 ? std::string() : items_[itemIndex_];
}

void TComboBox::UserSelect(int index) {
    CheckIndex(index, items_.size(), "TComboBox::UserSelect");
    if (!Enabled() || index == itemIndex_)
        return;
    itemIndex_ = index;
    Changed();
    Dispatch(OnChange);
}

// ---- TListBox

TListBox::TListBox(TWinControl* parent, std::string name) : TWinControl(parent, std::move(name)) {
    SetColor(clWindow);
}

void TListBox::SetItems(const std::vector<std::string>& items) {
    items_ = items;
    selected_.assign(items_.size(), false);
    itemIndex_ = -1;
    anchor_ = -1;
    Changed();
}

void TListBox::AddItem(const std::string& item) {
    items_.push_back(item);
    selected_.push_back(false);
    Changed();
}

void TListBox::DeleteItem(int index) {
    CheckIndex(index, items_.size(), "TListBox::DeleteItem");
    items_.erase(items_.begin() + index);
    selected_.erase(selected_.begin() + index);
    // Keeps the current row and the anchor on the items they stood on. With row 1 deleted, a
    // current row 3 becomes 2, and an anchor on row 1 becomes -1.
    auto follow = [index](int& row) {
        if (row == index) {
            row = -1;
        } else if (row > index) {
            --row;
        }
    };
    follow(itemIndex_);
    follow(anchor_);
    Changed();
}

void TListBox::ClearItems() {
    items_.clear();
    selected_.clear();
    itemIndex_ = -1;
    anchor_ = -1;
    Changed();
}

void TListBox::SetItemIndex(int index) {
    if (index < 0 || static_cast<std::size_t>(index) >= items_.size())
        index = -1;
    // Clears every flag first, so in a multi-select list too one row at most stays selected.
    std::fill(selected_.begin(), selected_.end(), false);
    if (index >= 0)
        selected_[index] = true;
    itemIndex_ = index;
    anchor_ = index;
    Changed();
}

bool TListBox::Selected(int index) const {
    CheckIndex(index, items_.size(), "TListBox::Selected");
    return selected_[index];
}

void TListBox::SetSelected(int index, bool selected) {
    CheckIndex(index, items_.size(), "TListBox::SetSelected");
    if (!multiSelect_) {
        // One row at most: selecting a row moves the selection there.
        if (selected) {
            SetItemIndex(index);
        } else if (itemIndex_ == index) {
            SetItemIndex(-1);
        }
        return;
    }
    selected_[index] = selected;
    // Deselecting a row leaves the current row and the anchor where they are.
    if (selected) {
        itemIndex_ = index;
        anchor_ = index;
    }
    Changed();
}

int TListBox::SelCount() const {
    return static_cast<int>(std::count(selected_.begin(), selected_.end(), true));
}

// Takes the ends in either order: 5 to 2 selects rows 2 to 5. Both must be existing rows, and the
// caller calls Changed.
void TListBox::SelectRange(int from, int to, bool keepOthers) {
    if (!keepOthers)
        std::fill(selected_.begin(), selected_.end(), false);
    for (int row = std::min(from, to); row <= std::max(from, to); ++row) selected_[row] = true;
}

void TListBox::UserClickItem(int index, TShiftState shift) {
    CheckIndex(index, items_.size(), "TListBox::UserClickItem");
    if (!Enabled())
        return;
    if (!multiSelect_) {
        SetItemIndex(index);
    } else if (shift.shift) {
        // The anchor is set only when there is none, so repeated Shift clicks all measure from the
        // same row.
        if (anchor_ < 0)
            anchor_ = itemIndex_ >= 0 ? itemIndex_ : index;
        SelectRange(anchor_, index, shift.ctrl);
        itemIndex_ = index;
        Changed();
    } else if (shift.ctrl) {
        selected_[index] = !selected_[index];
        itemIndex_ = index;
        anchor_ = index;
        Changed();
    } else {
        SetItemIndex(index);
    }
    // Runs on every click, even one that changes nothing, unlike UserKey.
    Dispatch(OnClick);
}

// The list must not be empty, or the clamp would have its upper bound below its lower one; UserKey
// checks this first. With 10 rows, current row 7 and a page of 5, PageDown gives 12, clamped to 9.
// Down with no current row gives -1 + 1 = 0.
int TListBox::RowForKey(TListKey key, int pageRows) const {
    const int last = static_cast<int>(items_.size()) - 1;
    const int step = std::max(pageRows, 1);
    int row = itemIndex_;
    switch (key) {
        case TListKey::Up:
            row = row < 0 ? 0 : row - 1;
            break;
        case TListKey::Down:
            row = row + 1;
            break;
        case TListKey::PageUp:
            row = row < 0 ? 0 : row - step;
            break;
        case TListKey::PageDown:
            row = row < 0 ? 0 : row + step;
            break;
        case TListKey::Home:
            row = 0;
            break;
        case TListKey::End:
            row = last;
            break;
        case TListKey::Space:
        case TListKey::SelectAll:
            break;
    }
    return std::clamp(row, 0, last);
}

void TListBox::UserKey(TListKey key, TShiftState shift, int pageRows) {
    if (!Enabled() || items_.empty())
        return;
    // Copied before any branch, since SetItemIndex and SelectRange overwrite the flags; the end of
    // the method compares against these to decide on OnClick.
    const std::vector<bool> selectedBefore = selected_;
    const int indexBefore = itemIndex_;
    if (key == TListKey::SelectAll) {
        if (!multiSelect_ || !shift.ctrl)
            return;
        std::fill(selected_.begin(), selected_.end(), true);
    } else if (key == TListKey::Space) {
        if (!multiSelect_ || itemIndex_ < 0)
            return;
        if (shift.ctrl) {
            selected_[itemIndex_] = !selected_[itemIndex_];
            anchor_ = itemIndex_;
        } else if (shift.shift) {
            SelectRange(anchor_ < 0 ? itemIndex_ : anchor_, itemIndex_, false);
        } else {
            SetItemIndex(itemIndex_);
        }
    } else {
        const int row = RowForKey(key, pageRows);
        if (!multiSelect_ || (!shift.shift && !shift.ctrl)) {
            SetItemIndex(row);
        } else if (shift.shift) {
            // With neither an anchor nor a current row, the range is the target row alone.
            if (anchor_ < 0)
                anchor_ = indexBefore >= 0 ? indexBefore : row;
            SelectRange(anchor_, row, shift.ctrl);
            itemIndex_ = row;
        } else {
            itemIndex_ = row;  // Ctrl moves the focus only
        }
    }
    Changed();
    if (selected_ != selectedBefore || itemIndex_ != indexBefore)
        Dispatch(OnClick);
}
