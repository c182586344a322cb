#pragma once
// A fixed-size circular byte buffer. One slot always stays empty, so a buffer of capacity N
// holds at most N bytes. Receiving writes straight into the storage (GetData, GetEndIndex,
// GetContinuousFreeSize, then AddSize); a read that lies in one piece hands out the storage
// itself, and only a read that wraps copies.
#include <cstdint>
#include <vector>

namespace client {

class LoopByteArray {
public:
    explicit LoopByteArray(int32_t capacity);

    uint8_t* GetData();
    int32_t GetEndIndex();
    int32_t GetMaxCapacity();
    int32_t GetSize();
    int32_t GetFreeSize();
    bool IsFull();
    int32_t GetContinuousFreeSize();
    void AddSize(int32_t size);
    void RemoveSize(int32_t size);
    // The first two stored bytes as a big-endian number; 0 (and nothing consumed) when fewer
    // than two are stored.
    uint16_t GetShort(bool remove);
    // The first `size` stored bytes: the storage itself with startIndex set when they lie in one
    // piece, otherwise a copy (valid until the next wrapped read) with startIndex 0. Null when
    // fewer than `size` bytes are stored. After a removal the bytes count as free: use them
    // before anything is stored again.
    const uint8_t* Get(int32_t& startIndex, int32_t size, bool remove);
    // Copies all of data in behind the stored bytes, or nothing (false) when it does not fit.
    bool AddData(const uint8_t* data, int32_t length);

private:
    const uint8_t* Get(int32_t size, bool remove);
    void Check();
    int32_t Length() const;
    void Advance(int32_t& index, int32_t by) const;

    std::vector<uint8_t> mData;
    int32_t mStartIndex = 0;
    int32_t mEndIndex = 0;
    uint8_t mByteArray2[2] = {0, 0};
    std::vector<uint8_t> mCopy;
};

}  // namespace client
