#pragma once
// Varints read straight from the bytes, shared by the wire reader, the table rows' direct reads
// and the table codec's walk over retained fields.

#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>

#include "protocol/wire/WireFormat.h"

namespace tvrprotocol::varint {

// A varint of one to five bytes at p, within end, whose value fits 32 bits: its length, or 0.
// input is the end of the bytes that may be looked at (end <= input). With eight bytes to look
// at, without a branch on the length: values of one byte and of five mix at random in the
// tables' columns (a record's fields try the lengths of one to three bytes first).
[[gnu::always_inline]] inline size_t UInt32At(const uint8_t* p, const uint8_t* end, const uint8_t* input,
                                              uint32_t& value) {
    static_assert(std::endian::native == std::endian::little, "the bytes are taken as a little-endian word");
    if (input - p >= 8) {
        uint64_t word = 0;
        std::memcpy(&word, p, 8);
        // The first byte of the five without its continuation bit ends the varint.
        const uint64_t last = ~word & 0x8080808080ull;
        if (last == 0) return 0;
        const int bits = std::countr_zero(last) + 1;
        const size_t n = static_cast<size_t>(bits) / 8;
        if (n > static_cast<size_t>(end - p)) return 0;
        const uint64_t m = word & ((uint64_t{1} << bits) - 1);
        const uint64_t v = (m & 0x7f) | ((m >> 1) & 0x3f80) | ((m >> 2) & 0x1fc000) | ((m >> 3) & 0xfe00000) |
                           ((m >> 4) & 0x7f0000000);
        if ((v >> 32) != 0) return 0;
        value = static_cast<uint32_t>(v);
        return n;
    }
    const size_t room = static_cast<size_t>(end - p);
    uint32_t v = 0;
    for (size_t i = 0; i < 5 && i < room; ++i) {
        const uint32_t b = p[i];
        if (i == 4 && b >= 0x10) return 0;
        v |= (b & 0x7fu) << (7 * i);
        if (b < 0x80) {
            value = v;
            return i + 1;
        }
    }
    return 0;
}

// A varint of up to ten bytes at p, ending before end, one bounds check per byte: its length, or
// 0 when it is cut by end or malformed (longer, or a tenth byte above 1).
inline size_t UInt64Bounded(const uint8_t* p, const uint8_t* end, uint64_t& value) {
    constexpr auto MAX_BYTES = static_cast<size_t>(MAX_VARINT_BYTES);
    uint64_t result = 0;
    for (size_t i = 0; i < MAX_BYTES; ++i) {
        if (p + i >= end) return 0;
        const uint8_t b = p[i];
        if (i == MAX_BYTES - 1 && b > 1) return 0;
        result |= static_cast<uint64_t>(b & 0x7f) << (7 * i);
        if ((b & 0x80) == 0) {
            value = result;
            return i + 1;
        }
    }
    return 0;
}

}  // namespace tvrprotocol::varint
