// Vertex-list files with every option, then the writer and the written file read again.
#include <sstream>

#include "fuzz/FuzzSupport.h"
#include "geometry/VertexList.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text = fuzzsupport::Text(data, size);
    // Five qualities with the flag on and off make ten reads of the same text.
    for (int quality = -1; quality <= 3; ++quality) {
        for (bool headHandsFeet : {true, false}) {
            // A new stream each time, because the previous read has used up its own.
            std::istringstream in(text);
            const std::vector<Vector> vertices = ReadVertexList(
                in, "fuzz.bob", VertexListOptions{headHandsFeet, quality}, ReportSink{});
            std::ostringstream out;
            WriteVertexList(out, vertices);
            // The written text is read with default options, whichever options produced the
            // vertices.
            std::istringstream again(out.str());
            (void)ReadVertexList(again, "fuzz.bob", VertexListOptions{}, ReportSink{});
        }
    }
    return 0;
}
