/*
 * Splits date-time values into clock parts and supplies the local time and a monotonic clock. Now
 * and MonotonicSeconds ask their replaceable source first and read the system only while it is
 * empty. DurationBetween converts seconds to days, the unit DecodeTime takes.
 */
#include "platform/DateTime.h"

#include <chrono>
#include <cmath>
#include <ctime>

namespace {

std::function<TDateTime()>& NowSource() {
    static std::function<TDateTime()> source;
    return source;
}

std::function<double()>& MonotonicSource() {
    static std::function<double()> source;
    return source;
}

constexpr double kSecondsPerDay = 86400.0;
// Days from 30 December 1899, the platform's day zero, to the Unix epoch.
constexpr double kUnixEpochDays = 25569.0;

}  // namespace

DecodedTime DecodeTime(TDateTime value) {
    // floor keeps the fraction positive for negative values: -0.25 gives 0.75, which is 18:00.
    double dayFraction = value - std::floor(value);
    auto totalMs = static_cast<long long>(std::llround(dayFraction * kSecondsPerDay * 1000.0));
    // Rounding can reach a full day: 23:59:59.9999 becomes 86400000 ms, which wraps to 0:00
    // instead of hour 24.
    totalMs %= 24LL * 60 * 60 * 1000;
    DecodedTime decoded;
    decoded.milliseconds = static_cast<unsigned>(totalMs % 1000);
    decoded.seconds = static_cast<unsigned>(totalMs / 1000 % 60);
    decoded.minutes = static_cast<unsigned>(totalMs / 60000 % 60);
    decoded.hours = static_cast<unsigned>(totalMs / 3600000);
    return decoded;
}

namespace platform {

TDateTime Now() {
    if (NowSource())
        return NowSource()();
    std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    auto sinceEpoch = std::chrono::system_clock::now().time_since_epoch();
    // tm_gmtoff, the offset from UTC in seconds, turns the UTC count into local time.
    double seconds = std::chrono::duration<double>(sinceEpoch).count() + local.tm_gmtoff;
    return kUnixEpochDays + seconds / kSecondsPerDay;
}

double MonotonicSeconds() {
    if (MonotonicSource())
        return MonotonicSource()();
    auto sinceStart = std::chrono::steady_clock::now().time_since_epoch();
    return std::chrono::duration<double>(sinceStart).count();
}

TDateTime DurationBetween(double startSeconds, double endSeconds) {
    return (endSeconds - startSeconds) / kSecondsPerDay;
}

void SetNowSourceForTesting(std::function<TDateTime()> source) {
    NowSource() = std::move(source);
}

void SetMonotonicSourceForTesting(std::function<double()> source) {
    MonotonicSource() = std::move(source);
}

}  // namespace platform
