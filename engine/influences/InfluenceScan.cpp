#include "engine/influences/InfluenceScan.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/influences/ParallelInfluences.h"
#include "engine/influences/PointGrid.h"
#include "engine/influences/RemainingTimeDisplay.h"

namespace {

constexpr int kSlots = 5;

struct Nearby {
    double distance;
    int index;
    Vector position;
};

// The scan's slot order: ascending distance, the earlier template vertex first on a tie.
bool Before(const Nearby& a, const Nearby& b) {
    return a.distance < b.distance || (a.distance == b.distance && a.index < b.index);
}

// Room around a query box for the rounding of distances and of the box's ends, so the box
// holds every point whose computed distance is within the radius.
double Margin(double radius, const Vector& p) {
    return 1e-9 * (radius + std::abs(p.x) + std::abs(p.y) + std::abs(p.z)) + 1e-150;
}

// Answers the scan for one clothing vertex after another. Candidates come from a grid instead
// of from every template vertex; every test on them is the scan's own, and the lists are put
// back into ascending template index, so the results are the scan's to the bit. What it keeps
// from one vertex to the next only speeds the search, so each thread may have its own.
class ScanSearch {
  public:
    ScanSearch(const std::vector<Vector>& figure, const PointGrid& grid)
        : figure_(figure), grid_(grid) {}

    // Appends the list of clothing vertex p to out.
    void AppendFor(const Vector& p, InfluenceTable& out) {
        Nearby nearest[kSlots];
        int held = FindNearest(p, nearest);
        lastPoint_ = p;
        lastReach_ = held > 0 ? nearest[held - 1].distance : -1.0;

        // Slots that no template vertex filled keep their starting distance and no direction.
        double sum = 0.0;
        Vector directions = zeroVector;
        int filled = 0;
        for (int t = 0; t < held; ++t) {
            if (!(nearest[t].distance < kEmptySlotDistance))
                break;
            sum += nearest[t].distance;
            directions += Vector::Normalize(nearest[t].position - p);
            ++filled;
        }
        for (int t = filled; t < kSlots; ++t) {
            sum += kEmptySlotDistance;
            directions += zeroVector;
        }
        double average = sum / kSlots;
        Vector towards = Vector::Normalize(directions);

        InfluenceList& list = scratch_;
        WeightedInHalfSpace(p, towards, average, list);
        std::sort(list.begin(), list.end(), [](const influence& a, const influence& b) {
            return a.vertexIndex < b.vertexIndex;
        });
        NormalizeWeights(list);
        out.Append(list);
    }

  private:
    // The min(5, count) nearest template vertices in slot order. Any reach that holds enough
    // gives them exactly: every vertex nearer than the fifth found lies within it.
    int FindNearest(const Vector& p, Nearby (&nearest)[kSlots]) const {
        const int need = static_cast<int>(std::min<std::size_t>(kSlots, figure_.size()));
        // The previous clothing vertex's fifth distance nearly always holds five again.
        if (lastReach_ > 0.0) {
            int held = NearestWithin(p, lastReach_, nearest);
            if (held >= need)
                return held;
        }
        for (double reach = StartReach(p);; reach *= 2.0) {
            int held = NearestWithin(p, reach, nearest);
            if (held >= need)
                return held;
        }
    }

    // Up to five nearest within reach, in slot order.
    int NearestWithin(const Vector& p, double reach, Nearby (&nearest)[kSlots]) const {
        int held = 0;
        // Squared distances clearly beyond the reach, or beyond the fifth held, are passed
        // over before their root is taken; the margin keeps every possible equal one.
        double beyond = Beyond(reach);
        VisitBall(p, reach, [&](const Vector& q, int index) {
            Vector v = q - p;
            double squared = v.LengthSquared();
            if (squared > beyond)
                return;
            double d = std::sqrt(squared);
            if (!(d <= reach))
                return;
            Nearby candidate{d, index, q};
            if (held == kSlots && !Before(candidate, nearest[kSlots - 1]))
                return;
            int slot = held < kSlots ? held++ : kSlots - 1;
            while (slot > 0 && Before(candidate, nearest[slot - 1])) {
                nearest[slot] = nearest[slot - 1];
                --slot;
            }
            nearest[slot] = candidate;
            if (held == kSlots)
                beyond = std::min(beyond, Beyond(nearest[kSlots - 1].distance));
        });
        return held;
    }

    static double Beyond(double distance) {
        return distance > 1e-100 ? distance * distance * (1.0 + 1e-12)
                                 : std::numeric_limits<double>::infinity();
    }

    // The previous clothing vertex's fifth distance plus the step to this one holds its five
    // template vertices; a vertex off the body starts at the body's box.
    double StartReach(const Vector& p) const {
        double reach = lastReach_ >= 0.0 ? lastReach_ + (p - lastPoint_).Length() : 0.0;
        const Vector& lo = grid_.Lower();
        const Vector& hi = grid_.Upper();
        Vector outside{std::max({lo.x - p.x, 0.0, p.x - hi.x}),
                       std::max({lo.y - p.y, 0.0, p.y - hi.y}),
                       std::max({lo.z - p.z, 0.0, p.z - hi.z})};
        reach = std::max(reach, outside.Length());
        return reach > 0.0 ? reach : grid_.CellSize();
    }

    // The weighting passes: template vertices on the side of the nearest ones within 1.5 times
    // the average, the average doubling after a pass that found none. Into list.
    void WeightedInHalfSpace(const Vector& p, const Vector& towards, double average,
                             InfluenceList& list) const {
        for (;;) {
            const double bound = 1.5 * average;
            const double beyond = Beyond(bound);
            list.clear();
            VisitBall(p, bound, [&](const Vector& q, int index) {
                Vector v = q - p;
                double squared = v.LengthSquared();
                if (squared > beyond)
                    return;
                if (Vector::Dot(v, towards) >= 0.0) {
                    double weight = InfluenceWeight(std::sqrt(squared), average);
                    if (weight > 0.0)
                        list.push_back({index, weight});
                }
            });
            if (!list.empty())
                return;
            // Growing further would find nothing new: the five nearest coincide with the
            // vertex (average 0), or the bound already holds the whole template.
            if (average == 0.0 || bound >= FarthestDistance(p))
                return Coincident(p, list);
            average *= 2.0;
        }
    }

    // The template vertices at the clothing vertex's own position, weighted equally.
    void Coincident(const Vector& p, InfluenceList& list) const {
        VisitBall(p, 0.0, [&](const Vector& q, int index) {
            if ((q - p).Length() == 0.0)
                list.push_back({index, 1.0});
        });
    }

    double FarthestDistance(const Vector& p) const {
        double farthest = 0.0;
        for (const Vector& q : figure_) farthest = std::max(farthest, (q - p).Length());
        return farthest;
    }

    template <class Visit>
    void VisitBall(const Vector& p, double radius, Visit&& visit) const {
        double r = radius + Margin(radius, p);
        grid_.ForEachInBox({p.x - r, p.y - r, p.z - r}, {p.x + r, p.y + r, p.z + r}, visit);
    }

    const std::vector<Vector>& figure_;
    const PointGrid& grid_;
    Vector lastPoint_;
    double lastReach_ = -1.0;
    InfluenceList scratch_;  // the list in the making, reused from one vertex to the next
};

}  // namespace

void ComputeInfluencesByScan(const std::vector<Vector>& figureVertices,
                             const std::vector<Vector>& clothingVertices,
                             InfluenceTable& influences, const ReportSink& reports) {
    ComputeInfluencesByScan(figureVertices, clothingVertices, influences, reports,
                            std::numeric_limits<std::size_t>::max());
}

bool ComputeInfluencesByScan(const std::vector<Vector>& figureVertices,
                             const std::vector<Vector>& clothingVertices,
                             InfluenceTable& influences, const ReportSink& reports,
                             std::size_t maxInfluences) {
    RemainingTimeDisplay display(reports, clothingVertices.size(),
                                 RemainingTimeDisplay::Repaint::AfterCaptionAndBar);
    const PointGrid grid(figureVertices);
    InfluenceListSteps steps;
    steps.computeRange = [&](std::size_t begin, std::size_t end, InfluenceTable& out) {
        ScanSearch search(figureVertices, grid);
        for (std::size_t i = begin; i < end; ++i) search.AppendFor(clothingVertices[i], out);
    };
    steps.progress = [&](std::size_t done) { display.Step(done); };
    return ComputeInfluenceLists(clothingVertices.size(), steps, influences, maxInfluences);
}
