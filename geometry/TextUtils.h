#pragma once
// Small string operations shared by every reader and writer of the system's text files. Their
// rules differ from the usual library ones in places (field numbering, repeated separators,
// where a path scan stops, where a replace-all resumes); the file formats depend on them.
// Text is 8-bit; every comparison is a byte comparison.
#include <iosfwd>
#include <string>
#include <string_view>
#include <vector>

// The alphabet that ScrambleName maps from: digits, lower case, upper case, blank, underscore.
inline constexpr std::string_view kPlainAlphabet =
    "0123456789abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ _";

// Field n (counted from 1; n <= 1 means the first) of text split at every separator. Two
// separators in a row enclose an empty field; a field past the last one is "".
std::string GetField(const std::string& text, char separator, int n);

// The last component of a backslash-separated path, scanning components from the first and
// stopping at the first empty one: "C:\a\\b" gives "a", "C:\a\" gives "a". A path whose first
// component is empty (an empty path, "\\server\...") gives "".
std::string FileNameOfPath(const std::string& path);

// Fixed notation with six decimals and always a point, whatever the locale: 0.5 -> "0.500000".
std::string FormatDouble(double value);

// Replaces every occurrence of pattern, resuming the search one character after the start of
// each replacement (so "a   b" with "  " -> " " gives "a  b"). An empty pattern changes
// nothing; a replacement that holds the pattern past its first character resumes after the
// replacement instead, so the operation always ends.
std::string ReplaceAll(std::string text, const std::string& pattern,
                       const std::string& replacement);

// Each character of text found in from becomes the character at the same position of to (the
// last position wins where from holds it twice). Only the positions both alphabets have map.
std::string TranslateChars(std::string text, std::string_view from, std::string_view to);

std::string ScrambleName(const std::string& name, const std::string& alphabet);
std::string UnscrambleName(const std::string& name, const std::string& alphabet);

// The next non-empty line, whole, without its line end. Runs of CR and LF before it are
// skipped, so blank lines vanish; end of input ends the last line. Returns "" when nothing is
// left, with the stream's eof (and fail) state set.
std::string ReadLineCrLf(std::istream& in);

// Fields of text between occurrences of separator; empty fields are kept, an empty text gives
// one empty field, an empty separator gives the whole text as one field.
std::vector<std::string> SplitString(const std::string& text, const std::string& separator);

// The items with the separator between them; "" for an empty list.
std::string JoinStrings(const std::vector<std::string>& items, const std::string& separator);

// Appends name unless the list holds it (exact comparison).
void AddUniqueName(std::vector<std::string>& list, const std::string& name);
