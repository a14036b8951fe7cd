#pragma once
// The "Add Morphs" pipeline: morphs of the source figure (selected figure morphs, the fix
// morphs, the joint-controlled pairs of jcm.txt) carried onto clothing made for that figure and
// saved as a new figure file, "Morphing - " + the clothing file name, in the runtime's
// !Converted character folder. The clothing's mesh is not rewritten.
#include <string>
#include <vector>

#include "engine/runs/RunChoices.h"
#include "engine/runs/RunDialogs.h"
#include "platform/ReportSink.h"

// What a run takes from the main window and the settings dialog, read before it starts.
struct AddMorphsChoices : RunChoices {
    std::vector<std::string> morphNames;    // the rows of the "Add Morphs" page's morph list
    std::vector<bool> morphSelected;        // parallel to morphNames
    bool addFixMorphs = false;              // "Add fix morphs"
    bool addJointControlledMorphs = false;  // "Add JCMs"
};

// The error of a run that would add no morph; the run then writes nothing.
inline constexpr const char* kNothingToAdd = "Nothing to add: select morphs or tick Fix or JCM.";

// False when choices with this selection of the morph list's rows and these "Fix" and "JCM" boxes
// would add no morph at all.
bool HasMorphsToAdd(const std::vector<bool>& morphSelected, bool addFixMorphs,
                    bool addJointControlledMorphs);

// Returns nothing: the outcome is the output file and the reports.
void AddMorphs(const AddMorphsChoices& choices, const std::string& dataFolder,
               const RunDialogs& dialogs, const ReportSink& reports);
