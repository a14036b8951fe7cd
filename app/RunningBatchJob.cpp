/*
 * Ties errors, status texts and output paths to the batch job being run. No separate record of
 * that job is kept: it is looked up afresh from batchMode and the selected row, so the selection
 * must stay put while a job runs.
 */
#include "app/RunningBatchJob.h"

#include "app/MainForm.h"

BatchItem* RunningBatchItem(TMainForm& form) {
    if (!form.batchMode)
        return nullptr;
    // A row the job list does not have names no job: nothing is recorded rather than written
    // past the list.
    const int row = form.BatchList->ItemIndex();
    if (row < 0 || static_cast<std::size_t>(row) >= form.batchItems.size())
        return nullptr;
    // Points into the form's own vector, so it must not be kept across a change to batchItems.
    return &form.batchItems[static_cast<std::size_t>(row)];
}

// A later error replaces the text of an earlier one.
void RecordBatchError(TMainForm& form, const std::string& statusText) {
    BatchItem* job = RunningBatchItem(form);
    if (job == nullptr)
        return;
    job->statusText = statusText;
    job->failed = true;
}

void RecordBatchStatus(TMainForm& form, const std::string& statusText) {
    BatchItem* job = RunningBatchItem(form);
    if (job != nullptr)
        job->statusText = statusText;
}

std::optional<std::string> ChooseOverriddenOutputPath(TMainForm& form, TSaveDialog& dialog,
                                                      std::string BatchItem::*jobPath) {
    if (form.batchMode) {
        const BatchItem* job = RunningBatchItem(form);
        if (job == nullptr)
            return std::nullopt;
        // Goes through the dialog so that both modes end in the same return below.
        dialog.SetFileName(job->*jobPath);
    } else if (!dialog.Execute()) {
        return std::nullopt;
    }
    return dialog.FileName();
}
