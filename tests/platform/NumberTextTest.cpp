/*
 * Checks the conversion between floating-point numbers and text in both directions, and where the
 * decimal and thousand separators come from. The conversions run under a ScopedNumberLocale, which
 * sets the separators in use until it goes out of scope. Tables cover accepted text, rejected text
 * and formatted output, while the plain tests cover defaults, the round trip and separators taken
 * from the C library. The last test changes the process environment and puts it back.
 */
#include "platform/NumberText.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cmath>
#include <cstdlib>
#include <string>

#include "platform/Exceptions.h"

namespace {

using platform::FloatFormat;
using platform::NumberLocale;

const NumberLocale kEnglish{'.', ','};
const NumberLocale kGerman{',', '.'};

struct ParseCase {
    NumberLocale locale;
    std::string text;
    double expected;
};

// GoogleTest finds PrintTo by argument-dependent lookup; without it a failure would describe the
// parameter as raw bytes.
void PrintTo(const ParseCase& c, std::ostream* os) {
    *os << '"' << c.text << "\" with '" << c.locale.decimalSeparator << "' decimals";
}

class StrToFloatAccepts : public ::testing::TestWithParam<ParseCase> {};

TEST_P(StrToFloatAccepts, Number) {
    const ParseCase& c = GetParam();
    platform::ScopedNumberLocale scope(c.locale);
    EXPECT_DOUBLE_EQ(platform::StrToFloat(c.text), c.expected) << "text: " << c.text;
}

// Spaces around the number are ignored, and digits may be missing on one side of the decimal
// separator. A value too small for a double reads as zero, as 1e-400 does, and 0.000e999 stays
// zero despite its exponent.
INSTANTIATE_TEST_SUITE_P(
    Table, StrToFloatAccepts,
    ::testing::Values(ParseCase{kEnglish, "1", 1.0}, ParseCase{kEnglish, "1.50", 1.5},
                      ParseCase{kEnglish, "  -2.25  ", -2.25}, ParseCase{kEnglish, "+3", 3.0},
                      ParseCase{kEnglish, ".5", 0.5}, ParseCase{kEnglish, "5.", 5.0},
                      ParseCase{kEnglish, "1e3", 1000.0}, ParseCase{kEnglish, "2.5E-2", 0.025},
                      ParseCase{kEnglish, "-1.5e+2", -150.0}, ParseCase{kEnglish, "007", 7.0},
                      ParseCase{kEnglish, "1e-400", 0.0}, ParseCase{kEnglish, "0.000e999", 0.0},
                      ParseCase{kGerman, "1,50", 1.5}, ParseCase{kGerman, " -0,001 ", -0.001},
                      ParseCase{kGerman, ",25", 0.25}, ParseCase{kGerman, "1,5e2", 150.0}));

class StrToFloatRejects : public ::testing::TestWithParam<ParseCase> {};

TEST_P(StrToFloatRejects, WithThePlatformMessage) {
    const ParseCase& c = GetParam();
    platform::ScopedNumberLocale scope(c.locale);
    try {
        platform::StrToFloat(c.text);
        // Without this line a call that throws nothing would let the test pass.
        ADD_FAILURE() << "accepted: " << c.text;
    } catch (const platform::EConvertError& error) {
        // The message quotes the text exactly as passed, blanks included. The expected number of
        // the case is not read in this suite.
        EXPECT_EQ(error.Message(), "'" + c.text + "' is not a valid floating point value");
    }
}

// Thousand separators are refused even in the locale that writes them: 1,234.5 fails in English
// and 1.234,5 in German. A tab does not count as a blank. Too large a number is an error, so 1e400
// fails where 1e-400 gives zero.
INSTANTIATE_TEST_SUITE_P(
    Table, StrToFloatRejects,
    ::testing::Values(ParseCase{kEnglish, "", 0}, ParseCase{kEnglish, "   ", 0},
                      ParseCase{kEnglish, "abc", 0}, ParseCase{kEnglish, "1,50", 0},
                      ParseCase{kEnglish, "1,234.5", 0}, ParseCase{kEnglish, "1.2.3", 0},
                      ParseCase{kEnglish, "1e", 0}, ParseCase{kEnglish, "e5", 0},
                      ParseCase{kEnglish, ".", 0}, ParseCase{kEnglish, "-", 0},
                      ParseCase{kEnglish, "1 2", 0}, ParseCase{kEnglish, "\t1", 0},
                      ParseCase{kEnglish, "inf", 0}, ParseCase{kEnglish, "nan", 0},
                      ParseCase{kEnglish, "0x10", 0}, ParseCase{kEnglish, "--1", 0},
                      ParseCase{kEnglish, "1e400", 0}, ParseCase{kEnglish, "-1e400", 0},
                      ParseCase{kGerman, "1.50", 0}, ParseCase{kGerman, "1.234,5", 0}));

struct FormatCase {
    NumberLocale locale;
    double value;
    FloatFormat format;
    // Significant digits to which the value is rounded first.
    int precision;
    // Decimals for Fixed and Number; for General the least number of exponent digits, so 3 turns
    // E20 into E020.
    int digits;
    std::string expected;
};

void PrintTo(const FormatCase& c, std::ostream* os) {
    *os << c.value << " as " << static_cast<int>(c.format) << ", " << c.precision << ", "
        << c.digits << " with '" << c.locale.decimalSeparator << "' decimals";
}

class FloatToStrFGives : public ::testing::TestWithParam<FormatCase> {};

TEST_P(FloatToStrFGives, Text) {
    const FormatCase& c = GetParam();
    platform::ScopedNumberLocale scope(c.locale);
    EXPECT_EQ(platform::FloatToStrF(c.value, c.format, c.precision, c.digits), c.expected)
        << "value " << c.value << " precision " << c.precision << " digits " << c.digits;
}

constexpr FloatFormat G = FloatFormat::General;
constexpr FloatFormat F = FloatFormat::Fixed;
constexpr FloatFormat N = FloatFormat::Number;

INSTANTIATE_TEST_SUITE_P(Number, FloatToStrFGives,
                         ::testing::Values(FormatCase{kEnglish, 1234567, N, 7, 0, "1,234,567"},
                                           FormatCase{kGerman, 1234567, N, 7, 0, "1.234.567"},
                                           FormatCase{kEnglish, 12345, N, 7, 0, "12,345"},
                                           FormatCase{kEnglish, 999, N, 7, 0, "999"},
                                           FormatCase{kEnglish, 1000, N, 7, 0, "1,000"},
                                           FormatCase{kEnglish, -1234.5, N, 7, 2, "-1,234.50"},
                                           FormatCase{kGerman, 1.2, N, 15, 1, "1,2"},
                                           FormatCase{kEnglish, 5, N, 2, 0, "5"},
                                           FormatCase{kEnglish, 42, N, 3, 0, "42"},
                                           FormatCase{kEnglish, 0, N, 2, 0, "0"}));

// Rounding happens twice, to the precision and then to the decimals, with halves going away from
// zero. So 12.345 with precision 3 becomes 12.3 and prints as 12.30; 0.995, stored slightly below
// that value, becomes 0.995 again at 15 digits and then 1.00. A result that rounds to zero loses
// its minus sign. If the whole part needs more digits than the precision, the text turns
// scientific: 9999999.6 rounds to 10000000, eight digits against seven, and gives 1E7.
INSTANTIATE_TEST_SUITE_P(
    Fixed, FloatToStrFGives,
    ::testing::Values(
        FormatCase{kEnglish, 0, F, 3, 2, "0.00"}, FormatCase{kEnglish, 0.5, F, 3, 2, "0.50"},
        FormatCase{kEnglish, 1.25, F, 3, 2, "1.25"}, FormatCase{kGerman, 1.25, F, 3, 2, "1,25"},
        FormatCase{kEnglish, 12.345, F, 3, 2, "12.30"},  // three digits first
        FormatCase{kEnglish, 1, F, 5, 5, "1.00000"},
        FormatCase{kEnglish, 1, F, 10, 10, "1.0000000000"},
        FormatCase{kEnglish, 1234567, F, 7, 0, "1234567"}, FormatCase{kEnglish, 2.5, F, 15, 0, "3"},
        FormatCase{kEnglish, -2.5, F, 15, 0, "-3"}, FormatCase{kEnglish, 0.125, F, 15, 2, "0.13"},
        FormatCase{kEnglish, 0.995, F, 15, 2, "1.00"},
        FormatCase{kEnglish, 9.999, F, 15, 2, "10.00"},
        FormatCase{kEnglish, 0.004, F, 15, 2, "0.00"},
        FormatCase{kEnglish, -0.004, F, 15, 2, "0.00"},
        FormatCase{kEnglish, 0.005, F, 15, 2, "0.01"},
        FormatCase{kEnglish, 12345678, F, 7, 0, "1.234568E7"},
        FormatCase{kEnglish, 9999999.6, F, 7, 0, "1E7"}));

// General drops trailing zeros and turns scientific when the whole part exceeds the precision or
// the value is very small: 123456 with 4 digits gives 1.235E5, while 0.00001 is still written out
// and 0.000001 becomes 1E-6. Infinities and NaN print as words, also under Fixed and Number.
INSTANTIATE_TEST_SUITE_P(
    General, FloatToStrFGives,
    ::testing::Values(
        FormatCase{kEnglish, 1.5, G, 15, 0, "1.5"}, FormatCase{kGerman, 1.5, G, 15, 0, "1,5"},
        FormatCase{kEnglish, 0.1, G, 15, 0, "0.1"}, FormatCase{kEnglish, 100, G, 15, 0, "100"},
        FormatCase{kEnglish, 1.0 / 3.0, G, 15, 0, "0.333333333333333"},
        FormatCase{kEnglish, 2.0 / 3.0, G, 4, 0, "0.6667"},
        FormatCase{kEnglish, 123456, G, 4, 0, "1.235E5"},
        FormatCase{kEnglish, 1234, G, 4, 0, "1234"}, FormatCase{kEnglish, 1e20, G, 15, 0, "1E20"},
        FormatCase{kEnglish, -1.5e20, G, 15, 3, "-1.5E020"},
        FormatCase{kEnglish, 0.00001, G, 15, 0, "0.00001"},
        FormatCase{kEnglish, 0.000001, G, 15, 0, "1E-6"},
        FormatCase{kGerman, -2.5e-7, G, 15, 0, "-2,5E-7"}, FormatCase{kEnglish, 0, G, 15, 0, "0"},
        FormatCase{kEnglish, -0.0, G, 15, 0, "0"}, FormatCase{kEnglish, INFINITY, G, 15, 0, "INF"},
        FormatCase{kEnglish, -INFINITY, F, 15, 2, "-INF"},
        FormatCase{kEnglish, NAN, N, 15, 2, "NAN"}));

TEST(NumberTextTest, FloatToStrIsGeneralWithFifteenDigits) {
    platform::ScopedNumberLocale scope(kGerman);
    // The sum is 0.30000000000000004 as a double; fifteen significant digits hide the error.
    EXPECT_EQ(platform::FloatToStr(0.1 + 0.2), "0,3");
    EXPECT_EQ(platform::FloatToStr(1234567.125), "1234567,125");
}

TEST(NumberTextTest, ShownTextReadsBackInTheSameLocale) {
    for (const NumberLocale& locale : {kEnglish, kGerman}) {
        platform::ScopedNumberLocale scope(locale);
        for (double value : {0.0, 1.0, -0.5, 1234.5678, 1e-3, 98765.4321}) {
            // Fixed writes no thousand separators, which StrToFloat would refuse. With 4 decimals,
            // 1234.5678 is written as 1234,5678 in German and must read back as the same number.
            std::string text = platform::FloatToStrF(value, FloatFormat::Fixed, 15, 4);
            EXPECT_DOUBLE_EQ(platform::StrToFloat(text), std::round(value * 1e4) / 1e4) << text;
        }
    }
}

TEST(NumberTextTest, SeparatorsFollowTheLocaleInUse) {
    {
        platform::ScopedNumberLocale scope(kGerman);
        EXPECT_EQ(platform::DecimalSeparator(), ',');
        EXPECT_EQ(platform::ThousandSeparator(), '.');
        // The fix-morph grid finds the separator this way.
        EXPECT_EQ(platform::FloatToStrF(1.2, FloatFormat::Number, 15, 1)[1], ',');
    }
    platform::ScopedNumberLocale scope(kEnglish);
    EXPECT_EQ(platform::DecimalSeparator(), '.');
    EXPECT_EQ(platform::ThousandSeparator(), ',');
}

struct LconvCase {
    const char* decimalPoint;
    const char* thousandsSep;
    char decimal;
    char thousand;
};

// A missing decimal point falls back to a full stop. A missing thousand separator becomes
// whichever of comma and full stop the decimal separator leaves free. The narrow no-break space
// takes three bytes in UTF-8 and becomes an ordinary blank, since the result has room for a single
// char.
TEST(NumberTextTest, SeparatorsFromTheCLibrary) {
    const LconvCase cases[] = {
        {".", ",", '.', ','},             // en_US
        {",", ".", ',', '.'},             // de_DE
        {".", "", '.', ','},              // "C": no grouping character
        {",", "", ',', '.'},              // comma decimal without grouping character
        {",", "\xE2\x80\xAF", ',', ' '},  // fr_FR: narrow no-break space in UTF-8
        {",", "'", ',', '\''},            // de_CH
        {"", "", '.', ','},
        {nullptr, nullptr, '.', ','},
    };
    for (const LconvCase& c : cases) {
        NumberLocale locale = platform::NumberLocaleFromSeparators(c.decimalPoint, c.thousandsSep);
        EXPECT_EQ(locale.decimalSeparator, c.decimal) << (c.decimalPoint ? c.decimalPoint : "null");
        EXPECT_EQ(locale.thousandSeparator, c.thousand)
            << (c.thousandsSep ? c.thousandsSep : "null");
    }
}

TEST(NumberTextTest, ReadingTheSystemLocaleLeavesTheCFormat) {
    const char* before = std::getenv("LC_ALL");
    // Copied, because setenv may invalidate the pointer that getenv returned.
    std::string saved = before ? before : "";
    setenv("LC_ALL", "C", 1);
    // Moves LC_NUMERIC off "C" where the machine has this locale, so that the check below shows
    // SystemNumberLocale leaving "C" behind rather than the setting it found.
    std::setlocale(LC_NUMERIC, "C.UTF-8");

    NumberLocale locale = platform::SystemNumberLocale();

    EXPECT_EQ(locale.decimalSeparator, '.');
    EXPECT_EQ(locale.thousandSeparator, ',');
    EXPECT_STREQ(std::setlocale(LC_NUMERIC, nullptr), "C");
    // An unset variable is removed again, not set to an empty text. The checks above are EXPECT,
    // so a failed one still reaches this restore.
    if (before) {
        setenv("LC_ALL", saved.c_str(), 1);
    } else {
        unsetenv("LC_ALL");
    }
}

}  // namespace
