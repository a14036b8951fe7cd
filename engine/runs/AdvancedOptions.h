#pragma once
// The advanced options of the settings dialog as one run reads them. Each of the first five
// counts only while "Use advanced options" is checked; otherwise a run copies materials,
// regroups, saves influences and chooses no output paths. "Faster influence algorithm" counts
// whatever the state of "Use advanced options".
struct AdvancedOptions {
    bool copyMaterials = true;
    bool regroup = true;
    bool saveInfluences = true;
    bool overrideCr2Path = false;
    bool overrideObjPath = false;
    bool fasterInfluences = false;
};
