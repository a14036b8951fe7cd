/*
 * Loads small figure files into a cr2Node tree, applies a named morph to a mesh and compares the
 * moved vertices with hand-worked positions. The strip tests build their text with
 * FigureWithDeltas and mostly go through ApplyMorph::Applied, which loads, applies and returns the
 * mesh; the error tests keep the tree themselves to see what is raised. ShirtRoundTrip does the
 * same with a generated garment, once through AddMorph, a save and a reload. A delta line names a
 * position in its actor's vertex list, not a mesh vertex, so BuildGroupVertices has to run on the
 * meshes first.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "figure/cr2Node.h"
#include "platform/Exceptions.h"
#include "platform/NumberText.h"
#include "tests/figure/FigureTestFolder.h"
#include "tests/figure/MorphStripFixture.h"
#include "tools/figurekit/Garments.h"
#include "tools/figurekit/KitFigures.h"

namespace {

using morphstrip::Strip;

// A figure file whose hip and chest carry morph M with the given delta lines.
std::string FigureWithDeltas(const std::string& hipLines, const std::string& chestLines) {
    // The block "Other" stands before "M" and would shift the part's first vertex by (9, 9, 9), so
    // a lookup that took the wrong target shows up at once. The counts "indexes 1" and "numbDeltas
    // 4" stay fixed whatever lines are passed in, so the tests rest on the lines themselves.
    auto actor = [](const std::string& part, const std::string& lines) {
        return "actor " + part + ":1\n{\nname " + part +
               "\nchannels\n{\ntargetGeom Other\n{\ndeltas\n{\nd 0 9 9 9\n}\n}\n"
               "targetGeom M\n{\nname M\nindexes 1\nnumbDeltas 4\ndeltas\n{\n" +
               lines + "}\n}\n}\n}\n";
    };
    return "{\nactor hip:1\n{\n}\nactor chest:1\n{\n}\n" + actor("hip", hipLines) +
           actor("chest", chestLines) + "}\n";
}

class ApplyMorph : public ::testing::Test {
  protected:
    // The base mesh and the mesh to move are separate strips that start out equal, so a vertex
    // without a delta must come back exactly at its base position.
    WavefrontOBJ Applied(const std::string& figureText, const std::string& morph = "M") {
        cr2Node root;
        EXPECT_TRUE(morphstrip::LoadFigure(folder_, figureText, root));
        WavefrontOBJ moved = Strip();
        root.ApplyMorph(morph, Strip(), moved);
        return moved;
    }

    FigureTestFolder folder_;
};

struct LocaleCase {
    const char* label;
    char decimalSeparator;
    const char* line;
};

class ApplyMorphLocale : public ApplyMorph, public ::testing::WithParamInterface<LocaleCase> {};

TEST_P(ApplyMorphLocale, ReadsEitherSeparatorAndAnySpacing) {
    const LocaleCase& c = GetParam();
    // The second character is whichever of comma and point the first is not, so the two never
    // coincide.
    platform::ScopedNumberLocale locale(
        {c.decimalSeparator, c.decimalSeparator == ',' ? '.' : ','});
    const WavefrontOBJ moved = Applied(FigureWithDeltas(std::string(c.line) + "\n", ""));
    // Position 1 of hip is vertex 1 at (1, 0, 0).
    EXPECT_EQ(moved.vertices[1], Vector(1.5, -0.25, 0.125));
    // Vertex 0 is in this list, so it also proves that the 9 9 9 delta of "Other" was left out.
    for (int v : {0, 2, 3, 4, 5, 6, 7}) EXPECT_EQ(moved.vertices[v], Strip().vertices[v]) << v;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ApplyMorphLocale,
    ::testing::Values(LocaleCase{"PointFileCommaLocale", ',', "d 1 0.500000 -0.250000 0.125000"},
                      LocaleCase{"CommaFilePointLocale", '.', "d 1 0,500000 -0,250000 0,125000"},
                      LocaleCase{"PointFilePointLocale", '.', "d 1 0.5 -0.25 0.125"},
                      LocaleCase{"TabsAndBlankRuns", '.', "d\t1   0.5 \t-0.25  0.125 "}),
    [](const auto& paramInfo) { return std::string(paramInfo.param.label); });

TEST_F(ApplyMorph, SharedVertexMovesOnceByTheFirstActorsDelta) {
    // Vertex 3: position 3 of hip, position 1 of chest. Vertex 4 (chest only) moves too.
    const WavefrontOBJ moved = Applied(FigureWithDeltas("d 3 1 0 0\n", "d 1 0 5 0\nd 2 0 0 2\n"));
    // Vertex 3 starts at (1, 1, 0) and takes hip's (1, 0, 0). Had chest's (0, 5, 0) been added as
    // well, it would end at (2, 6, 0).
    EXPECT_EQ(moved.vertices[3], Vector(2, 1, 0));
    EXPECT_EQ(moved.vertices[4], Vector(0, 2, 2));
}

// These inputs are skipped without an error. Hip has positions 0 to 3, so 4 and -1 both fall
// outside its list, and "d 0 1 1" has four fields where a delta needs five.
TEST_F(ApplyMorph, LinesAndTargetsThatMoveNothing) {
    const struct {
        const char* label;
        std::string figure;
        std::string morph;
    } cases[] = {
        {"unknown morph", FigureWithDeltas("d 0 1 1 1\n", ""), "Nothing"},
        {"position past the list", FigureWithDeltas("d 4 1 1 1\n", ""), "M"},
        {"negative position", FigureWithDeltas("d -1 1 1 1\n", ""), "M"},
        {"fewer than five fields", FigureWithDeltas("d 0 1 1\n", ""), "M"},
        {"no deltas block",
         "{\nactor hip:1\n{\nchannels\n{\ntargetGeom M\n{\nindexes 1\n}\n}\n}\n}\n", "M"},
        {"body part the mesh lacks",
         "{\nactor lHand:1\n{\nchannels\n{\ntargetGeom M\n{\ndeltas\n{\nd 0 1 1 1\n}\n}\n}\n}\n}\n",
         "M"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Applied(c.figure, c.morph).vertices, Strip().vertices) << c.label;
    }
}

// Loading succeeds because the tree keeps lines as text; the numbers are converted only when the
// morph is applied. The position must be a whole number, so 1.5 raises just as the letter x does.
TEST_F(ApplyMorph, UnreadableNumberRaisesConversionError) {
    cr2Node root;
    ASSERT_TRUE(morphstrip::LoadFigure(folder_, FigureWithDeltas("d 0 1 x 1\n", ""), root));
    WavefrontOBJ moved = Strip();
    EXPECT_THROW(root.ApplyMorph("M", Strip(), moved), platform::EConvertError);
    cr2Node fractionalPosition;
    ASSERT_TRUE(
        morphstrip::LoadFigure(folder_, FigureWithDeltas("d 1.5 1 1 1\n", ""), fractionalPosition));
    EXPECT_THROW(fractionalPosition.ApplyMorph("M", Strip(), moved), platform::EConvertError);
}

// One figure whose hip line is always readable and whose chest lines vary, so the check has to go
// on past the first actor to find a bad line.
struct CheckCase {
    const char* label;
    const char* chestLines;
    const char* morph;
    const char* error;  // "" when every line reads
};

// The check finds, without applying, what ApplyMorph would raise on.
TEST_F(ApplyMorph, CheckMorphDeltasNamesTheMorphAndTheLineThatDoesNotRead) {
    // A comma as decimal separator reads, and the short line "d 2" is passed over rather than
    // reported, the same as when applying.
    const CheckCase cases[] = {
        {"Readable", "d 0 1 2 3\nd 1 0,5 0 0\nd 2\n", "M", ""},
        {"NotANumber", "d 0 1 x 1\n", "M",
         "The morph \"M\" has a delta line that does not read (d 0 1 x 1): 'x' is not a valid "
         "floating point value"},
        {"FractionalPosition", "d 1.5 1 1 1\n", "M",
         "The morph \"M\" has a delta line that does not read (d 1.5 1 1 1): '1.5' is not a "
         "valid integer value"},
        {"AnotherMorphIsNotLookedAt", "d 0 1 x 1\n", "Other", ""},
    };
    for (const CheckCase& c : cases) {
        SCOPED_TRACE(c.label);
        cr2Node root;
        ASSERT_TRUE(
            morphstrip::LoadFigure(folder_, FigureWithDeltas("d 0 1 1 1\n", c.chestLines), root));
        EXPECT_EQ(root.CheckMorphDeltas(c.morph), c.error);
        // An empty result is a promise that ApplyMorph with the same name will not raise.
        if (*c.error == '\0') {
            WavefrontOBJ moved = Strip();
            EXPECT_NO_THROW(root.ApplyMorph(c.morph, Strip(), moved));
        }
    }
}

// The kit's shirt, its figure file, and a morph of it with a seeded wave over every vertex.
class ShirtRoundTrip : public ::testing::Test {
  protected:
    // The group vertex lists are built on shirt_, a copy, so garment_.mesh keeps the state
    // MakeShirt gave it.
    void SetUp() override {
        const figurekit::Skeleton skeleton = figurekit::MakeSkeleton(figurekit::KitFigures()[0]);
        garment_ = figurekit::MakeShirt(skeleton);
        shirt_ = garment_.mesh;
        shirt_.BuildGroupVertices();
        figureText_ = figurekit::GarmentFigureText(garment_, skeleton, ":Runtime:shirt.obj");
        ASSERT_TRUE(morphstrip::LoadFigure(folder_, figureText_, root_));
    }

    figurekit::Garment garment_;
    WavefrontOBJ shirt_;
    std::string figureText_;
    FigureTestFolder folder_;
    cr2Node root_;
};

TEST_F(ShirtRoundTrip, MorphAddedSavedAndAppliedGivesTheMorphMesh) {
    WavefrontOBJ morph = shirt_;
    for (std::size_t i = 0; i < morph.vertices.size(); ++i) {
        const double t = static_cast<double>(i);
        morph.vertices[i] +=
            Vector(0.01 * std::sin(t), 0.003 * std::cos(0.7 * t), -0.0021 * (i % 5));
    }
    // Taken before the call, because AddMorph may rewrite the vertices of the morph mesh it is
    // given.
    const std::vector<Vector> expected = morph.vertices;
    // The number comes from the loaded actor lines; with a number that matches no actor, AddMorph
    // would return "" and write nothing.
    ASSERT_EQ(root_.AddMorph(shirt_, morph, "Roundtrip", root_.figureNum,
                             {.addBodyDial = true, .linkToBody = true, .computeDifferences = true}),
              "");
    ASSERT_TRUE(root_.SaveCr2File(folder_.PathOf("saved.cr2")));

    cr2Node reloaded;
    std::string error;
    ASSERT_TRUE(reloaded.LoadCr2File(folder_.PathOf("saved.cr2"), error)) << error;
    WavefrontOBJ moved = shirt_;
    reloaded.ApplyMorph("Roundtrip", shirt_, moved);
    ASSERT_EQ(moved.vertices.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        // Deltas are saved with six decimals, so rounding can shift a coordinate by up to 5e-7,
        // half of this tolerance.
        EXPECT_NEAR(moved.vertices[i].x, expected[i].x, 1e-6) << i;
        EXPECT_NEAR(moved.vertices[i].y, expected[i].y, 1e-6) << i;
        EXPECT_NEAR(moved.vertices[i].z, expected[i].z, 1e-6) << i;
    }
}

TEST_F(ShirtRoundTrip, KitMorphsReadBackAsTheirDeltas) {
    ASSERT_FALSE(garment_.morphs.empty());
    for (const figurekit::GarmentMorph& morph : garment_.morphs) {
        // A fresh copy for each morph keeps their deltas from adding up.
        WavefrontOBJ moved = shirt_;
        root_.ApplyMorph(morph.name, shirt_, moved);
        for (std::size_t i = 0; i < shirt_.vertices.size(); ++i) {
            const Vector expected = shirt_.vertices[i] + morph.deltas[i];
            // The bound is on the length of the difference: errors of 1e-6 on all three axes give
            // about 1.73e-6 and still pass.
            EXPECT_NEAR((moved.vertices[i] - expected).Length(), 0.0, 2e-6)
                << morph.name << " " << i;
        }
    }
}

}  // namespace
