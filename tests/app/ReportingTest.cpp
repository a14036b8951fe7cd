#include "app/Reporting.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "app/MainForm.h"
#include "app/forms/ErrorForm.h"
#include "platform/Exceptions.h"
#include "tests/app/ShellFixture.h"

namespace {

// The log already holds this line when a test begins, so each expected log text starts with it.
constexpr const char* kLogStart = "Debug file opened\r\n";

using ReportingTest = ShellTest;

struct ProgressCase {
    double fraction;
    int position;
};

// The fraction becomes a percentage with its decimals cut off: 0.999 gives 99.9 and shows as 99,
// so the bar is full only from 1.0 upwards, and 0.014 gives 1.
TEST_F(ReportingTest, SetProgressTruncatesTowardZeroWithinTheBar) {
    const ProgressCase cases[] = {
        {0.5, 50},
        {0.999, 99},
        {1.0, 100},
        {0.0, 0},
        {0.014, 1},
        // Outside the bar's range it stops at the ends; 0/0 from an empty input counts as 0.
        {1.5, 100},
        {-0.25, 0},
        {std::numeric_limits<double>::quiet_NaN(), 0},
    };
    for (const ProgressCase& c : cases) {
        // Converting NaN to an integer is undefined in C++, so SetProgress has to deal with it
        // before the conversion.
        SetProgress(MainForm, c.fraction);
        EXPECT_EQ(MainForm->ProgressBar->Position(), c.position) << "fraction " << c.fraction;
    }
}

// One call draws the label, the bar and the window once each, and also makes a hidden window
// visible.
TEST_F(ReportingTest, SetProgressRepaintsAndBringsTheWindowForward) {
    SetProgress(MainForm, 0.25);
    EXPECT_EQ(Backend().RepaintCount(MainForm->ProgressLbl), 1);
    EXPECT_EQ(Backend().RepaintCount(MainForm->ProgressBar), 1);
    EXPECT_EQ(Backend().RepaintCount(MainForm), 1);
    EXPECT_TRUE(MainForm->Visible());
    EXPECT_EQ(Backend().BringToFrontCount(*MainForm), 1);
}

struct ElapsedCase {
    int hours, minutes, seconds, milliseconds;
    const char* text;
};

// Hours and minutes are left out when they are 0, while seconds appear in each row with three
// decimals. The unit words do not change for a single unit, hence "1 hours".
TEST(FormatElapsedTimeTest, LeavesOutZeroHoursAndMinutes) {
    const ElapsedCase cases[] = {
        {0, 0, 5, 42, "5.042 seconds"},
        {0, 0, 0, 7, "0.007 seconds"},
        {0, 0, 0, 0, "0.000 seconds"},
        {1, 0, 0, 500, "1 hours, 0.500 seconds"},
        {0, 2, 3, 250, "2 minutes, 3.250 seconds"},
        {1, 1, 1, 1, "1 hours, 1 minutes, 1.001 seconds"},
        {23, 59, 59, 999, "23 hours, 59 minutes, 59.999 seconds"},
        {25, 0, 0, 0, "1 hours, 0.000 seconds"},  // whole days are dropped
    };
    for (const ElapsedCase& c : cases) {
        // The function takes its time as a fraction of a day, so 2 minutes 3.250 seconds goes in
        // as 123.25 / 86400. That quotient is rarely exact in binary and may fall just below the
        // true value, so the milliseconds have to be rounded; cutting them off could turn 5.042
        // into 5.041.
        double seconds = c.hours * 3600.0 + c.minutes * 60.0 + c.seconds + c.milliseconds / 1000.0;
        EXPECT_EQ(FormatElapsedTime(seconds / 86400.0), c.text);
    }
}

// The title gets a colon, and the tab stands before each item, not after it. An empty list still
// writes its title line.
TEST_F(ReportingTest, LogLinesEndWithCrLfAndListItemsWithATab) {
    struct LogCase {
        const char* title;
        std::vector<std::string> items;
        const char* written;
    };
    const LogCase cases[] = {
        {"Runtime list", {}, "Runtime list:\r\n"},
        {"Runtime list",
         {"D:\\Content", "E:\\Poser"},
         "Runtime list:\r\n\tD:\\Content\r\n\tE:\\Poser\r\n"},
    };
    // The log grows across the cases, so the expected text is collected in the same way and the
    // whole file is compared after each call.
    std::string expected = kLogStart;
    for (const LogCase& c : cases) {
        LogList(MainForm, c.title, c.items);
        expected += c.written;
        EXPECT_EQ(folder_.Read("debug.txt"), expected);  // flushed at once
    }
    LogLine(MainForm, "Clothing object loaded");
    EXPECT_EQ(folder_.Read("debug.txt"), expected + "Clothing object loaded\r\n");
}

// A line logged after closing is dropped without an error, and the file is neither extended nor
// started anew.
TEST_F(ReportingTest, ClosingTheWindowClosesTheLog) {
    MainForm->Close();
    LogLine(MainForm, "after the end");
    EXPECT_EQ(folder_.Read("debug.txt"), kLogStart);
}

// Each reporter accepts a null form and does nothing, so callers can run without a window. The
// untouched label, bar, log and modal list confirm it.
TEST_F(ReportingTest, ANullFormReportsNothing) {
    ShowStatus(nullptr, "status");
    SetProgress(nullptr, 0.5);
    LogLine(nullptr, "line");
    LogList(nullptr, "title", {"item"});
    ReportError(nullptr, "error");
    ReportErrorWithTopic(nullptr, "error", "no_runtime");
    EXPECT_EQ(MainForm->ProgressLbl->Caption(), "");
    EXPECT_EQ(MainForm->ProgressBar->Position(), 0);
    EXPECT_EQ(folder_.Read("debug.txt"), kLogStart);
    EXPECT_TRUE(Backend().ModalForms().empty());
}

// The first two fields are inputs and the last is the expected result: the window opens only for
// an error with a topic outside batch mode, where it would otherwise hold up the run.
struct ErrorCase {
    bool withTopic;
    bool batchMode;
    bool windowShown;
};

class ErrorReportTest : public ShellTest, public ::testing::WithParamInterface<ErrorCase> {};

TEST_P(ErrorReportTest, PutsARedErrorOnTheStatusLineAndOpensTheWindowOnlyWhenAsked) {
    const ErrorCase c = GetParam();
    // The topic file is written for each row, so a window that stays closed in batch mode cannot
    // be put down to a missing file.
    folder_.Write("error/no_runtime.rtf", "{\\rtf1 Set a {\\b runtime} folder.\\par}");
    MainForm->batchMode = c.batchMode;
    if (c.windowShown) {
        // Registered before the report, since showing a modal window blocks until it is closed.
        // The click on Ok at the end of the handler lets the reporting call return.
        Backend().ExpectModalAs<TErrorForm>("ErrorForm", [](TErrorForm& form) {
            EXPECT_EQ(form.ErrorLbl->Caption(), "ERROR: Input file error.");
            // The edit shows formatted text: the bold group leaves just its word, and \par becomes
            // a line feed.
            EXPECT_EQ(form.ErrorEdit->PlainText(), "Set a runtime folder.\n");
            form.OkBtn->UserClick();
        });
    }

    if (c.withTopic) {
        ReportErrorWithTopic(MainForm, "Input file error.", "no_runtime");
    } else {
        ReportError(MainForm, "Input file error.");
    }

    EXPECT_EQ(MainForm->ProgressLbl->Caption(), "ERROR: Input file error.");
    EXPECT_EQ(MainForm->ProgressLbl->Font().color, clRed);
    EXPECT_EQ(Backend().RepaintCount(MainForm), 0);  // drawn at the next repaint
    EXPECT_EQ(Backend().ModalForms().size(), c.windowShown ? 1u : 0u);
    if (c.windowShown) {
        // The form object outlives its showing and is merely hidden, so its topic path can still
        // be read afterwards.
        EXPECT_EQ(ErrorForm->topicPath, errorFolder + "\\no_runtime.rtf");
        EXPECT_FALSE(ErrorForm->Visible());
    }
}

INSTANTIATE_TEST_SUITE_P(Reporters, ErrorReportTest,
                         ::testing::Values(ErrorCase{false, false, false},
                                           ErrorCase{false, true, false},
                                           ErrorCase{true, false, true},
                                           ErrorCase{true, true, false}),
                         [](const auto& paramInfo) {
                             return std::string(paramInfo.param.withTopic ? "WithTopic" : "Plain") +
                                    (paramInfo.param.batchMode ? "InBatch" : "Interactive");
                         });

// Both rounds use the same topic and overwrite its file, so a window that kept its first text
// would still show "First words." in the second round.
TEST_F(ReportingTest, TheErrorWindowReadsItsTopicAtEveryShowing) {
    for (const char* text : {"First words.", "Second words."}) {
        folder_.Write("error/no_clothing_obj.rtf", std::string("{\\rtf1 ") + text + "}");
        Backend().ExpectModalAs<TErrorForm>("ErrorForm", [text](TErrorForm& form) {
            EXPECT_EQ(form.ErrorEdit->PlainText(), text);
            form.OkBtn->UserClick();
        });
        ReportErrorWithTopic(MainForm, "Could not load clothing OBJ file.", "no_clothing_obj");
    }
}

// The status line is set before the topic file is opened, so the message stays on the main window
// even though the exception leaves the call before the error window appears.
TEST_F(ReportingTest, AMissingTopicRaisesTheFileOpenErrorAfterTheStatusLineIsSet) {
    EXPECT_THROW(ReportErrorWithTopic(MainForm, "No Runtime directories are defined.", "absent"),
                 platform::EFOpenError);
    EXPECT_EQ(MainForm->ProgressLbl->Caption(), "ERROR: No Runtime directories are defined.");
    EXPECT_FALSE(ErrorForm->Visible());
}

// ShowStatus does not touch the colour, so a plain status after an error is still drawn in red.
// The repaint count is 2 because each of the two ShowStatus calls repaints the window and
// ReportError does not.
TEST_F(ReportingTest, ShowStatusKeepsTheColourAndRepaints) {
    ShowStatus(MainForm, "Loading clothing cr2 file.");
    EXPECT_EQ(MainForm->ProgressLbl->Font().color, clBlack);

    ReportError(MainForm, "Input file error.");
    ShowStatus(MainForm, "Reading clothing cr2 name.");
    EXPECT_EQ(MainForm->ProgressLbl->Caption(), "Reading clothing cr2 name.");
    EXPECT_EQ(MainForm->ProgressLbl->Font().color, clRed);
    EXPECT_EQ(Backend().RepaintCount(MainForm), 2);
}

}  // namespace
