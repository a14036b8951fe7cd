/*
 * Builds a figure's skin as five closed tubes of elliptical rings, with a pole vertex at each end.
 * PlanRings shares out the body's vertices as rings, MakeLayout numbers them, and LayoutFor keeps
 * the result per quality. BuildTemplate then places those vertices on the given figure's skeleton
 * and joins them with faces. The layout comes from the first figure alone, so a vertex index means
 * the same ring and position around it on every figure of that quality.
 */
#include "tools/figurekit/BodyTemplate.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "geometry/VertexList.h"
#include "tools/figurekit/KitRandom.h"
#include "tools/figurekit/TubeMesh.h"

namespace figurekit {

namespace {

// Vertices around the tube of each kind of part, per quality.
struct Resolution {
    int torso, head, limb, extremity;
};
constexpr Resolution kResolution[3] = {{24, 18, 16, 12}, {48, 36, 32, 24}, {96, 72, 64, 48}};

// Body parts that start a chain own its start pole: the hip and the collars and thighs.
constexpr int kBodyPoles = 5;

// Applied along the vertex normal, so it moves a point in or out of the surface and leaves the
// stored normal as computed.
constexpr double kNoise = 0.00008;  // radial surface noise, a small fraction of a ring gap

int AroundCount(int part, const Resolution& r) {
    switch (part) {
        case kHip:
        case kAbdomen:
        case kChest:
        case kNeck:
            return r.torso;
        case kHead:
            return r.head;
        default:
            return IsHeadHandOrFoot(part) ? r.extremity : r.limb;
    }
}

bool StartsChain(int part) {
    for (const auto& chain : Chains())
        if (chain.front() == part)
            return true;
    return false;
}

// Rings per part, from the first figure's part lengths, so that the body holds exactly the body
// vertex count: whole rings while they fit, then single vertices spread over the body rings.
std::vector<TemplateLayout::Ring> PlanRings(int quality) {
    // The quality indexes the tables unchecked and must be 0, 1 or 2.
    const Resolution& res = kResolution[quality];
    const Skeleton canonical = MakeSkeleton(KitFigures().front());
    const int target = kBodyVertexCount[quality];

    // Length times vertices around, summed over the body parts, is the number of vertices that one
    // ring per unit length would cost; dividing the available vertices by it gives the density.
    double weighted = 0.0;
    for (int part = 0; part < kPartCount; ++part)
        if (!IsHeadHandOrFoot(part))
            weighted += (canonical.parts[part].end - canonical.parts[part].start).Length() *
                        AroundCount(part, res);
    const double density = (target - kBodyPoles) / weighted;  // rings per unit length

    std::array<int, kPartCount> ringCount{};
    std::array<double, kPartCount> wanted{};
    for (int part = 0; part < kPartCount; ++part) {
        const double length = (canonical.parts[part].end - canonical.parts[part].start).Length();
        // A part that starts a chain wants one ring more, because it also has a ring at its own
        // start; other parts share the ring that ends the part before.
        wanted[part] = length * density + (StartsChain(part) ? 1 : 0);
        // Rounds down but keeps a minimum: a wanted 4.7 gives 4 rings and 0.4 gives 1. A chain's
        // first part needs 2, since its spacing below divides by n - 1 and its own band of faces
        // needs two rings.
        ringCount[part] = std::max(StartsChain(part) ? 2 : 1, static_cast<int>(wanted[part]));
    }

    auto bodyTotal = [&] {
        int total = kBodyPoles;
        for (int part = 0; part < kPartCount; ++part)
            if (!IsHeadHandOrFoot(part))
                total += ringCount[part] * AroundCount(part, res);
        return total;
    };
    int total = bodyTotal();
    // Head, hands and feet keep their rounded-down counts, as they lie outside the body total.
    while (total < target) {
        // The body part furthest below its wanted ring count that still fits gets a ring.
        int best = -1;
        for (int part = 0; part < kPartCount; ++part) {
            if (IsHeadHandOrFoot(part) || AroundCount(part, res) > target - total)
                continue;
            // Compares the share of the wish already met: 1 ring of 1.9 (0.53) goes before 4 of
            // 4.7 (0.85). On a tie the lower part number wins.
            if (best < 0 || ringCount[part] / wanted[part] < ringCount[best] / wanted[best])
                best = part;
        }
        if (best < 0)
            break;
        ++ringCount[best];
        total += AroundCount(best, res);
    }

    std::vector<TemplateLayout::Ring> rings;
    for (const auto& chain : Chains()) {
        for (int part : chain) {
            const int n = ringCount[part];
            for (int j = 0; j < n; ++j) {
                // Three rings on a chain's first part lie at t = 0, 0.5 and 1, while two on a
                // later part lie at 0.5 and 1. Leaving out t = 0 there avoids two rings at the
                // same joint.
                const double t = StartsChain(part) ? static_cast<double>(j) / (n - 1)
                                                   : static_cast<double>(j + 1) / n;
                rings.push_back({part, t, AroundCount(part, res), -1});
            }
        }
    }

    // The rest, fewer than one ring, as one more vertex on evenly spaced body rings.
    std::vector<int> bodyRings;
    for (int i = 0; i < static_cast<int>(rings.size()); ++i)
        if (!IsHeadHandOrFoot(rings[i].part))
            bodyRings.push_back(i);
    const int rest = target - total;
    // With 10 body rings and 3 vertices left, rings 0, 3 and 6 get one more. Neighbouring rings
    // may therefore differ in count, even within one part.
    for (int k = 0; k < rest; ++k)
        ++rings[bodyRings[static_cast<std::size_t>(k) * bodyRings.size() / rest]].count;
    return rings;
}

TemplateLayout MakeLayout(int quality) {
    TemplateLayout layout;
    layout.rings = PlanRings(quality);

    // Chains in order, each a run of the rings planned for its parts.
    std::size_t next = 0;
    // The cursor only moves forward, so this works because PlanRings emits its rings in the same
    // chain and part order.
    for (const auto& chain : Chains()) {
        TemplateLayout::ChainRings c;
        for (int part : chain)
            while (next < layout.rings.size() && layout.rings[next].part == part)
                c.rings.push_back(static_cast<int>(next++));
        layout.chains.push_back(c);
    }

    // Indices: part by part in vertex order, a part's rings first, then its poles.
    int index = 0;
    // Start poles belong to body parts and end poles to the head, hands and feet, so the body's
    // rings and poles fill one unbroken block from index 0, ahead of the extremities.
    for (int part : VertexOrder()) {
        for (auto& ring : layout.rings) {
            if (ring.part != part)
                continue;
            ring.first = index;
            index += ring.count;
        }
        for (std::size_t c = 0; c < Chains().size(); ++c) {
            if (Chains()[c].front() == part)
                layout.chains[c].startPole = index++;
            if (Chains()[c].back() == part)
                layout.chains[c].endPole = index++;
        }
    }
    layout.vertexCount = index;
    return layout;
}

struct RingShape {
    Vector center;
    Vector direction;
    Frame frame;
    double ru, rv;
};

// At a joint the ring is tilted between its own part and the next, so that the tube bends there
// without a step. Centre and radii still come from the ring's own part. The last ring of a part
// has t exactly 1, as n / n and (n - 1) / (n - 1) are exact.
RingShape ShapeOf(const Skeleton& skeleton, const std::vector<int>& chain,
                  const TemplateLayout::Ring& ring) {
    const Segment& segment = skeleton.parts[ring.part];
    Vector direction = segment.Direction();
    const auto at = std::find(chain.begin(), chain.end(), ring.part);
    if (ring.t >= 1.0 && at + 1 != chain.end())
        direction = (direction + skeleton.parts[*(at + 1)].Direction()).Normalize();
    return {segment.PointAt(ring.t), direction, SegmentFrame(direction), segment.RadiusU(ring.t),
            segment.RadiusV(ring.t)};
}

}  // namespace

// The first call plans all three qualities; later calls return references to the same stored
// layouts, so these stay valid for the rest of the run.
const TemplateLayout& LayoutFor(int quality) {
    static const TemplateLayout layouts[3] = {MakeLayout(0), MakeLayout(1), MakeLayout(2)};
    return layouts[quality];
}

BodyTemplate BuildTemplate(const FigureSpec& figure, int quality, std::uint64_t seed) {
    const TemplateLayout& layout = LayoutFor(quality);
    const Skeleton skeleton = MakeSkeleton(figure);
    // The quality is mixed in so that one seed starts each quality from a different state.
    KitRandom random(seed * 0x100000001B3ull + static_cast<std::uint64_t>(quality) + 1);

    BodyTemplate t;
    t.mesh.vertices.resize(layout.vertexCount);
    t.normals.resize(layout.vertexCount);
    t.vertexPart.resize(layout.vertexCount);
    // Each call draws one random number, so changing the order of the calls changes which vertex
    // gets which noise.
    auto place = [&](int index, int part, const Vector& p, const Vector& n) {
        t.mesh.vertices[index] = p + n * (kNoise * random.Signed());
        t.normals[index] = n;
        t.vertexPart[index] = part;
    };

    for (std::size_t c = 0; c < Chains().size(); ++c) {
        const auto& chain = Chains()[c];
        const auto& rings = layout.chains[c].rings;
        for (int r : rings) {
            const auto& ring = layout.rings[r];
            const RingShape s = ShapeOf(skeleton, chain, ring);
            for (int j = 0; j < ring.count; ++j) {
                const double angle = 2.0 * std::numbers::pi * j / ring.count;
                const double c0 = std::cos(angle), s0 = std::sin(angle);
                const Vector offset = s.frame.u * (s.ru * c0) + s.frame.v * (s.rv * s0);
                // The normal of an ellipse divides by the radii where the point multiplies by
                // them. With radii 2 and 1 at 45 degrees the offset is (1.41, 0.71) but the normal
                // leans along (0.35, 0.71). Both radii must be nonzero.
                const Vector normal =
                    (s.frame.u * (c0 / s.ru) + s.frame.v * (s0 / s.rv)).Normalize();
                place(ring.first + j, ring.part, s.center + offset, normal);
            }
        }
        const RingShape first = ShapeOf(skeleton, chain, layout.rings[rings.front()]);
        const RingShape last = ShapeOf(skeleton, chain, layout.rings[rings.back()]);
        // The poles sit beyond the end rings by 0.6 of the smaller radius, which rounds the ends:
        // radii 0.05 and 0.03 give 0.018. The start pole's normal points back along the chain, out
        // of the tube.
        place(layout.chains[c].startPole, chain.front(),
              first.center - first.direction * (0.6 * std::min(first.ru, first.rv)),
              first.direction * -1.0);
        place(layout.chains[c].endPole, chain.back(),
              last.center + last.direction * (0.6 * std::min(last.ru, last.rv)), last.direction);

        // Faces: a band belongs to the part of its further ring.
        auto ref = [&](int r) { return RingRef{layout.rings[r].first, layout.rings[r].count}; };
        CapRing(t.mesh, ref(rings.front()), layout.chains[c].startPole, true,
                PartName(chain.front()), "Skin");
        // Stops one short of the last ring, as each band needs a following ring. Where the count
        // changes, such as from neck to head, the two rings are passed with their own counts.
        for (std::size_t i = 0; i + 1 < rings.size(); ++i)
            StitchRings(t.mesh, ref(rings[i]), ref(rings[i + 1]),
                        PartName(layout.rings[rings[i + 1]].part), "Skin");
        CapRing(t.mesh, ref(rings.back()), layout.chains[c].endPole, false, PartName(chain.back()),
                "Skin");
    }

    // Names are added by Part number, not in the chain order in which the faces were made.
    for (int part = 0; part < kPartCount; ++part) t.mesh.groups.push_back(PartName(part));
    t.mesh.scalingFlags.assign(t.mesh.vertices.size(), false);
    t.mesh.vertexFaces.assign(t.mesh.vertices.size(), -1);
    return t;
}

}  // namespace figurekit
