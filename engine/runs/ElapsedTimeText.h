#pragma once
// The duration of a run as its final status text gives it.
#include <string>

#include "platform/DateTime.h"

// "<h> hours, <m> minutes, <s>.<mmm> seconds", leaving out zero hours and zero minutes.
std::string FormatElapsedTime(TDateTime duration);
