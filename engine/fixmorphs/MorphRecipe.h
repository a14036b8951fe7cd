#pragma once
// Morph recipes: a figure morph written as a weighted sum of fix morphs, in
// dataFolder + "\figures\" + figure folder + "\morphs\" + morph name + ".txt".
//
// Pairs of lines: a fix-morph name (the whole line), then a line that begins with the weight in
// the classic format (blanks and line ends before it skipped, text after it ignored). The next
// pair starts on the line after the weight, so a blank line there is an empty name. The list ends
// at the first weight that cannot be read.
#include <string>
#include <string_view>
#include <vector>

struct MorphRecipeEntry {
    std::string fixMorphName;
    double weight = 0.0;  // entries of 0 or less are read but not applied
};

std::vector<MorphRecipeEntry> ParseMorphRecipe(std::string_view text);

std::string MorphRecipePath(const std::string& figureFolder, const std::string& morphName);
