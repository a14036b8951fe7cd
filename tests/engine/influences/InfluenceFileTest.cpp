/*
 * Covers the text form of an influence table in both directions. Writing puts out the list count,
 * then for each list its length and its index and weight pairs. Parsing checks those tokens
 * against the template and clothing sizes and returns an empty string on success or the reason for
 * refusal. The later tests join the two in a round trip and write to disk.
 */
#include "engine/influences/InfluenceFile.h"

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <sstream>

#include "platform/Path.h"
#include "tests/support/TempFolder.h"
#include "tests/support/TestFiles.h"

namespace {

// The check inside does not end the test, so a failed write still returns its partial text for the
// caller's comparison to show.
std::string Written(const InfluenceTable& table) {
    std::ostringstream out;
    EXPECT_TRUE(WriteInfluences(out, table));
    return out.str();
}

const InfluenceTable kExample = {{{17, 0.4}, {18, 0.6}}, {{5, 1.0}}};

TEST(InfluenceFileTest, WritesCountsAndPairsInGeneralFormatWithCrLf) {
    EXPECT_EQ(Written(kExample), "2\r\n2\r\n17 0.4\r\n18 0.6\r\n1\r\n5 1\r\n");
    EXPECT_EQ(Written({}), "0\r\n");
    // Weights keep six significant digits, so 1/3 becomes 0.333333, and small ones turn to
    // exponent form. An empty list still writes its length 0, which keeps later lists in step with
    // their clothing vertices.
    EXPECT_EQ(Written({{{3, 1.0 / 3.0}, {4, 2.5e-7}}, {}}),
              "2\r\n2\r\n3 0.333333\r\n4 2.5e-07\r\n0\r\n");
}

TEST(InfluenceFileTest, ReadsTokensWhateverTheLineEnds) {
    struct Case {
        const char* what;
        const char* text;
        std::size_t clothing;
        InfluenceTable expected;
    };
    const Case cases[] = {
        {"CR LF", "2\r\n2\r\n17 0.4\r\n18 0.6\r\n1\r\n5 1\r\n", 2, kExample},
        {"LF, no final line end", "2\n2\n17 0.4\n18 0.6\n1\n5 1", 2, kExample},
        {"one line, plus signs", "2 2 17 +0.4 18 0.6 +1 5 1", 2, kExample},
        {"no lists", "0\r\n", 0, {}},
        {"an empty list", "1\r\n0\r\n", 1, {{}}},
    };
    for (const Case& c : cases) {
        // Starts with an entry of its own, so the comparison also shows that parsing replaces old
        // content instead of appending to it.
        InfluenceTable table{{{1, 1.0}}};
        EXPECT_EQ(ParseInfluenceText(c.text, 20, c.clothing, table), "") << c.what;
        EXPECT_EQ(table, c.expected) << c.what;
    }
}

TEST(InfluenceFileTest, FilesThatDoNotFitAreRefusedWithTheReason) {
    struct Case {
        const char* text;
        const char* reason;
    };
    // Template of 6 vertices, clothing of 2.
    const Case cases[] = {
        {"3\r\n1\r\n0 1\r\n1\r\n0 1\r\n1\r\n0 1\r\n", "3 influence lists for 2"},
        {"-2\r\n", "-2 influence lists"},
        {"", "ends early, in the list count"},
        {"2\r\n-1\r\n", "list 1 has the length -1"},
        {"2\r\n7\r\n", "list 1 has the length 7"},
        {"2\r\n1\r\n6 1\r\n1\r\n0 1\r\n", "list 1 names template vertex 6 of 6"},
        {"2\r\n1\r\n0 1\r\n1\r\n-1 1\r\n", "list 2 names template vertex -1"},
        {"2\r\n1\r\n0 nan\r\n", "weight \"nan\""},
        {"2\r\n1\r\n0 inf\r\n", "weight \"inf\""},
        {"2\r\n1\r\n0 1e999\r\n", "weight \"1e999\""},
        {"2\r\n1\r\n0 0.5x\r\n", "weight \"0.5x\""},
        {"2\r\n1\r\n0.5 1\r\n", "list 1 holds \"0.5\""},
        {"two\r\n", "the list count holds \"two\""},
        {"2\r\n1\r\n0 1\r\n", "ends early, in list 2"},
        {"2\r\n2\r\n0 0.5\r\n", "ends early, in list 1"},
        {"2\r\n1\r\n0\r\n", "ends early, in list 1"},
    };
    // Messages number lists from 1 but template vertices from 0, so with 6 vertices index 6 is
    // already outside. The table has to be empty even when an earlier list was read correctly, as
    // with the index -1 in list 2.
    for (const Case& c : cases) {
        InfluenceTable table;
        std::string error = ParseInfluenceText(c.text, 6, 2, table);
        EXPECT_NE(error.find(c.reason), std::string::npos) << c.text << " gave: " << error;
        EXPECT_TRUE(table.empty()) << c.text;
    }
}

TEST(InfluenceFileTest, RoundTripKeepsIndicesAndSixSignificantDigits) {
    InfluenceTable table;
    for (int i = 0; i < 250; ++i) {
        InfluenceList list;
        // List lengths run from 0 to 6, so empty lists are part of the round trip. Indices stay
        // below 760, well inside the template of 2000.
        for (int t = 0; t < i % 7; ++t) list.push_back({i * 3 + t, 1.0 / (i + t + 3.0)});
        table.Append(list);
    }
    std::vector<double> progress;
    InfluenceTable read;
    ASSERT_EQ(ParseInfluenceText(Written(table), 2000, table.size(), read,
                                 [&](double f) { progress.push_back(f); }),
              "");
    ASSERT_EQ(read.size(), table.size());
    for (std::size_t i = 0; i < table.size(); ++i) {
        ASSERT_EQ(read[i].size(), table[i].size());
        for (std::size_t t = 0; t < table[i].size(); ++t) {
            EXPECT_EQ(read[i][t].vertexIndex, table[i][t].vertexIndex);
            // Rounding to six significant digits is off by at most half a unit in the last one,
            // relatively worst just above a power of ten: 0.000005 on 1.00000, hence 5e-6.
            EXPECT_NEAR(read[i][t].weight, table[i][t].weight, table[i][t].weight * 5e-6);
        }
    }
    // The 250 lists report at 0, 100 and 200: 100 / 250 = 0.4 and 200 / 250 = 0.8. No final 1.0 is
    // sent.
    EXPECT_EQ(progress, (std::vector<double>{0.0, 0.4, 0.8}));
}

TEST(InfluenceFileTest, WritesThroughATemporaryFileAndReportsAFailedWrite) {
    TempFolder folder;
    std::string path = folder.Path() + "\\Figure A - Shirt.obj_low.inf";
    ASSERT_TRUE(WriteInfluenceFile(path, kExample));
    EXPECT_EQ(ReadFile(path), "2\r\n2\r\n17 0.4\r\n18 0.6\r\n1\r\n5 1\r\n");

    // The influences folder was not created, so the write must fail and leave nothing under the
    // final name.
    std::string missing = folder.Path() + "\\influences\\Figure A - Shirt.obj_low.inf";
    EXPECT_FALSE(WriteInfluenceFile(missing, kExample));
    EXPECT_FALSE(platform::FileExists(missing));
}

}  // namespace
