#include "geometry/VerticesAsReadBack.h"

#include <string>

#include "geometry/NumberPrefix.h"
#include "geometry/ShortNumberText.h"

namespace {

double AsReadBack(double value) {
    char text[kShortNumberTextMax];
    const char* end = WriteShortNumber(text, value);
    return ParseDoublePrefix(text, end).value;
}

bool HoldsLineEnd(const std::vector<std::string>& names) {
    for (const std::string& name : names)
        if (name.find_first_of("\r\n") != std::string::npos)
            return true;
    return false;
}

}  // namespace

std::optional<std::vector<Vector>> VerticesAsReadBack(const WavefrontOBJ& mesh) {
    if (HoldsLineEnd(mesh.groups) || HoldsLineEnd(mesh.faceMaterials))
        return std::nullopt;
    std::vector<Vector> vertices;
    vertices.reserve(mesh.vertices.size());
    for (const Vector& v : mesh.vertices)
        vertices.emplace_back(AsReadBack(v.x), AsReadBack(v.y), AsReadBack(v.z));
    return vertices;
}
