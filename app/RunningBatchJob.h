#pragma once
// What the pipelines and the error reporters do with the job that runs in batch mode. The
// running job is the job at the selected row of the batch list while batch mode is on; the batch
// run selects each job's row before it runs it.
#include <optional>
#include <string>

#include "app/BatchItem.h"

class TMainForm;
class TSaveDialog;

// Null outside batch mode, and when the selected row names no job.
BatchItem* RunningBatchItem(TMainForm& form);

// The error text as the status line shows it ("ERROR: " + message), and the failed mark.
void RecordBatchError(TMainForm& form, const std::string& statusText);

// The final status text of a run that ended without error; the failed mark stays.
void RecordBatchStatus(TMainForm& form, const std::string& statusText);

// The output path of a run whose location the user overrides. In batch mode the running job's
// path (jobPath: &BatchItem::cr2OutputPath or &BatchItem::objOutputPath) becomes the dialog's
// file name and no dialog opens; otherwise the dialog opens with whatever it last held. The
// result is the dialog's file name, or nullopt when the user cancels (or, in batch mode, when no
// job is running, so nothing is written for no job).
std::optional<std::string> ChooseOverriddenOutputPath(TMainForm& form, TSaveDialog& dialog,
                                                      std::string BatchItem::*jobPath);
