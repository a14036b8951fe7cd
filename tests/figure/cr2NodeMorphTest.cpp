/*
 * Adds morphs to the tree of a loaded strip figure and checks exactly which lines appear, in which
 * actors and in what order. The AddMorph fixture loads the figure, Add builds a morph mesh by
 * moving chosen vertices and passes it to cr2Node::AddMorph, and Channels and Outline turn the
 * edited tree into text to compare. An empty return string means no error, not that something was
 * written, so the tests look at the tree as well. The seams matter throughout: a vertex shared by
 * two parts must get a line in both, each with its own position.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "figure/cr2Node.h"
#include "tests/figure/FigureTestFolder.h"
#include "tests/figure/MorphStripFixture.h"

namespace {

using morphstrip::Strip;

// The subtree below node, one line per node, indented by a tab per level.
std::string Outline(const cr2Node& node, int depth = 0) {
    // The node's own line is left out, so the children of the node passed in start without a tab.
    std::string text;
    for (const cr2Node& child : node.children) {
        text += std::string(static_cast<std::size_t>(depth), '\t') + child.lineText + "\n";
        text += Outline(child, depth + 1);
    }
    return text;
}

// The options most cases use: a BODY dial, the morph mesh holding morphed positions.
const AddMorphOptions kBodyDialFromPositions{.addBodyDial = true, .computeDifferences = true};

class AddMorph : public ::testing::Test {
  protected:
    // Each test starts from a newly loaded tree of figure 1, in which every actor occurs twice and
    // only the second occurrence has channels.
    void SetUp() override {
        ASSERT_TRUE(morphstrip::LoadFigure(folder_, morphstrip::FigureText(1), root_));
    }

    // The -1 picks the later of the two actor lines, the one with channels; a search with 1 gives
    // the empty first one. The reference points into root_'s own tree, so the tests fetch it anew
    // after each morph they add instead of holding on to it.
    const cr2Node& Channels(const std::string& part) {
        const cr2Node* actor = root_.FindChild("actor " + part + ":1", -1, false);
        EXPECT_NE(actor, nullptr);
        return *actor->FindChild("channels", 1, false);
    }
    // Morph mesh = the strip with the given vertices moved; deltas computed against the strip.
    std::string Add(const std::string& name, const std::vector<std::pair<int, Vector>>& moves,
                    bool bodyDial = true, std::int32_t figureNumber = 1) {
        // Every call starts from an unmoved strip, so moves of an earlier call do not carry over:
        // a second "Lift" holds only its own vertices.
        WavefrontOBJ morph = Strip();
        for (const auto& [vertex, delta] : moves) morph.vertices[vertex] += delta;
        return root_.AddMorph(Strip(), morph, name, figureNumber,
                              {.addBodyDial = bodyDial, .computeDifferences = true});
    }

    FigureTestFolder folder_;
    cr2Node root_;
};

TEST_F(AddMorph, WritesBlocksOnlyForMovedPartsWithSeamPositionsAndBodyDial) {
    // Vertex 0 belongs to hip alone and vertex 3 lies on the seam of hip and chest, so hip gets
    // two delta lines, chest one, and abdomen no block at all.
    ASSERT_EQ(Add("Lift", {{0, {0.5, 0, 0}}, {3, {0, -0.25, 0.00125}}}), "");

    // "indexes" counts the delta lines written, here 2, while "numbDeltas" is the size of hip's
    // vertex list, 4, not the mesh's 8. The valueOpDeltaAdd lines tie the block to the dial of the
    // same name in BODY:1, and the groups entry registers the morph within this actor.
    EXPECT_EQ(Outline(Channels("hip")),
              "xOffsetA 0\n"
              "targetGeom Lift\n"
              "\tname Lift\n\tinitValue 0\n\thidden 0\n\tforceLimits 4\n\tmin -10000\n"
              "\tmax 10000\n\ttrackingScale 0.01\n\tkeys\n\t\tstatic  0\n\t\tk  0  0\n"
              "\tinterpStyleLocked 0\n"
              "\tvalueOpDeltaAdd\n\tFigure\n\tBODY:1\n\tLift\n\tdeltaAddDelta 1\n"
              "\tindexes 2\n\tnumbDeltas 4\n"
              "\tdeltas\n"
              "\t\td 0 0.500000 0.000000 0.000000\n"
              "\t\td 3 0.000000 -0.250000 0.001250\n"
              "groups\n\tgroupNode Morph\n\t\tparmNode Lift\n");
    // Vertex 3 is the second of chest's list.
    const cr2Node* chest = Channels("chest").FindChild("targetGeom Lift", 1, false);
    ASSERT_NE(chest, nullptr);
    EXPECT_EQ(Outline(*chest->FindChild("deltas", 1, false)), "d 1 0.000000 -0.250000 0.001250\n");
    EXPECT_EQ(Outline(Channels("abdomen")), "xOffsetA 0\n");

    // The dial has no deltas and no link lines, and it differs from a target in forceLimits (0,
    // not 4) and trackingScale (0.004, not 0.01), so one expected text cannot serve both.
    EXPECT_EQ(Outline(Channels("BODY")),
              "xOffsetA 0\n"
              "valueParm Lift\n"
              "\tname Lift\n\tinitValue 0\n\thidden 0\n\tforceLimits 0\n\tmin -10000\n"
              "\tmax 10000\n\ttrackingScale 0.004\n\tkeys\n\t\tstatic  0\n\t\tk  0  0\n"
              "\tinterpStyleLocked 0\n"
              "groups\n\tgroupNode Morph\n\t\tparmNode Lift\n");
    // The first-pass actor lines stay empty.
    EXPECT_TRUE(root_.FindChild("actor hip:1", 1, false)->children.empty());
}

// All three links are switched on to fix their order: first the figure's own BODY dial (BODY:1),
// then linkToBody (BODY without a number), then linkToParameter with its actor, parameter and
// factor. The option names must follow the struct's declaration order in the initializer, which is
// not the order of the written lines.
TEST_F(AddMorph, LinkLinesFollowInTheirOrderWithoutBodyDialBlock) {
    WavefrontOBJ morph = Strip();
    morph.vertices[7] += Vector(0, 0, 1);
    ASSERT_EQ(root_.AddMorph(Strip(), morph, "Bend", 1,
                             {.addBodyDial = true,
                              .linkToParameter = true,
                              .linkActor = "rThigh:1",
                              .linkParameterName = "PBMBend",
                              .linkFactor = "-0.5",
                              .linkToBody = true,
                              .computeDifferences = true}),
              "");
    const cr2Node* target = Channels("abdomen").FindChild("targetGeom Bend", 1, false);
    ASSERT_NE(target, nullptr);
    std::vector<std::string> links;
    // Only direct children are collected, so the lines under "keys" and "deltas" do not appear in
    // the list.
    for (const cr2Node& line : target->children) links.push_back(line.lineText);
    const std::vector<std::string> expected{"name Bend",
                                            "initValue 0",
                                            "hidden 0",
                                            "forceLimits 4",
                                            "min -10000",
                                            "max 10000",
                                            "trackingScale 0.01",
                                            "keys",
                                            "interpStyleLocked 0",
                                            "valueOpDeltaAdd",
                                            "Figure",
                                            "BODY:1",
                                            "Bend",
                                            "deltaAddDelta 1",
                                            "valueOpDeltaAdd",
                                            "Figure",
                                            "BODY",
                                            "Bend",
                                            "deltaAddDelta 1",
                                            "valueOpDeltaAdd",
                                            "Figure 1",
                                            "rThigh:1",
                                            "PBMBend",
                                            "deltaAddDelta -0.5",
                                            "indexes 1",
                                            "numbDeltas 4",
                                            "deltas"};
    EXPECT_EQ(links, expected);

    // Without the BODY dial flag the BODY actor is left alone.
    ASSERT_EQ(root_.AddMorph(Strip(), morph, "Twist", 1,
                             {.linkToParameter = true,
                              .linkActor = "rThigh:1",
                              .linkParameterName = "PBMTwist",
                              .linkFactor = "1",
                              .computeDifferences = true}),
              "");
    EXPECT_EQ(Channels("BODY").FindChild("valueParm Twist", 1, false), nullptr);
}

struct ThresholdCase {
    const char* label;
    Vector delta;
    const char* expectedLine;  // "" when no line (and no block, no dial) is expected
};

class AddMorphThreshold : public AddMorph, public ::testing::WithParamInterface<ThresholdCase> {};

// A delta of length 1e-12 or less counts as not moved. Three axes of 5e-13 have a length of about
// 8.7e-13 and fall below it, while 2e-12 passes and gets a line, although all its numbers print as
// zero with six decimals. That is why the limit has to be tested on the delta and not on the
// written text.
TEST_P(AddMorphThreshold, ShortDeltasGetNoLineNoBlockNoDial) {
    const ThresholdCase& c = GetParam();
    // Vertex 6 lies in abdomen only; the difference of two positions is exact here.
    ASSERT_EQ(Add("Tiny", {{6, c.delta}}), "");
    const cr2Node* target = Channels("abdomen").FindChild("targetGeom Tiny", 1, false);
    const cr2Node* dial = Channels("BODY").FindChild("valueParm Tiny", 1, false);
    // With no line expected, the part must also have no groups entry, or the figure would register
    // a morph that has no block.
    if (std::string(c.expectedLine).empty()) {
        EXPECT_EQ(target, nullptr);
        EXPECT_EQ(dial, nullptr);
        EXPECT_EQ(Channels("abdomen").FindChild("groups", 1, false), nullptr);
        return;
    }
    ASSERT_NE(target, nullptr);
    EXPECT_EQ(Outline(*target->FindChild("deltas", 1, false)), std::string(c.expectedLine) + "\n");
    EXPECT_NE(dial, nullptr);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, AddMorphThreshold,
    ::testing::Values(
        ThresholdCase{"Zero", {0, 0, 0}, ""}, ThresholdCase{"ExactlyEpsilon", {0, 0, 1e-12}, ""},
        ThresholdCase{"BelowEpsilonOnAllAxes", {5e-13, 5e-13, 5e-13}, ""},
        ThresholdCase{"JustAboveEpsilon", {0, 0, 2e-12}, "d 2 0.000000 0.000000 0.000000"},
        ThresholdCase{"SixDecimals", {4e-7, -0.0000126, 1.0}, "d 2 0.000000 -0.000013 1.000000"}),
    [](const auto& paramInfo) { return std::string(paramInfo.param.label); });

// The third call replaces the first "Lift" where it stands. The "groups" node was made along with
// the first morph, so "Other", added later, comes after it. The old "d 0" line must be gone and
// neither the registration nor the BODY dial may be doubled.
TEST_F(AddMorph, SameNameTwiceReplacesInPlaceAndRegistersOnce) {
    ASSERT_EQ(Add("Lift", {{0, {1, 0, 0}}}), "");
    ASSERT_EQ(Add("Other", {{0, {0, 1, 0}}}), "");
    ASSERT_EQ(Add("Lift", {{1, {0, 0, 2}}}), "");

    std::vector<std::string> lines;
    for (const cr2Node& line : Channels("hip").children) lines.push_back(line.lineText);
    EXPECT_EQ(lines, (std::vector<std::string>{"xOffsetA 0", "targetGeom Lift", "groups",
                                               "targetGeom Other"}));
    const cr2Node* lift = Channels("hip").FindChild("targetGeom Lift", 1, false);
    EXPECT_EQ(Outline(*lift->FindChild("deltas", 1, false)), "d 1 0.000000 0.000000 2.000000\n");
    EXPECT_EQ(Outline(*Channels("hip").FindChild("groups", 1, false)),
              "groupNode Morph\n\tparmNode Lift\n\tparmNode Other\n");
    int dials = 0;
    for (const cr2Node& line : Channels("BODY").children)
        dials += line.lineText == "valueParm Lift";
    EXPECT_EQ(dials, 1);
}

// No actor carries figure number 2. That is not an error: the result is "" and the whole tree
// stays as it was.
TEST_F(AddMorph, OtherFigureNumberWritesNothing) {
    const std::string before = Outline(root_);
    EXPECT_EQ(Add("Lift", {{0, {1, 0, 0}}}, true, 2), "");
    EXPECT_EQ(Outline(root_), before);
}

TEST_F(AddMorph, RefusesNonRootAndMismatchedMeshWithoutChange) {
    // This is the actor with channels, a valid node in every respect except that it is not the
    // root.
    cr2Node* hip = root_.FindChild("actor hip:1", -1, false, false);
    WavefrontOBJ morph = Strip();
    morph.vertices[0] += Vector(1, 0, 0);
    EXPECT_EQ(hip->AddMorph(Strip(), morph, "Lift", 1, kBodyDialFromPositions),
              "Cannot add morphs to a non-root cr2 node.");

    const std::string before = Outline(root_);
    WavefrontOBJ shortMorph;
    shortMorph.vertices.assign(3, Vector(1, 1, 1));
    EXPECT_EQ(root_.AddMorph(Strip(), shortMorph, "Lift", 1, kBodyDialFromPositions),
              "The morph mesh of Lift has 3 vertices, the base mesh 8.");
    EXPECT_EQ(Outline(root_), before);
    // The refusal must come before the morph mesh takes over the base mesh's faces, so the
    // caller's mesh is untouched too.
    EXPECT_TRUE(shortMorph.faces.empty());
}

// Without computeDifferences the vertices are the deltas themselves. Conversion divides by 100,
// then swaps the last two axes and negates the new z: (x, y, z) becomes (x, z, -y) / 100. Vertex 6
// is the third of abdomen's list 4 to 7, hence "d 2".
TEST_F(AddMorph, GivenDeltasWithUnitConversionAndMorphMeshTakesBaseMembers) {
    WavefrontOBJ deltas;
    deltas.vertices.assign(8, zeroVector);
    deltas.vertices[6] = Vector(100, 200, 300);  // becomes (1, 3, -2)
    ASSERT_EQ(root_.AddMorph(Strip(), deltas, "Units", 1, {.convertUnits = true}), "");
    const cr2Node* target = Channels("abdomen").FindChild("targetGeom Units", 1, false);
    ASSERT_NE(target, nullptr);
    EXPECT_EQ(Outline(*target->FindChild("deltas", 1, false)), "d 2 1.000000 3.000000 -2.000000\n");

    const WavefrontOBJ base = Strip();
    // The caller's mesh is changed by the call: it gains the base's faces and groups, and its
    // vertices now hold the converted deltas.
    EXPECT_EQ(deltas.faces, base.faces);
    EXPECT_EQ(deltas.groups, base.groups);
    EXPECT_EQ(deltas.faceGroups, base.faceGroups);
    EXPECT_EQ(deltas.vertices[6], Vector(1, 3, -2));
}

TEST_F(AddMorph, FromObjFileThatGivesNoVertices) {
    const std::string path = folder_.PathOf("missing.obj");
    EXPECT_EQ(root_.AddMorphFromObjFile(Strip(), path, "Lift", 1, kBodyDialFromPositions),
              "Error opening morph file " + path);

    // The file holds vertices only, without faces or groups, so the parts must come from the base
    // mesh. Vertex 7 rises from y 3 to 3.5, which is position 3 of abdomen with a delta of 0.5.
    const std::string morphPath =
        folder_.Write("lift.obj",
                      "v 0 0 0\nv 1 0 0\nv 0 1 0\nv 1 1 0\nv 0 2 0\nv 1 2 0\n"
                      "v 0 3 0\nv 1 3.5 0\n");
    EXPECT_EQ(root_.AddMorphFromObjFile(Strip(), morphPath, "Lift", 1, kBodyDialFromPositions), "");
    const cr2Node* target = Channels("abdomen").FindChild("targetGeom Lift", 1, false);
    ASSERT_NE(target, nullptr);
    EXPECT_EQ(Outline(*target->FindChild("deltas", 1, false)), "d 3 0.000000 0.500000 0.000000\n");
}

}  // namespace
