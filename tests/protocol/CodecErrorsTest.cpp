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
#include "ProtocolTestUtil.h"

using namespace tvrprotocol;
using namespace protocoltest;

namespace {

// Runs two tables of failing cases through the serializer, one for writing and one for reading. A
// write case builds a record, serializes it into a writer and compares the error and the bytes
// left in the buffer; a read case decodes hex input by type key and expects an error with a null
// record. Two plain tests at the end decode into a record the caller already holds, to show which
// of its members a failure leaves changed.
struct WriteFailure {
    const char* name;
    std::shared_ptr<Message> (*make)();
    const char* written;  // what the writer holds when it fails
    WireErrorCode code;
    const char* message;  // empty: not checked
};

// GoogleTest finds this by argument-dependent lookup when it prints a parameter; without it a
// failing case would be shown as the raw bytes of the struct.
void PrintTo(const WriteFailure& c, std::ostream* os) { *os << c.name; }

// A field's key is written before its value is checked, so the expected bytes end with the key of
// the failing field. For PBCafeFood, fields 1 and 2 are written even at zero as 08 00 10 00, then
// comes 28, the key of field 5 as a varint (5 * 8 + 0). Five bytes are out by then, which is the
// position the message gives.
const WriteFailure WRITE_FAILURES[] = {
    {"enum_non_member_after_key", [] { return Make<PBCafeFood>([](auto& r) { r.status = PBEFoodStatus{7}; }); },
     "08 00 10 00 28", WireErrorCode::Enumeration,
     "No wire-value is mapped to the enum tvrprotocol.PBEFoodStatus.7 at position 5"},
    {"enum_zero_status", [] { return Make<PBCafeFood>([](auto& r) { r.status = PBEFoodStatus{}; }); }, "08 00 10 00 28",
     WireErrorCode::Enumeration, ""},
    {"fresh_friend_operation", [] { return Make<PBFriendOperateREQ>([](auto&) {}); }, "08", WireErrorCode::Enumeration,
     "No wire-value is mapped to the enum tvrprotocol.PBFriendOperateType.0 at position 1"},
    {"friend_operation_ten", [] { return Make<PBFriendOperateREQ>([](auto& r) { r.type = PBFriendOperateType{10}; }); },
     "08", WireErrorCode::Enumeration, ""},
    {"fresh_draw", [] { return Make<PBShopDrawREQ>([](auto& r) { r.id = 5; }); }, "08 05 10",
     WireErrorCode::Enumeration, "No wire-value is mapped to the enum tvrprotocol.PBE_DrawType.0 at position 3"},
    {"fresh_play_mode", [] { return Make<PBMediaPlayerSetPlayModeREQ>([](auto&) {}); }, "08",
     WireErrorCode::Enumeration, ""},
    {"fresh_blog_post", [] { return Make<PBWeiBo>([](auto&) {}); }, "08 00 10", WireErrorCode::Enumeration, ""},
    {"tween_type_out_of_range", [] {
         // Members still at their initial value write nothing, so 30, the key of field 6, is the
         // only byte before the failure.
         return Make<DoTween::Battle::DoTweenCell>([](auto& r) { r.scale = DoTween::Battle::TweenType{4}; });
     }, "30", WireErrorCode::Enumeration,
     "No wire-value is mapped to the enum DoTween.Battle.TweenType.4 at position 1"},
    {"nothing_after_the_failure", [] {
         // The two extension bytes would form a valid unknown field, 48 05, yet they must not show
         // up in the output: the status fails first and ends the write.
         return Make<PBCafeFood>([](auto& r) {
             r.status = PBEFoodStatus{3};
             r.GetExtensionObject(true)->push_back(0x48);
             r.GetExtensionObject(true)->push_back(0x05);
         });
     }, "08 00 10 00 28", WireErrorCode::Enumeration, ""},
    {"nested_failure_ends_the_outer_write", [] {
         // The first activity is complete as 0A 02 08 00. The null element gets its key 0A and
         // then fails, and the third element is never started, so the error inside the list also
         // stops the outer record.
         return Make<PBActivityInfoNOTIFY>([](auto& r) {
             r.list.push_back(std::make_shared<PBActivity>());
             r.list.push_back(nullptr);
             r.list.push_back(std::make_shared<PBActivity>());
         });
     }, "0A 02 08 00 0A", WireErrorCode::NullReference, ""},
};

class CodecWriteFailures : public ::testing::TestWithParam<WriteFailure> {};

TEST_P(CodecWriteFailures, FailAndKeepWhatWasWritten) {
    const auto& c = GetParam();
    const auto record = c.make();
    WireWriter writer;
    // Serializing into a writer owned by the test keeps the partial buffer available for the
    // comparison below. Encode, called later on the same record, returns no bytes at all on
    // failure.
    TovarinProtoSerializer().Serialize(record->Key(), record, writer);
    ASSERT_FALSE(writer.Ok());
    EXPECT_EQ(writer.Error().Code(), c.code) << writer.Error().Message();
    if (c.message[0] != 0) {
        EXPECT_EQ(writer.Error().Message(), c.message);
    }
    EXPECT_EQ(ToHex(writer.Buffer()), ToHex(FromHex(c.written)));
    const auto result = TovarinProtoSerializer().Encode(*record);
    EXPECT_FALSE(result.Ok());
    EXPECT_TRUE(result.bytes.empty());
}

INSTANTIATE_TEST_SUITE_P(Codec, CodecWriteFailures, ::testing::ValuesIn(WRITE_FAILURES), CaseName());

struct ReadFailure {
    const char* name;
    // A function instead of a number, so the key is looked up when the case runs and not while the
    // static table is being initialised.
    int32_t (*key)();
    const char* input;
    WireErrorCode code;
    // Empty when only the error code is compared.
    const char* message;
};

void PrintTo(const ReadFailure& c, std::ostream* os) { *os << c.name; }

// A key byte is the field number times 8 plus the wire type: 0A is field 1 length-delimited, 0B
// starts a group, 4C ends group 9. In "08 80 80 80 80 10" the varint is 2^32, one past the uint32
// range. In "0A 02 10 80 01" the nested block holds only 10 80, so its varint is truncated even
// though 01 follows outside. "0A 02 0A 05" likewise fails because the inner length is measured
// against the block, not the whole input. Key 09 brings a double to a float field, which is
// reported as overflow, not as a wrong wire type.
const ReadFailure READ_FAILURES[] = {
    {"enum_number_of_no_member", GetKey<PBCafeFood>, "28 03", WireErrorCode::Enumeration,
     "No tvrprotocol.PBEFoodStatus enum is mapped to the wire-value 3"},
    {"enum_zero_of_no_member", GetKey<PBShopDrawREQ>, "08 05 10 00", WireErrorCode::Enumeration,
     "No tvrprotocol.PBE_DrawType enum is mapped to the wire-value 0"},
    {"tween_type_four", GetKey<DoTween::Battle::DoTweenCell>, "20 04", WireErrorCode::Enumeration,
     "No DoTween.Battle.TweenType enum is mapped to the wire-value 4"},
    {"enum_negative", GetKey<PBItemSetAttrREQ>, "08 FF FF FF FF FF FF FF FF FF 01", WireErrorCode::Enumeration,
     "No tvrprotocol.PBE_CardOperation enum is mapped to the wire-value -1"},
    {"bool_two", GetKey<PBSettingREQ>, "08 02", WireErrorCode::InvalidBoolean, "Unexpected boolean value"},
    {"field_zero", GetKey<PBShopBuyREQ>, "08 02 00 01", WireErrorCode::InvalidField, "Invalid field in source data: 0"},
    {"uint32_as_length_delimited", GetKey<PBShopBuyREQ>, "0A 00", WireErrorCode::WrongWireType, ""},
    {"string_as_varint", GetKey<PBHandshakeREQ>, "08 01", WireErrorCode::WrongWireType, ""},
    {"record_as_varint", GetKey<PBNetMsg>, "08 01", WireErrorCode::WrongWireType, ""},
    {"record_as_group", GetKey<PBNetMsg>, "0B 0C", WireErrorCode::WrongWireType, ""},
    {"string_list_as_varint", GetKey<PBSetHandBookREQ>, "08 01", WireErrorCode::WrongWireType, ""},
    {"float_as_varint", GetKey<DoTween::Battle::AnimationCurveKeyframe>, "08 01", WireErrorCode::WrongWireType, ""},
    {"uint32_too_large", GetKey<PBShopBuyREQ>, "08 80 80 80 80 10", WireErrorCode::Overflow, ""},
    {"float_overflow_from_double", GetKey<DoTween::Battle::AnimationCurveKeyframe>, "09 9C 75 88 3C E4 37 7E 54",
     WireErrorCode::Overflow, ""},
    {"truncated_value", GetKey<PBShopBuyREQ>, "08 82", WireErrorCode::Truncated, ""},
    {"truncated_key", GetKey<PBRoleInfoNOTIFY>, "A0", WireErrorCode::Truncated, ""},
    {"string_past_end", GetKey<PBHandshakeREQ>, "0A 05 61", WireErrorCode::LengthPastEnd, ""},
    {"nested_past_its_parent", GetKey<PBNetMsg>, "0A 02 0A 05 61 62 63 64 65", WireErrorCode::LengthPastEnd, ""},
    {"value_past_its_nested_block", GetKey<PBNetMsg>, "0A 02 10 80 01", WireErrorCode::Truncated, ""},
    {"packed_bools_with_a_two", GetKey<PBDinnerBonusInitNotify>, "0A 02 01 02", WireErrorCode::InvalidBoolean, ""},
    {"unknown_group_unterminated", GetKey<PBShopBuyREQ>, "4B 08 01", WireErrorCode::Truncated, ""},
    {"stray_end_group", GetKey<PBShopBuyREQ>, "4C", WireErrorCode::InvalidField, ""},
};

class CodecReadFailures : public ::testing::TestWithParam<ReadFailure> {};

TEST_P(CodecReadFailures, FailWithoutARecord) {
    const auto& c = GetParam();
    const auto bytes = FromHex(c.input);
    const auto result = TovarinProtoSerializer().Decode(c.key(), bytes);
    ASSERT_FALSE(result.Ok());
    EXPECT_EQ(result.value, nullptr);
    EXPECT_EQ(result.error.Code(), c.code) << result.error.Message();
    if (c.message[0] != 0) {
        EXPECT_EQ(result.error.Message(), c.message);
    }
}

INSTANTIATE_TEST_SUITE_P(Codec, CodecReadFailures, ::testing::ValuesIn(READ_FAILURES), CaseName());

// GoogleTest runs the parameterised cases under the prefixed suite name Codec/CodecReadFailures,
// so a plain TEST can share the name without mixing fixture classes.
TEST(CodecReadFailures, ARecordReadIntoKeepsWhatWasSetBeforeTheFailure) {
    auto buy = std::make_shared<PBShopBuyREQ>();
    // A non-zero starting price tells "never read" apart from "read or reset to zero".
    buy->price = 9;
    // The input sets field 1 to 2 and field 2 to 3, then field 3 carries 2^32 and overflows. Field
    // 4 with value 5 comes after that, so price keeps its 9. The result's value is null although
    // the caller's record was partly filled.
    const auto result = Decode<PBShopBuyREQ>(FromHex("08 02 10 03 18 80 80 80 80 10 20 05"), buy);
    EXPECT_FALSE(result.Ok());
    EXPECT_EQ(result.value, nullptr);
    EXPECT_EQ(buy->category, 2u);
    EXPECT_EQ(buy->id, 3u);
    EXPECT_EQ(buy->num, 0u) << "the value that failed is not set";
    EXPECT_EQ(buy->price, 9u) << "nothing after the failure is read";
}

TEST(CodecReadFailures, AKnownFieldInTheWrongFormIsNotRetained) {
    auto buy = std::make_shared<PBShopBuyREQ>();
    // Field 1 is known but arrives length-delimited. That is an error, not unknown data, so no
    // extension object is created to hold it.
    EXPECT_FALSE(Decode<PBShopBuyREQ>(FromHex("0A 00"), buy).Ok());
    EXPECT_EQ(buy->GetExtensionObject(), nullptr);
}

}  // namespace
