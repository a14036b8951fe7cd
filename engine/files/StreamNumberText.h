#pragma once
// The default number format of the system's text files: general, six significant digits, the
// classic "C" format whatever the locale (0.5, 1, 1.25, 1e-05).
#include <string>

std::string StreamNumberText(double value);
