#pragma once
// The Convert Clothing run: the chosen clothing, made for its From figure, refitted to the To
// figure through the From figure's intermediate figure, written as a new .obj and .cr2 in the
// runtime's !Converted folders. Every step reports on the status line and in the debug log; a
// failure reports its error and ends the run.
#include <string>
#include <vector>

#include "engine/runs/FinishingStages.h"
#include "engine/runs/RunChoices.h"
#include "engine/runs/RunDialogs.h"
#include "platform/ReportSink.h"

// What a run takes from the main window and the settings dialog, read before it starts. A From
// or To row that its map lacks throws std::out_of_range when the run takes the figures.
struct ConversionChoices : RunChoices {
    int toRow = -1;  // the To row and the map from its rows to catalogue indices
    std::vector<int> toFigureIndex;
    bool noFalloffZones = false;  // "No spherical falloff zones"
    bool pokeThrough = false;     // "Poke-through", with the amount box's text
    std::string pokeAmountText;
    // Transfer, weld, regroup and skirt options; the run may set all morph flags (see
    // FinishingOptions), which the caller keeps.
    FinishingOptions finishing;
};

void ConvertClothing(ConversionChoices& choices, const RunDialogs& dialogs,
                     const ReportSink& reports);
