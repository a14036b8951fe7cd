#include "geometry/NumberPrefix.h"

#include <charconv>
#include <limits>

namespace number_prefix {
namespace {

// Beyond the range of a double: infinity or zero, told apart by the decimal exponent of the
// text (its integer digits from the first non-zero, or minus its leading zeros after the point,
// plus the written exponent).
double OutOfRange(const char* first, const char* last) {
    bool negative = *first == '-';
    const char* p = negative ? first + 1 : first;
    std::int64_t exponent = 0;
    bool seenNonZero = false, seenPoint = false;
    for (; p != last && *p != 'e' && *p != 'E'; ++p) {
        if (*p == '.') {
            seenPoint = true;
        } else if (!seenPoint) {
            if (*p != '0' || seenNonZero)
                ++exponent;
            seenNonZero = seenNonZero || *p != '0';
        } else if (!seenNonZero) {
            if (*p == '0')
                --exponent;
            seenNonZero = *p != '0';
        }
    }
    if (p != last)
        exponent += ParseIntegerPrefix(p + 1, last).value;
    double magnitude = exponent > 0 ? std::numeric_limits<double>::infinity() : 0.0;
    return negative ? -magnitude : magnitude;
}

}  // namespace

DoublePrefix ParseDoubleFully(const char* start, const char* first, const char* last) {
    // from_chars takes no plus sign; the standard conversion takes one.
    if (first != last && *first == '+') {
        ++first;
        if (first != last && (*first == '-' || *first == '+'))
            return {0.0, start};
    }
    double value = 0.0;
    auto [ptr, ec] = std::from_chars(first, last, value);
    if (ec == std::errc::result_out_of_range)
        return {OutOfRange(first, ptr), ptr};
    if (ec != std::errc())
        return {0.0, start};
    return {value, ptr};
}

}  // namespace number_prefix
