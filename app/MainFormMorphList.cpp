// The "Add Morphs" page's morph list: the morphs the From figure offers, and whether it has
// joint-controlled morphs.
#include <fstream>
#include <istream>
#include <optional>
#include <string>
#include <vector>

#include "app/MainForm.h"
#include "engine/files/DataFileName.h"
#include "platform/InputFile.h"
#include "platform/Path.h"

namespace {

// Every line is a row, an empty one too; nothing follows the last line end.
std::vector<std::string> ReadMorphRows(std::istream& in) {
    std::vector<std::string> rows;
    std::string line;
    while (std::getline(in, line)) {
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        rows.push_back(line);
    }
    return rows;
}

// The From figure's folder under figures, or nothing when no figure is chosen or its folder
// name would lead out of the figures folder.
std::optional<std::string> FromFigureFolder(const TMainForm& form) {
    const int row = form.FromCombo->ItemIndex();
    if (row < 0 || row >= static_cast<int>(form.fromFigureIndex.size()))
        return std::nullopt;
    const int index = form.fromFigureIndex[row];
    if (index < 0 || index >= static_cast<int>(form.figures.size()))
        return std::nullopt;
    const std::string& folder = form.figures[index].folder;
    if (!IsPlainNamePart(folder))
        return std::nullopt;
    return folder;
}

}  // namespace

void TMainForm::LoadMorphList() {
    MorphList->ClearItems();
    const std::optional<std::string> folder = FromFigureFolder(*this);
    bool hasJcm = false;
    if (folder) {
        const std::string figureFolder = dataFolder + "\\figures\\" + *folder;
        std::ifstream list = platform::OpenInputFile(figureFolder + "\\morph_list.txt");
        if (list.is_open())
            MorphList->SetItems(ReadMorphRows(list));
        // Only the Add Morphs run reads it; here it counts only that it opens.
        hasJcm = platform::OpenInputFile(figureFolder + "\\jcm.txt").is_open();
    }
    MorphList->SetEnabled(!MorphList->Items().empty());
    AddJCMCheck->SetEnabled(hasJcm);
    if (!hasJcm)
        AddJCMCheck->SetChecked(false);
}
