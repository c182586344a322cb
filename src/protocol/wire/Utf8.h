#pragma once
// The one UTF-8 decoder of the client: the wire reader checks every string it reads with it, and
// the text helpers (file texts, script strings) call it too. Ill-formed input is replaced, never
// refused: each maximal ill-formed subpart (the lead byte alone, or the lead with the
// continuation bytes that fit it before the first that does not) becomes one U+FFFD, as the
// Unicode standard recommends.

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

namespace tvrprotocol::utf8 {

inline constexpr char32_t REPLACEMENT = 0xFFFD;

// The length of the longest well-formed prefix of p[0, n): n for well-formed text.
size_t WellFormedPrefix(const uint8_t* p, size_t n);

// Whether p[0, n) is all ASCII, the common text, told in a few loads without a branch per byte.
inline bool IsAscii(const uint8_t* p, size_t n) {
    if (n >= 8) {
        uint64_t any = 0;
        uint64_t word = 0;
        for (size_t i = 0; i + 8 <= n; i += 8) {
            std::memcpy(&word, p + i, 8);
            any |= word;
        }
        std::memcpy(&word, p + n - 8, 8);
        return ((any | word) & 0x8080808080808080ull) == 0;
    }
    if (n >= 4) {
        uint32_t head = 0;
        uint32_t tail = 0;
        std::memcpy(&head, p, 4);
        std::memcpy(&tail, p + n - 4, 4);
        return ((head | tail) & 0x80808080u) == 0;
    }
    return n == 0 || (p[0] | p[n / 2] | p[n - 1]) < 0x80;
}

// Whether p[0, n), which holds other bytes than ASCII, is well-formed.
bool IsWellFormedText(const uint8_t* p, size_t n);

// Whether p[0, n) is well-formed.
inline bool IsWellFormed(const uint8_t* p, size_t n) { return IsAscii(p, n) || IsWellFormedText(p, n); }

// The code point that starts p[0, n), n > 0, and the bytes it takes; for an ill-formed start,
// U+FFFD and the length of its maximal ill-formed subpart.
size_t DecodeOne(const uint8_t* p, size_t n, char32_t& codePoint);

// Appends p[0, n) to out, each maximal ill-formed subpart replaced by U+FFFD.
void AppendWellFormed(std::string& out, const uint8_t* p, size_t n);

// The text with each maximal ill-formed subpart replaced by U+FFFD.
std::string WellFormed(std::string_view text);

}  // namespace tvrprotocol::utf8
