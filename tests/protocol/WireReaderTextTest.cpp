// Strings take well-formed text, ASCII eight bytes at a time, on a quicker path than text with
// ill-formed sequences. Wherever in a longer text a sequence stands, the string read is the
// same: the well-formed text unchanged, each ill-formed sequence one U+FFFD.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "protocol/wire/WireReader.h"
#include "ProtocolTestUtil.h"

using namespace tvrprotocol;
using protocoltest::FromHex;

namespace {

// Reads text as the value of field 1.
std::string ReadText(const std::string& text) {
    // The length is written as a single byte, so text must stay below 128 bytes; a longer one
    // would need a varint of two bytes.
    std::vector<uint8_t> bytes{0x0A, static_cast<uint8_t>(text.size())};
    bytes.insert(bytes.end(), text.begin(), text.end());
    WireReader r(bytes);
    // A marker that shows up in the comparison if ReadString reports success without setting the
    // string.
    std::string out = "unread";
    // A failure is returned as text, so it appears in the failed comparison beside the expected
    // string.
    if (r.ReadFieldHeader() != 1 || !r.ReadString(out)) return "error: " + r.Error().Message();
    return out;
}

struct Piece {
    const char* name;
    const char* input;   // as hex
    const char* output;  // what it reads as
};

void PrintTo(const Piece& p, std::ostream* os) { *os << p.name; }

class WireReaderText : public ::testing::TestWithParam<Piece> {};

// Twenty-one starting positions put the piece at every offset within an eight-byte step, with
// zero, one or two full steps of ASCII before it.
TEST_P(WireReaderText, ReadsTheSameAtEveryPositionOfALongerText) {
    const auto piece = FromHex(GetParam().input);
    const std::string input(piece.begin(), piece.end());
    const std::string ascii = "the quick brown fox jumps over";
    for (size_t at = 0; at <= 20; ++at) {
        const std::string before = ascii.substr(0, at);
        // The alphabet text is 30 characters long, so ten are still left at position 20. This tail
        // follows the piece directly, so a cut sequence is ended here by ASCII and not by the end
        // of the string.
        const std::string after = ascii.substr(at, 10);
        EXPECT_EQ(ReadText(before + input + after), before + GetParam().output + after) << "at " << at;
    }
}

// In cut_then_valid, E5 92 lacks its third byte and C3 cannot supply it. The pair becomes one
// U+FFFD, and C3 must be looked at again as the start of a new character, or the valid C3 A9 would
// be lost.
INSTANTIATE_TEST_SUITE_P(
    Wire, WireReaderText,
    ::testing::Values(Piece{"two_byte", "C3 A9", "\xC3\xA9"},
                      Piece{"three_byte", "E5 92 96", "\xE5\x92\x96"},
                      Piece{"four_byte", "F0 9F 98 80", "\xF0\x9F\x98\x80"},
                      Piece{"lone_continuation", "80", "\xEF\xBF\xBD"},
                      Piece{"ff_byte", "FF", "\xEF\xBF\xBD"},
                      Piece{"overlong", "C0 AF", "\xEF\xBF\xBD\xEF\xBF\xBD"},
                      Piece{"surrogate", "ED A0 80", "\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD"},
                      Piece{"cut_three_byte", "E2 82", "\xEF\xBF\xBD"},
                      Piece{"cut_four_byte", "F0 9F 98", "\xEF\xBF\xBD"},
                      Piece{"beyond_unicode", "F4 90 80 80", "\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD"},
                      Piece{"valid_then_cut", "C3 A9 E5 92", "\xC3\xA9\xEF\xBF\xBD"},
                      Piece{"cut_then_valid", "E5 92 C3 A9", "\xEF\xBF\xBD\xC3\xA9"}),
    protocoltest::CaseName());

// Sixteen ASCII bytes make two full steps of eight, so the cut sequence is all that remains, and
// no byte follows to end it.
TEST(WireReaderText, IllFormedSequenceAtTheVeryEnd) {
    EXPECT_EQ(ReadText("abcdefghijklmnop\xE5\x92"), "abcdefghijklmnop\xEF\xBF\xBD");
    EXPECT_EQ(ReadText("abcdefghijklmnop\xC3"), "abcdefghijklmnop\xEF\xBF\xBD");
}

TEST(WireReaderText, LongWellFormedTextIsKeptWhole) {
    std::string text;
    for (int i = 0; i < 9; ++i) text += "caf\xC3\xA9 \xE5\x92\x96\xE5\x95\xA1 ";
    // Guards the one-byte length in ReadText: each round adds 13 bytes, 117 in all, so a tenth
    // round would already be too long.
    ASSERT_LT(text.size(), 128u);
    EXPECT_EQ(ReadText(text), text);
}

TEST(WireReaderText, AFailedReadLeavesTheStringAlone) {
    const auto bytes = FromHex("0A 05 61 62");
    WireReader r(bytes);
    ASSERT_EQ(r.ReadFieldHeader(), 1u);
    // The length claims five bytes and two are there. The old content must survive, so the length
    // has to be checked before the string is touched.
    std::string out = "kept";
    EXPECT_FALSE(r.ReadString(out));
    EXPECT_EQ(out, "kept");
}

}  // namespace
