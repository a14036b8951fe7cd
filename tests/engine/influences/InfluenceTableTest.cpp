/*
 * Exercises a table of influence lists that is filled by appending and read through views, by
 * index or in order. Empty lists count as lists and must keep their place. The tests build a table
 * from the same sample lists, then change it by writing into appended room, truncating or moving,
 * and compare it with one built directly.
 */
#include "engine/influences/InfluenceTable.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace {

// Lists of several lengths, empty ones among them (first, inside and last).
const std::vector<InfluenceList> kLists = {{},         {{4, 0.25}, {9, 0.75}},           {},
                                           {{1, 1.0}}, {{2, 0.5}, {3, 0.25}, {7, 0.25}}, {}};

InfluenceTable Appended(const std::vector<InfluenceList>& lists) {
    InfluenceTable table;
    for (const InfluenceList& list : lists) table.Append(list);
    return table;
}

TEST(InfluenceTableTest, EveryListReadsBackAsAppendedByIndexAndInOrder) {
    const InfluenceTable table = Appended(kLists);
    ASSERT_EQ(table.size(), kLists.size());
    EXPECT_EQ(table.InfluenceCount(), 6u);
    for (std::size_t i = 0; i < kLists.size(); ++i) EXPECT_EQ(table[i], InfluenceView(kLists[i]));
    std::size_t i = 0;
    for (InfluenceView list : table) EXPECT_EQ(list, InfluenceView(kLists[i++]));
    EXPECT_EQ(i, kLists.size());
}

TEST(InfluenceTableTest, AppendListGivesRoomThatTheTableKeeps) {
    InfluenceTable table = Appended({kLists[1]});
    // The span refers to the table's own storage, so what is assigned after the call shows in the
    // comparison below.
    std::span<influence> room = table.AppendList(2);
    room[0] = {5, 0.5};
    room[1] = {6, 0.5};
    EXPECT_EQ(table, (InfluenceTable{kLists[1], {{5, 0.5}, {6, 0.5}}}));
}

TEST(InfluenceTableTest, TruncateKeepsTheFirstLists) {
    // Goes one past the number of lists: keeping 7 of 6 must leave the table whole.
    for (std::size_t keep = 0; keep <= kLists.size() + 1; ++keep) {
        SCOPED_TRACE(keep);
        InfluenceTable table = Appended(kLists);
        table.Truncate(keep);
        const std::size_t kept = std::min(keep, kLists.size());
        EXPECT_EQ(table, Appended({kLists.begin(), kLists.begin() + kept}));
        table.Append(kLists[4]);  // appends after what was kept
        EXPECT_EQ(table[kept], InfluenceView(kLists[4]));
    }
}

TEST(InfluenceTableTest, MovedFromTableIsEmpty) {
    InfluenceTable table = Appended(kLists);
    InfluenceTable moved = std::move(table);
    // The language alone does not promise an empty source after a move, but the table does, for
    // lists and influence count alike.
    EXPECT_TRUE(table.empty());  // NOLINT(bugprone-use-after-move): the state is the point
    EXPECT_EQ(table.InfluenceCount(), 0u);
    EXPECT_EQ(moved, Appended(kLists));
}

}  // namespace
