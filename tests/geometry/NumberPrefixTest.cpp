/*
 * Checks two parsers that read a number from the front of a character range and report where they
 * stopped. Table rows give a text, the expected value and the characters used, which are compared
 * with the distance from the start to the returned end. A random test then compares the double
 * parser with std::from_chars on fixed-point texts.
 */
#include "geometry/NumberPrefix.h"

#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <cstring>
#include <limits>
#include <random>
#include <string>

namespace {

TEST(NumberPrefixTest, DoublePrefixReadsAsTheStandardConversion) {
    const double inf = std::numeric_limits<double>::infinity();
    struct Case {
        const char* text;
        double value;
        std::size_t used;
    };
    // An exponent without digits is left unread, so "1.5e" uses 3 characters. Leading white space
    // counts as used: "\t3" gives 2.
    const Case cases[] = {
        {"1.5", 1.5, 3},
        {"-0.25", -0.25, 5},
        {"+2", 2, 2},
        {"1.5e", 1.5, 3},
        {"1e3", 1000, 3},
        {"2.5E-1x", 0.25, 6},
        {"abc", 0, 0},
        {"", 0, 0},
        {"-", 0, 0},
        {".", 0, 0},
        {".5", 0.5, 2},
        {"7.", 7, 2},
        {"+-1", 0, 0},
        {"\t3", 3, 2},
        {"0x10", 0, 1},
        {"1e400", inf, 5},
        {"-1e400", -inf, 6},
        {"1e-400", 0, 6},
        {"12345678901234567890", 12345678901234567890.0, 20},
        {"0.1234567890123456789", 0.1234567890123456789, 21},
        {"inf", inf, 3},
        {"-0", -0.0, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const char* end = c.text + std::strlen(c.text);
        DoublePrefix number = ParseDoublePrefix(c.text, end);
        EXPECT_EQ(number.value, c.value);
        // EXPECT_EQ holds -0.0 and 0.0 equal, so only this comparison tells "-0" from "0".
        EXPECT_EQ(std::signbit(number.value), std::signbit(c.value));
        EXPECT_EQ(number.end - c.text, static_cast<std::ptrdiff_t>(c.used));
    }
}

TEST(NumberPrefixTest, ShortDecimalsGiveExactlyTheFullConversionsValue) {
    std::mt19937_64 random(20240611);
    std::uniform_real_distribution<double> spread(-1e6, 1e6);
    for (int i = 0; i < 20000; ++i) {
        // At most eight decimals are written, so the longest text, "-1000000.00000000", has 17
        // characters.
        char text[64];
        int decimals = static_cast<int>(random() % 9);
        auto written = std::to_chars(text, text + sizeof text, spread(random) / (1 + i % 1000),
                                     std::chars_format::fixed, decimals);
        double expected = 0;
        std::from_chars(text, written.ptr, expected);
        EXPECT_EQ(ParseDoublePrefix(text, written.ptr).value, expected)
            << std::string(text, written.ptr);
    }
}

TEST(NumberPrefixTest, IntegerPrefixReadsSignAndDigitsOnly) {
    // Values past this magnitude are clamped to it while their digits are still consumed: the
    // twenty nines use all 20 characters and give 4294967296.
    const std::int64_t limit = std::int64_t{1} << 32;
    struct Case {
        const char* text;
        std::int64_t value;
        std::size_t used;
    };
    const Case cases[] = {
        {"12", 12, 2},
        {"-3", -3, 2},
        {"+4", 4, 2},
        {"1.5", 1, 1},
        {"", 0, 0},
        {"x", 0, 0},
        {"-", 0, 0},
        {"\t7/", 7, 2},
        {"99999999999999999999", limit, 20},
        {"-99999999999", -limit, 12},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        IntegerPrefix number = ParseIntegerPrefix(c.text, c.text + std::strlen(c.text));
        EXPECT_EQ(number.value, c.value);
        EXPECT_EQ(number.end - c.text, static_cast<std::ptrdiff_t>(c.used));
    }
}

}  // namespace
