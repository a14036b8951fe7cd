// The steps both pipelines share, with a recorder for the reports and scripted dialogs: what
// each says, in order, and where it stops.
#include "engine/runs/RunSteps.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "figure/cr2Node.h"
#include "platform/Path.h"
#include "tests/support/RecordingReports.h"
#include "tests/support/ScopedDataFolder.h"
#include "tests/support/WorkingFolder.h"

namespace {

using Events = std::vector<std::string>;

// One triangle in one group, so a successful load must report 3 vertices and 1 face.
constexpr const char* kTriangle = "v 0 0 0\r\nv 1 0 0\r\nv 0 1 0\r\ng shirt\r\nf 1 2 3\r\n";

// GoogleTest builds a fresh fixture for each test, so the folder and the event list are never
// shared between tests. Within a test the recorder keeps adding to the same list, which is why the
// tests clear it before each further run they compare.
class RunStepsTest : public ::testing::Test {
  protected:
    std::string Runtime() const { return folder_.Path() + "\\P"; }
    // Only a path: no test here writes this file, so the choice of clothing and output is checked
    // on the text of the path alone.
    std::string Clothing() const { return Runtime() + "\\Runtime\\libraries\\character\\S.cr2"; }

    WorkingFolder folder_;
    RecordingReports recorder_;
    // Must stay declared after recorder_: members are initialised in declaration order, and the
    // sink is made from the recorder.
    ReportSink reports_ = recorder_.Reports();
};

TEST_F(RunStepsTest, ARunOpensWithItsNameAndRuntimesOrStopsWithoutAny) {
    EXPECT_FALSE(OpenRun(reports_, "Add Morphs", {}));
    // The blank line and the run's name are logged before the runtimes are checked, so a refused
    // run still shows which conversion it was.
    EXPECT_EQ(recorder_.events, (Events{"log: ", "log: Starting conversion: Add Morphs",
                                        "log: Aborting conversion: no runtime directories defined.",
                                        "error[no_runtime]: No Runtime directories are defined."}));
    recorder_.events.clear();
    EXPECT_TRUE(OpenRun(reports_, "Convert Clothing", {"C:\\A", "D:\\B"}));
    EXPECT_EQ(recorder_.events, (Events{"log: ", "log: Starting conversion: Convert Clothing",
                                        "log: Runtime list:", "log: \tC:\\A", "log: \tD:\\B"}));
}

// The clothing has to lie under one of the runtimes. The output path is then either derived from
// it or, with the override on, asked for in a dialog.
TEST_F(RunStepsTest, TheClothingsRuntimeAndTheOutputFigureFile) {
    const struct {
        const char* name;
        std::string clothing;
        bool overridden;
        // An empty optional stands for a cancelled dialog. The Default row has one too and still
        // succeeds, which shows that the answer plays no part while the override is off. In the
        // Chosen row "C:\Out\dress" comes back as "C:\Out\dress.cr2", with the extension added.
        std::optional<std::string> dialogAnswer;
        bool chosen;
        Events last;  // the events after the clothing's log lines
    } cases[] = {
        {"Default",
         Clothing(),
         false,
         std::nullopt,
         true,
         {"status: Getting output cr2 name.", "log: Output cr2 file name: ",
          "log: \t" + Runtime() + "\\Runtime\\libraries\\character\\!Converted\\Morphing - S.cr2"}},
        {"NotInARuntime",
         "C:\\Elsewhere\\S.cr2",
         false,
         std::nullopt,
         false,
         {"log: Aborting conversion: clothing not in valid runtime folder",
          "error[clothing_not_in_runtime]: Clothing not in valid Runtime directory."}},
        {"Cancelled",
         Clothing(),
         true,
         std::nullopt,
         false,
         {"status: Getting output cr2 name.",
          "log: User cancelled conversion while choosing cr2 save location",
          "status: Conversion cancelled."}},
        {"Chosen",
         Clothing(),
         true,
         "C:\\Out\\dress",
         true,
         {"status: Getting output cr2 name.",
          "log: Output cr2 file name: ", "log: \tC:\\Out\\dress.cr2"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        recorder_.events.clear();
        AdvancedOptions advanced;
        advanced.overrideCr2Path = c.overridden;
        RunDialogs dialogs;
        dialogs.chooseOutputCr2Path = [&c] { return c.dialogAnswer; };
        ClothingAndOutput chosen;
        // "Morphing" becomes the prefix of the default name: S.cr2 turns into "!Converted\Morphing
        // - S.cr2" in the character library.
        EXPECT_EQ(ChooseClothingAndOutputCr2(reports_, dialogs, advanced, {Runtime()}, c.clothing,
                                             "Morphing", chosen),
                  c.chosen);
        // These events come first in all four rows, even for clothing outside the runtimes: the
        // progress reset and the clothing's name are reported before anything can stop the step.
        const Events opening = {"progress: 0.000000",
                                "text: ",
                                "colour",
                                "status: Reading clothing cr2 name.",
                                "log: Cr2 base file name: ",
                                "log: \tS.cr2",
                                "log: Clothing cr2 file: ",
                                "log: \t" + c.clothing};
        Events expected = opening;
        expected.insert(expected.end(), c.last.begin(), c.last.end());
        EXPECT_EQ(recorder_.events, expected);
    }
}

// A mesh that is not at its recorded path leads to one question and at most one file dialog. Batch
// mode asks nothing and fails at once.
TEST_F(RunStepsTest, AMissingMeshIsLocatedOnceOutsideBatchMode) {
    folder_.Write("located.obj", kTriangle);
    // Never written, so the first load fails in every row. LocatedMeshEmpty gives the same path as
    // the user's choice to make the second load fail as well.
    const std::string missing = folder_.Path() + "\\missing.obj";
    const std::string located = folder_.Path() + "\\located.obj";
    const std::string aborted = "log: Aborting conversion: could not load clothing object";
    const std::string error = "error[no_clothing_obj]: Could not load clothing OBJ file.";
    const struct {
        const char* name;
        bool batchMode;
        bool yes;
        // The BatchMode and Declined rows hold the path of a good mesh, yet are expected to fail:
        // were the dialog used there, the mesh would load and the row would break.
        std::optional<std::string> locatedPath;
        bool loaded;
        Events after;  // the events after "Loading clothing object."
    } cases[] = {
        {"BatchMode", true, true, located, false, {"log: Clothing object not found.", error}},
        {"Declined",
         false,
         false,
         located,
         false,
         {"log: Clothing object not found.  asking user to locate...",
          "log: \tUser declined to locate clothing object.", aborted, error}},
        {"DialogCancelled",
         false,
         true,
         std::nullopt,
         false,
         {"log: Clothing object not found.  asking user to locate...",
          "log: \tUser locating file...",
          "log: \tUser cancelled out of clothing object locate dialog", aborted, error}},
        {"Located",
         false,
         true,
         located,
         true,
         {"log: Clothing object not found.  asking user to locate...",
          "log: \tUser locating file...", "log: \tNew clothing obj file location: ",
          "log: \t\t" + located, "log: Clothing object loaded"}},
        {"LocatedMeshEmpty",
         false,
         true,
         missing,
         false,
         {"log: Clothing object not found.  asking user to locate...",
          "log: \tUser locating file...",
          "log: \tNew clothing obj file location: ", "log: \t\t" + missing,
          "log: Aborting conversion: could not load clothing object from user-specified file",
          error}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        recorder_.events.clear();
        std::vector<std::string> questions;
        RunDialogs dialogs;
        // Records each question as "caption: text", so both the number of questions and their
        // wording can be checked after the call.
        dialogs.askYesNo = [&](const std::string& text, const std::string& caption) {
            questions.push_back(caption + ": " + text);
            return c.yes;
        };
        dialogs.locateClothingMesh = [&c] { return c.locatedPath; };
        ClothingMesh clothing;
        clothing.objPath = missing;
        clothing.objFileName = "missing.obj";

        // The clothing record is passed in with its path and file name set. On success the same
        // record carries the counts of the mesh the user located.
        EXPECT_EQ(LoadClothingMesh(reports_, dialogs, c.batchMode, clothing), c.loaded);
        Events expected = {"status: Loading clothing object."};
        expected.insert(expected.end(), c.after.begin(), c.after.end());
        EXPECT_EQ(recorder_.events, expected);
        // One question even when the located file fails to load too: the user is not asked a
        // second time.
        EXPECT_EQ(questions.size(), c.batchMode ? 0u : 1u);
        // Batch mode leaves the list empty, so questions[0] may only be read behind this check.
        if (!questions.empty()) {
            EXPECT_EQ(questions[0],
                      "Could not locate clothing OBJ file: FL could not find the "
                      "clothing obj file \"missing.obj\" at:\n\n" +
                          platform::ShownPath(missing) +
                          "\n\nWould you like to locate the "
                          "\"missing.obj\" file yourself?");
        }
        if (c.loaded) {
            EXPECT_EQ(clothing.vertexCount, 3u);
            EXPECT_EQ(clothing.faceCount, 1u);
        }
    }
}

TEST_F(RunStepsTest, TheRunEndsWithTheCountsOrStopsWhenTheFigureFileCannotBeWritten) {
    folder_.Write("S.cr2", "{\nfigure\n{\nname S\n}\n}\n");
    folder_.Write("figures/keep", "");  // the reader's working copy goes there
    // Has to be in place before LoadCr2File, because the reader puts its working copy in the
    // "figures" folder under the data folder.
    const ScopedDataFolder data(folder_.Path());
    cr2Node tree;
    std::string loadError;
    ASSERT_TRUE(tree.LoadCr2File(folder_.Path() + "\\S.cr2", loadError)) << loadError;
    ClothingMesh clothing;
    // Set by hand, as no mesh is loaded here. 12345 is large enough to show the thousands
    // separator in the closing line, "12,345 vertices".
    clothing.vertexCount = 12345;
    clothing.faceCount = 2;
    ClothingAndOutput chosen;
    chosen.clothingPath = folder_.Path() + "\\S.cr2";
    chosen.outputCr2Path = folder_.Path() + "\\out.cr2";
    platform::StagedFileSet outputs;

    // The tree is saved to chosen.outputCr2Path, while the counts in the closing report come from
    // the clothing record.
    EXPECT_TRUE(SaveAndFinishRun(reports_, tree, chosen, clothing, outputs));
    ASSERT_FALSE(recorder_.events.empty());
    EXPECT_EQ(recorder_.events.front(), "status: Saving target clothing cr2 file.");
    // rfind with position 0 returns 0 only if the text starts with the prefix. The rest of the
    // line is left out of the comparison because the time taken differs from run to run.
    EXPECT_EQ(
        recorder_.events.back().rfind("final: Done(12,345 vertices, 2 polygons)  Converted in ", 0),
        0u)
        << recorder_.events.back();
    EXPECT_EQ(recorder_.Logs().at(0), "Clothing cr2 file saved.");

    recorder_.events.clear();
    // The folder "no folder" is not created, so the figure file cannot be written and the run must
    // end in an error, not in the "final" report.
    chosen.outputCr2Path = folder_.Path() + "\\no folder\\out.cr2";
    EXPECT_FALSE(SaveAndFinishRun(reports_, tree, chosen, clothing, outputs));
    // An ASSERT, since the next line reads events[2] and would run past the end of a shorter list.
    ASSERT_EQ(recorder_.events.size(), 3u);
    EXPECT_EQ(recorder_.events[2].rfind("error: Could not write ", 0), 0u) << recorder_.events[2];
}

}  // namespace
