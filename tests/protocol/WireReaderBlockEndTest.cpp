// The reader takes short keys, one-byte values and lengths, and varints with ten bytes at hand
// on quicker paths than the rest. Each read here must come out the same whether the input ends
// right behind it or it stands at the end of a block with more bytes after the block: reads
// never see past the end of their block.

#include <gtest/gtest.h>

#include <string>

#include "protocol/wire/WireReader.h"
#include "WireReadAs.h"
#include "ProtocolTestUtil.h"

using namespace tvrprotocol;
using namespace wiretest;
using protocoltest::FromHex;

namespace {

using ValueRead = std::string (*)(WireReader&);

// Opens the field as a block and reads just the first key in it. The value behind that key stays
// unread, and EndSubItem moves on to the block's end: for 0A 02 08 01 the last 01 is passed over
// and the reader stands at the end of input.
std::string AsBlock(WireReader& r) {
    const auto token = r.StartSubItem();
    const uint32_t first = r.ReadFieldHeader();
    r.EndSubItem(token);
    return r.Ok() ? "block " + std::to_string(first) : "";
}
// For the cases whose key itself fails: ReadOne then makes no value read, and the value stays
// empty.
std::string NoValue(WireReader&) { return "-"; }

struct BlockEndCase {
    const char* name;
    const char* input;  // one field
    ValueRead read;
    const char* expected;  // the rendered value, when reading succeeds
    WireErrorCode error;
};

void PrintTo(const BlockEndCase& c, std::ostream* os) { *os << c.name; }

struct Outcome {
    uint32_t field = 0;
    std::string value;
    WireErrorCode error = WireErrorCode::None;
};

// A field number of 0 means the end or a failed key, so no value is read after it; the error code
// tells the two apart.
Outcome ReadOne(WireReader& r, ValueRead read) {
    Outcome out;
    out.field = r.ReadFieldHeader();
    if (out.field != 0) out.value = read(r);
    out.error = r.Error().Code();
    return out;
}

class WireReaderBlockEnd : public ::testing::TestWithParam<BlockEndCase> {};

TEST_P(WireReaderBlockEnd, ReadsTheSameAtTheEndOfInputAndOfABlock) {
    const BlockEndCase& c = GetParam();
    const auto field = FromHex(c.input);

    WireReader alone(field);
    const Outcome a = ReadOne(alone, c.read);
    EXPECT_EQ(a.error, c.error) << alone.Error().Message();
    if (c.error == WireErrorCode::None) {
        EXPECT_EQ(a.value, c.expected);
        EXPECT_TRUE(alone.AtEnd());
    }

    // field 15 { the field }, then twelve bytes of other fields behind the block
    ASSERT_LT(field.size(), 128u);
    // 7A is field 15 with a length (15 << 3 | 2). The length must stay below 128 to fit in the
    // single byte behind it.
    std::vector<uint8_t> nested{0x7A, static_cast<uint8_t>(field.size())};
    nested.insert(nested.end(), field.begin(), field.end());
    // Twelve bytes are enough for the ten-byte varint path to run past the block if it looked at
    // the input's end alone. The cut value 08 AC would then take the next 08 as its second byte
    // and give 44 + (8 << 7) = 1068 where Truncated is due.
    for (int i = 0; i < 6; ++i) nested.insert(nested.end(), {0x08, 0x01});
    WireReader r(nested);
    ASSERT_EQ(r.ReadFieldHeader(), 15u);
    const auto token = r.StartSubItem();
    ASSERT_TRUE(r.Ok());
    const Outcome b = ReadOne(r, c.read);
    EXPECT_EQ(b.field, a.field);
    EXPECT_EQ(b.value, a.value);
    EXPECT_EQ(b.error, a.error) << r.Error().Message();
    if (c.error == WireErrorCode::None) {
        // At the block's end the key read gives 0 although more bytes follow; EndSubItem is what
        // opens them up again.
        EXPECT_EQ(r.ReadFieldHeader(), 0u) << "the block holds nothing more";
        r.EndSubItem(token);
        EXPECT_EQ(r.Position(), 2 + field.size());
        EXPECT_EQ(r.ReadFieldHeader(), 1u) << "the fields behind the block follow";
    }
}


// Values carry seven bits a byte, lowest first: F0 F5 12 is 112 + (117 << 7) + (18 << 14) =
// 310000. In the 33-bit case 10 in the fifth byte is 16 << 28, one more than a uint32 holds, while
// a tenth byte of 02 would be bit 64. Keys work alike: A0 06 is 800, field 100 as a varint, and 84
// 01 is 132, field 16 with wire type 4. An int32 of -1 is accepted in five bytes and in ten.
INSTANTIATE_TEST_SUITE_P(
    Wire, WireReaderBlockEnd,
    ::testing::Values(
        BlockEndCase{"one_byte_value", "08 7F", AsUInt32, "127", OK},
        BlockEndCase{"two_byte_value", "08 AC 02", AsUInt32, "300", OK},
        BlockEndCase{"three_byte_value", "08 F0 F5 12", AsInt32, "310000", OK},
        BlockEndCase{"int32_minus_one_five_bytes", "08 FF FF FF FF 0F", AsInt32, "-1", OK},
        BlockEndCase{"int32_minus_one_ten_bytes", "08 FF FF FF FF FF FF FF FF FF 01", AsInt32, "-1", OK},
        BlockEndCase{"uint64_largest", "08 FF FF FF FF FF FF FF FF FF 01", AsUInt64, "18446744073709551615", OK},
        BlockEndCase{"padded_zero", "08 80 80 80 80 80 80 80 80 00", AsUInt64, "0", OK},
        BlockEndCase{"uint32_33_bits_overflows", "08 80 80 80 80 10", AsUInt32, "", WireErrorCode::Overflow},
        BlockEndCase{"tenth_byte_beyond_64_bits", "08 FF FF FF FF FF FF FF FF FF 02", AsUInt64, "",
                     WireErrorCode::MalformedVarint},
        BlockEndCase{"eleven_bytes", "08 80 80 80 80 80 80 80 80 80 80 00", AsUInt64, "",
                     WireErrorCode::MalformedVarint},
        BlockEndCase{"value_cut_by_the_end", "08 AC", AsUInt32, "", WireErrorCode::Truncated},
        BlockEndCase{"long_value_cut_by_the_end", "08 FF FF FF FF FF FF FF FF", AsUInt64, "",
                     WireErrorCode::Truncated},
        BlockEndCase{"bool_one", "10 01", AsBool, "true", OK},
        BlockEndCase{"bool_padded_one", "10 81 00", AsBool, "true", OK},
        BlockEndCase{"bool_two", "10 02", AsBool, "", WireErrorCode::InvalidBoolean},
        BlockEndCase{"two_byte_key", "A0 06 05", AsUInt32, "5", OK},
        BlockEndCase{"three_byte_key", "80 80 01 05", AsUInt32, "5", OK},
        BlockEndCase{"two_byte_key_cut_by_the_end", "A0", NoValue, "", WireErrorCode::Truncated},
        BlockEndCase{"field_zero_in_two_bytes", "80 00 05", NoValue, "", WireErrorCode::InvalidField},
        BlockEndCase{"end_group_in_two_bytes", "84 01", NoValue, "", WireErrorCode::InvalidField},
        BlockEndCase{"wire_type_7", "0F", NoValue, "", WireErrorCode::InvalidField},
        BlockEndCase{"string", "0A 02 61 62", AsString, "'ab'", OK},
        BlockEndCase{"string_past_the_end", "0A 03 61 62", AsString, "", WireErrorCode::LengthPastEnd},
        BlockEndCase{"block_filling_the_rest", "0A 02 08 01", AsBlock, "block 1", OK},
        BlockEndCase{"block_past_the_end", "0A 03 08 01", AsBlock, "", WireErrorCode::LengthPastEnd},
        BlockEndCase{"block_with_a_two_byte_length", "0A 80 01", AsBlock, "", WireErrorCode::LengthPastEnd},
        BlockEndCase{"block_of_a_varint_field", "08 01", AsBlock, "", WireErrorCode::WrongWireType}),
    protocoltest::CaseName());

TEST(WireReaderBlockEnd, ListKeysAreNotTakenFromBehindTheBlock) {
    // field 15 { 1: 1 } then 1: 2 outside the block
    const auto bytes = FromHex("7A 02 08 01 08 02");
    WireReader r(bytes);
    ASSERT_EQ(r.ReadFieldHeader(), 15u);
    const auto token = r.StartSubItem();
    ASSERT_EQ(r.ReadFieldHeader(), 1u);
    uint32_t v = 0;
    ASSERT_TRUE(r.ReadUInt32(v));
    // The next byte of the input is 08, the very key asked for, but it lies behind the block.
    // Taking it would add an outer value to a list inside the block; after EndSubItem the same
    // call succeeds.
    EXPECT_FALSE(r.TryReadFieldHeader(1));
    r.EndSubItem(token);
    EXPECT_TRUE(r.TryReadFieldHeader(1));
    ASSERT_TRUE(r.ReadUInt32(v));
    EXPECT_EQ(v, 2u);
    EXPECT_TRUE(r.AtEnd());
}

TEST(WireReaderBlockEnd, TwoByteListKeysAreMatchedByNumber) {
    // 16: 1, 16: 2, 17: 3 (keys of two bytes)
    const auto bytes = FromHex("80 01 01 80 01 02 88 01 03");
    // The keys are 16 << 3 = 128, written 80 01, and 17 << 3 = 136, written 88 01.
    WireReader r(bytes);
    uint32_t v = 0;
    ASSERT_EQ(r.ReadFieldHeader(), 16u);
    ASSERT_TRUE(r.ReadUInt32(v));
    // A key that does not match is left unread, so the next call can still take it as 16. The same
    // holds for 17 below, which ReadFieldHeader picks up after the refused try.
    EXPECT_FALSE(r.TryReadFieldHeader(17));
    ASSERT_TRUE(r.TryReadFieldHeader(16));
    ASSERT_TRUE(r.ReadUInt32(v));
    EXPECT_EQ(v, 2u);
    EXPECT_FALSE(r.TryReadFieldHeader(16));
    EXPECT_EQ(r.ReadFieldHeader(), 17u);
    ASSERT_TRUE(r.ReadUInt32(v));
    EXPECT_EQ(v, 3u);
    EXPECT_TRUE(r.Ok());
}

}  // namespace
