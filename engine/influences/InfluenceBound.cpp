/*
 * Sets the ceiling on the size of an influence table and words the error for a mesh that passes
 * it. The distance in that error costs one grid search per clothing vertex, made only when the
 * text is built.
 */
#include "engine/influences/InfluenceBound.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/files/StreamNumberText.h"
#include "engine/influences/PointGrid.h"

std::size_t InfluenceLimit(std::size_t templateCount, std::size_t clothingCount) {
    // With 32000 template vertices the share is 2000 per clothing vertex; below 1024 the minimum
    // of 64 takes over.
    const std::size_t perVertex =
        std::max(kMinInfluencesPerVertex, templateCount / kTemplateShareDivisor);
    // Dividing first finds a product that would wrap around, without computing it.
    if (clothingCount > std::numeric_limits<std::size_t>::max() / perVertex)
        return std::numeric_limits<std::size_t>::max();
    return perVertex * clothingCount;
}

namespace {

// The distance from point to the nearest of the grid's points: boxes grow until one holds a
// point no farther than the box's half width, which no point outside it can beat.
double NearestDistance(const PointGrid& grid, const Vector& point) {
    // The floor keeps the half width above zero, since doubling zero would never widen the box.
    double half = std::max(grid.CellSize(), 1e-9);
    while (true) {
        double best = std::numeric_limits<double>::infinity();
        const Vector reach(half, half, half);
        grid.ForEachInBox(point - reach, point + reach, [&](const Vector& position, int) {
            best = std::min(best, (position - point).Length());
        });
        if (best <= half)
            return best;
        // A point found at distance best bounds the search, so the next box needs to reach no
        // farther.
        half = std::isfinite(best) ? best : 2 * half;
    }
}

}  // namespace

std::string NotOnFigureError(const std::vector<Vector>& figureVertices,
                             const std::vector<Vector>& clothingVertices) {
    double total = 0.0;
    if (!figureVertices.empty()) {
        const PointGrid grid(figureVertices);
        for (const Vector& vertex : clothingVertices) total += NearestDistance(grid, vertex);
    }
    const double mean = clothingVertices.empty() ? 0.0 : total / clothingVertices.size();
    return "The clothing does not sit on the From figure: its vertices are " +
           StreamNumberText(mean) +
           " units from the figure's body on average. Choose the figure it was made for.";
}
