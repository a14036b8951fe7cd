// Fix-morph files, then the records added to a template's vertices on each side.
#include "engine/fixmorphs/FixMorphFile.h"
#include "fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::vector<FixMorphRecord> records = ParseFixMorphRecords(fuzzsupport::Text(data, size));
    std::vector<Vector> vertices;
    for (int i = 0; i < 64; ++i) vertices.push_back(Vector(i % 3 - 1, i * 0.5, -i));
    for (int side : {0, 1, -1}) AddFixMorphRecords(vertices, records, side);
    return 0;
}
