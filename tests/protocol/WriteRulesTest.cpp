// How records are written: strings and bytes, around the number fields, in every length form.

#include <gtest/gtest.h>

#include "protocol/messages/FriendMessages.h"
#include "protocol/messages/RoleMessages.h"
#include "protocol/messages/SessionMessages.h"
#include "ProtocolTestUtil.h"

using namespace tvrprotocol;
using namespace protocoltest;

namespace {

// The bytes of a length-delimited field of n bytes 'a' under a key of one byte, in hex.
std::string RuleTextField(const char* key, size_t n) {
    std::string hex = key;
    const std::vector<uint8_t> length =
        n < 0x80 ? std::vector<uint8_t>{static_cast<uint8_t>(n)}
                 : std::vector<uint8_t>{static_cast<uint8_t>(0x80 | (n & 0x7f)), static_cast<uint8_t>(n >> 7)};
    hex += " " + ToHex(length);
    for (size_t i = 0; i < n; ++i) hex += " 61";
    return hex;
}

TEST(WriteRules, StringsAndBytesAmongNumbers) {
    const struct {
        const char* name;
        NullableString uid, name_, sign;
        uint32_t level, cafeLv;
        std::string expected;
    } cases[] = {
        // uid is written whenever present, the other strings when not empty.
        {"absent and empty texts", std::nullopt, "", "", 0, 0, ""},
        {"an empty required text", "", std::nullopt, std::nullopt, 0, 0, "0A 00"},
        {"texts between numbers", "1", "ab", "c", 5, 3, "0A 01 31 12 02 61 62 18 05 22 01 63 48 03"},
        {"the longest one-byte length", std::string(127, 'a'), std::nullopt, std::nullopt, 7, 0,
         RuleTextField("0A", 127) + " 18 07"},
        {"a two-byte length", std::string(128, 'a'), std::nullopt, std::nullopt, 7, 0,
         RuleTextField("0A", 128) + " 18 07"},
        {"long texts one after the other, then numbers", std::string(300, 'a'), std::string(200, 'a'),
         std::string(127, 'a'), 1, 2,
         RuleTextField("0A", 300) + " " + RuleTextField("12", 200) + " 18 01 " + RuleTextField("22", 127) + " 48 02"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        PBFriend f;
        f.uid = c.uid;
        f.name = c.name_;
        f.sign = c.sign;
        f.level = c.level;
        f.cafeLv = c.cafeLv;
        EXPECT_EQ(EncodeHex(f), NormalHex(c.expected));
    }
}

// Short texts and bytes are copied in pieces by their length: every length up to 20, each byte
// its own, so that a piece in the wrong place shows.
TEST(WriteRules, ShortTextsAndBytesOfEveryLength) {
    for (size_t n = 0; n <= 20; ++n) {
        SCOPED_TRACE(n);
        std::string text;
        std::string hex;
        for (size_t i = 0; i < n; ++i) {
            text += static_cast<char>('A' + i);
            hex += " " + ToHex(std::vector<uint8_t>{static_cast<uint8_t>('A' + i)});
        }
        const std::string length = ToHex(std::vector<uint8_t>{static_cast<uint8_t>(n)});
        PBFriend f;
        f.level = 5;
        f.sign = text;
        f.cafeLv = 3;
        // An empty text that is not required is not written.
        EXPECT_EQ(EncodeHex(f), NormalHex(n == 0 ? "18 05 48 03" : "18 05 22 " + length + hex + " 48 03"));
        PBNetMsg msg;
        msg.proto = "x";
        msg.payload = std::vector<uint8_t>(text.begin(), text.end());
        EXPECT_EQ(EncodeHex(msg), NormalHex("12 01 78 1A " + length + hex));
    }
}

TEST(WriteRules, BytesAreWrittenWhenPresentEvenEmpty) {
    const struct {
        const char* name;
        NullableBytes payload;
        std::string expected;
    } cases[] = {
        {"absent", std::nullopt, "12 01 78"},
        {"empty", std::vector<uint8_t>{}, "12 01 78 1A 00"},
        {"short", std::vector<uint8_t>{0, 0xFF}, "12 01 78 1A 02 00 FF"},
        {"a two-byte length", std::vector<uint8_t>(128, 0x61), "12 01 78 " + RuleTextField("1A", 128)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        PBNetMsg msg;
        msg.proto = "x";
        msg.payload = c.payload;
        EXPECT_EQ(EncodeHex(msg), NormalHex(c.expected));
    }
}

// Many short texts in a row outgrow the writer's first room: each is written whole.
TEST(WriteRules, AListOfRecordsWithTextsOutgrowsTheFirstRoom) {
    PBRequestFriendDataACK list;
    std::string expected;
    for (int i = 0; i < 40; ++i) {
        auto f = std::make_shared<PBFriend>();
        f->uid = std::string(100, static_cast<char>('a' + i % 26));
        f->level = static_cast<uint32_t>(i + 1);
        list.friendList.push_back(f);
        // each friend: key 0A, length 104 (68), uid key and length, the text, level
        std::string body = "0A 64";
        for (int k = 0; k < 100; ++k) body += " " + ToHex(std::vector<uint8_t>{static_cast<uint8_t>('a' + i % 26)});
        body += " 18 " + ToHex(std::vector<uint8_t>{static_cast<uint8_t>(i + 1)});
        expected += (expected.empty() ? "" : " ") + std::string("0A 68 ") + body;
    }
    EXPECT_EQ(EncodeHex(list), NormalHex(expected));
}

}  // namespace
