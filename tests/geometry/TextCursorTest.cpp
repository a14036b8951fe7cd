/*
 * Checks number parsing in two forms. ParseClassicDouble and ParseClassicInteger must use up the
 * whole text or fail, while a TextCursor reads numbers and lines in turn from one text, each call
 * starting where the last one stopped. The standard stream in the classic locale serves as the
 * reference for what a cursor extracts.
 */
#include "geometry/TextCursor.h"

#include <gtest/gtest.h>

#include <cmath>
#include <locale>
#include <sstream>
#include <string>

#include "platform/NumberText.h"

namespace {

// The value counts only where ok is true; refused texts carry a filler 0.
struct NumberCase {
    const char* text;
    bool ok;
    double value;
};

TEST(TextCursorTest, ParsesWholeClassicNumbers) {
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
        // No case expects -7, so a parse that reports success without storing a number is caught.
        double value = -7;
        EXPECT_EQ(ParseClassicDouble(c.text, value), c.ok);
        if (c.ok) {
            EXPECT_DOUBLE_EQ(value, c.value);
        }
    }
}

TEST(TextCursorTest, ParsesWholeIntegers) {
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
    // The twenty nines are about 1e20, above the 64-bit limit of about 9.2e18, and must be refused
    // rather than clamped.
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
    // The number ended at the a, so this takes the rest of that same line and drops its CR LF.
    ASSERT_TRUE(cursor.ReadLine(line));
    EXPECT_EQ(line, "abc");
    ASSERT_TRUE(cursor.ReadLine(line));
    EXPECT_EQ(line, "name  ");
    // The cursor stands before a lone line end here; extraction skips it to reach the 2.
    ASSERT_TRUE(cursor.ExtractDouble(value));
    EXPECT_EQ(value, 2.0);
    EXPECT_FALSE(cursor.ReadLine(line));
    EXPECT_FALSE(cursor.ExtractDouble(value));
}

// Every text is read as the classic-locale stream reads it: the same success, value and rest.
TEST(TextCursorTest, ExtractDoubleAgreesWithTheStream) {
    const char* const texts[] = {
        "1e-400",
        "-1e-400",
        "1.5e",
        "1.5e+",
        "1.5E-x",
        "1e400",
        "-1e400",
        "0.5abc",
        ".5",
        "5.",
        ".",
        "-",
        "+.5",
        "1e5.5",
        "1e-310",
        "0.00000000000000000000001e-300",
        "2e+3 4",
        "1000000e-320",
        "0.0001e310",
        "+-1",
        "abc",
        "1.5ex",
        "5e9223372036854775807",
        "0.05e-9223372036854775808",
        "5e-9223372036854775808",
        "1e99999999999999999999",
    };
    for (const char* text : texts) {
        SCOPED_TRACE(text);
        std::istringstream stream(text);
        stream.imbue(std::locale::classic());
        double expected = 0;
        const bool streamRead = static_cast<bool>(stream >> expected);
        TextCursor cursor(text);
        double value = 0;
        ASSERT_EQ(cursor.ExtractDouble(value), streamRead);
        if (!streamRead)
            continue;
        EXPECT_EQ(value, expected);
        // Equality treats 0.0 and -0.0 as the same, so the sign is compared separately, for texts
        // such as -1e-400 that are too small for a double.
        EXPECT_EQ(std::signbit(value), std::signbit(expected));
        std::string rest, streamRest;
        // The results of both line reads are ignored because nothing may be left, as after 1e-310;
        // both strings then have to be empty.
        cursor.ReadLine(rest);
        std::getline(stream, streamRest);
        EXPECT_EQ(rest, streamRest);
    }
}

TEST(TextCursorTest, ReadsEmptyLinesAndALastLineWithoutEnd) {
    TextCursor cursor("a\n\r\nb");
    std::string line;
    ASSERT_TRUE(cursor.ReadLine(line));
    EXPECT_EQ(line, "a");
    // Overwrites the a from the call before with an empty line, which still counts as a successful
    // read.
    ASSERT_TRUE(cursor.ReadLine(line));
    EXPECT_EQ(line, "");
    ASSERT_TRUE(cursor.ReadLine(line));
    EXPECT_EQ(line, "b");
    EXPECT_FALSE(cursor.ReadLine(line));
}

}  // namespace
