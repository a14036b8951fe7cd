/*
 * Computes for each clothing vertex the weights of the figure vertices that influence it, once by
 * scanning the whole figure and once through a sparse grid. Both ways take the mean distance a and
 * the common direction w of the nearest vertices, then collect the vertices on w's side that
 * InfluenceWeight gives a positive weight, growing a until there are some or the search cannot
 * widen. The weights found are then divided by their total. Grid's queries work on what Build
 * stored last, and ComputeInfluences calls Build itself.
 */
#pragma once
// Literal references for the influence computations: every step done the plain way, each
// template vertex visited in turn, the grid a map of maps whose cell lists are copied, sorted by
// insertion, radii grown by 1.1. Tests and benchmarks check the fast computations against them.
// Both carry the two rules that make every computation end: five nearest vertices that coincide
// with the clothing vertex bind it to the coincident vertices with equal weights, and a search
// that already holds the whole template stops growing.
#include <algorithm>
#include <cmath>
#include <map>
#include <vector>

#include "engine/influences/InfluenceTable.h"
#include "engine/influences/Transformer.h"
#include "geometry/Vector.h"

namespace literal {

inline InfluenceList ScanInfluencesForPoint(const std::vector<Vector>& figure, const Vector& p) {
    struct Slot {
        double distance;
        Vector direction;
    };
    Slot slots[5];
    for (Slot& slot : slots) slot = {999999999.0, zeroVector};
    for (const Vector& q : figure) {
        Vector v = q - p;
        Slot pair{v.Length(), Vector::Normalize(v)};
        for (int s = 0; s < 5; ++s) {
            // Inserts in ascending order and drops the last slot: 2 arriving at 1, 3, 4, 6, 9
            // leaves 1, 2, 3, 4, 6. The strict comparison keeps the earlier of two equally distant
            // vertices ahead.
            if (slots[s].distance > pair.distance) {
                for (int t = 4; t > s; --t) slots[t] = slots[t - 1];
                slots[s] = pair;
                break;
            }
        }
    }
    double sum = 0.0;
    Vector directions = zeroVector;
    for (const Slot& slot : slots) {
        sum += slot.distance;
        directions += slot.direction;
    }
    double a = sum / 5;
    // The summed directions are unit vectors, so a far vertex turns w as much as a near one.
    Vector w = Vector::Normalize(directions);

    double farthest = 0.0;
    for (const Vector& q : figure) farthest = std::max(farthest, (q - p).Length());
    InfluenceList list;
    for (;;) {
        list.clear();
        for (std::size_t r = 0; r < figure.size(); ++r) {
            Vector v = figure[r] - p;
            // Keeps the half space w points into, including the plane through p at right angles to
            // w.
            if (Vector::Dot(v, w) >= 0) {
                double weight = InfluenceWeight(v.Length(), a);
                if (weight > 0)
                    list.push_back({static_cast<int>(r), weight});
            }
        }
        if (!list.empty())
            break;
        // Without this exit the loop could run for ever: a zero a stays zero when doubled, and
        // once 1.5 * a reaches the farthest vertex there is nothing further out to take in.
        if (a == 0.0 || 1.5 * a >= farthest) {
            for (std::size_t r = 0; r < figure.size(); ++r) {
                if ((figure[r] - p).Length() == 0.0)
                    list.push_back({static_cast<int>(r), 1.0});
            }
            break;
        }
        // Only a grows between rounds; w stays as the five nearest vertices set it.
        a = a * 2.0;
    }
    double total = 0.0;
    for (const influence& item : list) total += item.weight;
    // An empty list has a zero total and must not be divided. Three coincident vertices of weight
    // 1 end with a third each.
    if (total > 0) {
        for (influence& item : list) item.weight = item.weight / total;
    }
    return list;
}

// Appends a list for every clothing vertex, even an empty one, so the table follows the order of
// clothing.
inline InfluenceTable ScanInfluences(const std::vector<Vector>& figure,
                                     const std::vector<Vector>& clothing) {
    InfluenceTable table;
    for (const Vector& p : clothing) table.Append(ScanInfluencesForPoint(figure, p));
    return table;
}

// Only cells that hold a vertex exist in the nested maps, keyed by the x, y and z cell numbers in
// that order.
class Grid {
  public:
    std::map<int, std::map<int, std::map<int, std::vector<meshVertex>>>> grid;
    // Cells per unit of length. Changing it after Build would make searches look under other cell
    // numbers than the vertices were stored under.
    double scale = 100.0;

    // Cells are centred on multiples of 1 / scale: at 100, 0.014 gives floor(1.9) = 1 and 0.016
    // gives floor(2.1) = 2. The floor matters below zero, where the cast alone would round towards
    // zero.
    int CellOf(double value) const { return static_cast<int>(std::floor(value * scale + 0.5)); }

    void Build(const std::vector<Vector>& vertices) {
        grid.clear();
        count_ = vertices.size();
        for (std::size_t i = 0; i < vertices.size(); ++i) {
            const Vector& v = vertices[i];
            grid[CellOf(v.x)][CellOf(v.y)][CellOf(v.z)].push_back({static_cast<int>(i), v});
        }
    }

    // Uses find because operator[] would add empty cells and cannot be called on a const map.
    bool HasCell(int i, int j, int k) const {
        auto a = grid.find(i);
        if (a == grid.end())
            return false;
        auto b = a->second.find(j);
        if (b == a->second.end())
            return false;
        return b->second.find(k) != b->second.end();
    }

    std::vector<meshVertex> GetCell(int i, int j, int k) const {
        if (!HasCell(i, j, k))
            return {};
        return grid.at(i).at(j).at(k);
    }

    // Works in cell units, measuring from the centre of p's cell to the centre of each other cell;
    // 0.8660254 is half the diagonal of a unit cube.
    std::vector<std::vector<meshVertex>> CellsNearSphere(const Vector& p, double r) const {
        double rc = r * scale;
        Vector c(CellOf(p.x), CellOf(p.y), CellOf(p.z));
        std::vector<std::vector<meshVertex>> cells;
        for (int i = static_cast<int>(std::floor(c.x - rc - 0.8660254));
             i <= static_cast<int>(std::ceil(c.x + rc + 0.8660254)); ++i) {
            for (int j = static_cast<int>(std::floor(c.y - rc - 0.8660254));
                 j <= static_cast<int>(std::ceil(c.y + rc + 0.8660254)); ++j) {
                for (int k = static_cast<int>(std::floor(c.z - rc - 0.8660254));
                     k <= static_cast<int>(std::ceil(c.z + rc + 0.8660254)); ++k) {
                    Vector cell(i, j, k);
                    // For r = 0.005 at scale 100, rc is 0.5, so centres nearer than 1.366 pass:
                    // the cell itself and its six face neighbours, but not the edge neighbours at
                    // 1.414.
                    if ((cell - c).Length() - 0.8660254 < rc && HasCell(i, j, k)) {
                        std::vector<meshVertex> list = GetCell(i, j, k);
                        if (!list.empty())
                            cells.push_back(list);
                    }
                }
            }
        }
        return cells;
    }

    // Whole cells are copied, so the result can hold vertices beyond r.
    std::vector<meshVertex> VerticesNearSphere(const Vector& p, double r) const {
        std::vector<meshVertex> all;
        for (const std::vector<meshVertex>& cell : CellsNearSphere(p, r)) {
            for (const meshVertex& v : cell) all.push_back(v);
        }
        return all;
    }

    // Returns positions nearest first, possibly more than k of them, or fewer when the whole grid
    // holds fewer.
    std::vector<Vector> NearestPositions(const Vector& p, int k) const {
        double r = 0.005;
        for (;;) {
            std::vector<Vector> result;
            std::vector<meshVertex> found = VerticesNearSphere(p, r);
            for (const meshVertex& v : found) {
                // hand carries the new position along the sorted list, changing places with each
                // farther one, and what it holds at the end goes last: 2 arriving at 1, 3 gives 1,
                // 2, 3.
                Vector hand = v.position;
                for (Vector& held : result) {
                    if ((held - p).Length() > (hand - p).Length())
                        std::swap(held, hand);
                }
                result.push_back(hand);
            }
            // The second test ends the search for a figure of fewer than k vertices, and at once
            // for an empty grid.
            if (static_cast<int>(result.size()) >= k || found.size() == count_)
                return result;
            r = r * 1.1;
        }
    }

    InfluenceList InfluencesForPoint(const Vector& p) const {
        std::vector<Vector> nearest = NearestPositions(p, 5);
        std::size_t count = std::min<std::size_t>(5, nearest.size());
        // Leaves before the mean would divide by zero.
        if (count == 0)
            return {};
        double sum = 0.0;
        Vector directions = zeroVector;
        for (std::size_t t = 0; t < count; ++t) {
            Vector v = nearest[t] - p;
            sum += v.Length();
            directions += Vector::Normalize(v);
        }
        double a = sum / static_cast<double>(count);
        Vector w = Vector::Normalize(directions);

        InfluenceList list;
        for (;;) {
            list.clear();
            std::vector<meshVertex> candidates = VerticesNearSphere(p, 1.5 * a);
            for (const meshVertex& c : candidates) {
                Vector v = c.position - p;
                if (Vector::Dot(v, w) >= 0) {
                    double weight = InfluenceWeight(v.Length(), a);
                    if (weight > 0)
                        list.push_back({c.index, weight});
                }
            }
            // a grows before the tests below, so the radius just searched has to be kept for them.
            double previous = a;
            a = a * 1.1;
            if (!list.empty())
                break;
            // The grid's form of the end rule: either the radius is zero and cannot grow, or every
            // vertex was already a candidate and lies within the radius.
            if (previous == 0.0 || (candidates.size() == count_ && 1.5 * previous >= Farthest(p))) {
                for (const auto& [i, plane] : grid)
                    for (const auto& [j, row] : plane)
                        for (const auto& [k, cell] : row)
                            for (const meshVertex& v : cell)
                                if ((v.position - p).Length() == 0.0)
                                    list.push_back({v.index, 1.0});
                break;
            }
        }
        double total = 0.0;
        for (const influence& item : list) total += item.weight;
        if (total > 0) {
            for (influence& item : list) item.weight = item.weight / total;
        }
        return list;
    }

    InfluenceTable ComputeInfluences(const std::vector<Vector>& figure,
                                     const std::vector<Vector>& clothing) {
        Build(figure);
        InfluenceTable table;
        for (const Vector& p : clothing) table.Append(InfluencesForPoint(p));
        return table;
    }

  private:
    double Farthest(const Vector& p) const {
        double farthest = 0.0;
        for (const auto& [i, plane] : grid)
            for (const auto& [j, row] : plane)
                for (const auto& [k, cell] : row)
                    for (const meshVertex& v : cell)
                        farthest = std::max(farthest, (v.position - p).Length());
        return farthest;
    }

    // The number of vertices in the last Build; a search that returns this many has found them
    // all.
    std::size_t count_ = 0;
};

}  // namespace literal
