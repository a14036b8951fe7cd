/*
 * Sums the positions of the usable corners and divides by their number, so a vertex named by two
 * corners counts twice in the mean.
 */
#include "geometry/FaceCentroid.h"

std::optional<Vector> FaceCentroid(const WavefrontOBJ& mesh, const std::vector<facePoint>& face) {
    Vector sum = zeroVector;
    int count = 0;
    for (const facePoint& corner : face) {
        if (corner.vertexIndex < 0 ||
            static_cast<std::size_t>(corner.vertexIndex) >= mesh.vertices.size())
            continue;
        sum += mesh.vertices[corner.vertexIndex];
        ++count;
    }
    if (count == 0)
        return std::nullopt;
    return sum / static_cast<double>(count);
}
