// Byte vectors of the codec rules, each checked on both sides: the record writes exactly these
// bytes, and the bytes read back into a record that holds no unknown field and writes them again.

#include <gtest/gtest.h>

#include <cmath>

#include "protocol/messages/ActivityMessages.h"
#include "protocol/messages/CafeMessages.h"
#include "protocol/messages/CardMessages.h"
#include "protocol/messages/PhoneMessages.h"
#include "protocol/messages/RoleMessages.h"
#include "protocol/messages/SessionMessages.h"
#include "protocol/messages/ShopMessages.h"
#include "protocol/messages/TweenData.h"
#include "protocol/messages/CafeOrderMessages.h"
#include "ProtocolTestUtil.h"

using namespace tvrprotocol;
using namespace protocoltest;
using DoTween::Battle::AnimationCurveKeyframe;
using DoTween::Battle::DoTweenCell;

namespace {

// Pairs records with the exact bytes they must produce and runs each pair in both directions. The
// write test encodes a freshly made record and compares hex text. The read test takes the type key
// from such a record, decodes the expected bytes with it and encodes the result again. Each case
// makes its record through a function, so the tests share no record and can run in any order.
struct VectorCase {
    const char* name;
    std::shared_ptr<Message> (*make)();
    const char* bytes;
};

void PrintTo(const VectorCase& c, std::ostream* os) { *os << c.name; }

// The envelope of a heartbeat request sent for the user "abcde".
std::shared_ptr<Message> HeartBeatEnvelope() {
    auto msg = std::make_shared<PBNetMsg>();
    msg->head = std::make_shared<PBHeader>();
    msg->head->uid = "abcde";
    msg->proto = std::string(PBHeartBeatREQ::kWireName);
    // The request has no bytes of its own, but the payload is set, so the envelope still writes it
    // as 1A 00. Before it come the 7-byte header block, which wraps the 5-character uid, and the
    // 14 characters of the wire name.
    msg->payload = Encode(PBHeartBeatREQ{}).bytes;
    return msg;
}

// Required numbers, bools and enums are written even at their initial value, hence 08 00; the
// others are left out while they equal their default, which is not always zero. A varint holds 7
// bits per byte, lowest first: 300 is 44 + 2 * 128, so AC 02. Keys follow the same scheme: field
// 100 as a varint is 800, or A0 06. A negative int32 is widened to 64 bits and takes ten bytes.
// Negative zero compares equal to zero and is skipped. A required string is skipped when null but
// written as 0A 00 when empty.
const VectorCase VECTORS[] = {
    // Numbers, bools, floats and strings: written only when they differ from their initial value.
    {"uint32_zero_writes_nothing", [] { return Make<PBEnterAccompanyACK>([](auto&) {}); }, ""},
    {"uint32_300", [] { return Make<PBEnterAccompanyACK>([](auto& r) { r.left_time = 300; }); }, "08 AC 02"},
    {"uint32_required_zero", [] { return Make<PBHeartBeatACK>([](auto&) {}); }, "08 00"},
    {"int32_minus_one_ten_bytes", [] { return Make<PBVisitGetBonusREQ>([](auto& r) { r.id = -1; }); },
     "08 FF FF FF FF FF FF FF FF FF 01"},
    {"bool_field2_true", [] { return Make<PBSettingREQ>([](auto& r) { r.phoneIdentification = true; }); }, "10 01"},
    {"bool_false_writes_nothing", [] { return Make<PBSettingREQ>([](auto&) {}); }, ""},
    {"float_one", [] { return Make<AnimationCurveKeyframe>([](auto& r) { r.time = 1.0f; }); }, "0D 00 00 80 3F"},
    {"float_negative_zero_writes_nothing", [] { return Make<AnimationCurveKeyframe>([](auto& r) { r.time = -0.0f; }); },
     ""},
    {"string_ab", [] { return Make<PBHandshakeREQ>([](auto& r) { r.content = "ab"; }); }, "0A 02 61 62"},
    {"string_empty_writes_nothing", [] { return Make<PBHandshakeREQ>([](auto& r) { r.content = ""; }); }, ""},
    {"string_null_writes_nothing", [] { return Make<PBHandshakeREQ>([](auto& r) { r.content.reset(); }); }, ""},
    {"required_string_empty", [] { return Make<PBSessionPostREQ>([](auto& r) { r.channelSession = ""; }); }, "0A 00"},
    {"required_string_null_writes_nothing", [] { return Make<PBSessionPostREQ>([](auto&) {}); }, ""},
    {"allow_pay_without_channel", [] { return Make<PBAllowPayREQ>([](auto&) {}); }, ""},
    {"allow_pay_empty_channel", [] { return Make<PBAllowPayREQ>([](auto& r) { r.channel_name = ""; }); }, "0A 00"},
    {"proto_empty_writes_nothing", [] { return Make<PBNetMsg>([](auto& r) { r.proto = ""; }); }, ""},
    {"field_100_two_byte_key", [] { return Make<PBRoleInfoNOTIFY>([](auto& r) { r.affinity = 5; }); }, "A0 06 05"},
    // Defaults other than zero.
    {"orientation_default_writes_nothing", [] { return Make<PBScreenOrientationREQ>([](auto&) {}); }, ""},
    {"orientation_zero_is_written", [] { return Make<PBScreenOrientationREQ>([](auto& r) { r.orientation = 0; }); },
     "08 00"},
    {"role_level_one_writes_nothing", [] { return Make<PBRoleInfoNOTIFY>([](auto&) {}); }, ""},
    {"role_level_two", [] { return Make<PBRoleInfoNOTIFY>([](auto& r) { r.level = 2; }); }, "20 02"},
    {"bool_default_true_not_written", [] { return Make<PBBattleServingACK>([](auto&) {}); }, "08 00"},
    {"bool_default_true_written_when_false",
     [] { return Make<PBBattleServingACK>([](auto& r) { r.succeed = false; }); }, "08 00 28 00"},
    {"food_status_new_not_written", [] { return Make<PBCafeFood>([](auto&) {}); }, "08 00 10 00"},
    {"food_status_opened", [] { return Make<PBCafeFood>([](auto& r) { r.status = PBEFoodStatus::OPENED; }); },
     "08 00 10 00 28 02"},
    {"required_enum_naming_zero", [] { return Make<PBItemSetAttrREQ>([](auto&) {}); }, "08 00 10 00"},
    {"required_enum_unlock", [] {
         // Both fields are required, as the row before shows with zeros; here the same two keys
         // carry 1 for UNLOCK and the sid 7.
         return Make<PBItemSetAttrREQ>([](auto& r) {
             r.operType = PBE_CardOperation::UNLOCK;
             r.sid = 7;
         });
     }, "08 01 10 07"},
    // Nested records and lists.
    {"empty_nested_record", [] { return Make<PBNetMsg>([](auto& r) { r.errmsg = std::make_shared<PBErrMsg>(); }); },
     "22 00"},
    {"empty_header_in_envelope", [] { return Make<PBNetMsg>([](auto& r) { r.head = std::make_shared<PBHeader>(); }); },
     "0A 00"},
    {"activity_without_bonuses", [] { return Make<PBActivity>([](auto& r) { r.activity_id = 5; }); }, "08 05"},
    {"activity_with_one_bonus", [] {
         // The bonus has four fields of two bytes each, so its block is 12 08 followed by those 8
         // bytes. The outer timestamp, field 3, comes after the list as 18 07.
         return Make<PBActivity>([](auto& r) {
             r.activity_id = 5;
             auto bonus = std::make_shared<PBBonusRecord>();
             bonus->main_id = 1;
             bonus->bonus_id = 2;
             bonus->amount = 3;
             bonus->timestamp = 4;
             r.bonuses.push_back(bonus);
             r.timestamp = 7;
         });
     }, "08 05 12 08 08 01 10 02 18 03 20 04 18 07"},
    {"repeated_int32_unpacked", [] { return Make<PBMakeUpData>([](auto& r) { r.userData = {1, 300}; }); },
     "08 01 08 AC 02"},
    {"repeated_float_unpacked", [] { return Make<DoTweenCell>([](auto& r) { r.posVec3 = {1.0f, 2.0f}; }); },
     "4D 00 00 80 3F 4D 00 00 00 40"},
    {"repeated_string", [] { return Make<PBSetHandBookREQ>([](auto& r) { r.list = {"1,1", ""}; }); },
     "0A 03 31 2C 31 0A 00"},
    {"repeated_uint32_zero_elements_written", [] { return Make<PBItemRemoveNOTIFY>([](auto& r) { r.sids = {0, 2}; }); },
     "08 00 08 02"},
    // The envelope and the session.
    {"heartbeat_envelope", HeartBeatEnvelope,
     "0A 07 0A 05 61 62 63 64 65 12 0E 50 42 48 65 61 72 74 42 65 61 74 52 45 51 1A 00"},
    {"required_bool_false", [] { return Make<logout>([](auto&) {}); }, "08 00"},
    {"required_bool_true", [] { return Make<logout>([](auto& r) { r.result = true; }); }, "08 01"},
    {"handshake_ack_ret_zero", [] { return Make<PBHandshakeACK>([](auto&) {}); }, "08 00"},
    {"shop_buy_price_zero", [] {
         // Price stays at zero and is not required, so nothing follows num. The next row sets it
         // to 300, which adds 20 AC 02.
         return Make<PBShopBuyREQ>([](auto& r) {
             r.category = 2;
             r.id = 15;
             r.num = 1;
         });
     }, "08 02 10 0F 18 01"},
    {"shop_buy_price_300", [] {
         return Make<PBShopBuyREQ>([](auto& r) {
             r.category = 2;
             r.id = 15;
             r.num = 1;
             r.price = 300;
         });
     }, "08 02 10 0F 18 01 20 AC 02"},
    {"uint64_beyond_32_bits", [] { return Make<PBVisitRec>([](auto& r) { r.timestamp = 0x100000000ull; }); },
     "28 80 80 80 80 10"},
};

class CodecVectors : public ::testing::TestWithParam<VectorCase> {};

TEST_P(CodecVectors, Writes) {
    EXPECT_EQ(EncodeHex(*GetParam().make()), ToHex(FromHex(GetParam().bytes)));
}

TEST_P(CodecVectors, ReadsBack) {
    // Only the key of this record is used. Comparing it with the decoded one would not work for
    // every case, since a null string and an empty one can both write nothing; the bytes are what
    // has to survive the round trip.
    const auto original = GetParam().make();
    const auto bytes = FromHex(GetParam().bytes);
    const auto result = TovarinProtoSerializer().Decode(original->Key(), bytes);
    ASSERT_TRUE(result.Ok()) << result.error.Message();
    // Several vectors are empty, and even no input at all must give a record, not null.
    ASSERT_NE(result.value, nullptr);
    // Needed beside the byte comparison: a field wrongly taken as unknown could be kept aside and
    // written back unchanged, and the bytes alone would still match.
    EXPECT_EQ(ExtensionSize(*result.value), 0u) << "every field is known";
    EXPECT_EQ(EncodeHex(*result.value), ToHex(bytes));
}

INSTANTIATE_TEST_SUITE_P(Codec, CodecVectors, ::testing::ValuesIn(VECTORS), CaseName());

}  // namespace
