#pragma once
// What both pipelines take from the main window and the settings dialog, read before a run.
#include <string>
#include <vector>

#include "engine/fixmorphs/FixMorph.h"
#include "engine/runs/AdvancedOptions.h"
#include "engine/runs/FigureInfo.h"

struct RunChoices {
    std::vector<std::string> runtimes;
    std::vector<FigureInfo> figures;  // the catalogue
    // The From row and the map from rows to catalogue indices.
    int fromRow = -1;
    std::vector<int> fromFigureIndex;
    std::string clothingPath;
    int qualityRow = 0;                // 0 Low, 1 Medium, 2 High, -1 none
    bool includeHeadHandsFeet = true;  // "Include head, hands, feet"
    std::vector<FixMorph> fixMorphs;   // with the weights of the current clothing
    bool batchMode = false;
    AdvancedOptions advanced;
};
