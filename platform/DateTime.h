#pragma once
// The platform's date-time value: days as a double, the time of day as the fraction.
// Durations are differences of these values; they are measured with a monotonic clock.
#include <functional>

using TDateTime = double;

struct DecodedTime {
    unsigned hours = 0;  // 0 to 23: whole days are dropped
    unsigned minutes = 0;
    unsigned seconds = 0;
    unsigned milliseconds = 0;
};

// The time-of-day part of a value, rounded to the nearest millisecond.
DecodedTime DecodeTime(TDateTime value);

namespace platform {

// The current local date and time.
TDateTime Now();

// Seconds on a monotonic clock, for durations.
double MonotonicSeconds();

// A duration between two monotonic readings as a date-time value.
TDateTime DurationBetween(double startSeconds, double endSeconds);

// Tests replace the clocks; an empty function restores the real one.
void SetNowSourceForTesting(std::function<TDateTime()> source);
void SetMonotonicSourceForTesting(std::function<double()> source);

}  // namespace platform
