/*
 * Stores bytes in a ring between a start index, moved by reads, and an end index, moved by writes.
 * Equal indices mean empty, so one slot is kept free to tell a full ring from an empty one. Data
 * enters through AddData, or is written directly into the storage and then committed with AddSize;
 * it leaves through GetShort, Get or RemoveSize. Nothing here locks, so callers must not use one
 * buffer from two threads at once.
 */
#include "net/LoopByteArray.h"

#include <cstring>
#include <string>

#include "core/Hotfix.h"
#include "core/Log.h"

namespace client {

LoopByteArray::LoopByteArray(int32_t capacity) {
    // The extra slot is the one that stays empty: capacity 8 allocates 9 bytes. A capacity of zero
    // or less leaves no storage, which the other methods test for.
    if (capacity > 0) mData.assign(static_cast<size_t>(capacity) + 1, 0);
    HOTFIX_CTOR(LoopByteArray, 0, capacity);
}

int32_t LoopByteArray::Length() const {
    HOTFIX_FN(LoopByteArray, Length, 0);
    return static_cast<int32_t>(mData.size());
}

void LoopByteArray::Advance(int32_t& index, int32_t by) const {
    HOTFIX_VOID(LoopByteArray, Advance, 0, index, by);
    // One subtraction is enough because callers step by no more than the stored or free size,
    // which is below Length().
    index += by;
    if (index >= Length()) index -= Length();
}

void LoopByteArray::Check() {
    HOTFIX_VOID(LoopByteArray, Check, 0);
    if (mData.empty()) {
        if (mStartIndex != 0 || mEndIndex != 0) Log::Assert(false);
        return;
    }
    if (mStartIndex < 0 || mStartIndex >= Length() || mEndIndex < 0 || mEndIndex >= Length()) Log::Assert(false);
}

uint8_t* LoopByteArray::GetData() {
    HOTFIX_FN(LoopByteArray, GetData, 0);
    Check();
    return mData.empty() ? nullptr : mData.data();
}

int32_t LoopByteArray::GetEndIndex() {
    HOTFIX_FN(LoopByteArray, GetEndIndex, 0);
    Check();
    return mEndIndex;
}

int32_t LoopByteArray::GetMaxCapacity() {
    HOTFIX_FN(LoopByteArray, GetMaxCapacity, 0);
    Check();
    return mData.empty() ? 0 : Length() - 1;
}

int32_t LoopByteArray::GetSize() {
    HOTFIX_FN(LoopByteArray, GetSize, 0);
    Check();
    if (mData.empty()) return 0;
    // With 9 slots, start 7 and end 2, the data wraps: 2 + 9 - 7 = 4 bytes.
    return mEndIndex >= mStartIndex ? mEndIndex - mStartIndex : mEndIndex + Length() - mStartIndex;
}

int32_t LoopByteArray::GetFreeSize() {
    HOTFIX_FN(LoopByteArray, GetFreeSize, 0);
    Check();
    return GetMaxCapacity() - GetSize();
}

bool LoopByteArray::IsFull() {
    HOTFIX_FN(LoopByteArray, IsFull, 0);
    Check();
    return GetSize() >= GetMaxCapacity();
}

int32_t LoopByteArray::GetContinuousFreeSize() {
    HOTFIX_FN(LoopByteArray, GetContinuousFreeSize, 0);
    Check();
    if (mData.empty()) return 0;
    int32_t limit;
    // Free space in one piece stops one slot short of the start. When the start is 0, the last
    // slot must stay empty instead, since filling it would wrap the end onto the start and make a
    // full ring look empty.
    if (mEndIndex < mStartIndex)
        limit = mStartIndex - 1;
    else
        limit = mStartIndex == 0 ? Length() - 1 : Length();
    int32_t free = limit - mEndIndex;
    return free < 0 ? 0 : free;
}

void LoopByteArray::AddSize(int32_t size) {
    HOTFIX_VOID(LoopByteArray, AddSize, 0, size);
    Check();
    if (size < 1) {
        Log::LogError("size should be positive: " + std::to_string(size));
        return;
    }
    if (mData.empty()) {
        Log::LogError("mData is null");
        return;
    }
    if (GetSize() + size > GetMaxCapacity()) {
        Log::LogError("exceeds buffer's max xize: " + std::to_string(GetSize()) + " + " + std::to_string(size) + " > " +
                      std::to_string(GetMaxCapacity()));
        return;
    }
    // Only the index moves; the bytes must already have been written at the old end index.
    Advance(mEndIndex, size);
}

void LoopByteArray::RemoveSize(int32_t size) {
    HOTFIX_VOID(LoopByteArray, RemoveSize, 0, size);
    Check();
    if (size < 1) {
        Log::LogError("size should be positive: " + std::to_string(size));
        return;
    }
    if (mData.empty()) {
        Log::LogError("mData is null");
        return;
    }
    if (GetSize() < size) {
        Log::LogError("exceeds buffer's data size: " + std::to_string(size) + " > " + std::to_string(GetSize()));
        return;
    }
    Advance(mStartIndex, size);
}

uint16_t LoopByteArray::GetShort(bool remove) {
    HOTFIX_FN(LoopByteArray, GetShort, 0, remove);
    Check();
    if (GetSize() < 2) return 0;
    mByteArray2[0] = mData[static_cast<size_t>(mStartIndex)];
    // The second byte may sit in slot 0 when the first is in the last slot.
    mByteArray2[1] = mData[static_cast<size_t>(mStartIndex == Length() - 1 ? 0 : mStartIndex + 1)];
    if (remove) Advance(mStartIndex, 2);
    return static_cast<uint16_t>(mByteArray2[0] * 256 + mByteArray2[1]);
}

const uint8_t* LoopByteArray::Get(int32_t& startIndex, int32_t size, bool remove) {
    HOTFIX_FN(LoopByteArray, Get, 0, startIndex, size, remove);
    Check();
    startIndex = 0;
    if (size < 0 || GetSize() < size) return nullptr;
    // A read ending exactly at the last slot still counts as one piece; only one going past it
    // needs the copy.
    if (mStartIndex + size > Length()) return Get(size, remove);
    startIndex = mStartIndex;
    if (remove) Advance(mStartIndex, size);
    return mData.data();
}

const uint8_t* LoopByteArray::Get(int32_t size, bool remove) {
    HOTFIX_FN(LoopByteArray, Get, 1, size, remove);
    Check();
    if (size < 0 || GetSize() < size) return nullptr;
    mCopy.assign(static_cast<size_t>(size), 0);
    // With 9 slots, start 7 and size 4, two bytes come from slots 7 and 8, then two from slots 0
    // and 1.
    int32_t first = std::min(size, Length() - mStartIndex);
    std::memcpy(mCopy.data(), mData.data() + mStartIndex, static_cast<size_t>(first));
    if (size > first) std::memcpy(mCopy.data() + first, mData.data(), static_cast<size_t>(size - first));
    if (remove) Advance(mStartIndex, size);
    return mCopy.data();
}

bool LoopByteArray::AddData(const uint8_t* data, int32_t length) {
    HOTFIX_FN(LoopByteArray, AddData, 0, data, length);
    Check();
    if (!data || length <= 0) {
        Log::LogError("data is empty");
        // Empty input is logged yet counts as success, so false means only a lack of room.
        return true;
    }
    if (GetSize() + length > GetMaxCapacity()) {
        Log::LogError("Not enough room for data: " + std::to_string(length) + " + " + std::to_string(GetSize()) + " > " +
                      std::to_string(GetMaxCapacity()));
        return false;
    }
    int32_t c = GetContinuousFreeSize();
    if (length < c) {
        std::memcpy(mData.data() + mEndIndex, data, static_cast<size_t>(length));
    } else {
        std::memcpy(mData.data() + mEndIndex, data, static_cast<size_t>(c));
        // With 9 slots, start 5 and end 7, adding 4 bytes puts two in slots 7 and 8 and two in
        // slots 0 and 1, leaving the end at 2. If the free space does not wrap, the room check
        // above ensures length equals c here, and this copies nothing.
        std::memcpy(mData.data(), data + c, static_cast<size_t>(length - c));
    }
    Advance(mEndIndex, length);
    Check();
    return true;
}

}  // namespace client
