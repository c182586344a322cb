#pragma once
// Appends protocol-buffer encoded values to a growable byte buffer.
//
// The writer knows nothing of records: a codec writes a field header, then the value, and
// brackets a nested record between StartSubItem and EndSubItem, which puts the varint length
// in front of the nested bytes. After the first failure (Fail) every write is ignored, so the
// buffer ends exactly where the failure happened.

#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include "protocol/wire/WireError.h"
#include "protocol/wire/WireFormat.h"

namespace tvrprotocol {

class WireWriter {
public:
    // Opaque bracket of one nested length-delimited value.
    struct SubItemToken {
        size_t bodyStart = 0;
        uint32_t depth = 0;
    };

    WireWriter() = default;
    // Writes into storage, whose bytes are overwritten: a buffer kept from an earlier writer
    // (ReleaseStorage), so that a writer need not grow its own.
    explicit WireWriter(std::vector<uint8_t>&& storage) : mBuffer(std::move(storage)) {}

    void WriteFieldHeader(uint32_t fieldNumber, WireType type) { WriteVarint(MakeFieldKey(fieldNumber, type)); }
    void WriteVarint(uint64_t value) {
        if (!Ok()) return;
        mPos = static_cast<size_t>(PutVarint(Room(MAX_VARINT_BYTES), value) - mBuffer.data());
    }
    // A varint field whole, key and value: the same bytes as WriteFieldHeader(fieldNumber,
    // Varint) and WriteVarint(value), in one step.
    [[gnu::always_inline]] void WriteVarintField(uint32_t fieldNumber, uint64_t value) {
        if (!Ok()) return;
        uint8_t* p = Room(2 * MAX_VARINT_BYTES);
        p = PutVarint(p, MakeFieldKey(fieldNumber, WireType::Varint));
        mPos = static_cast<size_t>(PutVarint(p, value) - mBuffer.data());
    }
    void WriteUInt32(uint32_t value) { WriteVarint(value); }
    // Negative values are sign-extended to 64 bits, so they take ten bytes.
    void WriteInt32(int32_t value) { WriteVarint(static_cast<uint64_t>(static_cast<int64_t>(value))); }
    void WriteUInt64(uint64_t value) { WriteVarint(value); }
    void WriteBool(bool value) { WriteVarint(value ? 1u : 0u); }
    void WriteFixed32(uint32_t value);
    void WriteFixed64(uint64_t value);
    void WriteFloat(float value);
    void WriteDouble(double value);
    // Length and bytes; the text is written as given (it is UTF-8 already).
    void WriteString(std::string_view text);
    void WriteBytes(std::span<const uint8_t> bytes);
    // A length-delimited field whole, key, length and bytes, in one step.
    void WriteBytesField(uint32_t fieldNumber, const void* data, size_t size);

    SubItemToken StartSubItem() {
        if (!Ok()) return {};
        // One placeholder byte covers bodies below 128 bytes, the common case; EndSubItem widens it.
        *Room(1) = 0;
        ++mPos;
        return {mPos, ++mDepth};
    }
    // The key of a length-delimited field and the start of its sub-item, in one step.
    [[gnu::always_inline]] SubItemToken StartSubItemField(uint32_t fieldNumber) {
        if (!Ok()) return {};
        uint8_t* p = PutVarint(Room(MAX_VARINT_BYTES + 1), MakeFieldKey(fieldNumber, WireType::LengthDelimited));
        *p++ = 0;
        mPos = static_cast<size_t>(p - mBuffer.data());
        return {mPos, ++mDepth};
    }
    [[gnu::always_inline]] void EndSubItem(const SubItemToken& token) {
        if (Ok() && token.depth == mDepth && token.bodyStart != 0 && token.bodyStart <= mPos &&
            mPos - token.bodyStart < 0x80) {
            --mDepth;
            mBuffer[token.bodyStart - 1] = static_cast<uint8_t>(mPos - token.bodyStart);
            return;
        }
        EndSubItemSlow(token);
    }

    // For a codec that writes several values in one go: room for count bytes at the write
    // position, which it fills and hands back with Commit(end of what it wrote).
    uint8_t* Reserve(size_t count) { return Room(count); }
    void Commit(uint8_t* end) { mPos = static_cast<size_t>(end - mBuffer.data()); }
    // The bytes of a varint at p, for such a codec.
    static uint8_t* PutVarintAt(uint8_t* p, uint64_t value) { return PutVarint(p, value); }

    // Copies retained unknown fields unchanged; nothing when there are none.
    void AppendExtensionData(const ExtensionData* data);
    void AppendRaw(std::span<const uint8_t> bytes);

    void Fail(WireError error);
    bool Ok() const { return mError.Ok(); }
    const WireError& Error() const { return mError; }

    // Bytes written so far, length placeholders of open sub-items included.
    uint64_t Position() const { return mPos; }
    const std::vector<uint8_t>& Buffer() const {
        mBuffer.resize(mPos);
        return mBuffer;
    }
    std::vector<uint8_t> TakeBuffer() {
        mBuffer.resize(mPos);
        mPos = 0;
        return std::move(mBuffer);
    }
    // The bytes written so far start here.
    const uint8_t* Data() const { return mBuffer.data(); }
    // A copy of exactly the bytes written, in a buffer of their size.
    std::vector<uint8_t> CopyBytes() const { return {mBuffer.data(), mBuffer.data() + mPos}; }
    // The buffer with its room, to be handed to a later writer; this writer is empty after.
    std::vector<uint8_t> ReleaseStorage() {
        mPos = 0;
        return std::move(mBuffer);
    }
    // Empty again, as a fresh writer, keeping its buffer's room for the next bytes.
    void Restart() {
        mPos = 0;
        mDepth = 0;
        if (!mError.Ok()) mError = WireError{};
    }

private:
    static uint8_t* PutVarint(uint8_t* p, uint64_t value) {
        while (value >= 0x80) {
            *p++ = static_cast<uint8_t>(value | 0x80);
            value >>= 7;
        }
        *p++ = static_cast<uint8_t>(value);
        return p;
    }
    void EndSubItemSlow(const SubItemToken& token);
    // Where the next count bytes go: the buffer grows ahead of the bytes written, so that a
    // value is stored without a check per byte.
    uint8_t* Room(size_t count) {
        if (mBuffer.size() - mPos < count) Grow(count);
        return mBuffer.data() + mPos;
    }
    void Grow(size_t count);

    // Bytes [0, mPos) are written; the rest is room for the next values.
    mutable std::vector<uint8_t> mBuffer;
    size_t mPos = 0;
    WireError mError;
    uint32_t mDepth = 0;
};

// A whole encode in one writer kept per thread between encodes, the bytes then copied out at
// their size: no growth of a fresh buffer for every message, one allocation per result.
namespace detail {
struct ThreadWriter {
    WireWriter writer;
    bool busy = false;  // an encode is writing with it (a nested one takes a writer of its own)
};
ThreadWriter& TheThreadWriter();
// A buffer that grew past this for an unusually large message is not kept.
inline constexpr size_t LARGEST_SCRATCH = 256 * 1024;
}  // namespace detail

}  // namespace tvrprotocol
