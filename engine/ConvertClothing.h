#pragma once
// The Convert Clothing run: the chosen clothing, made for its From figure, refitted to the To
// figure through the From figure's intermediate figure, written as a new .obj and .cr2 in the
// runtime's !Converted folders. Every step reports on the status line and in the debug log; a
// failure reports its error and ends the run.
#include <string>
#include <vector>

#include "engine/FigureInfo.h"
#include "engine/FixMorph.h"
#include "engine/AdvancedOptions.h"
#include "engine/FinishingStages.h"
#include "engine/RunDialogs.h"
#include "platform/ReportSink.h"

// What a run takes from the main window and the settings dialog, read before it starts.
struct ConversionChoices {
    std::vector<std::string> runtimes;
    std::vector<FigureInfo> figures;  // the catalogue
    // The From and To rows and the maps from rows to catalogue indices; a row the map lacks
    // throws std::out_of_range when the run takes the figures.
    int fromRow = -1, toRow = -1;
    std::vector<int> fromFigureIndex, toFigureIndex;
    std::string clothingPath;
    int qualityRow = 0;
    bool includeHeadHandsFeet = true;  // "Include head, hands, feet"
    bool noFalloffZones = false;       // "No spherical falloff zones"
    bool pokeThrough = false;          // "Poke-through", with the amount box's text
    std::string pokeAmountText;
    std::vector<FixMorph> fixMorphs;
    bool batchMode = false;
    AdvancedOptions advanced;
    // Transfer, weld, regroup and skirt options; the run may set all morph flags (see
    // FinishingOptions), which the caller keeps.
    FinishingOptions finishing;
};

void ConvertClothing(ConversionChoices& choices, const RunDialogs& dialogs,
                     const ReportSink& reports);
