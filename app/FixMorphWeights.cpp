/*
 * Builds the list of fix morphs in two stages: the names file gives the entries, each at weight 0,
 * and a weight file then sets the weights of the names it shares with them. A weight file can thus
 * change entries but not add any. Parsing and formatting work on text alone, with thin file
 * functions around them, and LoadFixMorphWeights applies both stages to the main window's
 * selection.
 */
#include "app/FixMorphWeights.h"

#include <algorithm>

#include "app/Globals.h"
#include "app/MainForm.h"
#include "engine/files/StreamNumberText.h"
#include "geometry/TextCursor.h"
#include "geometry/TextUtils.h"
#include "platform/Path.h"
#include "platform/ReplacingFile.h"
#include "platform/WholeFile.h"

namespace {

// A list row is translated through rowToFigure because it need not equal the catalogue index. Both
// numbers are range-checked, so no selection (-1) gives null. The pointer aims into figures, so it
// must not be kept across a change to that vector.
const FigureInfo* SelectedFigure(const TComboBox& combo, const std::vector<int>& rowToFigure,
                                 const std::vector<FigureInfo>& figures) {
    const int row = combo.ItemIndex();
    if (row < 0 || static_cast<std::size_t>(row) >= rowToFigure.size())
        return nullptr;
    const int index = rowToFigure[static_cast<std::size_t>(row)];
    if (index < 0 || static_cast<std::size_t>(index) >= figures.size())
        return nullptr;
    return &figures[static_cast<std::size_t>(index)];
}

}  // namespace

FixMorphFigures SelectedFixMorphFigures(const TMainForm& form) {
    return {SelectedFigure(*form.FromCombo, form.fromFigureIndex, form.figures),
            SelectedFigure(*form.ToCombo, form.toFigureIndex, form.figures)};
}

std::string FixMorphNamesPath() {
    return dataFolder + "\\figures\\fix morphs\\default_fix.txt";
}

std::vector<FixMorph> ParseFixMorphNames(std::string_view text) {
    std::vector<FixMorph> fixMorphs;
    TextCursor cursor(text);
    std::string line;
    while (cursor.ReadLine(line)) {
        if (!line.empty())
            fixMorphs.push_back({0.0, line});
    }
    return fixMorphs;
}

std::vector<FixMorph> LoadFixMorphNames() {
    const auto text = platform::LoadWholeFile(FixMorphNamesPath());
    return text ? ParseFixMorphNames(*text) : std::vector<FixMorph>{};
}

void ApplyFixMorphWeights(std::string_view text, std::vector<FixMorph>& fixMorphs) {
    TextCursor cursor(text);
    double weight = 0.0;
    std::string name;
    while (cursor.ExtractDouble(weight)) {
        // Drops the rest of the number's line. For "0.5", line end, "Waist", ReadLine would
        // otherwise return the empty remainder after 0.5 as the name.
        cursor.SkipLine();
        if (!cursor.ReadLine(name))
            return;  // a weight without its name goes to no entry
        auto entry = std::find_if(fixMorphs.begin(), fixMorphs.end(),
                                  [&name](const FixMorph& f) { return f.name == name; });
        if (entry != fixMorphs.end())
            entry->weight = weight;
    }
}

bool ApplyFixMorphWeightFile(const std::string& path, std::vector<FixMorph>& fixMorphs) {
    const auto text = platform::LoadWholeFile(path);
    if (!text)
        return false;
    ApplyFixMorphWeights(*text, fixMorphs);
    return true;
}

std::string FixMorphWeightsText(const std::vector<FixMorph>& fixMorphs) {
    std::string text;
    for (const FixMorph& fixMorph : fixMorphs) {
        // Entries at 0 or below are left out; applied to a fresh name list, the file leaves them
        // at 0.
        if (fixMorph.weight > 0.0)
            text += StreamNumberText(fixMorph.weight) + "\r\n" + fixMorph.name + "\r\n";
    }
    return text;
}

std::string ClothingFixWeightsPath(const std::string& fromPrefix, const std::string& toFolder,
                                   const std::string& clothingFileName) {
    return dataFolder + "\\fix\\" + fromPrefix + " - " + toFolder + " - " + clothingFileName +
           ".txt";
}

std::string FigurePairFixWeightsPath(const std::string& fromPrefix, const std::string& toFolder,
                                     const std::string& fromFolder) {
    // With prefix A, To folder B and From folder C the file is figures\B\A_fix.txt; with To folder
    // A it is figures\C\A_fix.txt.
    const std::string& folder = toFolder == fromPrefix ? fromFolder : toFolder;
    return dataFolder + "\\figures\\" + folder + "\\" + fromPrefix + "_fix.txt";
}

std::vector<FixMorph> DefaultFixMorphWeights(const std::string& fromPrefix,
                                             const std::string& toFolder,
                                             const std::string& fromFolder) {
    std::vector<FixMorph> fixMorphs = LoadFixMorphNames();
    // The result can be ignored: without a pair file the names simply stay at 0.
    ApplyFixMorphWeightFile(FigurePairFixWeightsPath(fromPrefix, toFolder, fromFolder), fixMorphs);
    return fixMorphs;
}

bool SaveClothingFixWeights(const std::string& path, const std::vector<FixMorph>& fixMorphs) {
    platform::CreateFolderOf(path);
    platform::ReplacingFile file(path);
    if (!file.IsOpen())
        return false;
    file.Stream() << FixMorphWeightsText(fixMorphs);
    return file.Commit();
}

void LoadFixMorphWeights(TMainForm* form) {
    if (form == nullptr)
        return;
    const auto [from, to] = SelectedFixMorphFigures(*form);
    if (to == nullptr || from == nullptr)
        return;
    // Starting again from zero weights keeps those of the previous clothing or figures out of the
    // new list.
    form->fixMorphs = LoadFixMorphNames();
    const std::string clothing = FileNameOfPath(form->ShownClothingPath());
    // A clothing file that opens settles the matter even when it holds no records, so a set saved
    // with all weights at 0 is not overruled by the pair's defaults.
    if (ApplyFixMorphWeightFile(ClothingFixWeightsPath(from->fixPrefix, to->folder, clothing),
                                form->fixMorphs))
        return;
    ApplyFixMorphWeightFile(FigurePairFixWeightsPath(from->fixPrefix, to->folder, from->folder),
                            form->fixMorphs);
}
