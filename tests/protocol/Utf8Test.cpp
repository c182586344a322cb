// The one UTF-8 decoder: well-formed text stands as it is; each maximal ill-formed subpart (a
// lead byte alone, or a lead with the continuation bytes that fit it before the first that
// does not) is one U+FFFD, as the Unicode standard recommends for replacement.

#include <gtest/gtest.h>

#include <string>

#include "protocol/wire/Utf8.h"

using namespace tvrprotocol;

namespace {

const std::string R = "\xEF\xBF\xBD";  // U+FFFD

struct Case {
    const char* name;
    std::string in;
    std::string out;
    size_t prefix;  // the well-formed prefix of in
};

TEST(Utf8, ReplacesEachMaximalIllFormedSubpart) {
    const Case cases[] = {
        {"ascii", "plain text 123", "plain text 123", 14},
        {"every length", "a\xC3\xA9\xE5\x92\x96\xF0\x9F\x98\x80", "a\xC3\xA9\xE5\x92\x96\xF0\x9F\x98\x80", 10},
        // The standard's example: a lead of four with two fitting bytes, a lead of three with
        // one, a lead of two with none, then two stray continuation bytes.
        {"standard example", "\x61\xF1\x80\x80\xE1\x80\xC2\x62\x80\x63\x80\xBF\x64",
         "a" + R + R + R + "b" + R + "c" + R + R + "d", 1},
        {"overlong two-byte lead", "\xC0\xAF", R + R, 0},
        {"overlong three-byte", "\xE0\x80\xAF", R + R + R, 0},
        {"surrogate", "x\xED\xA0\x80y", "x" + R + R + R + "y", 1},
        {"beyond U+10FFFF", "\xF4\x90\x80\x80", R + R + R + R, 0},
        {"cut at the end", "ab\xE5\x92", "ab" + R, 2},
        {"lead without room", "\xF0\x9F", R, 0},
        {"bytes that lead nothing", "\xFE\xFF", R + R, 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(utf8::WellFormed(c.in), c.out) << c.name;
        EXPECT_EQ(utf8::WellFormedPrefix(reinterpret_cast<const uint8_t*>(c.in.data()), c.in.size()), c.prefix)
            << c.name;
        EXPECT_EQ(utf8::IsWellFormed(reinterpret_cast<const uint8_t*>(c.in.data()), c.in.size()),
                  c.prefix == c.in.size())
            << c.name;
    }
}

// The whole-text check and the prefix agree on every sequence of up to four bytes drawn from the
// edges of the byte ranges that the standard's table of well-formed sequences names, alone, behind
// ASCII of every length up to 17 (which the check takes in words), and amid well-formed text of
// two- and three-byte sequences at every offset (which the check may take in parts).
TEST(Utf8, WholeTextCheckAgreesWithThePrefixAtEveryRangeEdge) {
    const uint8_t edges[] = {0x00, 0x41, 0x7F, 0x80, 0x8F, 0x90, 0x9F, 0xA0, 0xBF, 0xC0, 0xC1, 0xC2,
                             0xDF, 0xE0, 0xE1, 0xEC, 0xED, 0xEE, 0xEF, 0xF0, 0xF1, 0xF3, 0xF4, 0xF5, 0xFF};
    const size_t count = sizeof edges;
    size_t failures = 0;
    std::string text;
    auto check = [&](const std::string& before, const std::string& after) {
        const std::string in = before + text + after;
        const auto* p = reinterpret_cast<const uint8_t*>(in.data());
        const bool whole = utf8::WellFormedPrefix(p, in.size()) == in.size();
        if (utf8::IsWellFormed(p, in.size()) != whole && failures++ < 5)
            ADD_FAILURE() << "after " << before.size() << " and before " << after.size() << " bytes, the bytes of \""
                          << text << "\"";
    };
    // Well-formed text of n code points: CJK, with a Latin accent and ASCII among it.
    auto mixed = [](size_t n) {
        static const char* const points[] = {"\xE5\x92\x96", "\xC3\xA9", "\xE5\x95\xA1", "a", "\xE9\xA6\x86"};
        std::string out;
        for (size_t k = 0; k < n; ++k) out += points[k % 5];
        return out;
    };
    for (size_t length = 1; length <= 4; ++length) {
        size_t total = 1;
        for (size_t k = 0; k < length; ++k) total *= count;
        for (size_t i = 0; i < total; ++i) {
            text.clear();
            for (size_t k = 0, rest = i; k < length; ++k, rest /= count) text += static_cast<char>(edges[rest % count]);
            check("", "");
            if (i % 7 == 0) check(std::string(1 + i % 17, 'a'), "");
            if (i % 5 == 0) check(mixed(i % 11), mixed((i / 5) % 13));
            // Texts of 16 bytes and more are judged 16 bytes at a time: the bytes at every place of
            // a block and across two, and in the last bytes of a text.
            if (length <= 2 || i % 11 == 0) {
                for (size_t at = 0; at <= 34; ++at) {
                    check(std::string(at, 'a'), mixed(3 + at % 4));
                    check(mixed(1) + std::string(at, 'b'), "");
                }
            }
        }
    }
    EXPECT_EQ(failures, 0u);
}

TEST(Utf8, DecodesOneCodePointOrOneReplacement) {
    const struct {
        std::string in;
        char32_t codePoint;
        size_t length;
    } cases[] = {
        {"A", U'A', 1},          {"\xC3\xA9", 0xE9, 2},        {"\xE5\x92\x96", 0x5496, 3},
        {"\xF0\x9F\x98\x80", 0x1F600, 4}, {"\xF1\x80\x80\xE1", 0xFFFD, 3}, {"\xE0\x80", 0xFFFD, 1},
        {"\x80", 0xFFFD, 1},     {"\xE5\x92", 0xFFFD, 2},
    };
    for (const auto& c : cases) {
        char32_t cp = 0;
        EXPECT_EQ(utf8::DecodeOne(reinterpret_cast<const uint8_t*>(c.in.data()), c.in.size(), cp), c.length);
        EXPECT_EQ(cp, c.codePoint);
    }
}

}  // namespace
