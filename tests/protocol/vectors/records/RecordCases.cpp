// The checks behind the record families' tables of byte cases (RecordCases.h).

#include "RecordCases.h"

using namespace tvrprotocol;
using namespace protocoltest;

namespace recordcases {
namespace {

// Passes the table's hex through bytes and back, so that it has ToHex's own formatting when
// compared as text.
std::string Normal(const std::string& hex) { return ToHex(Hex(hex)); }

// Gives the same empty text for no buffer and for an empty one, so ReadsBack checks for null
// separately.
std::string UnknownHex(const Message& record) {
    const auto* data = record.GetExtensionObject();
    return data == nullptr ? "" : ToHex(*data);
}

}  // namespace

TEST_P(RecordVectors, Writes) {
    EXPECT_EQ(EncodeHex(*GetParam().make()), Normal(GetParam().bytes));
}

TEST_P(RecordVectors, ReadsBack) {
    const auto& c = GetParam();
    const auto expected = c.make();
    const auto bytes = Hex(c.bytes);
    // The key alone selects the type to decode, so c.difference first checks that the result
    // really has the expected type before casting it.
    const auto result = TovarinProtoSerializer().Decode(expected->Key(), bytes);
    ASSERT_TRUE(result.Ok()) << result.error.Message();
    ASSERT_NE(result.value, nullptr);
    EXPECT_EQ(c.difference(*expected, *result.value), "");
    EXPECT_EQ(result.value->GetExtensionObject(), nullptr) << "nothing is created for a record without unknown fields";
    // The check above sees only the outer record; this one also walks nested records and lists.
    EXPECT_EQ(c.unknown(*result.value), "") << "every field is known";
    EXPECT_EQ(EncodeHex(*result.value), Normal(c.bytes));
}

TEST_P(RecordReads, GiveTheRecordAndKeepTheUnknownFields) {
    const auto& c = GetParam();
    const auto expected = c.make();
    const auto bytes = Hex(c.input);
    const auto result = TovarinProtoSerializer().Decode(expected->Key(), bytes);
    ASSERT_TRUE(result.Ok()) << result.error.Message();
    ASSERT_NE(result.value, nullptr);
    EXPECT_EQ(c.difference(*expected, *result.value), "");
    EXPECT_EQ(UnknownHex(*result.value), Normal(c.unknown));
    // Encodes the decoded record, not the expected one, because only the decoded one carries the
    // unknown fields.
    EXPECT_EQ(EncodeHex(*result.value), Normal(c.rewritten));
}

TEST_P(RecordWriteFailures, FailWithoutBytes) {
    const auto& c = GetParam();
    const auto result = TovarinProtoSerializer().Encode(*c.make());
    ASSERT_FALSE(result.Ok());
    EXPECT_EQ(result.error.Code(), c.code) << result.error.Message();
    EXPECT_TRUE(result.bytes.empty());
}

TEST_P(RecordReadFailures, FailWithoutARecord) {
    const auto& c = GetParam();
    const auto bytes = Hex(c.input);
    // No expected record exists here, so the key comes from the type named in the table.
    const auto result = TovarinProtoSerializer().Decode(c.key(), bytes);
    ASSERT_FALSE(result.Ok());
    EXPECT_EQ(result.error.Code(), c.code) << result.error.Message();
    EXPECT_EQ(result.value, nullptr);
}

}  // namespace recordcases
