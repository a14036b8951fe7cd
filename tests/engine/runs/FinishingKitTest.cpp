// The finishing stages on the figure kit: Figure A's shirt (morphs Loose and Belly) and skirt
// finished for Figure B, with Figure B's groups.txt, skirt_bones.obj and target templates.
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "engine/runs/FinishingStages.h"
#include "figure/cr2Node.h"
#include "platform/DataFolder.h"
#include "tests/engine/runs/SavedMorphDeltas.h"
#include "tests/support/ScopedDataFolder.h"
#include "tests/support/WorkingFolder.h"
#include "tools/figurekit/BodyParts.h"
#include "tools/figurekit/FigureKit.h"
#include "tools/figurekit/Garments.h"
#include "tools/figurekit/KitFigures.h"
#include "tools/figurekit/ShellAlphabet.h"

namespace {

// Rounding to six decimals is off by at most 0.5e-6 on an axis, about 0.87e-6 in length. 2e-6
// leaves room for two such roundings.
constexpr double kSixDecimals = 2e-6;

// Writes a kit into a data folder of its own for each test. A test sets options_, calls Finish and
// then looks at targetTree_, source_ and output_, which Finish fills.
class FinishingKitTest : public ::testing::Test {
  protected:
    void SetUp() override {
        figurekit::UseShellScrambleAlphabet();
        // The fixed seed gives every test the same kit, and with it the same meshes and morphs.
        const figurekit::KitResult kit = figurekit::WriteFigureKit(
            {dataFolder, dataFolder + "\\runtime", /*lowOnly=*/true, /*seed=*/1});
        // An empty text means success. A failed ASSERT in SetUp keeps the test body from running
        // on half a kit.
        ASSERT_EQ(kit.error, "");
        options_.weldAmountText = "1";
    }

    // Loads the garment's figure file and the target template, puts the garment's mesh where the
    // converted clothing would be, and runs every stage.
    void Finish(const std::string& garment, int variant) {
        const std::string geometries = dataFolder + "\\runtime\\Runtime\\geometries\\Fitloom Kit\\";
        const std::string library =
            dataFolder + "\\runtime\\Runtime\\libraries\\character\\Fitloom Kit\\";
        std::string error;
        // An ASSERT in a helper leaves the helper only, not the test that called it, so the tests
        // check sizes themselves before they index.
        ASSERT_TRUE(clothingTree_.LoadCr2File(library + garment + ".cr2", error)) << error;
        ASSERT_TRUE(targetTree_.LoadCr2File(
            dataFolder + "\\figures\\FigureB\\figure" + std::to_string(variant) + ".cr2", error))
            << error;
        // Stays as loaded, as the measure for output_.
        source_.Load(geometries + garment + ".obj");
        ASSERT_FALSE(source_.vertices.empty());
        paths_ = MakeFinishingPaths(geometries + garment + ".obj", dataFolder + "\\out.obj",
                                    dataFolder + "\\out.cr2", "FigureB");
        // The stages work on the mesh at the output path, where the refitted clothing would lie.
        // The unchanged garment is put there, so any difference in the result comes from the
        // finishing stages and not from a refit.
        ASSERT_TRUE(source_.Export(paths_.outputObjPath));
        WavefrontOBJ clothing;
        // The returned text is the error, empty on success.
        EXPECT_EQ(RunFinishingStages(options_, {}, clothingTree_, targetTree_, paths_, clothing),
                  "");
        // Read back from disk, so the tests judge what was written and not the mesh left in
        // memory.
        output_.Load(paths_.outputObjPath);
    }

    // The morph's deltas as the saved output figure holds them, against the output mesh.
    std::vector<Vector> SavedMorph(const std::string& name) {
        return SavedMorphDeltas(targetTree_, dataFolder + "\\out.cr2", output_, name);
    }

    // The face groups allowed after regrouping, taken from the kit's own list of parts.
    static std::set<std::string> BodyPartNames() {
        std::set<std::string> names;
        for (int part = 0; part < figurekit::kPartCount; ++part)
            names.insert(figurekit::PartName(part));
        return names;
    }

    // Declared before dataFolder_, which is built from its path. Members are constructed in this
    // order and destroyed in reverse, so the folder exists for as long as dataFolder points to it.
    WorkingFolder folder_;
    ScopedDataFolder dataFolder_{folder_.Path()};
    FinishingOptions options_;
    // The target template becomes the output figure: the run adds the morphs to targetTree_, where
    // the tests read them.
    cr2Node clothingTree_, targetTree_;
    FinishingPaths paths_;
    WavefrontOBJ source_, output_;
};

TEST_F(FinishingKitTest, ShirtMorphsReachTheOutputFigureRegroupedForTheTarget) {
    options_.transferMorphs = true;
    // Variant 5 is the template with head, hands and feet, with falloff zones and not for a skirt,
    // as TemplateVariantNumber counts.
    Finish("Shirt", 5);
    ASSERT_EQ(output_.vertices.size(), source_.vertices.size());
    // The vectors are compared in order, so the morphs have to arrive in the order the garment has
    // them.
    EXPECT_EQ(targetTree_.GetMorphNames(), (std::vector<std::string>{"Loose", "Belly"}));

    const std::set<std::string> parts = BodyPartNames();
    for (const std::string& group : output_.faceGroups) EXPECT_TRUE(parts.count(group)) << group;

    // The garment is built again in memory from the first kit figure, so the expected deltas do
    // not pass through any file.
    const figurekit::Garment shirt =
        figurekit::MakeShirt(figurekit::MakeSkeleton(figurekit::KitFigures()[0]));
    for (const figurekit::GarmentMorph& morph : shirt.morphs) {
        SCOPED_TRACE(morph.name);
        const std::vector<Vector> saved = SavedMorph(morph.name);
        ASSERT_EQ(saved.size(), morph.deltas.size());
        // Keeps the largest error, which gives one check per morph instead of one for each vertex.
        double worst = 0;
        for (std::size_t v = 0; v < saved.size(); ++v)
            worst = std::max(worst, (saved[v] - morph.deltas[v]).Length());
        EXPECT_LT(worst, kSixDecimals);
    }
}

TEST_F(FinishingKitTest, WeldKeepsTheShirtsMorphsInStepWithItsVertices) {
    options_.transferMorphs = true;
    options_.weld = true;
    options_.weldAmountText = "1000000";  // 0.1 model units: merges neighbours
    // Welds the same mesh directly by 0.1, the distance the option text stands for, to get the
    // number of vertices the run has to reach.
    WavefrontOBJ welded = [&] {
        WavefrontOBJ mesh;
        mesh.Load(dataFolder + "\\runtime\\Runtime\\geometries\\Fitloom Kit\\Shirt.obj");
        mesh.Weld(0.1);
        return mesh;
    }();
    Finish("Shirt", 5);
    // Shows that the weld merged something; without this, the comparison below could also hold for
    // a mesh that was left alone.
    ASSERT_LT(output_.vertices.size(), source_.vertices.size());
    EXPECT_EQ(output_.vertices.size(), welded.vertices.size());
    // After the merge the vertices no longer pair up with the garment's own deltas, so exact
    // values are not compared. There has to be one delta for each remaining vertex, and the morph
    // must not have become all zero.
    for (const char* name : {"Loose", "Belly"}) {
        const std::vector<Vector> saved = SavedMorph(name);
        EXPECT_EQ(saved.size(), output_.vertices.size());
        double largest = 0;
        for (const Vector& d : saved) largest = std::max(largest, d.Length());
        EXPECT_GT(largest, 0) << name;
    }
}

TEST_F(FinishingKitTest, DoNotRegroupKeepsTheShirtsOwnGroups) {
    options_.regroup = false;  // "Use advanced options" with "Do not regroup OBJ"
    Finish("Shirt", 5);
    EXPECT_EQ(output_.faceGroups, source_.faceGroups);
    // This test does not ask for morph transfer, so the target figure must stay without morphs.
    EXPECT_TRUE(targetTree_.GetMorphNames().empty());
}

struct SkirtCase {
    const char* label;
    bool addBones;
};

// Handles are appended behind the clothing, so clothing indices keep their meaning. With 100
// clothing vertices and 20 handle vertices the output has 120, and index 100 is the first handle
// vertex.
TEST_F(FinishingKitTest, SkirtHandlesComeAfterEveryClothingVertexOnlyWhenAsked) {
    for (const SkirtCase c : {SkirtCase{"WithHandles", true}, SkirtCase{"WithoutHandles", false}}) {
        SCOPED_TRACE(c.label);
        options_.skirt = true;
        options_.addSkirtHandles = c.addBones;
        options_.transferMorphs = true;
        // The first pass has filled both trees, so the second starts from empty ones.
        clothingTree_ = cr2Node();
        targetTree_ = cr2Node();
        Finish("Skirt", 1);
        WavefrontOBJ handles;
        handles.Load(paths_.skirtHandlePath);
        ASSERT_FALSE(handles.vertices.empty());
        const std::size_t clothingCount = source_.vertices.size();
        // ASSERT, because the loops below use these counts as indexes into both meshes. Without
        // handles the second loop has nothing to do.
        ASSERT_EQ(output_.vertices.size(),
                  clothingCount + (c.addBones ? handles.vertices.size() : 0));
        for (std::size_t v = 0; v < clothingCount; ++v)
            EXPECT_LT((output_.vertices[v] - source_.vertices[v]).Length(), 1e-5) << v;
        for (std::size_t v = clothingCount; v < output_.vertices.size(); ++v)
            EXPECT_LT((output_.vertices[v] - handles.vertices[v - clothingCount]).Length(), 1e-5);
        EXPECT_FALSE(targetTree_.GetMorphNames().empty());
    }
}

}  // namespace

namespace {

// "numbDeltas" of every morph target block of the saved figure, per actor group.
std::vector<std::pair<std::string, std::size_t>> SavedDeltaCounts(const cr2Node& figure) {
    std::vector<std::pair<std::string, std::size_t>> counts;
    for (const cr2Node& actor : figure.children) {
        // Children that are not actors carry no group name and are passed over.
        if (!actor.lineText.starts_with("actor "))
            continue;
        // "actor " has 6 characters. In "actor hip:1" the colon is at 9, so 9 - 6 = 3 characters
        // from position 6 give hip.
        const std::string group = actor.lineText.substr(6, actor.lineText.find(':') - 6);
        const cr2Node* channels = actor.FindChild("channels", 1, false);
        // An actor without channels has no morph targets to count.
        if (channels == nullptr)
            continue;
        for (const cr2Node& target : channels->children) {
            if (!target.lineText.starts_with("targetGeom "))
                continue;
            // The name with its blank has 11 characters, so "numbDeltas 42" gives 42. A target
            // without this line adds no entry.
            const cr2Node* count = target.FindChild("numbDeltas ", 1, true);
            if (count != nullptr)
                counts.emplace_back(group, std::stoul(count->lineText.substr(11)));
        }
    }
    return counts;
}

TEST_F(FinishingKitTest, SkirtMorphsCountTheHandlesTheirActorsGetAndLeaveThemInPlace) {
    options_.skirt = true;
    options_.addSkirtHandles = true;
    options_.transferMorphs = true;
    Finish("Skirt", 1);
    ASSERT_GT(output_.vertices.size(), source_.vertices.size());
    // Saved and loaded again, so the counts come from the file's text.
    ASSERT_TRUE(targetTree_.SaveCr2File(dataFolder + "\\out.cr2"));
    cr2Node saved;
    std::string error;
    ASSERT_TRUE(saved.LoadCr2File(dataFolder + "\\out.cr2", error)) << error;

    // A copy, so the group lists built for the comparison leave output_ as it was loaded.
    WavefrontOBJ written = output_;
    written.BuildGroupVertices();
    const auto counts = SavedDeltaCounts(saved);
    // Without an entry the loop below would pass without checking anything.
    ASSERT_FALSE(counts.empty());
    // Each count has to cover the whole group, handles included: an actor with 40 clothing and 8
    // handle vertices must say 48.
    for (const auto& [group, count] : counts)
        EXPECT_EQ(count, written.groupVertices[group].size()) << group;

    const figurekit::Garment skirt =
        figurekit::MakeSkirt(figurekit::MakeSkeleton(figurekit::KitFigures()[0]));
    for (const figurekit::GarmentMorph& morph : skirt.morphs) {
        SCOPED_TRACE(morph.name);
        const std::vector<Vector> deltas = SavedMorph(morph.name);
        ASSERT_EQ(deltas.size(), output_.vertices.size());
        double worst = 0;
        for (std::size_t v = 0; v < deltas.size(); ++v) {
            // Vertices past the garment's own deltas are the appended handles. They are expected
            // to have a zero delta, so a morph moves the cloth and leaves the handles where they
            // are.
            const Vector expected = v < morph.deltas.size() ? morph.deltas[v] : zeroVector;
            worst = std::max(worst, (deltas[v] - expected).Length());
        }
        EXPECT_LT(worst, kSixDecimals);
    }
}

}  // namespace
