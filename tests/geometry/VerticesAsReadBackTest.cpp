// The positions a written mesh has when read back, made without the file, against writing it and
// reading it back: bit for bit, on the kit's shirt and on random meshes of every kind of number.
#include <gtest/gtest.h>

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

bool SameBits(double a, double b) {
    return std::memcmp(&a, &b, sizeof a) == 0;
}

// Writes the mesh, reads it back and compares the vertex lists bit for bit.
void ExpectSameAsFileTrip(const WavefrontOBJ& mesh, const std::string& path) {
    const std::optional<std::vector<Vector>> inMemory = VerticesAsReadBack(mesh);
    ASSERT_TRUE(inMemory.has_value());
    ASSERT_TRUE(mesh.Export(path));
    WavefrontOBJ reread;
    reread.Load(path);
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
            return specials[std::uniform_int_distribution<std::size_t>(
                0, std::size(specials) - 1)(random)];
        case 1:
            return std::uniform_real_distribution<double>(-2.0, 2.0)(random);
        case 2:
            return std::ldexp(std::uniform_real_distribution<double>(-1.0, 1.0)(random),
                              std::uniform_int_distribution<int>(-1070, 1020)(random));
        default: {
            // A six-digit value and a nudge: the halfway cases of the rounding.
            const double six =
                std::round(std::uniform_real_distribution<double>(-1e6, 1e6)(random));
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
            mesh.faces.push_back({{3 * f, -1, -1}, {3 * f + 1, -1, -1}, {3 * f + 2, -1, -1}});
            mesh.faceGroups.push_back(f % 2 ? "left" : "right");
            mesh.faceMaterials.push_back(f % 3 ? "cloth" : "");
        }
        mesh.groups = {"right", "left"};
        ExpectSameAsFileTrip(mesh, folder.Path() + "\\random.obj");
    }
}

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
    for (const auto& [group, material] :
         {std::pair<std::string, std::string>{"a\nv 1 2 3", ""}, {"a", "m\rv 1 2 3"}}) {
        WavefrontOBJ mesh;
        mesh.vertices = {{1, 2, 3}, {4, 5, 6}, {7, 8, 9}};
        mesh.faces = {{{0, -1, -1}, {1, -1, -1}, {2, -1, -1}}};
        mesh.faceGroups = {group};
        mesh.faceMaterials = {material};
        mesh.groups = {group};
        EXPECT_FALSE(VerticesAsReadBack(mesh).has_value()) << group << material;
    }
}

}  // namespace
