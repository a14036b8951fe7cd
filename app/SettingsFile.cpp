/*
 * Converts settings between the text of the file and SettingsValues. Reading splits the whole text
 * into items, takes the first two as reserved words and the following ones as options; writing
 * puts out the same sequence. Each side has its own list of the options, so the two lists must
 * keep the same order.
 */
#include "app/SettingsFile.h"

#include <charconv>
#include <istream>
#include <iterator>
#include <vector>

#include "platform/CharacterClass.h"

namespace {

std::vector<std::string> Items(const std::string& text) {
    std::vector<std::string> items;
    std::size_t i = 0;
    while (i < text.size()) {
        while (i < text.size() && platform::IsSpace(text[i])) ++i;
        const std::size_t start = i;
        while (i < text.size() && !platform::IsSpace(text[i])) ++i;
        if (i > start)
            items.push_back(text.substr(start, i - start));
    }
    return items;
}

// 0 or 1 as a whole item, signs allowed; anything else (no integer, trailing characters, 2)
// is no flag.
std::optional<bool> Flag(const std::string& item) {
    const char* begin = item.data();
    const char* end = begin + item.size();
    // A plus sign is skipped by hand, so "+1" reads as 1. "+-0" keeps its plus, so from_chars
    // rejects it instead of reading 0.
    if (item.size() > 1 && item[0] == '+' && item[1] != '-')
        ++begin;  // from_chars takes a minus sign only
    int value = 0;
    const auto [stop, error] = std::from_chars(begin, end, value);
    if (error != std::errc() || stop != end || (value != 0 && value != 1))
        return std::nullopt;
    return value == 1;
}

// A blank line would vanish when the text is split into items, and the first option would then be
// taken for a reserved word; the placeholder keeps the positions.
std::string Word(const std::string& word) {
    return word.empty() ? kBlankWord : word;
}

}  // namespace

std::optional<SettingsValues> ParseSettings(std::istream& in) {
    const std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    const std::vector<std::string> items = Items(text);
    if (items.empty())
        return std::nullopt;

    SettingsValues values;
    values.reservedWords[0] = items[0];
    if (items.size() > 1)
        values.reservedWords[1] = items[1];

    bool* const options[] = {&values.useAdvanced,    &values.overrideCr2,    &values.overrideObj,
                             &values.copyMaterials,  &values.objOnly,        &values.noRegroup,
                             &values.saveInfluences, &values.fasterAlgorithm};
    // The items "a b 1 0 2 1" set useAdvanced, leave overrideCr2 false and stop at the 2, so the
    // last 1 never reaches copyMaterials.
    std::size_t next = 2;
    for (bool* option : options) {
        const std::optional<bool> flag =
            next < items.size() ? Flag(items[next++]) : std::optional<bool>();
        if (!flag)
            break;  // this option and every one after it stay unchecked
        *option = *flag;
    }
    return values;
}

std::string SettingsText(const SettingsValues& v) {
    std::string text = Word(v.reservedWords[0]) + "\r\n" + Word(v.reservedWords[1]) + "\r\n";
    for (bool option : {v.useAdvanced, v.overrideCr2, v.overrideObj, v.copyMaterials, v.objOnly,
                        v.noRegroup, v.saveInfluences, v.fasterAlgorithm})
        text += option ? "1\r\n" : "0\r\n";
    return text;
}
