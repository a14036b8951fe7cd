/*
 * Moves clothing by the displacement between a source and a target template and writes the result
 * as an OBJ file. Fix deltas are first added to the target, in place; then each clothing vertex
 * moves along the weighted displacements of the template vertices in its influence list. An empty
 * string means success, otherwise the result is the message and the log holds the detail. The
 * tests read the written file back, and check for failures how far the target had changed and that
 * no file was left.
 */
#include "engine/influences/MorphClothing.h"

#include <gtest/gtest.h>

#include <cmath>

#include "platform/Path.h"
#include "tests/figure/FigureTestFolder.h"
#include "tests/support/RecordingReports.h"

namespace {

WavefrontOBJ Mesh(std::vector<Vector> vertices) {
    WavefrontOBJ mesh;
    mesh.vertices = std::move(vertices);
    return mesh;
}

// A clothing mesh with one triangle, so the written file has faces to compare.
WavefrontOBJ Clothing() {
    WavefrontOBJ clothing = Mesh({{0, 0, 0}, {1, 0, 0}, {0, 1, 0}});
    clothing.faces = {{{0, -1, -1}, {1, -1, -1}, {2, -1, -1}}};
    clothing.faceGroups = {"shirt"};
    clothing.faceMaterials = {"cloth"};
    clothing.groups = {"shirt"};
    return clothing;
}

// Gives each test its own folder and recorder, so files and log lines do not carry over between
// tests.
class MorphClothingTest : public ::testing::Test {
  protected:
    std::string OutputPath() const { return folder_.PathOf("out.obj"); }
    bool OutputWritten() const { return platform::FileExists(OutputPath()); }
    // Loads the file from disk on each call, so comparisons see what was written, including its
    // rounding, and not the mesh in memory.
    WavefrontOBJ Output() const {
        WavefrontOBJ mesh;
        mesh.Load(OutputPath());
        return mesh;
    }
    std::string Log() const { return recorder_.LogText(); }

    FigureTestFolder folder_;
    RecordingReports recorder_;
    // Members are initialised in the order they are declared, so recorder_ has to stand before the
    // sink that is made from it.
    ReportSink reports_ = recorder_.Reports();
};

TEST_F(MorphClothingTest, IdenticalTemplatesWriteTheClothingUnchanged) {
    const WavefrontOBJ source = Mesh({{0, 0, 0}, {5, 5, 5}});
    // Not const, because MorphClothing adds the fix deltas to the target it is given.
    WavefrontOBJ target = source;
    const InfluenceTable influences = {{{0, 1}}, {{0, 0.5}, {1, 0.5}}, {{1, 1}}};
    // The recorder counts from its creation, so the test compares the difference and not the
    // total.
    const int repaintsBefore = recorder_.Repaints();
    ASSERT_EQ(MorphClothing(source, target, {}, Clothing(), OutputPath(), influences, reports_),
              "");
    const WavefrontOBJ written = Output();
    EXPECT_EQ(written.vertices, Clothing().vertices);
    EXPECT_EQ(written.faces, Clothing().faces);
    EXPECT_EQ(recorder_.Caption(), "Exporting clothing OBJ.");
    // The captions repaint nothing themselves: only the first progress step of the template
    // pass and of the clothing pass draw the window (no fix deltas, no pass over them).
    EXPECT_EQ(recorder_.Repaints() - repaintsBefore, 2);
}

// Template vertex j of the source sits at the origin and moves by displacement j.
TEST_F(MorphClothingTest, AVertexMovesByTheWeightedSumOfLengths) {
    // Half of (1, 0, 0) and half of (0, 1, 0) add up to (0.5, 0.5, 0), just 0.707 long. The
    // lengths sum to 0.5 + 0.5 = 1, so the move is stretched to length 1, which gives sqrt(0.5) on
    // both axes.
    const double h = std::sqrt(0.5);
    // Weights 0.25 and 0.75 on (1, 0, 0) and (0, 2, 3): the direction of their sum, the length
    // 0.25 + 0.75 x |(0, 2, 3)|.
    const Vector sum{0.25, 1.5, 2.25};
    // The plain sum is 2.716 long and the weighted lengths come to 0.25 + 0.75 x 3.606 = 2.954, so
    // the sum is scaled by about 1.088 to roughly (0.272, 1.632, 2.448).
    const Vector stretched = sum * ((0.25 + 0.75 * std::sqrt(13.0)) / sum.Length());
    // The opposite displacements cancel to a zero vector, which has no direction to stretch
    // although the lengths sum to 1. The vertex is expected to stay put and not to become NaN.
    const struct {
        const char* name;
        InfluenceList influences;
        Vector expected;
    } cases[] = {
        {"one influence of weight 1", {{2, 1}}, {0, 2, 3}},
        {"two opposite displacements", {{0, 0.5}, {1, 0.5}}, {0, 0, 0}},
        {"two orthogonal displacements", {{0, 0.5}, {3, 0.5}}, {h, h, 0}},
        {"unequal weights", {{0, 0.25}, {2, 0.75}}, stretched},
    };
    const WavefrontOBJ source = Mesh(std::vector<Vector>(4, zeroVector));
    const WavefrontOBJ displaced = Mesh({{1, 0, 0}, {-1, 0, 0}, {0, 2, 3}, {0, 1, 0}});
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        WavefrontOBJ target = displaced;
        const WavefrontOBJ clothing = Mesh({{0, 0, 0}});  // the file keeps six digits
        ASSERT_EQ(
            MorphClothing(source, target, {}, clothing, OutputPath(), {c.influences}, reports_),
            "");
        // at() throws when the file is missing or has no vertices, so the case fails here instead
        // of reading outside the vector.
        const Vector moved = Output().vertices.at(0);
        EXPECT_NEAR(moved.x, c.expected.x, 1e-5);
        EXPECT_NEAR(moved.y, c.expected.y, 1e-5);
        EXPECT_NEAR(moved.z, c.expected.z, 1e-5);
    }
}

TEST_F(MorphClothingTest, FixDeltasMoveTheFirstTargetVerticesAndStayThere) {
    const WavefrontOBJ source = Mesh({{0, 0, 0}, {0, 0, 0}, {0, 0, 0}});
    WavefrontOBJ target = source;
    const WavefrontOBJ clothing = Mesh({{0, 0, 0}, {0, 0, 0}, {0, 0, 0}});
    // Each clothing vertex follows one template vertex with weight 1, and all start at the origin,
    // so the written vertices have to equal the target's.
    const InfluenceTable influences = {{{0, 1}}, {{1, 1}}, {{2, 1}}};

    // Two deltas for three target vertices: a shorter list is accepted, and the third vertex keeps
    // its place.
    ASSERT_EQ(MorphClothing(source, target, Mesh({{1, 0, 0}, {0, 2, 0}}), clothing, OutputPath(),
                            influences, reports_),
              "");
    EXPECT_EQ(target.vertices, (std::vector<Vector>{{1, 0, 0}, {0, 2, 0}, {0, 0, 0}}));
    EXPECT_EQ(Output().vertices, target.vertices);

    // An empty list changes nothing more; the target keeps what it was given.
    ASSERT_EQ(MorphClothing(source, target, {}, clothing, OutputPath(), influences, reports_), "");
    EXPECT_EQ(target.vertices, (std::vector<Vector>{{1, 0, 0}, {0, 2, 0}, {0, 0, 0}}));
}

TEST_F(MorphClothingTest, AVertexWithoutInfluencesFailsAfterTheFixDeltas) {
    const WavefrontOBJ source = Mesh({{0, 0, 0}});
    WavefrontOBJ target = source;
    const std::string result =
        MorphClothing(source, target, Mesh({{0, 0, 1}}), Mesh({{0, 0, 0}, {1, 1, 1}}), OutputPath(),
                      {{{0, 1}}, {}}, reports_);
    EXPECT_EQ(result, "Could not morph clothing.");
    // The missing influences are found after the deltas went in, and they are not taken back on
    // failure. A caller that wants to try again with the same target would add them twice.
    EXPECT_EQ(target.vertices[0], (Vector{0, 0, 1}));
    EXPECT_FALSE(OutputWritten());
    EXPECT_NE(Log().find("\tA vertex does not have any influences.\r\n"), std::string::npos);
}

TEST_F(MorphClothingTest, InputsThatDoNotFitAreRefusedBeforeAnythingChanges) {
    // The deltas are not zero in any case, so applying them before the checks would show as a
    // changed target. The clothing vertex in the messages counts from 0: the list {2, 1} belongs
    // to vertex 1, the second one.
    const struct {
        const char* name;
        std::vector<Vector> target;
        std::vector<Vector> fixOffsets;
        InfluenceTable influences;
        const char* logLine;
    } cases[] = {
        {"fix deltas longer than the target",
         {{0, 0, 0}, {0, 0, 0}},
         {{1, 0, 0}, {1, 0, 0}, {1, 0, 0}},
         {{{0, 1}}, {{1, 1}}},
         "\tThe fix deltas have 3 vertices, the target template only 2.\r\n"},
        {"target shorter than the source",
         {{0, 0, 0}},
         {{1, 0, 0}},
         {{{0, 1}}, {{1, 1}}},
         "\tThe target template has 1 vertices, the source template 2.\r\n"},
        {"an influence list missing",
         {{0, 0, 0}, {0, 0, 0}},
         {{1, 0, 0}},
         {{{0, 1}}},
         "\tThe influence table has 1 lists for 2 clothing vertices.\r\n"},
        {"an index past the source",
         {{0, 0, 0}, {0, 0, 0}},
         {{1, 0, 0}},
         {{{0, 1}}, {{2, 1}}},
         "\tClothing vertex 1 is bound to template vertex 2, outside the source template of 2 "
         "vertices.\r\n"},
        {"a negative index",
         {{0, 0, 0}, {0, 0, 0}},
         {{1, 0, 0}},
         {{{-1, 1}}, {{0, 1}}},
         "\tClothing vertex 0 is bound to template vertex -1, outside the source template of 2 "
         "vertices.\r\n"},
    };
    const WavefrontOBJ source = Mesh({{0, 0, 0}, {0, 0, 0}});
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        WavefrontOBJ target = Mesh(c.target);
        EXPECT_EQ(MorphClothing(source, target, Mesh(c.fixOffsets), Mesh({{0, 0, 0}, {1, 1, 1}}),
                                OutputPath(), c.influences, reports_),
                  "Could not morph clothing.");
        EXPECT_EQ(target.vertices, c.target);
        EXPECT_FALSE(OutputWritten());
        // The log grows over the whole loop, but the five expected lines differ, so a line from an
        // earlier case cannot satisfy a later one.
        EXPECT_NE(Log().find(c.logLine), std::string::npos);
    }
}

// The parent folder does not exist, so everything up to the write succeeds. The returned message
// holds the path as ShownPath gives it, while the log line holds it unchanged.
TEST_F(MorphClothingTest, AFileThatCannotBeWrittenIsAFailure) {
    const WavefrontOBJ source = Mesh({{0, 0, 0}});
    WavefrontOBJ target = source;
    const std::string path = folder_.PathOf("missing folder\\out.obj");
    EXPECT_EQ(MorphClothing(source, target, {}, Mesh({{0, 0, 0}}), path, {{{0, 1}}}, reports_),
              "Could not write " + platform::ShownPath(path) + ".");
    EXPECT_NE(Log().find("\tCould not write the clothing OBJ file " + path + ".\r\n"),
              std::string::npos);
}

}  // namespace
