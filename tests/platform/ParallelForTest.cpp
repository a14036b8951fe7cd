/*
 * Splits index ranges over worker threads and checks that the work is complete and that failures
 * come out in a fixed order. The fixture sets the worker count from the parameter before each test
 * and puts it back to 0 afterwards, the setting the suite names AllCores. Both tests therefore run
 * with one worker, with all cores and with three.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "platform/ParallelFor.h"

namespace {

class ParallelForTest : public testing::TestWithParam<int> {
  protected:
    void SetUp() override { platform::SetWorkerThreads(GetParam()); }
    void TearDown() override { platform::SetWorkerThreads(0); }
};

TEST_P(ParallelForTest, EveryIndexOnceInRangesOfAtMostTheGrain) {
    for (std::size_t count : {0u, 1u, 7u, 64u, 1001u}) {
        std::vector<int> seen(count, 0);
        std::vector<char> tooLong(count, 0);
        platform::ParallelFor(count, 8, [&](std::size_t begin, std::size_t end) {
            // The vector holds char because ranges may run at the same time: neighbouring
            // vector<bool> flags share a byte, and writing them from two threads would be a data
            // race. A count of 0 must not call this at all, as index 0 would not exist. With 1001
            // the last range holds the single index 1000.
            tooLong[begin] = end - begin > 8 || begin % 8 != 0;
            for (std::size_t i = begin; i < end; ++i) ++seen[i];
        });
        EXPECT_EQ(seen, std::vector<int>(count, 1)) << count;
        EXPECT_EQ(tooLong, std::vector<char>(count, 0)) << count;
    }
}

TEST_P(ParallelForTest, TheFirstFailureInIndexOrderIsRethrownAfterAllRanges) {
    std::vector<int> ran(100, 0);
    try {
        platform::ParallelFor(100, 10, [&](std::size_t begin, std::size_t end) {
            for (std::size_t i = begin; i < end; ++i) ran[i] = 1;
            // Two ranges fail, and the one at 30 must win even if the one at 70 finishes first.
            if (begin == 30 || begin == 70)
                throw std::runtime_error("range " + std::to_string(begin));
        });
        FAIL() << "nothing was thrown";
    } catch (const std::runtime_error& error) {
        EXPECT_STREQ(error.what(), "range 30");
    }
    EXPECT_EQ(ran, std::vector<int>(100, 1));
}

INSTANTIATE_TEST_SUITE_P(Threads, ParallelForTest, testing::Values(1, 0, 3),
                         [](const auto& paramInfo) {
                             return paramInfo.param == 0
                                        ? std::string("AllCores")
                                        : std::to_string(paramInfo.param) + "Threads";
                         });

}  // namespace
