/*
 * Computes, for a clothing vertex, which template vertices influence it and with what normalised
 * weight. Build sorts the template into a sparse grid of entries, cells and rows, and the queries
 * only read that grid, so it must be built first and left alone while they run. For a point,
 * NearestFive yields an average distance and a general direction; WeightedInHalfSpace then weighs
 * the vertices on that side, widening its sphere until some qualify. ComputeInfluences runs this
 * over ranges of points on several threads, where a Scratch per range holds the mutable state.
 */
#include "engine/influences/Transformer.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <tuple>

#include "engine/influences/ParallelInfluences.h"
#include "engine/influences/RemainingTimeDisplay.h"

namespace {

constexpr double kHalfDiagonal = 0.8660254;  // half a cell's diagonal, in cells
constexpr int kNearest = 5;
// Both nearest searches start at this radius and grow it by a tenth per round. They must keep the
// same start and growth, or they could stop on different cells and order equal distances
// differently.
constexpr double kFirstRadius = 0.005;

}  // namespace

int Transformer::CellIndex(double value, double scale) {
    constexpr double kLimit = 1073741824.0;
    double cell = std::floor(value * scale + 0.5);
    if (!(cell > -kLimit))
        return -static_cast<int>(kLimit);
    if (cell > kLimit)
        return static_cast<int>(kLimit);
    return static_cast<int>(cell);
}

// Sorts the vertices by cell, then records nested half-open ranges: a cell spans entries, a row
// spans the cells sharing i and j. Cell keys (0,0,1), (0,0,1), (0,2,0) give cells [0,2) and [2,3),
// and rows [0,1) and [1,2).
void Transformer::Build(const std::vector<Vector>& vertices) {
    // Starting afresh also empties rowTable, which FindRow takes as the sign to search the rows
    // instead.
    grid = Grid{};
    struct Keyed {
        int i, j, k, index;
    };
    std::vector<Keyed> keyed(vertices.size());
    for (std::size_t n = 0; n < vertices.size(); ++n) {
        const Vector& v = vertices[n];
        keyed[n] = {CellIndex(v.x, scale), CellIndex(v.y, scale), CellIndex(v.z, scale),
                    static_cast<int>(n)};
    }
    // The index as last key makes the order unique, though std::sort is not stable. Entries
    // therefore ascend by index inside a cell, and the order of equal distances later depends on
    // that.
    std::sort(keyed.begin(), keyed.end(), [](const Keyed& a, const Keyed& b) {
        return std::tie(a.i, a.j, a.k, a.index) < std::tie(b.i, b.j, b.k, b.index);
    });
    grid.entries.reserve(keyed.size());
    for (const Keyed& item : keyed) {
        int at = static_cast<int>(grid.entries.size());
        grid.entries.push_back({item.index, vertices[item.index]});
        // Sorting has put equal keys side by side, so comparing with the last cell is enough to
        // detect a new one.
        if (grid.cells.empty() || grid.cells.back().i != item.i || grid.cells.back().j != item.j ||
            grid.cells.back().k != item.k) {
            grid.cells.push_back({item.i, item.j, item.k, at, at});
        }
        grid.cells.back().end = at + 1;
    }
    for (int c = 0; c < static_cast<int>(grid.cells.size()); ++c) {
        const Cell& cell = grid.cells[c];
        if (grid.rows.empty() || grid.rows.back().i != cell.i || grid.rows.back().j != cell.j) {
            grid.rows.push_back({cell.i, cell.j, c, c});
        }
        grid.rows.back().end = c + 1;
    }
    // An empty template has no first or last row to take bounds from.
    if (grid.rows.empty())
        return;
    // Rows ascend by i first, so the two ends give its range; j restarts with each i and needs the
    // scan below.
    grid.iMin = grid.rows.front().i;
    grid.iMax = grid.rows.back().i;
    grid.jMin = grid.jMax = grid.rows.front().j;
    for (const Row& row : grid.rows) {
        grid.jMin = std::min(grid.jMin, row.j);
        grid.jMax = std::max(grid.jMax, row.j);
    }
    grid.kMin = grid.kMax = grid.cells.front().k;
    for (const Cell& cell : grid.cells) {
        grid.kMin = std::min(grid.kMin, cell.k);
        grid.kMax = std::max(grid.kMax, cell.k);
    }
    // A dense table of rows when it stays small beside the template; else binary search.
    std::int64_t iSpan = std::int64_t{grid.iMax} - grid.iMin + 1;
    // Spans need 64 bits: two clamped indices can lie 2^31 apart. The product of two such spans
    // still fits.
    std::int64_t jSpan = std::int64_t{grid.jMax} - grid.jMin + 1;
    // Allows 4194304 table slots, or four per row where that is more.
    std::int64_t limit = std::max<std::int64_t>(std::int64_t{1} << 22, 4 * grid.rows.size());
    if (iSpan * jSpan <= limit) {
        // A slot of -1 marks an (i, j) without a row.
        grid.rowTable.assign(static_cast<std::size_t>(iSpan * jSpan), -1);
        for (int r = 0; r < static_cast<int>(grid.rows.size()); ++r) {
            const Row& row = grid.rows[r];
            grid.rowTable[static_cast<std::size_t>((std::int64_t{row.i} - grid.iMin) * jSpan +
                                                   (row.j - grid.jMin))] = r;
        }
    }
}

// Returns null for an unoccupied row. The range test comes first because it also keeps the table
// offset inside rowTable. The pointer refers into grid.rows and is invalid after the next Build.
const Transformer::Row* Transformer::FindRow(int i, int j) const {
    if (i < grid.iMin || i > grid.iMax || j < grid.jMin || j > grid.jMax)
        return nullptr;
    if (!grid.rowTable.empty()) {
        std::int64_t jSpan = std::int64_t{grid.jMax} - grid.jMin + 1;
        int r = grid.rowTable[static_cast<std::size_t>((std::int64_t{i} - grid.iMin) * jSpan +
                                                       (j - grid.jMin))];
        return r < 0 ? nullptr : &grid.rows[r];
    }
    auto it = std::lower_bound(grid.rows.begin(), grid.rows.end(), std::make_pair(i, j),
                               [](const Row& row, const std::pair<int, int>& key) {
                                   return std::make_pair(row.i, row.j) < key;
                               });
    if (it == grid.rows.end() || it->i != i || it->j != j)
        return nullptr;
    return &*it;
}

// The cells of a row ascend by k, which the binary search relies on.
bool Transformer::HasCell(int i, int j, int k) const {
    const Row* row = FindRow(i, j);
    if (row == nullptr)
        return false;
    auto first = grid.cells.begin() + row->begin;
    auto last = grid.cells.begin() + row->end;
    auto it = std::lower_bound(first, last, k, [](const Cell& c, int key) { return c.k < key; });
    return it != last && it->k == k;
}

// Copies the entries of one cell; an unoccupied cell gives an empty list. A k occurs once per row,
// so the first match is the only one.
std::vector<meshVertex> Transformer::GetCell(int i, int j, int k) const {
    const Row* row = FindRow(i, j);
    if (row == nullptr)
        return {};
    for (int c = row->begin; c < row->end; ++c) {
        const Cell& cell = grid.cells[c];
        if (cell.k == k) {
            return {grid.entries.begin() + cell.begin, grid.entries.begin() + cell.end};
        }
    }
    return {};
}

// Visits the cells that the index test selects, in the order (i, j, k) ascending, looking only
// at occupied rows and cells: a far-off centre costs what its cells hold, not the empty space.
template <class Visit>
void Transformer::ForEachCellNearSphere(const Vector& centre, double radius, Visit&& visit) const {
    if (grid.cells.empty())
        return;
    // Everything below is measured in cells, from the index of the centre's own cell rather than
    // its exact position. With rc 1, the cell at offset (1,1,1) is selected, since 1.732 - 0.866
    // is below 1, but the one at (2,0,0) is not, since 1.134 is above it.
    const double rc = radius * scale;
    const double cx = CellIndex(centre.x, scale);
    const double cy = CellIndex(centre.y, scale);
    const double cz = CellIndex(centre.z, scale);
    const double reach = rc + kHalfDiagonal;  // a selected cell lies closer on every axis
    // The bounds stay doubles until clipped, as a large radius can push them past the range of
    // int.
    const double iLo = std::max<double>(grid.iMin, std::floor(cx - reach));
    const double iHi = std::min<double>(grid.iMax, std::ceil(cx + reach));
    const double jLo = std::max<double>(grid.jMin, std::floor(cy - reach));
    const double jHi = std::min<double>(grid.jMax, std::ceil(cy + reach));
    const double kLo = std::floor(cz - reach);
    const double kHi = std::ceil(cz + reach);
    // Clipped to the occupied cells: a far-off centre costs nothing until its sphere arrives.
    if (!(iLo <= iHi) || !(jLo <= jHi) || kHi < grid.kMin || kLo > grid.kMax)
        return;

    auto visitRow = [&](const Row& row) {
        const double di = row.i - cx;
        const double dj = row.j - cy;
        const double across = di * di + dj * dj;
        if (!(std::sqrt(across) - kHalfDiagonal < rc))
            return;  // no k can do better
        auto first = grid.cells.begin() + row.begin;
        auto last = grid.cells.begin() + row.end;
        // kLo and kHi are not clipped to the occupied range, so they are compared as doubles and
        // never cast.
        auto it =
            std::lower_bound(first, last, kLo, [](const Cell& c, double key) { return c.k < key; });
        for (; it != last && it->k <= kHi; ++it) {
            const double dk = it->k - cz;
            if (std::sqrt(across + dk * dk) - kHalfDiagonal < rc)
                visit(*it);
        }
    };

    const int i0 = static_cast<int>(iLo), i1 = static_cast<int>(iHi);
    const int j0 = static_cast<int>(jLo), j1 = static_cast<int>(jHi);
    // Takes the cheaper walk: with a 10 by 10 rectangle and 40 rows, scanning the 40 rows beats
    // 100 lookups. Both walks go through i, then j, ascending, so the visiting order does not
    // depend on the choice.
    const double rectangle = (iHi - iLo + 1.0) * (jHi - jLo + 1.0);
    if (rectangle > static_cast<double>(grid.rows.size())) {
        for (const Row& row : grid.rows) {
            if (row.i >= i0 && row.i <= i1 && row.j >= j0 && row.j <= j1)
                visitRow(row);
        }
        return;
    }
    for (int i = i0; i <= i1; ++i) {
        for (int j = j0; j <= j1; ++j) {
            if (const Row* row = FindRow(i, j))
                visitRow(*row);
        }
    }
}

// One list per selected cell, in visiting order.
std::vector<std::vector<meshVertex>> Transformer::CellsNearSphere(const Vector& centre,
                                                                  double radius) const {
    std::vector<std::vector<meshVertex>> cells;
    ForEachCellNearSphere(centre, radius, [&](const Cell& cell) {
        cells.emplace_back(grid.entries.begin() + cell.begin, grid.entries.begin() + cell.end);
    });
    return cells;
}

// The same selection joined into one list. Whole cells are taken, so some vertices can lie farther
// away than radius.
std::vector<meshVertex> Transformer::VerticesNearSphere(const Vector& centre, double radius) const {
    std::vector<meshVertex> vertices;
    ForEachCellNearSphere(centre, radius, [&](const Cell& cell) {
        vertices.insert(vertices.end(), grid.entries.begin() + cell.begin,
                        grid.entries.begin() + cell.end);
    });
    return vertices;
}

namespace {

using Found = std::pair<double, Vector>;  // distance, position

// The grid's insertion: walk the list from the front, exchanging the one in hand with every
// held one strictly farther away, then append what is in hand. The list stays sorted by
// distance; equal distances are not kept in arrival order (a nearer arrival rotates them).
void InsertByWalking(std::vector<Found>& list, Found hand) {
    // Walking 1C into 2A, 2B puts C in A's place; A does not displace B at an equal distance and
    // is appended, leaving 1C, 2B, 2A.
    for (Found& held : list) {
        if (held.first > hand.first)
            std::swap(held, hand);
    }
    list.push_back(hand);
}

// Squared distances beyond this cannot have a root at or below distance.
double Beyond(double distance) {
    // The small factor absorbs rounding in the square and the root, so a borderline vertex is not
    // lost. For tiny distances the square may underflow, so infinity turns the early skip off.
    return distance > 1e-100 ? distance * distance * (1.0 + 1e-12)
                             : std::numeric_limits<double>::infinity();
}

}  // namespace

// Returns the positions of all vertices in the selected cells, nearest first, which may be more
// than k. Fewer than k come back only when the template itself is smaller.
std::vector<Vector> Transformer::NearestPositions(const Vector& point, int k) const {
    const std::size_t total = grid.entries.size();
    for (double radius = kFirstRadius;; radius *= 1.1) {
        std::vector<meshVertex> found = VerticesNearSphere(point, radius);
        // Stop once the cells hold the whole template: more radius would find nothing new.
        if (static_cast<std::ptrdiff_t>(found.size()) < k && found.size() < total)
            continue;
        std::vector<Found> sorted;
        sorted.reserve(found.size());
        for (const meshVertex& v : found) {
            InsertByWalking(sorted, {(v.position - point).Length(), v.position});
        }
        std::vector<Vector> positions;
        positions.reserve(sorted.size());
        for (const Found& item : sorted) positions.push_back(item.second);
        return positions;
    }
}

// The first five of NearestPositions(point, 5). Only the vertices no farther than the fifth
// distance can end up among the first five, and the walking insertion orders them among
// themselves as it would among all, so only they are inserted.
int Transformer::NearestFive(const Vector& point, Vector (&nearest)[kNearest],
                             Scratch& scratch) const {
    const std::size_t total = grid.entries.size();
    // Without this return an empty template would leave held at 0, and smallest[held - 1] would
    // read before the array.
    if (total == 0)
        return 0;
    std::vector<const Cell*>& cells = scratch.cells;
    for (double radius = kFirstRadius;; radius *= 1.1) {
        cells.clear();
        std::size_t count = 0;
        ForEachCellNearSphere(point, radius, [&](const Cell& cell) {
            cells.push_back(&cell);
            count += cell.end - cell.begin;
        });
        // The same stopping rule as NearestPositions with k 5, so both work from the same cells.
        // It also means held ends at five, or at the template's size if that is smaller.
        if (count >= kNearest || count == total)
            break;
    }
    std::vector<Found>& found = scratch.found;
    found.clear();
    double smallest[kNearest];
    int held = 0;
    double beyond = std::numeric_limits<double>::infinity();
    for (const Cell* cell : cells) {
        for (int e = cell->begin; e < cell->end; ++e) {
            const Vector& position = grid.entries[e].position;
            double squared = (position - point).LengthSquared();
            if (squared > beyond)
                continue;
            double d = std::sqrt(squared);
            found.push_back({d, position});
            // The candidate is already in found at this point: one that ties with the fifth
            // distance must take part in the walking insertion, though it does not change
            // smallest.
            if (held == kNearest && !(d < smallest[kNearest - 1]))
                continue;
            // Inserts d in ascending order, dropping the largest once five are held: 3 into 1, 2,
            // 4, 6, 9 gives 1, 2, 3, 4, 6.
            int slot = held < kNearest ? held++ : kNearest - 1;
            while (slot > 0 && smallest[slot - 1] > d) {
                smallest[slot] = smallest[slot - 1];
                --slot;
            }
            smallest[slot] = d;
            if (held == kNearest)
                beyond = Beyond(smallest[kNearest - 1]);
        }
    }
    const double fifth = smallest[held - 1];
    std::vector<Found>& sorted = scratch.sorted;
    sorted.clear();
    // Early candidates were accepted under a looser limit, so they are filtered again by the final
    // fifth distance, in their original order.
    for (const Found& item : found) {
        if (item.first <= fifth)
            InsertByWalking(sorted, item);
    }
    for (int t = 0; t < held; ++t) nearest[t] = sorted[t].second;
    return held;
}

// Uses a Scratch of its own and returns a copy of the list, for callers wanting a single point.
InfluenceList Transformer::InfluencesForPoint(const Vector& point,
                                              const ReportSink& reports) const {
    Scratch scratch;
    ListForPoint(point, reports, scratch);
    return scratch.list;
}

// Leaves the result in scratch.list, replacing what was there; an empty template leaves it empty.
// The average distance of the nearest vertices sets the reach of the weighting, and the sum of
// their unit directions sets the side it looks on.
void Transformer::ListForPoint(const Vector& point, const ReportSink& reports,
                               Scratch& scratch) const {
    reports.SetStatusText("Scaling factor");
    scratch.list.clear();
    Vector nearest[kNearest];
    int found = NearestFive(point, nearest, scratch);
    if (found == 0)
        return;
    double sum = 0.0;
    Vector directions = zeroVector;
    for (int t = 0; t < found; ++t) {
        Vector v = nearest[t] - point;
        sum += v.Length();
        directions += Vector::Normalize(v);
    }
    // With fewer than five template vertices the average is over those there are.
    double average = sum / found;
    Vector towards = Vector::Normalize(directions);

    reports.SetStatusText("Get influences");
    WeightedInHalfSpace(point, towards, average, scratch);
    InfluenceList& list = scratch.list;
    reports.SetStatusText("Calc total");
    double total = 0.0;
    for (const influence& item : list) total += item.weight;
    reports.SetStatusText("Normalize");
    // Kept weights are positive, so the total is zero only for an empty list, which must not be
    // divided. Otherwise the weights then sum to 1, up to rounding.
    if (total > 0.0) {
        for (influence& item : list) item.weight /= total;
    }
}

void Transformer::WeightedInHalfSpace(const Vector& point, const Vector& towards, double average,
                                      Scratch& scratch) const {
    InfluenceList& list = scratch.list;
    for (;;) {
        // Nearest distances 1, 1, 2, 2, 4 average 2, so the first sphere has radius 3; a round
        // that finds nothing raises it to 3.3.
        const double bound = 1.5 * average;
        // Cells reach beyond the sphere; a squared distance clearly beyond it is skipped early.
        const double beyond = Beyond(bound);
        list.clear();
        // Counts the skipped vertices too, so that it can be compared with the template's size.
        std::size_t count = 0;
        ForEachCellNearSphere(point, bound, [&](const Cell& cell) {
            count += cell.end - cell.begin;
            for (int e = cell.begin; e < cell.end; ++e) {
                const meshVertex& entry = grid.entries[e];
                Vector v = entry.position - point;
                double squared = v.LengthSquared();
                if (squared > beyond)
                    continue;
                // Vertices on the dividing plane count as inside. If towards is zero, because
                // opposite directions cancelled out, the dot products are zero and no finite
                // position is excluded.
                if (!(Vector::Dot(v, towards) >= 0.0))
                    continue;
                double weight = InfluenceWeight(std::sqrt(squared), average);
                if (weight > 0.0)
                    list.push_back({entry.index, weight});
            }
        });
        // The exit test needs the average this round used. A zero average stays zero when
        // multiplied, so without its own exit the loop would not end.
        const double previous = average;
        average *= 1.1;
        if (!list.empty())
            return;
        // Growing further would find nothing new: the five nearest coincide with the vertex
        // (average 0), or the cells and the bound already hold the whole template.
        if (previous == 0.0 || (count == grid.entries.size() && bound >= FarthestDistance(point))) {
            return Coincident(point, list);
        }
    }
}

// The template vertices at the clothing vertex's own position, weighted equally, grid order.
void Transformer::Coincident(const Vector& point, InfluenceList& list) const {
    // The list is empty on entry and may stay so. The equal weights are shares only after
    // ListForPoint normalises them: three coincident vertices get a third each.
    for (const meshVertex& entry : grid.entries) {
        if ((entry.position - point).Length() == 0.0)
            list.push_back({entry.index, 1.0});
    }
}

// Scans the whole template, which is why the caller compares the vertex count first.
double Transformer::FarthestDistance(const Vector& point) const {
    double farthest = 0.0;
    for (const meshVertex& entry : grid.entries) {
        farthest = std::max(farthest, (entry.position - point).Length());
    }
    return farthest;
}

void Transformer::ComputeInfluences(const std::vector<Vector>& figureVertices,
                                    const std::vector<Vector>& clothingVertices,
                                    InfluenceTable& influences, const ReportSink& reports) {
    // No list total can exceed this limit, so the result carries nothing and is dropped.
    ComputeInfluences(figureVertices, clothingVertices, influences, reports,
                      std::numeric_limits<std::size_t>::max());
}

bool Transformer::ComputeInfluences(const std::vector<Vector>& figureVertices,
                                    const std::vector<Vector>& clothingVertices,
                                    InfluenceTable& influences, const ReportSink& reports,
                                    std::size_t maxInfluences) {
    // Must finish before the ranges start, since the threads read the grid without locking.
    Build(figureVertices);
    RemainingTimeDisplay display(reports, clothingVertices.size(),
                                 RemainingTimeDisplay::Repaint::AfterBarOnly);
    InfluenceListSteps steps;
    steps.computeRange = [&](std::size_t begin, std::size_t end, InfluenceTable& out) {
        // One per range, so threads share no working lists. ListForPoint overwrites scratch.list
        // for each point, hence the append straight after it.
        Scratch scratch;
        const ReportSink silent;
        for (std::size_t i = begin; i < end; ++i) {
            ListForPoint(clothingVertices[i], silent, scratch);
            out.Append(scratch.list);
        }
    };
    // Runs on the calling thread, so display needs no lock; the number done serves as the index of
    // the item about to start.
    steps.progress = [&](std::size_t done) { display.Step(done); };
    const bool bounded =
        ComputeInfluenceLists(clothingVertices.size(), steps, influences, maxInfluences);
    // The threads report nothing: the captions of a point, once, as the last point left them.
    if (!clothingVertices.empty()) {
        // Sent even when the limit stopped the run early, but not when there were no points.
        for (const char* caption : {"Scaling factor", "Get influences", "Calc total", "Normalize"})
            reports.SetStatusText(caption);
    }
    return bounded;
}
