// The engine operations with their options read from the main window at the moment of the call.
#include "app/WindowOptions.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/Globals.h"
#include "app/MainForm.h"
#include "platform/Exceptions.h"
#include "platform/NumberText.h"
#include "tests/app/ShellFixture.h"

namespace {

// ---- Fix morphs through the main window and the data folder

using FixMorphDeltaWindowTest = ShellTest;

// The amount is a tenth of the number in the edit: "1" gives 0.1 and "-20" gives -2.0, so negative
// amounts are taken as they are.
TEST_F(FixMorphDeltaWindowTest, PokeThroughAmountFollowsTheBoxAndTheLocale) {
    EXPECT_EQ(PokeThroughAmount(*MainForm), 0.0);  // box off: the text is not read
    MainForm->PokeCheck->SetChecked(true);
    EXPECT_DOUBLE_EQ(PokeThroughAmount(*MainForm), 0.1);  // the edit starts with "1"
    MainForm->PokeEdit->SetText("-20");
    EXPECT_DOUBLE_EQ(PokeThroughAmount(*MainForm), -2.0);
    {
        // In force for this block. The first character is the decimal separator, so "1,5" reads as
        // 1.5 and gives 0.15.
        platform::ScopedNumberLocale comma({',', '.'});
        MainForm->PokeEdit->SetText("1,5");
        EXPECT_DOUBLE_EQ(PokeThroughAmount(*MainForm), 0.15);
    }
    MainForm->PokeEdit->SetText("x");
    // With the box checked, text that is no number throws instead of counting as 0, and the
    // exception also comes out of BuildFixMorphDelta.
    EXPECT_THROW(PokeThroughAmount(*MainForm), platform::EConvertError);
    EXPECT_THROW(BuildFixMorphDelta(MainForm, 3), platform::EConvertError);
}

TEST_F(FixMorphDeltaWindowTest, ReadsTheWindowsWeightsAtItsQuality) {
    folder_.Write("figures/fix morphs/Whole Body_medium.dif", "0 1 0 0\r\n1 0 2 0\r\n");
    folder_.Write("figures/fix morphs/Whole Body_low.dif", "0 100 0 0\r\n");
    folder_.Write("figures/fix morphs/Chest_medium.dif", "1 0 0 1");
    MainForm->QualityCombo->SetItemIndex(1);
    MainForm->fixMorphs = {{0, "Whole Body"}, {0.5, "Chest"}, {1, "Missing"}};
    MainForm->PokeCheck->SetChecked(true);  // "1": 0.1 on "Whole Body"

    const WavefrontOBJ deltas = BuildFixMorphDelta(MainForm, 2);

    ASSERT_EQ(deltas.vertices.size(), 2u);
    EXPECT_DOUBLE_EQ(deltas.vertices[0].x, 0.1);
    EXPECT_DOUBLE_EQ(deltas.vertices[1].y, 0.2);
    EXPECT_DOUBLE_EQ(deltas.vertices[1].z, 0.5);
    // With three fix morphs that is 2/3, cut to 66, so the one without a file still counts as a
    // step.
    EXPECT_EQ(MainForm->ProgressBar->Position(), 66);  // the last step is (m - 1) / m
}

// The recipe holds a name and then its weight: "Belly" times 2 turns the record's z of 1 into 2.
// The result holds offsets, not positions, so the second vertex is zero although the base has it
// at (1, 1, 1).
TEST_F(FixMorphDeltaWindowTest, ComposesTheFromFiguresRecipe) {
    folder_.Write("figures/fix morphs/Belly_high.dif", "0 0 0 1\r\n");
    folder_.Write("figures/FigA/morphs/Big Belly.txt", "Belly\r\n2\r\n");
    MainForm->QualityCombo->SetItemIndex(2);
    WavefrontOBJ base;
    base.vertices = {{0, 0, 0}, {1, 1, 1}};

    EXPECT_EQ(ComposeMorphFromFixMorphs(MainForm, base, "FigA", "Big Belly").vertices,
              (std::vector<Vector>{{0, 0, 2}, {0, 0, 0}}));
    // A recipe that does not exist gives one zero vector for each vertex of the base, not an empty
    // list.
    EXPECT_EQ(ComposeMorphFromFixMorphs(MainForm, base, "FigA", "No Recipe").vertices,
              (std::vector<Vector>(2, zeroVector)));
}

// The files lie exactly where the names would lead, one level above the folders normally read.
// Zero offsets therefore mean that the name was refused, not that nothing was found there. Both
// kinds of slash count as a path, and both recipe names and fix-morph names are checked.
TEST_F(FixMorphDeltaWindowTest, NamesWithAPathAreSkippedWithALogLine) {
    folder_.Write("figures/Belly_low.dif", "0 0 0 1\r\n");
    folder_.Write("figures/FigA/morphs/Sneaky.txt", "..\\Belly\r\n1\r\n");
    folder_.Write("figures/FigA/Outside.txt", "Belly\r\n1\r\n");
    WavefrontOBJ base;
    base.vertices = {{0, 0, 0}};

    EXPECT_EQ(ComposeMorphFromFixMorphs(MainForm, base, "FigA", "Sneaky").vertices[0], zeroVector);
    EXPECT_EQ(ComposeMorphFromFixMorphs(MainForm, base, "FigA", "..\\Outside").vertices[0],
              zeroVector);
    MainForm->fixMorphs = {{1, "../Belly"}};
    EXPECT_EQ(BuildFixMorphDelta(MainForm, 1).vertices[0], zeroVector);

    // The log is a buffered stream that is still open, so without the flush the file read next
    // could lack the latest lines.
    MainForm->debugLog.flush();
    const std::string log = folder_.Read("debug.txt");
    EXPECT_NE(log.find("\tSkipped the fix morph \"..\\Belly\": its name holds a path.\r\n"),
              std::string::npos);
    EXPECT_NE(log.find("\tSkipped the morph recipe \"..\\Outside\": its name holds a path.\r\n"),
              std::string::npos);
    EXPECT_NE(log.find("\tSkipped the fix morph \"../Belly\": its name holds a path.\r\n"),
              std::string::npos);
}

// ---- The influence file

using InfluenceFilePathWindowTest = ShellTest;

// The name is built from the figure, the clothing file with its extension and case kept, and the
// quality: row 1 gives _medium and row 2 _high. "_noHHF" is added only while the head-hands-feet
// box is unchecked, so influences for the cut and the whole figure never share a file.
TEST_F(InfluenceFilePathWindowTest, ReadsQualityAndHeadHandsFeetFromTheMainWindow) {
    MainForm->QualityCombo->SetItemIndex(1);
    MainForm->FingerCheck->SetChecked(false);
    EXPECT_EQ(InfluenceFilePath(*MainForm, "Figure B", "Dress.OBJ"),
              dataFolder + "\\influences\\Figure B - Dress.OBJ_medium_noHHF.inf");
    MainForm->QualityCombo->SetItemIndex(2);
    MainForm->FingerCheck->SetChecked(true);
    EXPECT_EQ(InfluenceFilePath(*MainForm, "Figure B", "Dress.OBJ"),
              dataFolder + "\\influences\\Figure B - Dress.OBJ_high.inf");
}

}  // namespace
