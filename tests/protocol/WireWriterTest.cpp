/*
 * Runs WireWriter calls and compares the resulting buffer, as hex, with the expected wire bytes. A
 * table covers single values, keys and small nested blocks; separate tests cover long blocks,
 * errors and raw extension data. Keys and values are separate calls, so a caller writes the field
 * header first and then the value. Blocks are opened with StartSubItem and closed with EndSubItem,
 * innermost first, and the error state decides whether later writes still have an effect.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "protocol/wire/WireWriter.h"
#include "ProtocolTestUtil.h"

using namespace tvrprotocol;
using protocoltest::FromHex;
using protocoltest::ToHex;

namespace {

struct WriteCase {
    const char* name;
    // The table's lambdas capture nothing, which is what lets them convert to a plain function
    // pointer.
    void (*write)(WireWriter&);
    const char* expected;
};

void PrintTo(const WriteCase& c, std::ostream* os) { *os << c.name; }

class WireWriterValues : public ::testing::TestWithParam<WriteCase> {};

TEST_P(WireWriterValues, WritesStandardEncoding) {
    WireWriter w;
    GetParam().write(w);
    ASSERT_TRUE(w.Ok()) << w.Error().Message();
    // The expected text goes through FromHex and back, so its spacing need not match what ToHex
    // prints.
    EXPECT_EQ(ToHex(w.Buffer()), ToHex(FromHex(GetParam().expected)));
}


// A negative int32 is sign-extended to 64 bits, hence ten bytes for -1. Keys are field * 8 + wire
// type in a varint: field 16 gives 128, the first to need two bytes, 80 01, and 202 with type 2
// gives 1618, D2 0C. Fixed-size values are little-endian. A string is its length and then its
// bytes, so an empty one is a single 00.
INSTANTIATE_TEST_SUITE_P(
    Wire, WireWriterValues,
    ::testing::Values(
        WriteCase{"varint_zero", [](WireWriter& w) { w.WriteUInt32(0); }, "00"},
        WriteCase{"varint_300", [](WireWriter& w) { w.WriteUInt32(300); }, "AC 02"},
        WriteCase{"uint32_max", [](WireWriter& w) { w.WriteUInt32(0xffffffffu); }, "FF FF FF FF 0F"},
        WriteCase{"uint64_max", [](WireWriter& w) { w.WriteUInt64(~0ull); }, "FF FF FF FF FF FF FF FF FF 01"},
        WriteCase{"int32_minus_one_takes_ten_bytes", [](WireWriter& w) { w.WriteInt32(-1); },
                  "FF FF FF FF FF FF FF FF FF 01"},
        WriteCase{"int32_min", [](WireWriter& w) { w.WriteInt32(std::numeric_limits<int32_t>::min()); },
                  "80 80 80 80 F8 FF FF FF FF 01"},
        WriteCase{"bool_true", [](WireWriter& w) { w.WriteBool(true); }, "01"},
        WriteCase{"bool_false", [](WireWriter& w) { w.WriteBool(false); }, "00"},
        WriteCase{"key_field1_varint", [](WireWriter& w) { w.WriteFieldHeader(1, WireType::Varint); }, "08"},
        WriteCase{"key_field9_fixed32", [](WireWriter& w) { w.WriteFieldHeader(9, WireType::Fixed32); }, "4D"},
        WriteCase{"key_field16_two_bytes", [](WireWriter& w) { w.WriteFieldHeader(16, WireType::Varint); }, "80 01"},
        WriteCase{"key_field100", [](WireWriter& w) { w.WriteFieldHeader(100, WireType::Varint); }, "A0 06"},
        WriteCase{"key_field202_length", [](WireWriter& w) { w.WriteFieldHeader(202, WireType::LengthDelimited); },
                  "D2 0C"},
        WriteCase{"float_one", [](WireWriter& w) { w.WriteFloat(1.0f); }, "00 00 80 3F"},
        WriteCase{"double_one", [](WireWriter& w) { w.WriteDouble(1.0); }, "00 00 00 00 00 00 F0 3F"},
        WriteCase{"fixed64", [](WireWriter& w) { w.WriteFixed64(0x0102030405060708ull); }, "08 07 06 05 04 03 02 01"},
        WriteCase{"string_ab", [](WireWriter& w) { w.WriteString("ab"); }, "02 61 62"},
        WriteCase{"string_empty", [](WireWriter& w) { w.WriteString(""); }, "00"},
        WriteCase{"empty_sub_item",
                  [](WireWriter& w) {
                      w.WriteFieldHeader(4, WireType::LengthDelimited);
                      // A block with no content still gets its length byte, 00, behind the key 22
                      // (4 * 8 + 2).
                      w.EndSubItem(w.StartSubItem());
                  },
                  "22 00"},
        WriteCase{"nested_sub_items",
                  [](WireWriter& w) {
                      w.WriteFieldHeader(1, WireType::LengthDelimited);
                      auto outer = w.StartSubItem();
                      w.WriteFieldHeader(1, WireType::LengthDelimited);
                      auto inner = w.StartSubItem();
                      w.WriteFieldHeader(1, WireType::Varint);
                      w.WriteUInt32(5);
                      // Closing the inner block first settles its length, 2, so the field written
                      // next belongs to the outer block alone.
                      w.EndSubItem(inner);
                      w.WriteFieldHeader(2, WireType::Varint);
                      w.WriteUInt32(1);
                      // The outer length counts the inner key and prefix too: 0A 02 08 05 plus 10
                      // 01 is 6 bytes.
                      w.EndSubItem(outer);
                  },
                  "0A 06 0A 02 08 05 10 01"}),
    protocoltest::CaseName());

// A block's length is known only when it is closed, and here it outgrows one byte at both levels.
// The inner prefix becomes C8 01 (200), and the outer length has to include that extra byte.
TEST(WireWriter, LongSubItemGetsWiderLengthPrefix) {
    WireWriter w;
    w.WriteFieldHeader(1, WireType::LengthDelimited);
    auto outer = w.StartSubItem();
    w.WriteFieldHeader(2, WireType::LengthDelimited);
    auto inner = w.StartSubItem();
    const std::vector<uint8_t> body(200, 0x55);
    w.AppendRaw(body);
    w.EndSubItem(inner);
    w.EndSubItem(outer);
    ASSERT_TRUE(w.Ok());
    // inner: 12 C8 01 + 200 bytes = 203 bytes, so the outer prefix is CB 01.
    const auto& b = w.Buffer();
    // Outer key, outer prefix, inner key, inner prefix and body: 206 bytes.
    ASSERT_EQ(b.size(), 1u + 2u + 1u + 2u + 200u);
    EXPECT_EQ(ToHex({b.begin(), b.begin() + 6}), "0A CB 01 12 C8 01");
    // The body's last byte must still be at the end after the prefixes have widened.
    EXPECT_EQ(b.back(), 0x55);
}

TEST(WireWriter, NothingIsWrittenAfterAFailure) {
    WireWriter w;
    w.WriteFieldHeader(1, WireType::Varint);
    // One key byte has been written, so the position is 1, as the message checked below repeats.
    w.Fail(WireError::EnumWrite("tvrprotocol.PBPlayMode", 7, w.Position()));
    w.WriteUInt32(7);
    w.WriteString("lost");
    // A second failure does not replace the first: code and message stay those of the enum error.
    w.Fail(WireError::InvalidBoolean());
    EXPECT_EQ(ToHex(w.Buffer()), "08");
    EXPECT_EQ(w.Error().Code(), WireErrorCode::Enumeration);
    EXPECT_EQ(w.Error().Message(), "No wire-value is mapped to the enum tvrprotocol.PBPlayMode.7 at position 1");
}

TEST(WireWriter, SubItemsClosedOutOfOrderFail) {
    WireWriter w;
    auto outer = w.StartSubItem();
    w.StartSubItem();
    // The block opened last is still open, and its token was dropped. Closing the outer one now
    // breaks the innermost-first order, which the writer records as an error.
    w.EndSubItem(outer);
    EXPECT_FALSE(w.Ok());
}

TEST(WireWriter, ExtensionDataIsCopiedUnchanged) {
    WireWriter w;
    // Two complete fields with their keys, 48 05 and 82 01 00, so they are copied with no header
    // written beforehand.
    const ExtensionData data = FromHex("48 05 82 01 00");
    // Null stands for no extension data: nothing is written, and the call after it still works.
    w.AppendExtensionData(nullptr);
    w.AppendExtensionData(&data);
    EXPECT_EQ(ToHex(w.Buffer()), "48 05 82 01 00");
}

}  // namespace
