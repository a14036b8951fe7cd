#pragma once
// Fix-morph weights: the names of default_fix.txt, the weight files of a clothing and of a figure
// pair, and the rebuild of the main window's list from them.
//
// A weight file holds records of two lines: the weight (a number in the classic format; blanks
// and blank lines before it skipped, the rest of its line ignored), then the name, the whole
// next line. Reading ends at the first weight that cannot be read.
#include <string>
#include <string_view>
#include <vector>

#include "engine/fixmorphs/FixMorph.h"
#include "engine/runs/FigureInfo.h"

class TMainForm;

// The catalogue records selected in the main window's From and To lists; null where a list has
// no selection (or its row maps to no record).
struct FixMorphFigures {
    const FigureInfo* from = nullptr;
    const FigureInfo* to = nullptr;
};
FixMorphFigures SelectedFixMorphFigures(const TMainForm& form);

// dataFolder + "\figures\fix morphs\default_fix.txt".
std::string FixMorphNamesPath();
// One entry of weight 0 per non-empty line, in file order.
std::vector<FixMorph> ParseFixMorphNames(std::string_view text);
// Empty when default_fix.txt does not open.
std::vector<FixMorph> LoadFixMorphNames();

// Each record gives its weight to the first entry of that exact name; names that match no entry
// are ignored, and a later record of a name wins over an earlier one.
void ApplyFixMorphWeights(std::string_view text, std::vector<FixMorph>& fixMorphs);
// False, and nothing changed, when the file does not open.
bool ApplyFixMorphWeightFile(const std::string& path, std::vector<FixMorph>& fixMorphs);

// A record per entry of weight above 0, in list order, the weight in the files' default number
// format; CR LF line ends.
std::string FixMorphWeightsText(const std::vector<FixMorph>& fixMorphs);

// The weight file of a clothing: dataFolder + "\fix\" + fromPrefix + " - " + toFolder + " - " +
// clothingFileName + ".txt".
std::string ClothingFixWeightsPath(const std::string& fromPrefix, const std::string& toFolder,
                                   const std::string& clothingFileName);
// The figure pair's defaults: dataFolder + "\figures\" + F + "\" + fromPrefix + "_fix.txt", F
// being toFolder, or fromFolder when toFolder equals fromPrefix.
std::string FigurePairFixWeightsPath(const std::string& fromPrefix, const std::string& toFolder,
                                     const std::string& fromFolder);

// The names with the figure pair's default weights (the clothing's own file not consulted).
std::vector<FixMorph> DefaultFixMorphWeights(const std::string& fromPrefix,
                                             const std::string& toFolder,
                                             const std::string& fromFolder);

// Writes the clothing's weight file, creating its folder (the data folder's "fix") when it is
// missing; false when the file could not be written whole (an older file then stays as it was).
[[nodiscard]] bool SaveClothingFixWeights(const std::string& path,
                                          const std::vector<FixMorph>& fixMorphs);

// Rebuilds the main window's fixMorphs for its clothing, From and To: the names of
// default_fix.txt, weighted by the clothing's own file when it exists, else by the figure pair's.
// Nothing changes while no To (or no From) figure is selected.
void LoadFixMorphWeights(TMainForm* form);
