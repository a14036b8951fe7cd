/*
 * Checks the time text and the reports of the display against a clock that the tests move by hand.
 * The fixture feeds its own time to the platform's monotonic source, each test builds a display at
 * 1000 seconds, moves the time on and calls Step, and the recorder keeps the reports as strings to
 * compare. The clock has to move after the display is built, because the expected texts count the
 * elapsed time from there.
 */
#include "engine/influences/RemainingTimeDisplay.h"

#include <gtest/gtest.h>

#include "platform/DateTime.h"
#include "tests/support/RecordingReports.h"

namespace {

TEST(FormatSecondsHMSTest, TwoDigitFieldsJoinedByColons) {
    struct Case {
        int seconds;
        const char* text;
    };
    // Hours are not wrapped or cut to two digits. The largest int is 596523 hours and 847 seconds,
    // which leaves 14 minutes and 7 seconds.
    const Case cases[] = {{0, "00:00:00"},
                          {9, "00:00:09"},
                          {59, "00:00:59"},
                          {60, "00:01:00"},
                          {61, "00:01:01"},
                          {3599, "00:59:59"},
                          {3600, "01:00:00"},
                          {3661, "01:01:01"},
                          {359999, "99:59:59"},
                          {360000, "100:00:00"},
                          {2147483647, "596523:14:07"}};
    for (const Case& c : cases) EXPECT_EQ(FormatSecondsHMS(c.seconds), c.text) << c.seconds;
}

class RemainingTimeDisplayTest : public ::testing::Test {
  protected:
    void SetUp() override {
        platform::SetMonotonicSourceForTesting([this] { return now_; });
    }
    // The source captures this fixture, so it is replaced before the fixture and its now_ are
    // destroyed.
    void TearDown() override { platform::SetMonotonicSourceForTesting({}); }

    double now_ = 1000.0;
    RecordingReports recorder_;
};

TEST_F(RemainingTimeDisplayTest, CaptionAndBarAtMostOncePerSecondNeverInTheFirst) {
    ReportSink reports = recorder_.Reports();
    RemainingTimeDisplay display(reports, 10, RemainingTimeDisplay::Repaint::AfterCaptionAndBar);
    struct Step {
        std::size_t index;
        double elapsed;
    };
    for (Step step : {Step{0, 0.0}, Step{1, 0.4}, Step{2, 0.9994}}) {
        now_ = 1000.0 + step.elapsed;
        display.Step(step.index);
    }
    EXPECT_TRUE(recorder_.events.empty());

    now_ = 1000.9996;  // rounds to a whole second, as decoded milliseconds would
    display.Step(1);
    now_ = 1001.9;
    display.Step(2);
    now_ = 1002.0;
    display.Step(3);
    // The estimate counts index + 1 items as done, while the bar shows index / count. At step 1
    // one second for 2 of 10 items gives 5 in total and 4 remaining, with the bar at 0.1. Step 2
    // comes 0.9 seconds after that caption and reports nothing.
    EXPECT_EQ(
        recorder_.events,
        (std::vector<std::string>{
            "status: Calculating influences.  Remaining time: 00:00:04 - Total time: 00:00:05",
            "progress: 0.100000",
            "status: Calculating influences.  Remaining time: 00:00:03 - Total time: 00:00:05",
            "progress: 0.300000"}));
}

TEST_F(RemainingTimeDisplayTest, GridModeSetsCaptionWithoutRepaintThenMovesBar) {
    ReportSink reports = recorder_.Reports();
    RemainingTimeDisplay display(reports, 4, RemainingTimeDisplay::Repaint::AfterBarOnly);
    now_ += 3.0;
    display.Step(2);
    // Three seconds for 3 of 4 items give 4 in total and 1 remaining.
    EXPECT_EQ(recorder_.events,
              (std::vector<std::string>{
                  "text: Calculating influences.  Remaining time: 00:00:01 - Total time: 00:00:04",
                  "progress: 0.500000"}));
}

TEST_F(RemainingTimeDisplayTest, LongRunsDoNotWrap) {
    ReportSink reports = recorder_.Reports();
    RemainingTimeDisplay display(reports, 10, RemainingTimeDisplay::Repaint::AfterCaptionAndBar);
    now_ += 70000.0;  // beyond 65,535 seconds and within a day
    display.Step(5);
    ASSERT_FALSE(recorder_.events.empty());
    // 70000 seconds for 6 of 10 items make 116666.67 in total and 46666.67 remaining; both texts
    // drop the fraction.
    EXPECT_EQ(recorder_.events.front(),
              "status: Calculating influences.  Remaining time: 12:57:46 - Total time: 32:24:26");
}

}  // namespace
