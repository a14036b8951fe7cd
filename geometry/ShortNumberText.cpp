#include "geometry/ShortNumberText.h"

#include <charconv>
#include <cmath>
#include <cstdint>

namespace {

// Values from 1e-4 to 1e6 written in fixed notation are by far the most common in meshes: they
// are rounded here with one exact scaling, and every case whose rounding cannot be decided that
// way (a near tie, a value that rounds to a power of ten) goes to the full conversion.
bool WriteFixedFast(char*& out, double value) {
    static constexpr double kPowersOfTen[] = {1e0, 1e1, 1e2, 1e3, 1e4, 1e5, 1e6, 1e7, 1e8, 1e9};
    static constexpr double kLowerBounds[] = {1e5, 1e4, 1e3, 1e2, 1e1, 1e0, 1e-1, 1e-2, 1e-3, 1e-4};
    double magnitude = std::fabs(value);
    if (!(magnitude < 1e6))
        return false;
    int exponent = 5;
    for (double bound : kLowerBounds) {
        if (magnitude >= bound)
            break;
        --exponent;
    }
    if (exponent < -4)
        return false;

    int decimals = 5 - exponent;
    double scaled = magnitude * kPowersOfTen[decimals];  // one rounding, far below 0.5e-7
    double whole = std::floor(scaled);
    double fraction = scaled - whole;
    if (std::fabs(fraction - 0.5) < 1e-7)
        return false;
    auto digits = static_cast<std::uint32_t>(whole) + (fraction > 0.5 ? 1u : 0u);
    if (digits <= 100000 || digits >= 1000000)
        return false;

    char text[6];
    for (int i = 5; i >= 0; --i, digits /= 10) text[i] = static_cast<char>('0' + digits % 10);
    int kept = 6;
    while (kept > 6 - decimals && text[kept - 1] == '0') --kept;  // trailing zeros of the fraction

    if (std::signbit(value))
        *out++ = '-';
    int integerDigits = 6 - decimals;
    if (integerDigits <= 0) {
        *out++ = '0';
        *out++ = '.';
        for (int i = integerDigits; i < 0; ++i) *out++ = '0';
        for (int i = 0; i < kept; ++i) *out++ = text[i];
        return true;
    }
    for (int i = 0; i < integerDigits; ++i) *out++ = text[i];
    if (kept > integerDigits) {
        *out++ = '.';
        for (int i = integerDigits; i < kept; ++i) *out++ = text[i];
    }
    return true;
}

}  // namespace

char* WriteShortNumber(char* out, double value) {
    if (value == 0.0) {
        if (std::signbit(value))
            *out++ = '-';
        *out++ = '0';
        return out;
    }
    if (WriteFixedFast(out, value))
        return out;
    return std::to_chars(out, out + kShortNumberTextMax, value, std::chars_format::general, 6).ptr;
}
