// Edits of a whole mesh after it was read: appending another OBJ file, welding close vertices
// (and carrying the same weld over to morph targets), listing the vertices of every group and
// regrouping the faces into a figure's body groups. Corner indices are stored as read, so every
// lookup by a corner index checks it first, and an index outside its list stays outside.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <optional>
#include <unordered_map>

#include "geometry/BodyGroupClassifier.h"
#include "geometry/FaceCentroid.h"
#include "geometry/IndexInList.h"
#include "geometry/UnlistedGroups.h"
#include "geometry/WavefrontOBJ.h"

namespace {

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

// The kept positions of a weld, bucketed in a hash of cells about the tolerance's size, so a
// stray far vertex does not crowd the mesh into a few cells. It finds exactly what comparing a
// vertex with every kept position in order finds (the first one closer than the tolerance):
//  - a cell is a power of two at least four tolerances (and at least 2^-465, so a difference
//    whose square underflows is within reach) wide, so a coordinate's cell number is exact;
//  - any position closer than the tolerance is less than 0.26 cells away on each axis, so it
//    lies in the point's own cell or the one next to it on the side of the nearer cell edge;
//  - cell numbers are whole doubles and never converted, so any magnitude works; a coordinate
//    too large for its cell number (infinite) matches only the same coordinate, so such
//    positions share one list of their own;
//  - positions that are not finite are never within any tolerance, so they are not bucketed.
class WeldGrid {
  public:
    WeldGrid(double tolerance, std::size_t count) : tolerance_(tolerance) {
        enabled_ = tolerance > 0.0;
        int exponent = 0;
        std::frexp(std::max(4.0 * tolerance, std::ldexp(1.0, -465)), &exponent);
        scaleExponent_ = -exponent;  // coordinate / cell size == ldexp(coordinate, scaleExponent_)
        singleCell_ = !std::isfinite(4.0 * tolerance);
        next_.reserve(count);
        cells_.reserve(count);
    }

    // The lowest index of a kept position closer than the tolerance, or -1.
    std::int32_t FindFirstWithin(const Vector& p, const std::vector<Vector>& kept) const {
        if (!enabled_ || !IsFinite(p))
            return -1;
        constexpr std::int32_t kNone = std::numeric_limits<std::int32_t>::max();
        const CellKey home = CellOf(p);
        if (home.far)
            return Found(FirstWithinFrom(farFirst_, p, kept, kNone));
        if (singleCell_) {
            const auto cell = cells_.find(home);
            return cell == cells_.end()
                       ? -1
                       : Found(FirstWithinFrom(cell->second.first, p, kept, kNone));
        }
        double side[3];
        const double* c = home.number;
        for (int axis = 0; axis < 3; ++axis) {
            const double q = std::ldexp(Coordinate(p, axis), scaleExponent_);
            side[axis] = q - c[axis] < 0.5 ? c[axis] - 1.0 : c[axis] + 1.0;
        }
        std::int32_t best = kNone;
        for (double x : {c[0], side[0]})
            for (double y : {c[1], side[1]})
                for (double z : {c[2], side[2]}) {
                    const auto cell = cells_.find(CellKey{{x, y, z}, false});
                    if (cell != cells_.end())
                        best = FirstWithinFrom(cell->second.first, p, kept, best);
                }
        return Found(best);
    }

    // index is the position's index among the kept ones, one more than the last one added.
    void Add(const Vector& p, std::int32_t index) {
        next_.push_back(-1);
        if (!enabled_ || !IsFinite(p))
            return;
        const CellKey key = CellOf(p);
        if (key.far) {
            Link(farFirst_, farLast_, index);
            return;
        }
        auto [cell, added] = cells_.try_emplace(key, index, index);
        if (!added)
            Link(cell->second.first, cell->second.second, index);
    }

  private:
    struct CellKey {
        double number[3];  // whole numbers, or all 0 when far
        bool far;
        bool operator==(const CellKey& other) const {
            return number[0] == other.number[0] && number[1] == other.number[1] &&
                   number[2] == other.number[2] && far == other.far;
        }
    };
    struct CellHash {
        std::size_t operator()(const CellKey& key) const {
            std::uint64_t h = 0x9E3779B97F4A7C15u;
            for (double n : key.number) {
                std::uint64_t bits;
                std::memcpy(&bits, &n, sizeof bits);
                h = (h ^ bits) * 0xFF51AFD7ED558CCDu;
                h ^= h >> 32;
            }
            return static_cast<std::size_t>(h);
        }
    };

    static bool IsFinite(const Vector& p) {
        return std::isfinite(p.x) && std::isfinite(p.y) && std::isfinite(p.z);
    }
    static std::int32_t Found(std::int32_t best) {
        return best == std::numeric_limits<std::int32_t>::max() ? -1 : best;
    }
    static double Coordinate(const Vector& p, int axis) {
        return axis == 0 ? p.x : axis == 1 ? p.y : p.z;
    }
    CellKey CellOf(const Vector& p) const {
        CellKey key{{0.0, 0.0, 0.0}, false};
        if (singleCell_)
            return key;
        for (int axis = 0; axis < 3; ++axis) {
            const double q = std::ldexp(Coordinate(p, axis), scaleExponent_);
            if (!std::isfinite(q))
                return CellKey{{0.0, 0.0, 0.0}, true};
            key.number[axis] = std::floor(q) + 0.0;  // + 0.0: -0.0 is cell 0 too
        }
        return key;
    }
    // Appends index to the list that runs from first to last (-1 when empty).
    void Link(std::int32_t& first, std::int32_t& last, std::int32_t index) {
        if (first < 0)
            first = index;
        else
            next_[last] = index;
        last = index;
    }
    // A list is in ascending order: its first match is its lowest.
    std::int32_t FirstWithinFrom(std::int32_t first, const Vector& p,
                                 const std::vector<Vector>& kept, std::int32_t best) const {
        for (std::int32_t i = first; i >= 0 && i < best; i = next_[i]) {
            if ((p - kept[i]).Length() < tolerance_)
                return i;
        }
        return best;
    }

    double tolerance_;
    bool enabled_ = false;
    bool singleCell_ = false;
    int scaleExponent_ = 0;
    std::unordered_map<CellKey, std::pair<std::int32_t, std::int32_t>, CellHash> cells_;
    std::int32_t farFirst_ = -1, farLast_ = -1;
    std::vector<std::int32_t> next_;  // per kept position: the next one of its cell, or -1
};

bool KeepsSkirtGroup(const std::string& group) {
    return group.compare(0, 5, "skirt") == 0;
}

// Faces whose group is not in the group list are left out of a written mesh; say so.
void LogGroupsLeftOut(const WavefrontOBJ& mesh, const ReportSink& reports) {
    for (const auto& [group, count] : UnlistedFaceGroups(mesh)) {
        std::string line = "\t";
        line.append(std::to_string(count)).append(" faces regrouped to \"").append(group);
        line.append("\", which is not a body group of the figure: they are not written");
        reports.LogLine(line);
    }
}

}  // namespace

void WavefrontOBJ::Append(const std::string& path, const ReportSink& reports) {
    WavefrontOBJ other;
    other.Load(path, false, reports);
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

std::vector<std::int32_t> WavefrontOBJ::Weld(double tolerance, const ReportSink& reports) {
    reports.ShowStatus("Welding - making vertex index");
    const std::size_t count = vertices.size();
    std::vector<std::int32_t> weldMap(count);
    std::vector<Vector> kept;
    WeldGrid grid(tolerance, count);
    for (std::size_t i = 0; i < count; ++i) {
        if (i % 100 == 0)
            reports.SetProgress(static_cast<double>(i) / static_cast<double>(count));
        std::int32_t match = grid.FindFirstWithin(vertices[i], kept);
        if (match < 0) {
            match = static_cast<std::int32_t>(kept.size());
            kept.push_back(vertices[i]);
            grid.Add(vertices[i], match);
        }
        weldMap[i] = match;
    }
    RemapFaceVertices(weldMap, std::move(kept), reports);
    return weldMap;
}

void WavefrontOBJ::ApplyWeldMap(std::vector<std::int32_t> weldMap, const ReportSink& reports) {
    std::int32_t largest = -1;
    for (std::int32_t entry : weldMap) largest = std::max(largest, entry);
    std::vector<Vector> welded(static_cast<std::size_t>(largest) + 1, zeroVector);
    // A mesh shorter than the map gives what it has; the rest stays at zero.
    const std::size_t known = std::min(weldMap.size(), vertices.size());
    for (std::size_t i = 0; i < known; ++i) {
        if (weldMap[i] >= 0)
            welded[weldMap[i]] = vertices[i];
    }
    RemapFaceVertices(std::move(weldMap), std::move(welded), reports);
}

void WavefrontOBJ::RemapFaceVertices(std::vector<std::int32_t> weldMap,
                                     std::vector<Vector> newVertices, const ReportSink& reports) {
    reports.ShowStatus("Welding - updating face vertices");
    const std::size_t count = faces.size();
    for (std::size_t i = 0; i < count; ++i) {
        if (i % 100 == 0)
            reports.SetProgress(static_cast<double>(i) / static_cast<double>(count));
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
                           bool skirtMode, const ReportSink& reports) {
    const BodyGroupsLoad reading = bodyGroups.Load(groupsPath, skirtMode);
    if (!reading.hasRegions) {
        std::string line = reading.opened ? "\tNo body groups in " : "\tCould not read ";
        line.append(groupsPath).append("; the clothing keeps its own groups");
        reports.LogLine(line);
        return;
    }
    if (!reading.brokenRecord.empty()) {
        std::string line = "\tReading ";
        line.append(groupsPath).append(" stopped at ").append(reading.brokenRecord);
        line.append(" (a number did not read or the file ended); the records before it are used");
        reports.LogLine(line);
    }

    groups = reading.groupNames;
    reports.SetProgress(0.0);
    const std::size_t count = faces.size();
    for (std::size_t i = 0; i < count; ++i) {
        if (i % 100 == 0)
            reports.SetProgress(static_cast<double>(i) / static_cast<double>(count));
        const std::optional<Vector> centroid = FaceCentroid(*this, faces[i]);
        if (!centroid)
            continue;  // no position to classify: the face keeps its group
        if (skirtMode && KeepsSkirtGroup(faceGroups[i]))
            continue;
        faceGroups[i] = bodyGroups.GroupFor(*centroid, faceGroups[i]);
    }
    LogGroupsLeftOut(*this, reports);
}

namespace {

template <typename Member>
void TakeIfDifferent(Member& to, const Member& from) {
    if (to != from)
        to = from;
}

}  // namespace

void WavefrontOBJ::TakeAllButVertices(const WavefrontOBJ& other) {
    if (this == &other)
        return;
    TakeIfDifferent(textureCoords, other.textureCoords);
    TakeIfDifferent(normals, other.normals);
    TakeIfDifferent(faces, other.faces);
    TakeIfDifferent(faceGroups, other.faceGroups);
    TakeIfDifferent(faceMaterials, other.faceMaterials);
    TakeIfDifferent(scalingFlags, other.scalingFlags);
    TakeIfDifferent(groups, other.groups);
    TakeIfDifferent(groupFilter, other.groupFilter);
    TakeIfDifferent(materials, other.materials);
    TakeIfDifferent(materialFilter, other.materialFilter);
    TakeIfDifferent(vertexFaces, other.vertexFaces);
    TakeIfDifferent(groupVertices, other.groupVertices);
    firstBadFaceLine = other.firstBadFaceLine;
}
