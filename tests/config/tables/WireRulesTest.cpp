// The wire rules that every table follows, on the tables their examples use.

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>

#include "config/tables/TableTestUtil.h"

namespace tablestest {
namespace {

using namespace tvrtemplate;

// One writing rule: write builds a record and returns its bytes as hex, and hex is what they
// should be. The record lives inside the callback, so nothing carries over between cases.
struct WriteCase {
    const char* name;
    std::function<std::string()> write;
    const char* hex;
};

// gtest finds PrintTo through the namespace of its argument, so it has to stay beside WriteCase.
// Without it a failing case would be shown as a dump of the struct's raw bytes.
void PrintTo(const WriteCase& c, std::ostream* os) { *os << c.name; }

class WriteRules : public ::testing::TestWithParam<WriteCase> {};

// The expected text is turned into bytes and back, so both sides are compared in the spelling that
// ToHex produces.
TEST_P(WriteRules, WritesTheExpectedBytes) { EXPECT_EQ(GetParam().write(), ToHex(FromHex(GetParam().hex))); }

// The cases pair up columns that treat zero differently: some are skipped at zero, some are
// written regardless. Changing the kind of a column changes the bytes of rows that leave it at its
// default.
const WriteCase WRITE_CASES[] = {
    {"TypeSkippedWhenWrittenOnlyIfSet",
     [] {
         ACHIEVEMENT r;
         // type stays zero and is left out here, so the row begins with field 2. ACTION below has
         // the same two columns but writes its zero type as 08 00.
         r.id = 5;
         return WriteHex(r);
     },
     "10 05"},
    {"TypeWrittenAlwaysIncludingZero",
     [] {
         ACTION r;
         r.id = 7;
         return WriteHex(r);
     },
     "08 00 10 07"},
    {"ContainerOfOneRow",
     [] {
         ACHIEVEMENT_ARRAY a;
         a.items.push_back(std::make_shared<ACHIEVEMENT>());
         // Rows are held by pointer, so the row has to be created and pushed before its id is set.
         // The change then shows in the container, which writes length 02 and 10 05.
         a.items[0]->id = 5;
         return WriteHex(a);
     },
     "0A 02 10 05"},
    {"FloatWhenNotZero",
     [] {
         AFFINITY r;
         r.type = 1;
         r.id = 2;
         // 4D is 77, which is field 9 with a four-byte value. The bytes 00 00 C0 3F are 1.5f, low
         // byte first.
         r.affinity_value = 1.5f;
         return WriteHex(r);
     },
     "08 01 10 02 4D 00 00 C0 3F"},
    {"NegativeZeroFloatLeftOut",
     [] {
         AFFINITY r;
         r.type = 1;
         r.id = 2;
         r.affinity_value = -0.0f;
         return WriteHex(r);
     },
     "08 01 10 02"},
    {"NanFloatWritten",
     [] {
         AFFINITY r;
         r.type = 1;
         r.id = 2;
         // NaN is unequal to zero, so a test against zero keeps it. Its quiet form 7FC00000
         // appears low byte first as 00 00 C0 7F.
         r.affinity_value = std::numeric_limits<float>::quiet_NaN();
         return WriteHex(r);
     },
     "08 01 10 02 4D 00 00 C0 7F"},
    {"ListElementsOfZeroWritten",
     [] {
         ACTION r;
         r.type = 1;
         r.id = 2;
         // The zero check applies to single columns, not to list elements: 3 and 0 become 48 03
         // and 48 00, so the length of the list survives.
         r.available_attr_type = {3, 0};
         return WriteHex(r);
     },
     "08 01 10 02 48 03 48 00"},
    {"WorkedRowExample",
     [] {
         BONUS_MAIN r;
         r.id = 7;
         r.if_bonus = 1;
         r.bonus_item_id = 3;
         // The fields come out by number: 10 is field 2, 20 field 4, 30 field 6 and 40 field 8.
         // The two members each repeat key 40.
         r.bonus_member = {4, 5};
         return WriteHex(r);
     },
     "10 07 20 01 30 03 40 04 40 05"},
    {"WorkedTableExample",
     [] {
         BONUS_MAIN_ARRAY a;
         auto r = std::make_shared<BONUS_MAIN>();
         r->id = 7;
         r->if_bonus = 1;
         r->bonus_item_id = 3;
         r->bonus_member = {4, 5};
         // The two leading 0A bytes mean different things: the first is the key of field 1, the
         // second is the row's length, ten bytes.
         a.items.push_back(r);
         return WriteHex(a);
     },
     "0A 0A 10 07 20 01 30 03 40 04 40 05"},
    {"AlwaysFieldsOfZeroWritten", [] { return WriteHex(TAG{}); }, "08 00 10 00 20 00 28 00"},
    {"MultiByteVarint",
     [] {
         TAG r;
         r.id = 300;
         return WriteHex(r);
     },
     "08 00 10 AC 02 20 00 28 00"},
    {"ContainerOfDefaultRow",
     [] {
         TAG_ARRAY a;
         a.items.push_back(std::make_shared<TAG>());
         return WriteHex(a);
     },
     "0A 08 08 00 10 00 20 00 28 00"},
    {"EmptyContainerWritesNothing", [] { return WriteHex(TAG_ARRAY{}); }, ""},
    {"PresentStringEmptyWritten",
     [] {
         LOCALIZE r;
         r.id = 5;
         // Setting the optional text to "" gives it a value, so 12 00 is written: field 2 with
         // length zero. In the next case the text is left without a value and the field vanishes.
         r.text = "";
         return WriteHex(r);
     },
     "08 05 12 00"},
    {"PresentStringWithoutValueLeftOut",
     [] {
         LOCALIZE r;
         r.id = 5;
         return WriteHex(r);
     },
     "08 05"},
    {"NonEmptyStringEmptyLeftOut", [] { return WriteHex(ACHIEVEMENT{}); }, "10 00"},
    {"NonEmptyStringWritten",
     [] {
         ACHIEVEMENT r;
         r.name_color = "A";
         return WriteHex(r);
     },
     "10 00 22 01 41"},
    {"LargestUInt32",
     [] {
         ACHIEVEMENT r;
         // The largest value needs five bytes: four carry 28 bits, and the last holds the
         // remaining four bits as 0F.
         r.id = 0xFFFFFFFFu;
         return WriteHex(r);
     },
     "10 FF FF FF FF 0F"},
};

INSTANTIATE_TEST_SUITE_P(Tables, WriteRules, ::testing::ValuesIn(WRITE_CASES), CaseName());

// Reading: hex in, a check of the decoded record, and the bytes the record writes back.
struct ReadCase {
    const char* name;
    const char* hex;
    // The check gets the case's own hex as its argument, so the input is written down once and
    // appears beside the case's name.
    std::function<void(const std::string& hex)> check;
};

void PrintTo(const ReadCase& c, std::ostream* os) { *os << c.name; }

class ReadRules : public ::testing::TestWithParam<ReadCase> {};

// The expectations are in the callback. An ASSERT that fails there leaves the callback only, which
// is enough here because nothing follows the call.
TEST_P(ReadRules, ReadsTheExpectedRecord) { GetParam().check(GetParam().hex); }

// A column accepts more than one wire type. For a uint32 in field 2, 10 is a varint, 15 four fixed
// bytes and 11 eight fixed bytes. For a float in field 9, 49 is a double that gets narrowed. When
// a single field repeats, the last value wins, while a list collects its occurrences.
const ReadCase READ_CASES[] = {
    {"PackedListReadsLikePlainOne", "08 01 10 02 4A 02 03 00",
     [](const std::string& hex) {
         auto r = ReadHex<ACTION>(hex);
         EXPECT_EQ(r->available_attr_type, (std::vector<uint32_t>{3, 0}));
         EXPECT_EQ(WriteHex(*r), "08 01 10 02 48 03 48 00");
     }},
    {"ListOccurrencesSplitByOtherFieldsJoin", "48 03 10 02 4A 01 00",
     [](const std::string& hex) {
         auto r = ReadHex<ACTION>(hex);
         // Field 2 stands between the two parts of the list. It has to be read as id without
         // ending or resetting the list begun by 48 03.
         EXPECT_EQ(r->id, 2u);
         EXPECT_EQ(r->available_attr_type, (std::vector<uint32_t>{3, 0}));
     }},
    {"PlainElementThenPackedBlockReadAsBoth", "40 04 42 01 05",
     [](const std::string& hex) {
         auto r = ReadHex<BONUS_MAIN>(hex);
         EXPECT_EQ(r->bonus_member, (std::vector<uint32_t>{4, 5}));
     }},
    {"PackedBlockWrittenBackPlain", "42 02 04 05",
     [](const std::string& hex) {
         auto r = ReadHex<BONUS_MAIN>(hex);
         EXPECT_EQ(r->bonus_member, (std::vector<uint32_t>{4, 5}));
         EXPECT_EQ(WriteHex(*r), "10 00 40 04 40 05");
     }},
    {"PackedThenPlainElementsInOrder", "42 02 04 05 40 06 42 01 07",
     [](const std::string& hex) {
         // Three runs feed one list: a block of 4 and 5, a single 6 and a block with 7. Each run
         // appends, so a later block must not replace what came before.
         EXPECT_EQ(ReadHex<BONUS_MAIN>(hex)->bonus_member, (std::vector<uint32_t>{4, 5, 6, 7}));
     }},
    {"LaterScalarWins", "10 05 10 06",
     [](const std::string& hex) { EXPECT_EQ(ReadHex<ACHIEVEMENT>(hex)->id, 6u); }},
    {"LaterStringWins", "22 01 41 22 01 42",
     [](const std::string& hex) { EXPECT_EQ(ReadHex<ACHIEVEMENT>(hex)->name_color, "B"); }},
    {"RepeatedNonZeroFieldKeepsSecondValue", "18 01 18 02",
     [](const std::string& hex) { EXPECT_EQ(ReadHex<TAG>(hex)->txt_color_name, 2u); }},
    {"UnknownFieldKeptAndWrittenAfterKnownOnes", "C0 02 01 10 05",
     [](const std::string& hex) {
         auto r = ReadHex<ACHIEVEMENT>(hex);
         EXPECT_EQ(r->id, 5u);
         // This has to be an ASSERT, because the next line dereferences the pointer.
         ASSERT_NE(r->GetExtensionObject(), nullptr);
         // The extension object holds only the unknown bytes, here field 40 (C0 02 is 320) with
         // value 1. The known id is not repeated in it, or it would be written twice.
         EXPECT_EQ(ToHex(*r->GetExtensionObject()), "C0 02 01");
         EXPECT_EQ(WriteHex(*r), "10 05 C0 02 01");
     }},
    {"UnknownFieldBetweenKnownOnesMovesBehind", "08 00 10 00 40 05 20 00 28 00",
     [](const std::string& hex) { EXPECT_EQ(WriteHex(*ReadHex<TAG>(hex)), "08 00 10 00 20 00 28 00 40 05"); }},
    {"UnknownVarintWrittenInShortestForm", "10 05 C0 02 81 80 00",
     [](const std::string& hex) { EXPECT_EQ(WriteHex(*ReadHex<ACHIEVEMENT>(hex)), "10 05 C0 02 01"); }},
    {"UnknownKeyWrittenInShortestForm", "10 05 C0 82 00 01",
     [](const std::string& hex) { EXPECT_EQ(WriteHex(*ReadHex<ACHIEVEMENT>(hex)), "10 05 C0 02 01"); }},
    {"UnknownLengthWrittenInShortestForm", "10 05 C2 02 82 00 41 42",
     [](const std::string& hex) { EXPECT_EQ(WriteHex(*ReadHex<ACHIEVEMENT>(hex)), "10 05 C2 02 02 41 42"); }},
    {"UnknownFixedValuesKept", "10 05 C1 02 01 02 03 04 05 06 07 08 C5 02 09 0A 0B 0C",
     [](const std::string& hex) {
         // C1 02 is field 40 with eight fixed bytes and C5 02 the same field with four. Fixed
         // values have no shorter form, so they return byte for byte.
         EXPECT_EQ(WriteHex(*ReadHex<ACHIEVEMENT>(hex)), "10 05 C1 02 01 02 03 04 05 06 07 08 C5 02 09 0A 0B 0C");
     }},
    {"UnknownGroupKeptWithItsFieldsInShortestForm", "10 05 A3 02 08 81 00 0B 10 01 0C A4 02",
     [](const std::string& hex) {
         // A3 02 and A4 02 open and close group 36. Shortening reaches inside it, so 08 81 00
         // becomes 08 01, and the nested group 0B to 0C is kept within its parent.
         EXPECT_EQ(WriteHex(*ReadHex<ACHIEVEMENT>(hex)), "10 05 A3 02 08 01 0B 10 01 0C A4 02");
     }},
    {"UnknownSixtyFourBitVarintKept", "10 05 C0 02 FF FF FF FF FF FF FF FF FF 01",
     [](const std::string& hex) {
         // Nine bytes of seven bits and a tenth with one bit make exactly 64 bits. The value must
         // not be cut to 32 bits just because the known integer columns are uint32.
         EXPECT_EQ(WriteHex(*ReadHex<ACHIEVEMENT>(hex)), "10 05 C0 02 FF FF FF FF FF FF FF FF FF 01");
     }},
    {"UInt32AsFixed32", "15 05 00 00 00", [](const std::string& hex) { EXPECT_EQ(ReadHex<ACHIEVEMENT>(hex)->id, 5u); }},
    {"UInt32AsFixed64WithZeroHighHalf", "11 05 00 00 00 00 00 00 00",
     [](const std::string& hex) { EXPECT_EQ(ReadHex<ACHIEVEMENT>(hex)->id, 5u); }},
    {"UInt32OfFiveVarintBytes", "10 FF FF FF FF 0F",
     [](const std::string& hex) { EXPECT_EQ(ReadHex<ACHIEVEMENT>(hex)->id, 0xFFFFFFFFu); }},
    {"FloatAsDouble", "49 00 00 00 00 00 00 F8 3F",
     [](const std::string& hex) { EXPECT_EQ(ReadHex<AFFINITY>(hex)->affinity_value, 1.5f); }},
    {"PresentStringReadEmptyIsNotMissing", "08 05 12 00",
     [](const std::string& hex) {
         auto r = ReadHex<LOCALIZE>(hex);
         // Comparing with an optional that holds "" shows that the text was read as present.
         // Writing it back then repeats 12 00.
         EXPECT_EQ(r->text, std::optional<std::string>(""));
         EXPECT_EQ(WriteHex(*r), "08 05 12 00");
     }},
    {"PresentStringNeverReadHasNoValue", "08 05",
     [](const std::string& hex) { EXPECT_FALSE(ReadHex<LOCALIZE>(hex)->text.has_value()); }},
    {"NonEmptyStringReadEmptyStaysEmpty", "10 00 22 00",
     [](const std::string& hex) {
         auto r = ReadHex<ACHIEVEMENT>(hex);
         EXPECT_EQ(r->name_color, "");
         // Unlike the text of LOCALIZE, an empty name_color is left out, so 22 00 does not survive
         // the round trip.
         EXPECT_EQ(WriteHex(*r), "10 00");
     }},
    {"InvalidUtf8BecomesReplacementCharacter", "10 00 22 02 41 FF",
     [](const std::string& hex) { EXPECT_EQ(ReadHex<ACHIEVEMENT>(hex)->name_color, "A\xEF\xBF\xBD"); }},
    {"StringListElementsKeepEmptyOnes", "8A 01 01 30 8A 01 00",
     [](const std::string& hex) {
         auto r = ReadHex<LIVE2D>(hex);
         // The empty second element stays in the list. Skipping empty strings, as name_color does
         // when written, would shift the elements after it.
         EXPECT_EQ(r->mutex_parts, (std::vector<std::string>{"0", ""}));
     }},
    {"EmptyFileIsEmptyContainer", "",
     [](const std::string& hex) { EXPECT_TRUE(ReadHex<TAG_ARRAY>(hex)->items.empty()); }},
    {"RowOfLengthZeroHasDefaults", "0A 00",
     [](const std::string& hex) {
         auto a = ReadHex<TAG_ARRAY>(hex);
         ASSERT_EQ(a->items.size(), 1u);
         // A row of no bytes still counts as a row. An empty result means that no column differs
         // from a newly built TAG.
         EXPECT_TRUE(DifferingColumns(*a->items[0], TAG{}).empty());
     }},
    {"RowsKeepFileOrderAcrossContainerUnknownField", "0A 02 10 05 10 07 0A 02 10 06",
     [](const std::string& hex) {
         auto a = ReadHex<ACHIEVEMENT_ARRAY>(hex);
         ASSERT_EQ(a->items.size(), 2u);
         EXPECT_EQ(a->items[0]->id, 5u);
         EXPECT_EQ(a->items[1]->id, 6u);
         ASSERT_NE(a->GetExtensionObject(), nullptr);
         EXPECT_EQ(ToHex(*a->GetExtensionObject()), "10 07");
         // In the container 10 07 is an unknown field, although field 2 inside a row is the id. It
         // splits neither the list nor its order and moves behind both rows.
         EXPECT_EQ(WriteHex(*a), "0A 02 10 05 0A 02 10 06 10 07");
     }},
    {"RowGivenAsGroup", "0B 10 05 0C 0A 02 10 06",
     [](const std::string& hex) {
         auto a = ReadHex<ACHIEVEMENT_ARRAY>(hex);
         ASSERT_EQ(a->items.size(), 2u);
         EXPECT_EQ(a->items[0]->id, 5u);
         EXPECT_EQ(a->items[1]->id, 6u);
         // 0B and 0C bracket the first row as a group in place of a length. Both forms fill the
         // same list, and writing uses the length form for both.
         EXPECT_EQ(WriteHex(*a), "0A 02 10 05 0A 02 10 06");
     }},
    {"RowGroupHoldingAnUnknownGroup", "0B 10 05 3B 08 01 3C 0C",
     [](const std::string& hex) {
         auto a = ReadHex<ACHIEVEMENT_ARRAY>(hex);
         ASSERT_EQ(a->items.size(), 1u);
         // 3B and 3C are the start and end of group 7, unknown to the row. Its own end must not be
         // taken for the row's end, which is 0C.
         EXPECT_EQ(WriteHex(*a->items[0]), "10 05 3B 08 01 3C");
     }},
    {"EmptyRowGroup", "0B 0C", [](const std::string& hex) { EXPECT_EQ(ReadHex<TAG_ARRAY>(hex)->items.size(), 1u); }},
    // Past the 32 elements that a reader gathers before it appends them.
    {"LongPlainListKeepsItsOrder",
     "40 00 40 01 40 02 40 03 40 04 40 05 40 06 40 07 40 08 40 09 40 0A 40 0B "
     "40 0C 40 0D 40 0E 40 0F 40 10 40 11 40 12 40 13 40 14 40 15 40 16 40 17 "
     "40 18 40 19 40 1A 40 1B 40 1C 40 1D 40 1E 40 1F 40 20 40 21",
     [](const std::string& hex) {
         // 34 values, 0 to 33, are two more than one batch of 32, so a mistake in joining the
         // batches would show as a wrong order or a lost element.
         std::vector<uint32_t> expected(34);
         for (uint32_t i = 0; i < 34; ++i) expected[i] = i;
         EXPECT_EQ(ReadHex<BONUS_MAIN>(hex)->bonus_member, expected);
     }},
    {"StringListElementWithBadTextBetweenGoodOnes", "8A 01 01 30 8A 01 01 FF 8A 01 01 31",
     [](const std::string& hex) {
         // FF alone is not valid UTF-8 and becomes the three bytes of U+FFFD. The elements before
         // and after it stay as they are.
         EXPECT_EQ(ReadHex<LIVE2D>(hex)->mutex_parts, (std::vector<std::string>{"0", "\xEF\xBF\xBD", "1"}));
     }},
    {"FiveByteUInt32EndingItsRowBeforeTheNext", "0A 06 10 FF FF FF FF 0F 0A 02 10 06",
     [](const std::string& hex) {
         auto a = ReadHex<ACHIEVEMENT_ARRAY>(hex);
         ASSERT_EQ(a->items.size(), 2u);
         // The row's six bytes are one key and a varint of five, so the value ends exactly at the
         // row's end. The reader has to stop there and take the next 0A as a new row.
         EXPECT_EQ(a->items[0]->id, 0xFFFFFFFFu);
         EXPECT_EQ(a->items[1]->id, 6u);
     }},
    {"CardstoreKeepsEveryFieldInOrder", "0A 0C 10 05 08 01 1A 01 41 0D 00 00 80 3F",
     [](const std::string& hex) {
         auto a = ReadHex<CARDSTORE_ARRAY>(hex);
         ASSERT_EQ(a->items.size(), 1u);
         // CARDSTORE comes back in input order, not sorted by field number: 2, 1, 3, 1. Field 1
         // appears once as a varint and once as a float, and both are kept.
         EXPECT_EQ(WriteHex(*a->items[0]), "10 05 08 01 1A 01 41 0D 00 00 80 3F");
     }},
};

INSTANTIATE_TEST_SUITE_P(Tables, ReadRules, ::testing::ValuesIn(READ_CASES), CaseName());

// Short texts are read straight from the bytes, looking at up to 16 bytes past their length byte
// where the file has them: texts of 0 to 20 bytes, ASCII, ending in a two-byte character or in a
// stray byte, as a row's last field at the file's end and with rows after them, read alike into a
// text column, one that may be absent and a list (a stray byte becomes U+FFFD).
TEST(ReadRules, ShortTextsReadAlikeAtTheFilesEndAndBeforeMoreRows) {
    for (size_t length = 0; length <= 20; ++length) {
        // bytes is what goes into the file and read is what should come out. They differ only for
        // a text with a stray byte.
        struct Text {
            std::string bytes;
            std::string read;
        };
        const std::string R = "\xEF\xBF\xBD";  // U+FFFD
        std::vector<Text> texts = {{std::string(length, 'x'), std::string(length, 'x')}};
        if (length >= 2) {
            // The accented letter takes two bytes in UTF-8, so two fewer x keep the total at
            // length. This is also why the variant starts at length 2.
            const std::string accented = std::string(length - 2, 'x') + "\xC3\xA9";
            texts.push_back({accented, accented});
        }
        // One stray byte turns into three, so the decoded text is two bytes longer than its
        // source. A result sized by the length in the file would be too small.
        if (length >= 1) texts.push_back({std::string(length - 1, 'x') + "\xFF", std::string(length - 1, 'x') + R});
        for (const Text& text : texts) {
            for (const bool rowsAfter : {false, true}) {
                // The trace names the length, the kind of text and the position, since one failing
                // line below could come from any round of the three loops.
                SCOPED_TRACE(testing::Message() << "length " << length
                                                << (text.read == text.bytes ? "" : ", a stray byte")
                                                << (rowsAfter ? ", rows after" : ", at the end"));
                // A row with the text, then rows of their ids alone.
                auto file = [&](uint32_t idField, auto fill) {
                    testsupport::TableEncoder encoder;
                    // The id is written before fill adds the text, which keeps the text as the
                    // last field of its row. idField varies because LOCALIZE has its id in field 1
                    // and the other two in field 2.
                    fill(encoder.AddRow().UInt32(idField, 9));
                    if (rowsAfter)
                        for (uint32_t i = 0; i < 5; ++i) encoder.AddRow().UInt32(idField, i);
                    return encoder.Bytes();
                };
                const auto achievements =
                    DecodeTable<ACHIEVEMENT_ARRAY>(file(2, [&](auto& row) { row.String(4, text.bytes); }));
                // Decoding returns a result, not an exception, so it is checked before value is
                // used. A failure ends the whole test, with the decoder's message shown.
                ASSERT_TRUE(achievements.Ok()) << achievements.error.Message();
                EXPECT_EQ(achievements.value->items.at(0)->name_color, text.read);
                const auto localized =
                    DecodeTable<LOCALIZE_ARRAY>(file(1, [&](auto& row) { row.String(2, text.bytes); }));
                ASSERT_TRUE(localized.Ok()) << localized.error.Message();
                EXPECT_EQ(localized.value->items.at(0)->text, std::optional<std::string>(text.read));
                const auto lists = DecodeTable<LIVE2D_ARRAY>(
                    file(2, [&](auto& row) { row.StringList(17, {text.bytes, "0", text.bytes}); }));
                // The text appears before and after "0", so its end has to be found exactly both
                // ahead of another element and at the end of the row.
                ASSERT_TRUE(lists.Ok()) << lists.error.Message();
                EXPECT_EQ(lists.value->items.at(0)->mutex_parts,
                          (std::vector<std::string>{text.read, "0", text.read}));
                // One row with the text, plus five with ids alone if rowsAfter is set. This
                // catches a short text read that also swallows bytes of the following rows.
                EXPECT_EQ(lists.value->items.size(), rowsAfter ? 6u : 1u);
            }
        }
    }
}

// Malformed input: no record, and the error text.
struct FailCase {
    const char* name;
    const char* hex;
    // Takes the hex and returns the error text. The record type is hidden in the function, so
    // cases for different tables fit in one array.
    std::function<std::string(const std::string&)> decode;
    // Compared as a whole, not searched for a part, so a change in the decoder's wording has to be
    // made here too.
    const char* message;
};

void PrintTo(const FailCase& c, std::ostream* os) { *os << c.name; }

class BrokenFiles : public ::testing::TestWithParam<FailCase> {};

TEST_P(BrokenFiles, FailWithTheirText) { EXPECT_EQ(GetParam().decode(GetParam().hex), GetParam().message); }

// Fills in the record type and leaves a plain function of one string, so that a case can name
// Fails<TAG> directly without a lambda of its own.
template <class T>
std::string Fails(const std::string& hex) {
    return DecodeError<T>(hex);
}

// Limits are those of the innermost block. In 0A 03 22 03 41 the row has three bytes, and after
// the key and length of the string one is left, so a string of three overruns a block of 1 even if
// more rows follow. In 10 80 80 80 80 10 the fifth byte adds 16 times 2 to the 28th, which is 2 to
// the 32nd, one above the uint32 range. A packed float block of five bytes fails because it is not
// a multiple of four.
const FailCase FAIL_CASES[] = {
    {"UInt32AsLengthDelimited", "12 01 05", Fails<ACHIEVEMENT>, "Invalid wire-type 2 for field 2 of type uint32"},
    {"StringAsVarint", "20 01", Fails<ACHIEVEMENT>, "Invalid wire-type 0 for field 4 of type string"},
    {"FloatAsVarint", "48 01", Fails<AFFINITY>, "Invalid wire-type 0 for field 9 of type float"},
    {"FloatListElementAsVarint", "50 01", Fails<CHARACTER>, "Invalid wire-type 0 for field 10 of type float"},
    {"RowAsVarint", "08 01", Fails<TAG_ARRAY>, "Invalid wire-type 0 for field 1 of type message"},
    {"CutKey", "90", Fails<TAG>, "Unexpected end of source data"},
    {"CutVarint", "10 80", Fails<TAG>, "Unexpected end of source data"},
    {"CutFixed32", "4D 00 00", Fails<AFFINITY>, "Unexpected end of source data"},
    {"CutString", "22 03 41", Fails<ACHIEVEMENT>, "Length-delimited value of 3 bytes overruns its block of 1"},
    {"RowLengthPastEnd", "0A 05 10 05", Fails<ACHIEVEMENT_ARRAY>,
     "Length-delimited value of 5 bytes overruns its block of 2"},
    {"RowContentRunsPastItsLength", "0A 02 10 85 01", Fails<ACHIEVEMENT_ARRAY>, "Unexpected end of source data"},
    // The bytes after a row would complete its last value: the row's end still cuts it.
    {"RowVarintRunsIntoTheNextRow", "0A 02 10 85 0A 02 10 06 00 00 00 00", Fails<ACHIEVEMENT_ARRAY>,
     "Unexpected end of source data"},
    {"ListElementRunsIntoTheNextRow", "0A 04 48 01 48 85 0A 02 48 06 00 00 00 00", Fails<ACTION_ARRAY>,
     "Unexpected end of source data"},
    {"StringRunsIntoTheNextRow", "0A 03 22 03 41 0A 02 10 06 00 00 00", Fails<ACHIEVEMENT_ARRAY>,
     "Length-delimited value of 3 bytes overruns its block of 1"},
    {"ListElementOfSixBytesAfterGoodOnes", "48 01 48 02 48 80 80 80 80 80 00", Fails<ACTION>,
     "Arithmetic operation resulted in an overflow reading uint32"},
    {"PackedElementRunsPastBlock", "4A 02 03 80 01", Fails<ACTION>, "Unexpected end of source data"},
    {"PackedFloatsNotWholeValues", "52 05 00 00 C0 3F 00", Fails<CHARACTER>, "Unexpected end of source data"},
    {"FieldNumberZero", "00 01", Fails<TAG>, "Invalid field in source data: 0"},
    {"StrayEndGroup", "0C", Fails<TAG_ARRAY>,
     "Unexpected end-group in source data; this usually means the source data is corrupt"},
    {"StrayEndGroupInsideRow", "0A 01 14", Fails<TAG_ARRAY>,
     "Unexpected end-group in source data; this usually means the source data is corrupt"},
    {"GroupClosedByAnotherField", "10 00 43 08 01 4C", Fails<TAG>,
     "Unexpected end-group in source data; this usually means the source data is corrupt"},
    {"RowGroupClosedByAnotherField", "0B 10 05 14", Fails<TAG_ARRAY>,
     "Unexpected end-group in source data; this usually means the source data is corrupt"},
    {"UnclosedGroup", "0B 10 05", Fails<TAG_ARRAY>, "Unexpected end of source data"},
    {"WireTypeSix", "0E", Fails<TAG>, "Invalid wire-type 6 for field 1"},
    {"WireTypeSevenInUnknownField", "47", Fails<TAG>, "Invalid wire-type 7 for field 8"},
    {"UInt32VarintOfSixBytes", "10 80 80 80 80 80 00", Fails<ACHIEVEMENT>,
     "Arithmetic operation resulted in an overflow reading uint32"},
    {"UInt32VarintAbove32Bits", "10 80 80 80 80 10", Fails<ACHIEVEMENT>,
     "Arithmetic operation resulted in an overflow reading uint32"},
    {"UInt32VarintAbove32BitsBeforeMoreFields", "10 80 80 80 80 40 10 01 10 01", Fails<ACHIEVEMENT>,
     "Arithmetic operation resulted in an overflow reading uint32"},
    {"UInt32Fixed64WithHighHalf", "11 05 00 00 00 01 00 00 00", Fails<ACHIEVEMENT>,
     "Arithmetic operation resulted in an overflow reading uint32"},
    {"PackedUInt32OfSixBytes", "4A 06 80 80 80 80 80 00", Fails<ACTION>,
     "Arithmetic operation resulted in an overflow reading uint32"},
    {"FloatFromHugeDouble", "49 9C 75 00 88 3C E4 37 7E", Fails<AFFINITY>,
     "Arithmetic operation resulted in an overflow reading float"},
    {"VarintBeyondSixtyFourBits", "C0 02 FF FF FF FF FF FF FF FF FF 7F", Fails<ACHIEVEMENT>,
     "Malformed varint in source data"},
};

// The prefix Tables is shared with the two other suites above. The full names stay distinct
// because the suite name follows it, as in Tables/BrokenFiles and Tables/ReadRules.
INSTANTIATE_TEST_SUITE_P(Tables, BrokenFiles, ::testing::ValuesIn(FAIL_CASES), CaseName());

}  // namespace
}  // namespace tablestest
