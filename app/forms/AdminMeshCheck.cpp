/*
 * Checks run from the file's absence to the vertex count and the first failure gives the message,
 * so a caller that already knows the file is absent can pass an empty mesh.
 */
#include "app/forms/AdminMeshCheck.h"

#include <algorithm>

#include "geometry/WavefrontOBJ.h"
#include "platform/Path.h"

std::string MeshProblem(const std::string& what, const std::string& path, const WavefrontOBJ& mesh,
                        std::size_t leastVertices) {
    const std::string named = what + " " + platform::ShownPath(path);
    if (!platform::FileExists(path))
        return named + " is missing.";
    if (mesh.vertices.empty())
        return named + " holds no vertices.";
    if (mesh.vertices.size() < std::max<std::size_t>(leastVertices, 1))
        return named + " has fewer vertices than the template.";
    return "";
}
