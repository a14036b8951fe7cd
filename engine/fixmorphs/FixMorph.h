#pragma once
// One fix morph and the weight it is applied with (0: not applied).
#include <string>

struct FixMorph {
    double weight = 0.0;
    std::string name;  // as listed in default_fix.txt; names the .dif files
};
