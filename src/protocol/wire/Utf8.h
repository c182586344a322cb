#pragma once
// The one UTF-8 decoder of the client: the wire reader checks every string it reads with it, and
// the text helpers (file texts, script strings) call it too. Ill-formed input is replaced, never
// refused: each maximal ill-formed subpart (the lead byte alone, or the lead with the
// continuation bytes that fit it before the first that does not) becomes one U+FFFD, as the
// Unicode standard recommends.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace tvrprotocol::utf8 {

inline constexpr char32_t REPLACEMENT = 0xFFFD;

// The length of the longest well-formed prefix of p[0, n): n for well-formed text.
size_t WellFormedPrefix(const uint8_t* p, size_t n);

// The code point that starts p[0, n), n > 0, and the bytes it takes; for an ill-formed start,
// U+FFFD and the length of its maximal ill-formed subpart.
size_t DecodeOne(const uint8_t* p, size_t n, char32_t& codePoint);

// Appends p[0, n) to out, each maximal ill-formed subpart replaced by U+FFFD.
void AppendWellFormed(std::string& out, const uint8_t* p, size_t n);

// The text with each maximal ill-formed subpart replaced by U+FFFD.
std::string WellFormed(std::string_view text);

}  // namespace tvrprotocol::utf8
