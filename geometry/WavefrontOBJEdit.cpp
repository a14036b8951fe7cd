// Edits of a whole mesh after it was read: appending another OBJ file, welding close vertices
// (and carrying the same weld over to morph targets), listing the vertices of every group and
// regrouping the faces into a figure's body groups. Corner indices are stored as read, so every
// lookup by a corner index checks it first, and an index outside its list stays outside.
#include <algorithm>
#include <optional>
#include <cmath>
#include <cstdint>
#include <limits>
#include <unordered_map>

#include "app/Globals.h"
#include "app/Reporting.h"
#include "geometry/BodyGroupClassifier.h"
#include "geometry/FaceCentroid.h"
#include "geometry/UnlistedGroups.h"
#include "geometry/WavefrontOBJ.h"

namespace {

bool InList(std::int32_t index, std::size_t size) {
    return index >= 0 && static_cast<std::size_t>(index) < size;
}

// -1 (absent) and other negative indices stay as they are; every other index moves past the
// host's list, so one beyond the appended list still points beyond the joined list.
std::int32_t Shifted(std::int32_t index, std::size_t offset) {
    if (index < 0)
        return index;
    const std::int64_t shifted =
        static_cast<std::int64_t>(index) + static_cast<std::int64_t>(offset);
    return static_cast<std::int32_t>(
        std::min<std::int64_t>(shifted, std::numeric_limits<std::int32_t>::max()));
}

void AppendUnique(std::vector<std::string>& list, const std::vector<std::string>& names) {
    for (const std::string& name : names) {
        if (std::find(list.begin(), list.end(), name) == list.end())
            list.push_back(name);
    }
}

// The kept positions of a weld, bucketed in a hash grid. It finds exactly what comparing a
// vertex with every kept position in order finds (the first one closer than the tolerance),
// because every position that close lies in one of the at most eight cells it looks in:
//  - a cell is at least four tolerances wide, so the reach (tolerance plus a margin far above
//    any rounding) overlaps at most two cells per axis;
//  - a cell is at least 2^-19 of the largest coordinate wide, so cell numbers stay small and
//    exact, and at least 1e-140 wide, so a difference whose square underflows is within reach;
//  - positions that are not finite are never within any tolerance, so they are not bucketed.
class WeldGrid {
  public:
    WeldGrid(double tolerance, const std::vector<Vector>& points) : tolerance_(tolerance) {
        enabled_ = tolerance > 0.0;
        double extent = 0.0;
        for (const Vector& p : points) {
            if (IsFinite(p))
                extent = std::max({extent, std::abs(p.x), std::abs(p.y), std::abs(p.z)});
        }
        cellSize_ = std::max({4.0 * tolerance, std::ldexp(extent, -19), 1e-140});
        singleCell_ = !std::isfinite(cellSize_);
        reach_ = singleCell_ ? 0.0 : tolerance / cellSize_ + std::ldexp(1.0, -20);
        next_.reserve(points.size());
    }

    // The lowest index of a kept position closer than the tolerance, or -1.
    std::int32_t FindFirstWithin(const Vector& p, const std::vector<Vector>& kept) const {
        if (!enabled_ || !IsFinite(p) || cells_.empty())
            return -1;
        std::int64_t lo[3], hi[3];
        CellRange(p.x, lo[0], hi[0]);
        CellRange(p.y, lo[1], hi[1]);
        CellRange(p.z, lo[2], hi[2]);
        std::int32_t best = std::numeric_limits<std::int32_t>::max();
        for (std::int64_t x = lo[0]; x <= hi[0]; ++x)
            for (std::int64_t y = lo[1]; y <= hi[1]; ++y)
                for (std::int64_t z = lo[2]; z <= hi[2]; ++z) {
                    const auto cell = cells_.find(Key(x, y, z));
                    if (cell == cells_.end())
                        continue;
                    // A cell's list is in ascending order: its first match is its lowest.
                    for (std::int32_t i = cell->second.first; i >= 0 && i < best; i = next_[i]) {
                        if ((p - kept[i]).Length() < tolerance_) {
                            best = i;
                            break;
                        }
                    }
                }
        return best == std::numeric_limits<std::int32_t>::max() ? -1 : best;
    }

    // index is the position's index among the kept ones, one more than the last one added.
    void Add(const Vector& p, std::int32_t index) {
        next_.push_back(-1);
        if (!enabled_ || !IsFinite(p))
            return;
        const std::uint64_t key = Key(Cell(p.x), Cell(p.y), Cell(p.z));
        auto [cell, added] = cells_.try_emplace(key, index, index);
        if (!added) {
            next_[cell->second.second] = index;
            cell->second.second = index;
        }
    }

  private:
    static bool IsFinite(const Vector& p) {
        return std::isfinite(p.x) && std::isfinite(p.y) && std::isfinite(p.z);
    }
    std::int64_t Cell(double c) const {
        return singleCell_ ? 0 : static_cast<std::int64_t>(std::floor(c / cellSize_));
    }
    void CellRange(double c, std::int64_t& lo, std::int64_t& hi) const {
        if (singleCell_) {
            lo = hi = 0;
            return;
        }
        const double q = c / cellSize_;
        lo = static_cast<std::int64_t>(std::floor(q - reach_));
        hi = static_cast<std::int64_t>(std::floor(q + reach_));
    }
    // Cell numbers lie within +-(2^19 + 1): 21 bits each once offset.
    static std::uint64_t Key(std::int64_t x, std::int64_t y, std::int64_t z) {
        constexpr std::int64_t kOffset = std::int64_t{1} << 20;
        return static_cast<std::uint64_t>(x + kOffset) |
               static_cast<std::uint64_t>(y + kOffset) << 21 |
               static_cast<std::uint64_t>(z + kOffset) << 42;
    }

    double tolerance_;
    bool enabled_ = false;
    bool singleCell_ = false;
    double cellSize_ = 1.0;
    double reach_ = 0.0;
    std::unordered_map<std::uint64_t, std::pair<std::int32_t, std::int32_t>> cells_;  // first, last
    std::vector<std::int32_t> next_;  // per kept position: the next one of its cell, or -1
};

bool KeepsSkirtGroup(const std::string& group) {
    return group.compare(0, 5, "skirt") == 0;
}

// Faces whose group is not in the group list are left out of a written mesh; say so.
void LogGroupsLeftOut(const WavefrontOBJ& mesh) {
    for (const auto& [group, count] : UnlistedFaceGroups(mesh)) {
        std::string line = "\t";
        line.append(std::to_string(count)).append(" faces regrouped to \"").append(group);
        line.append("\", which is not a body group of the figure: they are not written");
        LogLine(MainForm, line);
    }
}

}  // namespace

void WavefrontOBJ::Append(const std::string& path) {
    WavefrontOBJ other;
    other.Load(path, false);
    const std::size_t vertexOffset = vertices.size();
    const std::size_t textureOffset = textureCoords.size();
    const std::size_t normalOffset = normals.size();
    vertices.insert(vertices.end(), other.vertices.begin(), other.vertices.end());
    textureCoords.insert(textureCoords.end(), other.textureCoords.begin(),
                         other.textureCoords.end());
    normals.insert(normals.end(), other.normals.begin(), other.normals.end());
    for (std::size_t f = 0; f < other.faces.size(); ++f) {
        std::vector<facePoint> face = other.faces[f];
        for (facePoint& corner : face) {
            corner.vertexIndex = Shifted(corner.vertexIndex, vertexOffset);
            corner.textureIndex = Shifted(corner.textureIndex, textureOffset);
            corner.normalIndex = Shifted(corner.normalIndex, normalOffset);
        }
        faces.push_back(std::move(face));
        faceGroups.push_back(other.faceGroups[f]);
        faceMaterials.push_back(other.faceMaterials[f]);
    }
    scalingFlags.insert(scalingFlags.end(), other.scalingFlags.begin(), other.scalingFlags.end());
    AppendUnique(groups, other.groups);
    AppendUnique(materials, other.materials);
}

std::vector<std::int32_t> WavefrontOBJ::Weld(double tolerance) {
    ShowStatus(MainForm, "Welding - making vertex index");
    const std::size_t count = vertices.size();
    std::vector<std::int32_t> weldMap(count);
    std::vector<Vector> kept;
    WeldGrid grid(tolerance, vertices);
    for (std::size_t i = 0; i < count; ++i) {
        if (i % 100 == 0)
            SetProgress(MainForm, static_cast<double>(i) / static_cast<double>(count));
        std::int32_t match = grid.FindFirstWithin(vertices[i], kept);
        if (match < 0) {
            match = static_cast<std::int32_t>(kept.size());
            kept.push_back(vertices[i]);
            grid.Add(vertices[i], match);
        }
        weldMap[i] = match;
    }
    RemapFaceVertices(weldMap, std::move(kept));
    return weldMap;
}

void WavefrontOBJ::ApplyWeldMap(std::vector<std::int32_t> weldMap) {
    std::int32_t largest = -1;
    for (std::int32_t entry : weldMap) largest = std::max(largest, entry);
    std::vector<Vector> welded(static_cast<std::size_t>(largest) + 1, zeroVector);
    // A mesh shorter than the map gives what it has; the rest stays at zero.
    const std::size_t known = std::min(weldMap.size(), vertices.size());
    for (std::size_t i = 0; i < known; ++i) {
        if (weldMap[i] >= 0)
            welded[weldMap[i]] = vertices[i];
    }
    RemapFaceVertices(std::move(weldMap), std::move(welded));
}

void WavefrontOBJ::RemapFaceVertices(std::vector<std::int32_t> weldMap,
                                     std::vector<Vector> newVertices) {
    ShowStatus(MainForm, "Welding - updating face vertices");
    const std::size_t count = faces.size();
    for (std::size_t i = 0; i < count; ++i) {
        if (i % 100 == 0)
            SetProgress(MainForm, static_cast<double>(i) / static_cast<double>(count));
        for (facePoint& corner : faces[i]) {
            if (InList(corner.vertexIndex, weldMap.size()))
                corner.vertexIndex = weldMap[corner.vertexIndex];
        }
    }
    vertices = std::move(newVertices);
}

void WavefrontOBJ::BuildGroupVertices() {
    groupVertices.clear();
    const std::string* lastGroup = nullptr;
    std::map<std::int32_t, bool>* set = nullptr;
    for (std::size_t f = 0; f < faces.size(); ++f) {
        for (const facePoint& corner : faces[f]) {
            if (!InList(corner.vertexIndex, vertices.size()))
                continue;
            if (lastGroup == nullptr || *lastGroup != faceGroups[f]) {
                lastGroup = &faceGroups[f];
                set = &groupVertices[faceGroups[f]];
            }
            set->emplace_hint(set->end(), corner.vertexIndex, true);
        }
    }
}

void WavefrontOBJ::Regroup(BodyGroupClassifier& bodyGroups, const std::string& groupsPath,
                           bool skirtMode) {
    const BodyGroupsLoad reading = bodyGroups.Load(groupsPath, skirtMode);
    if (!reading.hasRegions) {
        std::string line = reading.opened ? "\tNo body groups in " : "\tCould not read ";
        line.append(groupsPath).append("; the clothing keeps its own groups");
        LogLine(MainForm, line);
        return;
    }
    if (!reading.brokenRecord.empty()) {
        std::string line = "\tReading ";
        line.append(groupsPath).append(" stopped at ").append(reading.brokenRecord);
        line.append(" (a number did not read or the file ended); the records before it are used");
        LogLine(MainForm, line);
    }

    groups = reading.groupNames;
    SetProgress(MainForm, 0.0);
    const std::size_t count = faces.size();
    for (std::size_t i = 0; i < count; ++i) {
        if (i % 100 == 0)
            SetProgress(MainForm, static_cast<double>(i) / static_cast<double>(count));
        const std::optional<Vector> centroid = FaceCentroid(*this, faces[i]);
        if (!centroid)
            continue;  // no position to classify: the face keeps its group
        if (skirtMode && KeepsSkirtGroup(faceGroups[i]))
            continue;
        faceGroups[i] = bodyGroups.GroupFor(*centroid, faceGroups[i]);
    }
    LogGroupsLeftOut(*this);
}
