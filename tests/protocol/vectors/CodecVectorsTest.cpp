// Byte vectors of the codec rules, each checked on both sides: the record writes exactly these
// bytes, and the bytes read back into a record that holds no unknown field and writes them again.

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
#include "protocol/vectors/RecordVectors.h"

using namespace tvrprotocol;
using namespace protocoltest;
using DoTween::Battle::AnimationCurveKeyframe;
using DoTween::Battle::DoTweenCell;

namespace codec_vectors {

// The envelope of a heartbeat request sent for the user "abcde".
void HeartBeatEnvelope(PBNetMsg& msg) {
    // With only uid set, the header's body is 0A 05 and five letters, seven bytes in all, which
    // gives the envelope its opening 0A 07.
    msg.head = MakeCleared<PBHeader>();
    msg.head->uid = "abcde";
    // The message type travels as text: the 14 letters of the name give the length 0E after key
    // 12.
    msg.proto = std::string(PBHeartBeatREQ::kWireName);
    // A heartbeat request encodes to no bytes, but the payload is still present and goes out as 1A
    // 00. An empty proto, by contrast, is left out, as proto_empty_writes_nothing shows.
    msg.payload = Encode(PBHeartBeatREQ{}).bytes;
}

// A key is the field number shifted left by three, plus the wire type. Field 100 gives 800, which
// needs two bytes: A0 06 is 32 + 6 * 128. Values are split the same way, so 300 is AC 02, or 44 +
// 2 * 128. A negative int32 is widened to 64 bits first, hence ten bytes for -1. Required numbers
// are written even at zero, as are zeros inside lists, where dropping one would shorten the list.
// A required string is written when empty but not when null.
const RecordCase VECTORS[] = {
    // Numbers, bools, floats and strings: written only when they differ from their initial value.
    Vector<PBEnterAccompanyACK>("uint32_zero_writes_nothing", [](auto&) {}, ""),
    Vector<PBEnterAccompanyACK>("uint32_300", [](auto& r) { r.left_time = 300; }, "08 AC 02"),
    Vector<PBHeartBeatACK>("uint32_required_zero", [](auto&) {}, "08 00"),
    Vector<PBVisitGetBonusREQ>("int32_minus_one_ten_bytes", [](auto& r) { r.id = -1; },
                               "08 FF FF FF FF FF FF FF FF FF 01"),
    Vector<PBSettingREQ>("bool_field2_true", [](auto& r) { r.phoneIdentification = true; }, "10 01"),
    Vector<PBSettingREQ>("bool_false_writes_nothing", [](auto&) {}, ""),
    Vector<AnimationCurveKeyframe>("float_one", [](auto& r) { r.time = 1.0f; }, "0D 00 00 80 3F"),
    // Nothing on the wire reads back as the initial value.
    Vector<AnimationCurveKeyframe>("float_negative_zero_writes_nothing", [](auto& r) { r.time = -0.0f; }, "")
        .ReadsAs(Fresh),
    Vector<PBHandshakeREQ>("string_ab", [](auto& r) { r.content = "ab"; }, "0A 02 61 62"),
    Vector<PBHandshakeREQ>("string_empty_writes_nothing", [](auto& r) { r.content = ""; }, ""),
    Vector<PBHandshakeREQ>("string_null_writes_nothing", [](auto& r) { r.content.reset(); }, "").ReadsAs(Fresh),
    Vector<PBSessionPostREQ>("required_string_empty", [](auto& r) { r.channelSession = ""; }, "0A 00"),
    Vector<PBSessionPostREQ>("required_string_null_writes_nothing", [](auto&) {}, ""),
    Vector<PBAllowPayREQ>("allow_pay_without_channel", [](auto&) {}, ""),
    Vector<PBAllowPayREQ>("allow_pay_empty_channel", [](auto& r) { r.channel_name = ""; }, "0A 00"),
    Vector<PBNetMsg>("proto_empty_writes_nothing", [](auto& r) { r.proto = ""; }, ""),
    Vector<PBRoleInfoNOTIFY>("field_100_two_byte_key", [](auto& r) { r.affinity = 5; }, "A0 06 05"),
    // Defaults other than zero.
    Vector<PBScreenOrientationREQ>("orientation_default_writes_nothing", [](auto&) {}, ""),
    Vector<PBScreenOrientationREQ>("orientation_zero_is_written", [](auto& r) { r.orientation = 0; }, "08 00"),
    Vector<PBRoleInfoNOTIFY>("role_level_one_writes_nothing", [](auto&) {}, ""),
    Vector<PBRoleInfoNOTIFY>("role_level_two", [](auto& r) { r.level = 2; }, "20 02"),
    Vector<PBBattleServingACK>("bool_default_true_not_written", [](auto&) {}, "08 00"),
    Vector<PBBattleServingACK>("bool_default_true_written_when_false", [](auto& r) { r.succeed = false; },
                               "08 00 28 00"),
    Vector<PBCafeFood>("food_status_new_not_written", [](auto&) {}, "08 00 10 00"),
    Vector<PBCafeFood>("food_status_opened", [](auto& r) { r.status = PBEFoodStatus::OPENED; }, "08 00 10 00 28 02"),
    Vector<PBItemSetAttrREQ>("required_enum_naming_zero", [](auto&) {}, "08 00 10 00"),
    Vector<PBItemSetAttrREQ>("required_enum_unlock", [](auto& r) {
        // UNLOCK has the value 1 and replaces the 00 that the fresh record above writes. That
        // fresh record can be written at all only because this enum has a member for zero; an enum
        // without one fails instead.
        r.operType = PBE_CardOperation::UNLOCK;
        r.sid = 7;
    }, "08 01 10 07"),
    // Nested records and lists.
    Vector<PBNetMsg>("empty_nested_record", [](auto& r) { r.errmsg = MakeCleared<PBErrMsg>(); }, "22 00"),
    Vector<PBNetMsg>("empty_header_in_envelope", [](auto& r) { r.head = MakeCleared<PBHeader>(); }, "0A 00"),
    Vector<PBActivity>("activity_without_bonuses", [](auto& r) { r.activity_id = 5; }, "08 05"),
    Vector<PBActivity>("activity_with_one_bonus", [](auto& r) {
        // The bonus sits between the two numbers on the wire because its field number, 2, lies
        // between theirs.
        r.activity_id = 5;
        auto bonus = MakeCleared<PBBonusRecord>();
        // Four small numbers take two bytes each, a key and a value, so the element is announced
        // by 12 08. Their different values, 1 to 4, would reveal two fields that were swapped.
        bonus->main_id = 1;
        bonus->bonus_id = 2;
        bonus->amount = 3;
        bonus->timestamp = 4;
        r.bonuses.push_back(bonus);
        // The activity's own timestamp is field 3, while the bonus keeps its timestamp in field 4;
        // 7 against 4 tells the two apart.
        r.timestamp = 7;
    }, "08 05 12 08 08 01 10 02 18 03 20 04 18 07"),
    Vector<PBMakeUpData>("repeated_int32_unpacked", [](auto& r) { r.userData = {1, 300}; }, "08 01 08 AC 02"),
    Vector<DoTweenCell>("repeated_float_unpacked", [](auto& r) { r.posVec3 = {1.0f, 2.0f}; },
                        "4D 00 00 80 3F 4D 00 00 00 40"),
    Vector<PBSetHandBookREQ>("repeated_string", [](auto& r) { r.list = {"1,1", ""}; }, "0A 03 31 2C 31 0A 00"),
    Vector<PBItemRemoveNOTIFY>("repeated_uint32_zero_elements_written", [](auto& r) { r.sids = {0, 2}; },
                               "08 00 08 02"),
    // The envelope and the session.
    Vector<PBNetMsg>("heartbeat_envelope", HeartBeatEnvelope,
                     "0A 07 0A 05 61 62 63 64 65 12 0E 50 42 48 65 61 72 74 42 65 61 74 52 45 51 1A 00"),
    Vector<logout>("required_bool_false", [](auto&) {}, "08 00"),
    Vector<logout>("required_bool_true", [](auto& r) { r.result = true; }, "08 01"),
    Vector<PBHandshakeACK>("handshake_ack_ret_zero", [](auto&) {}, "08 00"),
    Vector<PBShopBuyREQ>("shop_buy_price_zero", [](auto& r) {
        // The price stays at zero and is left out, so the bytes end after num. The next case sets
        // the same three fields and adds a price, which makes the price the only difference
        // between them.
        r.category = 2;
        r.id = 15;
        r.num = 1;
    }, "08 02 10 0F 18 01"),
    Vector<PBShopBuyREQ>("shop_buy_price_300", [](auto& r) {
        r.category = 2;
        r.id = 15;
        r.num = 1;
        // A price other than zero is written: 20 is the key of field 4, and AC 02 is 300.
        r.price = 300;
    }, "08 02 10 0F 18 01 20 AC 02"),
    Vector<PBVisitRec>("uint64_beyond_32_bits", [](auto& r) { r.timestamp = 0x100000000ull; }, "28 80 80 80 80 10"),
};

RECORD_CASES(Codec, CodecVectors, VECTORS);

}  // namespace codec_vectors
