// jcm.txt, then the names each group gives its two morphs and its fix morph.
#include "engine/files/DataFileName.h"
#include "engine/fixmorphs/JcmFile.h"
#include "fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    for (const JcmGroup& group : ParseJcmText(fuzzsupport::Text(data, size))) {
        (void)IsPlainNamePart(JcmFixMorphName("FigureA", group.pattern));
        (void)JcmSideName(group.pattern, "L", "l");
        (void)JcmSideName(group.actor, "R", "r");
    }
    return 0;
}
