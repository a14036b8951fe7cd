#pragma once
// The binding of clothing vertices to template vertices, and the weight that binds them.
// A list holds the influences of one clothing vertex (the table of all lists is in
// engine/influences/InfluenceTable.h). Indices are 0-based into the template's vertex list.
#include <cmath>
#include <span>
#include <vector>

struct influence {
    int vertexIndex = 0;
    double weight = 0.0;

    bool operator==(const influence&) const = default;
};

using InfluenceList = std::vector<influence>;

// The raw weight of a template vertex at distance d from a clothing vertex whose five nearest
// template vertices lie a away on average: 0 beyond 1.5 a, else the square root of d itself, so
// farther vertices weigh more and a coincident one weighs nothing.
inline double InfluenceWeight(double distance, double averageDistance) {
    if (distance > 1.5 * averageDistance)
        return 0.0;
    return std::sqrt(distance);
}

// Divides every weight by their sum (taken in list order from 0), when the sum is above 0.
inline void NormalizeWeights(std::span<influence> list) {
    double total = 0.0;
    for (const influence& item : list) total += item.weight;
    if (total > 0.0) {
        for (influence& item : list) item.weight /= total;
    }
}
