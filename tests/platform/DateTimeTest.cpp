/*
 * Turns durations and dates into clock parts and checks the two clocks that tests can replace. The
 * table cases give seconds and divide them by the length of a day, because DecodeTime takes a
 * value in days. The clock tests install lambdas as time sources, and the fixture takes them out
 * again after each test, since a source stays installed until it is replaced.
 */
#include "platform/DateTime.h"

#include <gtest/gtest.h>

#include <ctime>

namespace {

constexpr double kSecondsPerDay = 86400.0;

struct DecodeCase {
    const char* name;
    double seconds;  // the value as a duration in seconds
    DecodedTime expected;
};

// googletest finds this by argument lookup and prints a failing case as its duration instead of as
// raw bytes.
void PrintTo(const DecodeCase& c, std::ostream* os) {
    *os << c.seconds << " s";
}

class DecodeTimeOf : public ::testing::TestWithParam<DecodeCase> {};

TEST_P(DecodeTimeOf, Duration) {
    const DecodeCase& c = GetParam();
    DecodedTime decoded = DecodeTime(c.seconds / kSecondsPerDay);
    EXPECT_EQ(decoded.hours, c.expected.hours);
    EXPECT_EQ(decoded.minutes, c.expected.minutes);
    EXPECT_EQ(decoded.seconds, c.expected.seconds);
    EXPECT_EQ(decoded.milliseconds, c.expected.milliseconds);
}

// Rounding happens on the whole value before it is split, so a carry runs through the larger
// parts. 59.9996 s is 59999.6 ms, rounds to 60000 ms and gives one minute with no seconds.
// 86399.9996 s rounds up to a full day, which is dropped and leaves zero.
INSTANTIATE_TEST_SUITE_P(
    Table, DecodeTimeOf,
    ::testing::Values(DecodeCase{"Zero", 0.0, {0, 0, 0, 0}},
                      DecodeCase{"FiveSecondsFortyTwo", 5.042, {0, 0, 5, 42}},
                      DecodeCase{"SevenMilliseconds", 0.007, {0, 0, 0, 7}},
                      DecodeCase{"OneHourHalfSecond", 3600.5, {1, 0, 0, 500}},
                      DecodeCase{"TwoMinutesThreeQuarter", 123.25, {0, 2, 3, 250}},
                      DecodeCase{"TwentyFiveHoursDropsTheDay", 25 * 3600.0, {1, 0, 0, 0}},
                      DecodeCase{"LastMillisecondOfTheDay", 86399.999, {23, 59, 59, 999}},
                      DecodeCase{"RoundsToTheNearestMillisecond", 1.0006, {0, 0, 1, 1}},
                      DecodeCase{"RoundsUpIntoTheNextSecond", 59.9996, {0, 1, 0, 0}},
                      DecodeCase{"RoundsUpIntoTheNextDay", 86399.9996, {0, 0, 0, 0}}),
    [](const ::testing::TestParamInfo<DecodeCase>& paramInfo) {
        // googletest needs these names to be unique and made of letters, digits or underscores, so
        // a new row must keep to that.
        return std::string(paramInfo.param.name);
    });

TEST(DateTimeTest, DecodesTheTimeOfDayOfADate) {
    // 1 January 2024, 13:45:30.250 as days since the platform's day zero.
    TDateTime value = 45292.0 + (13 * 3600 + 45 * 60 + 30.25) / kSecondsPerDay;
    // The 45292 whole days fall away and only the fraction counts: 46800 + 2700 + 30.25 s is
    // 13:45:30 and 250 ms.
    DecodedTime decoded = DecodeTime(value);
    EXPECT_EQ(decoded.hours, 13u);
    EXPECT_EQ(decoded.minutes, 45u);
    EXPECT_EQ(decoded.seconds, 30u);
    EXPECT_EQ(decoded.milliseconds, 250u);
}

class ClockTest : public ::testing::Test {
  protected:
    // An empty function brings the real clock back. Without this, a later test could call a lambda
    // whose captured locals no longer exist.
    void TearDown() override {
        platform::SetNowSourceForTesting({});
        platform::SetMonotonicSourceForTesting({});
    }
};

TEST_F(ClockTest, NowCanBeReplacedAndRestored) {
    platform::SetNowSourceForTesting([] { return 45292.5; });
    EXPECT_EQ(platform::Now(), 45292.5);

    platform::SetNowSourceForTesting({});
    // The real clock counts days from 30 December 1899 in local time: within a day of UTC.
    double utcDays = 25569.0 + static_cast<double>(std::time(nullptr)) / kSecondsPerDay;
    // 25569 is the number of days from 30 December 1899 to 1 January 1970, where std::time starts
    // counting.
    EXPECT_NEAR(platform::Now(), utcDays, 1.0);
}

TEST_F(ClockTest, DurationsComeFromTheMonotonicClock) {
    double readings[] = {100.0, 105.042};
    int next = 0;
    // Each call uses up one reading, so exactly two calls fit; a third would read past the array.
    platform::SetMonotonicSourceForTesting([&] { return readings[next++]; });

    double start = platform::MonotonicSeconds();
    double end = platform::MonotonicSeconds();
    DecodedTime decoded = DecodeTime(platform::DurationBetween(start, end));
    EXPECT_EQ(decoded.seconds, 5u);
    EXPECT_EQ(decoded.milliseconds, 42u);

    platform::SetMonotonicSourceForTesting({});
    double first = platform::MonotonicSeconds();
    // Two readings in a row may be equal, so the test asks only that the clock does not go back.
    EXPECT_GE(platform::MonotonicSeconds(), first);
}

}  // namespace
