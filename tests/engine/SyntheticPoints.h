#pragma once
// Generated point sets for the influence tests and benchmarks: seeded random sets with ties and
// coincident points, and a closed humanoid-like surface with a shirt-like surface around it.
#include <cmath>
#include <cstdint>
#include <numbers>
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

// A closed ellipsoid surface: stacks - 1 rings of slices vertices, and the two poles.
inline void AddEllipsoid(std::vector<Vector>& points, const Vector& centre, const Vector& radii,
                         int stacks, int slices, double twist = 0.0) {
    points.push_back(centre + Vector(0, radii.y, 0));
    for (int s = 1; s < stacks; ++s) {
        double theta = std::numbers::pi * s / stacks;
        for (int t = 0; t < slices; ++t) {
            double phi = 2.0 * std::numbers::pi * t / slices + twist * s;
            points.push_back(centre + Vector(radii.x * std::sin(theta) * std::cos(phi),
                                             radii.y * std::cos(theta),
                                             radii.z * std::sin(theta) * std::sin(phi)));
        }
    }
    points.push_back(centre - Vector(0, radii.y, 0));
}

// A figure about 0.7 units tall in a T pose, built of closed ellipsoids; the vertex count grows
// with detail squared: 1 gives 5,458, 3.3 gives 60,859.
inline std::vector<Vector> Humanoid(double detail) {
    std::vector<Vector> points;
    auto part = [&](Vector centre, Vector radii, double stacks, double slices) {
        AddEllipsoid(points, centre, radii, std::max(3, static_cast<int>(stacks * detail)),
                     std::max(4, static_cast<int>(slices * detail)));
    };
    part({0, 0.45, 0}, {0.09, 0.14, 0.055}, 30, 60);  // torso
    part({0, 0.63, 0}, {0.045, 0.06, 0.05}, 14, 30);  // head
    for (double side : {-1.0, 1.0}) {
        part({side * 0.17, 0.54, 0}, {0.1, 0.025, 0.025}, 12, 54);   // arm
        part({side * 0.29, 0.54, 0}, {0.035, 0.012, 0.02}, 6, 20);   // hand
        part({side * 0.05, 0.18, 0}, {0.04, 0.18, 0.04}, 38, 26);    // leg
    }
    return points;
}

// A shirt lying a little outside the torso and the upper arms, of its own vertex density:
// detail 1 gives 4,810 vertices, 3.2 gives 50,233.
inline std::vector<Vector> Shirt(double detail) {
    std::vector<Vector> points;
    const double gap = 0.012;
    int stacks = std::max(3, static_cast<int>(34 * detail));
    int slices = std::max(4, static_cast<int>(88 * detail));
    AddEllipsoid(points, {0, 0.45, 0}, {0.09 + gap, 0.14 + gap, 0.055 + gap}, stacks, slices,
                 0.013);
    for (double side : {-1.0, 1.0}) {
        AddEllipsoid(points, {side * 0.15, 0.54, 0}, {0.07, 0.025 + gap, 0.025 + gap},
                     std::max(3, static_cast<int>(20 * detail)),
                     std::max(4, static_cast<int>(50 * detail)), 0.021);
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
