// Morph recipes: the entries a figure morph is composed of.
#include "engine/files/DataFileName.h"
#include "engine/fixmorphs/MorphRecipe.h"
#include "fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    for (const MorphRecipeEntry& entry : ParseMorphRecipe(fuzzsupport::Text(data, size))) {
        if (entry.weight > 0.0 && IsPlainNamePart(entry.fixMorphName))
            (void)MorphRecipePath("FigureA", entry.fixMorphName);
    }
    return 0;
}
