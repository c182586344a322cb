// Properties that every one of the 186 tables must have, checked table by table through a
// run-time view of each row's columns.

#include <gtest/gtest.h>

#include <bit>
#include <set>

#include "config/tables/ColumnLookup.h"
#include "config/tables/PublishedTables.h"
#include "config/tables/TableTestUtil.h"

namespace tablestest {
namespace {

using namespace tvrtemplate;
using testsupport::TableEncoder;
using testsupport::TableRowBytes;
using tvrprotocol::WireError;
using tvrprotocol::WireErrorCode;

// A table under test: its row's key (its container's is key + 1) and name.
struct TableProbe {
    int32_t key;
    std::string_view name;
};

// GoogleTest finds this by argument-dependent lookup and prints the table's name in failure
// messages instead of the raw bytes of the probe.
void PrintTo(const TableProbe& p, std::ostream* os) { *os << p.name; }

std::vector<TableProbe> AllProbes() {
    std::vector<TableProbe> out;
    // Row types sit at the even keys, each followed by its container, so a step of two visits the
    // rows only. With 186 tables the last row key is 370.
    for (int32_t key = 0; key < TovarinTemplSerializer::TYPE_COUNT; key += 2) {
        out.push_back({key, TovarinTemplSerializer::TypeName(key)});
    }
    return out;
}

using ColumnInfo = Column;
using Rule = WriteRule;

const TovarinTemplSerializer MODEL;

// A failed decode gives a null record, so callers check the pointer. The error is copied out only
// when a place for it is passed.
std::shared_ptr<TableRecord> Decode(int32_t key, const testsupport::Bytes& bytes, WireError* error = nullptr) {
    auto result = MODEL.Decode(key, bytes);
    if (error != nullptr) *error = result.error;
    return result.value;
}

// The columns refer to members inside the record: writing through them changes the row, and they
// must not be used after it is gone.
std::vector<Column> ColumnsOfRow(int32_t key, TableRecord& record) { return MODEL.Columns(key, record); }

// A failure comes back as text that can never equal a hex string, so a comparison fails and shows
// the message at the same time.
std::string Encode(int32_t key, const TableRecord& record) {
    auto result = MODEL.Encode(key, record);
    return result.Ok() ? ToHex(result.bytes) : "error: " + result.error.Message();
}

// Every column away from its default, each value telling its field number.
void Fill(const ColumnInfo& c) {
    // Field 3 gets 22, 3.5 or "s3" by its kind, so swapped columns show up. A nullable string
    // becomes empty but present, and the lists hold a zero or an empty text, because elements must
    // survive where a single default value would be left out.
    const uint32_t n = c.number;
    if (auto* u = std::get_if<uint32_t*>(&c.ref)) {
        **u = n * 7 + 1;
    } else if (auto* f = std::get_if<float*>(&c.ref)) {
        **f = static_cast<float>(n) + 0.5f;
    } else if (auto* s = std::get_if<std::string*>(&c.ref)) {
        **s = "s" + std::to_string(n);
    } else if (auto* ns = std::get_if<NullableString*>(&c.ref)) {
        **ns = "";
    } else if (auto* lu = std::get_if<std::vector<uint32_t>*>(&c.ref)) {
        **lu = {n, 0, 300};
    } else if (auto* lf = std::get_if<std::vector<float>*>(&c.ref)) {
        **lf = {static_cast<float>(n) + 0.25f, 0.0f};
    } else if (auto* ls = std::get_if<std::vector<std::string>*>(&c.ref)) {
        **ls = {"", "e" + std::to_string(n)};
    }
}

// The row as the test encoder writes it: every column, in field order, as the view holds it.
testsupport::Bytes EncoderBytes(const std::vector<ColumnInfo>& columns, bool packed) {
    // The columns are written in the order given, so the result is in field order only because the
    // view is.
    TableRowBytes b;
    for (const auto& c : columns) {
        const uint32_t n = c.number;
        if (auto* v = std::get_if<uint32_t*>(&c.ref)) {
            // A zero is left out unless the column's rule is Always; the float branch below does
            // the same.
            if (**v != 0 || c.rule == Rule::Always) b.UInt32(n, **v);
        } else if (auto* f = std::get_if<float*>(&c.ref)) {
            if (**f != 0.0f || c.rule == Rule::Always) b.Float(n, **f);
        } else if (auto* s = std::get_if<std::string*>(&c.ref)) {
            if (!(*s)->empty()) b.String(n, **s);
        } else if (auto* ns = std::get_if<NullableString*>(&c.ref)) {
            // Presence decides here, not length: an empty text that is set is still written. The
            // three stars pass through the variant's pointer, the column's pointer and the
            // optional.
            if (**ns) b.String(n, ***ns);
        } else if (auto* lu = std::get_if<std::vector<uint32_t>*>(&c.ref)) {
            // An empty list goes to the other branch, so no packed block of length zero is asked
            // for.
            if (packed && !(*lu)->empty()) {
                b.PackedUInt32(n, **lu);
            } else {
                b.UInt32List(n, **lu);
            }
        } else if (auto* lf = std::get_if<std::vector<float>*>(&c.ref)) {
            if (packed && !(*lf)->empty()) {
                b.PackedFloat(n, **lf);
            } else {
                b.FloatList(n, **lf);
            }
        } else if (auto* ls = std::get_if<std::vector<std::string>*>(&c.ref)) {
            // The packed flag has no effect here, as the wire format packs numbers only.
            b.StringList(n, **ls);
        }
    }
    return b.Bytes();
}

// Columns of different kinds are never equal. For the same kind the values behind the pointers are
// compared, not the addresses, and a null pointer on either side counts as a difference.
bool SameColumn(const ColumnRef& a, const ColumnRef& b) {
    if (a.index() != b.index()) return false;
    return std::visit(
        [&](const auto& p) {
            using P = std::decay_t<decltype(p)>;
            if constexpr (std::is_same_v<P, std::monostate>) {
                return true;
            } else {
                const P* other = std::get_if<P>(&b);
                return other != nullptr && *other != nullptr && p != nullptr && SameValue(*p, **other);
            }
        },
        a);
}

// Both views must come from the same table: b is read at the positions of a, with no check of its
// length. Names are returned so that a failure can tell which columns differ.
std::vector<std::string_view> Differing(const std::vector<ColumnInfo>& a, const std::vector<ColumnInfo>& b) {
    std::vector<std::string_view> out;
    for (size_t i = 0; i < a.size(); ++i) {
        if (!SameColumn(a[i].ref, b[i].ref)) out.push_back(a[i].name);
    }
    return out;
}

// The result points into the list that PublishedTables gives, so that list has to outlive the
// call. An unknown name gives null.
const TableSchema* SchemaOf(std::string_view name) {
    for (const auto& t : PublishedTables()) {
        if (t.name == name) return &t;
    }
    return nullptr;
}

// Each TEST_P below runs once for every probe, so a failure names the table it belongs to.
class EveryTable : public ::testing::TestWithParam<TableProbe> {};

TEST_P(EveryTable, ColumnsRunFromOneWithoutGapsUnderDistinctNames) {
    const auto& p = GetParam();
    // Zero bytes are a valid row with every column at its default, which is how the tests obtain a
    // row without knowing its C++ type.
    auto row = Decode(p.key, {});
    const auto columns = ColumnsOfRow(p.key, *row);
    std::set<std::string_view> names;
    for (size_t i = 0; i < columns.size(); ++i) {
        // Position and number are tied together: the column at index 0 is field 1. The test of
        // unknown fields relies on this to find a free number.
        EXPECT_EQ(columns[i].number, i + 1);
        EXPECT_TRUE(names.insert(columns[i].name).second) << columns[i].name;
    }
    // The check works both ways: CARDSTORE must have no columns, and every other table must have
    // at least one.
    EXPECT_EQ(columns.empty(), p.name == "CARDSTORE");
}

TEST_P(EveryTable, DefaultRowWritesWhatTheSchemaPredicts) {
    const auto& p = GetParam();
    const TableSchema* schema = SchemaOf(p.name);
    ASSERT_NE(schema, nullptr);
    TableRowBytes predicted;
    // Only columns listed as always written appear in a default row, each with an explicit zero.
    // The kind 'u' stands for a uint32 and anything else here for a float.
    for (const auto& f : schema->always) {
        if (f.kind == 'u') {
            predicted.UInt32(f.number, 0);
        } else {
            predicted.Float(f.number, 0.0f);
        }
    }
    auto row = Decode(p.key, {});
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(Encode(p.key, *row), ToHex(predicted.Bytes()));
}

TEST_P(EveryTable, NewRowHoldsTheDefaults) {
    const auto& p = GetParam();
    {
        // A full row read and dropped first: the next row is made over the place it had.
        auto full = Decode(p.key, {});
        const auto columns = ColumnsOfRow(p.key, *full);
        for (const auto& c : columns) Fill(c);
        // The decoded record is dropped at the end of this statement and the filled one at the
        // closing brace. A member without an initialiser could then show their old values in the
        // row made next.
        ASSERT_NE(Decode(p.key, EncoderBytes(columns, false)), nullptr);
    }
    auto row = Decode(p.key, {});
    for (const auto& c : ColumnsOfRow(p.key, *row)) {
        const bool isDefault = std::visit(
            [](const auto& ref) {
                using P = std::decay_t<decltype(ref)>;
                // A column whose reference holds no member is a failure, not a default.
                if constexpr (std::is_same_v<P, std::monostate>) {
                    return false;
                } else {
                    using V = std::remove_pointer_t<P>;
                    const V* v = ref;
                    if constexpr (std::is_same_v<V, NullableString>) {
                    // The default of a nullable string is absence; an empty text would be wrong
                    // here.
                    return !v->has_value();
                } else if constexpr (std::is_arithmetic_v<V>) {
                    // Minus zero compares equal to zero, so the sign is looked at separately. The
                    // cast to double lets the same line serve uint32 columns.
                    return *v == V{} && !std::signbit(static_cast<double>(*v));
                    } else {
                        return v->empty();
                    }
                }
            },
            c.ref);
        EXPECT_TRUE(isDefault) << c.name;
    }
}

TEST_P(EveryTable, FullRowWritesEveryColumnInFieldOrderAndReadsBack) {
    const auto& p = GetParam();
    auto row = Decode(p.key, {});
    const auto columns = ColumnsOfRow(p.key, *row);
    for (const auto& c : columns) Fill(c);
    const auto plain = EncoderBytes(columns, false);
    // Comparing with bytes made by the separate test encoder keeps a mistake shared by Encode and
    // Decode from cancelling itself out.
    EXPECT_EQ(Encode(p.key, *row), ToHex(plain));
    // Lists must be read in both forms, yet the last check of the loop expects the plain form each
    // time: the writer does not remember how a list arrived.
    for (bool packed : {false, true}) {
        auto back = Decode(p.key, EncoderBytes(columns, packed));
        ASSERT_NE(back, nullptr);
        EXPECT_TRUE(Differing(ColumnsOfRow(p.key, *back), columns).empty()) << (packed ? "packed" : "plain");
        // Every field was known, so nothing may have been set aside as an extension.
        EXPECT_EQ(back->GetExtensionObject(), nullptr);
        EXPECT_EQ(Encode(p.key, *back), ToHex(plain));
    }
}

// Values of every length a field takes: varints of one to five bytes, texts with two- and
// three-byte characters.
void FillWide(const ColumnInfo& c) {
    const uint32_t n = c.number;
    // The product wraps modulo 2^32. The factor is odd, so no field number from 1 up gives zero,
    // and the column is always written. Field 1 gives 2654435761, which needs five varint bytes;
    // in the list below, 0 takes one byte and 1 << 21 takes four.
    const uint32_t wide = n * 2654435761u;
    if (auto* u = std::get_if<uint32_t*>(&c.ref)) {
        **u = wide;
    } else if (auto* f = std::get_if<float*>(&c.ref)) {
        **f = static_cast<float>(n) * -1.25f;
    } else if (auto* s = std::get_if<std::string*>(&c.ref)) {
        **s = "caf\xC3\xA9 \xE5\x92\x96" + std::to_string(n);
    } else if (auto* ns = std::get_if<NullableString*>(&c.ref)) {
        **ns = "\xE6\x98\x9F" + std::to_string(n);
    } else if (auto* lu = std::get_if<std::vector<uint32_t>*>(&c.ref)) {
        **lu = {wide, 0, n, 1u << 21, 0xFFFFFFFFu};
    } else if (auto* lf = std::get_if<std::vector<float>*>(&c.ref)) {
        **lf = {static_cast<float>(n) + 0.25f, -0.0f, 3e38f};
    } else if (auto* ls = std::get_if<std::vector<std::string>*>(&c.ref)) {
        **ls = {"", "\xE5\x95\xA1" + std::to_string(n), std::string(100, 'x')};
    }
}

// The lowest byte comes first: 300 in four bytes is 2C 01 00 00. The count may be at most 8, since
// a shift by 64 bits or more is undefined.
testsupport::Bytes LittleEndian(uint64_t v, size_t bytes) {
    testsupport::Bytes out;
    for (size_t i = 0; i < bytes; ++i) out.push_back(static_cast<uint8_t>(v >> (8 * i)));
    return out;
}

// The same row in the other forms a reader takes: numbers as fixed 32 bits, floats as doubles,
// texts behind a length of two bytes.
testsupport::Bytes OtherFormBytes(const std::vector<ColumnInfo>& columns) {
    // Unlike EncoderBytes, this writes single values whatever their rule, so it matches the plain
    // form only for rows whose columns are all away from their defaults.
    TableRowBytes b;
    // The second argument of Key is the wire type: 5 is four fixed bytes, 1 is eight fixed bytes,
    // and 2 is a length followed by its content.
    auto number = [&](uint32_t n, uint32_t v) { b.Raw(testsupport::Key(n, 5)).Raw(LittleEndian(v, 4)); };
    // Every float has an exact double, so narrowing it again restores the value, including the
    // minus zero and 3e38 that FillWide sets.
    auto real = [&](uint32_t n, float v) {
        b.Raw(testsupport::Key(n, 1)).Raw(LittleEndian(std::bit_cast<uint64_t>(static_cast<double>(v)), 8));
    };
    auto text = [&](uint32_t n, const std::string& v) {
        // The length must fit in seven bits, because the first byte also carries the continuation
        // flag. A length of 5 becomes 85 00 instead of 05, and the longest text here, 100
        // characters, becomes E4 00.
        ASSERT_LT(v.size(), 128u);
        b.Raw(testsupport::Key(n, 2)).Raw({static_cast<uint8_t>(0x80 | v.size()), 0x00});
        b.Raw(testsupport::Bytes(v.begin(), v.end()));
    };
    for (const auto& c : columns) {
        const uint32_t n = c.number;
        if (auto* v = std::get_if<uint32_t*>(&c.ref)) {
            number(n, **v);
        } else if (auto* f = std::get_if<float*>(&c.ref)) {
            real(n, **f);
        } else if (auto* s = std::get_if<std::string*>(&c.ref)) {
            text(n, **s);
        } else if (auto* ns = std::get_if<NullableString*>(&c.ref)) {
            // The optional is read without a check, so the row must have been filled first;
            // FillWide gives every nullable string a text.
            text(n, ***ns);
        } else if (auto* lu = std::get_if<std::vector<uint32_t>*>(&c.ref)) {
            // Each element becomes a field entry of its own under the same number, and the reader
            // has to collect them in order.
            for (uint32_t e : **lu) number(n, e);
        } else if (auto* lf = std::get_if<std::vector<float>*>(&c.ref)) {
            for (float e : **lf) real(n, e);
        } else if (auto* ls = std::get_if<std::vector<std::string>*>(&c.ref)) {
            for (const auto& e : **ls) text(n, e);
        }
    }
    return b.Bytes();
}

TEST_P(EveryTable, EveryFormOfTheSameValuesReadsTheSame) {
    const auto& p = GetParam();
    auto row = Decode(p.key, {});
    const auto columns = ColumnsOfRow(p.key, *row);
    for (const auto& c : columns) FillWide(c);
    // Rows of a file, so that each row's block ends before the bytes that follow it.
    TableEncoder file;
    // The three rows hold the same values as plain entries, in the other forms and with packed
    // lists.
    file.AddRow().Raw(EncoderBytes(columns, false));
    file.AddRow().Raw(OtherFormBytes(columns));
    file.AddRow().Raw(EncoderBytes(columns, true));
    auto table = Decode(p.key + 1, file.Bytes());
    ASSERT_NE(table, nullptr);
    const std::string written = Encode(p.key + 1, *table);
    TableEncoder expected;
    // Whatever form a row was read from, it must be written in the plain one, so three identical
    // blocks are expected.
    for (int i = 0; i < 3; ++i) expected.AddRow().Raw(EncoderBytes(columns, false));
    EXPECT_EQ(written, ToHex(expected.Bytes()));
}

TEST_P(EveryTable, ZeroBytesGiveAnEmptyTable) {
    const auto& p = GetParam();
    auto table = Decode(p.key + 1, {});
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(Encode(p.key + 1, *table), "");
    EXPECT_EQ(table->GetExtensionObject(), nullptr);
}

TEST_P(EveryTable, EmptyRowEntriesGiveNewDefaultRows) {
    const auto& p = GetParam();
    // Each 0A 00 is field 1 with a length of zero, that is, one row without content. Two of them
    // must give two rows, not one and not none.
    auto table = Decode(p.key + 1, FromHex("0A 00 0A 00"));
    ASSERT_NE(table, nullptr);
    // A default row is not always empty when written: columns with the Always rule add their
    // zeros, so the output can be longer than the four bytes read.
    const std::string defaultRow = Encode(p.key, *Decode(p.key, {}));
    TableEncoder expected;
    expected.AddRow().Raw(FromHex(defaultRow));
    expected.AddRow().Raw(FromHex(defaultRow));
    EXPECT_EQ(Encode(p.key + 1, *table), ToHex(expected.Bytes()));
}

TEST_P(EveryTable, UnknownFieldsOfRowAndTableSurvive) {
    const auto& p = GetParam();
    auto full = Decode(p.key, {});
    const auto columns = ColumnsOfRow(p.key, *full);
    for (const auto& c : columns) Fill(c);
    const auto fullBytes = EncoderBytes(columns, false);
    // Field numbers run from 1 without gaps, so the number after the last column is free. For a
    // table without columns this is 1.
    const uint32_t unknown = static_cast<uint32_t>(columns.size()) + 1;
    const auto defaultRow = FromHex(Encode(p.key, *Decode(p.key, {})));

    TableEncoder file;
    // The unknown field is put before the known ones on purpose: the expected bytes have it after
    // them, because the writer emits the known columns first.
    file.AddRow().Raw(testsupport::Key(unknown, 0)).Raw(testsupport::Varint(9)).Raw(fullBytes);
    // A table's rows are field 1, so field 2 is unknown to it. It stands between two rows here and
    // must come out behind both, with its four bytes unchanged.
    file.Raw(testsupport::Key(2, 5)).Raw({1, 2, 3, 4});
    file.AddRow();
    TableEncoder expected;
    expected.AddRow().Raw(fullBytes).Raw(testsupport::Key(unknown, 0)).Raw(testsupport::Varint(9));
    // The row added empty comes back with the zeros that a default row writes.
    expected.AddRow().Raw(defaultRow);
    expected.Raw(testsupport::Key(2, 5)).Raw({1, 2, 3, 4});

    auto table = Decode(p.key + 1, file.Bytes());
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(Encode(p.key + 1, *table), ToHex(expected.Bytes()));
}

TEST_P(EveryTable, EveryCutOfAFileFailsWithoutARecord) {
    const auto& p = GetParam();
    auto full = Decode(p.key, {});
    const auto columns = ColumnsOfRow(p.key, *full);
    for (const auto& c : columns) Fill(c);
    TableEncoder file;
    file.AddRow().Raw(EncoderBytes(columns, false));
    const auto bytes = file.Bytes();
    // Length 0 is skipped because no bytes are a valid empty table, and the full length because it
    // is the whole file. With a single row, every cut between them falls inside that row's entry;
    // with two, a cut after the first would be a valid shorter file.
    for (size_t n = 1; n < bytes.size(); ++n) {
        WireError error;
        auto cut = Decode(p.key + 1, testsupport::Bytes(bytes.begin(), bytes.begin() + static_cast<ptrdiff_t>(n)),
                          &error);
        // A row read only in part must not be handed out: the record is null and the error is set,
        // both for every cut.
        EXPECT_EQ(cut, nullptr) << "cut at " << n;
        EXPECT_FALSE(error.Ok()) << "cut at " << n;
    }
}

// The table's name becomes the end of the test's name, so GoogleTest needs it to be unique and
// made of letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Tables, EveryTable, ::testing::ValuesIn(AllProbes()),
                         [](const ::testing::TestParamInfo<TableProbe>& param) { return std::string(param.param.name); });

TEST(AllTables, ThereAre186TablesAnd36StringsWithoutDefault) {
    const auto probes = AllProbes();
    EXPECT_EQ(probes.size(), 186u);
    int nullable = 0;
    // This counts plain and nullable strings together, so 163 with 36 nullable leaves 127 plain
    // ones.
    int strings = 0;
    for (const auto& p : probes) {
        auto row = Decode(p.key, {});
        for (const auto& c : ColumnsOfRow(p.key, *row)) {
            nullable += std::holds_alternative<NullableString*>(c.ref) ? 1 : 0;
            strings += std::holds_alternative<NullableString*>(c.ref) || std::holds_alternative<std::string*>(c.ref);
        }
    }
    EXPECT_EQ(nullable, 36);
    EXPECT_EQ(strings, 163);
}

}  // namespace
}  // namespace tablestest
