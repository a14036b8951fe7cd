// The fast influence computations against the literal references, on seeded random sets (with
// exact ties and coincident points) and on the figure kit's Low and Medium templates with its
// shirt.
#include <gtest/gtest.h>

#include <string>

#include "engine/influences/InfluenceScan.h"
#include "engine/influences/Transformer.h"
#include "tests/engine/influences/TableComparison.h"
#include "tests/support/KitMeshes.h"
#include "tests/support/LiteralInfluences.h"
#include "tests/support/SyntheticPoints.h"

namespace {

struct PointSets {
    std::string name;
    std::vector<Vector> figure;
    std::vector<Vector> clothing;
    double scale = 100.0;  // grid cells per unit; the literal grid's cost grows with its cube
};

// Clothing drawn like the figure, plus copies of figure vertices and a few far-off points.
PointSets RandomSets(std::uint64_t seed, std::size_t figureCount, std::size_t clothingCount,
                     double side, double scale) {
    PointSets sets{"random seed " + std::to_string(seed) + " side " + std::to_string(side),
                   synthetic::RandomPoints(seed, figureCount, side),
                   synthetic::RandomPoints(seed + 1000, clothingCount, side), scale};
    synthetic::Random random(seed + 2000);
    for (int n = 0; n < 20; ++n) sets.clothing.push_back(sets.figure[random.Below(figureCount)]);
    sets.clothing.push_back({side * 2, side * 2, side * 2});
    sets.clothing.push_back({-side * 1.5, side * 0.5, side * 0.5});
    return sets;
}

std::vector<PointSets> AllSets() {
    std::vector<PointSets> all;
    for (std::uint64_t seed : {1u, 2u, 3u}) {
        all.push_back(RandomSets(seed, 400, 150, 0.08, 100.0));  // several vertices a cell
        all.push_back(RandomSets(seed, 300, 100, 1.0, 20.0));    // mostly empty cells
    }
    all.push_back(RandomSets(4, 4, 30, 0.05, 100.0));  // fewer than five template vertices
    // Around the origin: negative coordinates, where the cell rule's halves go up.
    PointSets centred = RandomSets(5, 400, 150, 0.06, 100.0);
    centred.name += " centred";
    for (std::vector<Vector>* points : {&centred.figure, &centred.clothing}) {
        // A shift exact in binary, so the lattice ties stay exact.
        for (Vector& p : *points) p -= Vector(0.03125, 0.03125, 0.03125);
    }
    all.push_back(centred);
    all.push_back({"kit Figure A Low and its shirt", kitmeshes::FigureATemplate(0),
                   kitmeshes::Shirt().vertices});
    all.push_back({"kit Figure A Medium and every 2nd vertex of its shirt",
                   kitmeshes::FigureATemplate(1),
                   synthetic::EveryNth(kitmeshes::Shirt().vertices, 2)});
    return all;
}

TEST(FastVsLiteralInfluencesTest, ScanGivesTheLiteralScansTable) {
    for (const PointSets& sets : AllSets()) {
        SCOPED_TRACE(sets.name);
        InfluenceTable fast;
        ComputeInfluencesByScan(sets.figure, sets.clothing, fast, ReportSink{});
        EXPECT_TRUE(SameTable(fast, literal::ScanInfluences(sets.figure, sets.clothing)));
    }
}

TEST(FastVsLiteralInfluencesTest, GridGivesTheLiteralGridsTable) {
    for (const PointSets& sets : AllSets()) {
        SCOPED_TRACE(sets.name);
        InfluenceTable fast;
        Transformer transformer;
        transformer.scale = sets.scale;
        transformer.ComputeInfluences(sets.figure, sets.clothing, fast, ReportSink{});
        literal::Grid reference;
        reference.scale = sets.scale;
        EXPECT_TRUE(SameTable(fast, reference.ComputeInfluences(sets.figure, sets.clothing)));
    }
}

TEST(FastVsLiteralInfluencesTest, GridQueriesMatchTheMapOfMaps) {
    PointSets sets = RandomSets(7, 500, 60, 0.1, 100.0);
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
