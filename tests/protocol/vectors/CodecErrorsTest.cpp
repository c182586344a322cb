// Failures of writing and reading records: each is an error value with its text, the writer
// keeps what it wrote up to the failure, and no decoded record is handed back.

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
#include "protocol/vectors/RecordVectors.h"

using namespace tvrprotocol;
using namespace protocoltest;

namespace codec_errors {

// Tables of writes and reads that must fail, each case pairing a record or its bytes with the
// expected error code and, for some, the exact text. A write case also lists the bytes kept up to
// the failure, so it fixes where the writer stopped as well as why. Two tests then decode into a
// record the caller already holds, where fields read before the failure stay visible even though
// the result carries no record. The two derived structs add no members; they exist so that an
// object's run-time type differs from the type its list or parent declares.
struct DerivedFood : PBCafeFood {};
struct DerivedAvatar : PBAvatar {};

// Sets foodId to group + 1 so that neighbouring elements have different bytes: group 1 gives 08 01
// 10 02. A status of NEW is not written, so a good element is four bytes long, while a bad one
// stops right after its status key, 28.
std::shared_ptr<PBCafeFood> ErrorFood(int32_t group, PBEFoodStatus status) {
    auto food = MakeCleared<PBCafeFood>();
    food->fGroupId = group;
    food->foodId = group + 1;
    food->status = status;
    return food;
}

// The hex is what the writer holds when it stops, and the position in an error text is the number
// of those bytes. In fresh_draw the bytes are 08 05 10, so the text ends in "position 3": the
// enum's key is already out when its value is refused.
const RecordCase WRITE_FAILURES[] = {
    // Records of numbers nested in a list or a parent fail as they do written on their own.
    WriteFails<PBCafeFoodReadREQ>("enum_non_member_in_a_list_element", [](auto& r) {
        // The first element is complete, with its length 04 filled in. The second still shows
        // length 00 in front of five body bytes, because a length is only filled in once the
        // nested record ends. The third element is never reached, and the position 13 counts from
        // the start of the outer record, not of the element.
        r.foods = {ErrorFood(1, PBEFoodStatus::NEW), ErrorFood(3, PBEFoodStatus{7}), ErrorFood(5, PBEFoodStatus::NEW)};
    }, "0A 04 08 01 10 02 0A 00 08 03 10 04 28", WireErrorCode::Enumeration,
                                  "No wire-value is mapped to the enum tvrprotocol.PBEFoodStatus.7 at position 13"),
    WriteFails<PBCafeFoodReadREQ>("list_element_of_a_derived_type", [](auto& r) {
        // The key and an empty length, 0A 00, are written before the element's type is refused, so
        // the failure leaves one byte more than an absent element does.
        r.foods = {ErrorFood(1, PBEFoodStatus::NEW), MakeCleared<DerivedFood>(), ErrorFood(5, PBEFoodStatus::NEW)};
    }, "0A 04 08 01 10 02 0A 00", WireErrorCode::UnexpectedSubType),
    WriteFails<PBCafeFoodReadREQ>("absent_list_element_after_one", [](auto& r) {
        // An absent element fails straight after its key: the bytes end in 0A with no length
        // behind it.
        r.foods = {ErrorFood(1, PBEFoodStatus::NEW), nullptr};
    }, "0A 04 08 01 10 02 0A", WireErrorCode::NullReference),
    WriteFails<PBFriend>("nested_record_of_a_derived_type", [](auto& r) {
        // The level comes first on the wire, as 18 02, and shows that fields written before the
        // bad avatar are kept.
        r.level = 2;
        r.avatar = MakeCleared<DerivedAvatar>();
    }, "18 02 3A 00", WireErrorCode::UnexpectedSubType),
    WriteFails<PBCafeFood>("enum_non_member_after_key", [](auto& r) { r.status = PBEFoodStatus{7}; }, "08 00 10 00 28",
                           WireErrorCode::Enumeration,
                           "No wire-value is mapped to the enum tvrprotocol.PBEFoodStatus.7 at position 5"),
    WriteFails<PBCafeFood>("enum_zero_status", [](auto& r) { r.status = PBEFoodStatus{}; }, "08 00 10 00 28",
                           WireErrorCode::Enumeration),
    WriteFails<PBFriendOperateREQ>(
        "fresh_friend_operation", [](auto&) {}, "08", WireErrorCode::Enumeration,
        "No wire-value is mapped to the enum tvrprotocol.PBFriendOperateType.0 at position 1"),
    WriteFails<PBFriendOperateREQ>("friend_operation_ten", [](auto& r) { r.type = PBFriendOperateType{10}; }, "08",
                                   WireErrorCode::Enumeration),
    WriteFails<PBShopDrawREQ>("fresh_draw", [](auto& r) { r.id = 5; }, "08 05 10", WireErrorCode::Enumeration,
                              "No wire-value is mapped to the enum tvrprotocol.PBE_DrawType.0 at position 3"),
    WriteFails<PBMediaPlayerSetPlayModeREQ>("fresh_play_mode", [](auto&) {}, "08", WireErrorCode::Enumeration),
    WriteFails<PBWeiBo>("fresh_blog_post", [](auto&) {}, "08 00 10", WireErrorCode::Enumeration),
    WriteFails<DoTween::Battle::DoTweenCell>(
        "tween_type_out_of_range", [](auto& r) { r.scale = DoTween::Battle::TweenType{4}; }, "30",
        WireErrorCode::Enumeration, "No wire-value is mapped to the enum DoTween.Battle.TweenType.4 at position 1"),
    WriteFails<PBCafeFood>("nothing_after_the_failure", [](auto& r) {
        // 3 lies outside the enum just as 7 does, so the write stops at key 28. The two bytes
        // added below form field 9 with value 5; their absence from the expected bytes proves that
        // retained unknown fields are not written after a failure.
        r.status = PBEFoodStatus{3};
        r.GetExtensionObject(true)->push_back(0x48);
        r.GetExtensionObject(true)->push_back(0x05);
    }, "08 00 10 00 28", WireErrorCode::Enumeration),
    WriteFails<PBActivityInfoNOTIFY>("nested_failure_ends_the_outer_write", [](auto& r) {
        // The good element gives 0A 02 08 00, the null one only its key 0A. The element after it
        // is valid, so its absence shows that the whole write ended and the null was not skipped.
        r.list.push_back(MakeCleared<PBActivity>());
        r.list.push_back(nullptr);
        r.list.push_back(MakeCleared<PBActivity>());
    }, "0A 02 08 00 0A", WireErrorCode::NullReference),
};

RECORD_CASES(Codec, CodecWriteFailures, WRITE_FAILURES);

// Here the hex is the input. Limits are those of the enclosing block, not of the whole input: in
// 0A 02 10 80 01 the block ends after 80, so the number is truncated although 01 follows. The
// value 80 80 80 80 10 is 2^32, one more than a uint32 holds. Keys 4B and 4C open and close a
// group numbered 9, which the record does not know.
const RecordCase READ_FAILURES[] = {
    ReadFails<PBCafeFood>("enum_number_of_no_member", "28 03", WireErrorCode::Enumeration,
                          "No tvrprotocol.PBEFoodStatus enum is mapped to the wire-value 3"),
    ReadFails<PBShopDrawREQ>("enum_zero_of_no_member", "08 05 10 00", WireErrorCode::Enumeration,
                             "No tvrprotocol.PBE_DrawType enum is mapped to the wire-value 0"),
    ReadFails<DoTween::Battle::DoTweenCell>("tween_type_four", "20 04", WireErrorCode::Enumeration,
                                            "No DoTween.Battle.TweenType enum is mapped to the wire-value 4"),
    ReadFails<PBItemSetAttrREQ>("enum_negative", "08 FF FF FF FF FF FF FF FF FF 01", WireErrorCode::Enumeration,
                                "No tvrprotocol.PBE_CardOperation enum is mapped to the wire-value -1"),
    ReadFails<PBSettingREQ>("bool_two", "08 02", WireErrorCode::InvalidBoolean, "Unexpected boolean value"),
    ReadFails<PBShopBuyREQ>("field_zero", "08 02 00 01", WireErrorCode::InvalidField,
                            "Invalid field in source data: 0"),
    ReadFails<PBShopBuyREQ>("uint32_as_length_delimited", "0A 00", WireErrorCode::WrongWireType),
    ReadFails<PBHandshakeREQ>("string_as_varint", "08 01", WireErrorCode::WrongWireType),
    ReadFails<PBNetMsg>("record_as_varint", "08 01", WireErrorCode::WrongWireType),
    ReadFails<PBNetMsg>("record_as_group", "0B 0C", WireErrorCode::WrongWireType),
    ReadFails<PBSetHandBookREQ>("string_list_as_varint", "08 01", WireErrorCode::WrongWireType),
    ReadFails<DoTween::Battle::AnimationCurveKeyframe>("float_as_varint", "08 01", WireErrorCode::WrongWireType),
    ReadFails<PBShopBuyREQ>("uint32_too_large", "08 80 80 80 80 10", WireErrorCode::Overflow),
    ReadFails<DoTween::Battle::AnimationCurveKeyframe>("float_overflow_from_double", "09 9C 75 88 3C E4 37 7E 54",
                                                       WireErrorCode::Overflow),
    ReadFails<PBShopBuyREQ>("truncated_value", "08 82", WireErrorCode::Truncated),
    ReadFails<PBRoleInfoNOTIFY>("truncated_key", "A0", WireErrorCode::Truncated),
    ReadFails<PBHandshakeREQ>("string_past_end", "0A 05 61", WireErrorCode::LengthPastEnd),
    ReadFails<PBNetMsg>("nested_past_its_parent", "0A 02 0A 05 61 62 63 64 65", WireErrorCode::LengthPastEnd),
    ReadFails<PBNetMsg>("value_past_its_nested_block", "0A 02 10 80 01", WireErrorCode::Truncated),
    ReadFails<PBDinnerBonusInitNotify>("packed_bools_with_a_two", "0A 02 01 02", WireErrorCode::InvalidBoolean),
    ReadFails<PBShopBuyREQ>("unknown_group_unterminated", "4B 08 01", WireErrorCode::Truncated),
    ReadFails<PBShopBuyREQ>("stray_end_group", "4C", WireErrorCode::InvalidField),
};

RECORD_CASES(Codec, CodecReadFailures, READ_FAILURES);

TEST(CodecReadFailures, ARecordReadIntoKeepsWhatWasSetBeforeTheFailure) {
    auto buy = MakeCleared<PBShopBuyREQ>();
    // A marker value: the input holds 20 05, so a price of 5 afterwards would mean that reading
    // went on past the failure.
    buy->price = 9;
    // 08 02 sets category and 10 03 sets id; then 18 carries 2^32, which does not fit num, and
    // decoding stops before 20 05.
    const auto result = Decode<PBShopBuyREQ>(FromHex("08 02 10 03 18 80 80 80 80 10 20 05"), buy);
    EXPECT_FALSE(result.Ok());
    // The result hands back nothing, yet the caller's own pointer still leads to a half-filled
    // record, so a caller must check the result before using it.
    EXPECT_EQ(result.value, nullptr);
    EXPECT_EQ(buy->category, 2u);
    EXPECT_EQ(buy->id, 3u);
    EXPECT_EQ(buy->num, 0u) << "the value that failed is not set";
    EXPECT_EQ(buy->price, 9u) << "nothing after the failure is read";
}

TEST(CodecReadFailures, AKnownFieldInTheWrongFormIsNotRetained) {
    auto buy = MakeCleared<PBShopBuyREQ>();
    // 0A is field 1, a number in this record, sent as a length-delimited value.
    EXPECT_FALSE(Decode<PBShopBuyREQ>(FromHex("0A 00"), buy).Ok());
    // Null means that no store for unknown fields was even created: a known field in the wrong
    // form is an error, not an unknown field to carry along.
    EXPECT_EQ(buy->GetExtensionObject(), nullptr);
}

}  // namespace codec_errors
