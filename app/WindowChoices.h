#pragma once
// The pipelines' choices and dialogs as the main window gives them: its controls and members
// read into plain values before a run, and its message box and file dialogs answering the run's
// questions.
#include "engine/runs/AddMorphs.h"
#include "engine/runs/ConvertClothing.h"
#include "engine/runs/FinishingStages.h"
#include "engine/runs/RunDialogs.h"

class TMainForm;

FinishingOptions FinishingOptionsOf(const TMainForm& form, const AdvancedOptions& advanced);
ConversionChoices ConversionChoicesOf(const TMainForm& form, const AdvancedOptions& advanced);
AddMorphsChoices AddMorphsChoicesOf(const TMainForm& form, const AdvancedOptions& advanced);

// The locate question in a message box, the located mesh from the mesh open dialog, and the
// overridden output paths from the save dialogs or, in batch mode, the running job.
RunDialogs RunDialogsOf(TMainForm& form);
