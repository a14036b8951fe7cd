// The fast influence computations against the literal references, on seeded random sets (with
// exact ties and coincident points) and on a generated figure with a shirt around it.
#include <gtest/gtest.h>

#include <string>

#include "engine/InfluenceScan.h"
#include "engine/Transformer.h"
#include "tests/engine/LiteralInfluences.h"
#include "tests/engine/SyntheticPoints.h"
#include "tests/engine/TableComparison.h"

namespace {

struct PointSets {
    std::string name;
    std::vector<Vector> figure;
    std::vector<Vector> clothing;
};

// Clothing drawn like the figure, plus copies of figure vertices and a few far-off points.
PointSets RandomSets(std::uint64_t seed, std::size_t figureCount, std::size_t clothingCount,
                     double side) {
    PointSets sets{"random seed " + std::to_string(seed) + " side " + std::to_string(side),
                   synthetic::RandomPoints(seed, figureCount, side),
                   synthetic::RandomPoints(seed + 1000, clothingCount, side)};
    synthetic::Random random(seed + 2000);
    for (int n = 0; n < 20; ++n) sets.clothing.push_back(sets.figure[random.Below(figureCount)]);
    sets.clothing.push_back({side * 4, side * 4, side * 4});
    sets.clothing.push_back({-side * 3, side * 0.5, side * 0.5});
    return sets;
}

std::vector<PointSets> AllSets() {
    std::vector<PointSets> all;
    for (std::uint64_t seed : {1u, 2u, 3u}) {
        all.push_back(RandomSets(seed, 400, 150, 0.08));  // several vertices a cell
        all.push_back(RandomSets(seed, 300, 100, 1.0));   // mostly empty cells
    }
    all.push_back(RandomSets(4, 4, 30, 0.05));  // fewer than five template vertices
    all.push_back({"figure and shirt", synthetic::Humanoid(0.5), synthetic::Shirt(0.5)});
    return all;
}

TEST(FastVsLiteralInfluencesTest, ScanGivesTheLiteralScansTable) {
    for (const PointSets& sets : AllSets()) {
        SCOPED_TRACE(sets.name);
        InfluenceTable fast;
        ComputeInfluencesByScan(sets.figure, sets.clothing, fast, InfluenceReports{});
        EXPECT_TRUE(SameTable(fast, literal::ScanInfluences(sets.figure, sets.clothing)));
    }
}

TEST(FastVsLiteralInfluencesTest, GridGivesTheLiteralGridsTable) {
    for (const PointSets& sets : AllSets()) {
        SCOPED_TRACE(sets.name);
        InfluenceTable fast;
        Transformer transformer;
        transformer.ComputeInfluences(sets.figure, sets.clothing, fast, InfluenceReports{});
        literal::Grid reference;
        EXPECT_TRUE(SameTable(fast, reference.ComputeInfluences(sets.figure, sets.clothing)));
    }
}

TEST(FastVsLiteralInfluencesTest, GridQueriesMatchTheMapOfMaps) {
    PointSets sets = RandomSets(7, 500, 60, 0.1);
    Transformer transformer;
    transformer.Build(sets.figure);
    literal::Grid reference;
    reference.Build(sets.figure);
    for (const Vector& p : sets.clothing) {
        for (double radius : {0.0, 0.004, 0.005, 0.013, 0.05}) {
            EXPECT_EQ(transformer.CellsNearSphere(p, radius), reference.CellsNearSphere(p, radius));
        }
        EXPECT_EQ(transformer.NearestPositions(p, 5), reference.NearestPositions(p, 5));
    }
}

}  // namespace
