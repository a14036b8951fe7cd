/*
 * Checks the small text helpers that split, join, replace, translate, scramble and format strings,
 * and a line reader for streams. Most tests run a table of inputs through one helper, with a trace
 * naming the failing row. The tables mostly pin edge cases: empty fields, empty patterns, repeated
 * characters and missing line ends. Two pairs are also checked as inverses, scrambling with
 * unscrambling and splitting with joining.
 */
#include "geometry/TextUtils.h"

#include <gtest/gtest.h>

#include <clocale>
#include <locale>
#include <sstream>

namespace {

TEST(TextUtilsTest, GetFieldCountsFromOneAndKeepsEmptyFields) {
    struct Case {
        const char* text;
        char separator;
        int n;
        const char* field;
    };
    // Any n below 1 gives the first field, and an n past the last gives an empty string. An empty
    // result therefore does not tell an empty field, such as field 2 of a^^b, from a missing one,
    // such as field 4.
    const Case cases[] = {
        {"a^^b", '^', 1, "a"},  {"a^^b", '^', 2, ""}, {"a^^b", '^', 3, "b"}, {"a^^b", '^', 4, ""},
        {"abc", ' ', 1, "abc"}, {"", ' ', 1, ""},     {"", ' ', 3, ""},      {"^x", '^', 1, ""},
        {"^x", '^', 2, "x"},    {"a b", ' ', 0, "a"}, {"a b", ' ', -5, "a"}, {"a b c", ' ', 3, "c"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.text) + " #" + std::to_string(c.n));
        EXPECT_EQ(GetField(c.text, c.separator, c.n), c.field);
    }
}

TEST(TextUtilsTest, GetFieldReturnsLongFieldsWhole) {
    std::string longField(1000, 'x');
    EXPECT_EQ(GetField("a " + longField + " b", ' ', 2), longField);
}

TEST(TextUtilsTest, FileNameOfPathStopsAtTheFirstEmptyComponentAfterTheRoot) {
    struct Case {
        const char* path;
        const char* name;
    };
    // Only the backslash separates. Empty components at the start belong to the root and are
    // passed over, as in the server path; the first empty one after that ends the walk, so a
    // doubled backslash after dresses gives dresses and not the file.
    const Case cases[] = {
        {"C:\\dresses\\gown.cr2", "gown.cr2"},
        {"C:\\dresses\\\\gown.cr2", "dresses"},
        {"C:\\dresses\\", "dresses"},
        {"gown.cr2", "gown.cr2"},
        {"C:/dresses/gown.cr2", "C:/dresses/gown.cr2"},
        {"", ""},
        {"\\\\server\\share\\a.obj", "a.obj"},
        {"\\home\\user\\gown.cr2", "gown.cr2"},
        {"\\", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        EXPECT_EQ(FileNameOfPath(c.path), c.name);
    }
}

TEST(TextUtilsTest, FormatDoubleHasSixDecimalsAndAPointInAnyLocale) {
    struct Case {
        double value;
        const char* text;
    };
    // Rounding happens at the sixth decimal: -0.0000004 becomes zero but keeps its minus sign, and
    // 0.0000005001 lies just over half a step and rounds up.
    const Case cases[] = {{1, "1.000000"},
                          {-2.5, "-2.500000"},
                          {0.5, "0.500000"},
                          {-0.0000004, "-0.000000"},
                          {0.0000005001, "0.000001"},
                          {123456789.125, "123456789.125000"},
                          {1e20, "100000000000000000000.000000"}};
    const char* previous = std::setlocale(LC_NUMERIC, nullptr);
    // A later setlocale call may overwrite the returned text, so it is copied before the locale
    // changes.
    std::string saved = previous ? previous : "C";
    std::setlocale(LC_NUMERIC, "de_DE.UTF-8");  // has no effect where the locale is absent
    for (const Case& c : cases) EXPECT_EQ(FormatDouble(c.value), c.text);
    // The C locale is shared by the whole process, so it is put back for the tests that follow.
    std::setlocale(LC_NUMERIC, saved.c_str());
    // The largest double has 309 digits before the point; the point and six decimals add 7.
    EXPECT_EQ(FormatDouble(1.7976931348623157e308).size(), 309u + 7u);
}

TEST(TextUtilsTest, ReplaceAllResumesOneAfterTheStartOfEachReplacement) {
    struct Case {
        const char* text;
        const char* pattern;
        const char* replacement;
        const char* result;
    };
    // Text is not scanned again from the start after a replacement. With four blanks and
    // two-to-one replacement, the first hit at 1 leaves three blanks, the search goes on at 2 and
    // replaces once more, and two blanks remain. Deleting the first ^ of a^^b moves the second to
    // 1, which the search has already passed.
    const Case cases[] = {
        {"a   b", "  ", " ", "a  b"},
        {"a    b", "  ", " ", "a  b"},
        {"a^^b", "^", "", "a^b"},
        {"1,5", ",", ".", "1.5"},
        {"x\ty\t", "\t", " ", "x y "},
        {"aaa", "a", "a", "aaa"},
        {"none here", "^", "L", "none here"},
        {"abc", "", "x", "abc"},     // empty pattern: unchanged, and it ends
        {"a_b", "_", "x_", "ax_b"},  // replacement holds the pattern: it still ends
        {"a.b.c", ".", "..", "a..b..c"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.text) + " / " + c.pattern);
        EXPECT_EQ(ReplaceAll(c.text, c.pattern, c.replacement), c.result);
    }
}

TEST(TextUtilsTest, TranslateCharsMapsByPositionAndLastPositionWins) {
    struct Case {
        const char* text;
        const char* from;
        const char* to;
        const char* result;
    };
    // In the first row a stands at both positions of the from-alphabet, mapped to x and then to y;
    // the later y wins.
    const Case cases[] = {
        {"abc", "aa", "xy", "ybc"},
        {"abc", "ab", "ba", "bac"},  // substitutes the input character, not a result
        {"abc", "abc", "x", "xbc"},  // shorter to-alphabet: only its positions map
        {"abc", "a", "xyz", "xbc"},
        {"", "a", "b", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(TranslateChars(c.text, c.from, c.to), c.result);
    }
}

TEST(TextUtilsTest, ScrambleNameMapsOnlyThePlainAlphabetAndUnscrambleInvertsIt) {
    ASSERT_EQ(kPlainAlphabet.size(), 64u);
    // Reversing sends the character at position i to the one at 63 - i, so characters swap in
    // pairs: 0 gives _ and _ gives 0.
    std::string alphabet(kPlainAlphabet.rbegin(), kPlainAlphabet.rend());
    EXPECT_EQ(ScrambleName("0a_ ", alphabet), "_R01");
    // The last two bytes are above 0x7F, so they are negative where char is signed; they must pass
    // through like the punctuation.
    std::string outside = "-.\xE9\x80";
    EXPECT_EQ(ScrambleName(outside, alphabet), outside);
    std::string name = "Figure Low_01-x.obj";
    EXPECT_NE(ScrambleName(name, alphabet), name);
    EXPECT_EQ(UnscrambleName(ScrambleName(name, alphabet), alphabet), name);
}

TEST(TextUtilsTest, ReadLineCrLfSkipsLineEndsAndReturnsWholeLines) {
    std::string longLine(300, 'q');
    // The marks make a character lost or doubled inside the long run visible.
    longLine[253] = 'A';
    longLine[254] = 'B';
    longLine[299] = 'Z';
    struct Case {
        std::string input;
        std::vector<std::string> lines;
    };
    const Case cases[] = {
        {"\r\n\r\nabc\r\ndef", {"abc", "def"}},       {"abc\ndef\n", {"abc", "def"}},
        {"\n\r\r\nabc\r\rdef\r\n\n", {"abc", "def"}}, {"", {}},
        {longLine + "\r\nnext", {longLine, "next"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.input.substr(0, 20));
        std::istringstream in(c.input);
        for (const std::string& expected : c.lines) {
            EXPECT_TRUE(in.good());
            EXPECT_EQ(ReadLineCrLf(in), expected);
        }
        // An empty string together with the end of the stream means there are no more lines; empty
        // lines in the input are never returned, so the two cannot be confused.
        EXPECT_EQ(ReadLineCrLf(in), "");
        EXPECT_TRUE(in.eof());
        EXPECT_EQ(ReadLineCrLf(in), "");
    }
}

TEST(TextUtilsTest, ReadLineCrLfLastLineWithoutLineEndLeavesTheStreamAtItsEnd) {
    std::istringstream in("only");
    EXPECT_EQ(ReadLineCrLf(in), "only");
    EXPECT_TRUE(in.eof());
    // Characters were read before the end, so only the end flag is set and the line counts.
    EXPECT_FALSE(in.fail());
}

TEST(TextUtilsTest, SplitStringKeepsEmptyFields) {
    struct Case {
        const char* text;
        const char* separator;
        std::vector<std::string> fields;
    };
    // There is one field more than there are separators, so an empty text gives one empty field.
    // An empty separator leaves the text whole.
    const Case cases[] = {
        {"a  b", " ", {"a", "", "b"}},  {"a b ", " ", {"a", "b", ""}}, {"", " ", {""}},
        {"x::y:z", "::", {"x", "y:z"}}, {"a:b", "", {"a:b"}},          {"::", ":", {"", "", ""}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(SplitString(c.text, c.separator), c.fields);
    }
}

TEST(TextUtilsTest, JoinStringsPutsTheSeparatorBetweenItems) {
    EXPECT_EQ(JoinStrings({}, ", "), "");
    EXPECT_EQ(JoinStrings({"a"}, ", "), "a");
    EXPECT_EQ(JoinStrings({"a", "", "b"}, ":"), "a::b");
    // The split keeps the empty fields, so joining with the same separator restores the text
    // exactly.
    EXPECT_EQ(JoinStrings(SplitString("a  b ", " "), " "), "a  b ");
}

TEST(TextUtilsTest, AddUniqueNameAppendsOnlyNamesNotYetListedComparingExactly) {
    std::vector<std::string> list;
    for (const char* name : {"hip", "Hip", "hip", "hip ", "", ""}) AddUniqueName(list, name);
    EXPECT_EQ(list, (std::vector<std::string>{"hip", "Hip", "hip ", ""}));
}

}  // namespace
