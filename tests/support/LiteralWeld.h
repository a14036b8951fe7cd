#pragma once
// The weld done the straightforward way, as the reference for the fast one: every vertex is
// compared with every kept position in order, and the first one closer than the tolerance wins.
#include <cstdint>
#include <vector>

#include "geometry/Vector.h"

namespace literal {

struct WeldResult {
    std::vector<std::int32_t> map;
    std::vector<Vector> kept;
};

inline WeldResult Weld(const std::vector<Vector>& vertices, double tolerance) {
    WeldResult result;
    result.map.reserve(vertices.size());
    for (const Vector& v : vertices) {
        std::int32_t match = -1;
        for (std::size_t u = 0; u < result.kept.size(); ++u) {
            if ((v - result.kept[u]).Length() < tolerance) {
                match = static_cast<std::int32_t>(u);
                break;
            }
        }
        if (match < 0) {
            match = static_cast<std::int32_t>(result.kept.size());
            result.kept.push_back(v);
        }
        result.map.push_back(match);
    }
    return result;
}

}  // namespace literal
