/*
 * Checks the short number writer against std::to_chars in general form with six significant
 * digits. Fixed cases pin the expected texts, then random values and values around powers of ten
 * are written both ways and must match character for character.
 */
#include "geometry/ShortNumberText.h"

#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <limits>
#include <random>
#include <string>

namespace {

std::string Short(double value) {
    char text[kShortNumberTextMax];
    // The returned value bounds the string, so the text needs no terminating zero.
    return std::string(text, WriteShortNumber(text, value));
}

std::string Reference(double value) {
    char text[64];
    return std::string(
        text, std::to_chars(text, text + sizeof text, value, std::chars_format::general, 6).ptr);
}

TEST(ShortNumberTextTest, WritesTheDefaultStreamForm) {
    struct Case {
        double value;
        const char* text;
    };
    const double inf = std::numeric_limits<double>::infinity();
    // Exact halves go to the even digit: 100000.5 becomes 100000, and 100001.5 becomes 100002.
    const Case cases[] = {
        {0.5, "0.5"},
        {1, "1"},
        {0.1234567, "0.123457"},
        {1234567.891, "1.23457e+06"},
        {0.00001, "1e-05"},
        {0.0001, "0.0001"},
        {-0.0, "-0"},
        {0, "0"},
        {100000, "100000"},
        {999999.5, "1e+06"},
        {0.999995, "0.999995"},
        {0.9999995, "1"},
        {100000.5, "100000"},
        {100001.5, "100002"},
        {-8219.830078, "-8219.83"},
        {inf, "inf"},
        {-inf, "-inf"},
        {1e-300, "1e-300"},
        {123456, "123456"},
        {12.5, "12.5"},
        {-0.000123, "-0.000123"},
    };
    for (const Case& c : cases) EXPECT_EQ(Short(c.value), c.text) << c.value;
}

TEST(ShortNumberTextTest, AgreesWithTheFullConversionEverywhere) {
    std::mt19937_64 random(987654321);
    std::uniform_real_distribution<double> unit(0.0, 1.0);
    for (int i = 0; i < 200000; ++i) {
        // The exponent runs from -6 to 7, so magnitudes stay within 5e6 and reach both switches to
        // exponent form, below 1e-4 and from 1e6.
        double value = (unit(random) - 0.5) * std::pow(10.0, static_cast<int>(random() % 14) - 6);
        ASSERT_EQ(Short(value), Reference(value)) << value;
    }
    // Around every power of ten and every rounding step near one.
    for (int e = -6; e <= 7; ++e) {
        double p = std::pow(10.0, e);
        // The sixth digit is worth ten times more just above a power of ten than just below it.
        // Near 1 the rounding halves are therefore 1 + 5e-6 and 1 - 5e-7, and the steps lie on and
        // beside both.
        for (double step : {1e-12, 1e-9, 4.9e-6, 5e-6, 5.1e-6, 4.99999e-7, 5e-7, 5.00001e-7}) {
            for (double v : {p, p * (1 - step), p * (1 + step), std::nextafter(p, 0.0),
                             std::nextafter(p, 1e300)}) {
                ASSERT_EQ(Short(v), Reference(v)) << v;
                ASSERT_EQ(Short(-v), Reference(-v)) << -v;
            }
        }
    }
    // Exact halves that sit on the rounding digit.
    for (double v : {100000.5, 123456.5, 12345.25, 1234.125, 0.5, 2.5, 0.0001234565}) {
        ASSERT_EQ(Short(v), Reference(v)) << v;
    }
}

}  // namespace
