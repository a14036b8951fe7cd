/*
 * Holds the state of a page control, a list view and a rich text box and the rules for changing
 * it. Calls from the program update the state and announce it with Changed, while the User methods
 * stand for input: they do nothing on a disabled control and also dispatch events. A bad index
 * throws through CheckIndex, except in SetItemIndex, which takes it as no selection. A loaded file
 * goes from bytes to formatted runs, by the RTF parser or as plain text, and then to SetRuns.
 */
#include "platform/ui/ComCtrls.h"

#include <cctype>
#include <cerrno>
#include <cmath>
#include <new>
#include <stdexcept>
#include <utility>

#include "platform/Exceptions.h"
#include "platform/RtfReader.h"
#include "platform/TextEncoding.h"
#include "platform/WholeFile.h"

namespace {

// Valid indexes run from 0 to size - 1, so with an empty list each index throws.
void CheckIndex(int index, std::size_t size, const char* what) {
    if (index < 0 || static_cast<std::size_t>(index) >= size) {
        throw std::out_of_range(std::string(what) + ": index " + std::to_string(index) +
                                " is out of range");
    }
}

}  // namespace

// ---- TPageControl

std::vector<TTabSheet*> TPageControl::Pages() const {
    std::vector<TTabSheet*> pages;
    // A page index counts tab sheets only: among the children sheet, label, sheet, the second
    // sheet is page 1.
    for (TControl* control : Controls()) {
        if (auto* sheet = dynamic_cast<TTabSheet*>(control))
            pages.push_back(sheet);
    }
    return pages;
}

TTabSheet* TPageControl::ActivePage() const {
    const auto pages = Pages();
    // The number of sheets can change without activePage_ being touched, so the range is tested on
    // each read.
    if (activePage_ < 0 || static_cast<std::size_t>(activePage_) >= pages.size())
        return nullptr;
    return pages[activePage_];
}

void TPageControl::SetActivePageIndex(int index) {
    CheckIndex(index, Pages().size(), "TPageControl::SetActivePageIndex");
    activePage_ = index;
    Changed();
}

void TPageControl::UserSelectPage(int index) {
    CheckIndex(index, Pages().size(), "TPageControl::UserSelectPage");
    // Choosing the page already open is no change, so OnChange does not run. Otherwise the new
    // index is stored first, and the handler sees the new page.
    if (!Enabled() || index == activePage_)
        return;
    activePage_ = index;
    Changed();
    Dispatch(OnChange);
}

// ---- TListView

TListView::TListView(TWinControl* parent, std::string name) : TWinControl(parent, std::move(name)) {
    SetColor(clWindow);
}

void TListView::AddItem(const TListItem& item) {
    items_.push_back(item);
    Changed();
}

void TListView::DeleteItem(int index) {
    CheckIndex(index, items_.size(), "TListView::DeleteItem");
    items_.erase(items_.begin() + index);
    // The selection stays with its item. With row 3 selected, deleting row 1 makes it 2, deleting
    // row 3 makes it -1, and deleting row 5 leaves it.
    if (itemIndex_ == index) {
        itemIndex_ = -1;
    } else if (itemIndex_ > index) {
        --itemIndex_;
    }
    Changed();
}

void TListView::ClearItems() {
    items_.clear();
    itemIndex_ = -1;
    Changed();
}

void TListView::SetItemIndex(int index) {
    if (index < 0 || static_cast<std::size_t>(index) >= items_.size())
        index = -1;
    itemIndex_ = index;
    Changed();
}

void TListView::UserSelect(int index) {
    CheckIndex(index, items_.size(), "TListView::UserSelect");
    if (!Enabled())
        return;
    // Clicking the selected row again skips OnChange but still gives OnClick; for a new row
    // OnChange comes first.
    if (index != itemIndex_) {
        itemIndex_ = index;
        Changed();
        Dispatch(OnChange);
    }
    Dispatch(OnClick);
}

// ---- TRichEdit

TRichEdit::TRichEdit(TWinControl* parent, std::string name) : TWinControl(parent, std::move(name)) {
    SetColor(clWindow);
}

void TRichEdit::Clear() {
    runs_.clear();
    Changed();
}

namespace {

bool EndsWithRtf(const std::string& path) {
    if (path.size() < 4)
        return false;
    std::string tail = path.substr(path.size() - 4);
    // The cast to unsigned char is needed because std::tolower is undefined for negative values.
    for (char& c : tail) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return tail == ".rtf";
}

// Plain text shown as it is, its line ends made "\n".
std::string PlainDisplayText(const std::string& bytes) {
    std::string text;
    text.reserve(bytes.size());
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        // A "\r\n" pair and a lone "\r" both give one "\n", so "a\r\nb\rc" becomes "a\nb\nc".
        if (bytes[i] == '\r') {
            text += '\n';
            if (i + 1 < bytes.size() && bytes[i + 1] == '\n')
                ++i;
        } else {
            text += bytes[i];
        }
    }
    return platform::DisplayTextFromBytes(text);
}

TColor ColorOf(const platform::RgbColour& colour) {
    // Red 0x12, green 0x34 and blue 0x56 give 0x123456. Each part is widened to TColor before it
    // is shifted.
    return (TColor{colour.red} << 16) | (TColor{colour.green} << 8) | TColor{colour.blue};
}

RichTextRun RunOf(const platform::TextRun& run) {
    RichTextRun converted;
    converted.text = run.text;
    converted.bold = run.style.bold;
    converted.italic = run.style.italic;
    converted.underline = run.style.underline;
    // Sizes are rounded to whole points, halves upward: 10.5 becomes 11.
    converted.pointSize = static_cast<int>(std::lround(run.style.fontSize));
    converted.color = ColorOf(run.style.colour);
    return converted;
}

// The runs of a file, rich text when its name ends in ".rtf", else plain.
std::vector<RichTextRun> RunsOfFile(const std::string& path) {
    const std::string bytes = platform::LoadWholeFileOrThrow(path);
    std::vector<RichTextRun> runs;
    if (EndsWithRtf(path)) {
        for (const auto& run : platform::ParseRtf(bytes).runs) runs.push_back(RunOf(run));
    } else if (!bytes.empty()) {
        runs.push_back(RichTextRun{PlainDisplayText(bytes)});
    }
    return runs;
}

}  // namespace

void TRichEdit::LoadFromFile(const std::string& path) {
    // The runs are gathered in a local first, so a failed load leaves the text shown before.
    // Exceptions other than bad_alloc pass through unchanged.
    std::vector<RichTextRun> runs;
    try {
        runs = RunsOfFile(path);
    } catch (const std::bad_alloc&) {
        // Out of memory while reading it: the file cannot be shown, like one that does not open.
        throw platform::EFOpenError(platform::CannotOpenFileText(path, ENOMEM));
    }
    SetRuns(runs);
}

std::string TRichEdit::PlainText() const {
    std::string text;
    // Nothing is put between runs, as line ends are part of their text.
    for (const auto& run : runs_) text += run.text;
    return text;
}
