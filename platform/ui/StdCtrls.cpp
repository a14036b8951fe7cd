/*
 * Implements the state changes of the standard controls. Methods starting with User stand for a
 * person's action: they do nothing on a disabled control, and send the handler through Dispatch.
 * Setters called from code ignore the enabled state and either call the handler directly or, in
 * the combo and list boxes, run none. State is stored and Changed is called before a handler runs,
 * so handlers see the new state.
 */
#include "platform/ui/StdCtrls.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "platform/ui/Form.h"

namespace {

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
    // The handler runs first and the result is read afterwards, so OnClick can still set or clear
    // the button's ModalResult for this very click.
    Dispatch(OnClick);
    if (modalResult_ != mrNone && Owner() != nullptr)
        Owner()->SetModalResult(modalResult_);
}

// ---- TEdit

TEdit::TEdit(TWinControl* parent, std::string name) : TWinControl(parent, std::move(name)) {
    SetColor(clWindow);
}

void TEdit::SetText(const std::string& text) {
    // Stops a handler that sets the same text again from running without end.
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
    // With a limit of 3, "abcd" becomes "abc". The comparison below uses the cut text, so typing
    // past a full field runs no OnChange. SetText applies no limit.
    if (maxLength_ > 0 && typed.size() > static_cast<std::size_t>(maxLength_)) {
        typed.resize(static_cast<std::size_t>(maxLength_));
    }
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
    // Flipped here and not through SetChecked, which would call OnClick directly instead of
    // through Dispatch.
    checked_ = !checked_;
    Changed();
    Dispatch(OnClick);
}

// ---- TRadioButton

namespace {

void UncheckPartners(TRadioButton& button) {
    // A button without a parent has no partners.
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
    // Partners are unchecked before OnClick, so the handler finds a single button checked in the
    // group. The nested SetChecked(false) calls skip this branch, which ends the recursion.
    if (checked)
        UncheckPartners(*this);
    Changed();
    if (checked && OnClick)
        OnClick(this);
}

void TRadioButton::UserClick() {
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
    // The old index would point into the new rows, so the selection is dropped.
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
    // Relies on the index being -1 or a valid row, which each method changing the rows or the
    // index must preserve.
    return itemIndex_ < 0 ? std::string() : items_[itemIndex_];
}

void TComboBox::UserSelect(int index) {
    // Checked before Enabled, so a bad row throws even on a disabled box.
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
    // One flag per row: items_ and selected_ must keep the same length, so each change to the rows
    // is made to both.
    selected_.assign(items_.size(), false);
    itemIndex_ = -1;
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
    // Keeps the index on the same item: with row 4 current, deleting row 2 makes it 3, and
    // deleting row 4 itself leaves none.
    if (itemIndex_ == index) {
        itemIndex_ = -1;
    } else if (itemIndex_ > index) {
        --itemIndex_;
    }
    Changed();
}

void TListBox::ClearItems() {
    items_.clear();
    selected_.clear();
    itemIndex_ = -1;
    Changed();
}

void TListBox::SetItemIndex(int index) {
    if (index < 0 || static_cast<std::size_t>(index) >= items_.size())
        index = -1;
    // Clears the flags of all rows, in a multi-select list too, before marking the one chosen.
    std::fill(selected_.begin(), selected_.end(), false);
    if (index >= 0)
        selected_[index] = true;
    itemIndex_ = index;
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
            // Deselecting a row other than the current one changes nothing in a single-select
            // list.
            SetItemIndex(-1);
        }
        return;
    }
    selected_[index] = selected;
    // Deselecting leaves itemIndex_ where it was, so in a multi-select list the current row need
    // not be selected.
    if (selected)
        itemIndex_ = index;
    Changed();
}

int TListBox::SelCount() const {
    return static_cast<int>(std::count(selected_.begin(), selected_.end(), true));
}

void TListBox::UserClickItem(int index) {
    CheckIndex(index, items_.size(), "TListBox::UserClickItem");
    if (!Enabled())
        return;
    if (multiSelect_) {
        selected_[index] = !selected_[index];
        itemIndex_ = index;
        Changed();
    } else {
        SetItemIndex(index);
    }
    // Runs even when a single-select click lands on the row already selected, unlike the combo
    // box.
    Dispatch(OnClick);
}
