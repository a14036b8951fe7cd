// The consistency check: list lengths that disagree and corner indices outside their lists.
#include "geometry/WavefrontOBJ.h"

namespace {

bool Outside(std::int32_t index, std::size_t size) {
    return index < 0 || static_cast<std::size_t>(index) >= size;
}

}  // namespace

std::string WavefrontOBJ::CheckConsistency() const {
    std::string messages;
    auto add = [&messages](const char* text) { messages.append(text).append("\n"); };
    if (scalingFlags.size() != vertices.size())
        add("Scaling square array length does not match vertices length");
    if (vertexFaces.size() != vertices.size())
        add("Vertex Over Faces array length does not match vertices length");
    if (faceGroups.size() != faces.size())
        add("Face groups length does not match faces length");
    for (const std::vector<facePoint>& face : faces) {
        for (const facePoint& corner : face) {
            if (Outside(corner.vertexIndex, vertices.size()))
                add("A face vertex is out of bounds");
            // An absent texture coordinate (-1) is allowed; meshes of up to four are not checked.
            if (textureCoords.size() > 4 && corner.textureIndex != -1 &&
                Outside(corner.textureIndex, textureCoords.size()))
                add("A face texture is out of bounds");
            if (!normals.empty() && Outside(corner.normalIndex, normals.size()))
                add("A face normal is out of bounds");
        }
    }
    return messages;
}
