// OBJ reading, then what the pipelines do with a mesh: vertices by group, weld, writing.
#include <sstream>

#include "fuzz/FuzzSupport.h"
#include "geometry/ObjBlockReader.h"
#include "geometry/WavefrontOBJ.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::istringstream in(fuzzsupport::Text(data, size));
    WavefrontOBJ mesh;
    // Small blocks, so lines cross them and long ones take the growing path.
    ReadObjStream(in, mesh, false, 512);
    mesh.BuildGroupVertices();
    mesh.ApplyWeldMap(mesh.Weld(0.01));
    std::ostringstream out;
    mesh.Write(out);
    return 0;
}
