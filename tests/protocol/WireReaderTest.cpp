/*
 * Feeds short messages, most of them written as hex, to WireReader and checks the values read, the
 * error codes and where the reader stands afterwards. A test builds a byte vector, creates a
 * reader on it and reads a field header before asking for a value, because the header sets the
 * wire type that the value is decoded by. A header of 0 means that no field follows, and Ok() then
 * tells a plain end from a failure. Table-driven suites cover values, UTF-8 repair, bad keys and
 * retained fields; the single tests cover nested blocks, packed values, groups and depth limits.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <limits>
#include <string>

#include "protocol/wire/WireReader.h"
#include "WireReadAs.h"
#include "ProtocolTestUtil.h"

using namespace tvrprotocol;
using namespace wiretest;
using protocoltest::FromHex;
using protocoltest::ToHex;

namespace {

// Reads the first field's header, then its value with the given read, and renders the value.
using ValueRead = std::string (*)(WireReader&);


// The input starts with a key, which is field number * 8 + wire type. For field 1 that gives 08
// for a varint, 09 for fixed64, 0A for length-delimited and 0D for fixed32, so the first byte
// shows which encoding a row exercises.
struct ReadCase {
    const char* name;
    const char* input;
    // A plain function pointer, so one test body can serve reads of different result types: they
    // share a signature because the value comes back as text.
    ValueRead read;
    const char* expected;  // rendered value, when the read succeeds
    WireErrorCode error;   // None when it succeeds
};

// GoogleTest finds this overload by argument-dependent lookup, so it has to stay in the namespace
// of the type. Failure output then names the case instead of dumping the struct's bytes.
void PrintTo(const ReadCase& c, std::ostream* os) { *os << c.name; }

class WireReaderValues : public ::testing::TestWithParam<ReadCase> {};

TEST_P(WireReaderValues, ReadsOrRejects) {
    const auto& c = GetParam();
    const auto bytes = FromHex(c.input);
    WireReader r(bytes);
    // Asserted rather than expected, since a value read has no meaning without a current field.
    ASSERT_NE(r.ReadFieldHeader(), 0u) << r.Error().Message();
    // Called for failing rows too. What it returns then is not compared; the else branch looks at
    // the reader's error alone.
    const std::string value = c.read(r);
    if (c.error == WireErrorCode::None) {
        ASSERT_TRUE(r.Ok()) << r.Error().Message();
        EXPECT_EQ(value, c.expected);
        // Shows that the read consumed the whole value, including padding: the varint 80 80 80 80
        // 80 80 00 has the value 0 from its first byte on, yet all seven bytes must be gone.
        EXPECT_TRUE(r.AtEnd());
    } else {
        EXPECT_FALSE(r.Ok());
        EXPECT_EQ(r.Error().Code(), c.error) << r.Error().Message();
        EXPECT_EQ(r.ReadFieldHeader(), 0u) << "a failed reader reads nothing more";
    }
}


// Varints carry 7 bits per byte, lowest first: AC 02 is 0x2C + (2 << 7) = 300. A value may arrive
// in another integer encoding if it fits: 80 80 80 80 10 is 1 << 32, too big for uint32. For
// int32, -1 is accepted sign-extended to ten bytes or as the five-byte 0xFFFFFFFF, but 1 << 35
// overflows. A double infinity stays infinite as a float, whereas a finite double beyond float's
// range is an overflow. The tenth varint byte has room for bit 63 only, so 02 there is malformed.
INSTANTIATE_TEST_SUITE_P(
    Wire, WireReaderValues,
    ::testing::Values(
        ReadCase{"uint32_varint", "08 AC 02", AsUInt32, "300", OK},
        ReadCase{"uint32_padded_varint", "08 80 80 80 80 80 80 00", AsUInt32, "0", OK},
        ReadCase{"uint32_fixed32", "0D 2C 01 00 00", AsUInt32, "300", OK},
        ReadCase{"uint32_fixed64_low_half", "09 2C 01 00 00 00 00 00 00", AsUInt32, "300", OK},
        ReadCase{"uint32_fixed64_high_half_overflows", "09 00 00 00 00 01 00 00 00", AsUInt32, "", WireErrorCode::Overflow},
        ReadCase{"uint32_33_bits_overflows", "08 80 80 80 80 10", AsUInt32, "", WireErrorCode::Overflow},
        ReadCase{"uint32_negative_int32_overflows", "08 FF FF FF FF FF FF FF FF FF 01", AsUInt32, "",
                 WireErrorCode::Overflow},
        ReadCase{"uint32_as_string_is_wrong_type", "0A 01 00", AsUInt32, "", WireErrorCode::WrongWireType},
        ReadCase{"int32_minus_one_ten_bytes", "08 FF FF FF FF FF FF FF FF FF 01", AsInt32, "-1", OK},
        ReadCase{"int32_minus_one_five_bytes", "08 FF FF FF FF 0F", AsInt32, "-1", OK},
        ReadCase{"int32_min", "08 80 80 80 80 F8 FF FF FF FF 01", AsInt32, "-2147483648", OK},
        ReadCase{"int32_below_min_overflows", "08 FF FF FF FF F7 FF FF FF FF 01", AsInt32, "", WireErrorCode::Overflow},
        ReadCase{"int32_six_byte_form_overflows", "08 80 80 80 80 80 01", AsInt32, "", WireErrorCode::Overflow},
        ReadCase{"int32_fixed32", "0D FE FF FF FF", AsInt32, "-2", OK},
        ReadCase{"int32_fixed64_in_range", "09 FE FF FF FF FF FF FF FF", AsInt32, "-2", OK},
        ReadCase{"int32_fixed64_out_of_range", "09 00 00 00 80 00 00 00 00", AsInt32, "", WireErrorCode::Overflow},
        ReadCase{"uint64_ten_bytes", "08 FF FF FF FF FF FF FF FF FF 01", AsUInt64, "18446744073709551615", OK},
        ReadCase{"uint64_fixed32", "0D 01 00 00 80", AsUInt64, "2147483649", OK},
        ReadCase{"uint64_fixed64", "09 00 00 00 00 01 00 00 00", AsUInt64, "4294967296", OK},
        ReadCase{"bool_one", "10 01", AsBool, "true", OK},
        ReadCase{"bool_zero", "10 00", AsBool, "false", OK},
        ReadCase{"bool_two_is_rejected", "10 02", AsBool, "", WireErrorCode::InvalidBoolean},
        ReadCase{"bool_fixed32_one", "15 01 00 00 00", AsBool, "true", OK},
        ReadCase{"float_fixed32", "0D 00 00 80 3F", AsFloat, "1.000000", OK},
        ReadCase{"float_from_double", "09 00 00 00 00 00 00 04 40", AsFloat, "2.500000", OK},
        ReadCase{"float_double_too_large", "09 00 00 00 00 00 00 F0 7F", AsFloat, "inf", OK},
        ReadCase{"float_finite_double_overflows", "09 9C 75 88 3C E4 37 7E 54", AsFloat, "", WireErrorCode::Overflow},
        ReadCase{"float_as_varint_is_wrong_type", "08 01", AsFloat, "", WireErrorCode::WrongWireType},
        ReadCase{"string_ab", "0A 02 61 62", AsString, "'ab'", OK},
        ReadCase{"string_empty", "0A 00", AsString, "''", OK},
        ReadCase{"string_as_varint_is_wrong_type", "08 01", AsString, "", WireErrorCode::WrongWireType},
        ReadCase{"string_length_past_end", "0A 05 61 62", AsString, "", WireErrorCode::LengthPastEnd},
        ReadCase{"string_huge_length", "0A FF FF FF FF FF FF FF FF 7F", AsString, "", WireErrorCode::LengthPastEnd},
        ReadCase{"varint_truncated", "08 AC", AsUInt32, "", WireErrorCode::Truncated},
        ReadCase{"varint_eleven_bytes", "08 80 80 80 80 80 80 80 80 80 80 00", AsUInt64, "",
                 WireErrorCode::MalformedVarint},
        ReadCase{"varint_beyond_64_bits", "08 FF FF FF FF FF FF FF FF FF 02", AsUInt64, "",
                 WireErrorCode::MalformedVarint},
        ReadCase{"fixed32_truncated", "0D 00 00 80", AsFloat, "", WireErrorCode::Truncated}),
    protocoltest::CaseName());

struct Utf8Case {
    const char* name;
    const char* input;  // the string's bytes
    const char* expected;
};

void PrintTo(const Utf8Case& c, std::ostream* os) { *os << c.name; }

class WireReaderUtf8 : public ::testing::TestWithParam<Utf8Case> {};

// Ill-formed UTF-8 does not fail the read; it is replaced with U+FFFD, whose bytes are EF BF BD.
TEST_P(WireReaderUtf8, InvalidSequencesBecomeReplacementCharacters) {
    const auto text = FromHex(GetParam().input);
    // Key of field 1, length-delimited, then the length. One length byte is enough only below 128,
    // so longer inputs in the table would need a real varint here.
    std::vector<uint8_t> bytes{0x0A, static_cast<uint8_t>(text.size())};
    bytes.insert(bytes.end(), text.begin(), text.end());
    WireReader r(bytes);
    ASSERT_EQ(r.ReadFieldHeader(), 1u);
    std::string s;
    ASSERT_TRUE(r.ReadString(s));
    EXPECT_EQ(s, GetParam().expected);
}

// The number of replacements follows how far a sequence could still have been valid. E2 82 is a
// proper start of a three-byte character, so the cut pair gives one U+FFFD. After ED, A0 is not
// allowed, so ED, A0 and 80 give one each; F4 90 80 80 gives four in the same way. Expected
// strings such as "\xEF\xBF\xBD" "b" are split because a hex escape swallows any hex digits after
// it, and a and b are hex digits.
INSTANTIATE_TEST_SUITE_P(
    Wire, WireReaderUtf8,
    ::testing::Values(Utf8Case{"valid_two_byte", "C3 A9", "\xC3\xA9"},
                      Utf8Case{"valid_four_byte", "F0 9F 98 80", "\xF0\x9F\x98\x80"},
                      Utf8Case{"lone_continuation", "61 80 62", "a\xEF\xBF\xBD" "b"},
                      Utf8Case{"overlong_c0", "C0 AF", "\xEF\xBF\xBD\xEF\xBF\xBD"},
                      Utf8Case{"surrogate", "ED A0 80", "\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD"},
                      Utf8Case{"truncated_sequence_at_end", "61 E2 82", "a\xEF\xBF\xBD"},
                      Utf8Case{"truncated_sequence_then_ascii", "E2 82 61", "\xEF\xBF\xBD" "a"},
                      Utf8Case{"beyond_unicode", "F4 90 80 80", "\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD"},
                      Utf8Case{"ff_byte", "FF", "\xEF\xBF\xBD"}),
    protocoltest::CaseName());

struct KeyCase {
    const char* name;
    const char* input;
    WireErrorCode error;
    // An empty message means that the text is not checked, only the code.
    const char* message;
};

void PrintTo(const KeyCase& c, std::ostream* os) { *os << c.name; }

class WireReaderKeys : public ::testing::TestWithParam<KeyCase> {};

// The header read itself has to fail here. Its 0 is also what the end of input returns, so the
// error code is what tells the two apart.
TEST_P(WireReaderKeys, RejectsBadKeys) {
    const auto bytes = FromHex(GetParam().input);
    WireReader r(bytes);
    EXPECT_EQ(r.ReadFieldHeader(), 0u);
    EXPECT_EQ(r.Error().Code(), GetParam().error);
    if (GetParam().message[0] != 0) {
        EXPECT_EQ(r.Error().Message(), GetParam().message);
    }
}

// Keys worked out: 0E and 0F are field 1 with wire types 6 and 7, 0C is an end-group for field 1
// with no group open, and 02 is field 0 with a length-delimited type. 80 announces a further byte
// that never comes. 80 80 80 80 80 01 is 1 << 35, which does not fit a 32-bit key.
INSTANTIATE_TEST_SUITE_P(
    Wire, WireReaderKeys,
    ::testing::Values(KeyCase{"field_zero", "00", WireErrorCode::InvalidField, "Invalid field in source data: 0"},
                      KeyCase{"field_zero_length", "02 00", WireErrorCode::InvalidField, "Invalid field in source data: 0"},
                      KeyCase{"wire_type_6", "0E", WireErrorCode::InvalidField, ""},
                      KeyCase{"wire_type_7", "0F", WireErrorCode::InvalidField, ""},
                      KeyCase{"stray_end_group", "0C", WireErrorCode::InvalidField, ""},
                      KeyCase{"truncated_key", "80", WireErrorCode::Truncated, ""},
                      KeyCase{"key_beyond_32_bits", "80 80 80 80 80 01", WireErrorCode::Overflow, ""}),
    protocoltest::CaseName());

// Running out of input between fields is a normal end: the header is 0 and no error is set.
TEST(WireReader, EmptyInputHasNoField) {
    WireReader r({});
    EXPECT_EQ(r.ReadFieldHeader(), 0u);
    EXPECT_TRUE(r.Ok());
}

// Two-byte keys: A0 06 is 0x20 + (6 << 7) = 800 = 100 * 8 + 0, and D2 0C is 0x52 + (12 << 7) =
// 1618 = 202 * 8 + 2.
TEST(WireReader, FieldNumbersAndWireTypes) {
    const auto bytes = FromHex("A0 06 01 D2 0C 00");
    WireReader r(bytes);
    EXPECT_EQ(r.ReadFieldHeader(), 100u);
    EXPECT_EQ(r.CurrentWireType(), WireType::Varint);
    // The value has to be consumed before the next header is read; otherwise its byte 01 would be
    // taken for a key.
    ASSERT_TRUE(r.SkipField());
    EXPECT_EQ(r.ReadFieldHeader(), 202u);
    EXPECT_EQ(r.CurrentWireType(), WireType::LengthDelimited);
    ASSERT_TRUE(r.SkipField());
    EXPECT_EQ(r.ReadFieldHeader(), 0u);
    EXPECT_TRUE(r.Ok());
}

// Covers the peek that list reading relies on: a matching key is consumed and the value can be
// read at once, while any other key stays in place.
TEST(WireReader, TryReadFieldHeaderConsumesOnlyAMatchingKey) {
    const auto bytes = FromHex("08 01 08 02 10 03");
    WireReader r(bytes);
    uint32_t v = 0;
    ASSERT_EQ(r.ReadFieldHeader(), 1u);
    ASSERT_TRUE(r.ReadUInt32(v));
    EXPECT_TRUE(r.TryReadFieldHeader(1));
    ASSERT_TRUE(r.ReadUInt32(v));
    EXPECT_EQ(v, 2u);
    // The next key is 10, field 2. The position stays at 4, just behind the second value, so the
    // ordinary header read below still finds that key.
    EXPECT_FALSE(r.TryReadFieldHeader(1));
    EXPECT_EQ(r.Position(), 4u);
    EXPECT_EQ(r.ReadFieldHeader(), 2u);
    ASSERT_TRUE(r.ReadUInt32(v));
    EXPECT_FALSE(r.TryReadFieldHeader(2)) << "nothing left";
    EXPECT_TRUE(r.Ok());
}

// The lone 80 is a key cut off after its first byte. The peek answers false without recording an
// error, and the following ReadFieldHeader reports it, so callers that loop on the peek must still
// go on to a header read to notice the damage.
TEST(WireReader, TryReadFieldHeaderLeavesAMalformedKeyForTheNextRead) {
    const auto bytes = FromHex("08 01 80");
    WireReader r(bytes);
    uint32_t v = 0;
    ASSERT_EQ(r.ReadFieldHeader(), 1u);
    ASSERT_TRUE(r.ReadUInt32(v));
    EXPECT_FALSE(r.TryReadFieldHeader(1));
    EXPECT_TRUE(r.Ok());
    EXPECT_EQ(r.ReadFieldHeader(), 0u);
    EXPECT_EQ(r.Error().Code(), WireErrorCode::Truncated);
}

TEST(WireReader, SubItemConfinesReadsToItsBlock) {
    // field 1 { field 1 = 5 }, field 2 = 1
    const auto bytes = FromHex("0A 02 08 05 10 01");
    WireReader r(bytes);
    ASSERT_EQ(r.ReadFieldHeader(), 1u);
    // Reads the length 2 and limits the reader to those two bytes. The token has to be handed back
    // to EndSubItem to lift that limit.
    auto token = r.StartSubItem();
    ASSERT_TRUE(r.Ok());
    EXPECT_EQ(r.ReadFieldHeader(), 1u);
    uint32_t v = 0;
    ASSERT_TRUE(r.ReadUInt32(v));
    EXPECT_EQ(v, 5u);
    EXPECT_EQ(r.ReadFieldHeader(), 0u) << "end of the block, not of the input";
    // Key 10 of field 2 is indeed the next byte of the input, but it lies outside the block, so
    // the peek must not see it.
    EXPECT_FALSE(r.TryReadFieldHeader(2));
    // Once the block is closed, the same byte becomes readable as the next header.
    r.EndSubItem(token);
    EXPECT_EQ(r.ReadFieldHeader(), 2u);
    ASSERT_TRUE(r.ReadUInt32(v));
    EXPECT_EQ(v, 1u);
    EXPECT_TRUE(r.AtEnd());
}

TEST(WireReader, ValueRunningPastItsBlockFails) {
    // The block is 2 bytes long, but its varint runs into the next byte.
    const auto bytes = FromHex("0A 02 08 80 01");
    WireReader r(bytes);
    ASSERT_EQ(r.ReadFieldHeader(), 1u);
    auto token = r.StartSubItem();
    ASSERT_EQ(r.ReadFieldHeader(), 1u);
    uint32_t v = 0;
    // The 80 is the block's last byte and asks for another. The 01 that would complete it belongs
    // to the input but not to the block, so the value counts as truncated.
    EXPECT_FALSE(r.ReadUInt32(v));
    EXPECT_EQ(r.Error().Code(), WireErrorCode::Truncated);
    // Closing the block does not clear the error: the reader goes on returning 0.
    r.EndSubItem(token);
    EXPECT_EQ(r.ReadFieldHeader(), 0u);
}

TEST(WireReader, NestedBlockOverrunningItsParentFails) {
    // Outer block of 3 bytes holds an inner block that claims 5.
    const auto bytes = FromHex("0A 03 0A 05 08 01 02 03 04");
    WireReader r(bytes);
    ASSERT_EQ(r.ReadFieldHeader(), 1u);
    auto outer = r.StartSubItem();
    ASSERT_EQ(r.ReadFieldHeader(), 1u);
    // Five bytes do remain in the input after the inner length, but only one in the outer block,
    // so the claim must be checked against the parent's end and not the input's.
    auto inner = r.StartSubItem();
    EXPECT_EQ(r.Error().Code(), WireErrorCode::LengthPastEnd);
    // Tokens are given back innermost first, even when opening the inner block has failed.
    r.EndSubItem(inner);
    r.EndSubItem(outer);
    EXPECT_FALSE(r.Ok());
}

// Block lengths of one, two and three bytes: a block ends where its length says, whatever the
// length's size; one that claims more than its parent holds fails.
TEST(WireReader, BlocksOfEveryLengthSizeEndWhereTheirLengthSays) {
    // The lengths lie around the points where the prefix grows: 127 is the last that fits one byte
    // and 16383 the last that fits two. They are even because the block is filled with two-byte
    // fields.
    for (size_t length : {size_t{0}, size_t{126}, size_t{128}, size_t{300}, size_t{16382}, size_t{16384}}) {
        // Field 1 holding length / 2 fields "18 00" (field 3 = 0), then field 2 = 1 and enough
        // fields "20 00" that a length misread as longer still lies within the input.
        std::vector<uint8_t> bytes{0x0A};
        // Writes the length as a varint, low 7 bits first: 300 gives 0xAC (44 with the
        // continuation bit) and then 02. The exit test stands after the push, so a length of 0
        // still yields its one byte.
        for (size_t v = length;; v >>= 7) {
            bytes.push_back(static_cast<uint8_t>((v & 0x7f) | (v >= 0x80 ? 0x80 : 0)));
            if (v < 0x80) break;
        }
        for (size_t i = 0; i < length / 2; ++i) bytes.insert(bytes.end(), {0x18, 0x00});
        // Copied before the trailing fields are added, so that the cut version below ends where
        // the block does.
        const std::vector<uint8_t> block = bytes;
        bytes.insert(bytes.end(), {0x10, 0x01});
        for (size_t i = 0; i < length + 1000; ++i) bytes.insert(bytes.end(), {0x20, 0x00});

        WireReader r(bytes);
        ASSERT_EQ(r.ReadFieldHeader(), 1u) << length;
        auto token = r.StartSubItem();
        ASSERT_TRUE(r.Ok()) << length;
        size_t fields = 0;
        // An error would end this loop as well, so the field count afterwards is what proves that
        // the whole block was read: 150 fields for a length of 300.
        while (r.ReadFieldHeader() != 0) {
            ++fields;
            ASSERT_TRUE(r.SkipField()) << length;
        }
        EXPECT_EQ(fields, length / 2) << length;
        r.EndSubItem(token);
        EXPECT_EQ(r.ReadFieldHeader(), 2u) << length;

        // The block alone, one byte short of its length.
        if (length == 0) continue;
        const std::vector<uint8_t> cut(block.begin(), block.end() - 1);
        WireReader c(cut);
        ASSERT_EQ(c.ReadFieldHeader(), 1u);
        c.StartSubItem();
        EXPECT_EQ(c.Error().Code(), WireErrorCode::LengthPastEnd) << length;
    }
}

// Packed elements have no keys of their own: the block 01 AC 02 is just the values 1 and 300 in a
// row.
TEST(WireReader, PackedBlockOfVarints) {
    const auto bytes = FromHex("0A 03 01 AC 02");
    WireReader r(bytes);
    ASSERT_EQ(r.ReadFieldHeader(), 1u);
    auto token = r.StartSubItem();
    std::vector<uint32_t> values;
    // The caller names the wire type because there is no key to take it from. The loop ends when
    // the block's bytes are used up.
    while (r.HasSubValue(WireType::Varint)) {
        uint32_t v = 0;
        ASSERT_TRUE(r.ReadUInt32(v));
        values.push_back(v);
    }
    r.EndSubItem(token);
    EXPECT_TRUE(r.Ok());
    EXPECT_EQ(values, (std::vector<uint32_t>{1, 300}));
}

// Key 4A is field 9, length-delimited. Its five bytes hold one whole float, 00 00 80 3F, and a
// single byte of a second one.
TEST(WireReader, PackedBlockWithATruncatedLastValueFails) {
    const auto bytes = FromHex("4A 05 00 00 80 3F 00");
    WireReader r(bytes);
    ASSERT_EQ(r.ReadFieldHeader(), 9u);
    auto token = r.StartSubItem();
    int count = 0;
    while (r.HasSubValue(WireType::Fixed32)) {
        float f = 0;
        // Leaves the loop if the cut value is noticed by the read. If HasSubValue notices it
        // first, the loop ends by itself; the checks below accept either, as long as one value was
        // counted and the error is Truncated.
        if (!r.ReadFloat(f)) break;
        ++count;
    }
    r.EndSubItem(token);
    EXPECT_EQ(count, 1);
    EXPECT_EQ(r.Error().Code(), WireErrorCode::Truncated);
}

TEST(WireReader, SubItemNeedsALengthDelimitedField) {
    const auto bytes = FromHex("08 01");
    WireReader r(bytes);
    ASSERT_EQ(r.ReadFieldHeader(), 1u);
    // Field 1 is a varint here, so opening it as a block fails, yet the token that comes back can
    // still be passed to EndSubItem.
    r.EndSubItem(r.StartSubItem());
    EXPECT_EQ(r.Error().Code(), WireErrorCode::WrongWireType);
}

TEST(WireReader, NestingDepthIsBounded) {
    // 70 blocks, each holding the next: 0A len 0A len ...
    const int depth = 70;
    std::vector<uint8_t> bytes;
    // Built from the inside out: each round puts a key and a length in front of what exists so
    // far, starting from an empty innermost block.
    for (int i = depth; i > 0; --i) {
        std::vector<uint8_t> outer{0x0A, static_cast<uint8_t>(bytes.size())};
        // Each of the first 64 rounds adds two bytes, so from the 65th on the content is at least
        // 128 bytes and its length takes two. The total ends at 128 + 6 * 3 = 146 bytes, so a
        // third length byte is never needed.
        if (bytes.size() >= 128) {
            outer = {0x0A, static_cast<uint8_t>(0x80 | (bytes.size() & 0x7f)), static_cast<uint8_t>(bytes.size() >> 7)};
        }
        outer.insert(outer.end(), bytes.begin(), bytes.end());
        bytes = std::move(outer);
    }
    WireReader r(bytes);
    std::vector<WireReader::SubItemToken> tokens;
    while (r.ReadFieldHeader() == 1u) tokens.push_back(r.StartSubItem());
    EXPECT_EQ(r.Error().Code(), WireErrorCode::TooDeep);
    // The one extra token comes from the StartSubItem that failed: it was pushed too, and the next
    // header read then returned 0 and ended the loop. The test needs depth to stay above
    // MAX_DEPTH.
    EXPECT_EQ(tokens.size(), static_cast<size_t>(WireReader::MAX_DEPTH) + 1);
    for (auto it = tokens.rbegin(); it != tokens.rend(); ++it) r.EndSubItem(*it);
}

struct RetainCase {
    const char* name;
    const char* input;     // one field, then 08 01 as a marker
    const char* retained;  // what is kept
};

void PrintTo(const RetainCase& c, std::ostream* os) { *os << c.name; }

class WireReaderRetain : public ::testing::TestWithParam<RetainCase> {};

// AppendExtensionData must be called with the field's header already read, yet what it keeps
// includes that key as well as the value.
TEST_P(WireReaderRetain, KeepsTheFieldExactlyAsItCame) {
    const auto bytes = FromHex(GetParam().input);
    WireReader r(bytes);
    ASSERT_NE(r.ReadFieldHeader(), 0u);
    ExtensionData kept;
    ASSERT_TRUE(r.AppendExtensionData(kept)) << r.Error().Message();
    // Both sides are turned into hex text, so a mismatch shows the bytes and the spacing used in
    // the table does not matter.
    EXPECT_EQ(ToHex(kept), ToHex(FromHex(GetParam().retained)));
    EXPECT_EQ(r.ReadFieldHeader(), 1u) << "the reader stands behind the retained field";
}

// The padded rows show that bytes are copied and not decoded and written again: C8 80 00 has the
// same value as 48, but must be kept in three bytes. In the group row, 4B opens field 9 and 4C
// closes it, with a nested group of field 10 between 53 and 54; the copy has to run to the
// matching 4C and not stop at the inner end.
INSTANTIATE_TEST_SUITE_P(
    Wire, WireReaderRetain,
    ::testing::Values(RetainCase{"varint", "48 05 08 01", "48 05"},
                      RetainCase{"padded_varint_kept_as_is", "48 85 80 00 08 01", "48 85 80 00"},
                      RetainCase{"padded_key_kept_as_is", "C8 80 00 05 08 01", "C8 80 00 05"},
                      RetainCase{"fixed64", "49 01 02 03 04 05 06 07 08 08 01", "49 01 02 03 04 05 06 07 08"},
                      RetainCase{"fixed32", "4D 01 02 03 04 08 01", "4D 01 02 03 04"},
                      RetainCase{"length_delimited", "4A 02 61 62 08 01", "4A 02 61 62"},
                      RetainCase{"two_byte_key", "82 01 00 08 01", "82 01 00"},
                      RetainCase{"group", "4B 08 05 53 10 01 54 4C 08 01", "4B 08 05 53 10 01 54 4C"}),
    protocoltest::CaseName());

// 4B opens a group for field 9, but 54 is the end-group of field 10 (10 * 8 + 4).
TEST(WireReader, GroupWithMismatchedEndFails) {
    const auto bytes = FromHex("4B 08 05 54");
    WireReader r(bytes);
    ASSERT_EQ(r.ReadFieldHeader(), 9u);
    EXPECT_FALSE(r.SkipField());
    EXPECT_EQ(r.Error().Code(), WireErrorCode::InvalidField);
}

// The group's one field, 08 05, is complete, so what is missing is the end-group key 4C; the input
// running out there counts as truncation.
TEST(WireReader, UnterminatedGroupFails) {
    const auto bytes = FromHex("4B 08 05");
    WireReader r(bytes);
    ASSERT_EQ(r.ReadFieldHeader(), 9u);
    EXPECT_FALSE(r.SkipField());
    EXPECT_EQ(r.Error().Code(), WireErrorCode::Truncated);
}

// Each 0B opens another group inside the last. The expected code is TooDeep and not Truncated, so
// the skip must give up at its depth limit before it runs out of input.
TEST(WireReader, DeeplyNestedGroupsAreBoundedWithoutRecursion) {
    std::vector<uint8_t> bytes(10000, 0x0B);  // field 1 start-group, over and over
    WireReader r(bytes);
    ASSERT_EQ(r.ReadFieldHeader(), 1u);
    EXPECT_FALSE(r.SkipField());
    EXPECT_EQ(r.Error().Code(), WireErrorCode::TooDeep);
}

TEST(WireReader, AppendBytesAppends) {
    const auto bytes = FromHex("1A 02 01 02 1A 01 03");
    WireReader r(bytes);
    // The byte already in the vector shows that AppendBytes keeps existing content, as repeated
    // calls for one field need.
    std::vector<uint8_t> out{0xFF};
    ASSERT_EQ(r.ReadFieldHeader(), 3u);
    ASSERT_TRUE(r.AppendBytes(out));
    ASSERT_EQ(r.ReadFieldHeader(), 3u);
    ASSERT_TRUE(r.AppendBytes(out));
    EXPECT_EQ(ToHex(out), "FF 01 02 03");
}

}  // namespace

// The count of a list's elements read ahead, from the current field on: each element directly
// after the last under the same key; a value cut by the block's end still counts, and ends it.
TEST(WireReader, CountRepeatsCountsTheElementsThatFollowUnderTheSameKey) {
    // Field 1 with a length of as many bytes as the length takes, and that many bytes.
    auto row = [](size_t length) {
        // Yields text for FromHex with a one-byte key: row(1) is "0A 01 41" and row(200) starts
        // with "0A C8 01".
        std::string hex = "0A";
        for (size_t v = length; ; v >>= 7) {
            // Room for a space, two hex digits and the terminating zero.
            char byte[4];
            std::snprintf(byte, sizeof byte, " %02X", static_cast<unsigned>((v & 0x7f) | (v >= 0x80 ? 0x80 : 0)));
            hex += byte;
            if (v < 0x80) break;
        }
        for (size_t i = 0; i < length; ++i) hex += " 41";
        return hex;
    };
    // The count includes the current field, so it is at least 1. A field 1 that comes back after
    // field 2 is not counted. Rows with a two-byte key reuse row() and drop its "0A " with
    // substr(3), putting 82 01 (field 16) in front instead. The row ending in 82 02 has a key that
    // differs in its second byte only, so comparing the first byte would wrongly give 3.
    const struct {
        const char* name;
        std::string input;
        size_t count;
    } cases[] = {
        {"rows of short lengths", "0A 01 41 0A 00 0A 02 41 42", 3},
        {"lengths of two bytes", row(200) + " " + row(128) + " " + row(1), 3},
        {"a length of three bytes", row(1) + " " + row(16384) + " " + row(0), 3},
        {"another field ends the run", "0A 01 41 12 01 41 0A 01 41", 1},
        {"a length past the end counts and ends", "0A 01 41 0A 05 41", 2},
        {"a key of two bytes", "82 01 01 41 82 01 00 82 02 00", 2},
        {"a key of two bytes, lengths of two bytes", "82 01 " + row(200).substr(3) + " 82 01 " + row(130).substr(3), 2},
        {"a key of two bytes, a length of three bytes", "82 01 00 82 01 " + row(16384).substr(3) + " 82 01 00", 3},
        {"a key of two bytes cut after its first byte", "82 01 01 41 82", 1},
        {"varints", "08 01 08 96 01 08 00 10 01", 3},
    };
    for (const auto& c : cases) {
        const auto bytes = FromHex(c.input);
        WireReader r(bytes);
        // The header must be read first, because counting starts from the field the reader is
        // standing on.
        ASSERT_NE(r.ReadFieldHeader(), 0u) << c.name;
        EXPECT_EQ(r.CountRepeats(r.FieldNumber()), c.count) << c.name;
    }
}
