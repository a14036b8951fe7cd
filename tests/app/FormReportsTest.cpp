// The main window's report sink: each callback does what the shell's reporting function does,
// and the running batch job keeps a run's errors and final text.
#include "app/FormReports.h"

#include <gtest/gtest.h>

#include <string>

#include "app/MainForm.h"
#include "tests/app/ShellFixture.h"

namespace {

using FormReportsTest = ShellTest;

TEST_F(FormReportsTest, ANullFormGivesASinkThatReportsNothing) {
    const ReportSink reports = ReportsToForm(nullptr);
    EXPECT_FALSE(reports.showStatus || reports.setStatusText || reports.setProgress ||
                 reports.logLine || reports.reportError || reports.clearErrorColour ||
                 reports.showFinalStatus);
}

TEST_F(FormReportsTest, StatusProgressAndLogGoToTheWindow) {
    const ReportSink reports = ReportsToForm(MainForm);
    reports.SetStatusText("caption");
    EXPECT_EQ(MainForm->ProgressLbl->Caption(), "caption");
    EXPECT_EQ(Backend().RepaintCount(MainForm), 0);
    reports.ShowStatus("shown");
    EXPECT_EQ(MainForm->ProgressLbl->Caption(), "shown");
    EXPECT_EQ(Backend().RepaintCount(MainForm), 1);
    reports.SetProgress(0.42);
    EXPECT_EQ(MainForm->ProgressBar->Position(), 42);
    reports.LogList("Runtime list", {"C:\\A"});
    reports.LogLine("done");
    MainForm->debugLog.flush();
    EXPECT_EQ(folder_.Read("debug.txt"),
              "Debug file opened\r\nRuntime list:\r\n\tC:\\A\r\ndone\r\n");
}

TEST_F(FormReportsTest, AnErrorTurnsTheStatusRedUntilTheColourIsCleared) {
    const ReportSink reports = ReportsToForm(MainForm);
    reports.ReportError("Broken.");
    EXPECT_EQ(MainForm->ProgressLbl->Caption(), "ERROR: Broken.");
    EXPECT_EQ(MainForm->ProgressLbl->Font().color, clRed);
    reports.ClearErrorColour();
    EXPECT_EQ(MainForm->ProgressLbl->Font().color, clBlack);
}

TEST_F(FormReportsTest, TheRunningJobKeepsTheErrorWithItsTopicAndTheFinalText) {
    MainForm->batchItems.assign(2, BatchItem{});
    MainForm->BatchList->SetItems({"first", "second"});
    MainForm->BatchList->SetItemIndex(1);
    MainForm->batchMode = true;
    const ReportSink reports = ReportsToForm(MainForm);

    reports.ShowFinalStatus("Done(3 vertices, 1 polygons)");
    EXPECT_EQ(MainForm->ProgressLbl->Caption(), "Done(3 vertices, 1 polygons)");
    EXPECT_EQ(MainForm->batchItems[1].statusText, "Done(3 vertices, 1 polygons)");
    EXPECT_FALSE(MainForm->batchItems[1].failed);

    reports.ReportErrorWithTopic("No Runtime directories are defined.", "no_runtime");
    EXPECT_EQ(MainForm->batchItems[1].statusText, "ERROR: No Runtime directories are defined.");
    EXPECT_TRUE(MainForm->batchItems[1].failed);
    EXPECT_TRUE(Backend().ModalForms().empty());  // in batch mode no error window opens
    EXPECT_EQ(MainForm->batchItems[0].statusText, "");
}

}  // namespace
