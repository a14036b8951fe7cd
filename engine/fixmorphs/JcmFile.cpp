/*
 * Splits the text into five-line groups and derives names from a group's pattern. The factors stay
 * text; nothing here parses them as numbers.
 */
#include "engine/fixmorphs/JcmFile.h"

#include "geometry/TextCursor.h"
#include "geometry/TextUtils.h"
#include "platform/WholeFile.h"

std::vector<JcmGroup> ParseJcmText(std::string_view text) {
    std::vector<JcmGroup> groups;
    TextCursor cursor(text);
    std::string first;
    while (cursor.ReadLine(first)) {
        // Skips blank lines between groups only; inside a group an empty line fills its field,
        // which keeps the count of five.
        if (first.empty())
            continue;
        JcmGroup group;
        group.pattern = first;
        cursor.ReadLine(group.actor);
        cursor.ReadLine(group.parameter);
        cursor.ReadLine(group.leftFactor);
        cursor.ReadLine(group.rightFactor);
        groups.push_back(std::move(group));
    }
    return groups;
}

std::optional<std::vector<JcmGroup>> LoadJcmFile(const std::string& path) {
    const std::optional<std::string> text = platform::LoadWholeFile(path);
    if (!text)
        return std::nullopt;
    return ParseJcmText(*text);
}

std::string JcmSideName(const std::string& pattern, const char* upper, const char* lower) {
    // The "_" pass runs over the result of the "^" pass: "^A_b" with "L" and "l" becomes "LA_b",
    // then "LAlb".
    return ReplaceAll(ReplaceAll(pattern, "^", upper), "_", lower);
}

std::string JcmFixMorphName(const std::string& figureFolder, const std::string& pattern) {
    return figureFolder + "_" + ReplaceAll(ReplaceAll(pattern, "^", ""), "_", "");
}
