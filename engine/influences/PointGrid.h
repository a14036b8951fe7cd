#pragma once
// A uniform grid of cubic cells over a copy of a point list, for box queries. The points are
// stored cell by cell, and in ascending index inside a cell; a query visits every point whose
// coordinates lie inside its box (and some near it), in storage order, never in index order.
#include <algorithm>
#include <cmath>
#include <cstddef>
#include <vector>

#include "geometry/Vector.h"

class PointGrid {
  public:
    // cellSize 0 chooses one from the point count and extent (a few points per occupied cell).
    explicit PointGrid(const std::vector<Vector>& points, double cellSize = 0.0);

    std::size_t Size() const { return positions_.size(); }
    double CellSize() const { return cellSize_; }
    const Vector& Lower() const { return lower_; }  // bounding box of the points
    const Vector& Upper() const { return upper_; }

    // visit(position, index) for every point with lo <= coordinate <= hi on each axis.
    template <class Visit>
    void ForEachInBox(const Vector& lo, const Vector& hi, Visit&& visit) const;

  private:
    int CellX(double v) const { return Clamp((v - lower_.x) * inverse_, nx_); }
    int CellY(double v) const { return Clamp((v - lower_.y) * inverse_, ny_); }
    int CellZ(double v) const { return Clamp((v - lower_.z) * inverse_, nz_); }
    // Monotone in t, so a box's end cells bound the cells of every point inside it.
    static int Clamp(double t, int cells) {
        if (!(t > 0.0))
            return 0;
        if (t >= cells - 1)
            return cells - 1;
        return static_cast<int>(t);
    }
    std::size_t CellNumber(int x, int y, int z) const {
        return (static_cast<std::size_t>(x) * ny_ + y) * nz_ + z;
    }

    Vector lower_, upper_;
    double cellSize_ = 1.0;
    double inverse_ = 1.0;
    int nx_ = 1, ny_ = 1, nz_ = 1;
    std::vector<int> cellStart_;  // per cell number, then one past the last point
    std::vector<Vector> positions_;
    std::vector<int> indices_;
};

template <class Visit>
void PointGrid::ForEachInBox(const Vector& lo, const Vector& hi, Visit&& visit) const {
    if (positions_.empty())
        return;
    if (hi.x < lower_.x || hi.y < lower_.y || hi.z < lower_.z)
        return;
    if (lo.x > upper_.x || lo.y > upper_.y || lo.z > upper_.z)
        return;
    const int x0 = CellX(lo.x), x1 = CellX(hi.x);
    const int y0 = CellY(lo.y), y1 = CellY(hi.y);
    const int z0 = CellZ(lo.z), z1 = CellZ(hi.z);
    for (int x = x0; x <= x1; ++x) {
        for (int y = y0; y <= y1; ++y) {
            // The cells of one z run hold consecutive points.
            const int begin = cellStart_[CellNumber(x, y, z0)];
            const int end = cellStart_[CellNumber(x, y, z1) + 1];
            for (int p = begin; p < end; ++p) visit(positions_[p], indices_[p]);
        }
    }
}
