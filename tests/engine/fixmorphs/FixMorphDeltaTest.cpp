/*
 * Checks how weighted fix morphs are summed into per-vertex deltas, both from a recipe and from a
 * list of weights. A fake loader stands in for the files: it serves records from a map and notes
 * the names asked for, so a test can check the sums and also that entries without effect open
 * nothing. The expected values are worked out by hand.
 */
#include "engine/fixmorphs/FixMorphDelta.h"

#include <gtest/gtest.h>

#include <map>

#include "platform/Exceptions.h"
#include "platform/NumberText.h"

namespace {

// Fix morphs held in memory, with a count of the names that were loaded.
struct FakeFixMorphs {
    std::map<std::string, std::vector<FixMorphRecord>> files;
    std::vector<std::string> loaded;

    // The returned function keeps a pointer to this object, which must outlive it. A name without
    // records is still noted in loaded and yields an empty list.
    FixMorphLoader Loader() {
        return [this](const std::string& name) {
            loaded.push_back(name);
            auto found = files.find(name);
            return found == files.end() ? std::vector<FixMorphRecord>{} : found->second;
        };
    }
};

WavefrontOBJ Base() {
    WavefrontOBJ base;
    base.vertices = {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}};
    return base;
}

TEST(ComposeMorphTest, WeighsEachEntryAndSkipsWeightsOfZeroOrLess) {
    FakeFixMorphs fixMorphs;
    fixMorphs.files["A"] = {{0, {2, 0, 0}}};
    fixMorphs.files["B"] = {{1, {0, 8, 0}}};
    fixMorphs.files["C"] = {{2, {0, 0, 1}}, {7, {5, 5, 5}}};
    const std::vector<MorphRecipeEntry> recipe = {{"A", 0.5}, {"B", 0}, {"C", 2}, {"B", -1}};

    const WavefrontOBJ deltas = ComposeMorphFromRecipe(Base(), recipe, fixMorphs.Loader());

    // The result holds deltas, not moved positions: vertex 1 stands at (1, 0, 0) in the base yet
    // comes out as zero. Vertex 0 gets 0.5 * 2 = 1, vertex 2 gets 2 * 1 = 2, and C's record for
    // index 7 is dropped because the base has three vertices.
    EXPECT_EQ(deltas.vertices, (std::vector<Vector>{{1, 0, 0}, {0, 0, 0}, {0, 0, 2}}));
    EXPECT_EQ(fixMorphs.loaded, (std::vector<std::string>{"A", "C"}));  // B's file not opened
}

TEST(ComposeMorphTest, ANameGivenTwiceCountsTwice) {
    FakeFixMorphs fixMorphs;
    fixMorphs.files["A"] = {{1, {1, 1, 1}}};
    const WavefrontOBJ deltas =
        ComposeMorphFromRecipe(Base(), {{"A", 1}, {"A", 0.5}}, fixMorphs.Loader());
    EXPECT_EQ(deltas.vertices[1], (Vector{1.5, 1.5, 1.5}));
}

TEST(BuildFixMorphDeltaTest, NoFixMorphsGiveZerosAndNoProgress) {
    FakeFixMorphs fixMorphs;
    int progressCalls = 0;
    const WavefrontOBJ deltas =
        BuildFixMorphDelta({}, 0.1, 4, fixMorphs.Loader(), [&](double) { ++progressCalls; });
    EXPECT_EQ(deltas.vertices, std::vector<Vector>(4, zeroVector));
    EXPECT_EQ(progressCalls, 0);
}

TEST(BuildFixMorphDeltaTest, MovesTheBarBeforeEachFixMorph) {
    FakeFixMorphs fixMorphs;
    std::vector<double> fractions;
    BuildFixMorphDelta({{1, "A"}, {0, "B"}, {2, "C"}, {1, "D"}}, 0, 2, fixMorphs.Loader(),
                       [&](double f) { fractions.push_back(f); });
    // The fraction is the entry's position over the length of the list, 0/4 to 3/4. B moves the
    // bar although its weight of 0 keeps it from being loaded.
    EXPECT_EQ(fractions, (std::vector<double>{0, 0.25, 0.5, 0.75}));
    EXPECT_EQ(fixMorphs.loaded, (std::vector<std::string>{"A", "C", "D"}));
}

TEST(BuildFixMorphDeltaTest, AddsWeightedDeltasInsideTheCount) {
    FakeFixMorphs fixMorphs;
    fixMorphs.files["A"] = {{0, {1, 0, 0}}, {2, {0, 1, 0}}, {3, {9, 9, 9}}, {-1, {9, 9, 9}}};
    fixMorphs.files["B"] = {{0, {0, 0, 2}}};
    // Three vertices, as a template shortened by the head-hands-feet cut would give.
    const WavefrontOBJ deltas =
        BuildFixMorphDelta({{0.5, "A"}, {2, "B"}}, 0, 3, fixMorphs.Loader(), nullptr);
    // Vertex 0 gets 0.5 * 1 in x from A and 2 * 2 in z from B. Indices 3 and -1 lie outside the
    // count of 3 and add nothing.
    EXPECT_EQ(deltas.vertices, (std::vector<Vector>{{0.5, 0, 4}, {0, 0, 0}, {0, 0.5, 0}}));
}

// Each record adds the fix morph's running sum at its index, so an index named twice counts
// its first delta twice.
TEST(BuildFixMorphDeltaTest, AnIndexNamedTwiceAddsTheRunningSum) {
    FakeFixMorphs fixMorphs;
    fixMorphs.files["A"] = {{0, {1, 0, 0}}, {0, {0, 1, 0}}};
    fixMorphs.files["B"] = {{0, {0, 0, 1}}};
    const WavefrontOBJ deltas =
        BuildFixMorphDelta({{1, "A"}, {1, "B"}}, 0, 1, fixMorphs.Loader(), nullptr);
    // A's sum is (1, 0, 0) at its first record and (1, 1, 0) at its second, which together give
    // (2, 1, 0) before B adds (0, 0, 1).
    EXPECT_EQ(deltas.vertices[0], (Vector{2, 1, 1}));  // B's sum starts afresh
}

// The poke value is added to the weight before the test for zero or less: 0 + 0.1 loads the morph,
// while 1 - 2 = -1 does not.
TEST(BuildFixMorphDeltaTest, PokeThroughActsOnWholeBodyAlone) {
    const struct {
        const char* name;
        std::vector<FixMorph> weights;
        double poke;
        double expectedX;
        bool wholeBodyLoaded;
    } cases[] = {
        {"weight 0 with poke 0.1", {{0, "Whole Body"}}, 0.1, 0.1, true},
        {"weight 0 without poke", {{0, "Whole Body"}}, 0, 0, false},
        {"weight 1 with poke -2", {{1, "Whole Body"}}, -2, 0, false},
        {"weight 1 with poke 0.5", {{1, "Whole Body"}}, 0.5, 1.5, true},
        {"other names keep their weight", {{0, "whole body"}, {0, "Chest"}}, 0.1, 0, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        FakeFixMorphs fixMorphs;
        // Both spellings have records, so a match that ignored case would show up as a moved
        // vertex.
        fixMorphs.files["Whole Body"] = fixMorphs.files["whole body"] = {{0, {1, 0, 0}}};
        const WavefrontOBJ deltas =
            BuildFixMorphDelta(c.weights, c.poke, 1, fixMorphs.Loader(), nullptr);
        EXPECT_DOUBLE_EQ(deltas.vertices[0].x, c.expectedX);
        const bool loaded = !fixMorphs.loaded.empty() && fixMorphs.loaded[0] == "Whole Body";
        EXPECT_EQ(loaded, c.wholeBodyLoaded);
    }
}

}  // namespace
