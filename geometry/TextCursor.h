#pragma once
// Reading numbers and lines out of a data file's text the way the files were meant to be read:
// numbers in the classic "C" format whatever the user's locale, lines ending in LF or CR LF.
// The cursor never touches a stream's locale; callers load the whole file and hand its text.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

class TextCursor {
  public:
    explicit TextCursor(std::string_view text) : text_(text) {}

    bool AtEnd() const { return pos_ >= text_.size(); }
    // How many characters of the text have been read.
    std::size_t Position() const { return pos_; }

    // A number as stream extraction in the classic locale reads one: blanks and line ends before
    // it are skipped, then the longest prefix that forms a decimal number (optional sign, digits
    // with one point, optional exponent) is taken; text right after it stays. An exponent marker
    // without digits ("1.5e") fails, a value too small for a double ("1e-400") reads as 0. False,
    // with the position at the offending text, when no number starts there or it is too large.
    bool ExtractDouble(double& value);

    // A whole whitespace-separated token that is a number: "1.5x" is not one. The position
    // moves past the token whether or not it was a number.
    bool TokenDouble(double& value);
    // The same for a decimal integer (optional sign, digits only).
    bool TokenInteger(std::int64_t& value);

    // The rest of the current line, without its line end, and the position on the next line.
    // False at the end of the text (nothing left to read).
    bool ReadLine(std::string& line);
    // Moves to the start of the next line.
    void SkipLine();

  private:
    void SkipBlanks();
    std::string_view NextToken();

    std::string_view text_;
    std::size_t pos_ = 0;
};

// A whole text that is a finite number in the classic format ("+" allowed, no blanks).
bool ParseClassicDouble(std::string_view text, double& value);
bool ParseClassicInteger(std::string_view text, std::int64_t& value);
