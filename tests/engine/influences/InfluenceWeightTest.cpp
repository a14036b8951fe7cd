/*
 * Checks that an influence's weight is the square root of its distance, cut to zero beyond 1.5
 * times the average, and that normalising makes weights sum to one.
 */
#include "engine/influences/Influence.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

TEST(InfluenceWeightTest, GrowsWithDistanceUpToOneAndAHalfAverages) {
    struct Case {
        double distance, average, expected;
    };
    const Case cases[] = {
        {0.0, 1.0, 0.0},
        {0.0, 0.0, 0.0},
        {0.0, 123.0, 0.0},
        {0.25, 1.0, 0.5},
        {1.5, 1.0, std::sqrt(1.5)},            // the bound itself still counts
        {std::nextafter(1.5, 2.0), 1.0, 0.0},  // just above it
        {2.0, 1.0, 0.0},
        {3.0, 2.0, std::sqrt(3.0)},
        {1e-12, 0.0, 0.0},  // any distance beyond a zero average
    };
    for (const Case& c : cases) {
        EXPECT_EQ(InfluenceWeight(c.distance, c.average), c.expected)
            << "distance " << c.distance << ", average " << c.average;
    }
}

TEST(InfluenceWeightTest, NormalizeDividesBySumOnlyWhenPositive) {
    InfluenceList list{{3, 1.0}, {7, 3.0}};
    NormalizeWeights(list);
    EXPECT_EQ(list, (InfluenceList{{3, 0.25}, {7, 0.75}}));
    // With a sum of 0 the division would give 0 / 0, NaN, so such a list has to stay as it is.
    InfluenceList zeros{{1, 0.0}};
    NormalizeWeights(zeros);
    EXPECT_EQ(zeros, (InfluenceList{{1, 0.0}}));
}

}  // namespace
