#pragma once
// The settings dialog's advanced options, read once for a run.
#include "engine/runs/AdvancedOptions.h"

class TSettingsForm;

// Without a settings dialog every option keeps its meaning without "Use advanced options" and
// "Faster influence algorithm" is off.
AdvancedOptions AdvancedOptionsOf(const TSettingsForm* settings);
