#pragma once
// settings.ini: two reserved one-word lines, then eight option lines of "1" (checked) or "0".
// The reader takes the file as whitespace-separated items, not lines, so the values may stand
// on any number of lines.
#include <array>
#include <iosfwd>
#include <optional>
#include <string>

struct SettingsValues {
    std::array<std::string, 2> reservedWords;  // play no part in any option
    bool useAdvanced = false;                  // line 3
    bool overrideCr2 = false;                  // line 4
    bool overrideObj = false;                  // line 5
    bool copyMaterials = false;                // line 6
    bool objOnly = false;                      // line 7; "OBJ + CR2" is its opposite
    bool noRegroup = false;                    // line 8
    bool saveInfluences = false;               // line 9
    bool fasterAlgorithm = false;              // line 10
};

// What the reserved lines hold in place of an empty word.
inline constexpr const char* kBlankWord = "<Blank>";

// The values of a settings file, or nothing when it does not count (its first word is missing:
// an empty or blank file). Each option must be the integer 0 or 1; the first that is missing or
// is anything else reads as unchecked, and so does every option after it.
std::optional<SettingsValues> ParseSettings(std::istream& in);

// The ten lines, each ended by CR LF; an empty reserved word is written as "<Blank>".
std::string SettingsText(const SettingsValues& values);
