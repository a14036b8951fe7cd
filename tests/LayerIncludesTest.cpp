// Who may include whom: platform <- geometry <- figure <- engine <- app, and inside engine/ the
// shared file conventions (files) <- the influences, the fix morphs and the body groups <- the
// runs. Every #include of the lower layers (and of the forms) is checked against that order, so a
// new upward or sideways include fails the suite where it is written.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "tests/support/TestFiles.h"

namespace {

// The folders a core file may name in a quoted include, by the layer it lies in; inside engine/ a
// folder is named with its part ("engine/runs"). An include of any other folder (a higher layer,
// another part of the engine that is not below, tools/, tests/) crosses upward.
const std::set<std::string> kBelowEngine = {"platform", "geometry", "figure", "engine/files"};
const std::set<std::string> kEngineParts = {"engine/files", "engine/influences", "engine/fixmorphs",
                                            "engine/bodygroups", "engine/runs"};

std::set<std::string> BelowEngineAnd(const std::string& part) {
    std::set<std::string> folders = kBelowEngine;
    folders.insert(part);
    return folders;
}

std::set<std::string> AllOf(std::set<std::string> folders, const std::set<std::string>& more) {
    folders.insert(more.begin(), more.end());
    return folders;
}

const std::map<std::string, std::set<std::string>> kAllowedFolders = {
    {"platform", {"platform"}},
    {"platform/qt", {"platform"}},
    {"geometry", {"platform", "geometry"}},
    {"figure", {"platform", "geometry", "figure"}},
    {"engine/files", kBelowEngine},
    {"engine/influences", BelowEngineAnd("engine/influences")},
    {"engine/fixmorphs", BelowEngineAnd("engine/fixmorphs")},
    {"engine/bodygroups", BelowEngineAnd("engine/bodygroups")},
    {"engine/runs", AllOf(kBelowEngine, kEngineParts)},
    {"app/forms", AllOf({"platform", "geometry", "figure", "app"}, kEngineParts)},
};

// Upward includes still in the tree, as "<file> -> <included>": each is a known debt, to be
// removed from here when its include goes. Empty: the tree keeps the layers.
const std::set<std::string> kKnownUpwardIncludes = {};

// The layer a file (path relative to the repository, '/' separators) belongs to, or nullopt when
// it lies in none that is checked.
std::optional<std::string> LayerOf(const std::string& file) {
    for (const char* layer : {"platform/qt", "app/forms", "platform", "geometry", "figure"}) {
        if (file.starts_with(std::string(layer) + "/"))
            return layer;
    }
    for (const std::string& part : kEngineParts) {
        if (file.starts_with(part + "/"))
            return part;
    }
    return std::nullopt;
}

// The included name of a line "#include <name>" or "#include "name"" (blanks allowed around the
// '#'), with its opening delimiter; nullopt for any other line.
std::optional<std::pair<char, std::string>> IncludedName(std::string_view line) {
    const auto skipBlanks = [&line] {
        while (!line.empty() && (line.front() == ' ' || line.front() == '\t'))
            line.remove_prefix(1);
    };
    skipBlanks();
    if (!line.starts_with('#'))
        return std::nullopt;
    line.remove_prefix(1);
    skipBlanks();
    if (!line.starts_with("include"))
        return std::nullopt;
    line.remove_prefix(7);
    skipBlanks();
    if (line.empty() || (line.front() != '"' && line.front() != '<'))
        return std::nullopt;
    const char open = line.front();
    const std::size_t end = line.find(open == '"' ? '"' : '>', 1);
    if (end == std::string_view::npos)
        return std::nullopt;
    return std::pair{open, std::string(line.substr(1, end - 1))};
}

// Whether an include crosses the layers upward: a quoted name whose folder the layer may not
// name, Qt outside platform/qt, or the real-window backend in a form.
bool CrossesUpward(const std::string& layer, char open, const std::string& name) {
    if (open == '<')
        return layer != "platform/qt" && name.starts_with('Q');
    if (layer == "app/forms")
        return name.starts_with("platform/qt/");
    if (name.starts_with("platform/qt/"))
        return layer != "platform/qt";
    std::size_t slash = name.find('/');
    if (slash != std::string::npos && name.starts_with("engine/"))
        slash = name.find('/', slash + 1);
    if (slash == std::string::npos)
        return true;  // a name without a folder is no file of these layers
    return !kAllowedFolders.at(layer).contains(name.substr(0, slash));
}

// "<file> -> <included>" for each upward include of one file's text.
std::vector<std::string> UpwardIncludes(const std::string& file, const std::string& text) {
    std::vector<std::string> found;
    const std::optional<std::string> layer = LayerOf(file);
    if (!layer)
        return found;
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find('\n', start);
        if (end == std::string::npos)
            end = text.size();
        const std::string_view line(text.data() + start, end - start);
        if (const auto included = IncludedName(line);
            included && CrossesUpward(*layer, included->first, included->second))
            found.push_back(file + " -> " + included->second);
        start = end + 1;
    }
    return found;
}

TEST(LayerIncludes, TheRuleOnSingleLines) {
    const struct {
        const char* file;
        const char* line;
        bool upward;
    } cases[] = {
        {"geometry/A.cpp", "#include \"app/Globals.h\"", true},
        {"geometry/A.cpp", "#include \"engine/bodygroups/Grouper.h\"", true},
        {"geometry/A.cpp", "#include \"platform/Path.h\"", false},
        {"figure/A.h", "  #  include \"engine/B.h\"", true},
        {"figure/A.h", "#include \"geometry/Vector.h\"", false},
        {"engine/runs/A.cpp", "#include \"figure/cr2Node.h\"", false},
        {"engine/runs/A.cpp", "#include \"app/forms/SettingsForm.h\"", true},
        {"engine/runs/A.cpp", "#include \"tools/figurekit/FigureKit.h\"", true},
        {"engine/runs/A.cpp", "#include <vector>", false},
        {"engine/runs/A.cpp", "// #include \"app/MainForm.h\"", false},
        {"engine/runs/A.cpp", "#include \"engine/influences/GetInfluences.h\"", false},
        {"engine/runs/A.cpp", "#include \"engine/Loose.h\"", true},
        {"engine/influences/A.cpp", "#include \"engine/runs/RunSteps.h\"", true},
        {"engine/influences/A.cpp", "#include \"engine/fixmorphs/FixMorph.h\"", true},
        {"engine/influences/A.cpp", "#include \"engine/files/WriteFailure.h\"", false},
        {"engine/fixmorphs/A.cpp", "#include \"engine/fixmorphs/MorphRecipe.h\"", false},
        {"engine/bodygroups/A.cpp", "#include \"engine/influences/PointGrid.h\"", true},
        {"engine/files/A.cpp", "#include \"engine/runs/RunSteps.h\"", true},
        {"app/forms/A.cpp", "#include \"engine/runs/AddMorphs.h\"", false},
        {"platform/A.cpp", "#include \"geometry/Vector.h\"", true},
        {"platform/A.cpp", "#include \"platform/qt/QtBackend.h\"", true},
        {"platform/ui/A.cpp", "#include <QWidget>", true},
        {"platform/qt/A.cpp", "#include <QWidget>", false},
        {"platform/qt/A.cpp", "#include \"app/MainForm.h\"", true},
        {"app/forms/A.cpp", "#include \"platform/qt/QtBackend.h\"", true},
        {"app/forms/A.cpp", "#include \"app/MainForm.h\"", false},
        {"app/A.cpp", "#include \"platform/qt/QtBackend.h\"", false},  // app/ may include all
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.file) + ": " + c.line);
        EXPECT_EQ(UpwardIncludes(c.file, c.line).size(), c.upward ? 1u : 0u);
    }
}

TEST(LayerIncludes, EveryEngineFileLiesInTheFolderOfItsPart) {
    const std::filesystem::path root(FITLOOM_SOURCE_DIR);
    std::vector<std::string> loose;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(root / "engine")) {
        const std::string file = std::filesystem::relative(entry.path(), root).generic_string();
        if (entry.is_regular_file() && !LayerOf(file))
            loose.push_back(file);
    }
    EXPECT_TRUE(loose.empty()) << "outside the engine's part folders: " << loose.front();
}

TEST(LayerIncludes, NoFileOfTheLowerLayersIncludesUpward) {
    const std::filesystem::path root(FITLOOM_SOURCE_DIR);
    std::vector<std::string> upward;
    std::size_t scanned = 0;
    for (const char* folder : {"platform", "geometry", "figure", "engine", "app/forms"}) {
        for (const auto& entry : std::filesystem::recursive_directory_iterator(root / folder)) {
            const std::string extension = entry.path().extension().string();
            if (!entry.is_regular_file() || (extension != ".h" && extension != ".cpp"))
                continue;
            ++scanned;
            const std::string file = std::filesystem::relative(entry.path(), root).generic_string();
            for (const std::string& include :
                 UpwardIncludes(file, ReadNativeFile(entry.path().string())))
                upward.push_back(include);
        }
    }
    ASSERT_GT(scanned, 100u);  // the folders were found

    std::vector<std::string> unknown;
    for (const std::string& include : upward)
        if (!kKnownUpwardIncludes.contains(include))
            unknown.push_back(include);
    EXPECT_TRUE(unknown.empty()) << "upward includes:\n"
                                 << [&unknown] {
                                        std::string list;
                                        for (const std::string& u : unknown) list += u + "\n";
                                        return list;
                                    }();
    // A known one that is gone is taken off the list, so the list shows what is left.
    for (const std::string& known : kKnownUpwardIncludes)
        EXPECT_NE(std::find(upward.begin(), upward.end(), known), upward.end())
            << known << " is no longer in the tree";
}

}  // namespace
