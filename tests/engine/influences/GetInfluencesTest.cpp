/*
 * Checks the entry point that supplies the influences of a figure on a clothing mesh, either from
 * a saved file or by calculation. A saved file is used only if its check file matches the meshes
 * at hand and its text fits them; otherwise the table is calculated by scan or by grid and, on
 * request, saved with a new check. The tests compare the tables with the direct computations, the
 * files with the writers' output, and the reported log lines with the path taken. A failed save is
 * only logged, while unusable meshes return an error text.
 */
#include "engine/influences/GetInfluences.h"

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <limits>
#include <sstream>

#include "engine/influences/InfluenceCheck.h"
#include "engine/influences/InfluenceFile.h"
#include "engine/influences/InfluenceScan.h"
#include "engine/influences/Transformer.h"
#include "platform/Path.h"
#include "tests/engine/influences/TableComparison.h"
#include "tests/support/RecordingReports.h"
#include "tests/support/SyntheticPoints.h"
#include "tests/support/TempFolder.h"
#include "tests/support/TestFiles.h"

namespace {

using Lines = std::vector<std::string>;

// Holds one pair of seeded random meshes and the path of their influence file in a fresh temporary
// folder. Tests change the meshes or the files between calls to Get to steer it to reading or
// calculating.
class GetInfluencesTest : public ::testing::Test {
  protected:
    void SetUp() override { ASSERT_TRUE(platform::CreateFolder(folder_.Path() + "\\influences")); }

    // Clearing the events first means that Logs() and events describe the latest call alone, even
    // when a test calls this several times.
    std::string Get(bool save, bool faster, InfluenceTable& table) {
        recorder_.events.clear();
        return GetInfluences(path_, figure_, clothing_, table, save, faster, recorder_.Reports());
    }
    std::string FileText() const { return ReadFile(path_); }
    std::string CheckText() const { return ReadFile(InfluenceCheckPath(path_)); }
    // A file that passes the check for the meshes as they are now.
    void WriteFileText(const std::string& text) const {
        // The check is made from the current meshes, so bad text gets past it and is turned down
        // only when it is parsed. Without a matching check the text would not be read at all.
        WriteFile(path_, text);
        WriteFile(InfluenceCheckPath(path_), InfluenceCheckText(figure_, clothing_) + "\r\n");
    }
    // The reference table, calculated afresh from the current meshes; call it after changing them,
    // not before.
    InfluenceTable Scanned() const {
        InfluenceTable table;
        ComputeInfluencesByScan(figure_, clothing_, table, ReportSink{});
        return table;
    }

    // Members are initialised in the order of declaration, so folder_ must stay above path_, which
    // is built from it.
    TempFolder folder_;
    std::string path_ = folder_.Path() + "\\influences\\Figure A - Shirt.obj_low_noHHF.inf";
    std::vector<Vector> figure_ = synthetic::RandomPoints(11, 300, 0.1);
    std::vector<Vector> clothing_ = synthetic::RandomPoints(12, 250, 0.1);
    RecordingReports recorder_;
};

TEST_F(GetInfluencesTest, ComputesSavesThenReadsTheSavedFile) {
    InfluenceTable computed;
    EXPECT_EQ(Get(true, false, computed), "");
    EXPECT_TRUE(SameTable(computed, Scanned()));
    EXPECT_EQ(recorder_.Logs(),
              (Lines{"\tNo influences file found. Calculating...", "\tDone calculating influences",
                     "Done writing influences to file."}));
    EXPECT_EQ(recorder_.events[1], "status: Calculating influences.");
    std::ostringstream expected;
    WriteInfluences(expected, computed);
    EXPECT_EQ(FileText(), expected.str());
    EXPECT_EQ(CheckText(), InfluenceCheckText(figure_, clothing_) + "\r\n");

    // The file now exists, so it is read even though the faster algorithm is asked for. The result
    // is compared with the parsed text, not with the computed table, so the test does not depend
    // on how many digits the file keeps.
    InfluenceTable read;
    EXPECT_EQ(Get(true, true, read), "");
    EXPECT_EQ(recorder_.Logs(), (Lines{"\tInfluences file found. Reading...",
                                       "\tDone reading nfluences from file."}));
    EXPECT_EQ(recorder_.events[1], "status: Reading influence file.");
    EXPECT_EQ(recorder_.events[2], "progress: 0.000000");
    InfluenceTable parsed;
    ParseInfluenceText(FileText(), figure_.size(), clothing_.size(), parsed);
    EXPECT_TRUE(SameTable(read, parsed));
}

// With saving off, the calculation must leave no file behind and log no line about writing.
TEST_F(GetInfluencesTest, FasterAlgorithmUsesTheGridAndSavingIsOptional) {
    InfluenceTable table;
    EXPECT_EQ(Get(false, true, table), "");
    InfluenceTable grid;
    Transformer transformer;
    transformer.ComputeInfluences(figure_, clothing_, grid, ReportSink{});
    EXPECT_TRUE(SameTable(table, grid));
    EXPECT_FALSE(platform::FileExists(path_));
    EXPECT_EQ(recorder_.Logs(), (Lines{"\tNo influences file found. Calculating...",
                                       "\tDone calculating influences"}));
}

TEST_F(GetInfluencesTest, FileThatDoesNotFitIsRecomputedAndReplaced) {
    // The first text is complete but holds 3 clothing vertices where the mesh has 250. The second
    // promises 2 and then stops.
    const std::string damaged[] = {
        "3\r\n1\r\n0 1\r\n1\r\n0 1\r\n1\r\n0 1\r\n",  // another clothing's file
        "2\r\n",                                      // ends early
    };
    for (const std::string& text : damaged) {
        WriteFileText(text);
        InfluenceTable table;
        EXPECT_EQ(Get(true, false, table), "");
        EXPECT_TRUE(SameTable(table, Scanned()));
        Lines logs = recorder_.Logs();
        // Reading is announced before the text turns out not to fit, so there are four lines:
        // reading, not used, calculated, written.
        ASSERT_EQ(logs.size(), 4u);
        EXPECT_EQ(logs[0], "\tInfluences file found. Reading...");
        // Finding the text at position 0 makes this a test of the beginning only; the reason that
        // follows differs between the two texts.
        EXPECT_EQ(logs[1].rfind("\tInfluences file not used: ", 0), 0u) << logs[1];
        EXPECT_EQ(logs[3], "Done writing influences to file.");
        InfluenceTable reread;
        EXPECT_EQ(ParseInfluenceText(FileText(), figure_.size(), clothing_.size(), reread), "");
    }
}

TEST_F(GetInfluencesTest, FolderInPlaceOfTheFileIsNotReadButComputedOn) {
    // The folder blocks both reading and saving. The call still returns no error and a full table,
    // and the folder must survive the failed save.
    ASSERT_TRUE(platform::CreateFolder(path_));  // a folder is a file that does not open
    InfluenceTable table;
    EXPECT_EQ(Get(true, false, table), "");
    EXPECT_TRUE(SameTable(table, Scanned()));
    Lines logs = recorder_.Logs();
    ASSERT_EQ(logs.size(), 3u) << ::testing::PrintToString(logs);
    EXPECT_EQ(logs[0], "\tNo influences file found. Calculating...");
    EXPECT_EQ(logs[2], "Could not write influences to file.");
    EXPECT_TRUE(platform::DirectoryExists(path_));
}

TEST_F(GetInfluencesTest, FailedWriteIsLoggedAndLeavesNoFile) {
    // Only the file's own folder is made again, not a whole missing path.
    path_ = folder_.Path() + "\\no such folder\\influences\\Figure A - Shirt.obj_low.inf";
    InfluenceTable table;
    // The table is what the caller needs, so a save that fails leaves the return value empty and
    // shows only in the log. Neither the influence file nor its check file may remain.
    EXPECT_EQ(Get(true, false, table), "");
    EXPECT_EQ(table.size(), clothing_.size());
    EXPECT_EQ(recorder_.Logs().back(), "Could not write influences to file.");
    EXPECT_FALSE(platform::FileExists(path_));
    EXPECT_FALSE(platform::FileExists(InfluenceCheckPath(path_)));
}

TEST_F(GetInfluencesTest, ARemovedInfluencesFolderIsMadeAgainBeforeSaving) {
    // SetUp has just made this folder and it is still empty. Unlike the path in the test above,
    // its parent exists, so saving can make it again.
    ASSERT_TRUE(platform::RemoveFile(folder_.Path() + "\\influences"));
    InfluenceTable table;
    EXPECT_EQ(Get(true, false, table), "");
    EXPECT_EQ(recorder_.Logs().back(), "Done writing influences to file.");
    std::ostringstream expected;
    WriteInfluences(expected, table);
    EXPECT_EQ(FileText(), expected.str());
    EXPECT_EQ(CheckText(), InfluenceCheckText(figure_, clothing_) + "\r\n");
}

// Influences saved for other meshes, or with no check file, are calculated again and saved with
// the check of the meshes at hand; without saving, the files stay as they were.
TEST_F(GetInfluencesTest, AFileForOtherMeshesIsCalculatedAgain) {
    const struct {
        const char* label;
        // A plain function pointer is enough because the lambdas below capture nothing; they get
        // what they change as arguments.
        void (*change)(std::vector<Vector>& figure, std::vector<Vector>& clothing,
                       const std::string& checkPath);
        const char* why;
    } cases[] = {
        {"ClothingVertexMoved",
         [](std::vector<Vector>&, std::vector<Vector>& clothing, const std::string&) {
             clothing[7].x += 0.01;
         },
         "it was calculated for other meshes"},
        {"TemplateVertexMoved",
         [](std::vector<Vector>& figure, std::vector<Vector>&, const std::string&) {
             figure[3].y -= 0.01;
         },
         "it was calculated for other meshes"},
        {"NoCheckFile",
         [](std::vector<Vector>&, std::vector<Vector>&, const std::string& checkPath) {
             ASSERT_TRUE(platform::RemoveFile(checkPath));
         },
         "it has no check file"},
    };
    // The changes are made to the fixture's own meshes, so each case starts again from these
    // copies.
    const std::vector<Vector> figure = figure_, clothing = clothing_;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        figure_ = figure;
        clothing_ = clothing;
        InfluenceTable first;
        // From the second case on, the files of the case before are still there. Those saved for a
        // moved vertex no longer match the restored meshes, so this call replaces them and each
        // case starts with files that fit.
        ASSERT_EQ(Get(true, false, first), "");
        c.change(figure_, clothing_, InfluenceCheckPath(path_));
        // Taken after the change, so that in the last case the removed check file is part of the
        // state that must stay as it was.
        const std::string oldFile = FileText(), oldCheck = CheckText();

        InfluenceTable unsaved;
        EXPECT_EQ(Get(false, false, unsaved), "");
        EXPECT_TRUE(SameTable(unsaved, Scanned()));
        EXPECT_EQ(FileText(), oldFile);
        EXPECT_EQ(CheckText(), oldCheck);

        InfluenceTable table;
        EXPECT_EQ(Get(true, false, table), "");
        EXPECT_TRUE(SameTable(table, Scanned()));
        // The check is made before the text is read, so the reason stands in the first line and no
        // line about reading comes before it. That gives three lines, against four for text that
        // fails to parse.
        EXPECT_EQ(recorder_.Logs(),
                  (Lines{std::string("\tInfluences file not used: ") + c.why + ". Calculating...",
                         "\tDone calculating influences", "Done writing influences to file."}));
        std::ostringstream expected;
        WriteInfluences(expected, table);
        EXPECT_EQ(FileText(), expected.str());
        EXPECT_EQ(CheckText(), InfluenceCheckText(figure_, clothing_) + "\r\n");
    }
}

// An empty clothing mesh is valid. Its file holds just the count 0, and the second call must
// accept that file as saved influences and not calculate again.
TEST_F(GetInfluencesTest, NoClothingVerticesSavesTheSingleLineZero) {
    clothing_.clear();
    InfluenceTable table;
    EXPECT_EQ(Get(true, false, table), "");
    EXPECT_TRUE(table.empty());
    EXPECT_EQ(FileText(), "0\r\n");
    EXPECT_EQ(Get(true, false, table), "");
    EXPECT_TRUE(table.empty());
    EXPECT_EQ(recorder_.Logs().back(), "\tDone reading nfluences from file.");
}

// The meshes are tested before any work is done, so both algorithms give the same error text and
// no file appears. Vertices are numbered from 1 in the message: the NaN at index 1 is reported as
// vertex 2.
TEST_F(GetInfluencesTest, MeshesThatCannotBeComputedOnFailWithAReason) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    struct Case {
        std::vector<Vector> figure;
        std::vector<Vector> clothing;
        const char* error;
    };
    const Case cases[] = {
        {{}, {{0, 0, 0}}, "Cannot calculate influences: the figure template has no vertices."},
        {{{0, 0, 0}, {1, nan, 0}},
         {{0, 0, 0}},
         "Cannot calculate influences: figure template vertex 2 has a coordinate that is not a "
         "finite number."},
        {{{0, 0, 0}},
         {{0, 0, 0}, {0, 0, 0}, {0, 0, -inf}},
         "Cannot calculate influences: clothing vertex 3 has a coordinate that is not a finite "
         "number."},
    };
    for (const Case& c : cases) {
        figure_ = c.figure;
        clothing_ = c.clothing;
        for (bool faster : {false, true}) {
            // The table starts with one entry so that the comparison below can show that a failed
            // call leaves the caller's table untouched; an empty table could not tell this from
            // clearing it.
            InfluenceTable table{{{1, 1.0}}};
            EXPECT_EQ(Get(true, faster, table), c.error);
            EXPECT_EQ(table, (InfluenceTable{{{1, 1.0}}}));
            EXPECT_EQ(recorder_.Logs().back(), std::string("\t") + c.error);
            EXPECT_FALSE(platform::FileExists(path_));
        }
    }
}

}  // namespace
