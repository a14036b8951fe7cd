/*
 * Runs the operations that edit a mesh in place and compares the result with lists worked out by
 * hand, or for random welds with a separate literal search. Meshes come from small builders or
 * from OBJ text, and files go through a temporary folder. Weld returns a map from old to new
 * vertex index, and ApplyWeldMap carries that map over to another mesh with the same vertex order.
 * Regroup takes its spheres, mappings and planes from a text file that has to be written first,
 * and the group list it leaves decides which faces Write puts out. A last test takes over all
 * members but the vertices from another mesh.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <fstream>
#include <limits>
#include <optional>
#include <sstream>

#include "engine/bodygroups/FigureBodyGroups.h"
#include "geometry/WavefrontOBJ.h"
#include "platform/Path.h"
#include "tests/support/LiteralWeld.h"
#include "tests/support/ObjText.h"
#include "tests/support/RecordingReports.h"
#include "tests/support/SyntheticPoints.h"
#include "tests/support/TempFolder.h"
#include "tests/support/TestFiles.h"
#include "tools/figurekit/Garments.h"
#include "tools/figurekit/GroupsFile.h"

namespace {

using Face = std::vector<facePoint>;
using Map = std::vector<std::int32_t>;
using Names = std::vector<std::string>;

// Indices are zero-based, one less than in OBJ text, and -1 stands for an absent texture
// coordinate or normal.
facePoint P(int v, int t = -1, int n = -1) {
    return {v, t, n};
}

// A mesh of the given vertices and one face per consecutive triple, all in group "g".
WavefrontOBJ PointMesh(const std::vector<Vector>& vertices) {
    WavefrontOBJ mesh;
    mesh.vertices = vertices;
    // Stops while a whole triple is left: four vertices give one face, and the fourth belongs to
    // no face but still takes part in a weld.
    for (int i = 0; i + 2 < static_cast<int>(vertices.size()); i += 3) {
        mesh.faces.push_back({P(i), P(i + 1), P(i + 2)});
        mesh.faceGroups.push_back("g");
        mesh.faceMaterials.push_back("m");
    }
    mesh.groups = {"g"};
    return mesh;
}

// --- Append ----------------------------------------------------------------------------------

class AppendTest : public testing::Test {
  protected:
    // 100 vertices, 2 texture coordinates, 3 normals, one face in "body".
    WavefrontOBJ Host() const {
        // The three coordinate lists have different lengths, 100, 2 and 3, so an appended index
        // shifted by the wrong list's length gives a wrong number in the tests.
        WavefrontOBJ host;
        host.vertices.assign(100, Vector{1, 2, 3});
        host.scalingFlags.assign(100, false);
        host.vertexFaces.assign(100, -1);
        host.textureCoords.assign(2, Vector{0.5, 0.5, 0});
        host.normals.assign(3, Vector{0, 0, 1});
        host.faces = {{P(0, 0, 0), P(1, 1, 1), P(2, 1, 2)}};
        host.faceGroups = {"body"};
        host.faceMaterials = {"skin"};
        host.groups = {"body", "handles"};
        host.materials = {"skin"};
        return host;
    }
    std::string Path() const { return folder_.Path() + "\\handles.obj"; }
    TempFolder folder_;
};

TEST_F(AppendTest, CornersFollowTheHostsListsAndAbsentIndicesStayAbsent) {
    WriteFile(Path(),
              "v 0 0 0\nv 1 0 0\nv 1 1 0\nv 0 1 0\nvt 0 0\nvn 0 1 0\n"
              "g handles\nusemtl bone\nf 1 2 3 4\nf 1/1/1 2//1 3/1 4\ng extra\nf 1 2 3 9\n");
    WavefrontOBJ mesh = Host();
    mesh.Append(Path());

    EXPECT_EQ(mesh.vertices.size(), 104u);
    EXPECT_EQ(mesh.vertices[102], Vector(1, 1, 0));
    EXPECT_EQ(mesh.textureCoords.size(), 3u);
    EXPECT_EQ(mesh.normals.size(), 4u);
    ASSERT_EQ(mesh.faces.size(), 4u);
    EXPECT_EQ(mesh.faces[1], (Face{P(100), P(101), P(102), P(103)}));
    // Each index drops by one and rises by the length of the host's own list, so 1/1/1 becomes
    // 100, 2, 3. In 2//1 the missing texture index must skip the shift: -1 + 2 would be 1, a
    // texture coordinate of the host.
    EXPECT_EQ(mesh.faces[2], (Face{P(100, 2, 3), P(101, -1, 3), P(102, 2), P(103)}));
    // A corner beyond the appended list still points beyond the joined one.
    EXPECT_EQ(mesh.faces[3].back().vertexIndex, 108);
    EXPECT_EQ(mesh.faceGroups, (Names{"body", "handles", "handles", "extra"}));
    // The group line of "extra" does not reset the material, so "bone" holds until another usemtl.
    EXPECT_EQ(mesh.faceMaterials, (Names{"skin", "bone", "bone", "bone"}));
    EXPECT_EQ(mesh.groups, (Names{"body", "handles", "extra"}));  // no second "handles"
    // The flags grow with the vertices, one for each of the four appended.
    EXPECT_EQ(mesh.scalingFlags.size(), 104u);
    EXPECT_EQ(mesh.vertexFaces.size(), 100u);  // not extended
}

TEST_F(AppendTest, IndicesBeforeTheListNeverReachTheHostsVertices) {
    // A relative index reaching before the first vertex is stored below -1 by the reader.
    WriteFile(Path(), "v 0 0 0\nv 1 0 0\nf 1 2 -5\n");
    // Counted back from two vertices, -5 lands at 2 - 5 = -3. Shifted by the host's 100 vertices
    // it would become 97, a vertex that exists, and the bad corner would go unnoticed.
    WavefrontOBJ mesh = Host();
    mesh.Append(Path());
    ASSERT_EQ(mesh.faces.size(), 2u);
    EXPECT_LT(mesh.faces[1][2].vertexIndex, -1);
}

TEST_F(AppendTest, MissingFileChangesNothing) {
    WavefrontOBJ mesh = Host();
    mesh.Append(folder_.Path() + "\\none.obj");
    // Host() builds the same mesh on each call, so a second one serves as the untouched copy.
    const WavefrontOBJ host = Host();
    EXPECT_EQ(mesh.vertices, host.vertices);
    EXPECT_EQ(mesh.faces, host.faces);
    EXPECT_EQ(mesh.groups, host.groups);
    EXPECT_EQ(mesh.scalingFlags, host.scalingFlags);
}

// --- Weld ------------------------------------------------------------------------------------

struct WeldCase {
    const char* name;
    std::vector<Vector> vertices;
    double tolerance;
    // Entry i is the new index of old vertex i; vertices that merge share one number.
    Map map;
};

class WeldCases : public testing::TestWithParam<WeldCase> {};

// Works out the kept positions from the expected map alone, then checks positions and corners
// against it. The mesh is copied before the weld because Weld rewrites the corners.
TEST_P(WeldCases, MergeIntoTheFirstKeptPositionStrictlyWithinTolerance) {
    const WeldCase& c = GetParam();
    WavefrontOBJ mesh = PointMesh(c.vertices);
    const WavefrontOBJ before = mesh;
    EXPECT_EQ(mesh.Weld(c.tolerance), c.map);

    std::vector<Vector> kept;
    // New indices are handed out in order of first appearance, so vertex i opens a new set exactly
    // when its entry equals the number kept so far. For the map 0, 1, 0 the first two vertices are
    // kept, and the third, with 0 against 2, is a merged one.
    for (std::size_t i = 0; i < c.map.size(); ++i)
        if (c.map[i] == static_cast<std::int32_t>(kept.size()))
            kept.push_back(c.vertices[i]);
    ASSERT_EQ(mesh.vertices.size(), kept.size());  // a merged set keeps its first member's position
    // Compared as bytes because some cases hold NaN positions, which never compare equal as
    // numbers.
    EXPECT_EQ(std::memcmp(mesh.vertices.data(), kept.data(), kept.size() * sizeof(Vector)), 0);
    ASSERT_EQ(mesh.faces.size(), before.faces.size());  // no face removed
    // Corners are only renumbered, so a face may name one vertex twice: in JustWithinMerges the
    // corners become 0, 0, 1.
    for (std::size_t f = 0; f < mesh.faces.size(); ++f)
        for (std::size_t k = 0; k < mesh.faces[f].size(); ++k)
            EXPECT_EQ(mesh.faces[f][k].vertexIndex, c.map[before.faces[f][k].vertexIndex]);
}

const double kInf = std::numeric_limits<double>::infinity();
const double kNaN = std::numeric_limits<double>::quiet_NaN();

// In FirstWithinWinsOverNearest the third point is 0.55 from the first and 0.45 from the second;
// both are within 0.6, and the earlier one wins. In InfiniteMergesFiniteDistances -5e100 merges,
// but -5e300 must stay apart: its distance is finite, yet the square, about 2.5e601, overflows to
// infinity, which is not below an infinite tolerance. In AcrossCellBorders the third point is 1e-7
// from the second along x but 2e-7 from the first, so it starts a set. The names become part of
// the test names and must be letters and digits.
INSTANTIATE_TEST_SUITE_P(
    Cases, WeldCases,
    testing::Values(
        WeldCase{"AtToleranceStaysApart", {{0, 0, 0}, {0.5, 0, 0}, {9, 9, 9}}, 0.5, {0, 1, 2}},
        WeldCase{"JustWithinMerges", {{0, 0, 0}, {0.5, 0, 0}, {9, 9, 9}}, 0.5000001, {0, 0, 1}},
        // B joins A; C is 1.2 from A, so it starts anew although it is 0.6 from B.
        WeldCase{
            "ComparedWithFirstMembersOnly", {{0, 0, 0}, {0.6, 0, 0}, {1.2, 0, 0}}, 1.0, {0, 0, 1}},
        WeldCase{
            "FirstWithinWinsOverNearest", {{0, 0, 0}, {1, 0, 0}, {0.55, 0, 0}}, 0.6, {0, 1, 0}},
        WeldCase{"NoDuplicatesIsIdentity", {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}}, 0.1, {0, 1, 2}},
        WeldCase{"ZeroMergesNothing", {{1, 1, 1}, {1, 1, 1}, {1, 1, 1}}, 0.0, {0, 1, 2}},
        WeldCase{"NegativeMergesNothing", {{1, 1, 1}, {1, 1, 1}, {1, 1, 1}}, -1.0, {0, 1, 2}},
        WeldCase{"NaNMergesNothing", {{1, 1, 1}, {1, 1, 1}, {1, 1, 1}}, kNaN, {0, 1, 2}},
        WeldCase{"InfiniteMergesFiniteDistances",
                 {{1, 1, 1}, {-5e100, 0, 0}, {kInf, 0, 0}, {-5e300, 0, 0}},
                 kInf,
                 {0, 0, 1, 2}},
        WeldCase{"NotFiniteNeverMerges",
                 {{kNaN, 0, 0}, {kNaN, 0, 0}, {kInf, 0, 0}, {kInf, 0, 0}, {0, 0, 0}, {0, 0, 1e-9}},
                 1e-7,
                 {0, 1, 2, 3, 4, 4}},
        WeldCase{
            "AcrossCellBorders", {{-1e-7, 0, 0}, {0, 0, 0}, {1e-7, 2e-8, 0}}, 1.5e-7, {0, 0, 1}}),
    [](const auto& paramInfo) { return std::string(paramInfo.param.name); });

// The third vertex repeats the first, so its corner moves to vertex 0 while its texture and normal
// indices stay as they were.
TEST(Weld, KeepsTextureCoordinatesNormalsAndCornerFormsAndAbsentVertices) {
    WavefrontOBJ mesh = ReadObjText(
        "v 0 0 0\nv 1 0 0\nv 0 0 0\nvt 0 0\nvn 0 0 1\n"
        "f 1/1/1 2/1/1 3/1/1\n");
    // A corner without a vertex must be passed over, since -1 cannot index the map; its other two
    // indices are kept.
    mesh.faces[0].push_back(P(-1, 0, 0));
    mesh.faces[0].push_back(P(7));  // outside the list: no entry in the map, stays outside
    EXPECT_EQ(mesh.Weld(1e-7), (Map{0, 1, 0}));
    EXPECT_EQ(mesh.faces[0], (Face{P(0, 0, 0), P(1, 0, 0), P(0, 0, 0), P(-1, 0, 0), P(7)}));
    EXPECT_EQ(mesh.textureCoords.size(), 1u);
    EXPECT_EQ(mesh.normals.size(), 1u);
}

// Random points with many exact and near duplicates at the tolerance's scale; each set is welded
// by the mesh and by the literal search. A stray vertex far out (first, and again halfway)
// stretches the extent far beyond the cloud's.
struct RandomWeldCase {
    std::uint64_t seed;
    double tolerance;
    double spread;  // of the duplicates around their originals, in tolerances
    double side;    // of the cube
    // Defaulted so that a case without a stray can leave it out of its braces.
    std::optional<Vector> stray = std::nullopt;
};

class WeldAgainstLiteral : public testing::TestWithParam<RandomWeldCase> {};

TEST_P(WeldAgainstLiteral, GivesTheSameMapAndPositions) {
    const RandomWeldCase& c = GetParam();
    synthetic::Random random(c.seed);
    std::vector<Vector> points;
    if (c.stray)
        points.push_back(*c.stray);
    while (points.size() < 3000) {
        // The list grows by one point a pass, so it meets 1500 exactly and this runs once. The
        // second stray lies half a tolerance from the first and must merge with it; beside a stray
        // at 1e305 the shift is lost in rounding and the two are equal.
        if (c.stray && points.size() == 1500)
            points.push_back(*c.stray + Vector{0.5 * c.tolerance, 0, 0});
        // About a quarter of the points are new, a quarter exact copies and half near copies. The
        // empty() test makes the first point a new one, as there is nothing to copy yet.
        const std::size_t kind = random.Below(4);
        if (kind == 0 || points.empty()) {
            points.push_back({random.Uniform(-c.side, c.side), random.Uniform(-c.side, c.side),
                              random.Uniform(-c.side, c.side)});
        } else if (kind == 1) {
            points.push_back(points[random.Below(points.size())]);
        } else {
            // The offset is drawn per axis. With a tolerance of 1e-7 and a spread of 1.5 it
            // reaches 1.5e-7, so some near copies fall within the tolerance and others beyond it.
            // Copies of copies can drift further, which tests that members are compared with the
            // first of a set.
            const double r = c.spread * c.tolerance;
            points.push_back(points[random.Below(points.size())] + Vector{random.Uniform(-r, r),
                                                                          random.Uniform(-r, r),
                                                                          random.Uniform(-r, r)});
        }
    }
    // Takes the points themselves, before PointMesh copies them, so both welds start from the same
    // input in the same order. The order matters because the first position of a set is the one
    // kept.
    const literal::WeldResult expected = literal::Weld(points, c.tolerance);
    WavefrontOBJ mesh = PointMesh(points);
    EXPECT_EQ(mesh.Weld(c.tolerance), expected.map);
    EXPECT_EQ(mesh.vertices, expected.kept);
}

// The scales reach the limits of double. At a tolerance of 1e-300 squared distances underflow to
// zero, and at 1e300 they overflow. Near 1e20 neighbouring doubles are 16384 apart, so offsets of
// 1.5e-7 vanish there. With a side of 1e-6 the cube is only some twenty tolerances wide and the
// points crowd together.
INSTANTIATE_TEST_SUITE_P(
    Seeds, WeldAgainstLiteral,
    testing::Values(RandomWeldCase{1, 1e-7, 1.5, 1.0}, RandomWeldCase{2, 1e-7, 1.5, 1e-6},
                    RandomWeldCase{3, 0.05, 1.2, 1.0}, RandomWeldCase{4, 1.0, 1.0, 10.0},
                    RandomWeldCase{5, 1e-7, 1.0, 1e6}, RandomWeldCase{6, 1e-300, 1.5, 1e-290},
                    RandomWeldCase{7, 1e-3, 3.0, 1e-3},
                    RandomWeldCase{8, 1e-7, 1.5, 1.0, Vector{1e6, 0, 0}},
                    RandomWeldCase{9, 1e-7, 1.5, 1e-6, Vector{-1e6, 3e5, 1e6}},
                    RandomWeldCase{10, 1e-7, 1.5, 1e20}, RandomWeldCase{11, 1e-7, 1.5, 1e305},
                    RandomWeldCase{12, 1e-7, 1.5, 1.0, Vector{1e305, 0, 0}},
                    RandomWeldCase{13, 1e300, 1.0, 1e300}));

// --- Weld map on a morph target -------------------------------------------------------------

TEST(ApplyWeldMap, WeldedTargetTakesTheLastMergedPositionAndHasNoHoles) {
    std::vector<Vector> clothing(9), target(9);
    for (int i = 0; i < 9; ++i) {
        clothing[i] = {static_cast<double>(i), 0, 0};
        target[i] = {static_cast<double>(i), 10, 0};
    }
    // Gives the clothing one duplicate pair. The target keeps different positions at 2 and 7, so
    // the assertion below can tell which of them was taken.
    clothing[7] = clothing[2];
    WavefrontOBJ welded = PointMesh(clothing);
    const Map map = welded.Weld(1e-7);
    // Vertex 7 joins vertex 2, and vertex 8 moves up into the free number 7.
    EXPECT_EQ(map, (Map{0, 1, 2, 3, 4, 5, 6, 2, 7}));

    WavefrontOBJ morph = PointMesh(target);
    morph.ApplyWeldMap(map);
    ASSERT_EQ(morph.vertices.size(), welded.vertices.size());
    // Old vertices 2 and 7 both go to slot 2 and the later one overwrites the earlier. This is the
    // reverse of Weld, which keeps the first member's position.
    EXPECT_EQ(morph.vertices[2], target[7]);
    EXPECT_EQ(morph.vertices[7], target[8]);
    // A slot that no vertex was written to would show as the zero vector; the targets all have y =
    // 10, so none is zero by itself.
    for (const Vector& v : morph.vertices) EXPECT_NE(v, zeroVector);
    EXPECT_EQ(morph.faces, welded.faces);
}

TEST(ApplyWeldMap, ReadsNoVertexTheMeshDoesNotHave) {
    WavefrontOBJ morph;
    morph.vertices = {{1, 1, 1}, {2, 2, 2}};
    morph.faces = {{P(0), P(1), P(2), P(-1)}};
    morph.faceGroups = {"g"};
    morph.faceMaterials = {""};
    morph.ApplyWeldMap({0, 1, 1, 2});
    // The map has four entries but the mesh two vertices. Slot 1 keeps old vertex 1 because old
    // vertex 2 does not exist to overwrite it, and slot 2 has no source at all, so it stays zero.
    // Corners still follow the map, hence 2 becomes 1.
    EXPECT_EQ(morph.vertices, (std::vector<Vector>{{1, 1, 1}, {2, 2, 2}, zeroVector}));
    EXPECT_EQ(morph.faces[0], (Face{P(0), P(1), P(1), P(-1)}));

    // An empty map describes a weld result without vertices, so the list is emptied rather than
    // left alone.
    morph.ApplyWeldMap({});
    EXPECT_TRUE(morph.vertices.empty());
}

// --- Group vertices --------------------------------------------------------------------------

TEST(BuildGroupVertices, ListsEveryVertexOfAGroupsFacesAndSharedOnesInBoth) {
    // The corner 9 names a vertex that does not exist and must not enter the set of "right", and
    // the fifth vertex is used by no face. "left" comes back later with the same vertices in
    // reverse order, which must add nothing.
    WavefrontOBJ mesh = ReadObjText(
        "v 0 0 0\nv 1 0 0\nv 1 1 0\nv 0 1 0\nv 2 2 2\n"
        "g left\nf 1 2 3\ng right\nf 1 3 4\nf 4 3 9\ng empty\nf\n"
        "g left\nf 3 2 1\n");
    // An entry from before the call; the count of two below shows that old sets are dropped.
    mesh.groupVertices["stale"][0] = true;
    mesh.BuildGroupVertices();
    using Set = std::map<std::int32_t, bool>;
    EXPECT_EQ(mesh.groupVertices.size(), 2u);  // no set for a group without corners
    EXPECT_EQ(mesh.groupVertices["left"], (Set{{0, true}, {1, true}, {2, true}}));
    EXPECT_EQ(mesh.groupVertices["right"], (Set{{0, true}, {2, true}, {3, true}}));
}

// --- Regroup ---------------------------------------------------------------------------------

// One sphere around the origin split at y = 0 into "upper" and "lower", one far sphere mapped
// to "far" with no bones, and after "#SKIRT#" the skirt's own split at x = 0.
const char* const kGroups =
    "SPHERE\nbody\n0 0 0 100\n"
    "SPHERE\nremote\n1000 0 0 100\n"
    "MAPPING\nremote far\n\n"
    "PLANE\nupper\n0 1 0 0 0 0 0 -1 0\nlower\nbody\n\n"
    "#SKIRT#\n"
    "PLANE\nskirtLeft\n1 0 0 0 0 0 -1 0 0\nskirtRight\nbody\n\n";

// Regrouping by a figure's groups.txt, as the conversion does it.
void RegroupByFile(WavefrontOBJ& mesh, const std::string& path, bool skirtMode,
                   const ReportSink& reports = {}) {
    // A new object for each call, so no state in it passes from one groups file to the next.
    FigureBodyGroups bodyGroups;
    mesh.Regroup(bodyGroups, path, skirtMode, reports);
}

class RegroupTest : public testing::Test {
  protected:
    // The folder member is already constructed when the constructor body runs, so Path() can be
    // used here and the file exists before the test body starts.
    RegroupTest() { WriteFile(Path(), kGroups); }
    std::string Path() const { return folder_.Path() + "\\groups.txt"; }

    // One face per entry: a small triangle around the point, in the given group.
    static WavefrontOBJ Faces(const std::vector<std::pair<Vector, std::string>>& faces) {
        WavefrontOBJ mesh;
        for (const auto& [at, group] : faces) {
            const int first = static_cast<int>(mesh.vertices.size());
            // The three offsets add up to zero on each axis, so the centroid of the triangle is
            // the given point, up to rounding.
            mesh.vertices.push_back(at + Vector{0.001, 0, 0});
            mesh.vertices.push_back(at + Vector{-0.001, 0.001, 0});
            mesh.vertices.push_back(at + Vector{0, -0.001, 0});
            mesh.faces.push_back({P(first), P(first + 1), P(first + 2)});
            mesh.faceGroups.push_back(group);
            mesh.faceMaterials.push_back("cloth");
        }
        // Comes after the loop, since the list is made from the finished face groups.
        mesh.RebuildGroupList();
        return mesh;
    }

    TempFolder folder_;
};

TEST_F(RegroupTest, OutsideSkirtModeEveryFaceIsReclassified) {
    WavefrontOBJ mesh = Faces({{{0.1, 0.5, 0}, "hip"},
                               {{-0.1, -0.5, 0}, "skirtFront"},
                               {{10, 0, 0}, "hip"},
                               {{0.1, -0.5, 0}, "skir"}});
    RegroupByFile(mesh, Path(), false);
    // Every record counts: the skirt planes after "#SKIRT#" too, and their bones come later.
    EXPECT_EQ(mesh.groups, (Names{"upper", "lower", "skirtLeft", "skirtRight"}));
    // The first face is in "upper" by its y and in "skirtLeft" by its x, and the later record
    // wins. The face at x = 10 goes to "far", whose sphere is centred at x = 1000, so the file's
    // coordinates are not on the mesh's scale. "far" is a face's group here but is missing from
    // the group list.
    EXPECT_EQ(mesh.faceGroups, (Names{"skirtLeft", "skirtRight", "far", "skirtLeft"}));
    EXPECT_EQ(mesh.faceMaterials, (Names(4, "cloth")));
}

TEST_F(RegroupTest, InSkirtModeSkirtFacesKeepTheirGroup) {
    WavefrontOBJ mesh = Faces({{{0.1, 0.5, 0}, "hip"},
                               {{-0.1, -0.5, 0}, "skirtFront"},
                               {{0.1, -0.5, 0}, "skir"},
                               {{-0.1, 0.5, 0}, "skirtyard"}});
    RegroupByFile(mesh, Path(), true);
    // The list holds skirt groups that the file does not name, "skirtFront" and "skirtBack" among
    // them, and "upper" and "lower" are gone.
    EXPECT_EQ(mesh.groups, (Names{"skirt", "skirtFront", "skirtBack", "skirtLeft", "skirtRight"}));
    // What counts is the prefix "skirt": "skirtyard" has it and stays, although the list does not
    // hold it, while "skir" lacks it and is classified by position like "hip".
    EXPECT_EQ(mesh.faceGroups, (Names{"skirtLeft", "skirtFront", "skirtLeft", "skirtyard"}));
}

TEST_F(RegroupTest, FacesWithoutAPositionKeepTheirGroupAndBadCornersAreNotRead) {
    WavefrontOBJ mesh = Faces({{{0.1, 0.5, 0}, "a"}, {{0.1, -0.5, 0}, "b"}});
    mesh.faces.push_back({});
    // The mesh has six vertices, so neither corner has a position and there is no centroid to
    // classify, just as for the empty face before it.
    mesh.faces.push_back({P(-1), P(99)});
    // The face lists must stay equally long, so the two extra faces get a group and a material as
    // well.
    mesh.faceGroups.insert(mesh.faceGroups.end(), {"c", "d"});
    mesh.faceMaterials.insert(mesh.faceMaterials.end(), {"", ""});
    mesh.faces[1].push_back(P(1000));  // ignored in the centroid
    RegroupByFile(mesh, Path(), false);
    EXPECT_EQ(mesh.faceGroups, (Names{"skirtLeft", "skirtLeft", "c", "d"}));
}

TEST_F(RegroupTest, AFileWithoutSpheresChangesNothing) {
    WriteFile(folder_.Path() + "\\empty.txt", "MAPPING\nbody hip\n\n");
    // Covers a file that does not exist and one that holds a mapping but no sphere. In skirt mode
    // too the old list must survive instead of giving way to the skirt groups.
    for (const std::string& path : {folder_.Path() + "\\none.txt", folder_.Path() + "\\empty.txt"})
        for (bool skirt : {false, true}) {
            WavefrontOBJ mesh = Faces({{{0.1, 0.5, 0}, "hip"}, {{0.1, -0.5, 0}, "chest"}});
            RegroupByFile(mesh, path, skirt);
            EXPECT_EQ(mesh.groups, (Names{"hip", "chest"}));
            EXPECT_EQ(mesh.faceGroups, (Names{"hip", "chest"}));
        }
}

TEST_F(RegroupTest, RegroupedMeshWritesOnlyTheFiguresGroups) {
    WavefrontOBJ mesh = Faces({{{0.1, 0.5, 0}, "hip"}, {{10, 0, 0}, "hip"}});
    RegroupByFile(mesh, Path(), false);
    std::ostringstream out;
    mesh.Write(out);
    EXPECT_NE(out.str().find("g skirtLeft\r\nusemtl cloth\r\nf 1 2 3\r\n"), std::string::npos)
        << out.str();
    // Corners 4 to 6 are the one-based vertices of the second face. Write goes by the group list,
    // so a face whose group is not in it is left out without an error.
    EXPECT_EQ(out.str().find("f 4 5 6"), std::string::npos);  // "far" is no plane's group
}

struct KitGarmentCase {
    const char* name;
    // Which garment is built and how it is regrouped are separate choices; the suite below runs
    // all four combinations.
    bool skirt;
    bool skirtMode;
};

class RegroupKitGarment : public testing::TestWithParam<KitGarmentCase> {};

// The kit's garments, made for Figure A, regrouped by each figure's groups.txt: every face lands
// in a group the written mesh holds, and no face is lost on the way to the file.
TEST_P(RegroupKitGarment, PutsEveryFaceIntoAWrittenGroup) {
    const KitGarmentCase& c = GetParam();
    TempFolder folder;
    const std::string path = folder.Path() + "\\groups.txt";
    for (const figurekit::FigureSpec& figure : figurekit::KitFigures()) {
        const figurekit::Skeleton skeleton = figurekit::MakeSkeleton(figure);
        WriteFile(path, figurekit::GroupsFileText(skeleton));
        // The garment is made for the first figure even when the groups file belongs to another,
        // so faces can lie off the body they are sorted by.
        const figurekit::Skeleton madeFor = figurekit::MakeSkeleton(figurekit::KitFigures()[0]);
        WavefrontOBJ mesh =
            (c.skirt ? figurekit::MakeSkirt(madeFor) : figurekit::MakeShirt(madeFor)).mesh;
        // Counted before the regrouping, so a face dropped there would show in the comparison at
        // the end as well as one dropped by Write.
        const std::size_t faces = mesh.faces.size();
        RegroupByFile(mesh, path, c.skirtMode);
        for (std::size_t f = 0; f < faces; ++f)
            ASSERT_NE(std::find(mesh.groups.begin(), mesh.groups.end(), mesh.faceGroups[f]),
                      mesh.groups.end())
                << figure.name << " face " << f << " \"" << mesh.faceGroups[f] << "\"";
        std::ostringstream out;
        mesh.Write(out);
        // Reading the text back counts the faces that were really written. Equal counts show that
        // none was skipped for its group.
        const WavefrontOBJ written = ReadObjText(out.str());
        EXPECT_EQ(written.faces.size(), faces) << figure.name;
    }
}

INSTANTIATE_TEST_SUITE_P(Garments, RegroupKitGarment,
                         testing::Values(KitGarmentCase{"Shirt", false, false},
                                         KitGarmentCase{"ShirtSkirtMode", false, true},
                                         KitGarmentCase{"Skirt", true, true},
                                         KitGarmentCase{"SkirtOutsideSkirtMode", true, false}),
                         [](const auto& paramInfo) { return std::string(paramInfo.param.name); });

// --- What the edits report ------------------------------------------------------------------

class MeshEditReports : public testing::Test {
  protected:
    TempFolder folder_;
    RecordingReports recorder_;
    // Must be declared after recorder_, because members are initialised in order of declaration
    // and this one is made from it.
    ReportSink reports_ = recorder_.Reports();
};

TEST_F(MeshEditReports, WeldShowsItsStepsAndMovesTheBarEveryHundred) {
    std::vector<Vector> points;
    for (int i = 0; i < 300; ++i) points.push_back({i * 1.0, 0, 0});
    WavefrontOBJ mesh = PointMesh(points);  // 100 faces
    // Counted beforehand so that only the progress lines of this weld enter the sum.
    const int before = recorder_.Count("progress: ");
    mesh.Weld(1e-7, reports_);
    EXPECT_EQ(recorder_.Caption(), "Welding - updating face vertices");
    // One step per hundred items: the 300 vertices give three and the 100 faces give one. The
    // points lie 1 apart, so none merge.
    EXPECT_EQ(recorder_.Count("progress: ") - before, 3 + 1);
}

TEST_F(MeshEditReports, RegroupLogsAMissingFileAndFacesItsGroupsWillNotWrite) {
    WriteFile(folder_.Path() + "\\groups.txt", kGroups);
    WavefrontOBJ kept = PointMesh({{0, 0, 0}, {1, 0, 0}, {0, 1, 0}});
    RegroupByFile(kept, folder_.Path() + "\\none.txt", false, reports_);
    // A face near x = 10 falls into "far", as in the regroup tests. Its copy, with matching group
    // and material entries, makes the count in the message two.
    WavefrontOBJ far = PointMesh({{10, 0, 0}, {10.1, 0, 0}, {10, 0.1, 0}});
    far.faces.push_back(far.faces[0]);
    far.faceGroups.push_back("g");
    far.faceMaterials.push_back("m");
    RegroupByFile(far, folder_.Path() + "\\groups.txt", false, reports_);
    // The second sphere breaks off at "x", where a number is due; the log must name the record at
    // which reading stopped.
    WriteFile(folder_.Path() + "\\broken.txt", "SPHERE\nbody\n0 0 0 100\nSPHERE\nbad\n1 x\n");
    WavefrontOBJ broken = PointMesh({{0, 0, 0}, {1, 0, 0}, {0, 1, 0}});
    RegroupByFile(broken, folder_.Path() + "\\broken.txt", false, reports_);

    // One recorder serves all three regroupings, so the log is read once at the end and searched
    // for a part of each message.
    const std::string log = recorder_.LogText();
    EXPECT_NE(log.find("\tCould not read " + folder_.Path() +
                       "\\none.txt; the clothing keeps its own groups\r\n"),
              std::string::npos)
        << log;
    EXPECT_NE(log.find("\t2 faces regrouped to \"far\", which is not a body group of the figure: "
                       "they are not written\r\n"),
              std::string::npos)
        << log;
    EXPECT_NE(log.find("stopped at SPHERE \"bad\""), std::string::npos) << log;
}

}  // namespace

namespace {

// Two meshes that differ in every member.
WavefrontOBJ MeshNumbered(int n) {
    WavefrontOBJ mesh;
    mesh.vertices = {{1.0 * n, 0, 0}, {0, 1.0 * n, 0}, {0, 0, 1.0 * n}};
    mesh.textureCoords = {{0.1 * n, 0.2, 0}};
    mesh.normals = {{0, 0, 1.0 * n}};
    // The remainder keeps the last index within the three vertices while still changing with n: 1
    // gives 1 and 2 gives 2.
    mesh.faces = {{{0, 0, 0}, {1, -1, -1}, {n % 3, -1, -1}}};
    mesh.faceGroups = {"g" + std::to_string(n)};
    mesh.faceMaterials = {"m" + std::to_string(n)};
    // Round brackets make this n flags that are all true; the length itself differs between
    // meshes.
    mesh.scalingFlags = std::vector<bool>(n, true);
    mesh.groups = {"g" + std::to_string(n)};
    mesh.groupFilter = {"f" + std::to_string(n)};
    mesh.materials = {"m" + std::to_string(n)};
    mesh.materialFilter = {"mf" + std::to_string(n)};
    mesh.vertexFaces = std::vector<std::int32_t>(n, n);
    mesh.groupVertices["g" + std::to_string(n)][n] = true;
    return mesh;
}

TEST(TakeAllButVertices, GivesEveryOtherMemberAndKeepsTheVertices) {
    const WavefrontOBJ other = MeshNumbered(2);
    // Taken by value because the elements of an initializer list are const and each mesh is
    // changed. The three cases are a different mesh, an equal one and an empty one. In the last
    // the faces arrive although there are no vertices, so the call does not check that the indices
    // fit; a caller has to bring matching vertices.
    for (WavefrontOBJ mesh : {MeshNumbered(1), MeshNumbered(2), WavefrontOBJ()}) {
        // Copied before the call, as afterwards there would be nothing left to tell whether the
        // vertices were touched.
        const std::vector<Vector> ownVertices = mesh.vertices;
        mesh.TakeAllButVertices(other);
        WavefrontOBJ expected = other;
        expected.vertices = ownVertices;
        EXPECT_EQ(mesh.vertices, expected.vertices);
        EXPECT_EQ(mesh.textureCoords, expected.textureCoords);
        EXPECT_EQ(mesh.normals, expected.normals);
        EXPECT_EQ(mesh.faces, expected.faces);
        EXPECT_EQ(mesh.faceGroups, expected.faceGroups);
        EXPECT_EQ(mesh.faceMaterials, expected.faceMaterials);
        EXPECT_EQ(mesh.scalingFlags, expected.scalingFlags);
        EXPECT_EQ(mesh.groups, expected.groups);
        EXPECT_EQ(mesh.groupFilter, expected.groupFilter);
        EXPECT_EQ(mesh.materials, expected.materials);
        EXPECT_EQ(mesh.materialFilter, expected.materialFilter);
        EXPECT_EQ(mesh.vertexFaces, expected.vertexFaces);
        EXPECT_EQ(mesh.groupVertices, expected.groupVertices);
    }
}

}  // namespace
