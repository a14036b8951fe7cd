#include "engine/influences/PointGrid.h"

#include <numeric>

namespace {

// About this many cells per point keeps a few points in each occupied cell of a surface.
constexpr double kCellsPerPoint = 4.0;

double ChooseCellSize(const Vector& extent, std::size_t count) {
    double largest = std::max({extent.x, extent.y, extent.z});
    if (!(largest > 0.0) || !std::isfinite(largest))
        return 1.0;
    // A flat or thin set still gets a volume, so its cells are not degenerate.
    double pad = largest / 100.0;
    double volume = (extent.x + pad) * (extent.y + pad) * (extent.z + pad);
    return std::cbrt(volume / (static_cast<double>(count) * kCellsPerPoint));
}

}  // namespace

PointGrid::PointGrid(const std::vector<Vector>& points, double cellSize) {
    if (points.empty()) {
        cellStart_.assign(2, 0);
        return;
    }
    lower_ = upper_ = points.front();
    for (const Vector& p : points) {
        lower_ = {std::min(lower_.x, p.x), std::min(lower_.y, p.y), std::min(lower_.z, p.z)};
        upper_ = {std::max(upper_.x, p.x), std::max(upper_.y, p.y), std::max(upper_.z, p.z)};
    }
    Vector extent = upper_ - lower_;
    cellSize_ = cellSize > 0.0 ? cellSize : ChooseCellSize(extent, points.size());
    // Never more cells than a small multiple of the points, whatever the spread.
    const double maxCells = 8.0 * static_cast<double>(points.size()) + 64.0;
    const bool finiteExtent =
        std::isfinite(extent.x) && std::isfinite(extent.y) && std::isfinite(extent.z);
    while (finiteExtent) {
        double cx = std::floor(extent.x / cellSize_) + 1.0;
        double cy = std::floor(extent.y / cellSize_) + 1.0;
        double cz = std::floor(extent.z / cellSize_) + 1.0;
        if (cx * cy * cz <= maxCells) {
            nx_ = static_cast<int>(cx);
            ny_ = static_cast<int>(cy);
            nz_ = static_cast<int>(cz);
            break;
        }
        cellSize_ *= 1.5;
    }
    inverse_ = 1.0 / cellSize_;

    // Counting sort by cell keeps ascending indices inside each cell.
    std::vector<std::size_t> cellOf(points.size());
    cellStart_.assign(static_cast<std::size_t>(nx_) * ny_ * nz_ + 1, 0);
    for (std::size_t i = 0; i < points.size(); ++i) {
        cellOf[i] = CellNumber(CellX(points[i].x), CellY(points[i].y), CellZ(points[i].z));
        ++cellStart_[cellOf[i] + 1];
    }
    std::partial_sum(cellStart_.begin(), cellStart_.end(), cellStart_.begin());
    std::vector<int> next(cellStart_.begin(), cellStart_.end() - 1);
    positions_.resize(points.size());
    indices_.resize(points.size());
    for (std::size_t i = 0; i < points.size(); ++i) {
        int slot = next[cellOf[i]]++;
        positions_[slot] = points[i];
        indices_[slot] = static_cast<int>(i);
    }
}
