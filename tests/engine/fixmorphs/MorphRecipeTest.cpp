#include "engine/fixmorphs/MorphRecipe.h"

#include <gtest/gtest.h>

#include "app/Globals.h"

namespace {

struct RecipeCase {
    const char* name;
    const char* text;
    std::vector<std::pair<std::string, double>> entries;
};

std::vector<std::pair<std::string, double>> Entries(const std::vector<MorphRecipeEntry>& recipe) {
    std::vector<std::pair<std::string, double>> entries;
    for (const MorphRecipeEntry& entry : recipe)
        entries.emplace_back(entry.fixMorphName, entry.weight);
    return entries;
}

TEST(MorphRecipeTest, ReadsPairsUntilAWeightCannotBeRead) {
    const RecipeCase cases[] = {
        {"three pairs",
         "Chest\r\n0.5\r\nBelly\r\n0\r\nHips\r\n2\r\n",
         {{"Chest", 0.5}, {"Belly", 0}, {"Hips", 2}}},
        {"blanks before and text after a weight",
         "Chest Left \n   1.5 times\nHips\n-1\n",
         {{"Chest Left ", 1.5}, {"Hips", -1}}},
        // The blank line is a name; its weight is read from "Hips", which is no number.
        {"blank line between pairs", "Chest\n1\n\nHips\n2\n", {{"Chest", 1}}},
        // ... unless the next line begins with a number.
        {"blank line before a number", "Chest\n1\n\n3\n", {{"Chest", 1}, {"", 3}}},
        {"last weight missing", "Chest\n1\nHips\n", {{"Chest", 1}}},
        {"no final line end", "Chest\n0.25", {{"Chest", 0.25}}},
        // Extraction stops at the comma: the weight is 0 and the rest of the line ignored.
        {"weight with a comma", "Chest\n0,5\nHips\n1\n", {{"Chest", 0}, {"Hips", 1}}},
        {"empty", "", {}},
    };
    for (const RecipeCase& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Entries(ParseMorphRecipe(c.text)), c.entries);
    }
}

TEST(MorphRecipeTest, LivesInTheFiguresMorphsFolder) {
    dataFolder = "C:\\data";
    EXPECT_EQ(MorphRecipePath("FigA", "Belly Big"),
              "C:\\data\\figures\\FigA\\morphs\\Belly Big.txt");
}

}  // namespace
