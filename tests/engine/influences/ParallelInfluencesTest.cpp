#include "engine/influences/ParallelInfluences.h"

#include <gtest/gtest.h>

#include <limits>

#include "platform/ParallelFor.h"
#include "tests/engine/influences/TableComparison.h"

namespace {

// Clothing vertex k has (7 k) mod 5 influences, each naming k, so a list shows where it came from.
InfluenceList ListOf(std::size_t k) {
    InfluenceList list;
    for (std::size_t t = 0; t < (7 * k) % 5; ++t)
        list.push_back({static_cast<int>(k), static_cast<double>(t) + 0.5});
    return list;
}

InfluenceListSteps Steps() {
    InfluenceListSteps steps;
    steps.computeRange = [](std::size_t begin, std::size_t end, InfluenceTable& out) {
        for (std::size_t k = begin; k < end; ++k) out.Append(ListOf(k));
    };
    return steps;
}

// One thread's loop: append list after list, stop as soon as the appended hold more than max.
bool OneByOne(std::size_t count, InfluenceTable& table, std::size_t max) {
    std::size_t total = 0;
    for (std::size_t k = 0; k < count; ++k) {
        const InfluenceList list = ListOf(k);
        total += list.size();
        table.Append(list);
        if (total > max)
            return false;
    }
    return true;
}

TEST(ParallelInfluencesTest, TableAndStopAreOneThreadsOnAnyCoreCount) {
    constexpr std::size_t kCount = 20000;  // a few thousand vertices past two waves
    constexpr std::size_t kAll = std::numeric_limits<std::size_t>::max();
    // The total of all lists is 40000; list k starts after about 2 k influences.
    for (std::size_t max : {kAll, std::size_t{40000}, std::size_t{39999}, std::size_t{0},
                            std::size_t{1}, std::size_t{61}, std::size_t{16383}, std::size_t{16384},
                            std::size_t{16385}, std::size_t{32768}, std::size_t{39000}}) {
        InfluenceTable expected{{{-1, 1.0}}};
        const bool expectedBounded = OneByOne(kCount, expected, max);
        for (int threads : {1, 0}) {
            SCOPED_TRACE(testing::Message() << "limit " << max << ", threads " << threads);
            platform::SetWorkerThreads(threads);
            InfluenceTable table{{{-1, 1.0}}};
            EXPECT_EQ(ComputeInfluenceLists(kCount, Steps(), table, max), expectedBounded);
            EXPECT_TRUE(SameTable(table, expected));
        }
        platform::SetWorkerThreads(0);
    }
}

}  // namespace
