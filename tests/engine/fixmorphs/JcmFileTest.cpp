/*
 * Checks the parser that cuts joint-morph text into groups of five lines, the file entry built on
 * the same format, and the helpers that turn a pattern into names. Parsed groups are flattened to
 * lists of strings, so whole results can be compared with literal tables.
 */
#include "engine/fixmorphs/JcmFile.h"

#include <gtest/gtest.h>

#include <fstream>

#include "tests/support/TempFolder.h"

namespace {

using Groups = std::vector<std::vector<std::string>>;

// The strings keep the order of the five lines in the text, so an expected group reads like the
// file itself.
Groups Fields(const std::vector<JcmGroup>& groups) {
    Groups fields;
    for (const JcmGroup& g : groups)
        fields.push_back({g.pattern, g.actor, g.parameter, g.leftFactor, g.rightFactor});
    return fields;
}

// Blank lines are skipped only where a group would begin. A group cut short is kept, with its
// unread lines left empty: "f", "g" and three empty strings.
TEST(JcmFileTest, ReadsGroupsOfFiveLines) {
    const struct {
        const char* name;
        const char* text;
        Groups groups;
    } cases[] = {
        {"two groups, CR LF",
         "_ShldrUp\r\n_Shldr:1\r\nzrot\r\n-0.02\r\n0.02\r\n"
         "_ThighFwd\r\n_Thigh:1\r\nxrot\r\n0.01\r\n0.01\r\n",
         {{"_ShldrUp", "_Shldr:1", "zrot", "-0.02", "0.02"},
          {"_ThighFwd", "_Thigh:1", "xrot", "0.01", "0.01"}}},
        {"blank lines between groups and at the end",
         "\n\na\nb\nc\nd\ne\n\n\nf\ng\nh\ni\nj\n\n",
         {{"a", "b", "c", "d", "e"}, {"f", "g", "h", "i", "j"}}},
        // A blank line inside a group is one of its lines, not a separator.
        {"blank line inside a group", "a\n\nc\nd\ne\n", {{"a", "", "c", "d", "e"}}},
        {"last group cut short",
         "a\nb\nc\nd\ne\nf\ng",
         {{"a", "b", "c", "d", "e"}, {"f", "g", "", "", ""}}},
        {"lines read whole",
         "  lead and trail  \t\nb\nc\nd\ne",
         {{"  lead and trail  \t", "b", "c", "d", "e"}}},
        {"empty", "", {}},
        {"blank lines only", "\r\n\n\r\n", {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Fields(ParseJcmText(c.text)), c.groups);
    }
}

TEST(JcmFileTest, FileEntryAgreesWithTheTextEntry) {
    TempFolder folder;
    const std::string text = "^ShldrUp\n_Shldr:1\nzrot\n1\n-1\n";
    std::ofstream(folder.Native() + "/jcm.txt", std::ios::binary) << text;
    const auto groups = LoadJcmFile(folder.Path() + "\\jcm.txt");
    ASSERT_TRUE(groups.has_value());
    EXPECT_EQ(Fields(*groups), Fields(ParseJcmText(text)));
    // A missing file gives no value at all, which callers can tell from the empty list that empty
    // text gives.
    EXPECT_FALSE(LoadJcmFile(folder.Path() + "\\missing.txt").has_value());
}

TEST(JcmFileTest, NamesTheSidesAndTheFixMorph) {
    // The mark ^ is replaced by the first side text and _ by the second, wherever they stand. The
    // fix-morph name drops both marks and puts the figure name and an underscore in front.
    EXPECT_EQ(JcmSideName("^Shldr_Up", "L", "l"), "LShldrlUp");
    EXPECT_EQ(JcmSideName("_Shldr:1", "R", "r"), "rShldr:1");
    EXPECT_EQ(JcmFixMorphName("FigureA", "^Shldr_Up"), "FigureA_ShldrUp");
}

}  // namespace
