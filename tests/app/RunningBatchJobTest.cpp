/*
 * Checks how reports reach the job whose row is selected in BatchList. The fixture fills three
 * jobs, selects a row and turns batch mode on. Each test then reports an error or records a status
 * and looks at the text and failed mark of the jobs. Batch mode, the selected row and the list of
 * jobs together decide whether a job is written to, so the tests vary each of these in turn.
 */
#include "app/RunningBatchJob.h"

#include <gtest/gtest.h>

#include <string>

#include "app/MainForm.h"
#include "app/Reporting.h"
#include "tests/app/ShellFixture.h"

namespace {

class RunningBatchJobTest : public ShellTest {
  protected:
    // Three jobs with the middle one's row selected, as the batch run leaves them.
    void StartBatch(int selectedRow) {
        // Fresh items drop the text and failed mark of an earlier pass, so a loop can call this
        // again and start from the same state.
        MainForm->batchItems.assign(3, BatchItem{});
        for (BatchItem& job : MainForm->batchItems) job.statusText = "earlier";
        MainForm->BatchList->SetItems({"a", "b", "c"});
        MainForm->BatchList->SetItemIndex(selectedRow);
        MainForm->batchMode = true;
    }
    const BatchItem& Job(int index) const {
        return MainForm->batchItems[static_cast<std::size_t>(index)];
    }
};

TEST_F(RunningBatchJobTest, BothReportersRecordTheErrorInTheRunningJobAndOpenNoWindow) {
    for (bool withTopic : {false, true}) {
        StartBatch(1);
        if (withTopic)
            ReportErrorWithTopic(MainForm, "Input file error.", "no_clothing_obj");
        else
            ReportError(MainForm, "Input file error.");
        EXPECT_EQ(Job(1).statusText, "ERROR: Input file error.");
        EXPECT_TRUE(Job(1).failed);
        for (int other : {0, 2}) {
            EXPECT_EQ(Job(other).statusText, "earlier");
            EXPECT_FALSE(Job(other).failed);
        }
    }
    EXPECT_TRUE(Backend().ModalForms().empty());
}

TEST_F(RunningBatchJobTest, OutsideBatchModeNoJobIsTouched) {
    StartBatch(1);
    MainForm->batchMode = false;
    ReportError(MainForm, "Input file error.");
    EXPECT_EQ(RunningBatchItem(*MainForm), nullptr);
    EXPECT_EQ(Job(1).statusText, "earlier");
    EXPECT_FALSE(Job(1).failed);
}

TEST_F(RunningBatchJobTest, ARowWithoutAJobRecordsNothing) {
    StartBatch(-1);
    ReportError(MainForm, "Input file error.");
    // Row 3 exists in the list but the jobs end at index 2, so neither call below may index the
    // jobs by the row alone.
    MainForm->BatchList->SetItems({"a", "b", "c", "d"});  // a row more than there are jobs
    MainForm->BatchList->SetItemIndex(3);
    ReportError(MainForm, "Input file error.");
    RecordBatchStatus(*MainForm, "Done");
    for (int index : {0, 1, 2}) EXPECT_EQ(Job(index).statusText, "earlier");
    // The label still gets the error when no job does, and the later "Done" does not replace it.
    EXPECT_EQ(MainForm->ProgressLbl->Caption(), "ERROR: Input file error.");
}

TEST_F(RunningBatchJobTest, ACompletedRunStoresItsStatusAndKeepsTheFailedMark) {
    for (bool failedBefore : {false, true}) {
        StartBatch(2);
        MainForm->batchItems[2].failed = failedBefore;
        RecordBatchStatus(*MainForm, "Done(1,234 vertices, 99 polygons)  Converted in 0.5 seconds");
        EXPECT_EQ(Job(2).statusText, "Done(1,234 vertices, 99 polygons)  Converted in 0.5 seconds");
        EXPECT_EQ(Job(2).failed, failedBefore);
        EXPECT_EQ(Job(1).statusText, "earlier");
    }
}

}  // namespace
