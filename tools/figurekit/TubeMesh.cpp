/*
 * Builds the faces of a tube from vertices already numbered by the caller, appending to the mesh
 * without adding or checking a vertex. Stitched bands, caps and quad bands all end in AddFace, and
 * corner order alone decides which way a face looks.
 */
#include "tools/figurekit/TubeMesh.h"

#include "geometry/WavefrontOBJ.h"

namespace figurekit {

namespace {

// Pushes to the three lists together, so one index finds a face, its group and its material.
void AddFace(WavefrontOBJ& mesh, std::vector<facePoint> corners, const std::string& group,
             const std::string& material) {
    mesh.faces.push_back(std::move(corners));
    mesh.faceGroups.push_back(group);
    mesh.faceMaterials.push_back(material);
}

void AddTriangle(WavefrontOBJ& mesh, int a, int b, int c, const std::string& group,
                 const std::string& material) {
    AddFace(mesh, {facePoint{a, -1, -1}, facePoint{b, -1, -1}, facePoint{c, -1, -1}}, group,
            material);
}

}  // namespace

void StitchRings(WavefrontOBJ& mesh, RingRef a, RingRef b, const std::string& group,
                 const std::string& material) {
    int i = 0, j = 0;
    // Compares (i + 1) / a.count with (j + 1) / b.count, cross-multiplied in 64 bits to avoid
    // rounding and overflow; ties advance b. Counts 4 and 2 give the steps a, b, a, a, b, a.
    while (i < a.count || j < b.count) {
        // Advance on the ring whose next vertex comes first around the tube.
        const bool advanceA =
            j == b.count || (i < a.count && static_cast<long long>(i + 1) * b.count <
                                                static_cast<long long>(j + 1) * a.count);
        if (advanceA) {
            AddTriangle(mesh, a.Index(i), a.Index(i + 1), b.Index(j), group, material);
            ++i;
        } else {
            AddTriangle(mesh, a.Index(i), b.Index(j + 1), b.Index(j), group, material);
            ++j;
        }
    }
}

void CapRing(WavefrontOBJ& mesh, RingRef ring, int pole, bool atStart, const std::string& group,
             const std::string& material) {
    for (int i = 0; i < ring.count; ++i) {
        // The pole lies on opposite sides of the ring in the two cases, so the ring edge is
        // reversed to keep faces outward.
        if (atStart)
            AddTriangle(mesh, pole, ring.Index(i + 1), ring.Index(i), group, material);
        else
            AddTriangle(mesh, ring.Index(i), ring.Index(i + 1), pole, group, material);
    }
}

void QuadBand(WavefrontOBJ& mesh, RingRef a, RingRef b, int firstUvA, int firstUvB,
              const std::string& group, const std::string& material) {
    for (int i = 0; i < a.count; ++i) {
        // Vertex indices wrap but texture indices do not: with count 8, the last quad joins
        // vertices 7 and 0 with texture columns 7 and 8.
        AddFace(mesh,
                {facePoint{a.Index(i), firstUvA + i, -1},
                 facePoint{a.Index(i + 1), firstUvA + i + 1, -1},
                 facePoint{b.Index(i + 1), firstUvB + i + 1, -1},
                 facePoint{b.Index(i), firstUvB + i, -1}},
                group, material);
    }
}

}  // namespace figurekit
