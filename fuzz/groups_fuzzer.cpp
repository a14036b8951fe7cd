// groups.txt in both modes, then the classifier's lookups and its debug dump.
#include "engine/bodygroups/Grouper.h"
#include "fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text = fuzzsupport::Text(data, size);
    const char* const current[] = {"", "rHand", "lThumb2", "RIndex1", "hip"};
    for (bool skirt : {false, true}) {
        // A new Grouper for each mode, so nothing parsed in one can affect the other.
        Grouper grouper;
        grouper.Parse(text, skirt);
        // 25 points by five current groups; x = 2, y = -1 gives the point (0.6, -0.4, 0.6).
        for (int x = -2; x <= 2; ++x) {
            for (int y = -2; y <= 2; ++y) {
                const Vector point(x * 0.3, y * 0.4, (x - y) * 0.2);
                for (const char* group : current) (void)grouper.GroupFor(point, group, -1);
            }
        }
        // At most 16 spheres are asked about, which bounds the run however many the text defines.
        for (std::size_t s = 0; s < grouper.spheres.size() && s < 16; ++s) {
            (void)grouper.BonesOf(s);
            (void)grouper.GroupFor(Vector(0.1, 0.2, 0.3), "lShin", static_cast<int>(s));
        }
    }
    Grouper grouper;
    grouper.Parse(text, false);
    grouper.DumpTables(fuzzsupport::ScratchDataFolder() + "\\group_array.txt");
    return 0;
}
