// How records are written: strings and bytes, around the number fields, in every length form.

#include <gtest/gtest.h>

#include "protocol/messages/CafeMessages.h"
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

// Short texts and bytes are copied in pieces by their length: every length of one byte, each byte
// its own (a cycle of 90), so that a piece in the wrong place shows.
TEST(WriteRules, ShortTextsAndBytesOfEveryLength) {
    for (size_t n = 0; n < 128; ++n) {
        SCOPED_TRACE(n);
        std::string text;
        std::string hex;
        for (size_t i = 0; i < n; ++i) {
            text += static_cast<char>('!' + i % 90);
            hex += " " + ToHex(std::vector<uint8_t>{static_cast<uint8_t>('!' + i % 90)});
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

// A nested record of numbers only is written in its parent's room while it, and the records under
// it, are of their declared types and hold no unknown fields; otherwise by its own writer, whose
// bytes are the same for the same record.
TEST(WriteRules, NestedRecordsOfNumbersInTheParentsRoomOrByTheirOwnWriter) {
    auto avatar = [](int32_t type, int32_t id) {
        auto a = std::make_shared<PBAvatar>();
        a->type = type;
        a->id = id;
        return a;
    };
    auto card = [](uint32_t level, const char* unknownHex) {
        auto item = std::make_shared<PBItem>();
        item->sid = 1;
        item->itemType = 2;
        item->id = 3;
        item->num = 4;
        item->itemCard = std::make_shared<PBItemCard>();
        item->itemCard->level = level;
        for (uint8_t b : FromHex(unknownHex)) item->itemCard->GetExtensionObject(true)->push_back(b);
        return item;
    };
    // An unknown text of 127 bytes under field 9 of the item card: its record then takes 139 bytes.
    const std::string longUnknown = RuleTextField("4A", 127);
    const std::string itemHead = "08 01 10 02 18 03 20 04";
    const struct {
        const char* name;
        std::shared_ptr<PBAvatar> avatar;
        std::shared_ptr<PBItem> prayCard;
        const char* avatarUnknown;
        std::string expected;
    } cases[] = {
        {"an avatar", avatar(1, 2), nullptr, "", "3A 04 08 01 10 02"},
        {"an avatar of initial values", avatar(0, 0), nullptr, "", "3A 00"},
        {"an avatar with an unknown field", avatar(1, 2), nullptr, "48 05", "3A 06 08 01 10 02 48 05"},
        {"a card in an item", nullptr, card(7, ""), "",
         "7A 14 " + itemHead + " 2A 0A 08 00 10 00 18 07 20 00 28 00"},
        {"a card with an unknown field", nullptr, card(7, "48 05"), "",
         "7A 16 " + itemHead + " 2A 0C 08 00 10 00 18 07 20 00 28 00 48 05"},
        {"a card whose unknown text makes both lengths take two bytes", nullptr, card(7, longUnknown.c_str()), "",
         "7A 96 01 " + itemHead + " 2A 8B 01 08 00 10 00 18 07 20 00 28 00 " + longUnknown},
        {"both, the avatar with an unknown field", avatar(3, 300), card(1, ""), "50 01",
         "3A 07 08 03 10 AC 02 50 01 7A 14 " + itemHead + " 2A 0A 08 00 10 00 18 01 20 00 28 00"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        PBFriend f;
        f.avatar = c.avatar;
        f.prayCard = c.prayCard;
        if (c.avatar) {
            c.avatar->GetExtensionObject(true)->clear();
            for (uint8_t b : FromHex(c.avatarUnknown)) c.avatar->GetExtensionObject(true)->push_back(b);
        }
        EXPECT_EQ(EncodeHex(f), NormalHex(c.expected));
    }
}

// Such a record may hold texts: in its parent's room while it stays below 128 bytes with them.
TEST(WriteRules, NestedRecordsWithTextsInTheParentsRoomWhileShort) {
    const struct {
        const char* name;
        NullableString uid;
        uint32_t index;
        std::string expected;  // the envelope's head
    } cases[] = {
        {"a short uid", std::string("u1"), 5, "0A 06 0A 02 75 31 10 05"},
        {"an empty uid", std::string(""), 0, "0A 00"},
        {"no uid", std::nullopt, 7, "0A 02 10 07"},
        {"a uid that leaves the head at 127 bytes", std::string(123, 'a'), 5,
         "0A 7F " + RuleTextField("0A", 123) + " 10 05"},
        {"a uid that takes the head to 128 bytes", std::string(124, 'a'), 5,
         "0A 80 01 " + RuleTextField("0A", 124) + " 10 05"},
        {"a uid of 128 bytes", std::string(128, 'a'), 0, "0A 83 01 " + RuleTextField("0A", 128)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        PBNetMsg msg;
        msg.head = std::make_shared<PBHeader>();
        msg.head->uid = c.uid;
        msg.head->client_msg_index = c.index;
        msg.proto = "p";
        EXPECT_EQ(EncodeHex(msg), NormalHex(c.expected + " 12 01 70"));
    }
}

// A list of such records takes its room at once; an element with unknown fields goes through its
// own writer, and the elements after it into the room again.
TEST(WriteRules, ListsOfRecordsOfNumbersAroundElementsWithUnknownFields) {
    const struct {
        const char* name;
        size_t count;
        size_t unknownEvery;  // 0: none
    } cases[] = {
        {"one element", 1, 0},
        {"three elements, the second with unknown fields", 3, 2},
        {"two hundred elements, every seventh with unknown fields", 200, 7},
        {"two hundred elements, each with unknown fields", 200, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        PBCafeFoodReadREQ request;
        std::string expected;
        for (size_t i = 0; i < c.count; ++i) {
            auto food = std::make_shared<PBCafeFood>();
            food->fGroupId = static_cast<int32_t>(i % 100);
            food->foodId = 300;
            food->status = PBEFoodStatus::OPENED;
            const uint8_t group = static_cast<uint8_t>(i % 100);
            const bool unknown = c.unknownEvery != 0 && (i + 1) % c.unknownEvery == 0;
            if (unknown) {
                food->GetExtensionObject(true)->push_back(0x50);
                food->GetExtensionObject(true)->push_back(group);
            }
            // fGroupId, foodId 300 in two bytes, status OPENED (2), then the unknown field 10
            const std::string body = "08 " + ToHex(std::vector<uint8_t>{group}) + " 10 AC 02 28 02" +
                                     (unknown ? " 50 " + ToHex(std::vector<uint8_t>{group}) : "");
            expected += (expected.empty() ? "" : " ") + std::string("0A ") + (unknown ? "09 " : "07 ") + body;
            request.foods.push_back(food);
        }
        EXPECT_EQ(EncodeHex(request), NormalHex(expected));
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
