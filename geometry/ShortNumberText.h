#pragma once
// A double as a stream writes it by default: general notation with six significant digits,
// trailing zeros dropped, exponent form below 1e-4 and from 1e6 ("%g"), in the "C" format.
#include <cstddef>

inline constexpr std::size_t kShortNumberTextMax = 32;

// Writes the text at out (room for kShortNumberTextMax characters); returns its end.
char* WriteShortNumber(char* out, double value);
