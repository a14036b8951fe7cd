// The wrap tool: vertices given as (u, v, height) in the texture space of a reference mesh are
// placed on that mesh's surface, and faces take the groups of the reference faces below them.
#include <algorithm>
#include <iostream>
#include <optional>

#include "geometry/IndexInList.h"
#include "geometry/WavefrontOBJ.h"

namespace {

// Drops z, which holds the height in a vertex still to be wrapped, so that it cannot affect
// distances or side tests in the texture plane.
Vector Flat(const Vector& v) {
    return {v.x, v.y, 0.0};
}

// Whether the texture polygon of face (convex, taken in corner order) holds the point: the
// point must lie on the centre's side of every edge.
bool TextureFaceHolds(const WavefrontOBJ& mesh, const std::vector<facePoint>& face,
                      const Vector& point) {
    // The division by the corner count and polygon.back() below both need at least one corner.
    if (face.empty())
        return false;
    std::vector<Vector> polygon;
    polygon.reserve(face.size());
    for (const facePoint& corner : face) {
        if (!InList(corner.textureIndex, mesh.textureCoords.size()))
            return false;
        polygon.push_back(Flat(mesh.textureCoords[corner.textureIndex]));
    }
    Vector centre = zeroVector;
    for (const Vector& t : polygon) centre += t;
    centre /= static_cast<double>(polygon.size());
    // A cheap rejection before the edge tests: the circle around the corner average reaches the
    // farthest corner, so it contains the whole convex polygon.
    double radius = 0.0;
    for (const Vector& t : polygon) radius = std::max(radius, (t - centre).Length());
    if ((point - centre).Length() > radius)
        return false;
    // Starting from the last corner makes the first pass test the closing edge.
    Vector prev = polygon.back();
    for (const Vector& t : polygon) {
        // Both products lie along z, and equal signs mean the same side of the edge, whichever way
        // the corners wind. For corners (0,0), (1,0), (0,1) and the point (0.2,-0.1), the edge
        // ending at (1,0) gives z = 1/3 for the centre and -0.1 for the point, so the point is
        // outside.
        const Vector a = Vector::Cross(centre - t, prev - t);
        const Vector b = Vector::Cross(point - t, prev - t);
        // A product of zero passes, so a point exactly on an edge counts as inside. A vanishing a
        // means coinciding neighbour corners or a polygon without area; there is no side to
        // compare, and the face is rejected.
        if (Vector::Dot(a, b) < 0.0 || Vector::Length(a) < 1e-16)
            return false;
        prev = t;
    }
    return true;
}

// The texture coordinates and positions of a reference face's first three corners.
struct FaceFrame {
    Vector t[3];
    Vector p[3];
};

// Gives nothing for the search's -1, for a face of fewer than three corners or for an index
// outside its list, so WrapVertex can use the frame unchecked. Corners after the third have no
// influence on the mapping.
std::optional<FaceFrame> FrameOf(const WavefrontOBJ& reference, int faceIndex) {
    if (!InList(faceIndex, reference.faces.size()))
        return std::nullopt;
    const std::vector<facePoint>& face = reference.faces[faceIndex];
    if (face.size() < 3)
        return std::nullopt;
    FaceFrame frame;
    for (int i = 0; i < 3; ++i) {
        if (!InList(face[i].textureIndex, reference.textureCoords.size()) ||
            !InList(face[i].vertexIndex, reference.vertices.size()))
            return std::nullopt;
        frame.t[i] = Flat(reference.textureCoords[face[i].textureIndex]);
        frame.p[i] = reference.vertices[face[i].vertexIndex];
    }
    return frame;
}

// The reference face a vertex lies over: its stored one while that names a face of this
// reference, else the one found by the texture-space search (-1 when there is none).
int ReferenceFaceOf(const WavefrontOBJ& mesh, const WavefrontOBJ& reference, int vertexIndex,
                    const Vector& point, bool verbose) {
    // Only the range of the stored face is checked, not whether it holds the point, so a stored
    // value takes precedence over the search. The list may be shorter than the vertices.
    if (InList(vertexIndex, mesh.vertexFaces.size())) {
        const std::int32_t stored = mesh.vertexFaces[vertexIndex];
        if (InList(stored, reference.faces.size()))
            return stored;
    }
    return reference.FindTextureFace(point, verbose);
}

}  // namespace

// Scans the faces in order, so where texture polygons overlap the lowest index wins. A full scan
// per vertex is the costly part of wrapping.
int WavefrontOBJ::FindTextureFace(const Vector& point, bool verbose) const {
    const Vector flatPoint = Flat(point);
    for (std::size_t i = 0; i < faces.size(); ++i) {
        if (verbose)
            std::cout << "Checking face " << i << "...";
        if (TextureFaceHolds(*this, faces[i], flatPoint)) {
            if (verbose)
                std::cout << "Got it!!" << std::endl;
            return static_cast<int>(i);
        }
        if (verbose)
            std::cout << "not over this one" << std::endl;
    }
    return -1;
}

bool WavefrontOBJ::WrapVertex(const WavefrontOBJ& reference, int vertexIndex, double heightScale,
                              bool verbose) {
    if (!InList(vertexIndex, vertices.size()))
        return false;
    // A flagged vertex stays where it is, and counts as a success so that WrapAll carries on.
    if (InList(vertexIndex, scalingFlags.size()) && scalingFlags[vertexIndex])
        return true;
    const Vector point = Flat(vertices[vertexIndex]);
    const double height = heightScale * vertices[vertexIndex].z;

    const int faceIndex = ReferenceFaceOf(*this, reference, vertexIndex, point, verbose);
    const std::optional<FaceFrame> frame = FrameOf(reference, faceIndex);
    if (!frame)
        return false;  // the vertex keeps its texture-space position and height
    // New entries are -1, which InList rejects, so vertices without a known face are searched for
    // and cast no vote in the grouping.
    if (vertexFaces.size() <= static_cast<std::size_t>(vertexIndex))
        vertexFaces.resize(static_cast<std::size_t>(vertexIndex) + 1, -1);
    vertexFaces[vertexIndex] = faceIndex;
    if (verbose)
        std::cout << "Wrapping vertex " << vertexIndex << " around face " << faceIndex << '\n';

    const Vector& t0 = frame->t[0];
    const Vector textureU = frame->t[1] - t0;
    const Vector textureV = frame->t[2] - t0;
    const Vector local = point - t0;
    // Both texture edges have z = 0, so zAxis completes the basis. With texture corners (0,0),
    // (0.5,0), (0,0.5) and the point (0.25,0.1), uvw is (0.5,0.2,0).
    const Vector uvw = ChangeBasis(local, xAxis, yAxis, zAxis, textureU, textureV, zAxis);
    if (verbose) {
        std::cout << "Texture Axes " << textureU << ' ' << textureV << ' ' << zAxis << '\n';
        std::cout << local << '\n' << uvw << '\n';
    }

    const Vector& p0 = frame->p[0];
    const Vector e1 = frame->p[1] - p0;
    const Vector e2 = frame->p[2] - p0;
    // Unit length makes height a distance in model units. The corner order of the reference face
    // decides which side a positive height rises on.
    const Vector normal = Vector::Normalize(Vector::Cross(e1, e2));
    if (verbose)
        std::cout << "Real Axes " << e1 << ' ' << e2 << ' ' << normal << '\n';

    // Continuing the example, positions (0,0,0), (2,0,0), (0,4,0) and a height of 0.3 give
    // (1,0.8,0.3).
    vertices[vertexIndex] = p0 + uvw.x * e1 + uvw.y * e2 + height * normal;
    if (verbose)
        std::cout << vertices[vertexIndex] << std::endl;
    return true;
}

// Stops at the first vertex that fails: those before it have already moved, and the face groups
// are untouched.
bool WavefrontOBJ::WrapAll(const WavefrontOBJ& reference, double heightScale, bool verbose) {
    for (std::size_t i = 0; i < vertices.size(); ++i) {
        if (!WrapVertex(reference, static_cast<int>(i), heightScale, verbose))
            return false;
    }
    GroupByReferenceFaces(reference);
    return true;
}

// Each corner votes for the group of the reference face below it: corners over "a", "b", "b" give
// "b".
void WavefrontOBJ::GroupByReferenceFaces(const WavefrontOBJ& reference) {
    const std::size_t count = std::min(faces.size(), faceGroups.size());
    // Holds pointers into reference.faceGroups, which spares a string copy for each corner.
    std::vector<std::pair<const std::string*, int>> tally;  // name, count; first appearance first
    for (std::size_t f = 0; f < count; ++f) {
        if (faceGroups[f] == "Scaling_Square")
            continue;
        tally.clear();
        for (const facePoint& corner : faces[f]) {
            if (!InList(corner.vertexIndex, vertexFaces.size()))
                continue;
            const std::int32_t below = vertexFaces[corner.vertexIndex];
            if (!InList(below, reference.faceGroups.size()))
                continue;
            const std::string& name = reference.faceGroups[below];
            auto known = std::find_if(tally.begin(), tally.end(),
                                      [&name](const auto& entry) { return *entry.first == name; });
            if (known == tally.end())
                tally.push_back({&name, 1});
            else
                ++known->second;
        }
        // No corner lies over a known group, so the face keeps its own.
        if (tally.empty())
            continue;
        // max_element returns the first of equal counts: the earliest name wins a tie.
        auto best = std::max_element(tally.begin(), tally.end(), [](const auto& a, const auto& b) {
            return a.second < b.second;
        });
        faceGroups[f] = *best->first;
    }
    // Has to come last, after the loop has assigned the new names.
    RebuildGroupList();
}
