// The finishing stages on a tiny strip figure: what each leaves in the output .obj, in the target
// figure tree and in their log lines, alone and in sequence.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "engine/runs/FinishingStages.h"
#include "figure/cr2Node.h"
#include "platform/DataFolder.h"
#include "platform/Exceptions.h"
#include "platform/NumberText.h"
#include "platform/Path.h"
#include "tests/engine/runs/SavedMorphDeltas.h"
#include "tests/figure/MorphStripFixture.h"
#include "tests/support/RecordingReports.h"
#include "tests/support/ScopedDataFolder.h"
#include "tests/support/WorkingFolder.h"

namespace {

// The strip of three quads (hip, chest, abdomen) with a seam: the chest uses vertex 8, a copy of
// vertex 3, so a weld merges 8 into 3.
std::string StripObj(double z) {
    // Builds nine vertices in one plane at the given z. SetUp gives the clothing mesh z = 0 and
    // the output mesh z = 1, so one vertex tells a test which of the two files a stage read.
    std::string text;
    // Entry 8 repeats the place of entry 3 and comes last, so merging it leaves the numbers 0 to 7
    // unchanged.
    const double points[][2] = {{0, 0}, {1, 0}, {0, 1}, {1, 1}, {0, 2},
                                {1, 2}, {0, 3}, {1, 3}, {1, 1}};
    for (const auto& p : points)
        text += "v " + std::to_string(p[0]) + " " + std::to_string(p[1]) + " " + std::to_string(z) +
                "\r\n";
    // Face indices in an .obj count from 1: "f 3 9 6 5" uses vertices 2, 8, 5 and 4 as the tests
    // number them. The hip's face uses 3 and the chest's uses 8, so the two quads touch in space
    // without sharing that corner.
    return text + "g hip\r\nf 1 2 4 3\r\ng chest\r\nf 3 9 6 5\r\ng abdomen\r\nf 5 6 8 7\r\n";
}

// Morph A moves vertex 1 (hip position 1) and vertex 8 (chest position 3 of 2, 4, 5, 8); morph B
// moves vertex 4 (abdomen position 0). A is in two actors, so the names are A, B.
std::string ClothingFigure() {
    // One actor holding one morph with a single delta line. The number after "d" is a position
    // among the vertices of the actor's own group, not a vertex number of the mesh.
    auto actor = [](const std::string& part, const std::string& morph, const std::string& line) {
        return "actor " + part + ":1\n{\nname " + part + "\nchannels\n{\ntargetGeom " + morph +
               "\n{\nname " + morph + "\ndeltas\n{\n" + line + "\n}\n}\n}\n}\n";
    };
    // The second "A" comes after "B", so the expected names A, B also show that a morph found in
    // two actors is listed once, at its first place.
    return "{\nfigureResFile :Runtime:Geometries:strip.obj\n" + actor("hip", "A", "d 1 0 0.5 0") +
           actor("abdomen", "B", "d 0 1 0 0") + actor("chest", "A", "d 3 0 0 2") +
           "figure\n{\nname Strip\n}\n}\n";
}

// Three vertices, so adding them is visible in the vertex count: 8 welded vertices become 11. They
// lie at z = 5, away from the strip.
const char* kSkirtBones = "v 5 5 5\r\nv 6 5 5\r\nv 5 6 5\r\ng skirtHandle\r\nf 1 2 3\r\n";

bool Has(const std::vector<std::string>& lines, const std::string& line) {
    return std::find(lines.begin(), lines.end(), line) != lines.end();
}

class FinishingStagesTest : public ::testing::Test {
  protected:
    // Lays out the files before anything loads them. A failed ASSERT here keeps the test body from
    // running on half-loaded trees.
    void SetUp() override {
        folder_.Write("strip.obj", StripObj(0));
        folder_.Write("out.obj", StripObj(1));
        folder_.Write("strip.cr2", ClothingFigure());
        folder_.Write("target.cr2", morphstrip::FigureText(1));
        // The folder name has to match the figure name "Strip" given to MakeFinishingPaths below.
        // No groups.txt is written beside it.
        folder_.Write("figures/Strip/skirt_bones.obj", kSkirtBones);
        std::string error;
        ASSERT_TRUE(clothingTree_.LoadCr2File(dataFolder + "\\strip.cr2", error)) << error;
        ASSERT_TRUE(targetTree_.LoadCr2File(dataFolder + "\\target.cr2", error)) << error;
        paths_ = MakeFinishingPaths(dataFolder + "\\strip.obj", dataFolder + "\\out.obj",
                                    dataFolder + "\\out.cr2", "Strip");
        options_.weldAmountText = "1";  // as the window starts
        // Taken last, so that lines logged during the setup do not count as new.
        logStart_ = recorder_.Logs().size();
    }

    // The lines logged since logStart_ was last set. The min keeps the start inside the list, so a
    // mark beyond its end gives an empty result instead of an invalid iterator.
    std::vector<std::string> NewLogLines() const {
        std::vector<std::string> lines = recorder_.Logs();
        return {lines.begin() + static_cast<long>(std::min(logStart_, lines.size())), lines.end()};
    }

    // Reads the file again on each call, so the checks see what a stage wrote to disk and not the
    // mesh it holds in memory.
    WavefrontOBJ Output() const {
        WavefrontOBJ mesh;
        mesh.Load(paths_.outputObjPath);
        return mesh;
    }

    // The deltas of morph name in the saved target tree, read back against the output mesh.
    std::vector<Vector> TargetMorphDeltas(const std::string& name) {
        // Saves the tree to a separate file, leaving target.cr2 as SetUp wrote it. Output() must
        // already be the final mesh, because the deltas are mapped to its vertex numbers.
        return SavedMorphDeltas(targetTree_, dataFolder + "\\saved.cr2", Output(), name);
    }

    WorkingFolder folder_;
    // Declared after folder_ because it is built from that folder's path. Members are destroyed in
    // reverse order, so it also goes first.
    ScopedDataFolder dataFolder_{folder_.Path()};
    RecordingReports recorder_;
    ReportSink reports_ = recorder_.Reports();
    FinishingOptions options_;
    cr2Node clothingTree_, targetTree_;
    FinishingPaths paths_;
    WavefrontOBJ clothing_;
    // Moved forward by StagesRunUnderTheirOptions before each of its runs, so that a case sees
    // only its own lines.
    std::size_t logStart_ = 0;
};

// The first two vectors are the input, the other three the expected result. The window's flags are
// both: they are passed by reference and may be overwritten.
struct ChoiceCase {
    const char* label;
    std::vector<std::string> chosen;
    std::vector<bool> flagsBefore;
    std::vector<std::string> names;
    std::vector<bool> flags;
    std::vector<bool> flagsAfter;  // the window's
};

// With no names chosen, the names come from the clothing and every flag turns true, even a surplus
// one: three false flags for two names become three true ones. Chosen names are taken as they are,
// including "X", which the figure file lacks, and their flags stay.
TEST_F(FinishingStagesTest, ChoosesTheChosenMorphsOrEveryMorphOfTheClothing) {
    const ChoiceCase cases[] = {
        {"NothingChosen", {}, {}, {"A", "B"}, {true, true}, {true, true}},
        {"NothingChosenLongFlags",
         {},
         {false, false, false},
         {"A", "B"},
         {true, true, true},
         {true, true, true}},
        {"SecondOfThreeChosen",
         {"X", "A", "B"},
         {false, true, false},
         {"X", "A", "B"},
         {false, true, false},
         {false, true, false}},
    };
    for (const ChoiceCase& c : cases) {
        SCOPED_TRACE(c.label);
        // A copy, because the call changes the flags in place and the cases are const.
        std::vector<bool> windowFlags = c.flagsBefore;
        FinishingState state;
        ChooseTransferMorphs(clothingTree_, c.chosen, windowFlags, state);
        EXPECT_EQ(state.morphNames, c.names);
        EXPECT_EQ(state.morphFlags, c.flags);
        EXPECT_EQ(windowFlags, c.flagsAfter);
    }
}

// TransferMorphs loads the clothing mesh into clothing_ and stores one mesh per selected name,
// whose vertices are the deltas and whose faces are the clothing's. A selected name without a
// morph still gets an entry, with zero deltas throughout.
TEST_F(FinishingStagesTest, TransferGivesDeltasOfTheUnconvertedClothingForSelectedNamesOnly) {
    FinishingState state;
    state.morphNames = {"B", "A", "Missing"};
    // Flags pair with names by index, so the order B, A checks that A's flag is not taken from the
    // figure file's order.
    state.morphFlags = {false, true, true};  // B not selected; Missing is not in the figure file
    TransferMorphs({}, clothingTree_, paths_.clothingObjPath, clothing_, state);
    ASSERT_EQ(state.deltas.size(), 2u);
    EXPECT_EQ(state.deltas.count("B"), 0u);
    const WavefrontOBJ& a = state.deltas.at("A");
    ASSERT_EQ(a.vertices.size(), 9u);
    for (std::size_t v = 0; v < 9; ++v) {
        // Vertices 3 and 8 lie at the same place, but only 8 has a delta: before the weld they are
        // still separate.
        const Vector expected = v == 1 ? Vector(0, 0.5, 0) : v == 8 ? Vector(0, 0, 2) : zeroVector;
        EXPECT_EQ(a.vertices[v], expected) << v;
    }
    EXPECT_EQ(a.faces, clothing_.faces);
    for (const Vector& d : state.deltas.at("Missing").vertices) EXPECT_EQ(d, zeroVector);
    // The clothing stays the unconverted mesh (z = 0), not the output.
    EXPECT_EQ(clothing_.vertices[3], Vector(1, 1, 0));
}

// The transfer must come first, since the weld renumbers the deltas already in the state. Entry v
// of the map is the new number of old vertex v, so entry 8 holds 3 and the rest map to themselves.
TEST_F(FinishingStagesTest, WeldRenumbersTheDeltasAsTheClothing) {
    FinishingState state;
    state.morphNames = {"A"};
    state.morphFlags = {true};
    TransferMorphs({}, clothingTree_, paths_.clothingObjPath, clothing_, state);
    EXPECT_EQ(WeldClothing({}, WeldTolerance("1"), paths_.outputObjPath, clothing_, state), "");
    const std::vector<std::int32_t> map = {0, 1, 2, 3, 4, 5, 6, 7, 3};
    EXPECT_EQ(state.weldMap, map);
    EXPECT_EQ(Output().vertices.size(), 8u);
    const WavefrontOBJ& a = state.deltas.at("A");
    ASSERT_EQ(a.vertices.size(), 8u);
    // Vertex 3 had a zero delta of its own, so a weld that kept just the surviving vertex's delta
    // would lose the chest's movement here.
    EXPECT_EQ(a.vertices[3], Vector(0, 0, 2));  // the seam copy's delta
    EXPECT_EQ(a.vertices[1], Vector(0, 0.5, 0));
}

struct WeldAmountCase {
    const char* label;
    char decimalSeparator;
    const char* text;
    double tolerance;  // < 0: not a number
};

// The amount is in units of 1e-7: "2.5" gives 2.5e-7. Text that does not parse throws, and empty
// text does not fall back to a default.
TEST_F(FinishingStagesTest, WeldAmountIsANumberInTheUsersLocale) {
    const WeldAmountCase cases[] = {
        {"Default", '.', "1", 1e-7},         {"PointLocale", '.', "2.5", 2.5e-7},
        {"CommaLocale", ',', "2,5", 2.5e-7}, {"PointInCommaLocale", ',', "2.5", -1},
        {"Letters", '.', "abc", -1},         {"Empty", '.', "", -1},
    };
    for (const WeldAmountCase& c : cases) {
        SCOPED_TRACE(c.label);
        // The comma case swaps the two characters, so there "2,5" parses and "2.5" is refused
        // rather than read with a point. The previous locale returns at the end of each pass.
        platform::ScopedNumberLocale locale(
            {c.decimalSeparator, c.decimalSeparator == ',' ? '.' : ','});
        // A negative tolerance marks a case that must throw; the valid cases are all positive.
        if (c.tolerance < 0) {
            EXPECT_THROW(WeldTolerance(c.text), platform::EConvertError);
        } else {
            EXPECT_DOUBLE_EQ(WeldTolerance(c.text), c.tolerance);
        }
    }
}

// The amount has to be parsed before the clothing is reloaded. The file's unchanged text and the
// absent reload line together show that the stage stopped that early.
TEST_F(FinishingStagesTest, AWeldAmountThatIsNotANumberFailsBeforeAnythingIsWritten) {
    options_.weld = true;
    options_.weldAmountText = "one";
    const std::string before = folder_.Read("out.obj");
    FinishingState state;
    EXPECT_THROW(WeldStage(options_, reports_, paths_, clothing_, state), platform::EConvertError);
    EXPECT_EQ(folder_.Read("out.obj"), before);
    EXPECT_FALSE(Has(NewLogLines(), "Clothing reloaded"));
}

// The defaults let a case name only what it switches on. Designated initializers must follow the
// order of declaration, so a new field belongs where the cases can still list it in order.
struct RunCase {
    const char* label;
    bool morph = false;
    bool weld = false;
    bool advancedNoRegroup = false;
    bool skirt = false;
    bool addBones = false;
    std::size_t vertices = 0;  // in the output .obj afterwards
    std::vector<std::string> logged{};
    std::vector<std::string> notLogged{};
};

// The vertex counts show which stages ran: 9 is the untouched strip, 8 the welded one, and 11 is 8
// plus the three handle vertices. The weld logs its line about morphs even when none were
// transferred, so that line is no sign of a transfer. The skirt option alone adds no handles.
TEST_F(FinishingStagesTest, StagesRunUnderTheirOptions) {
    const RunCase cases[] = {
        {.label = "TransferAndWeld",
         .morph = true,
         .weld = true,
         .vertices = 8,
         .logged = {"Reading clothing morphs...", "Welding clothing morphs...",
                    "Clothing regrouped", "Regrouping clothing morphs..."},
         .notLogged = {"Skirt handles added"}},
        {.label = "WeldWithoutTransfer",
         .weld = true,
         .vertices = 8,
         .logged = {"Clothing reloaded", "Welding clothing morphs...", "Clothing object saved."},
         .notLogged = {"Reading clothing morphs..."}},
        {.label = "NoRegroup",
         .advancedNoRegroup = true,
         .vertices = 9,
         .notLogged = {"Clothing regrouped", "Regrouping clothing morphs...", "Clothing reloaded"}},
        {.label = "SkirtWithoutHandles",
         .skirt = true,
         .vertices = 9,
         .logged = {"Clothing regrouped"},
         .notLogged = {"Skirt handles added"}},
        {.label = "SkirtHandlesAfterWeld",
         .morph = true,
         .weld = true,
         .skirt = true,
         .addBones = true,
         .vertices = 11,
         .logged = {"Clothing object reloaded", "Skirt handles added"}},
    };
    for (const RunCase& c : cases) {
        SCOPED_TRACE(c.label);
        // The run before may have left 8 or 11 vertices in the file, so each case starts again
        // from nine.
        folder_.Write("out.obj", StripObj(1));
        // A fresh tree for each case, because added morphs stay in the tree and would show up in
        // the cases that expect none.
        cr2Node target;
        std::string error;
        ASSERT_TRUE(target.LoadCr2File(dataFolder + "\\target.cr2", error)) << error;
        logStart_ = recorder_.Logs().size();
        // A run writes its flags back into the options, so names and flags are emptied to make
        // each case start with nothing chosen.
        options_.transferMorphNames.clear();
        options_.transferMorphFlags.clear();
        options_.transferMorphs = c.morph;
        options_.weld = c.weld;
        options_.weldAmountText = "1";
        options_.skirt = c.skirt;
        options_.addSkirtHandles = c.addBones;
        // Inverted: the case field switches the regrouping off, while the option switches it on.
        options_.regroup = !c.advancedNoRegroup;

        EXPECT_EQ(RunFinishingStages(options_, reports_, clothingTree_, target, paths_, clothing_),
                  "");

        const WavefrontOBJ output = Output();
        EXPECT_EQ(output.vertices.size(), c.vertices);
        // Handles are appended behind the clothing, so vertex 0 must still be the strip's. Its z
        // of 1 shows that the run kept the converted mesh and did not save the clothing's own.
        EXPECT_EQ(output.vertices[0], Vector(0, 0, 1));  // the converted clothing comes first
        const std::vector<std::string> log = NewLogLines();
        for (const std::string& line : c.logged) EXPECT_TRUE(Has(log, line)) << line;
        for (const std::string& line : c.notLogged) EXPECT_FALSE(Has(log, line)) << line;
        const std::vector<std::string> morphs = target.GetMorphNames();
        if (c.morph) {
            EXPECT_EQ(morphs, (std::vector<std::string>{"A", "B"}));
            EXPECT_EQ(options_.transferMorphFlags, (std::vector<bool>{true, true}));
        } else {
            EXPECT_TRUE(morphs.empty());
        }
    }
}

// The whole sequence must agree on vertex numbers. The chest's delta starts at vertex 8, which the
// weld removes, and has to appear at vertex 3 of the saved figure, read against the 8-vertex
// output.
TEST_F(FinishingStagesTest, AddedMorphsAddressTheWeldedVertices) {
    options_.transferMorphs = true;
    options_.weld = true;
    options_.weldAmountText = "1";
    EXPECT_EQ(RunFinishingStages(options_, reports_, clothingTree_, targetTree_, paths_, clothing_),
              "");
    const std::vector<Vector> a = TargetMorphDeltas("A");
    ASSERT_EQ(a.size(), 8u);
    for (std::size_t v = 0; v < a.size(); ++v) {
        const Vector expected = v == 1 ? Vector(0, 0.5, 0) : v == 3 ? Vector(0, 0, 2) : zeroVector;
        EXPECT_EQ(a[v], expected) << v;
    }
    const std::vector<Vector> b = TargetMorphDeltas("B");
    // Only vertex 8 disappears in the weld, so vertex 4 keeps its number and its delta.
    EXPECT_EQ(b[4], Vector(1, 0, 0));
}

// Only index 1 is flagged, so just "A" may reach the target tree. "X" is not in the clothing and
// does no harm while unselected. The flags come back unchanged because names were chosen.
TEST_F(FinishingStagesTest, OnlyTheSelectedOfThreeChosenMorphsIsAdded) {
    options_.transferMorphs = true;
    options_.transferMorphNames = {"B", "A", "X"};
    options_.transferMorphFlags = {false, true, false};
    EXPECT_EQ(RunFinishingStages(options_, reports_, clothingTree_, targetTree_, paths_, clothing_),
              "");
    EXPECT_EQ(targetTree_.GetMorphNames(), std::vector<std::string>{"A"});
    EXPECT_EQ(options_.transferMorphFlags, (std::vector<bool>{false, true, false}));
}

}  // namespace

namespace {

// Gives the three stages one shape, since their parameters differ. The result is the error text
// the stage returns.
struct WriteCase {
    const char* label;
    std::function<std::string(FinishingState&, WavefrontOBJ&)> stage;
};

// The output .obj cannot be replaced (a folder stands where its temporary file goes): each stage
// that writes it stops with the error naming it, and logs no save.
TEST_F(FinishingStagesTest, AStageWhoseWriteFailsReturnsTheErrorNamingTheFile) {
    const std::string out = dataFolder + "\\out.obj";
    const std::string bones = dataFolder + "\\figures\\Strip\\skirt_bones.obj";
    const std::string groups = dataFolder + "\\figures\\Strip\\groups.txt";
    const WriteCase cases[] = {
        {"Weld",
         [&](FinishingState& s, WavefrontOBJ& c) { return WeldClothing({}, 1e-7, out, c, s); }},
        {"Regroup", [&](FinishingState& s,
                        WavefrontOBJ& c) { return RegroupClothing({}, groups, false, out, c, s); }},
        {"SkirtHandles",
         [&](FinishingState&, WavefrontOBJ& c) { return AddSkirtHandles({}, bones, out, c); }},
    };
    // The file inside keeps the folder from being empty, and a plain remove does not delete a
    // folder with something in it.
    folder_.Write("out.obj.writing~/keep", "");  // a folder that stays
    for (const WriteCase& c : cases) {
        SCOPED_TRACE(c.label);
        // A new state and mesh per case, so no stage profits from what an earlier one loaded.
        FinishingState state;
        WavefrontOBJ clothing;
        EXPECT_EQ(c.stage(state, clothing), "Could not write " + platform::ShownPath(out) + ".");
    }
    // A write that got through would show in the count: 8 after the weld, 12 with the handles.
    EXPECT_EQ(Output().vertices.size(), 9u);  // the file as it was
}

// The returned text joins the stage's part, with the morph and the figure file, and the reason
// given by the node.
TEST_F(FinishingStagesTest, AMorphTheOutputFigureRefusesStopsTheStageNamingTheFigure) {
    FinishingState state;
    state.morphNames = {"A"};
    state.morphFlags = {true};
    TransferMorphs({}, clothingTree_, paths_.clothingObjPath, clothing_, state);
    // A node into which no file was loaded does not count as a root, which is what makes it refuse
    // the morph.
    cr2Node notARoot;
    EXPECT_EQ(AddTransferredMorphs(notARoot, paths_.outputObjPath, paths_.outputCr2Path, clothing_,
                                   state),
              "Could not add the morph \"A\" to " + platform::ShownPath(paths_.outputCr2Path) +
                  ": Cannot add morphs to a non-root cr2 node.");
}

}  // namespace
