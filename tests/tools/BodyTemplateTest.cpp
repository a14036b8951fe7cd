/*
 * Checks the body surfaces that BuildTemplate makes for the kit's figures. The parameterised tests
 * run at qualities 0, 1 and 2 and look at the shared vertex order, at closed and consistent faces,
 * and at their outward direction. The plain tests look at vertex counts, heights and the effect of
 * the seed. The volume test relies on what the closed surface test proves, since a signed volume
 * means little for a mesh with holes.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <utility>

#include "geometry/VertexList.h"
#include "tools/figurekit/BodyTemplate.h"

namespace figurekit {
namespace {

class BodyTemplateAtQuality : public testing::TestWithParam<int> {};

TEST_P(BodyTemplateAtQuality, FiguresShareOneVertexOrderWithTheBodyFirst) {
    const int quality = GetParam();
    const BodyTemplate a = BuildTemplate(KitFigures()[0], quality, 1);
    const int body = kBodyVertexCount[quality];
    for (const FigureSpec& figure : KitFigures()) {
        const BodyTemplate t = BuildTemplate(figure, quality, 1);
        ASSERT_EQ(t.mesh.vertices.size(), a.mesh.vertices.size()) << figure.name;
        EXPECT_EQ(t.mesh.faces, a.mesh.faces) << figure.name;
        EXPECT_EQ(t.vertexPart, a.vertexPart) << figure.name;
    }
    // Comparing the two booleans checks both directions: no head, hand or foot vertex comes before
    // the body count, and no other vertex comes at or after it.
    for (int i = 0; i < static_cast<int>(a.vertexPart.size()); ++i)
        ASSERT_EQ(IsHeadHandOrFoot(a.vertexPart[i]), i >= body) << "vertex " << i;
}

TEST_P(BodyTemplateAtQuality, IsAClosedConsistentlyOrientedSurface) {
    const BodyTemplate t = BuildTemplate(KitFigures()[2], GetParam(), 1);
    // Counts the edges by direction: a face 0, 1, 2 adds 0-1, 1-2 and, through the modulo, 2-0.
    // Where two consistently oriented faces meet they run along the shared edge in opposite
    // directions, so each directed edge must occur once and so must its reverse.
    std::map<std::pair<int, int>, int> directed;
    for (const auto& face : t.mesh.faces)
        for (std::size_t i = 0; i < face.size(); ++i)
            ++directed[{face[i].vertexIndex, face[(i + 1) % face.size()].vertexIndex}];
    for (const auto& [edge, uses] : directed) {
        ASSERT_EQ(uses, 1) << edge.first << "-" << edge.second;
        ASSERT_EQ(directed.count({edge.second, edge.first}), 1u)
            << "open edge " << edge.first << "-" << edge.second;
    }
    // Every vertex lies on a face.
    std::vector<bool> used(t.mesh.vertices.size());
    for (const auto& face : t.mesh.faces)
        for (const auto& corner : face) used[corner.vertexIndex] = true;
    EXPECT_EQ(std::count(used.begin(), used.end(), false), 0);
}

TEST_P(BodyTemplateAtQuality, FacesPointOutward) {
    // The faces' area vectors, weighted by their distance from the origin, sum outward: a
    // closed surface with outward faces encloses a positive volume.
    const BodyTemplate t = BuildTemplate(KitFigures()[0], GetParam(), 1);
    double volume = 0.0;
    for (const auto& face : t.mesh.faces) {
        const Vector& a = t.mesh.vertices[face[0].vertexIndex];
        // Splits the face into a fan from its first corner: a quad gives the triangles 0, 1, 2 and
        // 0, 2, 3. Each one adds the signed volume of the tetrahedron it forms with the origin, a
        // · (b × c) / 6, and faces turned inward would make the sum negative.
        for (std::size_t i = 1; i + 1 < face.size(); ++i)
            volume += a.Dot(t.mesh.vertices[face[i].vertexIndex].Cross(
                          t.mesh.vertices[face[i + 1].vertexIndex])) /
                      6.0;
    }
    EXPECT_GT(volume, 0.001);
}

INSTANTIATE_TEST_SUITE_P(Qualities, BodyTemplateAtQuality, testing::Values(0, 1, 2));

TEST(BodyTemplate, SizesAndScale) {
    const int low = LayoutFor(0).vertexCount, high = LayoutFor(2).vertexCount;
    EXPECT_GT(low, 3500);
    EXPECT_LT(low, 6000);
    EXPECT_GT(high, 55000);
    EXPECT_LT(high, 70000);
    for (const FigureSpec& figure : KitFigures()) {
        const BodyTemplate t = BuildTemplate(figure, 0, 1);
        double lowest = 1e9, highest = -1e9;
        for (const Vector& v : t.mesh.vertices) {
            lowest = std::min(lowest, v.y);
            highest = std::max(highest, v.y);
        }
        EXPECT_NEAR(lowest, 0.0, 0.002) << figure.name;
        EXPECT_NEAR(highest, figure.height, 0.03) << figure.name;
    }
}

TEST(BodyTemplate, SameSeedSameSurfaceOtherSeedOtherNoise) {
    const BodyTemplate a = BuildTemplate(KitFigures()[1], 0, 7);
    EXPECT_EQ(a.mesh.vertices, BuildTemplate(KitFigures()[1], 0, 7).mesh.vertices);
    EXPECT_NE(a.mesh.vertices, BuildTemplate(KitFigures()[1], 0, 8).mesh.vertices);
}

}  // namespace
}  // namespace figurekit
