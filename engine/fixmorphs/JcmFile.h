#pragma once
// Joint-controlled morph definitions (jcm.txt in a figure's folder): groups of five lines, each
// read whole (LF or CR LF):
//   1. the morph-name pattern: "^" stands for the side letter in capitals, "_" in lower case;
//   2. the actor pattern, with the same substitutions;
//   3. the actor's parameter that drives the morph;
//   4. the left morph's factor, 5. the right morph's factor (texts used unchanged).
// An empty line where a group's first line is due is skipped; a group cut short by the end of
// the file reads its missing lines as empty.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

struct JcmGroup {
    std::string pattern;
    std::string actor;
    std::string parameter;
    std::string leftFactor;
    std::string rightFactor;
};

std::vector<JcmGroup> ParseJcmText(std::string_view text);
// std::nullopt when the file does not open (Windows-form path).
std::optional<std::vector<JcmGroup>> LoadJcmFile(const std::string& path);

// A pattern with its side letters filled in: upper "L", lower "l" for the left morph.
std::string JcmSideName(const std::string& pattern, const char* upper, const char* lower);
// The group's fix morph: figure folder + "_" + the pattern without "^" and "_".
std::string JcmFixMorphName(const std::string& figureFolder, const std::string& pattern);
