/*
 * Turns elapsed time and the number of items begun into a remaining-time caption and a progress
 * fraction. Step, in the header, compares the elapsed whole seconds with shown_ and calls Show
 * only when they are larger; Show raises shown_ first, so further calls in that second cost a
 * clock read and a comparison.
 */
#include "engine/influences/RemainingTimeDisplay.h"

#include <cmath>
#include <limits>

#include "platform/DateTime.h"

namespace {

std::string TwoDigits(std::int64_t value) {
    std::string text = std::to_string(value);
    return value < 10 ? "0" + text : text;
}

// Whole seconds toward zero, kept inside the range FormatSecondsHMS takes.
std::int32_t WholeSeconds(double seconds) {
    constexpr double kMax = std::numeric_limits<std::int32_t>::max();
    // The negated test sends NaN to zero too. The upper limit is tested before the cast, since
    // casting an out-of-range double is undefined.
    if (!(seconds > 0.0))
        return 0;
    return seconds >= kMax ? std::numeric_limits<std::int32_t>::max()
                           : static_cast<std::int32_t>(seconds);
}

}  // namespace

std::string FormatSecondsHMS(std::int32_t seconds) {
    std::int64_t s = seconds;
    std::int64_t minutes = 0;
    std::int64_t hours = 0;
    if (s >= 60) {
        minutes = s / 60;
        s %= 60;
    }
    if (minutes >= 60) {
        hours = minutes / 60;
        minutes %= 60;
    }
    return TwoDigits(hours) + ":" + TwoDigits(minutes) + ":" + TwoDigits(s);
}

RemainingTimeDisplay::RemainingTimeDisplay(const ReportSink& reports, std::size_t count,
                                           Repaint repaint)
    : reports_(reports), count_(count), repaint_(repaint), start_(platform::MonotonicSeconds()) {}

std::int64_t RemainingTimeDisplay::ElapsedWholeSeconds() const {
    // Milliseconds rounded first, as a decoded date-time would give them; 64 bits so that a
    // run of many hours does not wrap.
    double elapsed = platform::MonotonicSeconds() - start_;
    if (!(elapsed > 0.0))
        return 0;
    return std::llround(elapsed * 1000.0) / 1000;
}

void RemainingTimeDisplay::Show(std::size_t i, std::int64_t elapsed) {
    shown_ = elapsed;
    double e = static_cast<double>(elapsed);
    // Linear extrapolation: count_ 100, i 24 and 10 seconds give 100 * 10 / 25 - 10 = 30
    // remaining, 40 in total. Should i reach count_, the result is negative and WholeSeconds makes
    // it 0.
    double remaining = static_cast<double>(count_) * e / static_cast<double>(i + 1) - e;
    double total = e + remaining;
    std::string caption =
        "Calculating influences.  Remaining time: " + FormatSecondsHMS(WholeSeconds(remaining)) +
        " - Total time: " + FormatSecondsHMS(WholeSeconds(total));
    double fraction = static_cast<double>(i) / static_cast<double>(count_);
    if (repaint_ == Repaint::AfterCaptionAndBar) {
        reports_.ShowStatus(caption);
        if (count_ != 0)
            reports_.SetProgress(fraction);
    } else {
        reports_.SetStatusText(caption);
        reports_.SetProgress(fraction);
    }
}
