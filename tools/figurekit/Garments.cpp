/*
 * Builds clothing meshes around a skeleton by placing elliptic rings along its segments, joining
 * neighbouring rings with quads and deriving morph deltas from the finished vertices. All tubes of
 * a garment go through AddTube into one mesh and one list of outward directions, so the same index
 * means the same vertex in both. FinishGroups must follow the last tube and the final face groups,
 * because it collects the groups and sizes the per-vertex arrays. GarmentFigureText then splits
 * each morph by face group into actors.
 */
#include "tools/figurekit/Garments.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <set>

#include "tools/figurekit/TubeMesh.h"

namespace figurekit {

namespace {

constexpr double kEase = 0.006;  // how far a garment lies outside the skin
constexpr double kRingSpacing = 0.006;

// One ring of a garment tube.
struct RingSample {
    Vector center;
    Frame frame;
    // Radii along frame.u and frame.v with the ease already added, since AddTube uses them as they
    // are.
    double ru, rv;
    // Names the band that ends at this ring, so the first ring's value is not read.
    std::string group;
};

struct TubeOutput {
    std::vector<Vector> radial;  // per vertex, outward
};

// Vertices, texture coordinates and quads of an open tube through the samples; a band takes the
// group of its further ring.
void AddTube(WavefrontOBJ& mesh, std::vector<Vector>& radial, const std::vector<RingSample>& rings,
             int around, const std::string& material, double uStart, double uWidth) {
    std::vector<RingRef> refs;
    std::vector<int> uvStarts;
    for (std::size_t r = 0; r < rings.size(); ++r) {
        const RingSample& s = rings[r];
        refs.push_back({static_cast<int>(mesh.vertices.size()), around});
        uvStarts.push_back(static_cast<int>(mesh.textureCoords.size()));
        for (int j = 0; j < around; ++j) {
            const double a = 2.0 * std::numbers::pi * j / around;
            // The vertex lies on frame.u at j = 0 and on frame.v a quarter turn later. Its stored
            // direction points away from the ring's centre, which on an ellipse is not quite the
            // surface normal.
            const Vector offset =
                s.frame.u * (s.ru * std::cos(a)) + s.frame.v * (s.rv * std::sin(a));
            mesh.vertices.push_back(s.center + offset);
            radial.push_back(offset.Normalize());
        }
        const double v = rings.size() > 1 ? static_cast<double>(r) / (rings.size() - 1) : 0.0;
        // One coordinate more than the ring has vertices, 21 for 20: the last repeats the first
        // vertex's place at the far edge of the strip, so the closing quad does not run back
        // across the whole texture.
        for (int j = 0; j <= around; ++j)
            mesh.textureCoords.push_back({uStart + uWidth * j / around, v, 0.0});
    }
    for (std::size_t r = 0; r + 1 < rings.size(); ++r)
        QuadBand(mesh, refs[r], refs[r + 1], uvStarts[r], uvStarts[r + 1], rings[r + 1].group,
                 material);
}

// Rounds up so that rings lie at most kRingSpacing apart: a length of 0.02 gives 4 steps and 5
// rings, 0.005 apart. The minimum of 2 keeps the divisions by n - 1 valid even for a length of
// zero.
int RingCount(double length) {
    return std::max(2, static_cast<int>(std::ceil(length / kRingSpacing)) + 1);
}

// Samples along a run of parts from part `first` at t0 to part `last` at t1, eased outward.
std::vector<RingSample> AlongParts(const Skeleton& s, const std::vector<int>& parts, double t0,
                                   double t1) {
    std::vector<RingSample> rings;
    for (std::size_t k = 0; k < parts.size(); ++k) {
        const Segment& segment = s.parts[parts[k]];
        const double from = k == 0 ? t0 : 0.0;
        const double to = k + 1 == parts.size() ? t1 : 1.0;
        const int n = RingCount((segment.end - segment.start).Length() * (to - from));
        // Later parts skip their first ring because the previous part already placed one at the
        // joint. That shared ring keeps the previous part's radii and direction, while the band
        // after it takes the new part's group.
        for (int i = k == 0 ? 0 : 1; i < n; ++i) {
            const double t = from + (to - from) * i / (n - 1);
            rings.push_back({segment.PointAt(t), SegmentFrame(segment.Direction()),
                             segment.RadiusU(t) + kEase, segment.RadiusV(t) + kEase,
                             PartName(parts[k])});
        }
    }
    return rings;
}

void FinishGroups(WavefrontOBJ& mesh) {
    std::set<std::string> present(mesh.faceGroups.begin(), mesh.faceGroups.end());
    // Walks the parts by number, so the groups come out in part order whatever the order of the
    // faces. A face group that is no part name gets no entry.
    for (int part = 0; part < kPartCount; ++part)
        if (present.count(PartName(part)))
            mesh.groups.push_back(PartName(part));
    mesh.scalingFlags.assign(mesh.vertices.size(), false);
    mesh.vertexFaces.assign(mesh.vertices.size(), -1);
}

// Both lists run parallel to the mesh vertices; amounts needs an entry for each direction.
std::vector<Vector> Scaled(const std::vector<Vector>& directions,
                           const std::vector<double>& amounts) {
    std::vector<Vector> deltas(directions.size());
    for (std::size_t i = 0; i < deltas.size(); ++i) deltas[i] = directions[i] * amounts[i];
    return deltas;
}

}  // namespace

Garment MakeShirt(const Skeleton& s) {
    Garment g;
    g.name = "Shirt";
    std::vector<Vector> radial;
    // The three tubes are separate surfaces in one mesh and share no vertices. Their texture
    // strips lie side by side: the body from 0 to 0.5, the left sleeve to 0.75 and the right one
    // to 1.
    AddTube(g.mesh, radial, AlongParts(s, {kHip, kAbdomen, kChest}, 0.5, 1.0), 40, "ShirtBody", 0.0,
            0.5);
    AddTube(g.mesh, radial, AlongParts(s, {kLCollar, kLShldr, kLForeArm}, 0.0, 0.5), 20,
            "ShirtSleeves", 0.5, 0.25);
    AddTube(g.mesh, radial, AlongParts(s, {kRCollar, kRShldr, kRForeArm}, 0.0, 0.5), 20,
            "ShirtSleeves", 0.75, 0.25);
    FinishGroups(g.mesh);

    std::vector<double> loose(radial.size(), 0.004), belly(radial.size(), 0.0);
    const Segment& abdomen = s.parts[kAbdomen];
    const double middle = (abdomen.start.y + abdomen.end.y) / 2;
    const double length = abdomen.end.y - abdomen.start.y;
    std::vector<Vector> forward(radial.size(), zAxis);
    for (std::size_t i = 0; i < radial.size(); ++i) {
        const double front = std::max(0.0, radial[i].z);
        const double y = g.mesh.vertices[i].y;
        // Limits the bulge to the abdomen's width so that the outstretched sleeves stay put. The
        // push is forward only and fades with height: a vertex facing straight ahead moves 0.02 at
        // mid-abdomen and about 0.0074 one abdomen length above or below. Vertices facing sideways
        // or back have front = 0 and do not move.
        if (std::abs(g.mesh.vertices[i].x) < abdomen.rv1 + kEase)
            belly[i] = 0.02 * front * front * std::exp(-std::pow((y - middle) / length, 2));
    }
    g.morphs = {{"Loose", Scaled(radial, loose)}, {"Belly", Scaled(forward, belly)}};
    g.materials = {{"ShirtBody", 0.25, 0.4, 0.7}, {"ShirtSleeves", 0.2, 0.35, 0.6}};
    return g;
}

Garment MakeSkirt(const Skeleton& s) {
    Garment g;
    g.name = "Skirt";
    const Segment& hip = s.parts[kHip];
    const Segment& thigh = s.parts[kLThigh];
    const double top = hip.end.y, bottom = thigh.end.y;
    const int n = RingCount(top - bottom);
    std::vector<RingSample> rings;
    for (int i = 0; i < n; ++i) {
        const double f = static_cast<double>(i) / (n - 1);  // 0 at the waist, 1 at the knees
        const double ru = hip.ru1 + kEase + f * 0.035;
        // The hip terms cancel at f = 1, so the hem's half width is the knee's outer edge plus
        // 0.03, while at f = 0 it is the eased hip radius.
        const double rv = hip.rv1 + kEase + f * (thigh.end.x + thigh.rv1 + 0.03 - hip.rv1 - kEase);
        // The rings run downwards from the waist, hence the reversed direction. The group stays
        // blank here because the loop over the faces below sets it.
        rings.push_back(
            {{0.0, top - f * (top - bottom), 0.0}, SegmentFrame(yAxis * -1.0), ru, rv, ""});
    }
    std::vector<Vector> radial;
    AddTube(g.mesh, radial, rings, 48, "SkirtCloth", 0.0, 1.0);
    // Above the legs the skirt is hip; below, each side goes with its thigh.
    for (std::size_t f = 0; f < g.mesh.faces.size(); ++f) {
        Vector centroid;
        for (const facePoint& corner : g.mesh.faces[f])
            centroid += g.mesh.vertices[corner.vertexIndex];
        centroid /= static_cast<double>(g.mesh.faces[f].size());
        g.mesh.faceGroups[f] =
            centroid.y > s.crotchY ? "hip" : (centroid.x >= 0.0 ? "lThigh" : "rThigh");
    }
    FinishGroups(g.mesh);

    std::vector<double> flare(radial.size()), sway(radial.size());
    for (std::size_t i = 0; i < radial.size(); ++i) {
        // The square holds the waist still and moves the hem most: Flare is 0 at the top, 0.0075
        // halfway and 0.03 at the hem.
        const double f = (top - g.mesh.vertices[i].y) / (top - bottom);
        flare[i] = 0.03 * f * f;
        sway[i] = 0.02 * f * f;
    }
    std::vector<Vector> side(radial.size(), xAxis);
    g.morphs = {{"Flare", Scaled(radial, flare)}, {"Sway", Scaled(side, sway)}};
    g.materials = {{"SkirtCloth", 0.6, 0.2, 0.3}};
    return g;
}

// The set drops the repeats from faces that share a corner. A vertex on the border of two groups
// appears in both lists.
std::vector<int> GroupVertexList(const WavefrontOBJ& mesh, const std::string& group) {
    std::set<int> used;
    for (std::size_t f = 0; f < mesh.faces.size(); ++f)
        if (mesh.faceGroups[f] == group)
            for (const facePoint& corner : mesh.faces[f]) used.insert(corner.vertexIndex);
    return {used.begin(), used.end()};
}

std::string GarmentFigureText(const Garment& garment, const Skeleton& skeleton,
                              const std::string& geometryPath) {
    Cr2Figure figure;
    figure.figureName = garment.name;
    figure.geometryPath = geometryPath;
    figure.materials = garment.materials;

    Cr2Actor body{"BODY", "UNIVERSE", zeroVector, {0, 0.5, 0}, {}, {}};
    for (const GarmentMorph& morph : garment.morphs) body.dials.push_back(morph.name);
    figure.actors.push_back(body);

    for (const std::string& group : garment.mesh.groups) {
        // Turns the group name back into its part number. The name must be one that PartName
        // returns, as FinishGroups ensures, because nothing else ends the search.
        int part = 0;
        while (PartName(part) != group) ++part;
        Cr2Actor actor{group,
                       ParentPart(part) < 0 ? "BODY" : PartName(ParentPart(part)),
                       skeleton.parts[part].start,
                       skeleton.parts[part].end,
                       {},
                       {}};
        const std::vector<int> vertices = GroupVertexList(garment.mesh, group);
        for (const GarmentMorph& morph : garment.morphs) {
            MorphTarget target{morph.name, {}, static_cast<int>(vertices.size())};
            // A delta is stored under its position in the group's list, not its mesh index: in a
            // list of 40, 41, 45 the last vertex is number 2. Border vertices get the same delta
            // in both actors, which keeps the seam closed when the morph is dialled.
            for (std::size_t p = 0; p < vertices.size(); ++p)
                if (morph.deltas[vertices[p]].Length() > 1e-12)
                    target.deltas.push_back({static_cast<int>(p), morph.deltas[vertices[p]]});
            if (!target.deltas.empty())
                actor.morphs.push_back(target);
        }
        figure.actors.push_back(actor);
    }
    return FigureFileText(figure);
}

}  // namespace figurekit
