/*
 * Checks a table keyed by whole ids from 0 to 2147483647, which iterates in id order and whose
 * gaps hold no entry. Bad ids are ignored on writing and not found on reading.
 */
#include "Core/SparseTable.h"

#include "support/Testing.h"

using testing::ElementsAre;
using testing::Pair;

namespace {
std::vector<std::pair<int, char>> entries(const SparseTable<char>& table)
{
    return {table.begin(), table.end()};
}
} // namespace

TEST(SparseTable, KeepsOnlyWholeIdsInRange)
{
    SparseTable<char> table{{2147483647, 'z'}, {1, 'a'}, {0, 'o'}};
    for (const double id : {-1.0, 1.5, 2147483648.0, Numbers::NaN}) {
        table.set(id, 'x');
        table.removeAt(id);
        EXPECT_EQ(table.slot(id), nullptr);
        EXPECT_FALSE(table.contains(id));
    }
    EXPECT_THAT(entries(table), ElementsAre(Pair(0, 'o'), Pair(1, 'a'), Pair(2147483647, 'z')));
    // The length is the highest id plus one, which no longer fits in a 32-bit int.
    EXPECT_EQ(table.length(), 2147483648LL);
}

TEST(SparseTable, RemovesAndAppendsLikeAList)
{
    SparseTable<char> table{{2, 'a'}, {3, 'b'}, {4, 'c'}, {9, 'd'}};
    // Later entries move down by one, so 4 becomes 3 and 9 becomes 8; the gaps stay, and append
    // then takes 9.
    table.removeAt(3);
    EXPECT_EQ(table.append('e'), 9);
    EXPECT_THAT(entries(table), ElementsAre(Pair(2, 'a'), Pair(3, 'c'), Pair(8, 'd'), Pair(9, 'e')));
}

TEST(SparseTable, AppendingAfterTheHighestIdLosesNothing)
{
    SparseTable<char> table{{0, 'a'}, {2147483647, 'b'}};
    // No id is left above 2147483647, so the entries are packed to 0 and 1 first and the new one
    // gets 2.
    table.append('c');
    EXPECT_THAT(entries(table), ElementsAre(Pair(0, 'a'), Pair(1, 'b'), Pair(2, 'c')));
}
