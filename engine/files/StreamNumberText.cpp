/*
 * Formats through std::to_chars, which consults no locale; six significant digits always fit 64
 * characters.
 */
#include "engine/files/StreamNumberText.h"

#include <charconv>

std::string StreamNumberText(double value) {
    char buffer[64];
    const auto result =
        std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::general, 6);
    return std::string(buffer, result.ptr);
}
