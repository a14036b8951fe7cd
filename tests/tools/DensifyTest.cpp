// The denser shirt of the benchmarks: every quad split n x n on its bilinear patch, edge points
// shared, texture coordinates and morph deltas carried along.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <utility>

#include "tools/figurekit/Densify.h"
#include "tools/figurekit/Garments.h"
#include "tools/figurekit/KitFigures.h"

namespace figurekit {
namespace {

// How many faces use each undirected edge.
std::map<std::pair<int, int>, int> EdgeUses(const WavefrontOBJ& mesh) {
    // std::minmax puts the smaller index first, so two faces that walk an edge in opposite
    // directions count under one key; the modulo adds the edge from the last corner back to the
    // first.
    std::map<std::pair<int, int>, int> uses;
    for (const auto& face : mesh.faces)
        for (std::size_t k = 0; k < face.size(); ++k)
            ++uses[std::minmax(face[k].vertexIndex, face[(k + 1) % face.size()].vertexIndex)];
    return uses;
}

int BoundaryEdges(const WavefrontOBJ& mesh) {
    int count = 0;
    // An edge with a single face is on the rim. Sub-faces that failed to share their edge points
    // would turn inner edges into rims and raise this count.
    for (const auto& [edge, uses] : EdgeUses(mesh)) count += uses == 1;
    return count;
}

TEST(Densify, SplitsEveryQuadSharingEdgePointsAndCarriesMorphs) {
    const Garment shirt = MakeShirt(MakeSkeleton(KitFigures()[0]));
    const std::size_t v = shirt.mesh.vertices.size(), f = shirt.mesh.faces.size();
    const std::size_t e = EdgeUses(shirt.mesh).size();
    for (int n : {2, 4}) {
        SCOPED_TRACE(n);
        const Garment dense = Densified(shirt, n);
        const WavefrontOBJ& mesh = dense.mesh;
        // Old vertices, n - 1 new points on each edge and a grid inside each quad. A lone quad (v
        // 4, e 4, f 1) gives 4 + 4 + 1 = 9 for n = 2 and 4 + 12 + 9 = 25 for n = 4.
        EXPECT_EQ(mesh.vertices.size(), v + (n - 1) * e + (n - 1) * (n - 1) * f);
        EXPECT_EQ(mesh.faces.size(), f * n * n);
        EXPECT_EQ(mesh.faceGroups.size(), mesh.faces.size());
        EXPECT_EQ(mesh.groups, shirt.mesh.groups);
        EXPECT_EQ(BoundaryEdges(mesh), n * BoundaryEdges(shirt.mesh));
        // The old vertices keep their indices, which lets the checks below use the shirt's indices
        // in the dense morphs too.
        for (std::size_t i = 0; i < v; ++i) EXPECT_EQ(mesh.vertices[i], shirt.mesh.vertices[i]);
        for (const GarmentMorph& morph : dense.morphs)
            ASSERT_EQ(morph.deltas.size(), mesh.vertices.size()) << morph.name;
        // The first sub-face of the first quad: its second corner lies on the quad's first edge.
        const auto& quad = shirt.mesh.faces[0];
        // For n = 4 this corner must be 0.75 a + 0.25 b, and its morph delta the same blend.
        const facePoint corner = mesh.faces[0][1];
        const double t = 1.0 / n;
        const Vector& a = shirt.mesh.vertices[quad[0].vertexIndex];
        const Vector& b = shirt.mesh.vertices[quad[1].vertexIndex];
        EXPECT_LT((mesh.vertices[corner.vertexIndex] - (a * (1 - t) + b * t)).Length(), 1e-12);
        const auto& loose = dense.morphs[0].deltas;
        const Vector expected =
            loose[quad[0].vertexIndex] * (1 - t) + loose[quad[1].vertexIndex] * t;
        EXPECT_LT((loose[corner.vertexIndex] - expected).Length(), 1e-12);
        // A new point gets a new texture coordinate, stored after the old ones.
        EXPECT_GE(corner.textureIndex, static_cast<int>(shirt.mesh.textureCoords.size()));
    }
}

TEST(Densify, OneLeavesTheGarmentAsItIs) {
    const Garment shirt = MakeShirt(MakeSkeleton(KitFigures()[0]));
    const Garment same = Densified(shirt, 1);
    EXPECT_EQ(same.mesh.vertices, shirt.mesh.vertices);
    EXPECT_EQ(same.mesh.faces, shirt.mesh.faces);
}

}  // namespace
}  // namespace figurekit
