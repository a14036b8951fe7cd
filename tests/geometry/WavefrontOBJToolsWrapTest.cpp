// The wrap tool: texture-space search, wrapping vertices onto a reference surface, and grouping
// faces by the reference faces below them.
#include <gtest/gtest.h>

#include "geometry/WavefrontOBJ.h"

namespace {

using Names = std::vector<std::string>;

// A flat reference: texture square [0,1]^2 as two triangles ("front" below the diagonal, "back"
// above it), laid out in space as (2u, 3v, 1), so its normal is +z.
WavefrontOBJ Reference() {
    WavefrontOBJ ref;
    ref.textureCoords = {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}};
    ref.vertices = {{0, 0, 1}, {2, 0, 1}, {2, 3, 1}, {0, 3, 1}};
    ref.faces = {{{0, 0, -1}, {1, 1, -1}, {2, 2, -1}}, {{0, 0, -1}, {2, 2, -1}, {3, 3, -1}}};
    ref.faceGroups = {"front", "back"};
    ref.faceMaterials = {"m", "m"};
    ref.groups = {"front", "back"};
    return ref;
}

// Vertices given as (u, v, height), one face over all of them.
WavefrontOBJ Cloth(const std::vector<Vector>& points) {
    WavefrontOBJ cloth;
    cloth.vertices = points;
    cloth.scalingFlags.assign(points.size(), false);
    cloth.vertexFaces.assign(points.size(), -1);
    std::vector<facePoint> face;
    for (int i = 0; i < static_cast<int>(points.size()); ++i) face.push_back({i, -1, -1});
    cloth.faces = {face};
    cloth.faceGroups = {"cloth"};
    cloth.faceMaterials = {"m"};
    cloth.groups = {"cloth"};
    return cloth;
}

void ExpectNear(const Vector& got, const Vector& want) {
    EXPECT_NEAR(got.x, want.x, 1e-12);
    EXPECT_NEAR(got.y, want.y, 1e-12);
    EXPECT_NEAR(got.z, want.z, 1e-12);
}

TEST(FindTextureFace, FirstFaceWhoseTexturePolygonHoldsThePoint) {
    const WavefrontOBJ ref = Reference();
    const struct {
        Vector point;
        int face;
    } cases[] = {
        {{0.75, 0.25, 0}, 0}, {{0.25, 0.75, 0}, 1},  {{0.5, 0.5, 0}, 0},  // on the shared edge
        {{0.75, 0.25, 5}, 0},                                             // z does not matter
        {{1.5, 0.5, 0}, -1},  {{-0.01, 0.5, 0}, -1},
    };
    for (const auto& c : cases) EXPECT_EQ(ref.FindTextureFace(c.point), c.face) << c.point;
}

TEST(FindTextureFace, FacesWithoutUsableTextureCornersAreSkipped) {
    WavefrontOBJ ref = Reference();
    ref.faces[0][1].textureIndex = 99;  // outside the list
    EXPECT_EQ(ref.FindTextureFace({0.75, 0.25, 0}), -1);
    EXPECT_EQ(ref.FindTextureFace({0.25, 0.75, 0}), 1);
    ref.faces[1][2].textureIndex = -1;
    ref.faces.insert(ref.faces.begin(), std::vector<facePoint>{});  // a face without corners
    ref.faces.push_back({{0, 0, -1}, {1, 1, -1}});                  // degenerate: two corners
    ref.faceGroups = {"none", "front", "back", "line"};
    EXPECT_EQ(ref.FindTextureFace({0.5, 0, 0}), -1);
}

TEST(WrapAll, PlacesVerticesOnTheSurfaceAndGroupsFacesByTheFacesBelow) {
    WavefrontOBJ cloth = Cloth({{0.75, 0.25, 0.5}, {0.25, 0.75, 0}, {0.1, 0.9, 0.2}});
    cloth.faces.push_back({{0, -1, -1}, {-1, -1, -1}, {7, -1, -1}});  // one corner counts
    cloth.faces.push_back({{0, -1, -1}});
    cloth.faceGroups.insert(cloth.faceGroups.end(), {"a", "Scaling_Square"});
    cloth.faceMaterials.insert(cloth.faceMaterials.end(), {"m", "m"});
    ASSERT_TRUE(cloth.WrapAll(Reference(), 2.0));
    ExpectNear(cloth.vertices[0], {1.5, 0.75, 2.0});  // 1 + 2 * 0.5 along the normal
    ExpectNear(cloth.vertices[1], {0.5, 2.25, 1.0});
    ExpectNear(cloth.vertices[2], {0.2, 2.7, 1.4});
    EXPECT_EQ(cloth.vertexFaces, (std::vector<std::int32_t>{0, 1, 1}));
    EXPECT_EQ(cloth.faceGroups, (Names{"back", "front", "Scaling_Square"}));
    EXPECT_EQ(cloth.groups, (Names{"back", "front", "Scaling_Square"}));
}

TEST(WrapAll, StopsAtTheFirstVertexOffTheReferenceLeavingItUnchanged) {
    WavefrontOBJ cloth = Cloth({{0.75, 0.25, 0}, {3, 3, 0.5}, {0.25, 0.75, 0}});
    EXPECT_FALSE(cloth.WrapAll(Reference(), 1.0));
    ExpectNear(cloth.vertices[0], {1.5, 0.75, 1});
    EXPECT_EQ(cloth.vertices[1], Vector(3, 3, 0.5));  // its height is kept
    EXPECT_EQ(cloth.vertices[2], Vector(0.25, 0.75, 0));
    EXPECT_EQ(cloth.faceGroups, (Names{"cloth"}));  // not regrouped
}

TEST(WrapVertex, FlaggedVerticesStayAndStoredFacesAreUsedWhenValid) {
    const WavefrontOBJ ref = Reference();
    WavefrontOBJ cloth = Cloth({{0.75, 0.25, 0}, {0.75, 0.25, 0}, {0.75, 0.25, 0}});
    cloth.scalingFlags[0] = true;
    EXPECT_TRUE(cloth.WrapVertex(ref, 0, 1.0));
    EXPECT_EQ(cloth.vertices[0], Vector(0.75, 0.25, 0));

    // A stored face is used as it is, even where the point is not over it.
    cloth.vertexFaces[1] = 1;
    EXPECT_TRUE(cloth.WrapVertex(ref, 1, 1.0));
    ExpectNear(cloth.vertices[1], {1.5, 0.75, 1});  // the same plane, so the same point
    EXPECT_EQ(cloth.vertexFaces[1], 1);

    // A stored face the reference does not have is searched for again.
    cloth.vertexFaces[2] = 40;
    EXPECT_TRUE(cloth.WrapVertex(ref, 2, 1.0));
    EXPECT_EQ(cloth.vertexFaces[2], 0);
}

TEST(WrapVertex, UnusableFacesAndIndicesFailWithoutTouchingTheMesh) {
    WavefrontOBJ ref = Reference();
    ref.faces.push_back({{0, 0, -1}, {1, 1, -1}});              // two corners
    ref.faces.push_back({{0, 0, -1}, {9, 1, -1}, {2, 2, -1}});  // a position outside the list
    ref.faceGroups.insert(ref.faceGroups.end(), {"short", "bad"});
    WavefrontOBJ cloth = Cloth({{0.75, 0.25, 0.5}, {0.75, 0.25, 0.5}});
    cloth.vertexFaces = {2};  // only the first vertex has an entry
    EXPECT_FALSE(cloth.WrapVertex(ref, 0, 1.0));
    EXPECT_EQ(cloth.vertices[0], Vector(0.75, 0.25, 0.5));
    cloth.vertexFaces[0] = 3;
    EXPECT_FALSE(cloth.WrapVertex(ref, 0, 1.0));
    EXPECT_FALSE(cloth.WrapVertex(ref, -1, 1.0));
    EXPECT_FALSE(cloth.WrapVertex(ref, 2, 1.0));
    // A vertex beyond the entries is searched for, and its entry is added.
    EXPECT_TRUE(cloth.WrapVertex(ref, 1, 1.0));
    EXPECT_EQ(cloth.vertexFaces, (std::vector<std::int32_t>{3, 0}));
}

TEST(GroupByReferenceFaces, MajorityWinsTheEarliestNameBreaksATie) {
    WavefrontOBJ cloth = Cloth({{0, 0, 0}, {0, 0, 0}, {0, 0, 0}, {0, 0, 0}});
    cloth.vertexFaces = {0, 1, 1, 5};  // 5 names no reference face
    cloth.faces = {{{0, -1, -1}, {1, -1, -1}, {2, -1, -1}},
                   {{0, -1, -1}, {1, -1, -1}},
                   {{1, -1, -1}, {0, -1, -1}, {3, -1, -1}},
                   {{3, -1, -1}, {12, -1, -1}},
                   {}};
    cloth.faceGroups = {"a", "b", "c", "keep", "empty"};
    cloth.faceMaterials.assign(5, "m");
    cloth.GroupByReferenceFaces(Reference());
    EXPECT_EQ(cloth.faceGroups, (Names{"back", "front", "back", "keep", "empty"}));
    EXPECT_EQ(cloth.groups, (Names{"back", "front", "keep", "empty"}));
}

}  // namespace
