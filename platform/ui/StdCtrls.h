#pragma once
// The standard controls: label, button, edits, memo, check box, radio button, combo box,
// list box and group box.
#include <string>
#include <vector>

#include "platform/ui/Control.h"

class TLabel : public TControl {
  public:
    using TControl::TControl;
    TAlignment Alignment() const { return alignment_; }
    void SetAlignment(TAlignment alignment) {
        alignment_ = alignment;
        Changed();
    }
    bool WordWrap() const { return wordWrap_; }
    void SetWordWrap(bool wrap) {
        wordWrap_ = wrap;
        Changed();
    }

  private:
    TAlignment alignment_ = TAlignment::LeftJustify;
    bool wordWrap_ = false;
};

class TButton : public TWinControl {
  public:
    using TWinControl::TWinControl;

    // After OnClick, a non-zero modal result is given to the owning form, which closes it.
    TModalResult ModalResult() const { return modalResult_; }
    void SetModalResult(TModalResult result) { modalResult_ = result; }

    // Enter presses a form's default button, Esc its cancel button.
    bool Default() const { return default_; }
    void SetDefault(bool isDefault) {
        default_ = isDefault;
        Changed();
    }
    bool Cancel() const { return cancel_; }
    void SetCancel(bool isCancel) {
        cancel_ = isCancel;
        Changed();
    }

    void UserClick();

  private:
    TModalResult modalResult_ = mrNone;
    bool default_ = false;
    bool cancel_ = false;
};

class TEdit : public TWinControl {
  public:
    TEdit(TWinControl* parent, std::string name);

    const std::string& Text() const { return text_; }
    void SetText(const std::string& text);  // runs OnChange when the text changes
    bool ReadOnly() const { return readOnly_; }
    void SetReadOnly(bool readOnly) {
        readOnly_ = readOnly;
        Changed();
    }
    int MaxLength() const { return maxLength_; }  // 0: no limit
    void SetMaxLength(int length) { maxLength_ = length; }

    void UserSetText(const std::string& text);

    TNotifyEvent OnChange;

  private:
    std::string text_;
    bool readOnly_ = false;
    int maxLength_ = 0;
};

class TMaskEdit : public TEdit {
  public:
    using TEdit::TEdit;
    const std::string& EditMask() const { return editMask_; }
    void SetEditMask(const std::string& mask) {
        editMask_ = mask;
        Changed();
    }

  private:
    std::string editMask_;
};

class TMemo : public TWinControl {
  public:
    TMemo(TWinControl* parent, std::string name);

    const std::vector<std::string>& Lines() const { return lines_; }
    void SetLines(const std::vector<std::string>& lines) {
        lines_ = lines;
        Changed();
    }
    bool ReadOnly() const { return readOnly_; }
    void SetReadOnly(bool readOnly) {
        readOnly_ = readOnly;
        Changed();
    }
    bool BorderVisible() const { return border_; }
    void SetBorderVisible(bool border) {
        border_ = border;
        Changed();
    }
    TScrollStyle ScrollBars() const { return scrollBars_; }
    void SetScrollBars(TScrollStyle style) {
        scrollBars_ = style;
        Changed();
    }

  private:
    std::vector<std::string> lines_;
    bool readOnly_ = false;
    bool border_ = true;
    TScrollStyle scrollBars_ = TScrollStyle::None;
};

class TCheckBox : public TWinControl {
  public:
    using TWinControl::TWinControl;

    bool Checked() const { return checked_; }
    // Runs OnClick when the state changes, from code as from the user.
    void SetChecked(bool checked);

    void UserClick();  // toggles

  private:
    bool checked_ = false;
};

// Radio buttons on one parent are partners: checking one unchecks the others.
class TRadioButton : public TWinControl {
  public:
    using TWinControl::TWinControl;

    bool Checked() const { return checked_; }
    // Becoming checked (from code or the user) unchecks the partners, then runs OnClick.
    void SetChecked(bool checked);

    void UserClick();  // checks it

  private:
    bool checked_ = false;
};

class TComboBox : public TWinControl {
  public:
    TComboBox(TWinControl* parent, std::string name);

    const std::vector<std::string>& Items() const { return items_; }
    void SetItems(const std::vector<std::string>& items);
    void AddItem(const std::string& item);
    void ClearItems();

    int ItemIndex() const { return itemIndex_; }
    // From code: no change handler runs.
    void SetItemIndex(int index);
    std::string Text() const;  // the selected row's text, "" for none

    // A person choosing a row: selects it and runs OnChange.
    void UserSelect(int index);

    TNotifyEvent OnChange;

  private:
    std::vector<std::string> items_;
    int itemIndex_ = -1;
};

// Keys a list answers as desktop lists do.
enum class TListKey { Up, Down, PageUp, PageDown, Home, End, Space, SelectAll };

class TListBox : public TWinControl {
  public:
    TListBox(TWinControl* parent, std::string name);

    const std::vector<std::string>& Items() const { return items_; }
    void SetItems(const std::vector<std::string>& items);
    void AddItem(const std::string& item);
    void DeleteItem(int index);
    void ClearItems();

    bool MultiSelect() const { return multiSelect_; }
    void SetMultiSelect(bool multi) {
        multiSelect_ = multi;
        Changed();
    }

    // The current row (in a multi-select list the one with the focus), -1 for none.
    int ItemIndex() const { return itemIndex_; }
    void SetItemIndex(int index);  // selects that row alone; no handler runs
    bool Selected(int index) const;
    void SetSelected(int index, bool selected);  // no handler runs
    int SelCount() const;

    // A person clicking a row, then OnClick. A click selects that row alone; in a multi-select
    // list Ctrl toggles it and Shift selects the range from the last row clicked without Shift
    // (Ctrl+Shift adds the range to the selection).
    void UserClickItem(int index, TShiftState shift = {});
    // A person pressing a key in the list: the arrows, Page Up/Down (by pageRows), Home and End
    // move the current row and select it alone; with Shift they select the range from the
    // anchor, with Ctrl they move only the current row (multi-select lists). Ctrl+Space toggles
    // the current row, Ctrl+A selects every row. OnClick runs when the selection or the current
    // row changed.
    void UserKey(TListKey key, TShiftState shift = {}, int pageRows = 1);

  private:
    int RowForKey(TListKey key, int pageRows) const;
    void SelectRange(int from, int to, bool keepOthers);
    std::vector<bool> selected_;
    std::vector<std::string> items_;
    int itemIndex_ = -1;
    int anchor_ = -1;  // where a Shift range starts
    bool multiSelect_ = false;
};

class TGroupBox : public TWinControl {
  public:
    using TWinControl::TWinControl;
};
