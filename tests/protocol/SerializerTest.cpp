// The dispatch by key: key lookup, writing and reading by key, bare enumeration values, and
// the type checks on the values handed in.

#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "protocol/messages/CafeMessages.h"
#include "protocol/messages/FriendMessages.h"
#include "protocol/messages/PhoneMessages.h"
#include "protocol/messages/RoleMessages.h"
#include "protocol/messages/SessionMessages.h"
#include "protocol/messages/ShopMessages.h"
#include "protocol/messages/TweenData.h"
#include "ProtocolTestUtil.h"

using namespace tvrprotocol;
using namespace protocoltest;
using DoTween::Battle::TweenType;

namespace {

// A type outside the protocol, such as a configuration row.
struct ConfigRow {
    int id = 0;
};

// A type derived from a record: it has no key, and the record's writer refuses it.
struct DerivedItemDis : PBItemDis {};

const TovarinProtoSerializer SERIALIZER_UNDER_TEST;

// The lookup goes by the exact static type: neither the base Message nor a class derived from a
// record finds a key, and a miss gives -1.
TEST(Serializer, GetKeyImplGivesTheKeyOfExactlyThatType) {
    EXPECT_EQ(GetKey<PBNetMsg>(), 606);
    EXPECT_EQ(GetKey<PBHeader>(), 540);
    EXPECT_EQ(GetKey<PBErrMsg>(), 454);
    // Key 0 belongs to a real type, so a missing key has to be told by -1, not by zero.
    EXPECT_EQ(GetKey<DoTween::Battle::AnimationCurveKeyframe>(), 0);
    EXPECT_EQ(GetKey<TweenType>(), 4);
    EXPECT_EQ(GetKey<PBCafeData::Area>(), 348);
    EXPECT_EQ(GetKey<std::string>(), -1);
    EXPECT_EQ(GetKey<ConfigRow>(), -1);
    EXPECT_EQ(GetKey<DerivedItemDis>(), -1);
    EXPECT_EQ(GetKey<Message>(), -1);
    EXPECT_EQ(PBNetMsg().Key(), 606);
    EXPECT_EQ(DerivedItemDis().Key(), -1);
}

TEST(Serializer, KeysOutsideTheTableWriteAndReadNothing) {
    // The table runs from 0 to 952, that is 946 records and the seven enumerations used in the
    // cases below, so 953 is the first key past it.
    for (int32_t key : {-1, 953, -1000, 1 << 30}) {
        WireWriter writer;
        SERIALIZER_UNDER_TEST.Serialize(key, std::make_shared<PBNetMsg>(), writer);
        // An unknown key is no error here: writer and reader both stay Ok, so a caller notices it
        // by the empty buffer or the monostate. Decode, tested further down, reports UnknownType
        // instead.
        EXPECT_TRUE(writer.Ok());
        EXPECT_TRUE(writer.Buffer().empty());
        const auto bytes = FromHex("08 01");
        WireReader reader(bytes);
        const ProtoObject read = SERIALIZER_UNDER_TEST.Deserialize(key, {}, reader);
        EXPECT_TRUE(std::holds_alternative<std::monostate>(read));
        EXPECT_EQ(reader.Position(), 0u);
        EXPECT_TRUE(reader.Ok());
    }
}

// One bare enumeration write. The bytes in written are compared on failure too, since a refused
// number leaves what was written before it.
struct EnumWriteCase {
    const char* name;
    int32_t key;
    int32_t number;
    const char* written;
    const char* error;  // empty when the write succeeds
};

void PrintTo(const EnumWriteCase& c, std::ostream* os) { *os << c.name; }

class SerializerEnumWrites : public ::testing::TestWithParam<EnumWriteCase> {};

TEST_P(SerializerEnumWrites, WriteFieldOneThenTheNumber) {
    const auto& c = GetParam();
    WireWriter writer;
    // One key serves both for the dispatch and as the value's typeKey, so the type check passes
    // and the number alone decides the outcome.
    SERIALIZER_UNDER_TEST.Serialize(c.key, EnumValue{c.key, c.number}, writer);
    EXPECT_EQ(ToHex(writer.Buffer()), ToHex(FromHex(c.written)));
    if (c.error[0] == 0) {
        EXPECT_TRUE(writer.Ok()) << writer.Error().Message();
    } else {
        EXPECT_EQ(writer.Error().Code(), WireErrorCode::Enumeration);
        EXPECT_EQ(writer.Error().Message(), c.error);
    }
}

// The value goes out as field 1, a varint: the key byte is 1 << 3 | 0 = 08, so 11 becomes 08 0B.
// The key is written before the number is refused, which is why 08 stays behind and the error
// names position 1. Numbers are matched against the declared values, not against a range: for key
// 497, 11 is taken and 10 is not. Zero depends on the type as well, valid for 441 and refused for
// 4.
INSTANTIATE_TEST_SUITE_P(
    Serializer, SerializerEnumWrites,
    ::testing::Values(
        EnumWriteCase{"tween_to", 4, 2, "08 02", ""}, EnumWriteCase{"tween_none", 4, 1, "08 01", ""},
        EnumWriteCase{"tween_zero", 4, 0, "08", "No wire-value is mapped to the enum DoTween.Battle.TweenType.0 at position 1"},
        EnumWriteCase{"card_unlock", 441, 1, "08 01", ""}, EnumWriteCase{"card_lock", 441, 0, "08 00", ""},
        EnumWriteCase{"draw_free", 442, 4, "08 04", ""},
        EnumWriteCase{"draw_five", 442, 5, "08", "No wire-value is mapped to the enum tvrprotocol.PBE_DrawType.5 at position 1"},
        EnumWriteCase{"food_opened", 443, 2, "08 02", ""},
        EnumWriteCase{"food_three", 443, 3, "08", "No wire-value is mapped to the enum tvrprotocol.PBEFoodStatus.3 at position 1"},
        EnumWriteCase{"friend_allaccept", 497, 11, "08 0B", ""},
        EnumWriteCase{"friend_ten", 497, 10, "08", "No wire-value is mapped to the enum tvrprotocol.PBFriendOperateType.10 at position 1"},
        EnumWriteCase{"play_shuffle", 628, 2, "08 02", ""},
        EnumWriteCase{"play_seven", 628, 7, "08", "No wire-value is mapped to the enum tvrprotocol.PBPlayMode.7 at position 1"},
        EnumWriteCase{"blog_npc", 768, 2, "08 02", ""},
        EnumWriteCase{"blog_three", 768, 3, "08", "No wire-value is mapped to the enum tvrprotocol.PBWeiBoType.3 at position 1"}),
    CaseName());

struct EnumReadCase {
    const char* name;
    int32_t key;
    const char* input;  // the number alone: its key has been read already
    int32_t number;
    const char* error;
};

void PrintTo(const EnumReadCase& c, std::ostream* os) { *os << c.name; }

class SerializerEnumReads : public ::testing::TestWithParam<EnumReadCase> {};

TEST_P(SerializerEnumReads, ReadOneNumber) {
    const auto& c = GetParam();
    const auto bytes = FromHex(c.input);
    WireReader reader(bytes);
    const ProtoObject read = SERIALIZER_UNDER_TEST.Deserialize(c.key, {}, reader);
    if (c.error[0] == 0) {
        ASSERT_TRUE(reader.Ok()) << reader.Error().Message();
        const auto* value = std::get_if<EnumValue>(&read);
        ASSERT_NE(value, nullptr);
        EXPECT_EQ(value->typeKey, c.key);
        EXPECT_EQ(value->number, c.number);
    } else {
        // A number without a mapping yields no value at all, not an EnumValue with the raw number,
        // so the reader's error tells what happened.
        EXPECT_TRUE(std::holds_alternative<std::monostate>(read));
        EXPECT_EQ(reader.Error().Code(), WireErrorCode::Enumeration);
        EXPECT_EQ(reader.Error().Message(), c.error);
    }
}

// Reading does not mirror writing: Serialize puts out 08 02, while Deserialize starts behind the
// key and takes 02 alone. The input is in hex and the messages in decimal, so 0A is reported as
// 10. A read of 0 can succeed, as card_lock shows, so zero is no sign of failure.
INSTANTIATE_TEST_SUITE_P(
    Serializer, SerializerEnumReads,
    ::testing::Values(EnumReadCase{"food_opened", 443, "02", 2, ""},
                      EnumReadCase{"food_three", 443, "03", 0, "No tvrprotocol.PBEFoodStatus enum is mapped to the wire-value 3"},
                      EnumReadCase{"friend_ten", 497, "0A", 0, "No tvrprotocol.PBFriendOperateType enum is mapped to the wire-value 10"},
                      EnumReadCase{"friend_allaccept", 497, "0B", 11, ""},
                      EnumReadCase{"tween_none", 4, "01", 1, ""},
                      EnumReadCase{"tween_to", 4, "02", 2, ""},
                      EnumReadCase{"tween_form", 4, "03", 3, ""},
                      EnumReadCase{"tween_zero", 4, "00", 0, "No DoTween.Battle.TweenType enum is mapped to the wire-value 0"},
                      EnumReadCase{"card_unlock", 441, "01", 1, ""},
                      EnumReadCase{"card_lock", 441, "00", 0, ""},
                      EnumReadCase{"draw_five", 442, "05", 0, "No tvrprotocol.PBE_DrawType enum is mapped to the wire-value 5"},
                      EnumReadCase{"play_order", 628, "01", 1, ""},
                      EnumReadCase{"blog_zero", 768, "00", 0, "No tvrprotocol.PBWeiBoType enum is mapped to the wire-value 0"}),
    CaseName());

TEST(Serializer, EnumerationValuesAreBoxedWithTheirTypeKey) {
    // The key comes from the C++ type and the number from the enumerator, giving {443, 2}; the
    // type checks below rest on this key.
    const EnumValue boxed = BoxEnum(PBEFoodStatus::OPENED);
    EXPECT_EQ(boxed.typeKey, 443);
    EXPECT_EQ(boxed.number, 2);
    EXPECT_TRUE(TovarinProtoSerializer::IsEnumeration(443));
    EXPECT_FALSE(TovarinProtoSerializer::IsEnumeration(606));
}

TEST(Serializer, ValuesOfAnotherTypeAreRefused) {
    struct Case {
        int32_t key;
        ProtoObject value;
        WireErrorCode code;
    };
    // A value of the wrong kind gives InvalidCast; an empty variant and a null record pointer both
    // count as missing and give NullReference. The fifth case does hold an EnumValue, as key 628
    // wants, but its typeKey is 443, so the kind of value alone is not enough to be accepted.
    const Case cases[] = {
        {606, std::make_shared<PBHeader>(), WireErrorCode::InvalidCast},
        {606, BoxEnum(PBPlayMode::ORDER), WireErrorCode::InvalidCast},
        {606, std::monostate{}, WireErrorCode::NullReference},
        {606, std::shared_ptr<Message>(), WireErrorCode::NullReference},
        {628, BoxEnum(PBEFoodStatus::NEW), WireErrorCode::InvalidCast},
        {628, std::make_shared<PBNetMsg>(), WireErrorCode::InvalidCast},
        {628, std::monostate{}, WireErrorCode::NullReference},
    };
    for (const auto& c : cases) {
        WireWriter writer;
        SERIALIZER_UNDER_TEST.Serialize(c.key, c.value, writer);
        EXPECT_EQ(writer.Error().Code(), c.code) << c.key;
        // The type check comes before the first byte, unlike the check of an enumeration's number,
        // which leaves the key 08 in the buffer.
        EXPECT_TRUE(writer.Buffer().empty());
    }
}

TEST(Serializer, ExistingValuesOfAnotherTypeAreRefusedBeforeReading) {
    const ProtoObject wrong[] = {std::make_shared<PBHeader>(), BoxEnum(PBPlayMode::ORDER)};
    for (const auto& value : wrong) {
        // The bytes form a complete field (12 is field 2 with a length, then one byte, 'a'), so
        // the error stems from the existing value.
        const auto bytes = FromHex("12 01 61");
        WireReader reader(bytes);
        const ProtoObject read = SERIALIZER_UNDER_TEST.Deserialize(606, value, reader);
        EXPECT_TRUE(std::holds_alternative<std::monostate>(read));
        EXPECT_EQ(reader.Error().Code(), WireErrorCode::InvalidCast);
        EXPECT_EQ(reader.Position(), 0u);
    }
    const auto bytes = FromHex("02");
    WireReader reader(bytes);
    SERIALIZER_UNDER_TEST.Deserialize(443, std::make_shared<PBNetMsg>(), reader);
    EXPECT_EQ(reader.Error().Code(), WireErrorCode::InvalidCast);
    WireReader other(bytes);
    SERIALIZER_UNDER_TEST.Deserialize(443, BoxEnum(PBPlayMode::ORDER), other);
    EXPECT_EQ(other.Error().Code(), WireErrorCode::InvalidCast);
    // An existing value of the right type passes the check, but the result takes its number, 2,
    // from the input.
    WireReader same(bytes);
    const ProtoObject read = SERIALIZER_UNDER_TEST.Deserialize(443, BoxEnum(PBEFoodStatus::NEW), same);
    ASSERT_TRUE(std::holds_alternative<EnumValue>(read)) << "its number is not used";
    EXPECT_EQ(std::get<EnumValue>(read).number, 2);
}

TEST(Serializer, DeserializeFillsTheRecordGivenAndKeepsItsUnknownFields) {
    auto existing = std::make_shared<PBNetMsg>();
    existing->proto = "kept";
    // 1A is field 3 with a length (3 << 3 | 2), then one byte, 07, which lands in payload. 48 is
    // field 9 as a varint with the value 5; PBNetMsg does not know it, so key and value are kept
    // as raw bytes.
    const auto bytes = FromHex("1A 01 07 48 05");
    WireReader reader(bytes);
    const ProtoObject read = SERIALIZER_UNDER_TEST.Deserialize(606, std::shared_ptr<Message>(existing), reader);
    ASSERT_TRUE(reader.Ok());
    const auto* record = std::get_if<std::shared_ptr<Message>>(&read);
    ASSERT_NE(record, nullptr);
    // The result points to the caller's own object, not to a copy, so a field missing from the
    // input, such as proto, keeps its earlier value.
    EXPECT_EQ(record->get(), existing.get());
    EXPECT_EQ(existing->proto, "kept");
    ASSERT_TRUE(existing->payload.has_value());
    EXPECT_EQ(ToHex(*existing->payload), "07");
    ASSERT_NE(existing->GetExtensionObject(), nullptr);
    EXPECT_EQ(ToHex(*existing->GetExtensionObject()), "48 05");
}

TEST(Serializer, TheRecordWriterRefusesASubType) {
    auto derived = std::make_shared<DerivedItemDis>();
    // A field is set so that the empty buffer checked below shows the refusal came before any
    // field was written.
    derived->num = 3;
    WireWriter writer;
    // The base record's key gets the call past the lookup, so that the record's own writer meets
    // the derived object.
    SERIALIZER_UNDER_TEST.Serialize(GetKey<PBItemDis>(), derived, writer);
    EXPECT_EQ(writer.Error().Code(), WireErrorCode::UnexpectedSubType);
    EXPECT_NE(writer.Error().Message().find("Unexpected sub-type: "), std::string::npos);
    EXPECT_NE(writer.Error().Message().find("DerivedItemDis"), std::string::npos);
    EXPECT_TRUE(writer.Buffer().empty()) << "nothing of the record is written";

    // Nested, the refusal ends the whole write.
    PBItemDestroyACK reply;
    reply.items.push_back(std::make_shared<PBItemDis>());
    reply.items.push_back(derived);
    const auto result = Encode(reply);
    EXPECT_EQ(result.error.Code(), WireErrorCode::UnexpectedSubType);
    // No key is handed in here and the derived type has none of its own, so the error is
    // UnknownType, not the sub-type refusal.
    EXPECT_EQ(SERIALIZER_UNDER_TEST.Encode(*derived).error.Code(), WireErrorCode::UnknownType);
}

// Encodes write in a writer kept by the thread; one started while another writes (say from a
// hook of the first) takes a writer of its own, and a failed one leaves the next one clean.
TEST(Serializer, EncodesOneWithinAnotherAndAfterAFailure) {
    PBHeader head;
    head.uid = "inner";
    head.client_msg_index = 7;
    const std::string innerHex = "0A 05 69 6E 6E 65 72 10 07";
    EncodeResult inner;
    // The inner encode runs between two fields of the outer one. In a shared buffer its bytes
    // would land between 08 AC 02 (300 is 0x2C + (2 << 7)) and 10 05, or wipe out what the outer
    // had written.
    const EncodeResult outer = detail::EncodeWith([&](WireWriter& writer) {
        writer.WriteVarintField(1, 300);
        inner = Encode(head);
        writer.WriteVarintField(2, 5);
    });
    ASSERT_TRUE(outer.Ok());
    EXPECT_EQ(ToHex(outer.bytes), NormalHex("08 AC 02 10 05"));
    ASSERT_TRUE(inner.Ok());
    EXPECT_EQ(ToHex(inner.bytes), NormalHex(innerHex));

    PBCafeFood food;
    // No PBEFoodStatus value has the number 7, so this encode fails; bytes or an error left in the
    // thread's writer would show in the next one.
    food.status = PBEFoodStatus{7};
    EXPECT_EQ(Encode(food).error.Code(), WireErrorCode::Enumeration);
    const EncodeResult after = Encode(head);
    ASSERT_TRUE(after.Ok()) << after.error.Message();
    EXPECT_EQ(ToHex(after.bytes), NormalHex(innerHex));
}

TEST(Serializer, EveryRecordDecodesFromEmptyInputToAFreshRecord) {
    int records = 0;
    for (int32_t key = 0; key < TovarinProtoSerializer::TYPE_COUNT; ++key) {
        if (TovarinProtoSerializer::IsEnumeration(key)) continue;
        ++records;
        // Input without bytes is a valid record with no field set, so the read has to succeed and
        // still create the object.
        WireReader reader({});
        const ProtoObject read = SERIALIZER_UNDER_TEST.Deserialize(key, {}, reader);
        const auto* record = std::get_if<std::shared_ptr<Message>>(&read);
        ASSERT_TRUE(record != nullptr && *record != nullptr) << TovarinProtoSerializer::FullName(key);
        EXPECT_EQ((*record)->Key(), key);
        EXPECT_EQ((*record)->WireName(), TovarinProtoSerializer::WireName(key));
        EXPECT_EQ((*record)->GetExtensionObject(), nullptr);
        EXPECT_EQ(reader.ObjectCount(), 1u) << "the new record is registered with the reader";
    }
    // With the seven enumerations this makes up the 953 keys; adding or removing a record type
    // changes the number.
    EXPECT_EQ(records, 946);
}

TEST(Serializer, TheUnknownFieldSlotIsCreatedOnlyOnRequest) {
    PBHeartBeatREQ request;
    // Asking with false only looks, and the const overload cannot create either. Asking with true
    // makes an empty slot, which later calls give back as the same object.
    EXPECT_EQ(request.GetExtensionObject(false), nullptr);
    EXPECT_EQ(std::as_const(request).GetExtensionObject(), nullptr);
    EXPECT_EQ(EncodeHex(request), "");
    ExtensionData* data = request.GetExtensionObject(true);
    ASSERT_NE(data, nullptr);
    EXPECT_TRUE(data->empty());
    EXPECT_EQ(request.GetExtensionObject(false), data);
    // The slot's bytes go out as they stand, with no key or length added, so they have to be whole
    // fields: here field 1 with the value 1.
    data->push_back(0x08);
    data->push_back(0x01);
    EXPECT_EQ(EncodeHex(request), "08 01");
}

TEST(Serializer, WireNamesJoinNestedRecordsToTheirParents) {
    EXPECT_EQ(PBCafeData::Area::kWireName, "PBCafeData+Area");
    EXPECT_EQ(PBCafeData::Area::Place().WireName(), "PBCafeData+Area+Place");
    EXPECT_EQ(PBHandshakeREQ().WireName(), "PBHandshakeREQ");
    EXPECT_EQ(EnumTraits<PBPlayMode>::kWireName, "PBPlayMode");
    EXPECT_EQ(TovarinProtoSerializer::FullName(348), "tvrprotocol.PBCafeData+Area");
    EXPECT_EQ(TovarinProtoSerializer::FullName(1), "DoTween.Battle.BattleDoTweenDataList");
    EXPECT_EQ(TovarinProtoSerializer::KeyOfWireName("PBCafeData+Area+Place"), 349);
    // The lookup wants the exact wire name: a dot in place of the plus sign finds nothing and
    // gives -1.
    EXPECT_EQ(TovarinProtoSerializer::KeyOfWireName("PBCafeData.Area"), -1);
    EXPECT_EQ(TovarinProtoSerializer::KeyOfWireName("logout"), 260);
}

TEST(Serializer, DecodeByKeyNeedsARecordKey) {
    // 443 is in the table but names an enumeration, and -1 lies outside it; Decode returns a
    // record, so it refuses both.
    EXPECT_EQ(SERIALIZER_UNDER_TEST.Decode(443, {}).error.Code(), WireErrorCode::UnknownType);
    EXPECT_EQ(SERIALIZER_UNDER_TEST.Decode(-1, {}).error.Code(), WireErrorCode::UnknownType);
    const auto result = SERIALIZER_UNDER_TEST.Decode(GetKey<PBServerTimeACK>(), FromHex("08 2A"));
    ASSERT_TRUE(result.Ok());
    const auto time = std::dynamic_pointer_cast<PBServerTimeACK>(result.value);
    ASSERT_NE(time, nullptr);
    EXPECT_EQ(time->server_timestamp, 42u);
}

}  // namespace
