// The positions a written mesh has when read back, made without the file, against writing it and
// reading it back: bit for bit, on the kit's shirt and on random meshes of every kind of number.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>
#include <random>
#include <string>

#include "geometry/VerticesAsReadBack.h"
#include "geometry/WavefrontOBJ.h"
#include "tests/support/TempFolder.h"
#include "tools/figurekit/Densify.h"
#include "tools/figurekit/Garments.h"
#include "tools/figurekit/KitFigures.h"

namespace {

// Compares representations rather than values: == would call 0.0 and -0.0 equal and a NaN unequal
// to itself, and RandomNumber hands out all three.
bool SameBits(double a, double b) {
    return std::memcmp(&a, &b, sizeof a) == 0;
}

// Writes the mesh, reads it back and compares the vertex lists bit for bit.
void ExpectSameAsFileTrip(const WavefrontOBJ& mesh, const std::string& path) {
    // The ASSERTs guard the steps after them. An empty answer must not be dereferenced, and a
    // failed write must not go on to Load: the random test reuses one path for all its rounds, so
    // an earlier round's file could be compared instead. An ASSERT in a helper leaves the helper,
    // not the test that called it.
    const std::optional<std::vector<Vector>> inMemory = VerticesAsReadBack(mesh);
    ASSERT_TRUE(inMemory.has_value());
    ASSERT_TRUE(mesh.Export(path));
    WavefrontOBJ reread;
    reread.Load(path);
    // Sizes are settled first because the loop indexes both lists with the same i.
    ASSERT_EQ(reread.vertices.size(), inMemory->size());
    for (std::size_t i = 0; i < inMemory->size(); ++i) {
        const Vector& a = (*inMemory)[i];
        const Vector& b = reread.vertices[i];
        ASSERT_TRUE(SameBits(a.x, b.x) && SameBits(a.y, b.y) && SameBits(a.z, b.z))
            << "vertex " << i << " of " << mesh.vertices[i].x << " " << mesh.vertices[i].y << " "
            << mesh.vertices[i].z;
    }
}

// Numbers of every size and kind the writer meets: plain, rounding at the sixth digit, near the
// switch to exponent form, tiny, huge, subnormal, signed zeros, infinities and not-a-number.
double RandomNumber(std::mt19937_64& random) {
    // At six significant digits 999999.5 rounds up to 1e+06 and so crosses into exponent form,
    // 9.999995e-5 sits at the edge between 9.99999e-05 and 0.0001, and 0.1234565 lies between
    // 0.123456 and 0.123457.
    static const double specials[] = {0.0,
                                      -0.0,
                                      1e-4,
                                      9.999995e-5,
                                      999999.5,
                                      1e6,
                                      0.1234565,
                                      -2.5e-7,
                                      std::numeric_limits<double>::denorm_min(),
                                      std::numeric_limits<double>::max(),
                                      -std::numeric_limits<double>::infinity(),
                                      std::numeric_limits<double>::infinity(),
                                      std::numeric_limits<double>::quiet_NaN()};
    std::uniform_int_distribution<int> kind(0, 3);
    switch (kind(random)) {
        case 0:
            // Both bounds of uniform_int_distribution are inclusive, hence the size less one.
            return specials[std::uniform_int_distribution<std::size_t>(
                0, std::size(specials) - 1)(random)];
        case 1:
            return std::uniform_real_distribution<double>(-2.0, 2.0)(random);
        case 2:
            // The factor is at most one in magnitude, so scaling by up to 2^1020 cannot overflow.
            // Exponents below -1022 give subnormals, and a small factor there can end at zero.
            return std::ldexp(std::uniform_real_distribution<double>(-1.0, 1.0)(random),
                              std::uniform_int_distribution<int>(-1070, 1020)(random));
        default: {
            // A six-digit value and a nudge: the halfway cases of the rounding.
            const double six =
                std::round(std::uniform_real_distribution<double>(-1e6, 1e6)(random));
            // With six = 123456 and an exponent of -3 this gives about 123.4565, midway between
            // 123.456 and 123.457. The product is itself rounded to a double, so it may lie a hair
            // to either side of the middle.
            return (six + 0.5) * std::pow(10.0, std::uniform_int_distribution<int>(-12, 6)(random));
        }
    }
}

TEST(VerticesAsReadBack, RandomMeshesAsTheFileGivesThem) {
    TempFolder folder;
    std::mt19937_64 random(20261231);
    for (int round = 0; round < 40; ++round) {
        WavefrontOBJ mesh;
        const int count = std::uniform_int_distribution<int>(1, 400)(random);
        for (int i = 0; i < count; ++i)
            mesh.vertices.emplace_back(RandomNumber(random), RandomNumber(random),
                                       RandomNumber(random));
        // Faces, groups and materials in any order: the vertex lines come first whatever they are.
        for (int f = 0; f < count / 3; ++f) {
            // With count / 3 faces of three consecutive vertices the indices stay in range: for
            // count = 10 the faces use vertices 0 to 8 and vertex 9 belongs to none. The two -1
            // are the absent texture and normal indices.
            mesh.faces.push_back({{3 * f, -1, -1}, {3 * f + 1, -1, -1}, {3 * f + 2, -1, -1}});
            mesh.faceGroups.push_back(f % 2 ? "left" : "right");
            mesh.faceMaterials.push_back(f % 3 ? "cloth" : "");
        }
        mesh.groups = {"right", "left"};
        ExpectSameAsFileTrip(mesh, folder.Path() + "\\random.obj");
    }
}

// Uses garment coordinates instead of drawn ones. The densified shirt must still have a first
// morph with a delta for each vertex, since the loop indexes the deltas by vertex.
TEST(VerticesAsReadBack, TheDenseKitShirtAsTheFileGivesIt) {
    TempFolder folder;
    const figurekit::Garment shirt = figurekit::Densified(
        figurekit::MakeShirt(figurekit::MakeSkeleton(figurekit::KitFigures()[0])), 2);
    WavefrontOBJ moved = shirt.mesh;
    for (std::size_t i = 0; i < moved.vertices.size(); ++i)
        moved.vertices[i] += shirt.morphs[0].deltas[i] * 1.0000003;
    ExpectSameAsFileTrip(moved, folder.Path() + "\\shirt.obj");
}

TEST(VerticesAsReadBack, NoAnswerWhenANameHoldsALineEnd) {
    // Written out, the first group would end its line after "a" and leave "v 1 2 3" as a line of
    // its own, which reads as a fourth vertex. The second case tries a bare carriage return in a
    // material. The first entry has to spell out the pair type; the braces of the second take it
    // from there.
    for (const auto& [group, material] :
         {std::pair<std::string, std::string>{"a\nv 1 2 3", ""}, {"a", "m\rv 1 2 3"}}) {
        WavefrontOBJ mesh;
        mesh.vertices = {{1, 2, 3}, {4, 5, 6}, {7, 8, 9}};
        // The rest of the mesh is ordinary, with the face in range and its group listed, so the
        // names are what the refusal must come from.
        mesh.faces = {{{0, -1, -1}, {1, -1, -1}, {2, -1, -1}}};
        mesh.faceGroups = {group};
        mesh.faceMaterials = {material};
        mesh.groups = {group};
        EXPECT_FALSE(VerticesAsReadBack(mesh).has_value()) << group << material;
    }
}

// Doubles compared bit for bit, every member of the mesh.
void ExpectSameMesh(const WavefrontOBJ& a, const WavefrontOBJ& b) {
    // Returns a bool instead of asserting, so a list that differs is reported once and the members
    // after it are still compared.
    auto sameVectors = [](const std::vector<Vector>& x, const std::vector<Vector>& y) {
        if (x.size() != y.size())
            return false;
        for (std::size_t i = 0; i < x.size(); ++i)
            if (!SameBits(x[i].x, y[i].x) || !SameBits(x[i].y, y[i].y) || !SameBits(x[i].z, y[i].z))
                return false;
        return true;
    };
    EXPECT_TRUE(sameVectors(a.vertices, b.vertices));
    EXPECT_TRUE(sameVectors(a.textureCoords, b.textureCoords));
    EXPECT_TRUE(sameVectors(a.normals, b.normals));
    EXPECT_EQ(a.faces, b.faces);
    EXPECT_EQ(a.faceGroups, b.faceGroups);
    EXPECT_EQ(a.faceMaterials, b.faceMaterials);
    EXPECT_EQ(a.scalingFlags, b.scalingFlags);
    EXPECT_EQ(a.groups, b.groups);
    EXPECT_EQ(a.groupFilter, b.groupFilter);
    EXPECT_EQ(a.materials, b.materials);
    EXPECT_EQ(a.materialFilter, b.materialFilter);
    EXPECT_EQ(a.vertexFaces, b.vertexFaces);
    EXPECT_EQ(a.groupVertices, b.groupVertices);
}

// A mesh as a stage leaves it: mostly what the writer and reader carry whole, sometimes a name,
// an index or a list that they do not.
WavefrontOBJ RandomMesh(std::mt19937_64& random) {
    auto chance = [&](double p) { return std::bernoulli_distribution(p)(random); };
    auto pick = [&](std::size_t n) {
        // n must be at least 1, because n - 1 is unsigned and wraps to the largest size_t at zero.
        // Callers with a list that may be empty test its length first.
        return std::uniform_int_distribution<std::size_t>(0, n - 1)(random);
    };
    static const std::vector<std::string> groupNames = {"hip", "chest", "lArm", "rArm", "neck"};
    static const std::vector<std::string> oddNames = {"", "two words", "Scaling_Square",
                                                      "tab\there"};
    static const std::vector<std::string> materialNames = {"ShirtBody", "ShirtSleeves", "Skin"};
    WavefrontOBJ mesh;
    // There is at least one vertex, while the texture coordinates and normals may be missing
    // altogether.
    const std::size_t v = 1 + pick(60), t = pick(30), n = pick(10);
    for (std::size_t i = 0; i < v; ++i)
        mesh.vertices.emplace_back(RandomNumber(random), RandomNumber(random),
                                   RandomNumber(random));
    for (std::size_t i = 0; i < t; ++i)
        mesh.textureCoords.emplace_back(RandomNumber(random), RandomNumber(random),
                                        chance(0.5) ? 0.0 : RandomNumber(random));
    for (std::size_t i = 0; i < n; ++i)
        mesh.normals.emplace_back(RandomNumber(random), RandomNumber(random), RandomNumber(random));
    for (std::size_t f = 0, faces = pick(40); f < faces; ++f) {
        std::vector<facePoint> face(chance(0.02) ? 0 : 1 + pick(5));
        for (facePoint& c : face) {
            // An index of v is one past the last vertex. The chance is per corner and adds up over
            // a mesh: with 60 corners 1 - 0.995^60 is about 0.26, so roughly one such mesh in four
            // holds a bad index.
            c.vertexIndex = chance(0.005) ? static_cast<int>(v) : static_cast<int>(pick(v));
            c.textureIndex = t > 0 && chance(0.7) ? static_cast<int>(pick(t)) : -1;
            c.normalIndex = n > 0 && chance(0.3) ? static_cast<int>(pick(n)) : -1;
        }
        // The three face lists run in parallel, so each pass adds one entry to all of them, even
        // for a face without corners.
        mesh.faces.push_back(face);
        mesh.faceGroups.push_back(chance(0.01) ? oddNames[pick(oddNames.size())]
                                               : groupNames[pick(groupNames.size())]);
        mesh.faceMaterials.push_back(chance(0.01) ? "" : materialNames[pick(materialNames.size())]);
    }
    // Each name is left out about one time in five, so a face can belong to a group that the list
    // does not hold.
    for (const std::string& group : groupNames)
        if (chance(0.8))
            mesh.groups.push_back(group);
    std::shuffle(mesh.groups.begin(), mesh.groups.end(), random);
    // Adds an odd name or a second copy of the first group. The empty() test has to come before
    // front(), which needs an element.
    if (chance(0.03))
        mesh.groups.push_back(chance(0.5) || mesh.groups.empty() ? oddNames[pick(oddNames.size())]
                                                                 : mesh.groups.front());
    if (chance(0.02))
        mesh.groupFilter = {"hip"};
    if (chance(0.3))
        mesh.groupVertices["hip"][0] = true;
    return mesh;
}

TEST(TakeAsReadBack, EveryAnswerIsWhatTheFileGivesBack) {
    TempFolder folder;
    const std::string path = folder.Path() + "\\mesh.obj";
    std::mt19937_64 random(4466);
    int answered = 0, refused = 0;
    for (int round = 0; round < 600; ++round) {
        SCOPED_TRACE(round);
        const WavefrontOBJ mesh = RandomMesh(random);
        // TakeAsReadBack works in place, so the input is kept apart: after a refusal inMemory must
        // still equal it, and after an answer it is what gets exported.
        WavefrontOBJ inMemory = mesh;
        if (!TakeAsReadBack(inMemory)) {
            ++refused;
            ExpectSameMesh(inMemory, mesh);  // untouched
            continue;
        }
        ++answered;
        ASSERT_TRUE(mesh.Export(path));
        WavefrontOBJ reread = mesh;  // a reload keeps the filters and groupVertices it had
        reread.Clear();
        reread.Load(path);
        ExpectSameMesh(inMemory, reread);
        // Stops at the first failing round, whose number SCOPED_TRACE has already put into the
        // messages.
        if (HasFailure())
            return;
    }
    // Refused rounds skip the file, so without this floor a TakeAsReadBack that refused everything
    // would pass. The second floor does the same for the refusals.
    EXPECT_GT(answered, 200);
    EXPECT_GT(refused, 20);
}

TEST(TakeAsReadBack, TheKitShirtRegroupedOutOfOrderAsTheFileGivesIt) {
    TempFolder folder;
    const std::string path = folder.Path() + "\\shirt.obj";
    // The loop below deals the groups out in turn: with four groups, faces 0 to 3 take one each
    // and face 4 starts over. It needs a non-empty group list, as the size is the divisor.
    WavefrontOBJ shirt =
        figurekit::Densified(
            figurekit::MakeShirt(figurekit::MakeSkeleton(figurekit::KitFigures()[0])), 2)
            .mesh;
    // Faces whose groups alternate, as a regrouping leaves them; one group listed without faces.
    for (std::size_t f = 0; f < shirt.faceGroups.size(); ++f)
        shirt.faceGroups[f] = shirt.groups[f % shirt.groups.size()];
    shirt.groups.push_back("lHand");
    WavefrontOBJ inMemory = shirt;
    // Unlike in the random test, a refusal is a failure here: alternating groups and a group
    // without faces must both be answered.
    ASSERT_TRUE(TakeAsReadBack(inMemory));
    ASSERT_TRUE(shirt.Export(path));
    WavefrontOBJ reread = shirt;
    reread.Clear();
    reread.Load(path);
    ExpectSameMesh(inMemory, reread);
}

}  // namespace
