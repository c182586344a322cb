#pragma once
// A short text read straight from the bytes, shared by the records' and the table rows' direct
// reads: the common string of the wire, with its length in one byte.

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "protocol/wire/Utf8.h"

namespace tvrprotocol::shorttext {

// The text of a length-delimited value at p: a length of one byte (below 128), the bytes within
// end and well-formed UTF-8. False for anything else, which the typed read then takes (longer
// lengths, text to repair, cut bytes).
[[gnu::always_inline]] inline bool At(const uint8_t* p, const uint8_t* end, const uint8_t*& text, size_t& length) {
    if (p >= end) return false;
    const size_t n = p[0];
    if (n >= 0x80 || n >= static_cast<size_t>(end - p)) return false;
    if (!utf8::IsWellFormed(p + 1, n)) return false;
    text = p + 1;
    length = n;
    return true;
}

// Whether the n bytes at p, n below 16, are ASCII, when 16 bytes may be looked at from p: one load
// masked by the length, without a branch on it. Checked by classes of length instead (up to 3, 4
// to 7, 8 and more), short texts of lengths that vary from one to the next took a mispredicted
// branch or two each, which was most of their read.
inline constexpr size_t SHORT_CHECK = 16;

// The same in two words, for processors without SSE2 (and their tests).
[[gnu::always_inline]] inline bool IsShortAsciiInWords(const uint8_t* p, size_t n) {
    // Bytes of 0xff for the text's, of 0 after it: the mask read at 16 - n.
    static constexpr uint8_t KEEP[32] = {0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff,
                                         0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff};
    uint64_t lo = 0;
    uint64_t hi = 0;
    uint64_t keepLo = 0;
    uint64_t keepHi = 0;
    std::memcpy(&lo, p, 8);
    std::memcpy(&hi, p + 8, 8);
    std::memcpy(&keepLo, KEEP + SHORT_CHECK - n, 8);
    std::memcpy(&keepHi, KEEP + SHORT_CHECK + 8 - n, 8);
    return (((lo & keepLo) | (hi & keepHi)) & 0x8080808080808080ull) == 0;
}

[[gnu::always_inline]] inline bool IsShortAscii(const uint8_t* p, size_t n) {
#if defined(__SSE2__)
    const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
    return (static_cast<unsigned>(_mm_movemask_epi8(bytes)) & ((1u << n) - 1)) == 0;
#else
    return IsShortAsciiInWords(p, n);
#endif
}

// The same as At, with input the end of the bytes that may be looked at (end <= input): a text of
// fewer than 16 bytes with 16 bytes to look at is checked for ASCII by IsShortAscii first.
[[gnu::always_inline]] inline bool At(const uint8_t* p, const uint8_t* end, const uint8_t* input, const uint8_t*& text,
                                      size_t& length) {
    if (p >= end) return false;
    const size_t n = p[0];
    if (n >= 0x80 || n >= static_cast<size_t>(end - p)) return false;
    if (n < SHORT_CHECK && input - (p + 1) >= static_cast<std::ptrdiff_t>(SHORT_CHECK)) {
        if (!IsShortAscii(p + 1, n) && !utf8::IsWellFormedText(p + 1, n)) return false;
    } else if (!utf8::IsWellFormed(p + 1, n)) {
        return false;
    }
    text = p + 1;
    length = n;
    return true;
}

// Texts of fewer than 16 bytes whose first 15 bytes lie within the input (input, the end of the
// bytes that may be looked at) are made as strings of 15 bytes from p and cut to their length: a
// copy of a length known at compile time goes in line, where a call of memcpy for 8 to 15 bytes
// cost some 10 ns a text in the decodes, several times the rest of the text's read.
inline constexpr size_t SHORT_COPY = 15;
[[gnu::always_inline]] inline bool CopiesShort(const uint8_t* p, size_t n, const uint8_t* input) {
    return n <= SHORT_COPY && input - p >= static_cast<std::ptrdiff_t>(SHORT_COPY);
}

// Sets out to the text p[0, n): in place when it fits, else as a new string of just its size
// (assigning to a short string would double its room). Out of line, where the copy does not
// know how short the text is: copies of a bounded length compile to a slow block move.
void Assign(std::string& out, const uint8_t* p, size_t n);

}  // namespace tvrprotocol::shorttext
