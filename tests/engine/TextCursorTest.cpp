/*
 * Checks the number parsers that must use up their whole text, and the cursor that mixes number
 * and line reads over one shared position. The parsers report failure by their result. The cursor
 * stops right behind a number, so the next line read returns the rest of that line.
 */
#include "engine/TextCursor.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/NumberText.h"

namespace {

struct NumberCase {
    const char* text;
    bool ok;
    double value;
};

TEST(TextCursorTest, ParsesWholeClassicNumbers) {
    // A single plus sign is taken but +-1 is not. nan and inf are refused although strtod would
    // accept them, and 1e999 fails because it overflows a double.
    const NumberCase cases[] = {
        {"1.5", true, 1.5}, {"+2", true, 2.0},  {"-0.25", true, -0.25}, {"1e-3", true, 0.001},
        {".5", true, 0.5},  {"5.", true, 5.0},  {"1,5", false, 0},      {"1.5x", false, 0},
        {"nan", false, 0},  {"inf", false, 0},  {"1e999", false, 0},    {"", false, 0},
        {"+-1", false, 0},  {"0x10", false, 0},
    };
    // The user's locale must not matter.
    platform::ScopedNumberLocale comma({',', '.'});
    for (const NumberCase& c : cases) {
        SCOPED_TRACE(c.text);
        // No row expects -7, so a parse that reports success without storing a value is caught.
        double value = -7;
        EXPECT_EQ(ParseClassicDouble(c.text, value), c.ok);
        if (c.ok) {
            EXPECT_DOUBLE_EQ(value, c.value);
        }
    }
}

TEST(TextCursorTest, ParsesWholeIntegers) {
    // The last row has twenty digits, past the 64-bit maximum of about 9.2e18, and must fail
    // rather than wrap.
    const struct {
        const char* text;
        bool ok;
        std::int64_t value;
    } cases[] = {{"12", true, 12},
                 {"-1", true, -1},
                 {"+3", true, 3},
                 {"1.0", false, 0},
                 {"+-3", false, 0},
                 {"", false, 0},
                 {"99999999999999999999", false, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        std::int64_t value = -7;
        EXPECT_EQ(ParseClassicInteger(c.text, value), c.ok);
        if (c.ok) {
            EXPECT_EQ(value, c.value);
        }
    }
}

// Extraction skips blanks and line ends before a number and leaves what follows it.
TEST(TextCursorTest, ExtractsLikeStreamExtraction) {
    TextCursor cursor("\r\n\r\n  0.5abc\r\nname  \r\n\n2");
    double value = 0;
    ASSERT_TRUE(cursor.ExtractDouble(value));
    EXPECT_EQ(value, 0.5);
    std::string line;
    ASSERT_TRUE(cursor.ReadLine(line));
    EXPECT_EQ(line, "abc");
    ASSERT_TRUE(cursor.ReadLine(line));
    EXPECT_EQ(line, "name  ");
    ASSERT_TRUE(cursor.ExtractDouble(value));
    EXPECT_EQ(value, 2.0);
    // The number ended the text, so there is no further line, not even an empty one.
    EXPECT_FALSE(cursor.ReadLine(line));
    EXPECT_FALSE(cursor.ExtractDouble(value));
}

TEST(TextCursorTest, ReadsEmptyLinesAndALastLineWithoutEnd) {
    TextCursor cursor("a\n\r\nb");
    std::string line;
    ASSERT_TRUE(cursor.ReadLine(line));
    EXPECT_EQ(line, "a");
    ASSERT_TRUE(cursor.ReadLine(line));
    EXPECT_EQ(line, "");
    ASSERT_TRUE(cursor.ReadLine(line));
    EXPECT_EQ(line, "b");
    EXPECT_FALSE(cursor.ReadLine(line));
}

}  // namespace
