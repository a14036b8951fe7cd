#pragma once
// One batch job: a snapshot of the choices of the main window and the settings dialog for one
// run of a pipeline, and the result of its latest run.
#include <string>
#include <vector>

#include "app/FixMorph.h"

struct BatchItem {
    std::string action;  // "Convert Clothing" or "Add Morphs"
    bool useAdvanced = false;
    bool objOnly = false;
    bool objAndCr2 = false;
    bool overrideObj = false;
    bool overrideCr2 = false;
    std::string objOutputPath;  // empty when none was asked for
    std::string cr2OutputPath;  // empty when none was asked for
    bool noRegroup = false;
    bool copyMaterials = false;
    bool saveInfluences = false;
    std::string clothingPath;
    int fromIndex = -1;
    int qualityIndex = 0;
    int toIndex = -1;
    bool skirt = false;
    bool addSkirtHandles = false;
    bool includeHeadHandsFeet = false;
    bool noFalloffZones = false;
    bool transferMorphs = false;
    std::vector<std::string> transferMorphNames;
    std::vector<bool> transferMorphFlags;
    bool fixPokeThrough = false;
    double pokeAmount = 0.0;
    bool weld = false;
    double weldAmount = 0.0;
    std::vector<FixMorph> fixMorphs;
    std::vector<bool> addMorphSelection;  // per row of the Add Morphs list
    bool addFixMorphs = false;
    bool addJcm = false;
    std::string statusText;  // "" when added; the final status, or "ERROR: " + message
    bool failed = false;
};
