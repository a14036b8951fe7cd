/*
 * Checks the reading side of fix morphs: parsing records from text, finding the file for a name
 * and quality, and adding records to vertices on one side or both. The first tests work on text
 * and vectors in memory. Those on the fixture write real files under a temporary data folder and
 * go through the loader, which depends on the global dataFolder being set beforehand.
 */
#include "app/WindowOptions.h"
#include "engine/fixmorphs/FixMorphFile.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "app/Globals.h"
#include "tests/support/TempFolder.h"

namespace {

struct RecordsCase {
    const char* name;
    const char* text;
    std::vector<std::int64_t> indices;  // of the records read, in order
};

TEST(FixMorphFileTest, ReadsCompleteRecordsUpToTheFirstThatFails) {
    // In the second case the eight tokens form two records, 0 with (1, 2, 3) and 4 with (4, 4, 4),
    // wherever the lines break. Reading ends at the first bad record, so the well-formed record 2
    // after "1 x 5 6" is lost as well.
    const RecordsCase cases[] = {
        {"no final line end", "0 1 2 3\r\n5 -1 0.5 1e-2", {0, 5}},
        {"line breaks mean nothing", "0 1\n2 3 4\t\t4 4\n\n4", {0, 4}},
        {"record cut short", "0 1 2 3\n1 4 5\n", {0}},
        {"token that is not a number", "0 1 2 3\n1 x 5 6\n2 1 1 1\n", {0}},
        {"index that is not an integer", "0 1 2 3\n1.5 1 1 1\n", {0}},
        {"comma decimal is not a number", "0 1,5 2 3\n", {}},
        {"out-of-range indices are still read", "-1 1 1 1\n3 1 1 1\n", {-1, 3}},
        {"empty", "", {}},
    };
    for (const RecordsCase& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<std::int64_t> indices;
        for (const FixMorphRecord& record : ParseFixMorphRecords(c.text))
            indices.push_back(record.index);
        EXPECT_EQ(indices, c.indices);
    }
    const auto records = ParseFixMorphRecords("5 -1 0.5 1e-2");
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(records[0].delta, (Vector{-1, 0.5, 0.01}));
}

TEST(FixMorphFileTest, NamesTheFileOfEachQuality) {
    dataFolder = "C:\\data";
    // Quality 0, 1 and 2 choose the endings _low, _medium and _high; a null argument to
    // FixMorphQualityIndex counts as 0.
    EXPECT_EQ(FixMorphFilePath("Whole Body", 0),
              "C:\\data\\figures\\fix morphs\\Whole Body_low.dif");
    EXPECT_EQ(FixMorphFilePath("Chest", 1), "C:\\data\\figures\\fix morphs\\Chest_medium.dif");
    EXPECT_EQ(FixMorphFilePath("Chest", 2), "C:\\data\\figures\\fix morphs\\Chest_high.dif");
    EXPECT_EQ(FixMorphQualityIndex(nullptr), 0);
}

// Vertices at x = -1, 0 and 1; every record moves one of them by (0, 1, 0).
TEST(FixMorphFileTest, AppliesToTheChosenSideOnly) {
    const std::vector<FixMorphRecord> records = {
        {0, {0, 1, 0}}, {1, {0, 1, 0}}, {2, {0, 1, 0}}, {-1, {9, 9, 9}}, {3, {9, 9, 9}}};
    // The vertex at x = 0 belongs to both sides: side +1 moves x = 0 and 1, side -1 moves x = -1
    // and 0, and side 0 moves all three. The records for -1 and 3 have no vertex and are passed
    // over.
    const struct {
        int side;
        std::vector<double> movedY;
    } cases[] = {{0, {1, 1, 1}}, {+1, {0, 1, 1}}, {-1, {1, 1, 0}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.side);
        std::vector<Vector> vertices = {{-1, 0, 0}, {0, 0, 0}, {1, 0, 0}};
        AddFixMorphRecords(vertices, records, c.side);
        for (std::size_t i = 0; i < vertices.size(); ++i) EXPECT_EQ(vertices[i].y, c.movedY[i]);
    }
}

// The side test takes x before the addition: a record that crosses x = 0 still applies.
TEST(FixMorphFileTest, SideTestUsesThePositionBeforeTheAddition) {
    // 0.5 passes the test for side +1 and becomes -0.5. Had the second record been applied too, x
    // would end at -1.5.
    std::vector<Vector> vertices = {{0.5, 0, 0}};
    AddFixMorphRecords(vertices, {{0, {-1, 0, 0}}, {0, {-1, 0, 0}}}, +1);
    EXPECT_EQ(vertices[0].x, -0.5);  // the second record sees x = -0.5 and is not applied
}

// Points the global dataFolder at a temporary folder and clears it afterwards, so that the path
// does not carry over into later tests. The member folder_ is built before the constructor's body
// runs, so its path is ready there.
class FixMorphFilesTest : public ::testing::Test {
  protected:
    FixMorphFilesTest() {
        dataFolder = folder_.Path();
        std::filesystem::create_directories(folder_.Native() + "/figures/fix morphs");
    }
    ~FixMorphFilesTest() override { dataFolder.clear(); }

    // Binary mode keeps the CR LF in the text as given, with no translation on Windows.
    void Write(const std::string& relative, const std::string& text) {
        std::ofstream(folder_.Native() + "/" + relative, std::ios::binary) << text;
    }

    TempFolder folder_;
};

TEST_F(FixMorphFilesTest, ApplyCopiesTheWholeMeshAndReadsTheQualitysFile) {
    Write("figures/fix morphs/Belly_low.dif", "1 0 0 1\r\n");
    Write("figures/fix morphs/Belly_medium.dif", "1 0 0 5\r\n");
    WavefrontOBJ base;
    base.vertices = {{0, 0, 0}, {1, 1, 1}};
    base.faces = {{{0, -1, -1}, {1, -1, -1}}};
    base.faceGroups = {"body"};
    base.faceMaterials = {"skin"};
    base.groups = {"body"};

    // The quality given to the loader picks the file: z of vertex 1 becomes 1 + 1 = 2 from the low
    // file and 1 + 5 = 6 from the medium one.
    const WavefrontOBJ low = ApplyFixMorphFile(base, "Belly", 0, FixMorphFileLoader(0, {}));
    EXPECT_EQ(low.vertices, (std::vector<Vector>{{0, 0, 0}, {1, 1, 2}}));
    EXPECT_EQ(low.faces, base.faces);
    EXPECT_EQ(low.groups, base.groups);
    const WavefrontOBJ medium = ApplyFixMorphFile(base, "Belly", 0, FixMorphFileLoader(1, {}));
    EXPECT_EQ(medium.vertices[1], (Vector{1, 1, 6}));
    EXPECT_EQ(base.vertices[1], (Vector{1, 1, 1}));  // the base is not changed

    // A missing file leaves the copy as it was.
    EXPECT_EQ(ApplyFixMorphFile(nullptr, base, "Missing", 0).vertices, base.vertices);
}

TEST_F(FixMorphFilesTest, ANameWithAPathOpensNothing) {
    // The file lies one folder above the fix morphs, just where the two Escape names would lead.
    // An empty result for them therefore means that the name was refused, not that the file was
    // missing. Plain is loaded first to show that the loader works here.
    Write("figures/Escape_low.dif", "0 1 1 1\r\n");
    Write("figures/fix morphs/Plain_low.dif", "0 1 1 1\r\n");
    const FixMorphLoader load = FixMorphFileLoader(0, {});
    EXPECT_EQ(load("Plain").size(), 1u);
    for (const char* name : {"..\\Escape", "../Escape", "sub\\Plain", ".."}) {
        SCOPED_TRACE(name);
        EXPECT_TRUE(load(name).empty());
    }
}

}  // namespace
