#pragma once
// The UTF-8 decoder of the engine and of every layer above it that reads text a character at a
// time (layouts, name checks, glyph effects). Strict: a stray or cut sequence, an overlong form, a
// surrogate and a value past U+10FFFF start no character; callers count such a byte as one
// U+FFFD. (The wire reader, below the engine's users but beside it, checks the protocol's
// strings with its own bulk decoder, protocol/wire/Utf8.h.)
#include <cstddef>
#include <string>
#include <string_view>

namespace engine::utf8 {

inline constexpr char32_t kReplacement = 0xFFFD;

// The code point that starts s at `at` (at < s.size()) and the number of bytes it takes; 0 when
// no well-formed character starts there.
size_t Next(std::string_view s, size_t at, char32_t& codePoint);

// The code points of s, each byte that starts no character as one U+FFFD.
std::u32string Decode(std::string_view s);

// s as text for a log line: each byte that starts no character, and each control character other
// than a line break (LF, CR) or a tab, written as \xNN (upper-case hexadecimal). Text comes back as
// it is, so what this gives is given back unchanged.
std::string Printable(std::string_view s);

// The bytes of each character of s, each byte that starts no character on its own.
template <class Visit>
void ForEachCharacter(std::string_view s, Visit&& visit) {
    for (size_t at = 0; at < s.size();) {
        char32_t cp = 0;
        size_t length = Next(s, at, cp);
        if (length == 0) {
            cp = kReplacement;
            length = 1;
        }
        visit(s.substr(at, length), cp);
        at += length;
    }
}

}  // namespace engine::utf8
