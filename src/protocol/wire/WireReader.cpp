/*
 * Decodes values by moving one read position, mPos, towards mLimit, the end of the current block.
 * Reading a key sets mFieldNumber and mWireType, and the typed reads choose their decoding by
 * mWireType, so the key comes before its value. The inline reads of the header take the short
 * forms, and the Slow methods here take the rest and report what is wrong with it. The first
 * failure stays in mError and stops later reads. Opening a sub-item narrows mLimit to the nested
 * bytes, and closing it puts the outer limit back.
 */
#include "protocol/wire/WireReader.h"

#include <bit>
#include <cmath>
#include <cstring>
#include <limits>

#include "protocol/wire/ShortText.h"
#include "protocol/wire/Utf8.h"
#include "protocol/wire/Varint.h"

namespace tvrprotocol {

namespace {

// Records take several times the bytes they are read from; the first chunk of the pool is sized
// so that a message's records mostly fit in it.
constexpr size_t RECORD_BYTES_PER_WIRE_BYTE = 8;

}  // namespace

// The span is kept, not copied, so the input must outlive the reader. The outermost block is the
// whole input, which is why the first limit is its size.
WireReader::WireReader(std::span<const uint8_t> data)
    : mData(data), mLimit(data.size()), mPool(data.size() * RECORD_BYTES_PER_WIRE_BYTE) {}

// Keeps the first error, as later ones tend to be its consequences. This only records: the calling
// read must still return false itself, and mPos stays where that read left it.
void WireReader::Fail(WireError error) {
    if (Ok()) mError = std::move(error);
}

void WireReader::FailOverflow(std::string_view type) { Fail(WireError::Overflow(type)); }

// Field number and wire type come from the last key read, or the wire type from HasSubValue inside
// a packed block.
void WireReader::FailWrongWireType(std::string_view expected) {
    Fail(WireError::WrongWireType(mFieldNumber, static_cast<uint32_t>(mWireType), expected));
}

namespace {

// The varint at p, with ten bytes readable from p: its length, or 0 when it is malformed.
// Unrolled: each byte is added in whole and its continuation bit taken off again, which
// leaves the seven payload bits in place.
[[gnu::always_inline]] inline int DecodeVarint(const uint8_t* p, uint64_t& value) {
    uint64_t result = p[0];
    if (result < 0x80) {
        value = result;
        return 1;
    }
    // Taking 1 from a byte before shifting it cancels the continuation bit of the byte before,
    // since 0x80 << 7(i-1) equals 1 << 7i. For AC 02: 172 + ((2 - 1) << 7) = 300. A zero byte
    // works too, by unsigned wrap-around: 80 00 gives 128 - 128 = 0.
    for (int i = 1; i < MAX_VARINT_BYTES - 1; ++i) {
        const uint64_t b = p[i];
        result += (b - 1) << (7 * i);
        if (b < 0x80) {
            value = result;
            return i + 1;
        }
    }
    const uint64_t last = p[MAX_VARINT_BYTES - 1];
    // Nine bytes supply 63 bits, so the tenth may hold just bit 63. Anything above 1 has bits
    // beyond 64 or asks for an eleventh byte.
    if (last > 1) return 0;
    // The ninth byte's continuation bit sits at bit 63. For a last byte of 1 nothing is added and
    // that bit stays as the value's own; for 0 the wrapped term adds 2^63 and carries it out.
    value = result + ((last - 1) << 63);
    return MAX_VARINT_BYTES;
}

// A varint of at most five bytes and a 32-bit value at p, with five bytes readable from p:
// its length, or 0 for any other. Unrolled the same way, with constant shifts.
[[gnu::always_inline]] inline int DecodeVarint32(const uint8_t* p, uint32_t& value) {
    uint32_t result = p[0];
    if (result < 0x80) {
        value = result;
        return 1;
    }
    uint32_t b = p[1];
    result += (b - 1) << 7;
    if (b < 0x80) {
        value = result;
        return 2;
    }
    b = p[2];
    result += (b - 1) << 14;
    if (b < 0x80) {
        value = result;
        return 3;
    }
    b = p[3];
    result += (b - 1) << 21;
    if (b < 0x80) {
        value = result;
        return 4;
    }
    b = p[4];
    // Four bytes supply 28 bits, leaving four for the fifth. From 0x10 up the value exceeds 32
    // bits or goes on, as a negative int32 in ten bytes does; 0 sends the caller to the 64-bit
    // path.
    if (b >= 0x10) return 0;
    value = result + ((b - 1) << 28);
    return 5;
}

// The varint at data[at], ending before limit, one bounds check per byte.
[[gnu::noinline]] bool PeekVarintBounded(const uint8_t* data, size_t at, size_t limit, uint64_t& value, int& length) {
    // With no byte left there is nothing to decode, and length is not set.
    if (at >= limit) return false;
    const size_t n = varint::UInt64Bounded(data + at, data + limit, value);
    length = static_cast<int>(n);
    return n != 0;
}

}  // namespace

[[gnu::always_inline]] inline bool WireReader::PeekVarint(size_t at, uint64_t& value, int& length) const {
    // Ten bytes of input at hand, the common case even at the end of a small block: decoded
    // without a bounds check per byte, then held against the block's end.
    if (at < mLimit && mData.size() - at >= static_cast<size_t>(MAX_VARINT_BYTES)) {
        length = DecodeVarint(mData.data() + at, value);
        // The ten bytes at hand may reach past the block. With 3 bytes left in the block and 50
        // more in the input, a five-byte varint decodes but is refused here, and the bounded
        // decode below then fails on it as well.
        if (length != 0 && static_cast<size_t>(length) <= mLimit - at) return true;
    }
    return PeekVarintBounded(mData.data(), at, mLimit, value, length);
}

// Inlined into every read of this file: a value with ten bytes at hand, the common case, is
// decoded in place.
[[gnu::always_inline]] inline bool WireReader::ReadVarint(uint64_t& value, int& length) {
    if (!Ok()) return false;
    if (PeekVarint(mPos, value, length)) {
        mPos += static_cast<size_t>(length);
        return true;
    }
    // The position has not moved, so FailVarint can scan the same bytes again to find the reason.
    FailVarint();
    return false;
}

// The common number, a varint of up to five bytes with a 32-bit value, read in one step; false,
// reading nothing, for anything else.
[[gnu::always_inline]] inline bool WireReader::ReadVarint32(uint32_t& value) {
    if (mWireType != WireType::Varint || !Ok() || mPos >= mLimit || mData.size() - mPos < 5) return false;
    const int length = DecodeVarint32(mData.data() + mPos, value);
    // Five readable bytes of input need not lie in the block, so a varint ending outside it is
    // left, unread, to the full read, which reports it.
    if (length == 0 || static_cast<size_t>(length) > mLimit - mPos) return false;
    mPos += static_cast<size_t>(length);
    return true;
}

void WireReader::FailVarint() {
    // Tell a value cut off by the end of its block from one that is malformed in itself.
    size_t i = mPos;
    while (i < mLimit && i - mPos < MAX_VARINT_BYTES && (mData[i] & 0x80) != 0) ++i;
    // A block that ends within the first ten bytes, before a byte without continuation bit, is a
    // cut-off value: 80 80 at the end is truncated. Ten continuation bytes are malformed even if
    // the block ends right after them.
    if (i >= mLimit && i - mPos < MAX_VARINT_BYTES) {
        Fail(WireError::Truncated());
    } else {
        Fail(WireError::MalformedVarint());
    }
}

bool WireReader::ReadRaw(size_t count, const uint8_t*& bytes) {
    if (!Ok()) return false;
    // Compared by subtraction, because mPos never exceeds mLimit here while mPos + count could
    // wrap. The pointer handed out refers to the input itself; nothing is copied.
    if (count > mLimit - mPos) {
        Fail(WireError::Truncated());
        return false;
    }
    bytes = mData.data() + mPos;
    mPos += count;
    return true;
}

bool WireReader::ReadLength(size_t& length) {
    uint64_t value = 0;
    int n = 0;
    if (!ReadVarint(value, n)) return false;
    // Checked against the room after the prefix, and while still 64 bits wide, so that the
    // narrowing below loses nothing. Callers rely on this to set a block limit or take the bytes.
    if (value > mLimit - mPos) {
        Fail(WireError::LengthPastEnd(value, mLimit - mPos));
        return false;
    }
    length = static_cast<size_t>(value);
    return true;
}

uint32_t WireReader::ReadFieldHeaderSlow() {
    // 0 stands for a plain end of block as well as for a failure, so a codec checks Ok after its
    // loop.
    if (!Ok() || mPos >= mLimit) return 0;
    // Remembers where the key begins: RetainField returns the key together with the value, and
    // CountRepeats compares the key's bytes with those that follow.
    mHeaderStart = mPos;
    uint64_t key = 0;
    int n = 0;
    if (!ReadVarint(key, n)) return 0;
    // A key of at most 32 bits leaves 29 for the field number, so MAX_FIELD_NUMBER needs no check
    // of its own. Key 0x12, for example, is field 2 with wire type 2.
    if (key > std::numeric_limits<uint32_t>::max()) {
        FailOverflow("field key");
        return 0;
    }
    const auto field = static_cast<uint32_t>(key >> 3);
    const auto type = static_cast<uint32_t>(key & 7);
    if (field == 0) {
        Fail(WireError::InvalidField(field));
        return 0;
    }
    if (type > 5) {
        Fail(WireError::InvalidWireType(field, type));
        return 0;
    }
    // The end key of a group is consumed by SkipGroup, so one met here has no open group to close.
    if (type == static_cast<uint32_t>(WireType::EndGroup)) {
        Fail(WireError::UnexpectedEndGroup(field));
        return 0;
    }
    mFieldNumber = field;
    mWireType = static_cast<WireType>(type);
    return field;
}

bool WireReader::TryReadFieldHeaderSlow(uint32_t fieldNumber) {
    if (!Ok() || mPos >= mLimit) return false;
    uint64_t key = 0;
    int n = 0;
    // A malformed key is not reported here; it stays unread, and the next ReadFieldHeader meets it
    // and fails.
    if (!PeekVarint(mPos, key, n)) return false;
    const uint64_t type = key & 7;
    // The field number is compared at 64 bits, so an oversized key cannot match by being cut down.
    // Nothing has been changed yet, which lets the caller try another field number.
    if ((key >> 3) != fieldNumber || type > 5 || type == static_cast<uint64_t>(WireType::EndGroup)) return false;
    mHeaderStart = mPos;
    mPos += static_cast<size_t>(n);
    mFieldNumber = fieldNumber;
    mWireType = static_cast<WireType>(type);
    return true;
}

bool WireReader::ReadUInt32Slow(uint32_t& out) {
    // Read into a local because ReadVarint32 may store a number before it refuses the value, and
    // out must not change then.
    uint32_t quick = 0;
    if (ReadVarint32(quick)) {
        out = quick;
        return true;
    }
    if (!Ok()) return false;
    switch (mWireType) {
        case WireType::Varint: {
            uint64_t v = 0;
            int n = 0;
            if (!ReadVarint(v, n)) return false;
            if (v > std::numeric_limits<uint32_t>::max()) {
                FailOverflow("uint32");
                return false;
            }
            out = static_cast<uint32_t>(v);
            return true;
        }
        case WireType::Fixed32: {
            const uint8_t* p = nullptr;
            if (!ReadRaw(4, p)) return false;
            uint32_t v = 0;
            // Copied with memcpy since the value may start at any address. The format is
            // little-endian and the bytes are taken in host order, so this relies on a
            // little-endian host.
            std::memcpy(&v, p, 4);
            out = v;
            return true;
        }
        case WireType::Fixed64: {
            const uint8_t* p = nullptr;
            if (!ReadRaw(8, p)) return false;
            uint64_t v = 0;
            std::memcpy(&v, p, 8);
            // A fixed64 is accepted for its value, not its width: the high half must be zero.
            if (v > std::numeric_limits<uint32_t>::max()) {
                FailOverflow("uint32");
                return false;
            }
            out = static_cast<uint32_t>(v);
            return true;
        }
        default:
            FailWrongWireType("uint32");
            return false;
    }
}

bool WireReader::ReadInt32Slow(int32_t& out) {
    uint32_t quick = 0;
    if (ReadVarint32(quick)) {
        out = static_cast<int32_t>(quick);
        return true;
    }
    if (!Ok()) return false;
    switch (mWireType) {
        case WireType::Varint: {
            uint64_t v = 0;
            int n = 0;
            if (!ReadVarint(v, n)) return false;
            const auto s = static_cast<int64_t>(v);
            // Two encodings of a negative number are accepted. Up to five bytes hold the plain
            // 32-bit pattern, so FF FF FF FF 0F is -1; this form gets here only when under five
            // bytes of input were left for the quick read. Ten bytes hold the number sign-extended
            // to 64 bits. Padded forms of six to nine bytes count as overflow, whatever their
            // value.
            if (n <= 5 && v <= std::numeric_limits<uint32_t>::max()) {
                out = static_cast<int32_t>(static_cast<uint32_t>(v));
            } else if (n == MAX_VARINT_BYTES && s < 0 && s >= std::numeric_limits<int32_t>::min()) {
                out = static_cast<int32_t>(s);
            } else {
                FailOverflow("int32");
                return false;
            }
            return true;
        }
        case WireType::Fixed32: {
            const uint8_t* p = nullptr;
            if (!ReadRaw(4, p)) return false;
            int32_t v = 0;
            std::memcpy(&v, p, 4);
            out = v;
            return true;
        }
        case WireType::Fixed64: {
            const uint8_t* p = nullptr;
            if (!ReadRaw(8, p)) return false;
            int64_t v = 0;
            std::memcpy(&v, p, 8);
            // The 64 bits are taken as signed, so a sign-extended -5 fits, while 4294967291, the
            // same low half with a zero high half, overflows.
            if (v < std::numeric_limits<int32_t>::min() || v > std::numeric_limits<int32_t>::max()) {
                FailOverflow("int32");
                return false;
            }
            out = static_cast<int32_t>(v);
            return true;
        }
        default:
            FailWrongWireType("int32");
            return false;
    }
}

bool WireReader::ReadUInt64Slow(uint64_t& out) {
    uint32_t quick = 0;
    if (ReadVarint32(quick)) {
        out = quick;
        return true;
    }
    if (!Ok()) return false;
    switch (mWireType) {
        case WireType::Varint: {
            int n = 0;
            return ReadVarint(out, n);
        }
        case WireType::Fixed32: {
            const uint8_t* p = nullptr;
            if (!ReadRaw(4, p)) return false;
            uint32_t v = 0;
            std::memcpy(&v, p, 4);
            // Widened without sign extension: FF FF FF FF gives 4294967295.
            out = v;
            return true;
        }
        case WireType::Fixed64: {
            const uint8_t* p = nullptr;
            if (!ReadRaw(8, p)) return false;
            std::memcpy(&out, p, 8);
            return true;
        }
        default:
            FailWrongWireType("uint64");
            return false;
    }
}

bool WireReader::ReadBoolSlow(bool& out) {
    uint32_t v = 0;
    // Going through the uint32 read lets a bool arrive as fixed32, fixed64 or a padded varint such
    // as 81 00. A value beyond 32 bits therefore fails as an overflow, and one from 2 up as an
    // invalid boolean.
    if (!ReadUInt32Slow(v)) return false;
    if (v > 1) {
        Fail(WireError::InvalidBoolean());
        return false;
    }
    out = v == 1;
    return true;
}

bool WireReader::ReadFloat(float& out) {
    if (!Ok()) return false;
    const uint8_t* p = nullptr;
    if (mWireType == WireType::Fixed32) {
        if (!ReadRaw(4, p)) return false;
        uint32_t bits = 0;
        std::memcpy(&bits, p, 4);
        out = std::bit_cast<float>(bits);
        return true;
    }
    if (mWireType == WireType::Fixed64) {
        if (!ReadRaw(8, p)) return false;
        uint64_t bits = 0;
        std::memcpy(&bits, p, 8);
        const double d = std::bit_cast<double>(bits);
        // Beyond this a finite double rounds to an infinite float.
        constexpr double FLOAT_LIMIT = static_cast<double>(std::numeric_limits<float>::max()) + 0x1p103;
        // The limit lies halfway between the largest float, 2^128 - 2^104, and 2^128. A tie rounds
        // to infinity, hence >=. Infinities and NaN in the input are let through, since the
        // conversion keeps them what they are; 1e39 is refused.
        if (std::isfinite(d) && std::fabs(d) >= FLOAT_LIMIT) {
            FailOverflow("float");
            return false;
        }
        out = static_cast<float>(d);
        return true;
    }
    FailWrongWireType("float");
    return false;
}

bool WireReader::ReadDouble(double& out) {
    if (!Ok()) return false;
    const uint8_t* p = nullptr;
    if (mWireType == WireType::Fixed64) {
        if (!ReadRaw(8, p)) return false;
        uint64_t bits = 0;
        std::memcpy(&bits, p, 8);
        out = std::bit_cast<double>(bits);
        return true;
    }
    if (mWireType == WireType::Fixed32) {
        if (!ReadRaw(4, p)) return false;
        uint32_t bits = 0;
        std::memcpy(&bits, p, 4);
        // Widening a float to a double is exact, so no range check is needed.
        out = static_cast<double>(std::bit_cast<float>(bits));
        return true;
    }
    FailWrongWireType("double");
    return false;
}

bool WireReader::ReadString(std::string& out) {
    if (!Ok()) return false;
    if (mWireType != WireType::LengthDelimited) {
        FailWrongWireType("string");
        return false;
    }
    size_t length = 0;
    const uint8_t* p = nullptr;
    // Strictly less, because the remaining room includes the length byte itself: a text of 5 bytes
    // needs 6. A length that fails this goes to ReadLength, which reports it.
    if (mPos < mLimit && mData[mPos] < 0x80 && mData[mPos] < mLimit - mPos) {
        // The common text, shorter than 128 bytes and within the block: length and bytes at once.
        length = mData[mPos];
        p = mData.data() + mPos + 1;
        mPos += 1 + length;
    } else if (!ReadLength(length) || !ReadRaw(length, p)) {
        return false;
    }
    if (utf8::IsWellFormed(p, length)) {
        shorttext::Assign(out, p, length);
        return true;
    }
    const size_t valid = utf8::WellFormedPrefix(p, length);
    std::string text;
    // A replacement character takes three bytes and may stand for a single bad one, so the text
    // can outgrow its input. The spare eight bytes cover four such replacements; beyond that the
    // string grows by itself.
    text.reserve(length + 8);
    text.append(reinterpret_cast<const char*>(p), valid);
    utf8::AppendWellFormed(text, p + valid, length - valid);
    // The repaired text is built apart and then moved, so out changes in one step.
    out = std::move(text);
    return true;
}

bool WireReader::AppendBytes(std::vector<uint8_t>& out) {
    if (!Ok()) return false;
    if (mWireType != WireType::LengthDelimited) {
        FailWrongWireType("bytes");
        return false;
    }
    size_t length = 0;
    const uint8_t* p = nullptr;
    if (!ReadLength(length) || !ReadRaw(length, p)) return false;
    // What out held before stays in front, so a caller that wants this value alone starts with an
    // empty vector. An empty value adds nothing and still succeeds.
    out.insert(out.end(), p, p + length);
    return true;
}

WireReader::SubItemToken WireReader::StartSubItemSlow() {
    // The empty token returned on failure has depth 0, which EndSubItem ignores, so a codec can
    // close a block without checking whether it opened.
    if (!Ok()) return {};
    if (mWireType != WireType::LengthDelimited) {
        FailWrongWireType("message");
        return {};
    }
    size_t length = 0;
    if (!ReadLength(length)) return {};
    if (mDepth >= MAX_DEPTH) {
        Fail(WireError::TooDeep());
        return {};
    }
    // The depth is raised before it is stored, so an opened block has at least 1 and differs from
    // a failed start. EndSubItem compares it with mDepth to see that blocks close innermost first.
    SubItemToken token{mLimit, ++mDepth};
    // ReadLength has made sure that this lies within the outer block. With the position at 20, the
    // limit at 100 and a length of 30, reads stop at 50; closing moves the position to 50 and
    // restores 100.
    mLimit = mPos + length;
    return token;
}

// Reached when a token's depth is not the current one: an outer block closed before its inner one,
// or the same block closed twice.
void WireReader::FailOutOfOrder() { Fail({WireErrorCode::InvalidField, "Sub-item closed out of order"}); }

// Elements of a packed block have no keys, so the wire type, still LengthDelimited from the
// field's own key, is replaced before the typed read looks at it. True promises just one more
// byte; an element cut off by the block's end fails in its read.
bool WireReader::HasSubValue(WireType type) {
    if (!Ok() || mPos >= mLimit) return false;
    mWireType = type;
    return true;
}

bool WireReader::SkipValue(WireType type) {
    const uint8_t* p = nullptr;
    switch (type) {
        case WireType::Varint: {
            uint64_t v = 0;
            int n = 0;
            // The number is dropped, but decoding it finds its end and rejects a malformed one.
            return ReadVarint(v, n);
        }
        case WireType::Fixed64:
            return ReadRaw(8, p);
        case WireType::Fixed32:
            return ReadRaw(4, p);
        case WireType::LengthDelimited: {
            size_t length = 0;
            return ReadLength(length) && ReadRaw(length, p);
        }
        case WireType::StartGroup:
            // SkipGroup calls back here for non-group values alone, so the two never recurse
            // deeper than that.
            return SkipGroup(mFieldNumber);
        case WireType::EndGroup:
            break;
    }
    Fail(WireError::UnexpectedEndGroup(mFieldNumber));
    return false;
}

bool WireReader::SkipGroup(uint32_t fieldNumber) {
    // Iterative, so that hostile nesting cannot exhaust the stack.
    uint32_t open[MAX_DEPTH];
    uint32_t depth = 0;
    // The stack of open group numbers starts with the group whose start key has already been read;
    // the loop ends when that one is closed.
    open[depth++] = fieldNumber;
    while (depth > 0) {
        if (!Ok()) return false;
        // A block may not end while a group is open, unlike in ReadFieldHeader, where the end of
        // the block is a normal stop.
        if (mPos >= mLimit) {
            Fail(WireError::Truncated());
            return false;
        }
        uint64_t key = 0;
        int n = 0;
        if (!ReadVarint(key, n)) return false;
        const uint64_t field = key >> 3;
        const uint64_t type = key & 7;
        // These keys are not held to 32 bits as in ReadFieldHeaderSlow, so the upper bound on the
        // field number is checked explicitly.
        if (field == 0 || field > MAX_FIELD_NUMBER) {
            Fail(WireError::InvalidField(static_cast<uint32_t>(field & 0xffffffffu)));
            return false;
        }
        if (type > 5) {
            Fail(WireError::InvalidWireType(static_cast<uint32_t>(field), static_cast<uint32_t>(type)));
            return false;
        }
        const auto wire = static_cast<WireType>(type);
        if (wire == WireType::EndGroup) {
            // An end key must name the innermost open group: start 3, start 4, end 4, end 3
            // passes, while end 3 straight after start 4 fails.
            if (open[depth - 1] != field) {
                Fail(WireError::UnexpectedEndGroup(static_cast<uint32_t>(field)));
                return false;
            }
            --depth;
        } else if (wire == WireType::StartGroup) {
            // The outermost group takes the first slot, so 64 may be open and one more fails. This
            // count is separate from mDepth, the number of open sub-items.
            if (depth >= MAX_DEPTH) {
                Fail(WireError::TooDeep());
                return false;
            }
            open[depth++] = static_cast<uint32_t>(field);
        } else if (!SkipValue(wire)) {
            return false;
        }
    }
    return true;
}

size_t WireReader::CountRepeats(uint32_t fieldNumber) const {
    // Meant for the moment between reading a key and its value, because the key's length is taken
    // as mPos - mHeaderStart. For field 1 at 0A 01 61 0A 01 62 12, with the first 0A read, it
    // steps over two values, meets 12 and gives 2. The read position does not move.
    if (!Ok() || mFieldNumber != fieldNumber) return 0;
    const uint8_t* data = mData.data();
    const size_t limit = mLimit;
    // The key's bytes, to recognise the next element by its first bytes alone.
    const size_t keyLength = mPos - mHeaderStart;
    const uint8_t* key = data + mHeaderStart;
    size_t at = mPos;
    size_t count = 0;
    WireType type = mWireType;
    if (type == WireType::LengthDelimited && keyLength <= 2) {
        // The rows of a table and the texts and records of a list: a key of one or two bytes
        // and, mostly, a length of one or two; anything else is left to the general steps below.
        const uint8_t k0 = key[0];
        const uint8_t k1 = keyLength == 2 ? key[1] : 0;
        for (;;) {
            // The key was there but its value is not. The element is counted all the same, and the
            // typed read will report it.
            if (at >= limit) return count + 1;
            uint64_t length = data[at];
            size_t n = 1;
            if (length >= 0x80) {
                // Leaves with `at` still on the length and this element uncounted, so the general
                // loop takes up the same element.
                if (limit - at < 2 || data[at + 1] >= 0x80) break;
                length = (length & 0x7f) | (static_cast<uint64_t>(data[at + 1]) << 7);
                n = 2;
            }
            if (length > limit - at - n) return count + 1;
            at += n + static_cast<size_t>(length);
            ++count;
            // Also ends the count at the end of the block, where no room is left for another key.
            // The same field with another wire type has a different key and stops it too.
            if (limit - at < keyLength || data[at] != k0 || (keyLength == 2 && data[at + 1] != k1)) return count;
            at += keyLength;
        }
    }
    for (;;) {
        // Step over the value at `at`.
        switch (type) {
            case WireType::Varint: {
                size_t i = at;
                while (i < limit && i - at < MAX_VARINT_BYTES && (data[i] & 0x80) != 0) ++i;
                // No final byte within the block or the first ten: counting stops at this element,
                // leaving the error to the typed read.
                if (i >= limit || i - at >= MAX_VARINT_BYTES) return count + 1;
                at = i + 1;
                break;
            }
            case WireType::Fixed32:
                if (limit - at < 4) return count + 1;
                at += 4;
                break;
            case WireType::Fixed64:
                if (limit - at < 8) return count + 1;
                at += 8;
                break;
            case WireType::LengthDelimited: {
                uint64_t length = 0;
                if (at < limit && data[at] < 0x80) {
                    length = data[at++];
                } else {
                    int n = 0;
                    if (!PeekVarint(at, length, n)) return count + 1;
                    at += static_cast<size_t>(n);
                }
                if (length > limit - at) return count + 1;
                at += static_cast<size_t>(length);
                break;
            }
            // Groups are not stepped over, so the count ends with this one included.
            default:
                return count + 1;
        }
        ++count;
        // The next element carries the same key, byte for byte, as a list written by any writer
        // does; anything else ends the count.
        if (limit - at < keyLength || data[at] != key[0]) return count;
        for (size_t k = 1; k < keyLength; ++k)
            if (data[at + k] != key[k]) return count;
        at += keyLength;
    }
}

bool WireReader::SkipField() {
    if (!Ok()) return false;
    // Uses the wire type of the last key, so the value must not have been read yet.
    return SkipValue(mWireType);
}

bool WireReader::RetainField(std::span<const uint8_t>& raw) {
    if (!Ok()) return false;
    const size_t start = mHeaderStart;
    if (!SkipField()) return false;
    // A view into the input, valid as long as the input is. The start is still right after
    // skipping a group, since the keys inside it are read without touching mHeaderStart.
    raw = mData.subspan(start, mPos - start);
    return true;
}

bool WireReader::AppendExtensionData(ExtensionData& out) {
    std::span<const uint8_t> raw;
    if (!RetainField(raw)) return false;
    // Copied, so the retained bytes do not depend on the input. Appending keeps arrival order over
    // repeated calls, and a failed skip leaves out unchanged.
    out.insert(out.end(), raw.begin(), raw.end());
    return true;
}

}  // namespace tvrprotocol
