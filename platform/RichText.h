#pragma once
// Styled text as a help or error window shows it: a list of runs, each a piece of UTF-8 text
// with one character style. Paragraph ends are "\n", tabs "\t".
#include <cstdint>
#include <string>
#include <vector>

namespace platform {

struct RgbColour {
    std::uint8_t red = 0;
    std::uint8_t green = 0;
    std::uint8_t blue = 0;
    bool operator==(const RgbColour&) const = default;
};

struct TextStyle {
    bool bold = false;
    bool italic = false;
    bool underline = false;
    double fontSize = 12.0;  // points
    RgbColour colour;        // black unless the text names another
    bool operator==(const TextStyle&) const = default;
};

struct TextRun {
    std::string text;
    TextStyle style;
    bool operator==(const TextRun&) const = default;
};

struct RichText {
    std::vector<TextRun> runs;  // never an empty run; neighbours differ in style

    // Adds text in a style, joining it to the last run when the style is the same.
    void Append(const std::string& text, const TextStyle& style);
    std::string PlainText() const;
};

}  // namespace platform
