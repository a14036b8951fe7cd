/*
 * Checks that InList accepts an index only from zero to one below the count, for 32-bit and 64-bit
 * signed indexes.
 */
#include "geometry/IndexInList.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

namespace {

TEST(IndexInListTest, NamesAnEntryFromZeroToOneBelowTheCount) {
    EXPECT_TRUE(InList(0, 1));
    EXPECT_TRUE(InList(2, 3));
    EXPECT_FALSE(InList(3, 3));
    EXPECT_FALSE(InList(0, 0));
    EXPECT_FALSE(InList(-1, 3)) << "a corner's absent index";
    EXPECT_FALSE(InList(std::numeric_limits<std::int32_t>::min(), 3));
    EXPECT_TRUE(InList(std::int64_t{1} << 40, (std::size_t{1} << 40) + 1));
    // The lowest 64-bit value is refused too.
    EXPECT_FALSE(InList(std::numeric_limits<std::int64_t>::min(), 3));
}

}  // namespace
