#pragma once
// Page control with tab sheets, progress bar, list view and rich-text view.
#include <string>
#include <vector>

#include "platform/ui/Control.h"

class TTabSheet : public TWinControl {
  public:
    using TWinControl::TWinControl;
};

// Its tab sheets are the TTabSheet controls made on it, in order.
class TPageControl : public TWinControl {
  public:
    using TWinControl::TWinControl;

    std::vector<TTabSheet*> Pages() const;
    int ActivePageIndex() const { return activePage_; }
    TTabSheet* ActivePage() const;
    void SetActivePageIndex(int index);  // from code: no handler runs

    // A person choosing a tab: switches to it and runs OnChange.
    void UserSelectPage(int index);

    TNotifyEvent OnChange;

  private:
    int activePage_ = 0;
};

class TProgressBar : public TControl {
  public:
    using TControl::TControl;
    int Min() const { return min_; }
    int Max() const { return max_; }
    void SetRange(int min, int max) {
        min_ = min;
        max_ = max;
        Changed();
    }
    int Position() const { return position_; }
    void SetPosition(int position) {
        position_ = position;
        Changed();
    }

  private:
    int min_ = 0, max_ = 100, position_ = 0;
};

struct TListColumn {
    std::string caption;
    int width = 100;
};

struct TListItem {
    std::string caption;
    std::vector<std::string> subItems;
};

// A list view in report style: columns and rows of items, one row selectable.
class TListView : public TWinControl {
  public:
    TListView(TWinControl* parent, std::string name);

    const std::vector<TListColumn>& Columns() const { return columns_; }
    void SetColumns(const std::vector<TListColumn>& columns) {
        columns_ = columns;
        Changed();
    }

    const std::vector<TListItem>& Items() const { return items_; }
    void AddItem(const TListItem& item);
    void DeleteItem(int index);
    void ClearItems();

    int ItemIndex() const { return itemIndex_; }
    void SetItemIndex(int index);  // from code: no handler runs

    // A person selecting a row: selects it and runs OnChange (and OnClick).
    void UserSelect(int index);

    TNotifyEvent OnChange;

  private:
    std::vector<TListColumn> columns_;
    std::vector<TListItem> items_;
    int itemIndex_ = -1;
};

// One styled run of text, as the rich-text reader yields it.
struct RichTextRun {
    std::string text;  // UTF-8
    bool bold = false;
    bool italic = false;
    bool underline = false;
    int pointSize = 10;
    TColor color = clBlack;
};

class TRichEdit : public TWinControl {
  public:
    TRichEdit(TWinControl* parent, std::string name);

    bool ReadOnly() const { return readOnly_; }
    void SetReadOnly(bool readOnly) {
        readOnly_ = readOnly;
        Changed();
    }
    TScrollStyle ScrollBars() const { return scrollBars_; }
    void SetScrollBars(TScrollStyle style) {
        scrollBars_ = style;
        Changed();
    }

    void Clear();
    // Loads a file (Windows-form path): rich text when it ends in ".rtf", else plain text.
    // A file that cannot be opened raises the platform's file-open error.
    void LoadFromFile(const std::string& path);

    const std::vector<RichTextRun>& Runs() const { return runs_; }
    void SetRuns(const std::vector<RichTextRun>& runs) {
        runs_ = runs;
        Changed();
    }
    std::string PlainText() const;

  private:
    bool readOnly_ = false;
    TScrollStyle scrollBars_ = TScrollStyle::None;
    std::vector<RichTextRun> runs_;
};
