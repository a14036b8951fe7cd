#pragma once
// A text that costs one pointer while it is empty: for fields that nearly every node of a large
// tree leaves empty. Reads as a const std::string&, compares with any text, assigns from one.
#include <memory>
#include <ostream>
#include <string>
#include <string_view>

class SparseText {
  public:
    SparseText() = default;
    SparseText(const SparseText& other) { *this = other.str(); }
    SparseText& operator=(const SparseText& other) {
        if (this != &other)
            *this = other.str();
        return *this;
    }
    SparseText(SparseText&&) noexcept = default;
    SparseText& operator=(SparseText&&) noexcept = default;

    SparseText& operator=(std::string text) {
        if (text.empty())
            text_.reset();
        else if (text_)
            *text_ = std::move(text);
        else
            text_ = std::make_unique<std::string>(std::move(text));
        return *this;
    }
    SparseText& operator=(const char* text) { return *this = std::string(text); }

    const std::string& str() const {
        static const std::string none;
        return text_ ? *text_ : none;
    }
    operator const std::string&() const { return str(); }
    bool empty() const { return !text_; }
    void clear() { text_.reset(); }

    friend bool operator==(const SparseText& a, std::string_view b) { return a.str() == b; }
    friend std::ostream& operator<<(std::ostream& out, const SparseText& text) {
        return out << text.str();
    }

  private:
    std::unique_ptr<std::string> text_;  // null while empty
};
