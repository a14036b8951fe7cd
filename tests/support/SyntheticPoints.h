#pragma once
// Generated point sets for the influence tests and benchmarks: seeded random sets with exact ties
// and coincident points.
#include <cmath>
#include <cstdint>
#include <vector>

#include "geometry/Vector.h"

namespace synthetic {

// splitmix64: the same numbers on every platform and standard library.
class Random {
  public:
    explicit Random(std::uint64_t seed) : state_(seed) {}
    std::uint64_t Next() {
        std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ULL);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
        return z ^ (z >> 31);
    }
    double Uniform(double lo, double hi) {
        return lo + (hi - lo) * static_cast<double>(Next() >> 11) * 0x1.0p-53;
    }
    std::size_t Below(std::size_t n) { return static_cast<std::size_t>(Next() % n); }

  private:
    std::uint64_t state_;
};

// count points in a cube of the given side; about a third on a lattice of step 1/128 (exact
// in binary, so many distances tie exactly) and some repeated exactly (coincident points).
inline std::vector<Vector> RandomPoints(std::uint64_t seed, std::size_t count, double side) {
    Random random(seed);
    std::vector<Vector> points;
    points.reserve(count);
    while (points.size() < count) {
        std::size_t kind = random.Below(6);
        if (kind <= 1) {
            auto lattice = [&] { return std::floor(random.Uniform(0, side) * 128.0) / 128.0; };
            points.push_back({lattice(), lattice(), lattice()});
        } else if (kind == 2 && !points.empty()) {
            points.push_back(points[random.Below(points.size())]);
        } else {
            points.push_back(
                {random.Uniform(0, side), random.Uniform(0, side), random.Uniform(0, side)});
        }
    }
    return points;
}

// Every stride-th point, for measuring slow references on part of a mesh.
inline std::vector<Vector> EveryNth(const std::vector<Vector>& points, std::size_t stride) {
    std::vector<Vector> some;
    for (std::size_t i = 0; i < points.size(); i += stride) some.push_back(points[i]);
    return some;
}

}  // namespace synthetic
