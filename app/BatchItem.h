#pragma once
// One batch job: a snapshot of the choices of the main window and the settings dialog for one
// run of a pipeline, taken when the job is added, and the result of its latest run. The batch
// run restores a job's choices into the controls before it runs the job; "Faster influence
// algorithm" is not part of a job, every job runs with the dialog's current state of it.
#include <string>
#include <vector>

#include "engine/fixmorphs/FixMorph.h"

struct BatchItem {
    std::string action;  // the convert button's caption: "Convert Clothing" or "Add Morphs"

    // Settings dialog.
    bool useAdvanced = false;     // "Use advanced options"
    bool objOnly = false;         // "OBJ Only"
    bool objAndCr2 = false;       // "OBJ + CR2"
    bool overrideObj = false;     // "Override output OBJ location"
    bool overrideCr2 = false;     // "Override output CR2 location"
    std::string objOutputPath;    // chosen when the job was added; empty when none was asked for
    std::string cr2OutputPath;    // chosen when the job was added; empty when none was asked for
    bool noRegroup = false;       // "Do not regroup OBJ"
    bool copyMaterials = false;   // "Copy materials"
    bool saveInfluences = false;  // "Save influences"

    // Main window.
    std::string clothingPath;  // the clothing .cr2 (the open dialog's file name)
    int fromIndex = -1;        // FromCombo row, -1 none
    int qualityIndex = 0;      // QualityCombo row: 0 "Low", 1 "Medium", 2 "High"
    int toIndex = -1;          // ToCombo row, -1 none
    bool skirt = false;
    bool addSkirtHandles = false;
    bool includeHeadHandsFeet = false;
    bool noFalloffZones = false;  // "No spherical falloff zones"
    bool transferMorphs = false;
    std::vector<std::string> transferMorphNames;  // the morph chooser's names
    std::vector<bool> transferMorphFlags;
    bool fixPokeThrough = false;
    double pokeAmount = 0.0;  // PokeEdit's text as a number
    bool weld = false;
    double weldAmount = 0.0;  // WeldEdit's text as a number
    std::vector<FixMorph> fixMorphs;
    std::vector<bool> addMorphSelection;  // per row of the Add Morphs list, in row order
    bool addFixMorphs = false;            // "Fix" on the Add Morphs page
    bool addJcm = false;                  // "JCM" on the Add Morphs page

    // Latest run.
    std::string statusText;  // "" when added; the final status, or "ERROR: " + message
    bool failed = false;     // the latest run ended with an error
};
