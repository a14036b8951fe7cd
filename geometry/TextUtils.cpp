/*
 * Cuts, joins, replaces and translates 8-bit text and reads lines from a stream. The functions
 * keep no state between calls; results come back as new strings, except that AddUniqueName extends
 * the caller's list. Scrambling and unscrambling are one table translation with the alphabets
 * swapped. A missing field comes back as empty text, and a missing line also sets the stream's
 * fail state.
 */
#include "geometry/TextUtils.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <istream>

std::string GetField(const std::string& text, char separator, int n) {
    std::size_t start = 0;
    // Each pass steps over one separator: for "a,b,c" and n = 3, start goes 0, 2, 4. A text ending
    // in a separator leaves start equal to the size, which substr accepts and answers with "".
    for (int passed = 1; passed < n; ++passed) {
        std::size_t next = text.find(separator, start);
        if (next == std::string::npos)
            return {};
        start = next + 1;
    }
    std::size_t end = text.find(separator, start);
    if (end == std::string::npos)
        end = text.size();
    return text.substr(start, end - start);
}

std::string FileNameOfPath(const std::string& path) {
    // A rooted path ("\home\...", every absolute path here) or a network path starts with empty
    // components; the scan starts at the first named one.
    std::string_view rest = path;
    // For an empty or all-backslash path the search gives npos, so min caps the cut at the whole
    // length and the result is "".
    rest.remove_prefix(std::min(rest.find_first_not_of('\\'), rest.size()));
    std::string_view last;
    while (true) {
        std::size_t end = rest.find('\\');
        std::string_view component = rest.substr(0, end);
        if (component.empty())
            break;
        last = component;
        if (end == std::string_view::npos)
            break;
        rest.remove_prefix(end + 1);
    }
    return std::string(last);
}

std::string FormatDouble(double value) {
    // Fixed notation of the largest double needs 309 digits before the point.
    std::array<char, 400> buffer;
    // The longest finite output is a sign, 309 digits, the point and six decimals, 317 characters,
    // so the error code needs no test.
    auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value,
                                std::chars_format::fixed, 6);
    return std::string(buffer.data(), result.ptr);
}

std::string ReplaceAll(std::string text, const std::string& pattern,
                       const std::string& replacement) {
    if (pattern.empty())
        return text;
    // Resuming one character after the start would find the pattern inside the replacement
    // again and again; such a replacement is stepped over instead.
    bool replacementHoldsPattern = replacement.find(pattern, 1) != std::string::npos;
    std::size_t position = 0;
    while (true) {
        std::size_t found = text.find(pattern, position);
        if (found == std::string::npos)
            return text;
        text.replace(found, pattern.size(), replacement);
        // A match may begin inside the replacement: "aa" -> "ba" turns "aaa" into "baa" and then
        // "bba".
        position = replacementHoldsPattern ? found + replacement.size() : found + 1;
    }
}

std::string TranslateChars(std::string text, std::string_view from, std::string_view to) {
    std::array<char, 256> map;
    for (int c = 0; c < 256; ++c) map[c] = static_cast<char>(c);
    std::size_t count = std::min(from.size(), to.size());
    // The casts keep bytes above 127 from becoming negative indexes where char is signed. Each
    // character of the text is looked up once, so mappings do not chain: from "ab" to "bc", the
    // text "ab" becomes "bc", not "cc".
    for (std::size_t j = 0; j < count; ++j) map[static_cast<unsigned char>(from[j])] = to[j];
    for (char& c : text) c = map[static_cast<unsigned char>(c)];
    return text;
}

std::string ScrambleName(const std::string& name, const std::string& alphabet) {
    return TranslateChars(name, kPlainAlphabet, alphabet);
}

// Restores the name when alphabet is a rearrangement of kPlainAlphabet, since no two characters
// then share an image.
std::string UnscrambleName(const std::string& name, const std::string& alphabet) {
    return TranslateChars(name, alphabet, kPlainAlphabet);
}

// Works on the stream buffer directly, so the state bits are set by hand. Only one line-end
// character is taken after a line; the LF of a CR LF is left for the next call to skip.
std::string ReadLineCrLf(std::istream& in) {
    std::string line;
    std::streambuf* buffer = in.rdbuf();
    if (!in.good() || buffer == nullptr) {
        in.setstate(std::ios::eofbit | std::ios::failbit);
        return line;
    }
    using Traits = std::istream::traits_type;
    Traits::int_type c = Traits::eof();
    try {
        c = buffer->sbumpc();
        while (c == '\r' || c == '\n') c = buffer->sbumpc();
        while (c != Traits::eof() && c != '\r' && c != '\n') {
            line.push_back(Traits::to_char_type(c));
            c = buffer->sbumpc();
        }
    } catch (const std::ios_base::failure&) {
        // A file that stops reading ends as the stream would: bad, with nothing more read.
        in.setstate(std::ios::badbit | std::ios::failbit);
        return {};
    }
    if (c == Traits::eof()) {
        // A last line without a line end sets eof alone, so a caller testing for failure still
        // gets it.
        in.setstate(line.empty() ? std::ios::eofbit | std::ios::failbit : std::ios::eofbit);
    }
    return line;
}

std::vector<std::string> SplitString(const std::string& text, const std::string& separator) {
    if (separator.empty())
        return {text};
    std::vector<std::string> fields;
    std::size_t start = 0;
    while (true) {
        std::size_t found = text.find(separator, start);
        if (found == std::string::npos)
            break;
        fields.push_back(text.substr(start, found - start));
        start = found + separator.size();
    }
    // The tail is added even when empty, so k separators give k + 1 fields and JoinStrings with
    // the same separator restores the text.
    fields.push_back(text.substr(start));
    return fields;
}

std::string JoinStrings(const std::vector<std::string>& items, const std::string& separator) {
    std::string joined;
    for (std::size_t i = 0; i < items.size(); ++i) {
        if (i > 0)
            joined += separator;
        joined += items[i];
    }
    return joined;
}

void AddUniqueName(std::vector<std::string>& list, const std::string& name) {
    if (std::find(list.begin(), list.end(), name) == list.end())
        list.push_back(name);
}
