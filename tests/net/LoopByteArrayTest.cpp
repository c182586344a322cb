/*
 * Drives a ring buffer of bytes through adds, removals, reads and direct writes, and checks its
 * sizes, indexes and logged errors. The storage is one byte longer than the capacity, so a full
 * ring still has its end index one slot short of its start, and equal indexes mean empty. Data
 * enters by AddData, or by a write at the end index followed by AddSize; it leaves by RemoveSize,
 * or by a Get or GetShort told to remove. The fixture's helpers turn this interface of pointers
 * and offsets into vectors that can be compared.
 */
#include <gtest/gtest.h>

#include <numeric>
#include <vector>

#include "net/LoopByteArray.h"
#include "support/EngineFixture.h"

namespace {

using client::LoopByteArray;

class LoopByteArrayTest : public testsupport::EngineTest {
protected:
    // Counts up from `first`, so a byte tells its place in the input: Bytes(4, 10) is 10 11 12 13.
    static std::vector<uint8_t> Bytes(int n, int first = 1) {
        std::vector<uint8_t> v(static_cast<size_t>(n));
        std::iota(v.begin(), v.end(), static_cast<uint8_t>(first));
        return v;
    }
    static bool Add(LoopByteArray& b, const std::vector<uint8_t>& v) {
        return b.AddData(v.data(), static_cast<int32_t>(v.size()));
    }
    // Get returns a base pointer and sets `start` to the offset of the first byte, so the data
    // begins at p + start. A null result becomes an empty vector, which fails a comparison with
    // expected bytes.
    static std::vector<uint8_t> Read(LoopByteArray& b, int n, bool remove) {
        int32_t start = -1;
        const uint8_t* p = b.Get(start, n, remove);
        if (!p) return {};
        return std::vector<uint8_t>(p + start, p + start + n);
    }
};

// Each case: capacity, a script of operations, the size and continuous free size after it.
TEST_F(LoopByteArrayTest, SizesAcrossWrapAround) {
    struct Case {
        const char* name;
        int capacity;
        int add1, remove, add2;
        // `continuousFree` counts the slots writable in one piece from the end index. Adding 3 and
        // removing 2 in the five slots leaves start 2 and end 3: slots 3 and 4 make 2 in one
        // piece, while 3 bytes are free in all.
        int size, continuousFree;
        bool full;
    } cases[] = {
        {"empty", 4, 0, 0, 0, 0, 4, false},
        {"exactly full from start", 4, 4, 0, 0, 4, 0, true},
        {"partly used, start moved", 4, 3, 2, 0, 1, 2, false},
        {"wrapped and full", 4, 3, 2, 3, 4, 0, true},
        {"wrapped with room", 4, 4, 3, 1, 2, 2, false},
        {"drained after wrap", 4, 4, 4, 0, 0, 1, false},
    };
    for (const auto& c : cases) {
        LoopByteArray b(c.capacity);
        // Zero steps are skipped, since an empty add or a removal of 0 logs an error and the
        // console must be empty at the end.
        if (c.add1) {
            ASSERT_TRUE(Add(b, Bytes(c.add1))) << c.name;
        }
        if (c.remove) b.RemoveSize(c.remove);
        if (c.add2) {
            ASSERT_TRUE(Add(b, Bytes(c.add2, 50))) << c.name;
        }
        EXPECT_EQ(b.GetSize(), c.size) << c.name;
        EXPECT_EQ(b.GetContinuousFreeSize(), c.continuousFree) << c.name;
        EXPECT_EQ(b.IsFull(), c.full) << c.name;
        EXPECT_EQ(b.GetFreeSize(), c.capacity - c.size) << c.name;
    }
    EXPECT_TRUE(Console().empty());
}

TEST_F(LoopByteArrayTest, WrappedBytesComeBackInOrder) {
    LoopByteArray b(5);
    ASSERT_TRUE(Add(b, Bytes(4)));   // 1 2 3 4
    b.RemoveSize(3);                 // 4
    ASSERT_TRUE(Add(b, Bytes(4, 10)));  // 4 10 11 12 13, wrapping
    EXPECT_TRUE(b.IsFull());
    EXPECT_EQ(Read(b, 5, false), (std::vector<uint8_t>{4, 10, 11, 12, 13}));
    int32_t start = -1;
    EXPECT_NE(b.Get(start, 5, false), b.GetData());  // a wrapped read is a copy
    EXPECT_EQ(start, 0);
    // Of the six slots, 3 and 4 hold these two bytes; the next three start in slot 5 and go on in
    // 0 and 1. The two reads so remove once in one piece and once across the wrap.
    EXPECT_EQ(Read(b, 2, true), (std::vector<uint8_t>{4, 10}));
    EXPECT_EQ(Read(b, 3, true), (std::vector<uint8_t>{11, 12, 13}));
    EXPECT_EQ(b.GetSize(), 0);
}

TEST_F(LoopByteArrayTest, OnePieceReadHandsOutTheStorage) {
    LoopByteArray b(4);
    ASSERT_TRUE(Add(b, Bytes(3)));
    b.RemoveSize(1);
    ASSERT_TRUE(Add(b, Bytes(2, 7)));  // stored: 2 3 7 | 8 at index 0
    b.RemoveSize(1);                   // start at 2
    int32_t start = -1;
    // Bytes from index 2 to the end of the storage (length 5): 3 7 and then 8 wraps.
    const uint8_t* p = b.Get(start, 2, true);
    // Removal moves the start index without clearing the bytes, so they can still be read through
    // the pointer afterwards.
    EXPECT_EQ(p, b.GetData());
    EXPECT_EQ(start, 2);
    EXPECT_EQ(p[start], 3);
    EXPECT_EQ(p[start + 1], 7);
    // Bytes reaching exactly the end leave the start at 0.
    LoopByteArray e(4);
    // Four bytes fill slots 0 to 3; after both removals start and end meet at 4. The emptied ring
    // keeps its indexes there, so the 9 lands in slot 4, not in slot 0.
    ASSERT_TRUE(Add(e, Bytes(4)));
    e.RemoveSize(2);
    ASSERT_TRUE(e.Get(start, 2, true));
    EXPECT_EQ(start, 2);
    EXPECT_EQ(e.GetSize(), 0);
    ASSERT_TRUE(Add(e, Bytes(1, 9)));
    EXPECT_EQ(e.GetData()[4], 9);  // the next byte goes where the start was left
}

TEST_F(LoopByteArrayTest, ShortPeekAndRemove) {
    LoopByteArray b(4);
    ASSERT_TRUE(Add(b, {0x12}));
    // A short needs two bytes: with one held, the call returns 0 and removes nothing, even when
    // told to.
    EXPECT_EQ(b.GetShort(true), 0);
    EXPECT_EQ(b.GetSize(), 1);
    ASSERT_TRUE(Add(b, {0x34, 0x00, 0x00}));
    b.RemoveSize(2);              // start at 2: 00 00
    ASSERT_TRUE(Add(b, {0xAB, 0xCD}));  // index 4 then 0
    b.RemoveSize(2);              // start at 4, the last slot
    // High byte first, across the wrap: 0xAB from slot 4, 0xCD from slot 0. The peek leaves both
    // for the removing call that follows.
    EXPECT_EQ(b.GetShort(false), 0xABCD);
    EXPECT_EQ(b.GetShort(true), 0xABCD);
    EXPECT_EQ(b.GetSize(), 0);
}

TEST_F(LoopByteArrayTest, RefusalsAreLoggedAndChangeNothing) {
    struct Case {
        const char* name;
        std::function<void(LoopByteArray&)> op;
        // AddSize prints the held size first (2 + 3 > 4), AddData the new length first (3 + 2 >
        // 4). Empty data logs an error, yet AddData returns true for it.
        const char* error;
    } cases[] = {
        {"remove zero", [](LoopByteArray& b) { b.RemoveSize(0); }, "size should be positive: 0"},
        {"add size negative", [](LoopByteArray& b) { b.AddSize(-2); }, "size should be positive: -2"},
        {"remove too much", [](LoopByteArray& b) { b.RemoveSize(3); }, "exceeds buffer's data size: 3 > 2"},
        {"add size too much", [](LoopByteArray& b) { b.AddSize(3); }, "exceeds buffer's max xize: 2 + 3 > 4"},
        {"data too long", [](LoopByteArray& b) { EXPECT_FALSE(Add(b, Bytes(3))); }, "Not enough room for data: 3 + 2 > 4"},
        {"empty data", [](LoopByteArray& b) { EXPECT_TRUE(b.AddData(nullptr, 0)); }, "data is empty"},
    };
    for (const auto& c : cases) {
        LoopByteArray b(4);
        ASSERT_TRUE(Add(b, Bytes(2)));
        ClearConsole();
        c.op(b);
        EXPECT_EQ(ConsoleCount(engine::LogType::Error, c.error), 1) << c.name;
        EXPECT_EQ(b.GetSize(), 2) << c.name;
        EXPECT_EQ(Read(b, 2, false), Bytes(2)) << c.name;
    }
}

TEST_F(LoopByteArrayTest, NoStorage) {
    for (int capacity : {0, -5}) {
        LoopByteArray b(capacity);
        ClearConsole();
        EXPECT_EQ(b.GetSize(), 0);
        EXPECT_EQ(b.GetMaxCapacity(), 0);
        EXPECT_EQ(b.GetContinuousFreeSize(), 0);
        EXPECT_EQ(b.GetData(), nullptr);
        b.AddSize(1);
        b.RemoveSize(1);
        // One from AddSize and one from RemoveSize; the getters before them add none.
        EXPECT_EQ(ConsoleCount(engine::LogType::Error, "mData is null"), 2);
        EXPECT_FALSE(Add(b, Bytes(1)));
        // A negative capacity counts as 0 here, so both capacities give the same message.
        EXPECT_EQ(ConsoleCount(engine::LogType::Error, "Not enough room for data: 1 + 0 > 0"), 1);
    }
}

TEST_F(LoopByteArrayTest, ReceivePatternWritesStraightIntoStorage) {
    LoopByteArray b(8);
    ASSERT_TRUE(Add(b, Bytes(6)));
    b.RemoveSize(5);
    int32_t room = b.GetContinuousFreeSize();
    ASSERT_EQ(room, 3);  // indexes 6..8 before the wrap
    uint8_t* dst = b.GetData() + b.GetEndIndex();
    for (int i = 0; i < room; ++i) dst[i] = static_cast<uint8_t>(100 + i);
    // The bytes written directly count as data only after this call, which moves the end index
    // from 6 by 3, wrapping it to 0.
    b.AddSize(room);
    EXPECT_EQ(b.GetEndIndex(), 0);
    EXPECT_EQ(Read(b, 4, false), (std::vector<uint8_t>{6, 100, 101, 102}));
}

}  // namespace
