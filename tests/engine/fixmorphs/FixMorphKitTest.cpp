// The clothing morph and the fix-morph deltas on the figure kit: Figure A's shirt, bound to
// Figure A's template, morphed to Figure B with and without the "Whole Body" fix morph.
#include <gtest/gtest.h>

#include <algorithm>
#include <limits>

#include "app/FigureVertexList.h"
#include "app/FixMorphWeights.h"
#include "engine/fixmorphs/FixMorphDelta.h"
#include "engine/influences/GetInfluences.h"
#include "engine/influences/MorphClothing.h"
#include "geometry/VertexList.h"
#include "geometry/VertexListName.h"
#include "platform/DataFolder.h"
#include "tests/support/ScopedDataFolder.h"
#include "tests/support/WorkingFolder.h"
#include "tools/figurekit/FigureKit.h"
#include "tools/figurekit/ShellAlphabet.h"

namespace {

double NearestDistance(const Vector& point, const std::vector<Vector>& surface) {
    double best = std::numeric_limits<double>::max();
    for (const Vector& v : surface) best = std::min(best, (v - point).LengthSquared());
    return std::sqrt(best);
}

class FixMorphKitTest : public ::testing::Test {
  protected:
    void SetUp() override {
        figurekit::UseShellScrambleAlphabet();
        const figurekit::KitResult kit = figurekit::WriteFigureKit(
            {dataFolder, dataFolder + "\\runtime", /*lowOnly=*/true, /*seed=*/1});
        ASSERT_EQ(kit.error, "");
        figureA_ = Template("Figure A");
        figureB_ = Template("Figure B");
        ASSERT_FALSE(figureA_.vertices.empty());
        ASSERT_EQ(figureA_.vertices.size(), figureB_.vertices.size());
        shirt_.Load(dataFolder + "\\runtime\\Runtime\\geometries\\Fitloom Kit\\Shirt.obj");
        ASSERT_FALSE(shirt_.vertices.empty());
        ASSERT_EQ(GetInfluences("", figureA_.vertices, shirt_.vertices, influences_, false, true),
                  "");
    }

    static WavefrontOBJ Template(const std::string& figure) {
        WavefrontOBJ mesh;
        mesh.LoadVertexList(dataFolder + "\\figures\\" + MakeVertexListName(figure, 0), {true, 0});
        return mesh;
    }

    // The fix-morph deltas of the weights at Low quality, without poke-through.
    WavefrontOBJ FixMorphDeltas() const {
        return BuildFixMorphDelta(fixMorphs_, 0.0, static_cast<int>(figureA_.vertices.size()),
                                  FixMorphFileLoader(0, {}), nullptr);
    }

    // The shirt morphed to Figure B with the fix-morph weights.
    WavefrontOBJ MorphToFigureB(WavefrontOBJ& target, const std::string& name) {
        const WavefrontOBJ deltas = FixMorphDeltas();
        const std::string path = dataFolder + "\\" + name;
        EXPECT_EQ(MorphClothing(figureA_, target, deltas, shirt_, path, influences_), "");
        WavefrontOBJ morphed;
        morphed.Load(path);
        EXPECT_EQ(morphed.vertices.size(), shirt_.vertices.size());
        return morphed;
    }

    WorkingFolder folder_;
    ScopedDataFolder dataFolder_{folder_.Path()};
    std::vector<FixMorph> fixMorphs_;
    WavefrontOBJ figureA_, figureB_, shirt_;
    InfluenceTable influences_;
};

TEST_F(FixMorphKitTest, TheShirtKeepsItsDistanceFromTheBodyOnFigureB) {
    fixMorphs_ = LoadFixMorphNames();  // every weight 0
    WavefrontOBJ target = figureB_;
    const WavefrontOBJ morphed = MorphToFigureB(target, "plain.obj");
    EXPECT_EQ(target.vertices, figureB_.vertices);

    double worst = 0.0, moved = 0.0;
    for (std::size_t i = 0; i < shirt_.vertices.size(); i += 7) {
        const double onA = NearestDistance(shirt_.vertices[i], figureA_.vertices);
        const double onB = NearestDistance(morphed.vertices[i], figureB_.vertices);
        worst = std::max(worst, std::abs(onB - onA));
        moved = std::max(moved, (morphed.vertices[i] - shirt_.vertices[i]).Length());
    }
    EXPECT_LT(worst, 0.004);  // the shirt lies 0.006 or more outside the skin
    EXPECT_GT(moved, 0.01);   // and Figure B is a different shape
}

TEST_F(FixMorphKitTest, WholeBodyAtWeightOneMovesTheShirtByItsDelta) {
    fixMorphs_ = LoadFixMorphNames();
    WavefrontOBJ plainTarget = figureB_;
    const WavefrontOBJ plain = MorphToFigureB(plainTarget, "plain.obj");

    ASSERT_EQ(fixMorphs_.at(0).name, "Whole Body");
    fixMorphs_[0].weight = 1.0;
    const WavefrontOBJ deltas = FixMorphDeltas();
    WavefrontOBJ fixedTarget = figureB_;
    const WavefrontOBJ fixed = MorphToFigureB(fixedTarget, "fixed.obj");

    // The target template carries the fix morph afterwards.
    for (std::size_t j = 0; j < figureB_.vertices.size(); ++j)
        ASSERT_EQ(fixedTarget.vertices[j], figureB_.vertices[j] + deltas.vertices[j]);

    // Each shirt vertex moves by about the influence-weighted fix-morph delta (0.002 along
    // the body's normals); the length rule bends this only slightly.
    double worst = 0.0;
    for (std::size_t i = 0; i < shirt_.vertices.size(); ++i) {
        Vector expected = zeroVector;
        for (const influence& item : influences_[i])
            expected += deltas.vertices[static_cast<std::size_t>(item.vertexIndex)] * item.weight;
        const Vector shift = fixed.vertices[i] - plain.vertices[i];
        worst = std::max(worst, (shift - expected).Length());
        ASSERT_NEAR(shift.Length(), 0.002, 0.0008) << "shirt vertex " << i;
    }
    EXPECT_LT(worst, 0.0002);
}

}  // namespace
