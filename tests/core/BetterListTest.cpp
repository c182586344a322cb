// The array-backed list: its growth steps, inserts at every kind of index, removal that keeps the
// order, the buffer handed out by ToArray, and the stable bubble sort.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "core/BetterList.h"

namespace {

using client::BetterList;

// Collects what a range-for visits, which ends at the list's size; values left in the buffer past
// it do not show up here.
std::vector<int> Items(BetterList<int>& list) {
    std::vector<int> out;
    for (int v : list) out.push_back(v);
    return out;
}

// Builds through Add, so even a short list has a buffer of 32 slots. Tests that index past the
// size rely on that.
BetterList<int> Of(std::initializer_list<int> items) {
    BetterList<int> list;
    for (int v : items) list.Add(v);
    return list;
}

TEST(BetterList, GrowsTo32ThenDoublesAndClearKeepsTheBuffer) {
    BetterList<int> list;
    EXPECT_EQ(list.buffer, nullptr);
    // The first Add makes the buffer; an untouched list has none.
    list.Add(0);
    EXPECT_EQ(list.Capacity(), 32);
    for (int i = 1; i < 32; ++i) list.Add(i);
    EXPECT_EQ(list.Capacity(), 32);
    list.Add(32);  // the 33rd
    EXPECT_EQ(list.Capacity(), 64);
    EXPECT_EQ(list.size, 33);
    EXPECT_EQ(list[0], 0);
    EXPECT_EQ(list[32], 32);

    // Remembers the buffer, so that the checks after Clear can tell reuse from a new buffer of the
    // same size.
    auto kept = list.buffer;
    list.Clear();
    EXPECT_EQ(list.size, 0);
    list.Add(7);
    EXPECT_EQ(list.buffer, kept);
    EXPECT_EQ(list[0], 7);
    EXPECT_EQ(list[1], 1);  // past size the old values stay

    // Unlike Clear, Release gives up the buffer as well, and the list is back in the state it was
    // made in.
    list.Release();
    EXPECT_EQ(list.buffer, nullptr);
    EXPECT_EQ(list.size, 0);
}

TEST(BetterList, InsertOutsideTheElementsAppends) {
    // 3 is the size itself, the first index that is no longer an element; -1 and 1000 are far
    // outside. None of them throws or leaves a gap.
    for (int index : {3, -1, 1000}) {
        BetterList<int> list = Of({1, 2, 3});
        list.Insert(index, 9);
        EXPECT_EQ(Items(list), (std::vector<int>{1, 2, 3, 9})) << index;
    }
    BetterList<int> list = Of({1, 2, 3});
    list.Insert(1, 9);
    EXPECT_EQ(Items(list), (std::vector<int>{1, 9, 2, 3}));

    BetterList<int> full;
    // All 32 slots are taken, so the insert has to grow the buffer before it shifts. The old last
    // value 31 moves from slot 31 to slot 32.
    for (int i = 0; i < 32; ++i) full.Add(i);
    full.Insert(0, -5);
    EXPECT_EQ(full.Capacity(), 64);
    EXPECT_EQ(full.size, 33);
    EXPECT_EQ(full[0], -5);
    EXPECT_EQ(full[32], 31);
}

TEST(BetterList, RemoveKeepsTheOrderAndClearsFreedSlots) {
    BetterList<std::string> list;
    for (const char* s : {"a", "b", "c", "b"}) list.Add(s);
    EXPECT_TRUE(list.Contains("c"));
    EXPECT_EQ(list.IndexOf("b"), 1);
    // Takes out index 1 and closes the gap: a, b, c, b becomes a, c, b, and the later "b" moves
    // from slot 3 to slot 2.
    EXPECT_TRUE(list.Remove("b"));  // the first hit only
    EXPECT_EQ(list.size, 3);
    EXPECT_EQ(list[0], "a");
    EXPECT_EQ(list[1], "c");
    EXPECT_EQ(list[2], "b");
    EXPECT_EQ(list[3], "");  // the slot at the new size is cleared
    EXPECT_FALSE(list.Remove("z"));

    list.RemoveAt(0);
    EXPECT_EQ(list[0], "c");
    list.RemoveAt(5);  // silently nothing
    list.RemoveAt(-1);
    EXPECT_EQ(list.size, 2);

    // Pop takes the last element and empties its slot too, so no old value stays behind the size.
    EXPECT_EQ(list.Pop(), "b");
    EXPECT_EQ(list[1], "");
    EXPECT_EQ(list.Pop(), "c");
    // An empty list gives a default value, "" here and 0 for int, and no exception. A caller that
    // may hold such values has to look at the size first.
    EXPECT_EQ(list.Pop(), "");  // empty: the empty value
    EXPECT_EQ(list.size, 0);

    // A list that never had a buffer: each of these calls has to cope with that and not only with
    // a size of 0.
    BetterList<int> none;
    EXPECT_FALSE(none.Contains(0));
    EXPECT_EQ(none.IndexOf(0), -1);
    EXPECT_FALSE(none.Remove(0));
    EXPECT_EQ(none.Pop(), 0);
}

TEST(BetterList, IndexerReachesTheWholeBufferAndNoFurther) {
    BetterList<int> list = Of({4});
    // The index is checked against the buffer (32 slots after the first Add) and not against the
    // size, which is 1.
    list[31] = 8;  // past size, inside the buffer
    EXPECT_EQ(list[31], 8);
    EXPECT_THROW(list[32], std::out_of_range);
    EXPECT_THROW(list[-1], std::out_of_range);
    BetterList<int> none;
    // Without a buffer even index 0 is out of range.
    EXPECT_THROW(none[0], std::out_of_range);
}

TEST(BetterList, ToArrayTrimsAndHandsOutTheListsOwnBuffer) {
    BetterList<int> list = Of({1, 2, 3});
    // Cuts the buffer from 32 slots to the 3 in use and returns that same buffer. List and caller
    // share it, so the write through the list below shows in the array.
    auto array = list.ToArray();
    ASSERT_NE(array, nullptr);
    EXPECT_EQ(array->size(), 3u);
    EXPECT_EQ(array, list.buffer);
    list[0] = 10;
    EXPECT_EQ((*array)[0], 10);
    list.Add(4);  // full: grows to max(2 * 3, 32)
    EXPECT_EQ(list.Capacity(), 32);

    BetterList<int> empty;
    empty.Add(1);
    empty.Clear();
    // With no elements the result is null and not an empty array, even though a buffer existed;
    // callers have to check for it.
    EXPECT_EQ(empty.ToArray(), nullptr);
    EXPECT_EQ(empty.buffer, nullptr);
}

TEST(BetterList, EnumerationReadsTheSizeAtEachStep) {
    BetterList<int> list = Of({1, 2, 3, 4});
    std::vector<int> seen;
    for (int v : list) {
        seen.push_back(v);
        // At 2 the last element, 4, is removed and the size drops to 3, so the loop still visits 3
        // and then ends. An end fixed at the start would have gone on into the freed slot.
        if (v == 2) list.RemoveAt(list.size - 1);
    }
    EXPECT_EQ(seen, (std::vector<int>{1, 2, 3}));
    BetterList<int> none;
    for (int v : none) ADD_FAILURE() << v;
}

TEST(BetterList, SortIsStableAndInPlace) {
    BetterList<std::pair<int, char>> list;
    for (auto p : {std::pair{3, 'a'}, {1, 'b'}, {3, 'c'}, {2, 'd'}, {1, 'e'}, {0, 'f'}}) list.Add(p);
    auto buffer = list.buffer;
    // Only the sign of the result counts. Subtraction is fine for small keys like these; for ints
    // far apart it could overflow.
    list.Sort([](const auto& l, const auto& r) { return l.first - r.first; });
    std::string order;
    for (const auto& p : list) order += p.second;
    // By key: f (0), b and e (1), d (2), a and c (3). Within equal keys the order of adding stays,
    // b before e and a before c.
    EXPECT_EQ(order, "fbedac");
    EXPECT_EQ(list.buffer, buffer);

    // Worst case, reversed.
    BetterList<int> reversed = Of({5, 4, 3, 2, 1});
    // All 10 pairs of the 5 values are out of order, so the sort may not stop before its last
    // pass.
    reversed.Sort([](int l, int r) { return l - r; });
    EXPECT_EQ(Items(reversed), (std::vector<int>{1, 2, 3, 4, 5}));
}

}  // namespace
