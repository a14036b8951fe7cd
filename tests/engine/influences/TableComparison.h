/*
 * Gives the tests one assertion result for two whole tables, walking them in step from the number
 * of lists down to the single items, so that a failed EXPECT_TRUE prints where they part.
 */
#pragma once
// Compares influence tables exactly: the same indices in the same order and the same weights
// bit for bit. Reports the first difference only.
#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <string>

#include "engine/influences/InfluenceTable.h"

inline ::testing::AssertionResult SameTable(const InfluenceTable& actual,
                                            const InfluenceTable& expected) {
    // Checked first because the loop below uses the indices of actual on expected as well.
    if (actual.size() != expected.size()) {
        return ::testing::AssertionFailure()
               << actual.size() << " lists instead of " << expected.size();
    }
    for (std::size_t i = 0; i < actual.size(); ++i) {
        const InfluenceView a = actual[i];
        const InfluenceView e = expected[i];
        if (a.size() != e.size()) {
            return ::testing::AssertionFailure()
                   << "list " << i << " holds " << a.size() << " instead of " << e.size();
        }
        for (std::size_t t = 0; t < a.size(); ++t) {
            // Comparing the bits tells 0.0 from -0.0 and lets a NaN equal the same NaN, neither of
            // which == would do.
            if (a[t].vertexIndex != e[t].vertexIndex ||
                std::bit_cast<std::uint64_t>(a[t].weight) !=
                    std::bit_cast<std::uint64_t>(e[t].weight)) {
                // Weights print with the stream's default six digits, so two that differ in their
                // last bits can look alike here.
                return ::testing::AssertionFailure()
                       << "list " << i << " item " << t << ": (" << a[t].vertexIndex << ", "
                       << a[t].weight << ") instead of (" << e[t].vertexIndex << ", " << e[t].weight
                       << ")";
            }
        }
    }
    return ::testing::AssertionSuccess();
}
