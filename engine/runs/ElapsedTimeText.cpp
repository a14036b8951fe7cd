/*
 * Splits a duration into hours, minutes, seconds and milliseconds and joins them into the status
 * wording; 65.007 seconds gives "1 minutes, 5.007 seconds", the padding keeping 7 milliseconds
 * from reading as .7.
 */
#include "engine/runs/ElapsedTimeText.h"

namespace {

std::string ZeroPadded(unsigned value, std::size_t width) {
    std::string digits = std::to_string(value);
    if (digits.size() < width)
        digits.insert(0, width - digits.size(), '0');
    return digits;
}

}  // namespace

std::string FormatElapsedTime(TDateTime duration) {
    DecodedTime time = DecodeTime(duration);
    std::string text;
    if (time.hours > 0)
        text += std::to_string(time.hours) + " hours, ";
    if (time.minutes > 0)
        text += std::to_string(time.minutes) + " minutes, ";
    text += std::to_string(time.seconds) + "." + ZeroPadded(time.milliseconds, 3) + " seconds";
    return text;
}
