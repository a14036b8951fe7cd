// Axis tools: swapping two components of a mesh, rescaling one component of a point list.
#include <algorithm>
#include <utility>

#include "geometry/WavefrontOBJ.h"

namespace {

double& Component(Vector& v, int axis) {
    return axis == 0 ? v.x : axis == 1 ? v.y : v.z;
}

bool IsAxis(int axis) {
    return axis >= 0 && axis <= 2;
}

}  // namespace

void WavefrontOBJ::SwapAxes(int axisA, int axisB) {
    if (!IsAxis(axisA) || !IsAxis(axisB) || axisA == axisB)
        return;
    for (Vector& v : vertices) std::swap(Component(v, axisA), Component(v, axisB));
    for (Vector& n : normals) std::swap(Component(n, axisA), Component(n, axisB));
}

void RescaleAxis(std::vector<Vector>& points, int axis, double low, double high) {
    if (!IsAxis(axis) || points.empty())
        return;
    // The true extremes, so values of any size rescale alike.
    double smallest = Component(points.front(), axis);
    double largest = smallest;
    for (Vector& p : points) {
        smallest = std::min(smallest, Component(p, axis));
        largest = std::max(largest, Component(p, axis));
    }
    if (largest == smallest) {
        // No spread to scale: the smallest still becomes low, and nothing divides by zero.
        for (Vector& p : points) Component(p, axis) = low;
        return;
    }
    const double g = (high - low) / (largest - smallest);
    const double offset = low - g * smallest;
    for (Vector& p : points) Component(p, axis) = g * Component(p, axis) + offset;
}
