// How records are read: accepted input forms, field order, merging, appending and retained
// unknown fields.

#include <gtest/gtest.h>

#include "protocol/messages/ActivityMessages.h"
#include "protocol/messages/CafeMessages.h"
#include "protocol/messages/CafeOrderMessages.h"
#include "protocol/messages/CardMessages.h"
#include "protocol/messages/FriendMessages.h"
#include "protocol/messages/PhoneMessages.h"
#include "protocol/messages/RoleMessages.h"
#include "protocol/messages/SessionMessages.h"
#include "protocol/messages/ShopMessages.h"
#include "protocol/messages/TweenData.h"
#include "protocol/messages/WarchessMessages.h"
#include "ProtocolTestUtil.h"

using namespace tvrprotocol;
using namespace protocoltest;
using DoTween::Battle::DoTweenCell;
using DoTween::Battle::TweenType;

namespace {

// No bytes at all is a valid record in which no field arrived, so the members show their declared
// initial values: 1 rather than 0 for orientation and level, null for a nested record, no value
// for an optional one.
TEST(ReadRules, EmptyInputGivesAFreshRecordWithItsInitialValues) {
    const auto food = DecodeHex<PBCafeFood>("");
    ASSERT_NE(food, nullptr);
    EXPECT_EQ(food->status, PBEFoodStatus::NEW);
    const auto orientation = DecodeHex<PBScreenOrientationACK>("");
    ASSERT_NE(orientation, nullptr);
    EXPECT_EQ(orientation->orientation, 1);
    const auto role = DecodeHex<PBRoleInfoNOTIFY>("");
    ASSERT_NE(role, nullptr);
    EXPECT_EQ(role->level, 1u);
    EXPECT_EQ(role->uid, "");
    EXPECT_TRUE(role->handbook_setting.empty());
    EXPECT_EQ(role->stamina, nullptr);
    const auto cell = DecodeHex<DoTweenCell>("");
    ASSERT_NE(cell, nullptr);
    EXPECT_EQ(cell->move, TweenType::None);
    const auto session = DecodeHex<PBSessionPostACK>("");
    ASSERT_NE(session, nullptr);
    EXPECT_FALSE(session->channelSession.has_value());
}

// 22 is field 4 with a length (4 * 8 + 2), and the length is 0. Arrival alone creates the nested
// record, even without content, while head, which did not arrive, stays null.
TEST(ReadRules, EmptyNestedRecordIsPresentWithItsDefaults) {
    const auto msg = DecodeHex<PBNetMsg>("22 00");
    ASSERT_NE(msg, nullptr);
    ASSERT_NE(msg->errmsg, nullptr);
    EXPECT_EQ(msg->errmsg->code, 0);
    EXPECT_EQ(msg->head, nullptr);
}

TEST(ReadRules, PackedAndUnpackedListsReadAlike) {
    // 4A is field 9 as a block (9 * 8 + 2), here of 8 bytes: two little-endian floats, 3F800000
    // for 1.0 and 40000000 for 2.0.
    const auto cell = DecodeHex<DoTweenCell>("4A 08 00 00 80 3F 00 00 00 40");
    ASSERT_NE(cell, nullptr);
    EXPECT_EQ(cell->posVec3, (std::vector<float>{1.0f, 2.0f}));
    // The form read is not remembered: the writer puts each float under its own key 4D, field 9 as
    // fixed32 (9 * 8 + 5).
    EXPECT_EQ(EncodeHex(*cell), "4D 00 00 80 3F 4D 00 00 00 40") << "written one field per element";

    // A block of three bytes holding two varints: 01, and AC 02, which is 0x2C + 2 * 128 = 300.
    const auto packed = DecodeHex<PBMakeUpData>("0A 03 01 AC 02");
    ASSERT_NE(packed, nullptr);
    EXPECT_EQ(packed->userData, (std::vector<int32_t>{1, 300}));

    // One list may come in both forms, and in several runs.
    const auto mixed = DecodeHex<PBItemRemoveNOTIFY>("08 01 0A 02 02 03 10 09 08 04");
    ASSERT_NE(mixed, nullptr);
    // The input holds 1 singly, 2 and 3 in a block, then 4 singly after the unknown field 10 09.
    // The elements keep their order of arrival across forms and across the interruption.
    EXPECT_EQ(mixed->sids, (std::vector<uint32_t>{1, 2, 3, 4}));
    EXPECT_EQ(ExtensionSize(*mixed), 2u) << "field 2 is unknown";
}

// A read into an existing record does not clear its lists first. A caller that wants just the new
// elements has to start from a fresh record.
TEST(ReadRules, ReadingIntoARecordAppendsToItsLists) {
    auto data = std::make_shared<PBMakeUpData>();
    data->userData = {7};
    const auto bytes = FromHex("08 01 08 AC 02");
    const auto result = Decode<PBMakeUpData>(bytes, data);
    ASSERT_TRUE(result.Ok());
    EXPECT_EQ(result.value, data) << "the same record is filled";
    EXPECT_EQ(data->userData, (std::vector<int32_t>{7, 1, 300}));
    // The same two numbers again, this time packed: they are appended as well, with no check for
    // duplicates.
    ASSERT_TRUE(Decode<PBMakeUpData>(FromHex("0A 03 01 AC 02"), data).Ok());
    EXPECT_EQ(data->userData, (std::vector<int32_t>{7, 1, 300, 1, 300}));
}

TEST(ReadRules, ReadingIntoARecordReplacesScalarsAndMergesNestedRecords) {
    auto msg = std::make_shared<PBNetMsg>();
    msg->proto = "old";
    msg->head = std::make_shared<PBHeader>();
    msg->head->uid = "u1";
    msg->head->client_msg_index = 3;
    // A second pointer to the head, so that the test can tell a merge in place from a new record
    // that merely has equal fields.
    const auto keptHead = msg->head;
    // proto "new", head { server_msg_index 9 }
    ASSERT_TRUE(Decode<PBNetMsg>(FromHex("12 03 6E 65 77 0A 02 18 09"), msg).Ok());
    EXPECT_EQ(msg->proto, "new");
    EXPECT_EQ(msg->head, keptHead) << "merged into the record already there";
    // The input's head carries only field 3, so the uid and the client index set before the read
    // must survive it.
    EXPECT_EQ(msg->head->uid, "u1");
    EXPECT_EQ(msg->head->client_msg_index, 3u);
    EXPECT_EQ(msg->head->server_msg_index, 9u);
}

// For a field that is a single record, the second occurrence adds to the first instead of
// replacing it: the uid from the first and the index from the second end up in one head.
TEST(ReadRules, ARecordFieldSeenTwiceMerges) {
    // head { uid "a" } then head { client_msg_index 2 }
    const auto msg = DecodeHex<PBNetMsg>("0A 03 0A 01 61 0A 02 10 02");
    ASSERT_NE(msg, nullptr);
    ASSERT_NE(msg->head, nullptr);
    EXPECT_EQ(msg->head->uid, "a");
    EXPECT_EQ(msg->head->client_msg_index, 2u);
}

// In a list, a repeated key opens a new element and nothing is merged. The final 0A 00 is an
// element without fields, which still counts, hence three elements and an activity_id of 0 in the
// last.
TEST(ReadRules, ListElementsAreEachANewRecord) {
    const auto notify = DecodeHex<PBActivityInfoNOTIFY>("0A 02 08 01 0A 02 08 02 0A 00");
    ASSERT_NE(notify, nullptr);
    ASSERT_EQ(notify->list.size(), 3u);
    EXPECT_EQ(notify->list[0]->activity_id, 1u);
    EXPECT_EQ(notify->list[1]->activity_id, 2u);
    EXPECT_EQ(notify->list[2]->activity_id, 0u);
    EXPECT_NE(notify->list[0], notify->list[1]);
}

// Key 1A is field 3 with a length. The pieces 08 01, then 10, then nothing join to 08 01 10. A
// text field behaves differently: there the last occurrence replaces the one before.
TEST(ReadRules, ABytesFieldSeenTwiceIsTheConcatenation) {
    const auto msg = DecodeHex<PBNetMsg>("1A 02 08 01 1A 01 10 1A 00");
    ASSERT_NE(msg, nullptr);
    ASSERT_TRUE(msg->payload.has_value());
    EXPECT_EQ(ToHex(*msg->payload), "08 01 10");
    // A single piece of length 0 must still set the optional, or a payload that was sent empty
    // would look like one that was not sent.
    const auto empty = DecodeHex<PBNetMsg>("1A 00");
    ASSERT_NE(empty, nullptr);
    ASSERT_TRUE(empty->payload.has_value()) << "present, and empty";
    EXPECT_TRUE(empty->payload->empty());
}

// The input brings fields 4, 3, 1 and 2 in that order, with AC 02 for 300. Writing sorts them by
// declaration, so the order of arrival of known fields is lost.
TEST(ReadRules, FieldsInAnyOrderAreWrittenInDeclarationOrder) {
    const auto buy = DecodeHex<PBShopBuyREQ>("20 AC 02 18 01 08 02 10 0F");
    ASSERT_NE(buy, nullptr);
    EXPECT_EQ(EncodeHex(*buy), "08 02 10 0F 18 01 20 AC 02");
}

// 48 is field 9 as a varint (9 * 8 + 0), which this record does not declare. Its key is kept along
// with its value, so the two bytes can be written back as they came.
TEST(ReadRules, UnknownFieldsAreKeptAndWrittenAfterTheKnownOnes) {
    const auto buy = DecodeHex<PBShopBuyREQ>("08 02 48 05");
    ASSERT_NE(buy, nullptr);
    EXPECT_EQ(buy->category, 2u);
    EXPECT_EQ(buy->id, 0u) << "a required field that did not arrive keeps its initial value";
    ASSERT_NE(buy->GetExtensionObject(), nullptr);
    EXPECT_EQ(ToHex(*buy->GetExtensionObject()), "48 05");
    // Fields 2 and 3 did not arrive, yet they are written with their value 0; field 4 is left out.
    // The unknown bytes follow the last known field.
    EXPECT_EQ(EncodeHex(*buy), "08 02 10 00 18 00 48 05");
}

TEST(ReadRules, UnknownFieldsKeepTheirOrderOfArrivalAndTheirExactBytes) {
    // field 9 padded varint, field 10 string, a group 11, field 12 fixed32, field 13 fixed64
    const char* unknown = "48 85 80 00 52 01 61 5B 08 01 5C 65 01 02 03 04 69 01 02 03 04 05 06 07 08";
    // Field 9 holds 5 in three bytes, 85 80 00, where 05 would do. Decoding and encoding it anew
    // would shorten it, so the expected output shows that the raw bytes are kept. The group is
    // kept whole, from its start key 5B to its end key 5C.
    const std::string input = std::string("08 02 ") + unknown;
    const auto buy = DecodeHex<PBShopBuyREQ>(input.c_str());
    ASSERT_NE(buy, nullptr);
    // The constant passes through FromHex and ToHex so that both sides of the comparison have the
    // same hex formatting.
    EXPECT_EQ(EncodeHex(*buy), "08 02 10 00 18 00 " + ToHex(FromHex(unknown)));
}

// The number 1 gets no special treatment when a record does not declare it: 08 05 is kept as
// unknown and id stays 0.
TEST(ReadRules, ARecordWithoutFieldOneKeepsAFieldOneAsUnknown) {
    const auto recipe = DecodeHex<PBRecipeRemoveNOTIFY>("08 05");
    ASSERT_NE(recipe, nullptr);
    EXPECT_EQ(recipe->id, 0);
    // Unknown fields come last even when their number is lower: field 2 (10 00) is written before
    // the retained field 1.
    EXPECT_EQ(EncodeHex(*recipe), "10 00 08 05");
    const auto score = DecodeHex<StageScoreACK>("08 05");
    ASSERT_NE(score, nullptr);
    // No known field of this record is written at its initial value, so the output is the unknown
    // field alone.
    EXPECT_EQ(EncodeHex(*score), "08 05");
}

// The element is four bytes long, so 48 03 lies inside it and belongs to it. Were it kept by the
// outer record, it would be written after the element, and the length 04 would no longer hold.
TEST(ReadRules, NestedRecordsKeepTheirOwnUnknownFields) {
    // activity { activity_id 1, field 9 = 3 }
    const auto notify = DecodeHex<PBActivityInfoNOTIFY>("0A 04 08 01 48 03");
    ASSERT_NE(notify, nullptr);
    ASSERT_EQ(notify->list.size(), 1u);
    EXPECT_EQ(ExtensionSize(*notify), 0u);
    EXPECT_EQ(ExtensionSize(*notify->list[0]), 2u);
    EXPECT_EQ(EncodeHex(*notify), "0A 04 08 01 48 03");
}

// The low three bits of a key give the wire type: 0D is field 1 as fixed32, 11 is field 2 as
// fixed64, 18 is field 3 as a varint. The padded 81 80 00 carries 1 in its first byte and zero
// bits in the other two.
TEST(ReadRules, AlternativeNumberFormsAreAccepted) {
    // category as fixed32, id as fixed64, num as a padded varint
    const auto buy = DecodeHex<PBShopBuyREQ>("0D 02 00 00 00 11 0F 00 00 00 00 00 00 00 18 81 80 00");
    ASSERT_NE(buy, nullptr);
    EXPECT_EQ(buy->category, 2u);
    EXPECT_EQ(buy->id, 15u);
    EXPECT_EQ(buy->num, 1u);
    // a float sent as a double
    const auto key = DecodeHex<DoTween::Battle::AnimationCurveKeyframe>("09 00 00 00 00 00 00 F8 3F");
    ASSERT_NE(key, nullptr);
    EXPECT_EQ(key->time, 1.5f);
}

// A negative int32 is sent sign-extended to 64 bits. At seven bits a byte that takes ten bytes:
// nine of FF for 63 bits and a last 01 for the top bit.
TEST(ReadRules, NegativeInt32ReadsBack) {
    const auto bonus = DecodeHex<PBVisitGetBonusREQ>("08 FF FF FF FF FF FF FF FF FF 01");
    ASSERT_NE(bonus, nullptr);
    EXPECT_EQ(bonus->id, -1);
}

// The byte FF occurs nowhere in well-formed UTF-8. The read still succeeds: the byte is replaced
// by U+FFFD, which is EF BF BD, and the letters around it stay.
TEST(ReadRules, InvalidUtf8BecomesReplacementCharacters) {
    const auto handshake = DecodeHex<PBHandshakeREQ>("0A 03 61 FF 62");
    ASSERT_NE(handshake, nullptr);
    // The literal is split before b because b is a hex digit and would otherwise be taken into the
    // escape \xBD.
    EXPECT_EQ(handshake->content, "a\xEF\xBF\xBD" "b");
}

// Field numbers from 16 on need a key of two bytes or more. A0 06 is 0x20 + 6 * 128 = 800, or
// field 100 as a varint; C0 0C is 1600, field 200; D0 0C is 1616, field 202.
TEST(ReadRules, FieldKeysOfTwoBytes) {
    const auto role = DecodeHex<PBRoleInfoNOTIFY>("A0 06 05 C0 0C 02 D0 0C 7F");
    ASSERT_NE(role, nullptr);
    EXPECT_EQ(role->affinity, 5u);
    EXPECT_EQ(role->tutorial_cur_order, 2u);
    EXPECT_EQ(role->screenOrientation, 127);
}

// Number fields in their common forms are read on a quicker path than the typed reads; at every
// edge between the two the record must come out as the typed reads alone would make it.
struct NumberFieldCase {
    const char* name;
    const char* input;  // a record of the kind named: PBCafeFoodReadREQ, PBFriend, PBMailData, PBCafeData, ...
    // Selects the message type in the test's loop. The word "mail" stands for PBMailData in the
    // test of single numbers and for PBMailReadREQ in the test of lists.
    const char* record;
    std::string expected;  // the fields read, rendered; empty when the read fails
    WireErrorCode error;
};

// Prints one bracket per element: group, food, proficiency, status as a number, and the count of
// its unknown bytes. A status that did not arrive prints as 1, its initial value.
std::string Render(const PBCafeFoodReadREQ& r) {
    std::string out;
    for (const auto& f : r.foods) {
        out += "[" + std::to_string(f->fGroupId) + " " + std::to_string(f->foodId) + " " +
               std::to_string(f->proficiency) + " " + std::to_string(static_cast<int>(f->status)) + " +" +
               std::to_string(ExtensionSize(*f)) + "]";
    }
    return out;
}
std::string Render(const PBFriend& f) {
    return std::to_string(f.level) + " " + (f.online ? "online" : "offline") + " " + std::to_string(f.last_logout_time) +
           " " + std::to_string(f.cafeLv);
}
std::string Render(const PBMailData& m) { return std::to_string(m.sid) + " " + std::to_string(m.id); }
// The list stands between experience and luxuryExp, so a field lost before or after it shows up as
// well as a missing element. An empty list prints as "[ ]".
std::string Render(const PBCafeData& c) {
    std::string out = std::to_string(c.experience) + " [";
    for (const int32_t v : c.ownedOrnaments) out += " " + std::to_string(v);
    return out + " ] " + std::to_string(c.luxuryExp) + " +" + std::to_string(ExtensionSize(c));
}
std::string Render(const PBMailReadREQ& m) {
    std::string out = "[";
    for (const uint64_t v : m.sids) out += " " + std::to_string(v);
    return out + " ]";
}

// A failed read gives a null record and so an empty text, which is what the failing rows expect;
// the error code then tells the failures apart. The call to Render picks the overload for T.
template <class T>
std::pair<std::string, WireErrorCode> ReadAs(const char* hex) {
    WireError error;
    const auto record = DecodeHex<T>(hex, &error);
    return {record ? Render(*record) : "", error.Code()};
}

// The limit of a 32-bit field lies in the fifth varint byte. 80 80 80 80 08 is 8 << 28 = 2^31,
// which still fits 32 bits and wraps to -2147483648. With 10 as the last byte it is 2^32 and an
// Overflow, while a uint64 field takes the same bytes as 4294967296.
TEST(ReadRules, NumberFieldsReadAlikeOnEveryPath) {
    const WireErrorCode ok = WireErrorCode::None;
    // In the first row 0A 09 opens an element of nine bytes: 08 01 is group 1, 10 96 01 is 0x16 +
    // 128 = 150, and 18 80 80 01 is 1 << 14 = 16384.
    const NumberFieldCase cases[] = {
        {"one, two and three bytes", "0A 09 08 01 10 96 01 18 80 80 01", "food", "[1 150 16384 1 +0]", ok},
        {"five bytes, above int32's range, wrap", "0A 06 10 80 80 80 80 08", "food", "[0 -2147483648 0 1 +0]", ok},
        {"negative int32 in ten bytes", "0A 0B 08 FF FF FF FF FF FF FF FF FF 01", "food", "[-1 0 0 1 +0]", ok},
        {"int32 as fixed32", "0A 05 0D 07 00 00 00", "food", "[7 0 0 1 +0]", ok},
        {"padded varint", "0A 04 08 81 80 00", "food", "[1 0 0 1 +0]", ok},
        {"a field again: the last value holds", "0A 04 08 01 08 02", "food", "[2 0 0 1 +0]", ok},
        {"an unknown field between numbers", "0A 06 08 01 30 05 10 02", "food", "[1 2 0 1 +2]", ok},
        {"enumeration member", "0A 02 28 02", "food", "[0 0 0 2 +0]", ok},
        {"enumeration non-member", "0A 02 28 63", "food", "", WireErrorCode::Enumeration},
        {"varint cut by the end of its record, more input after", "0A 02 08 96 01", "food", "",
         WireErrorCode::Truncated},
        {"five bytes cut by the end of their record", "0A 05 10 80 80 80 80 08", "food", "", WireErrorCode::Truncated},
        {"three bytes cut by the end of their record, more input after", "0A 03 08 80 80 01", "food", "",
         WireErrorCode::Truncated},
        {"two bytes cut by the end of their record, more input after", "0A 02 08 80 01", "food", "",
         WireErrorCode::Truncated},
        {"value past a 32-bit varint's five bytes", "0A 06 08 80 80 80 80 10", "food", "", WireErrorCode::Overflow},
        {"records one after the other", "0A 02 08 01 0A 02 08 02", "food", "[1 0 0 1 +0][2 0 0 1 +0]", ok},
        {"bool and a timestamp", "18 05 28 80 E2 CF AA 06 30 01 48 03", "friend", "5 online 1700000000 3", ok},
        {"bool other than 0 or 1", "30 02", "friend", "", WireErrorCode::InvalidBoolean},
        {"uint64 within 32 bits", "08 FF FF FF FF 0F 10 01", "mail", "4294967295 1", ok},
        {"uint64 beyond 32 bits", "08 80 80 80 80 10 10 01", "mail", "4294967296 1", ok},
    };
    // The rows with a cut varint put its missing byte right behind the element. In 0A 02 08 96 01
    // the element ends after 96; a read that looked past that end would find 01 and return 150
    // instead of failing.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string record = c.record;
        // Any word other than "food" and "friend" ends in the last branch, so a new kind of record
        // needs a branch of its own here.
        const auto [value, error] = record == "food"     ? ReadAs<PBCafeFoodReadREQ>(c.input)
                                    : record == "friend" ? ReadAs<PBFriend>(c.input)
                                                         : ReadAs<PBMailData>(c.input);
        EXPECT_EQ(error, c.error);
        EXPECT_EQ(value, c.expected);
    }
}

// Lists of numbers as writers put them, one field per element, are read on the quicker path
// too; any element in another form hands the rest of the list to the typed reads.
TEST(ReadRules, NumberListsReadAlikeOnEveryPath) {
    const WireErrorCode ok = WireErrorCode::None;
    // Field 3 appears under three keys: 18 for one varint, 1A for a packed block, 1D for a
    // fixed32. F8 01 is 0x78 + 128 = 248, field 31 as a varint, which is unknown here and adds its
    // three bytes to the count after the plus sign.
    const NumberFieldCase cases[] = {
        {"elements of one to five bytes", "18 01 18 96 01 18 80 80 01 18 FF FF FF FF 07", "cafe",
         "0 [ 1 150 16384 2147483647 ] 0 +0", ok},
        {"padded element", "18 81 80 00 18 02", "cafe", "0 [ 1 2 ] 0 +0", ok},
        {"negative element in ten bytes between short ones", "18 01 18 FF FF FF FF FF FF FF FF FF 01 18 02", "cafe",
         "0 [ 1 -1 2 ] 0 +0", ok},
        {"five bytes above int32's range wrap", "18 01 18 80 80 80 80 08", "cafe", "0 [ 1 -2147483648 ] 0 +0", ok},
        {"a packed block after single elements, then more", "18 01 1A 02 02 03 18 04", "cafe", "0 [ 1 2 3 4 ] 0 +0",
         ok},
        {"an element as fixed32", "18 01 1D 02 00 00 00 18 03", "cafe", "0 [ 1 2 3 ] 0 +0", ok},
        {"fields before and after the list", "08 05 18 01 18 02 20 07", "cafe", "5 [ 1 2 ] 7 +0", ok},
        {"the list split by other fields", "18 01 20 07 18 02 F8 01 01 18 03", "cafe", "0 [ 1 2 3 ] 7 +3", ok},
        {"element cut by the end of the input", "18 01 18 96", "cafe", "", WireErrorCode::Truncated},
        {"key without its element at the end", "18 01 18", "cafe", "", WireErrorCode::Truncated},
        {"element past a 32-bit varint's five bytes", "18 01 18 80 80 80 80 10", "cafe", "",
         WireErrorCode::Overflow},
        {"uint64 elements within and beyond 32 bits", "08 01 08 80 80 80 80 10 08 FF FF FF FF 0F 08 02", "mail",
         "[ 1 4294967296 4294967295 2 ]", ok},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string record = c.record;
        // The cafe list holds int32 and the mail list uint64, so the same element 80 80 80 80 10
        // is an Overflow in the first and 4294967296 in the second.
        const auto [value, error] =
            record == "cafe" ? ReadAs<PBCafeData>(c.input) : ReadAs<PBMailReadREQ>(c.input);
        EXPECT_EQ(error, c.error);
        EXPECT_EQ(value, c.expected);
    }
}

// Strings too: a short well-formed text is read on the quicker path, anything else by the typed
// read, and a record read into keeps its other fields.
struct StringFieldCase {
    const char* name;
    // With a value already in place, a replacement that appended, or left the tail of a longer old
    // text, would show.
    std::string before;  // read first, when not empty; the input is then read into that record
    std::string input;   // a PBFriend, or a PBRequestFriendDataACK when listed is set
    bool listed;
    std::string expected;  // uid, name and sign, and the level; empty when the read fails
    WireErrorCode error;
};

std::string Texts(const PBFriend& f) {
    // The quotes keep a present but empty text ('') apart from an absent one (none). In a fresh
    // friend the uid is absent, whereas name and sign start out empty.
    auto text = [](const NullableString& s) { return s ? "'" + *s + "'" : std::string("none"); };
    return text(f.uid) + " " + text(f.name) + " " + text(f.sign) + " " + std::to_string(f.level);
}

// A field of the text 'a' repeated: its key, its length and its bytes, in hex.
std::string TextField(const char* key, size_t length) {
    std::string hex = key;
    // Up to 127 the length is one byte. Above that come the low seven bits with the continuation
    // bit set, then the rest: 130 becomes 82 01. Two bytes reach up to 16383, which is the longest
    // text this helper can describe.
    if (length < 0x80) {
        hex += " " + ToHex(std::vector<uint8_t>{static_cast<uint8_t>(length)});
    } else {
        hex += " " + ToHex(std::vector<uint8_t>{static_cast<uint8_t>(0x80 | (length & 0x7f)),
                                                static_cast<uint8_t>(length >> 7)});
    }
    for (size_t i = 0; i < length; ++i) hex += " 61";
    return hex;
}

TEST(ReadRules, StringFieldsReadAlikeOnEveryPath) {
    const WireErrorCode ok = WireErrorCode::None;
    // 127 and 128 letters lie on either side of the step from a one-byte to a two-byte length.
    const std::string a127(127, 'a');
    const std::string a128(128, 'a');
    const std::string a40(40, 'a');
    // In the row cut by its record, 0A 03 gives the friend the three bytes 12 02 61. The text
    // claims two bytes and one is left, so the read must fail although a 62 follows in the outer
    // record. The row with 20 01 sends the text field 4 as a varint: a known field in a wrong form
    // is an error and is not kept as unknown.
    const StringFieldCase cases[] = {
        {"short texts among numbers", "", "0A 02 31 32 18 05 12 01 62 22 03 63 64 65 28 01", false,
         "'12' 'b' 'cde' 5", ok},
        {"multi-byte text", "", "12 07 E5 92 96 20 43 61 66", false, "none '\xE5\x92\x96 Caf' '' 0", ok},
        {"the empty text is present", "", "0A 00", false, "'' '' '' 0", ok},
        {"the longest one-byte length", "", TextField("12", 127), false, "none '" + a127 + "' '' 0", ok},
        {"a two-byte length", "", TextField("12", 128), false, "none '" + a128 + "' '' 0", ok},
        {"ill-formed text is repaired", "", "12 03 61 FF 62 18 02", false, "none 'a\xEF\xBF\xBD" "b' '' 2", ok},
        {"text cut by the end of its record, more input after", "", "0A 03 12 02 61 62", true, "",
         WireErrorCode::LengthPastEnd},
        {"text cut by the end of the input", "", "12 03 61 62", false, "", WireErrorCode::LengthPastEnd},
        {"a text as a varint", "", "12 01 61 20 01", false, "", WireErrorCode::WrongWireType},
        {"a field again: the last text holds", "", TextField("12", 40) + " 12 01 62", false, "none 'b' '' 0", ok},
        {"friends one after the other", "", "0A 03 12 01 61 0A 05 18 07 22 01 62", true,
         "none 'a' '' 0 | none '' 'b' 7", ok},
        {"read into a record: a shorter text replaces a longer", TextField("12", 40) + " 22 01 78 18 09",
         "12 01 62", false, "none 'b' 'x' 9", ok},
        {"read into a record: a longer text replaces a shorter", "12 01 62 18 09", TextField("12", 40), false,
         "none '" + a40 + "' '' 9", ok},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        WireError error;
        std::string value;
        if (c.listed) {
            const auto list = DecodeHex<PBRequestFriendDataACK>(c.input.c_str(), &error);
            // The conditional makes a temporary vector, a copy of the list or an empty one after a
            // failed read, and it lives until the loop ends. A failure thus leaves value empty.
            for (const auto& f : list ? list->friendList : std::vector<std::shared_ptr<PBFriend>>{})
                value += (value.empty() ? "" : " | ") + Texts(*f);
        } else {
            // Stays null when there is nothing to read first, and the decode then makes a record
            // itself.
            std::shared_ptr<PBFriend> into;
            if (!c.before.empty()) {
                into = DecodeHex<PBFriend>(c.before.c_str());
                ASSERT_NE(into, nullptr);
            }
            const auto bytes = FromHex(c.input.c_str());
            auto result = Decode<PBFriend>(bytes, into);
            error = result.error;
            if (result.value) value = Texts(*result.value);
            if (into) {
                // The result must be the very record passed in, not a copy with equal fields.
                EXPECT_EQ(result.value, into);
            }
        }
        EXPECT_EQ(error.Code(), c.error);
        EXPECT_EQ(value, c.expected);
    }
}

// Fields are read on a quicker path while they come in declaration order; any order, repeats,
// other key forms and unknown fields must read as they do in order.
TEST(ReadRules, FieldsReadAlikeInAnyOrder) {
    const std::string a130(130, 'a');
    // 98 00 is the key 18 padded to two bytes and still means field 3. A0 01 is 0x20 + 128 = 160,
    // field 20, unknown here, and its three bytes are counted. In the last row the avatar is the
    // single byte 08, a key without a value; the 18 behind it belongs to the friend and must not
    // be used up as that value.
    const struct {
        const char* name;
        std::string input;  // a PBFriend
        std::string expected;  // uid name level sign [avatar] cafeLv +unknown bytes; empty on failure
    } cases[] = {
        {"every field in order", "0A 01 31 12 01 61 18 05 22 01 62 3A 04 08 01 10 02 48 03", "'1' 'a' 5 'b' [1 2] 3 +0"},
        {"in reverse order", "48 03 3A 04 08 01 10 02 22 01 62 18 05 12 01 61 0A 01 31", "'1' 'a' 5 'b' [1 2] 3 +0"},
        {"a nested record in two parts, a field between", "3A 02 08 01 18 05 3A 02 10 02", "none '' 5 '' [1 2] 0 +0"},
        {"a key in two bytes", "98 00 05 48 03", "none '' 5 '' none 3 +0"},
        {"an unknown field among known ones", "18 05 A0 01 07 48 03", "none '' 5 '' none 3 +3"},
        {"a field again after a later one: the last value holds", "18 05 48 03 18 06", "none '' 6 '' none 3 +0"},
        {"a text of a two-byte length, then fields in order", TextField("12", 130) + " 18 05 48 03",
         "none '" + a130 + "' 5 '' none 3 +0"},
        {"a nested record cut inside", "3A 01 08 18 05", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // No error is asked for here: a failed read shows just as a null record, which leaves
        // value empty like the expected text of the last row.
        const auto f = DecodeHex<PBFriend>(c.input.c_str());
        std::string value;
        if (f) {
            auto text = [](const NullableString& s) { return s ? "'" + *s + "'" : std::string("none"); };
            // Type and id print inside one bracket, so an avatar sent in two parts must come out
            // as one record holding both.
            const std::string avatar =
                f->avatar ? "[" + std::to_string(f->avatar->type) + " " + std::to_string(f->avatar->id) + "]" : "none";
            value = text(f->uid) + " " + text(f->name) + " " + std::to_string(f->level) + " " + text(f->sign) + " " +
                    avatar + " " + std::to_string(f->cafeLv) + " +" + std::to_string(ExtensionSize(*f));
        }
        EXPECT_EQ(value, c.expected);
    }
}

// Lists of records as writers put them, one field per element, are read on the quicker path, each
// element's block entered straight; an element in another form hands the rest of the list to the
// typed reads, and the record must come out as they alone would make it.
TEST(ReadRules, RecordListsReadAlikeOnEveryPath) {
    // An element of the foods list holding group 3 and an unknown text that makes its length take
    // three bytes.
    const size_t longText = 16380;
    // A two-byte length ends at 16383, so 16385 is just past it: 81 80 01 is 1 + 0 * 128 + 1 *
    // 16384. The text's own length FC 7F is 0x7C + 127 * 128 = 16380. Its key, length and letters
    // make the 16383 unknown bytes that the row expects.
    std::string threeByteElement = "0A 81 80 01 08 03 7A FC 7F";  // 2 + 3 + 16380 = 16385 bytes
    for (size_t i = 0; i < longText; ++i) threeByteElement += " 61";
    const WireErrorCode ok = WireErrorCode::None;
    // CA 0C is 0x4A + 12 * 128 = 1610, field 201 with a length, and D0 0C is field 202 as a
    // varint. The two keys differ in their first byte alone, so comparing just the second would
    // take one for the other. The element of length 87 01 has 135 bytes: two for the group and 133
    // for the unknown text.
    const struct {
        const char* name;
        std::string input;  // a PBCafeFoodReadREQ, or a PBRoleInfoNOTIFY when role is set
        bool role;
        std::string expected;  // the elements read, and the unknown bytes of the outer record
        WireErrorCode error;
    } cases[] = {
        {"elements of one-byte lengths", "0A 02 08 01 0A 02 08 02 0A 00", false,
         "[1 0 0 1 +0][2 0 0 1 +0][0 0 0 1 +0] +0", ok},
        {"an element of a two-byte length", "0A 87 01 08 01 " + TextField("7A", 130) + " 0A 02 08 02", false,
         "[1 0 0 1 +133][2 0 0 1 +0] +0", ok},
        {"an element of a three-byte length among others", "0A 02 08 01 " + threeByteElement + " 0A 02 08 04", false,
         "[1 0 0 1 +0][3 0 0 1 +16383][4 0 0 1 +0] +0", ok},
        {"the list split by another field", "0A 02 08 01 10 05 0A 02 08 02", false,
         "[1 0 0 1 +0][2 0 0 1 +0] +2", ok},
        {"an element as a varint", "0A 02 08 01 08 05", false, "", WireErrorCode::WrongWireType},
        {"an element past the end of the input", "0A 02 08 01 0A 05 08 02", false, "", WireErrorCode::LengthPastEnd},
        {"an element cut inside", "0A 02 08 01 0A 02 08 96", false, "", WireErrorCode::Truncated},
        {"a key without its element at the end", "0A 02 08 01 0A", false, "", WireErrorCode::Truncated},
        {"a length cut at the end", "0A 02 08 01 0A 80", false, "", WireErrorCode::Truncated},
        {"elements under a key of two bytes", "CA 0C 04 08 01 10 02 CA 0C 04 08 03 10 04", true, "(1 2)(3 4) 0", ok},
        {"a key of two bytes, another field of two bytes between",
         "CA 0C 02 08 01 D0 0C 7F CA 0C 02 08 02", true, "(1 0)(2 0) 127", ok},
        {"a key of two bytes, its second byte cut at the end", "CA 0C 02 08 01 CA", true, "", WireErrorCode::Truncated},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        WireError error;
        std::string value;
        if (c.role) {
            // On failure neither branch runs its body, so value stays empty while error keeps the
            // code for the checks below.
            if (const auto role = DecodeHex<PBRoleInfoNOTIFY>(c.input.c_str(), &error)) {
                for (const auto& t : role->tutorial_trigger_state_list) {
                    value += "(" + std::to_string(t->trigger_id) + " " + std::to_string(t->trigger_state) + ")";
                }
                value += " " + std::to_string(role->screenOrientation);
            }
        } else if (const auto request = DecodeHex<PBCafeFoodReadREQ>(c.input.c_str(), &error)) {
            // Two separate counts: the one inside each bracket is for the element's unknown bytes,
            // this last one for those of the request itself, such as 10 05 between two elements.
            value = Render(*request) + " +" + std::to_string(ExtensionSize(*request));
        }
        EXPECT_EQ(error.Code(), c.error);
        EXPECT_EQ(value, c.expected);
    }
}

// A single nested record of numbers only (the avatar of a friend) is read by its parent's loop
// in its common forms; whatever that leaves goes to the typed reads, and the record comes out as
// they alone would make it.
TEST(ReadRules, NestedRecordsOfNumbersReadAlikeOnEveryPath) {
    const WireErrorCode ok = WireErrorCode::None;
    // An avatar of 130 bytes: type 1, then an unknown text of 126 bytes under field 9.
    const std::string longAvatar = "3A 82 01 08 01 " + TextField("4A", 126);
    // 82 01 is 130: two bytes for type 1 and 128 for the unknown text with its key and length. In
    // 3A 02 08 96 01 the avatar ends after 96, so the 01 behind it must not complete the number.
    // 3B is field 7 as the start of a group: an undeclared field may come as a group and is kept,
    // but a declared record may not. The last row fails in the friend after the avatar, so the
    // friend's own checks must still apply there.
    const struct {
        const char* name;
        std::string input;  // a PBFriend
        std::string expected;  // the avatar's fields and unknown bytes, then the friend's level
        WireErrorCode error;
    } cases[] = {
        {"in order", "3A 08 08 01 10 02 18 03 20 04 18 05", "(1 2 3 4 +0) 5", ok},
        {"empty", "3A 00", "(0 0 0 0 +0) 0", ok},
        {"in any order", "3A 06 20 04 08 01 18 03", "(1 0 3 4 +0) 0", ok},
        {"met twice: merged into the first", "3A 02 08 01 18 05 3A 02 10 02", "(1 2 0 0 +0) 5", ok},
        {"an unknown field between its numbers", "3A 06 08 01 48 05 10 02", "(1 2 0 0 +2) 0", ok},
        {"a number as fixed32", "3A 07 0D 07 00 00 00 10 02", "(7 2 0 0 +0) 0", ok},
        {"a padded varint", "3A 04 08 81 80 00", "(1 0 0 0 +0) 0", ok},
        {"a negative number in ten bytes", "3A 0B 08 FF FF FF FF FF FF FF FF FF 01", "(-1 0 0 0 +0) 0", ok},
        {"a length of two bytes", longAvatar + " 18 05", "(1 0 0 0 +128) 5", ok},
        {"a number cut by the end of its record", "3A 02 08 96 01", "", WireErrorCode::Truncated},
        {"a record past the end of the input", "3A 05 08 01", "", WireErrorCode::LengthPastEnd},
        {"a record as a group", "3B 08 01 3C", "", WireErrorCode::WrongWireType},
        {"a bool other than 0 or 1 after it", "3A 02 08 01 30 02", "", WireErrorCode::InvalidBoolean},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        WireError error;
        std::string value;
        if (const auto f = DecodeHex<PBFriend>(c.input.c_str(), &error)) {
            // The brackets appear for an avatar that arrived, even an empty one: 3A 00 gives "(0 0
            // 0 0 +0) 0", while a friend without an avatar would give "0" alone.
            if (f->avatar) {
                const PBAvatar& a = *f->avatar;
                value = "(" + std::to_string(a.type) + " " + std::to_string(a.id) + " " + std::to_string(a.cgId) + " " +
                        std::to_string(a.frameId) + " +" + std::to_string(ExtensionSize(a)) + ") ";
            }
            value += std::to_string(f->level);
        }
        EXPECT_EQ(error.Code(), c.error) << error.Message();
        EXPECT_EQ(value, c.expected);
    }
}

// So is a nested record with texts (an envelope's head), while its texts are short and
// well-formed.
TEST(ReadRules, NestedRecordsWithTextsReadAlikeOnEveryPath) {
    const WireErrorCode ok = WireErrorCode::None;
    // 0A 06 opens a head of six bytes: 0A 02 75 31 is the uid "u1" and 10 05 the index 5. The long
    // head is 83 01 = 131 bytes, one for the key, two for the length and 128 letters. In the last
    // row the head is 0A 02 75, whose text claims two bytes and has one; the 10 behind it lies
    // outside the head.
    const struct {
        const char* name;
        std::string input;  // a PBNetMsg
        std::string expected;  // the head's uid and index, then the envelope's proto (empty when absent)
        WireErrorCode error;
    } cases[] = {
        {"a short uid", "0A 06 0A 02 75 31 10 05 12 01 70", "u1 5 p", ok},
        {"ill-formed UTF-8 in the uid", "0A 06 0A 02 75 FF 10 05 12 01 70", "u\xEF\xBF\xBD 5 p", ok},
        {"a uid of a two-byte length", "0A 83 01 " + TextField("0A", 128) + " 12 01 70", std::string(128, 'a') + " 0 p",
         ok},
        {"the head met twice", "0A 04 0A 02 75 31 0A 02 10 05", "u1 5 ", ok},
        {"a uid cut by the end of the head", "0A 03 0A 02 75 10 05", "", WireErrorCode::LengthPastEnd},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        WireError error;
        std::string value;
        if (const auto msg = DecodeHex<PBNetMsg>(c.input.c_str(), &error)) {
            // Every row that reads well contains a head; the assertion guards the dereferences
            // below should it get lost.
            ASSERT_NE(msg->head, nullptr);
            std::string uid = msg->head->uid.value_or("?");
            // The fallbacks "?" and "-" make an absent text visible. The row with the head met
            // twice sends no proto and expects nothing after the index, so proto starts as an
            // empty text and not as an absent one.
            value = uid + " " + std::to_string(msg->head->client_msg_index) + " " + msg->proto.value_or("-");
        }
        EXPECT_EQ(error.Code(), c.error) << error.Message();
        EXPECT_EQ(value, c.expected);
    }
}

// Lists of texts as writers put them, one field per element, are read on the quicker path while
// each is short and well-formed; any other element hands the rest of the list to the typed reads.
TEST(ReadRules, TextListsReadAlikeOnEveryPath) {
    const std::string a130(130, 'a');
    const WireErrorCode ok = WireErrorCode::None;
    // The key 82 01 is 2 + 128 = 130, field 16 with a length; 80 01 is the same field as a varint
    // and is refused. In the ill-formed row C3 announces a two-byte character, but 28 cannot
    // continue it: C3 alone is replaced, and 28 stays as "(". Rows that send no level end in 1,
    // its initial value.
    const struct {
        const char* name;
        std::string input;     // a PBRoleInfoNOTIFY; its handbook texts are field 16, key 82 01
        std::string expected;  // the texts and the level; empty when the read fails
        WireErrorCode error;
    } cases[] = {
        {"short texts", "82 01 01 61 82 01 00 82 01 03 E5 92 96", "'a' '' '咖' 1", ok},
        {"a text of a two-byte length between short ones", "82 01 01 61 " + TextField("82 01", 130) + " 82 01 01 62",
         "'a' '" + a130 + "' 'b' 1", ok},
        {"ill-formed text is repaired", "82 01 01 61 82 01 02 C3 28 82 01 01 62", "'a' '\xEF\xBF\xBD(' 'b' 1", ok},
        {"the list split by another field", "82 01 01 61 20 07 82 01 01 62", "'a' 'b' 7", ok},
        {"an element as a varint", "82 01 01 61 80 01 05", "", WireErrorCode::WrongWireType},
        {"a text past the end of the input", "82 01 01 61 82 01 05 62", "", WireErrorCode::LengthPastEnd},
        {"a key without its text at the end", "82 01 01 61 82 01", "", WireErrorCode::Truncated},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        WireError error;
        std::string value;
        if (const auto role = DecodeHex<PBRoleInfoNOTIFY>(c.input.c_str(), &error)) {
            // The quotes make an empty element visible: 82 01 00 must give '' and not be skipped.
            for (const std::string& text : role->handbook_setting) value += "'" + text + "' ";
            value += std::to_string(role->level);
        }
        EXPECT_EQ(error.Code(), c.error);
        EXPECT_EQ(value, c.expected);
    }
}

}  // namespace
