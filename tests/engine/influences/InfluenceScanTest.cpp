#include "engine/influences/InfluenceScan.h"

#include <gtest/gtest.h>

#include <cmath>

#include "tests/engine/influences/TableComparison.h"
#include "tests/support/LiteralInfluences.h"

namespace {

// Three vertices a little below the clothing vertex's plane, one above and one below on the
// axis at equal distance, one at the clothing vertex itself.
const std::vector<Vector> kSixPoints = {{1, 0, -0.25}, {-0.5, 0.866, -0.25},  {0, 0, 1.5},
                                        {0, 0, 0},     {-0.5, -0.866, -0.25}, {0, 0, -1.5}};

// Raw weights sqrt(distance) for the given template vertices, normalised in list order.
InfluenceList Weighted(const std::vector<Vector>& figure, const Vector& p,
                       const std::vector<int>& indices) {
    InfluenceList list;
    for (int r : indices) list.push_back({r, std::sqrt((figure[r] - p).Length())});
    double total = 0.0;
    for (const influence& item : list) total += item.weight;
    for (influence& item : list) item.weight /= total;
    return list;
}

InfluenceTable Scan(const std::vector<Vector>& figure, const std::vector<Vector>& clothing) {
    InfluenceTable table;
    ComputeInfluencesByScan(figure, clothing, table, ReportSink{});
    return table;
}

TEST(InfluenceScanTest, SixPointTemplateGivesTheScansListsWeightsAndOrder) {
    struct Case {
        const char* what;
        std::vector<Vector> figure;
        Vector clothing;
        InfluenceList expected;
    };
    const std::vector<Vector> firstThree(kSixPoints.begin(), kSixPoints.begin() + 3);
    const Case cases[] = {
        // The fifth slot ties between vertices 2 and 5; 2 comes first, so the direction points
        // up, the three below fall out of the half-space, the vertex at the clothing vertex
        // weighs 0 and vertex 2 lies beyond 1.5 times the average: one doubling pass finds it.
        {"tie at the fifth slot, coincident vertex, doubling pass",
         kSixPoints,
         {0, 0, 0},
         {{2, 1.0}}},
        {"between the two axis vertices",
         kSixPoints,
         {0, 0, 0.75},
         Weighted(kSixPoints, {0, 0, 0.75}, {0, 1, 3, 4})},
        // Unfilled slots keep 999999999 in the average: every vertex in the half-space counts.
        {"fewer than five template vertices",
         firstThree,
         {0, 0, 0},
         Weighted(firstThree, {0, 0, 0}, {0, 1, 2})},
        {"five coincident vertices share the weight",
         {{0, 0, 0}, {0, 0, 0}, {1, 0, 0}, {0, 0, 0}, {0, 0, 0}, {0, 0, 0}},
         {0, 0, 0},
         {{0, 0.2}, {1, 0.2}, {3, 0.2}, {4, 0.2}, {5, 0.2}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_TRUE(SameTable(Scan(c.figure, {c.clothing}), {c.expected}));
        EXPECT_TRUE(SameTable(literal::ScanInfluences(c.figure, {c.clothing}), {c.expected}));
    }
}

TEST(InfluenceScanTest, AppendsOneListPerClothingVertexAfterWhatIsThere) {
    InfluenceTable table{{{9, 1.0}}};
    ComputeInfluencesByScan(kSixPoints, {{0, 0, 0.75}, {2, 2, 2}}, table, ReportSink{});
    ASSERT_EQ(table.size(), 3u);
    EXPECT_EQ(table[0], (InfluenceList{{9, 1.0}}));
    InfluenceTable appended;
    for (std::size_t i : {1, 2}) appended.Append(table[i]);
    EXPECT_TRUE(
        SameTable(appended, literal::ScanInfluences(kSixPoints, {{0, 0, 0.75}, {2, 2, 2}})));
}

TEST(InfluenceScanTest, NoClothingVerticesComputesNothing) {
    InfluenceTable table;
    ComputeInfluencesByScan(kSixPoints, {}, table, ReportSink{});
    EXPECT_TRUE(table.empty());
}

}  // namespace
