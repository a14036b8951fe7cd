// Both pipelines on the figure kit with their choices as plain values, a recorder for the
// reports and no window: what a run writes, and the reports it ends with.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "app/FigureCatalogue.h"
#include "app/FigureListText.h"
#include "engine/runs/AddMorphs.h"
#include "engine/runs/ConversionPaths.h"
#include "engine/runs/ConvertClothing.h"
#include "figure/cr2Node.h"
#include "geometry/WavefrontOBJ.h"
#include "platform/DataFolder.h"
#include "tests/support/RecordingReports.h"
#include "tests/support/ScopedDataFolder.h"
#include "tests/support/TestFiles.h"
#include "tests/support/WorkingFolder.h"
#include "tools/figurekit/FigureKit.h"
#include "tools/figurekit/ShellAlphabet.h"

namespace {

// Writes a small figure kit into a temporary data folder and fills the choices of both pipelines
// from it, so that a test changes only what it is about.
class PipelinesOnPlainChoicesTest : public ::testing::Test {
  protected:
    void SetUp() override {
        figurekit::UseShellScrambleAlphabet();
        runtime_ = dataFolder + "\\runtime";
        ASSERT_EQ(
            figurekit::WriteFigureKit({dataFolder, runtime_, /*lowOnly=*/true, /*seed=*/1}).error,
            "");
        // The output folders, which the main window makes in every runtime folder.
        folder_.Write("runtime/Runtime/geometries/!Converted/keep", "");
        folder_.Write("runtime/Runtime/libraries/character/!Converted/keep", "");
        std::vector<FigureInfo> figures = ParseFigureList(folder_.Read("figure_list.txt"));
        for (FigureInfo& figure : figures)
            figure.vertexListPath = FigureVertexListPath(figure.name, 0);
        // The choices need two different figures, "Figure A" to convert from and "Figure B" to
        // convert to.
        ASSERT_GE(figures.size(), 2u);
        // Rows in catalogue order, as the figure lists show them.
        Choose(choices_, figures);
        Choose(addMorphs_, figures);
        choices_.toRow = RowOf(figures, "Figure B");
        // Row i stands for figure i, so a row found by RowOf can serve directly as the list
        // selection.
        for (std::size_t i = 0; i < figures.size(); ++i)
            choices_.toFigureIndex.push_back(static_cast<int>(i));
    }

    // Gives -1 when the name is missing, the usual value for no selection.
    static int RowOf(const std::vector<FigureInfo>& figures, const std::string& name) {
        const auto found = std::find_if(figures.begin(), figures.end(),
                                        [&name](const FigureInfo& f) { return f.name == name; });
        return found == figures.end() ? -1 : static_cast<int>(found - figures.begin());
    }

    // Fills the part both kinds of choices share, through their common base. The indices are
    // appended, so call it once per object; a second call would list each figure twice.
    void Choose(RunChoices& choices, const std::vector<FigureInfo>& figures) const {
        choices.runtimes = {runtime_};
        choices.figures = figures;
        for (std::size_t i = 0; i < figures.size(); ++i)
            choices.fromFigureIndex.push_back(static_cast<int>(i));
        choices.fromRow = RowOf(figures, "Figure A");
        choices.clothingPath = runtime_ + "\\Runtime\\libraries\\character\\" +
                               figurekit::kKitLibraryFolder + "\\Shirt.cr2";
    }

    WorkingFolder folder_;
    // Needs folder_ to be constructed already, so it has to stay below it.
    ScopedDataFolder dataFolder_{folder_.Path()};
    std::string runtime_;
    ConversionChoices choices_;
    AddMorphsChoices addMorphs_;
    RecordingReports recorder_;
};

// No dialogs are supplied, so the outputs must land on the default paths. Loading both files again
// shows that they are readable, not merely present.
TEST_F(PipelinesOnPlainChoicesTest, ConvertClothingWritesTheMeshAndFigureAndEndsWithTheCounts) {
    ConvertClothing(choices_, RunDialogs{}, recorder_.Reports());

    ASSERT_FALSE(recorder_.events.empty());
    // Events are recorded as kind, colon and text. The final report must be the last of them, and
    // its counts after "Done(" are left unchecked.
    EXPECT_EQ(recorder_.events.back().rfind("final: Done(", 0), 0u) << recorder_.events.back();
    EXPECT_EQ(recorder_.Count("error"), 0);
    const std::vector<std::string> logs = recorder_.Logs();
    EXPECT_EQ(logs.at(1), "Starting conversion: Convert Clothing");
    EXPECT_NE(std::find(logs.begin(), logs.end(), "Conversion completed! :)"), logs.end());
    WavefrontOBJ converted;
    converted.Load(DefaultOutputObjPath(runtime_, "Figure B", "Shirt.obj"));
    EXPECT_FALSE(converted.vertices.empty());
    cr2Node figure;
    std::string error;
    EXPECT_TRUE(figure.LoadCr2File(DefaultOutputCr2Path(runtime_, "Figure B", "Shirt.cr2"), error))
        << error;
}

TEST_F(PipelinesOnPlainChoicesTest, ConvertingToTheSameFigureStopsWithItsError) {
    // The same row in both lists is the same figure, because both index lists are filled in the
    // same order.
    choices_.toRow = choices_.fromRow;
    ConvertClothing(choices_, RunDialogs{}, recorder_.Reports());
    // Guards the index size() - 2 below, which would wrap around with fewer than two events.
    ASSERT_GE(recorder_.events.size(), 2u);
    EXPECT_EQ(recorder_.events[recorder_.events.size() - 2],
              "log: Aborting conversion: converting between the same figure.");
    EXPECT_EQ(recorder_.events.back(), "error: Converting between same figure.");
}

// Fix morphs alone are enough for a run; no other morph is chosen. The output carries "Morphing"
// where a conversion puts the target figure's name.
TEST_F(PipelinesOnPlainChoicesTest, AddMorphsSavesTheClothingWithTheFixMorphs) {
    addMorphs_.addFixMorphs = true;
    addMorphs_.fixMorphs = {{0.0, "Whole Body"}};
    AddMorphs(addMorphs_, dataFolder, RunDialogs{}, recorder_.Reports());

    ASSERT_FALSE(recorder_.events.empty());
    EXPECT_EQ(recorder_.events.back().rfind("final: Done(", 0), 0u) << recorder_.events.back();
    cr2Node saved;
    std::string error;
    ASSERT_TRUE(saved.LoadCr2File(DefaultOutputCr2Path(runtime_, "Morphing", "Shirt.cr2"), error))
        << error;
    const std::vector<std::string> morphs = saved.GetMorphNames();
    // Looks for the name among all morphs, since the shirt has morphs of its own.
    EXPECT_NE(std::find(morphs.begin(), morphs.end(), "Whole Body"), morphs.end());
}

}  // namespace
