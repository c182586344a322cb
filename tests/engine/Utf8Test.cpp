// The engine's UTF-8 decoder: what starts a character, and how a broken byte is counted.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/base/Utf8.h"

namespace {

struct NextCase {
    const char* name;
    std::string bytes;
    size_t length;  // 0: no character starts there
    char32_t codePoint;
};

TEST(Utf8, NextTakesWellFormedCharactersOnly) {
    // The rejected forms carry bits that would otherwise decode: C0 AF and E0 80 AF both spell 2F,
    // the slash, ED A0 80 is D800 and F4 90 80 80 is 110000. A literal is split where a letter
    // after a hex escape would be read as another digit, as in "\xE4" "A".
    const NextCase cases[] = {
        {"ASCII", "A", 1, U'A'},
        {"two bytes", "\xC3\xA9", 2, 0xE9},
        {"three bytes", "\xE4\xBD\xA0", 3, 0x4F60},
        {"four bytes", "\xF0\x9F\x98\x80", 4, 0x1F600},
        {"the last code point", "\xF4\x8F\xBF\xBF", 4, 0x10FFFF},
        {"a stray continuation byte", "\x80", 0, 0},
        {"a lead byte no sequence has", "\xFF", 0, 0},
        {"a sequence cut by the end", "\xE4\xBD", 0, 0},
        {"a sequence cut by another lead", "\xE4" "A", 0, 0},
        {"an overlong slash", "\xC0\xAF", 0, 0},
        {"an overlong three-byte form", "\xE0\x80\xAF", 0, 0},
        {"a surrogate", "\xED\xA0\x80", 0, 0},
        {"past U+10FFFF", "\xF4\x90\x80\x80", 0, 0},
    };
    for (const NextCase& c : cases) {
        char32_t cp = 0;
        EXPECT_EQ(engine::utf8::Next(c.bytes, 0, cp), c.length) << c.name;
        // With length 0 there is no character, so cp is not compared.
        if (c.length != 0) {
            EXPECT_EQ(cp, c.codePoint) << c.name;
        }
    }
}

TEST(Utf8, EachBrokenByteIsOneReplacementCharacter) {
    // E4 BD begins a three-byte character that b cuts short; each of its two bytes becomes its own
    // U+FFFD, and decoding picks up again at b.
    EXPECT_EQ(engine::utf8::Decode("a\xE4\xBD" "b\xF0\x9F\x98\x80"), (std::u32string{U'a', 0xFFFD, 0xFFFD, U'b', 0x1F600}));
    std::vector<std::string> parts;
    // The callback gets the source bytes, so the stray byte arrives as 80 itself and not as an
    // encoded U+FFFD.
    engine::utf8::ForEachCharacter("\xC3\xA9\x80z", [&](std::string_view bytes, char32_t) { parts.emplace_back(bytes); });
    EXPECT_EQ(parts, (std::vector<std::string>{"\xC3\xA9", "\x80", "z"}));
}

struct PrintableCase {
    const char* name;
    std::string bytes;
    std::string shown;
};

TEST(Utf8, PrintableWritesWhatIsNotTextAsHexAndLeavesTextAlone) {
    // The case with a NUL passes its length, 9, since the string would otherwise end at the NUL.
    const PrintableCase cases[] = {
        {"plain text", "Failed to convert to long: 12x", "Failed to convert to long: 12x"},
        {"characters of every length", "caf\xC3\xA9 \xE4\xBD\xA0 \xF0\x9F\x98\x80", "caf\xC3\xA9 \xE4\xBD\xA0 \xF0\x9F\x98\x80"},
        {"line breaks and tabs", "a\r\nb\tc\n", "a\r\nb\tc\n"},
        {"a NUL, an escape and a delete", std::string("a\0b\x1B[2Jc\x7F", 9), "a\\x00b\\x1B[2Jc\\x7F"},
        {"bytes that start no character", "\xFF\xFE\x80", "\\xFF\\xFE\\x80"},
        {"a cut sequence, then text", "\xE4\xBD" "ok", "\\xE4\\xBDok"},
        {"a surrogate's bytes", "\xED\xA0\x80", "\\xED\\xA0\\x80"},
        {"text that looks escaped", "\\xFF", "\\xFF"},
    };
    for (const PrintableCase& c : cases) {
        const std::string shown = engine::utf8::Printable(c.bytes);
        EXPECT_EQ(shown, c.shown) << c.name;
        // An escape consists of a backslash, x and hex digits, all plain text, so a second pass
        // changes nothing.
        EXPECT_EQ(engine::utf8::Printable(shown), shown) << c.name << ": escaped once, not again";
    }
}

}  // namespace
