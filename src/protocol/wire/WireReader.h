#pragma once
// Reads protocol-buffer encoded values from a byte span, with a bounds check on every read.
//
// A codec loops on ReadFieldHeader, which gives the next field number or 0 at the end of the
// current block, and reads each value with the typed read that suits the field. A nested
// record or a packed list is bracketed between StartSubItem and EndSubItem, which confine the
// reads to the bytes of that block. Truncated or hostile input never reads outside the span:
// the first failure is kept (Error), every later read fails, and ReadFieldHeader gives 0, so
// a codec's loops simply end.

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "protocol/RecordPool.h"
#include "protocol/wire/WireError.h"
#include "protocol/wire/WireFormat.h"

namespace tvrprotocol {

class WireReader {
public:
    // Blocks nest no deeper than this; the deepest record of the schema nests six levels.
    static constexpr uint32_t MAX_DEPTH = 64;

    struct SubItemToken {
        size_t outerLimit = 0;
        uint32_t depth = 0;
    };

    explicit WireReader(std::span<const uint8_t> data);

    // Next key of the current block: its field number, or 0 at the block's end or after a
    // failure. A key of field 0, wire type 6 or 7, or a stray end-group fails.
    uint32_t ReadFieldHeader() {
        if (mPos >= mLimit || !Ok()) return 0;
        uint32_t key = 0;
        const size_t n = PeekShortKey(key);
        const uint32_t field = key >> 3;
        if (n == 0 || field == 0 || !IsKeyWireType(key & 7)) return ReadFieldHeaderSlow();
        mHeaderStart = mPos;
        mPos += n;
        mFieldNumber = field;
        mWireType = static_cast<WireType>(key & 7);
        return field;
    }
    // Consumes the next key only when it carries fieldNumber; otherwise leaves it unread.
    bool TryReadFieldHeader(uint32_t fieldNumber) {
        if (mPos >= mLimit || !Ok()) return false;
        uint32_t key = 0;
        const size_t n = PeekShortKey(key);
        if (n == 0) return TryReadFieldHeaderSlow(fieldNumber);
        if ((key >> 3) != fieldNumber || !IsKeyWireType(key & 7)) return false;
        mHeaderStart = mPos;
        mPos += n;
        mFieldNumber = fieldNumber;
        mWireType = static_cast<WireType>(key & 7);
        return true;
    }
    uint32_t FieldNumber() const { return mFieldNumber; }
    WireType CurrentWireType() const { return mWireType; }

    // Typed reads of the current field's value. Each accepts the forms its type allows
    // (a uint32 as varint, fixed32 or fixed64 with a zero high half, and so on) and on
    // success stores into out; on failure out is left alone and false returned.
    // A varint of one or two bytes, the most common value, is read inline.
    bool ReadUInt32(uint32_t& out) {
        uint32_t v = 0;
        if (!ShortVarint(v)) return ReadUInt32Slow(out);
        out = v;
        return true;
    }
    // The inline part of ReadUInt32 alone: a varint of one to three bytes; false, reading
    // nothing, for any other value, which the caller then reads in full.
    bool ReadShortUInt32(uint32_t& out) { return ShortVarint(out); }
    bool ReadInt32(int32_t& out) {
        uint32_t v = 0;
        if (!ShortVarint(v)) return ReadInt32Slow(out);
        out = static_cast<int32_t>(v);
        return true;
    }
    bool ReadUInt64(uint64_t& out) {
        uint32_t v = 0;
        if (!ShortVarint(v)) return ReadUInt64Slow(out);
        out = v;
        return true;
    }
    bool ReadBool(bool& out) {
        if (!AtOneByteVarint() || mData[mPos] > 1) return ReadBoolSlow(out);
        out = mData[mPos++] == 1;
        return true;
    }
    bool ReadFloat(float& out);
    bool ReadDouble(double& out);
    // Invalid UTF-8 becomes U+FFFD, one per maximal invalid sequence.
    bool ReadString(std::string& out);
    // Appends the value's bytes to out.
    bool AppendBytes(std::vector<uint8_t>& out);

    SubItemToken StartSubItem() {
        // The common block: a length of one or two bytes (a table's rows often take more than
        // 127), within the enclosing block.
        if (mWireType == WireType::LengthDelimited && mPos < mLimit && mDepth < MAX_DEPTH && Ok()) {
            size_t length = mData[mPos];
            size_t n = 1;
            if (length >= 0x80) {
                if (mLimit - mPos < 2 || mData[mPos + 1] >= 0x80) return StartSubItemSlow();
                length = (length & 0x7f) | (static_cast<size_t>(mData[mPos + 1]) << 7);
                n = 2;
            }
            if (length <= mLimit - mPos - n) {
                mPos += n;
                SubItemToken token{mLimit, ++mDepth};
                mLimit = mPos + length;
                return token;
            }
        }
        return StartSubItemSlow();
    }
    void EndSubItem(const SubItemToken& token) {
        if (token.depth == 0) return;  // the start failed; nothing to close
        if (token.depth != mDepth) {
            FailOutOfOrder();
            return;
        }
        --mDepth;
        if (Ok()) mPos = mLimit;
        mLimit = token.outerLimit;
    }
    // The block of a value whose length a codec read itself: length bytes at body, which lie
    // within the current block. Closed by EndSubItem like a started one; a token of depth 0, and
    // nothing entered, when blocks nest as deep as they may already.
    SubItemToken EnterBlock(const uint8_t* body, size_t length) {
        if (mDepth >= MAX_DEPTH) return {};
        mPos = static_cast<size_t>(body - mData.data());
        SubItemToken token{mLimit, ++mDepth};
        mLimit = mPos + length;
        return token;
    }
    // Inside a packed block: whether another value follows; the values read next are taken
    // with the given wire type.
    bool HasSubValue(WireType type);

    // Steps over the current field and gives its key and value as they stand in the input.
    bool RetainField(std::span<const uint8_t>& raw);
    // Retains the current field, key and value as they stand in the input, at the end of out.
    bool AppendExtensionData(ExtensionData& out);
    // Steps over the current field's value (a group up to its end-group key).
    bool SkipField();

    // How many blocks are open.
    uint32_t Depth() const { return mDepth; }

    // Records created while reading register here; nothing on the wire.
    void NoteObject() { ++mObjectCount; }
    uint64_t ObjectCount() const { return mObjectCount; }
    // Where the records of this read are allocated; they outlive the reader.
    RecordPool* Pool() { return &mPool; }

    // How many fields of fieldNumber follow from the current one on, the current one included,
    // each directly after the other: the count of a list's elements, read ahead without
    // reading them. Stops at anything malformed (which the read proper then reports).
    size_t CountRepeats(uint32_t fieldNumber) const;

    // The unread bytes of the current block, for a codec that reads the common forms of its
    // fields straight from them and leaves the rest to the typed reads. Consume moves the read
    // position to `to`, which lies in [Unread(), BlockEnd()] at the start of a key: whole fields
    // only, the fields consumed so having been checked as the typed reads would.
    const uint8_t* Unread() const { return mData.data() + mPos; }
    const uint8_t* BlockEnd() const { return mData.data() + mLimit; }
    // The end of the whole input: bytes before it may be looked at ahead of a read, past the
    // block's end too, but are read only within the block.
    const uint8_t* InputEnd() const { return mData.data() + mData.size(); }
    void Consume(const uint8_t* to) { mPos = static_cast<size_t>(to - mData.data()); }
    // A key such a codec read itself, at key within the current block, of a field number above 0
    // and a wire type a key may have (IsKeyWireType), its value at value: the reader then stands
    // as ReadFieldHeader leaves it, for the typed read of that value.
    void TakeKey(const uint8_t* key, const uint8_t* value, uint32_t fieldNumber, WireType type) {
        mHeaderStart = static_cast<size_t>(key - mData.data());
        mPos = static_cast<size_t>(value - mData.data());
        mFieldNumber = fieldNumber;
        mWireType = type;
    }
    // Wire types 0, 1, 2, 3 and 5; an end-group key (4) is never valid where a key is read.
    static constexpr bool IsKeyWireType(uint32_t type) { return ((0x2Fu >> type) & 1u) != 0; }

    void Fail(WireError error);
    bool Ok() const { return mError.Ok(); }
    const WireError& Error() const { return mError; }
    size_t Position() const { return mPos; }
    // True once every byte of the input was consumed.
    bool AtEnd() const { return mPos == mData.size(); }

private:
    // A key of one or two bytes at the read position: its length, or 0 for any other key.
    size_t PeekShortKey(uint32_t& key) const {
        const uint8_t b0 = mData[mPos];
        if (b0 < 0x80) {
            key = b0;
            return 1;
        }
        if (mLimit - mPos < 2 || mData[mPos + 1] >= 0x80) return 0;
        key = (b0 & 0x7fu) | (static_cast<uint32_t>(mData[mPos + 1]) << 7);
        return 2;
    }
    // Reads a varint value of one to three bytes within the block (up to 2^21, which covers
    // most numbers and ids); false, reading nothing, for any other value or wire type.
    bool ShortVarint(uint32_t& value) {
        if (mWireType != WireType::Varint || mPos >= mLimit || !Ok()) return false;
        const uint8_t* p = mData.data() + mPos;
        const uint32_t b0 = p[0];
        if (b0 < 0x80) {
            value = b0;
            ++mPos;
            return true;
        }
        const size_t room = mLimit - mPos;
        if (room < 2) return false;
        const uint32_t b1 = p[1];
        if (b1 < 0x80) {
            value = (b0 & 0x7fu) | (b1 << 7);
            mPos += 2;
            return true;
        }
        if (room < 3 || p[2] >= 0x80) return false;
        value = (b0 & 0x7fu) | ((b1 & 0x7fu) << 7) | (static_cast<uint32_t>(p[2]) << 14);
        mPos += 3;
        return true;
    }
    bool AtOneByteVarint() const {
        return mWireType == WireType::Varint && mPos < mLimit && mData[mPos] < 0x80 && Ok();
    }
    uint32_t ReadFieldHeaderSlow();
    bool TryReadFieldHeaderSlow(uint32_t fieldNumber);
    bool ReadUInt32Slow(uint32_t& out);
    bool ReadInt32Slow(int32_t& out);
    bool ReadUInt64Slow(uint64_t& out);
    bool ReadBoolSlow(bool& out);
    SubItemToken StartSubItemSlow();
    void FailOutOfOrder();
    bool ReadVarint(uint64_t& value, int& length);
    bool ReadVarint32(uint32_t& value);
    [[gnu::noinline]] void FailVarint();
    // Failures kept out of the reads, so that these stay small.
    [[gnu::noinline, gnu::cold]] void FailOverflow(std::string_view type);
    [[gnu::noinline, gnu::cold]] void FailWrongWireType(std::string_view expected);
    bool PeekVarint(size_t at, uint64_t& value, int& length) const;
    bool ReadRaw(size_t count, const uint8_t*& bytes);
    bool ReadLength(size_t& length);
    bool SkipValue(WireType type);
    bool SkipGroup(uint32_t fieldNumber);

    std::span<const uint8_t> mData;
    size_t mPos = 0;
    size_t mLimit = 0;
    size_t mHeaderStart = 0;
    uint32_t mFieldNumber = 0;
    // A fresh reader reads a bare varint, as the value of an enumeration whose key the caller
    // has consumed already.
    WireType mWireType = WireType::Varint;
    uint32_t mDepth = 0;
    uint64_t mObjectCount = 0;
    WireError mError;
    RecordPool mPool;
};

}  // namespace tvrprotocol
