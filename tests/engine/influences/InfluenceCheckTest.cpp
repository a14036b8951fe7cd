/*
 * Fingerprints a pair of meshes by hashing their vertex positions and keeps the result as a line
 * of text in a file beside the influence file. The tests pin the exact hash text, show that small
 * or structural changes alter it, and take the line through writing and reading. A stored line can
 * thus be compared with a newly computed one.
 */
#include "engine/influences/InfluenceCheck.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "platform/Path.h"
#include "tests/support/TempFolder.h"
#include "tests/support/TestFiles.h"

namespace {

using Points = std::vector<Vector>;

// Worked out by hand from the FNV-1a definition over the little-endian bytes, so a build on
// another machine or compiler that hashed otherwise would fail here.
TEST(InfluenceCheck, TextIsTheFnv1aOfCountsAndCoordinateBits) {
    EXPECT_EQ(InfluenceCheckText({}, {}), "88201fb960ff6465");
    EXPECT_EQ(InfluenceCheckText({{1.0, -2.5, 0.0}}, {{-0.0, 3.0, 1e-300}}), "7a768136d142dc69");
    EXPECT_EQ(InfluenceCheckPath("C:\\data\\influences\\A - Shirt.obj_low.inf"),
              "C:\\data\\influences\\A - Shirt.obj_low.inf.check");
}

TEST(InfluenceCheck, AnyMovedVertexOrOtherMeshChangesTheHash) {
    const Points figure{{0, 0, 0}, {1, 2, 3}, {-1, 0.5, 2}};
    const Points clothing{{0.1, 0.2, 0.3}, {0.4, 0.5, 0.6}};
    const std::uint64_t original = MeshPositionsHash(figure, clothing);
    // The case that moves a vertex to the other mesh leaves the joined sequence of five vertices
    // as it was. Just the counts differ, 2 and 3 instead of 3 and 2, which is why they belong in
    // the hash.
    struct Case {
        const char* label;
        Points figure, clothing;
    } cases[] = {
        {"ClothingVertexMovedByTheLeastStep",
         figure,
         {{0.1, 0.2, 0.3}, {0.4, 0.5, std::nextafter(0.6, 1.0)}}},
        {"TemplateVertexMoved", {{0, 0, 0}, {1, 2, 3}, {-1, 0.5, 2.001}}, clothing},
        {"MeshesSwapped", clothing, figure},
        {"VertexMovedFromOneMeshToTheOther",
         {{0, 0, 0}, {1, 2, 3}},
         {{-1, 0.5, 2}, {0.1, 0.2, 0.3}, {0.4, 0.5, 0.6}}},
        {"ClothingReordered", figure, {{0.4, 0.5, 0.6}, {0.1, 0.2, 0.3}}},
    };
    for (const Case& c : cases)
        EXPECT_NE(MeshPositionsHash(c.figure, c.clothing), original) << c.label;
    EXPECT_EQ(MeshPositionsHash(figure, clothing), original);
    // -0.0 equals 0.0 but has another sign bit, so hashing raw bits would tell equal positions
    // apart.
    EXPECT_EQ(MeshPositionsHash({{-0.0, 0, -0.0}}, {}), MeshPositionsHash({{0, 0, 0}}, {}));
}

TEST(InfluenceCheck, WrittenLineIsReadBackAndAMissingFileReadsAsNothing) {
    TempFolder folder;
    const std::string path = folder.PathOf("Figure A - Shirt.obj_low.inf.check");
    EXPECT_EQ(ReadInfluenceCheck(path), "");
    ASSERT_TRUE(WriteInfluenceCheck(path, "7a768136d142dc69"));
    // The line end is part of the file but not of the value, so the reader has to strip it.
    EXPECT_EQ(ReadFile(path), "7a768136d142dc69\r\n");
    EXPECT_EQ(ReadInfluenceCheck(path), "7a768136d142dc69");
    WriteFile(path, "7a768136d142dc69");  // no line end
    EXPECT_EQ(ReadInfluenceCheck(path), "7a768136d142dc69");
    // The writer does not create the missing folder; it returns false.
    EXPECT_FALSE(WriteInfluenceCheck(folder.PathOf("missing\\x.check"), "1"));
}

}  // namespace
