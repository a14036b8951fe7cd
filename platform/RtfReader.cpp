/*
 * Turns RTF bytes into styled runs, and anything that does not start as RTF into one plain run.
 * RtfParser goes through the text once: Step dispatches on a character, control words change the
 * state on top of a group stack, and characters gather in pending_ until FlushText hands them to
 * the result. Braces push and pop that state, so styles and destinations end with their group. The
 * colour table must come before the text that uses it, because a colour is looked up when its
 * control word is read.
 */
#include "platform/RtfReader.h"

#include <algorithm>
#include <cerrno>
#include <new>
#include <optional>
#include <string_view>
#include <vector>

#include "platform/CharacterClass.h"
#include "platform/Exceptions.h"
#include "platform/TextEncoding.h"
#include "platform/WholeFile.h"

namespace platform {

namespace {

// Where the characters of a group go: into the document, into colour entries, or nowhere. Control
// words are still read in a skipped group, so its nested braces are followed correctly.
enum class Destination { Text, ColourTable, Skipped };

// What a '{' saves and the matching '}' restores. A new group starts as a copy of the enclosing
// one, so groups nested in a skipped destination are skipped too.
struct GroupState {
    TextStyle style;
    int colourIndex = 0;
    int unicodeSkip = 1;  // \ucN: how many fallback characters follow each \uN
    Destination destination = Destination::Text;
};

// An absent parameter differs from 0: \b turns bold on and \b0 turns it off. The word is a view
// into the parsed text.
struct ControlWord {
    std::string_view word;
    std::optional<int> parameter;
};

// Destinations whose text is not part of the document.
bool IsSkippedDestination(std::string_view word) {
    // "colortbl" is not listed, since its content is parsed for colours.
    static constexpr std::string_view kSkipped[] = {
        "fonttbl",
        "filetbl",
        "stylesheet",
        "info",
        "pict",
        "object",
        "header",
        "headerl",
        "headerr",
        "headerf",
        "footer",
        "footerl",
        "footerr",
        "footerf",
        "footnote",
        "fldinst",
        "listtable",
        "revtbl",
        "listoverridetable",
    };
    for (std::string_view skipped : kSkipped) {
        if (word == skipped)
            return true;
    }
    return false;
}

// Control words that stand for one character.
std::optional<char32_t> NamedCharacter(std::string_view word) {
    struct Named {
        std::string_view word;
        char32_t codePoint;
    };
    // \par and \line both become "\n", so the result does not tell a paragraph end from a line
    // break.
    static constexpr Named kNamed[] = {
        {"par", U'\n'},     {"line", U'\n'},       {"tab", U'\t'},        {"lquote", 0x2018},
        {"rquote", 0x2019}, {"ldblquote", 0x201C}, {"rdblquote", 0x201D}, {"bullet", 0x2022},
        {"endash", 0x2013}, {"emdash", 0x2014},    {"enspace", 0x2002},   {"emspace", 0x2003},
    };
    for (const Named& named : kNamed) {
        if (word == named.word)
            return named.codePoint;
    }
    return std::nullopt;
}

int HexValue(char c) {
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

bool IsLetter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

// Serves one Parse call, which moves the result out. It keeps a view of the text, so the string
// must outlive the parser. groups_ has a base entry below the document's own group and is never
// empty, which State() relies on.
class RtfParser {
  public:
    explicit RtfParser(std::string_view text) : text_(text) { groups_.emplace_back(); }

    RichText Parse() {
        while (pos_ < text_.size() && !finished_) Step();
        // Text still pending when the input stops without its closing brace is kept.
        FlushText();
        return std::move(result_);
    }

  private:
    GroupState& State() { return groups_.back(); }

    void Step() {
        char c = text_[pos_];
        if (c == '{') {
            ++pos_;
            pendingSkip_ = 0;
            FlushText();
            groups_.push_back(State());
        } else if (c == '}') {
            ++pos_;
            pendingSkip_ = 0;
            CloseGroup();
        } else if (c == '\\') {
            ++pos_;
            ReadControl();
        } else if (c == '\r' || c == '\n') {
            // Line ends do not use up a pending fallback character either.
            ++pos_;  // line ends in the file mean nothing
        } else {
            ++pos_;
            if (SkipFallback())
                return;
            PlainCharacter(c);
        }
    }

    void CloseGroup() {
        FlushText();
        if (groups_.size() > 1)
            groups_.pop_back();           // a stray '}' is ignored
        // Bytes after the document's closing brace are not read.
        finished_ = groups_.size() == 1;  // the document's own group has ended
    }

    void PlainCharacter(char c) {
        // Between the colour words of a table just ';' has a meaning: it ends an entry.
        if (State().destination == Destination::ColourTable) {
            if (c == ';')
                EndColourEntry();
            return;
        }
        EmitByte(static_cast<unsigned char>(c));
    }

    // Consumes one fallback character after \uN; true when this one was such a character.
    bool SkipFallback() {
        if (pendingSkip_ == 0)
            return false;
        --pendingSkip_;
        return true;
    }

    void ReadControl() {
        if (pos_ >= text_.size())
            return;
        char c = text_[pos_];
        if (IsLetter(c)) {
            // The word is read whole before the fallback test, because a control word with its
            // parameter and delimiter counts as one fallback character.
            ControlWord control = ReadControlWord();
            if (SkipFallback())
                return;
            ApplyControlWord(control);
            return;
        }
        ++pos_;
        if (c == '\'') {
            int byte = ReadHexByte();
            if (SkipFallback() || byte < 0)
                return;
            EmitByte(static_cast<unsigned char>(byte));
            return;
        }
        if (SkipFallback())
            return;
        ApplyControlSymbol(c);
    }

    ControlWord ReadControlWord() {
        std::size_t start = pos_;
        while (pos_ < text_.size() && IsLetter(text_[pos_]) && pos_ - start < 32) ++pos_;
        ControlWord control{text_.substr(start, pos_ - start), std::nullopt};
        // A '-' belongs to the parameter only when a digit follows; otherwise it stays in the text
        // as a hyphen.
        bool negative = pos_ + 1 < text_.size() && text_[pos_] == '-' && IsDigit(text_[pos_ + 1]);
        if (negative)
            ++pos_;
        if (pos_ < text_.size() && IsDigit(text_[pos_])) {
            long long value = 0;
            while (pos_ < text_.size() && IsDigit(text_[pos_])) {
                // Stops taking digits once the value has nine, so the largest is 999999999 and
                // fits an int; further digits are consumed without effect.
                if (value < 100000000)
                    value = value * 10 + (text_[pos_] - '0');
                ++pos_;
            }
            control.parameter = static_cast<int>(negative ? -value : value);
        }
        // One blank is swallowed as the delimiter; a second one is text.
        if (pos_ < text_.size() && text_[pos_] == ' ')
            ++pos_;  // the delimiter belongs to it
        return control;
    }

    int ReadHexByte() {
        // An escape cut off by the end of the text ends the parse, as pos_ moves to the end.
        if (pos_ + 2 > text_.size()) {
            pos_ = text_.size();
            return -1;
        }
        int high = HexValue(text_[pos_]);
        int low = HexValue(text_[pos_ + 1]);
        pos_ += 2;
        if (high < 0 || low < 0)
            return -1;
        // \'e9 gives 14 * 16 + 9 = 233.
        return high * 16 + low;
    }

    void ApplyControlSymbol(char c) {
        switch (c) {
            case '\\':
            case '{':
            case '}':
                // Escaped, these three are ordinary characters and do not open or close anything.
                PlainCharacter(c);
                break;
            case '~':
                EmitCodePoint(0x00A0);
                break;
            case '_':
                EmitCodePoint(0x2011);
                break;
            case '\r':
            case '\n':
                // For a backslash before "\r\n" the '\r' gives the line break and Step then
                // ignores the '\n', so one break results.
                EmitCodePoint(U'\n');  // a backslash before a line end is \par
                break;
            case '*':
                // \* marks a destination a reader may ignore. The rest of the group is skipped
                // without looking at which word follows.
                State().destination = Destination::Skipped;
                break;
            default:
                break;  // \- optional hyphen, \: index entries and the like show nothing
        }
    }

    void ApplyControlWord(const ControlWord& control) {
        std::string_view word = control.word;
        bool on = !control.parameter || *control.parameter != 0;
        // The reference stays valid through this method, since nothing here pushes or pops a
        // group.
        TextStyle& style = State().style;
        if (IsSkippedDestination(word)) {
            // Lasts until the group closes and the enclosing state returns.
            State().destination = Destination::Skipped;
        } else if (word == "colortbl") {
            State().destination = Destination::ColourTable;
            // A new table replaces the old one. Runs already made keep their colours, which were
            // copied into their styles.
            colours_.clear();
            entry_ = RgbColour{};
            entryHasColour_ = false;
        } else if (word == "red" || word == "green" || word == "blue") {
            SetColourComponent(word, control.parameter.value_or(0));
        } else if (auto named = NamedCharacter(word)) {
            EmitCodePoint(*named);
        } else if (word == "b") {
            SetStyle(style.bold, on);
        } else if (word == "i") {
            SetStyle(style.italic, on);
        } else if (word == "ul" || word == "uld" || word == "uldb" || word == "ulw") {
            SetStyle(style.underline, on);
        } else if (word == "ulnone") {
            SetStyle(style.underline, false);
        } else if (word == "plain") {
            // Pending text must go out before a style changes: pending_ has a single style, and
            // the next character would overwrite it for the whole piece.
            FlushText();
            style = TextStyle{};
            State().colourIndex = 0;
        } else if (word == "fs") {
            FlushText();
            // The parameter counts half points: \fs17 is 8.5 points. A missing, zero or negative
            // size gives 12.
            int halfPoints = control.parameter.value_or(24);
            style.fontSize = (halfPoints > 0 ? halfPoints : 24) / 2.0;
        } else if (word == "cf") {
            FlushText();
            State().colourIndex = control.parameter.value_or(0);
            style.colour = ColourAt(State().colourIndex);
        } else if (word == "uc") {
            State().unicodeSkip = std::max(0, control.parameter.value_or(1));
        } else if (word == "u") {
            UnicodeCharacter(control.parameter.value_or(0));
        } else if (word == "bin") {
            // Binary data: skip its bytes whatever the destination.
            std::size_t count =
                static_cast<std::size_t>(std::max(0, control.parameter.value_or(0)));
            // The bytes may contain braces and backslashes, so they must not reach Step. A count
            // beyond the end stops at the end.
            pos_ = std::min(text_.size(), pos_ + count);
        }
    }

    void SetStyle(bool& flag, bool on) {
        FlushText();
        flag = on;
    }

    void SetColourComponent(std::string_view word, int value) {
        // Outside a colour table these words are ignored, so they cannot leave a half-filled entry
        // behind.
        if (State().destination != Destination::ColourTable)
            return;
        auto component = static_cast<std::uint8_t>(std::clamp(value, 0, 255));
        if (word == "red")
            entry_.red = component;
        if (word == "green")
            entry_.green = component;
        if (word == "blue")
            entry_.blue = component;
        entryHasColour_ = true;
    }

    // An entry without components is the automatic colour, which is black here.
    void EndColourEntry() {
        // For "\colortbl;\red255\green0\blue0;" the first ';' stores black as entry 0 and the
        // second stores red as entry 1, so \cf1 is red.
        colours_.push_back(entryHasColour_ ? entry_ : RgbColour{});
        entry_ = RgbColour{};
        entryHasColour_ = false;
    }

    RgbColour ColourAt(int index) const {
        // An index the table does not have gives black instead of failing.
        if (index < 0 || index >= static_cast<int>(colours_.size()))
            return RgbColour{};
        return colours_[index];
    }

    void UnicodeCharacter(int parameter) {
        // The parameter is a signed 16-bit number; characters beyond U+FFFF come as surrogates.
        char32_t unit = static_cast<char32_t>(parameter < 0 ? parameter + 65536 : parameter);
        if (unit >= 0xD800 && unit <= 0xDBFF) {
            highSurrogate_ = unit;
        } else if (unit >= 0xDC00 && unit <= 0xDFFF && highSurrogate_ != 0) {
            char32_t high = highSurrogate_;
            // Cleared before emitting, or EmitCodePoint would take the high half for an unpaired
            // one and add U+FFFD.
            highSurrogate_ = 0;
            EmitCodePoint(0x10000 + ((high - 0xD800) << 10) + (unit - 0xDC00));
        } else {
            EmitCodePoint(unit);
        }
        pendingSkip_ = State().unicodeSkip;
    }

    // Plain bytes and hex escapes are both read as CP1252; no control word handled here selects
    // another code page.
    void EmitByte(unsigned char byte) { EmitCodePoint(CodePointOfCp1252(byte)); }

    void EmitCodePoint(char32_t codePoint) {
        // The one gate for document text: characters in skipped groups and in the colour table end
        // here.
        if (State().destination != Destination::Text)
            return;
        if (highSurrogate_ != 0 && !(codePoint >= 0xDC00 && codePoint <= 0xDFFF)) {
            highSurrogate_ = 0;
            AppendUtf8(pending_, 0xFFFD);  // a high surrogate with no partner
        }
        AppendUtf8(pending_, codePoint);
        // The style is copied with the character, so a flush after the group has changed still
        // uses the right one.
        pendingStyle_ = State().style;
    }

    // Text is collected until the style may change, then added as one piece.
    void FlushText() {
        result_.Append(pending_, pendingStyle_);
        pending_.clear();
    }

    std::string_view text_;
    std::size_t pos_ = 0;
    bool finished_ = false;
    std::vector<GroupState> groups_;
    std::vector<RgbColour> colours_;
    RgbColour entry_;
    bool entryHasColour_ = false;
    int pendingSkip_ = 0;
    // A high surrogate waiting for its low half, 0 when there is none.
    char32_t highSurrogate_ = 0;
    std::string pending_;
    TextStyle pendingStyle_;
    RichText result_;
};

// Brings all line ends to the "\n" that RichText uses: "a\r\nb\rc" becomes "a\nb\nc". The text is
// one run in the default style.
RichText PlainTextDocument(const std::string& text) {
    std::string normalized;
    normalized.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\r') {
            normalized += '\n';
            if (i + 1 < text.size() && text[i + 1] == '\n')
                ++i;
        } else {
            normalized += text[i];
        }
    }
    RichText document;
    document.Append(DisplayTextFromBytes(normalized), TextStyle{});
    return document;
}

}  // namespace

RichText ParseRtf(const std::string& text) {
    // rfind from position 0 tests the start alone, so even a blank before the brace makes the text
    // plain.
    if (text.rfind("{\\rtf", 0) != 0)
        return PlainTextDocument(text);
    return RtfParser(text).Parse();
}

RichText LoadRtfFile(const std::string& path) {
    // Stands outside the try, so a failure to load the file keeps its own exception.
    const std::string bytes = LoadWholeFileOrThrow(path);
    try {
        return ParseRtf(bytes);
    } catch (const std::bad_alloc&) {
        // Reading the text into styled runs ran out of memory: the file cannot be shown.
        throw EFOpenError(CannotOpenFileText(path, ENOMEM));
    }
}

}  // namespace platform
