// default_fix.txt and the fix-morph weight files: the names, the weights given to them, and the
// weight file written from the result read again.
#include "app/FixMorphWeights.h"
#include "fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text = fuzzsupport::Text(data, size);
    std::vector<FixMorph> fixMorphs = ParseFixMorphNames(text);
    for (const char* name : {"Whole Body", "Chest", "Waist", "Hips"})
        fixMorphs.push_back({0.0, name});
    ApplyFixMorphWeights(text, fixMorphs);
    std::vector<FixMorph> again = fixMorphs;
    for (FixMorph& fix : again) fix.weight = 0.0;
    ApplyFixMorphWeights(FixMorphWeightsText(fixMorphs), again);
    return 0;
}
