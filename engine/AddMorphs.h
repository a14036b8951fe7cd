#pragma once
// The "Add Morphs" pipeline: morphs of the source figure (selected figure morphs, the fix
// morphs, the joint-controlled pairs of jcm.txt) carried onto clothing made for that figure and
// saved as a new figure file, "Morphing - " + the clothing file name, in the runtime's
// !Converted character folder. The clothing's mesh is not rewritten.
#include <string>
#include <vector>

#include "engine/FigureInfo.h"
#include "engine/FixMorph.h"
#include "engine/AdvancedOptions.h"
#include "engine/RunDialogs.h"
#include "platform/ReportSink.h"

// What a run takes from the main window and the settings dialog, read before it starts.
struct AddMorphsChoices {
    std::vector<std::string> runtimes;
    std::vector<FigureInfo> figures;  // the catalogue
    int fromRow = -1;                 // the From row and the map from rows to catalogue indices
    std::vector<int> fromFigureIndex;
    std::string clothingPath;
    int qualityRow = 0;
    bool includeHeadHandsFeet = true;     // "Include head, hands, feet"
    std::vector<std::string> morphNames;  // the rows of the "Add Morphs" page's morph list
    std::vector<bool> morphSelected;      // parallel to morphNames
    bool addFixMorphs = false;            // "Add fix morphs"
    std::vector<FixMorph> fixMorphs;
    bool addJointControlledMorphs = false;  // "Add JCMs"
    bool batchMode = false;
    AdvancedOptions advanced;
};

// Returns nothing: the outcome is the output file and the reports.
void AddMorphs(const AddMorphsChoices& choices, const std::string& dataFolder,
               const RunDialogs& dialogs, const ReportSink& reports);
