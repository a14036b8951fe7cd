#pragma once
// Numbers at the start of a field, read as the standard C conversions (atof, atoi) read them,
// but always in the "C" format whatever the user's locale: a point is the decimal separator.
// Inline, because the mesh reader calls them for every coordinate and corner.
#include <cstdint>

#include "platform/CharacterClass.h"

struct DoublePrefix {
    double value;     // 0 when the text holds no number
    const char* end;  // one past the last character used; first when there is no number
};

struct IntegerPrefix {
    std::int64_t value;  // held within -2^32 .. 2^32, so any 32-bit result can be told apart
    const char* end;
};

namespace number_prefix {

inline const char* SkipLeadingSpace(const char* first, const char* last) {
    while (first != last && (*first == '\t' || *first == '\v' || *first == '\f')) ++first;
    return first;
}

// Plain decimals of up to 15 significant digits and 22 decimals ("-0.123457") are exact as
// mantissa / 10^decimals with a single rounding: the value a full conversion gives. False
// where the full conversion is needed.
inline bool ParseSimpleDecimal(const char* first, const char* last, DoublePrefix& result) {
    static constexpr double kPowersOfTen[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                              1e8,  1e9,  1e10, 1e11, 1e12, 1e13, 1e14, 1e15,
                                              1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
    const char* p = first;
    bool negative = p != last && *p == '-';
    if (negative)
        ++p;
    std::uint64_t mantissa = 0;
    int digits = 0, decimals = 0;
    for (; p != last && platform::IsDigit(*p) && digits <= 15; ++p, ++digits) {
        mantissa = mantissa * 10 + static_cast<unsigned>(*p - '0');
    }
    if (p != last && *p == '.') {
        for (++p; p != last && platform::IsDigit(*p) && digits <= 15; ++p, ++digits, ++decimals) {
            mantissa = mantissa * 10 + static_cast<unsigned>(*p - '0');
        }
    }
    if (digits == 0 || digits > 15 || decimals > 22)
        return false;
    if (p != last && (*p == 'e' || *p == 'E' || platform::IsDigit(*p)))
        return false;
    double magnitude = static_cast<double>(mantissa) / kPowersOfTen[decimals];
    result = {negative ? -magnitude : magnitude, p};
    return true;
}

DoublePrefix ParseDoubleFully(const char* start, const char* first, const char* last);

}  // namespace number_prefix

// The longest leading decimal floating-point prefix after tabs, vertical tabs and form feeds:
// optional sign, digits with an optional point, optional exponent, or inf/nan. "abc" gives 0,
// "1.5e" gives 1.5; a value beyond the range of a double gives an infinity or zero.
inline DoublePrefix ParseDoublePrefix(const char* first, const char* last) {
    const char* start = first;
    first = number_prefix::SkipLeadingSpace(first, last);
    DoublePrefix result{0.0, start};
    if (number_prefix::ParseSimpleDecimal(first, last, result))
        return result;
    return number_prefix::ParseDoubleFully(start, first, last);
}

// The leading decimal integer after tabs, vertical tabs and form feeds: optional sign, digits.
// "1.5" gives 1, "" and "x" give 0.
inline IntegerPrefix ParseIntegerPrefix(const char* first, const char* last) {
    const char* p = number_prefix::SkipLeadingSpace(first, last);
    bool negative = false;
    if (p != last && (*p == '+' || *p == '-')) {
        negative = *p == '-';
        ++p;
    }
    if (p == last || !platform::IsDigit(*p))
        return {0, first};
    constexpr std::int64_t kLimit = std::int64_t{1} << 32;
    std::int64_t value = 0;
    for (; p != last && platform::IsDigit(*p); ++p) {
        if (value < kLimit)
            value = value * 10 + (*p - '0');
    }
    if (value > kLimit)
        value = kLimit;
    return {negative ? -value : value, p};
}
