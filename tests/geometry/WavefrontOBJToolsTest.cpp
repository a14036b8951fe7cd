// Name scans, axis tools, flattening, quad splitting and the consistency check.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "geometry/WavefrontOBJ.h"
#include "platform/Path.h"
#include "tests/support/ObjText.h"
#include "tests/support/TempFolder.h"
#include "tests/support/TestFiles.h"

namespace {

using Names = std::vector<std::string>;
using Face = std::vector<facePoint>;

// Only the first word after the keyword is the name ("chest extra" gives "chest"), a tab separates
// as well as a space, and repeated names are dropped. A bare "g", "u" or "use cloth" adds nothing.
TEST(ListNames, DistinctNamesInOrderOfFirstAppearanceAndLongLinesReadWhole) {
    TempFolder folder;
    const std::string path = folder.Path() + "\\scan.obj";
    // The comment is longer than any line buffer: its tail must not be taken for a group line.
    WriteFile(path, "g hip\r\nv 0 0 0\r\ng  chest extra\r\nusemtl skin\r\n#" +
                        std::string(300, 'a') + "g bogus\r\ng\nu\nusemtl  cloth\ng hip\n" +
                        "usemtl skin\nuse cloth\ng\t back\nusemtl\tlace \n");
    // The mesh starts with one vertex and one face of its own, so the size checks below can tell a
    // name scan from a full read.
    WavefrontOBJ mesh = ReadObjText("v 1 2 3\nf 1 1 1\n");
    EXPECT_EQ(mesh.ListGroups(path), (Names{"hip", "chest", "back"}));
    EXPECT_EQ(mesh.groups, (Names{"hip", "chest", "back"}));
    EXPECT_EQ(mesh.ListMaterials(path), (Names{"skin", "cloth", "lace"}));
    EXPECT_EQ(mesh.materials, (Names{"skin", "cloth", "lace"}));
    EXPECT_EQ(mesh.vertices.size(), 1u);  // the mesh itself is not read
    EXPECT_EQ(mesh.faces.size(), 1u);

    // A file that cannot be read also empties the stored list; the names from the earlier scan do
    // not survive.
    EXPECT_TRUE(mesh.ListGroups(folder.Path() + "\\missing.obj").empty());
    EXPECT_TRUE(mesh.groups.empty());
}

TEST(ListNames, FindNamesWhereTheMeshReaderFindsThem) {
    TempFolder folder;
    const std::string path = folder.Path() + "\\scan.obj";
    // Indented statements count; a continued line is one statement; a continued comment takes
    // the line after it; a lone CR ends a line.
    WriteFile(path,
              "  g hip\n\tusemtl skin\rg \\\r\n  chest\n# note \\\ng bogus\n"
              "usemtl \\\ncloth\n");
    WavefrontOBJ mesh;
    EXPECT_EQ(mesh.ListGroups(path), (Names{"hip", "chest"}));
    EXPECT_EQ(mesh.ListMaterials(path), (Names{"skin", "cloth"}));
    // The reader lists only chest, the group current at the added face, as hip has no face. Had
    // the continued comment not swallowed "g bogus", the face would be in bogus.
    EXPECT_EQ(ReadObjText(ReadFile(path) + "f 1\n").groups, Names{"chest"});
}

// The first swap turns (1, 2, 3) into (3, 2, 1) and leaves the normal alone, since its x and z are
// both 0. The second gives the axes in falling order, which works the same.
TEST(SwapAxes, ExchangesPositionsAndNormalsButNotTextureCoordinates) {
    WavefrontOBJ mesh = ReadObjText("v 1 2 3\nvt 0.5 0.25\nvn 0 1 0\n");
    mesh.SwapAxes(0, 2);
    EXPECT_EQ(mesh.vertices[0], Vector(3, 2, 1));
    EXPECT_EQ(mesh.normals[0], Vector(0, 1, 0));
    EXPECT_EQ(mesh.textureCoords[0], Vector(0.5, 0.25, 0));
    mesh.SwapAxes(1, 0);
    EXPECT_EQ(mesh.vertices[0], Vector(2, 3, 1));
    EXPECT_EQ(mesh.normals[0], Vector(1, 0, 0));
    // An axis outside 0 to 2 on either side, or the same axis twice, leaves the mesh as it is.
    for (auto [a, b] : {std::pair{0, 3}, std::pair{-1, 1}, std::pair{2, 2}}) {
        mesh.SwapAxes(a, b);
        EXPECT_EQ(mesh.vertices[0], Vector(2, 3, 1)) << a << ' ' << b;
    }
}

// One list of numbers placed on a single axis. An axis other than 1 or 2, including the unknown 3,
// puts them in x.
struct RescaleCase {
    const char* name;
    std::vector<double> values;
    int axis;
    double low, high;
    std::vector<double> expected;
};

// Each value becomes low + (v - min) * (high - low) / (max - min): 4 within 2 to 6 lands on 0.5 of
// 0 to 1. With low 10 and high -10 the same formula reverses the order. Equal values make max -
// min zero, so that case has its own result, low.
TEST(RescaleAxis, MapsTheSmallestToLowAndTheLargestToHigh) {
    const RescaleCase cases[] = {
        {"x axis, evenly spaced: the middle value maps halfway", {2, 4, 6}, 0, 0, 1, {0, 0.5, 1}},
        {"y axis, reversed range", {-1, 1, 0}, 1, 10, -10, {10, -10, 0}},
        {"z axis", {5, 7}, 2, 1, 2, {1, 2}},
        {"values beyond any start bound", {2e11, 4e11, 3e11}, 0, 0, 1, {0, 1, 0.5}},
        {"all equal: every value becomes low", {3, 3, 3}, 0, -1, 1, {-1, -1, -1}},
        {"unknown axis changes nothing", {2, 4}, 3, 0, 1, {2, 4}},
        {"empty list", {}, 0, 0, 1, {}},
    };
    for (const RescaleCase& c : cases) {
        std::vector<Vector> points;
        for (double v : c.values) {
            // 7, 8 and 9 differ from each other, so a write to the wrong component shows up in the
            // checks below.
            Vector p(7, 8, 9);
            (c.axis == 1 ? p.y : c.axis == 2 ? p.z : p.x) = v;
            points.push_back(p);
        }
        RescaleAxis(points, c.axis, c.low, c.high);
        // A fatal check, because the loop below indexes expected by the position in points.
        ASSERT_EQ(points.size(), c.expected.size()) << c.name;
        for (std::size_t i = 0; i < points.size(); ++i) {
            const Vector& p = points[i];
            const double got = c.axis == 1 ? p.y : c.axis == 2 ? p.z : p.x;
            EXPECT_DOUBLE_EQ(got, c.expected[i]) << c.name << " value " << i;
            // The other components stay (an unknown axis keeps its values in x).
            if (c.axis == 1 || c.axis == 2) {
                EXPECT_EQ(p.x, 7) << c.name;
            }
            if (c.axis != 1) {
                EXPECT_EQ(p.y, 8) << c.name;
            }
        }
    }
}

TEST(FlattenToTextureSpace, TextureLayoutBecomesTheGeometry) {
    WavefrontOBJ mesh = ReadObjText(
        "v 1 1 1\nv 2 2 2\nv 3 3 3\nvt 0 0\nvt 1 0\nvt 1 1\nvt 0 1\nvn 1 0 0\n"
        "g a\nusemtl m\nf 1/1/1 2/2/1 3/3/1\nf 1/4 2 3//1\n");
    // Each texture coordinate becomes one vertex with its own normal, so the old texture index
    // serves for all three indices: corner 1/4 turns into {3, 3, 3}. The three old vertices are
    // gone and four take their place.
    mesh.FlattenToTextureSpace();
    EXPECT_EQ(mesh.vertices, (std::vector<Vector>{{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}}));
    EXPECT_EQ(mesh.normals, std::vector<Vector>(4, zAxis));
    // The list per vertex must follow the new vertex count, here from three to four.
    EXPECT_EQ(mesh.scalingFlags, std::vector<bool>(4, false));
    EXPECT_EQ(mesh.faces[0], (Face{{0, 0, 0}, {1, 1, 1}, {2, 2, 2}}));
    // A corner without a texture coordinate has no vertex and no normal afterwards.
    EXPECT_EQ(mesh.faces[1], (Face{{3, 3, 3}, {-1, -1, -1}, {-1, -1, -1}}));
    EXPECT_EQ(mesh.faceGroups, (Names{"a", "a"}));
    EXPECT_EQ(mesh.faceMaterials, (Names{"m", "m"}));
}

// A quad a b c d is cut along b-d: a b d stays in its place and b c d goes to the end, so the
// faces between keep their numbers. The corner 2/1 takes its texture index along into its
// triangle. Faces of three or five corners are left alone.
TEST(SplitQuads, QuadsBecomeTwoTrianglesTheSecondAppendedWithGroupAndMaterial) {
    WavefrontOBJ mesh = ReadObjText(
        "v 0 0 0\nv 1 0 0\nv 1 1 0\nv 0 1 0\nv 2 2 0\n"
        "g quad\nusemtl q\nf 1 2 3 4\ng tri\nusemtl t\nf 1 2 3\ng penta\nf 1 2 3 4 5\n"
        "g quad2\nusemtl r\nf 2/1 3 4 5\n");
    mesh.SplitQuads();
    const std::vector<Face> expected = {
        {{0, -1, -1}, {1, -1, -1}, {3, -1, -1}},
        {{0, -1, -1}, {1, -1, -1}, {2, -1, -1}},
        {{0, -1, -1}, {1, -1, -1}, {2, -1, -1}, {3, -1, -1}, {4, -1, -1}},
        {{1, 0, -1}, {2, -1, -1}, {4, -1, -1}},
        {{1, -1, -1}, {2, -1, -1}, {3, -1, -1}},
        {{2, -1, -1}, {3, -1, -1}, {4, -1, -1}},
    };
    EXPECT_EQ(mesh.faces, expected);
    // Entries 4 and 5 belong to the appended halves, in the order of their quads, so the three
    // lists stay in step.
    EXPECT_EQ(mesh.faceGroups, (Names{"quad", "tri", "penta", "quad2", "quad", "quad2"}));
    EXPECT_EQ(mesh.faceMaterials, (Names{"q", "t", "t", "r", "q", "r"}));
}

// expected is the whole report, one line per finding; an empty string means the mesh is
// consistent.
struct ConsistencyCase {
    const char* name;
    std::string obj;
    std::string expected;
};

// An absent normal (-1) counts as out of bounds once the mesh has normals, while an absent texture
// index does not. In "f 1/5 1/6 1 1/-7" with five coordinates only 6 and -7 are reported, and the
// bare corner passes.
TEST(CheckConsistency, NamesEveryInconsistencyOncePerOffendingCorner) {
    const std::string fiveTextures = "vt 0 0\nvt 0 0\nvt 0 0\nvt 0 0\nvt 0 0\n";
    const ConsistencyCase cases[] = {
        {"consistent", "v 0 0 0\nv 1 0 0\nvn 0 0 1\nf 1//1 2//1 -1//1\n", ""},
        {"corners without normals while the file has normals", "v 0 0 0\nvn 0 0 1\nf 1 1 1\n",
         "A face normal is out of bounds\nA face normal is out of bounds\n"
         "A face normal is out of bounds\n"},
        {"vertex index outside and absent", "v 0 0 0\nf 1 2 0\n",
         "A face vertex is out of bounds\nA face vertex is out of bounds\n"},
        {"texture indices checked only beyond four coordinates",
         "v 0 0 0\nvt 0 0\nf 1/1 1/9 1/-5\n", ""},
        {"texture index outside with five coordinates",
         "v 0 0 0\n" + fiveTextures + "f 1/5 1/6 1 1/-7\n",
         "A face texture is out of bounds\nA face texture is out of bounds\n"},
        {"all three on one corner, in order", "v 0 0 0\n" + fiveTextures + "vn 0 0 1\nf 3/6\n",
         "A face vertex is out of bounds\nA face texture is out of bounds\n"
         "A face normal is out of bounds\n"},
    };
    for (const ConsistencyCase& c : cases) {
        EXPECT_EQ(ReadObjText(c.obj).CheckConsistency(), c.expected) << c.name;
    }
}

// Each list is made wrong in its own way, some too short and some too long, so any difference in
// length must be noticed. The second corner, 5, adds the index message that has to come last.
TEST(CheckConsistency, ListLengthsComeFirst) {
    WavefrontOBJ mesh = ReadObjText("v 0 0 0\nf 1 5\n");
    mesh.scalingFlags.clear();
    mesh.vertexFaces.push_back(-1);
    mesh.faceGroups.push_back("extra");
    mesh.faceMaterials.clear();  // not compared
    EXPECT_EQ(mesh.CheckConsistency(),
              "Scaling square array length does not match vertices length\n"
              "Vertex Over Faces array length does not match vertices length\n"
              "Face groups length does not match faces length\n"
              "A face vertex is out of bounds\n");
}

}  // namespace
