/*
 * Fits vertices placed for one figure to another by multiplying each axis by the ratio of the two
 * scales and then adding the difference of the translations. Every check comes before the first
 * vertex is changed, so a false result leaves the mesh as it was.
 */
#include "engine/runs/ScaleMesh.h"

#include <cmath>
#include <string>

namespace {

bool IsFinite(const Vector& v) {
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}

// A zero in the source scale would be divided by, and one in the target scale would flatten the
// mesh along that axis.
bool IsUsableScale(const Vector& scale) {
    return IsFinite(scale) && scale.x != 0.0 && scale.y != 0.0 && scale.z != 0.0;
}

}  // namespace

bool ScaleVerticesToFigure(std::vector<Vector>& vertices, const FigurePlacement& from,
                           const FigurePlacement& to, const ReportSink& reports) {
    if (!IsUsableScale(from.scale) || !IsUsableScale(to.scale) || !IsFinite(from.translation) ||
        !IsFinite(to.translation)) {
        reports.LogLine(
            "\tCould not scale the mesh: a figure's scale has a zero component or "
            "its scale or translation is not a number.");
        return false;
    }
    const Vector factor{to.scale.x / from.scale.x, to.scale.y / from.scale.y,
                        to.scale.z / from.scale.z};
    // Two finite scales can still overflow when a huge one is divided by a tiny one.
    if (!IsFinite(factor)) {
        reports.LogLine(
            "\tCould not scale the mesh: the ratio of the figures' scales is too "
            "large.");
        return false;
    }
    const Vector offset = to.translation - from.translation;
    for (Vector& vertex : vertices) {
        // The offset is added unscaled: with scales 1 and 2 and translations 1 and 4, x = 3
        // becomes 3 * 2 + 3 = 9.
        vertex = Vector{vertex.x * factor.x, vertex.y * factor.y, vertex.z * factor.z} + offset;
    }
    return true;
}

bool ScaleMeshToFigure(std::vector<Vector>& vertices, FigureInfo fromFigure, FigureInfo toFigure,
                       const ReportSink& reports) {
    return ScaleVerticesToFigure(vertices, {fromFigure.scale, fromFigure.translation},
                                 {toFigure.scale, toFigure.translation}, reports);
}
