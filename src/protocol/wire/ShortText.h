#pragma once
// A short text read straight from the bytes, shared by the records' and the table rows' direct
// reads: the common string of the wire, with its length in one byte.

#include <cstddef>
#include <cstdint>
#include <string>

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
