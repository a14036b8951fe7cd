#include "app/FigureCatalogue.h"
#include "app/FigureVertexList.h"

#include <algorithm>
#include <optional>
#include <utility>

#include "app/FigureListText.h"
#include "app/Globals.h"
#include "app/MainForm.h"
#include "app/Reporting.h"
#include "geometry/VertexListName.h"
#include "platform/Path.h"
#include "platform/ReplacingFile.h"
#include "platform/WholeFile.h"

namespace {

std::string FigureListPath() {
    return ::dataFolder + "\\figure_list.txt";
}

std::string NewFigureListPath() {
    return ::dataFolder + "\\new_figure_list.txt";
}

// The whole file; false when it is there but cannot be read. A missing file (or a folder of
// that name) reads as "".
bool ReadText(const std::string& path, std::string& text) {
    text.clear();
    if (!platform::FileExists(path))
        return true;
    std::optional<std::string> bytes = platform::LoadWholeFile(path);
    if (!bytes)
        return false;
    text = std::move(*bytes);
    return true;
}

// "" for a file that cannot be opened or read: it holds no figures.
std::string ReadText(const std::string& path) {
    std::string text;
    ReadText(path, text);
    return text;
}

bool WriteWhole(const std::string& path, const std::string& text) {
    platform::ReplacingFile file(path);
    if (!file.IsOpen())
        return false;
    file.Stream() << text;
    return file.Commit();
}

bool HasFigure(const std::vector<FigureInfo>& figures, const std::string& name) {
    return std::any_of(figures.begin(), figures.end(),
                       [&](const FigureInfo& f) { return f.name == name; });
}

// Appends each record whose name is new to the catalogue (the first of a name wins); returns
// the records appended.
std::vector<FigureInfo> AppendNewFigures(std::vector<FigureInfo>& catalogue,
                                         std::vector<FigureInfo> records, int quality) {
    std::vector<FigureInfo> appended;
    for (FigureInfo& record : records) {
        if (HasFigure(catalogue, record.name))
            continue;
        record.vertexListPath = FigureVertexListPath(record.name, quality);
        catalogue.push_back(record);
        appended.push_back(std::move(record));
    }
    return appended;
}

// The records go after the file's last line; line ends and blank lines at its end would
// otherwise join them to that line or stop the reading before them.
bool AddToFigureList(const std::vector<FigureInfo>& records) {
    // A figure_list.txt that is there but cannot be read is kept, not replaced by the records.
    std::string text;
    if (!ReadText(FigureListPath(), text))
        return false;
    while (!text.empty() && (text.back() == '\n' || text.back() == '\r')) text.pop_back();
    if (!text.empty())
        text += "\r\n";
    return WriteWhole(FigureListPath(), text + FormatFigureList(records));
}

void EmptyFile(const std::string& path) {
    std::ofstream(platform::ToNativePath(path), std::ios::binary | std::ios::trunc);
}

void MergeNewFigureList(TMainForm& form, int quality) {
    std::string text;
    if (!ReadText(NewFigureListPath(), text)) {
        LogLine(&form, "Could not read new_figure_list.txt; it is kept");
        return;
    }
    const std::vector<FigureInfo> added =
        AppendNewFigures(form.figures, ParseFigureList(text), quality);
    if (!added.empty() && !AddToFigureList(added)) {
        LogLine(&form,
                "Could not add the figures of new_figure_list.txt to figure_list.txt; "
                "new_figure_list.txt is kept");
        return;
    }
    EmptyFile(NewFigureListPath());
}

}  // namespace

std::string FigureVertexListPath(const std::string& figureName, int quality) {
    return ::dataFolder + "\\figures\\" + MakeVertexListName(figureName, quality);
}

void LoadFigureList(TMainForm& form, bool append) {
    const int quality = form.QualityCombo->ItemIndex();
    if (append) {
        MergeNewFigureList(form, quality);
        return;
    }
    form.figures.clear();
    AppendNewFigures(form.figures, ParseFigureList(ReadText(FigureListPath())), quality);
}

void SortFigureList(std::vector<FigureInfo>& figures) {
    // std::string compares as unsigned bytes; a stable sort never swaps equal names.
    std::stable_sort(figures.begin(), figures.end(),
                     [](const FigureInfo& a, const FigureInfo& b) { return a.name < b.name; });
}

bool SaveFigureList(const TMainForm& form) {
    return WriteWhole(FigureListPath(), FormatFigureList(form.figures));
}
