/*
 * Checks cages, which are eight corners that span a deformable box: finding a point from its three
 * parameters, carrying vertices from one set of cages to another, and reading and writing cage
 * files. Most tests start from a unit box, where a point's coordinates equal its parameters, so
 * results can be checked by hand. The file tests rely on the reader giving two cages for each
 * record, the second mirrored in x.
 */
#include "engine/influences/Cage.h"

#include <gtest/gtest.h>

#include <fstream>

#include "tests/support/TempFolder.h"

namespace {

// The unit box in cage corner order, moved by an offset and scaled.
Cage Box(Vector offset = zeroVector, double size = 1.0) {
    // Corners 0 to 3 go round the face at z = 1 and corners 4 to 7 round the face at z = 0 in the
    // same order. Each triple is also the corner's parameters.
    const Vector params[8] = {{0, 1, 1}, {1, 1, 1}, {1, 0, 1}, {0, 0, 1},
                              {0, 1, 0}, {1, 1, 0}, {1, 0, 0}, {0, 0, 0}};
    Cage cage;
    for (int i = 0; i < 8; ++i) cage[i] = offset + params[i] * size;
    return cage;
}

void ExpectNear(const Vector& a, const Vector& b, double tolerance = 1e-6) {
    EXPECT_NEAR(a.x, b.x, tolerance);
    EXPECT_NEAR(a.y, b.y, tolerance);
    EXPECT_NEAR(a.z, b.z, tolerance);
}

TEST(CageTest, CornersSitAtTheirParametersAndTheCentreIsTheirMean) {
    // Corner 3 is raised to z = 4, so the cage is not a box and a formula that used only some of
    // the corners would miss the mean.
    Cage cage = {Vector{0, 2, 3}, {1, 2, 3}, {1, 0, 3}, {0, 0, 4},
                 {0, 2, 0},       {1, 2, 0}, {1, 0, 0}, {0, 0, 0}};
    EXPECT_EQ(CagePoint(cage, 0, 1, 1), cage[0]);
    EXPECT_EQ(CagePoint(cage, 1, 0, 1), cage[2]);
    EXPECT_EQ(CagePoint(cage, 0, 1, 0), cage[4]);
    EXPECT_EQ(CagePoint(cage, 0, 0, 0), cage[7]);
    Vector mean = zeroVector;
    for (const Vector& corner : cage) mean += corner / 8.0;
    ExpectNear(CagePoint(cage, 0.5, 0.5, 0.5), mean, 1e-12);
}

TEST(CageTest, BoundsIncludeTheirFaces) {
    const Cage cage = Box();
    EXPECT_TRUE(IsInsideCageBounds(cage, 0, 1, 0.5));
    EXPECT_FALSE(IsInsideCageBounds(cage, 1.0001, 0.5, 0.5));
    EXPECT_FALSE(IsInsideCageBounds(cage, 0.5, -0.1, 0.5));
}

// A cage "holds" a vertex when Newton's method reproduces it, with no test of its bounds: a
// box also takes the points beyond it. A cage of one point holds nothing but that point.
TEST(CageTest, MorphCarriesVerticesToTheFirstCageThatHoldsThem) {
    Cage point;
    point.fill({100, 100, 100});
    std::vector<Vector> vertices = {{0.5, 0.5, 0.5}, {2, 0.5, 0.5}};
    // The first vertex has parameters (0.5, 0.5, 0.5) in the unit box, which in the target of size
    // 2 at (0, 0, 5) gives (1, 1, 6). The second lies outside at x = 2 and is carried on to x = 4.
    // Taking the point cage by mistake would land them near (7, 7, 7).
    CageMorph(vertices, {point, Box()}, {Box({7, 7, 7}), Box({0, 0, 5}, 2.0)});
    ExpectNear(vertices[0], {1, 1, 6});
    ExpectNear(vertices[1], {4, 1, 6});

    std::vector<Vector> lost = {{50, 50, 50}};
    CageMorph(lost, {point}, {Box()});
    // A vertex that no cage holds becomes the origin; it does not keep its old position.
    EXPECT_EQ(lost[0], zeroVector);
}

TEST(CageTest, FileRecordsGiveACageAndItsMirrorImage) {
    std::string text;
    // Shifting the box to x = 1 and 2 makes its mirror image differ from it. These whole numbers
    // also survive the six decimals of to_string exactly.
    for (const Vector& corner : Box({1, 0, 0}))
        text += std::to_string(corner.x) + " " + std::to_string(corner.y) + " " +
                std::to_string(corner.z) + "\r\n";
    const std::vector<Cage> cages = ParseCageFile(text + "1 2 3\r\n");  // a record cut short
    ASSERT_EQ(cages.size(), 2u);
    EXPECT_EQ(cages[0], Box({1, 0, 0}));
    for (int i = 0; i < 8; ++i) EXPECT_EQ(cages[1][i].x, -cages[0][i].x);
    EXPECT_TRUE(LoadCageFile("Z:\\no\\such\\cages.txt").empty());
}

// Four rings of four, going round at (a, b) = (0,0), (1,0), (1,1), (0,1), one unit apart.
TEST(CageTest, WriterBuildsBoxesFromFourRingsThatTheReaderTakesBack) {
    WavefrontOBJ mesh;
    for (int ring = 0; ring < 4; ++ring) {
        for (const auto& [a, b] : {std::pair{0, 0}, {1, 0}, {1, 1}, {0, 1}})
            mesh.vertices.push_back({double(a), double(b), double(ring)});
    }
    TempFolder folder;
    const std::string path = folder.Path() + "\\cages.txt";
    // The mesh vertices are numbered from 1 here. Two flags of the seven are set, which gives two
    // records and, with their mirror images, four cages; so the second record is cages[2].
    ASSERT_TRUE(WriteCageFile(path, mesh, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16},
                              {true, false, false, false, false, true, false}));
    const std::vector<Cage> cages = LoadCageFile(path);
    ASSERT_EQ(cages.size(), 4u);
    EXPECT_EQ(cages[0], Box());                                   // rings 0 to 1
    ExpectNear(CagePoint(cages[2], 0.5, 0.5, 1), {0.5, 0.5, 3});  // rings 0 to 3

    std::ifstream in(folder.Native() + "/cages.txt", std::ios::binary);
    std::string firstLine;
    std::getline(in, firstLine);
    EXPECT_EQ(firstLine, "0 1 1 1 1 1 1 0 1 0 0 1 0 1 0 1 1 0 1 0 0 0 0 0\r");

    // Vertex number 0 is refused, since the numbers start at 1.
    EXPECT_FALSE(
        WriteCageFile(path, mesh, {0, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16}, {true}));
    ASSERT_TRUE(WriteDefaultCageFile(path, mesh));
    // Seven records, doubled by their mirror images.
    EXPECT_EQ(LoadCageFile(path).size(), 14u);
}

}  // namespace
