/*
 * Collects pairs of a name line and a weight line into entries until a weight fails to parse, and
 * builds the path of a recipe text.
 */
#include "engine/fixmorphs/MorphRecipe.h"

#include "geometry/TextCursor.h"
#include "platform/DataFolder.h"

std::vector<MorphRecipeEntry> ParseMorphRecipe(std::string_view text) {
    std::vector<MorphRecipeEntry> entries;
    TextCursor cursor(text);
    MorphRecipeEntry entry;
    cursor.ReadLine(entry.fixMorphName);
    // A name is pushed only once its weight is read, so a trailing name is dropped.
    while (cursor.ExtractDouble(entry.weight)) {
        entries.push_back(entry);
        cursor.SkipLine();
        entry = {};
        cursor.ReadLine(entry.fixMorphName);
    }
    return entries;
}

std::string MorphRecipePath(const std::string& figureFolder, const std::string& morphName) {
    return dataFolder + "\\figures\\" + figureFolder + "\\morphs\\" + morphName + ".txt";
}
