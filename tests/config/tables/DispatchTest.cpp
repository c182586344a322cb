// The table model's keys and its dispatch by key.

#include <gtest/gtest.h>

#include <typeindex>
#include <typeinfo>
#include <utility>

#include "config/tables/PublishedTables.h"
#include "config/tables/TableTestUtil.h"

namespace tablestest {

// A type derived from a row: the dispatch lets it through, the writer refuses it.
struct DerivedTag : tvrtemplate::TAG {};

namespace {

using namespace tvrtemplate;
using tvrprotocol::WireErrorCode;
using tvrprotocol::WireReader;
using tvrprotocol::WireWriter;

// Pins the integer keys that stand for table types, and what a read or write chosen by such a key
// does. A row type has an even key, its container the odd key after it, and an unlisted type gets
// -1. The key tests tie this numbering to the published list; the dispatch tests then pass bare
// numbers, such as 324 for TAG and 325 for TAG_ARRAY. Errors stay in the writer, reader or result,
// where the tests look for them.
TEST(TableKeys, PublishedExamples) {
    EXPECT_EQ(GetKey<ACHIEVEMENT>(), 0);
    EXPECT_EQ(GetKey<ACHIEVEMENT_ARRAY>(), 1);
    EXPECT_EQ(GetKey<CARDSTORE>(), 50);
    EXPECT_EQ(GetKey<TAG>(), 324);
    EXPECT_EQ(GetKey<TAG_ARRAY>(), 325);
    EXPECT_EQ(GetKey<WEIBO_ARRAY>(), 371);
    EXPECT_EQ(GetKey<DerivedTag>(), -1);
    EXPECT_EQ(GetKey<int>(), -1);
    EXPECT_EQ(GetKey<std::vector<std::shared_ptr<TAG>>>(), -1);
}

TEST(TableKeys, EveryTableHasItsPublishedKey) {
    const auto& tables = PublishedTables();
    // Two keys per table, so 186 names fill keys 0 to 371. The assertion stops the test before the
    // loop relies on that.
    ASSERT_EQ(tables.size() * 2, static_cast<size_t>(TovarinTemplSerializer::TYPE_COUNT));
    for (size_t i = 0; i < tables.size(); ++i) {
        const std::string row(tables[i].name);
        EXPECT_EQ(TovarinTemplSerializer::TypeName(static_cast<int32_t>(2 * i)), row);
        EXPECT_EQ(TovarinTemplSerializer::TypeName(static_cast<int32_t>(2 * i + 1)), row + "_ARRAY");
        EXPECT_EQ(TovarinTemplSerializer::KeyOfName(row), static_cast<int32_t>(2 * i));
        EXPECT_EQ(TovarinTemplSerializer::KeyOfName(row + "_ARRAY"), static_cast<int32_t>(2 * i + 1));
    }
    // Every type, by its run-time type, has the key of its place in the list.
    const auto types = []<class... T>(TypeList<T...>) {
        // The pack expands in list order, so an entry's index in this vector is the key its type
        // must have. Inserting a type shifts every later key.
        return std::vector<std::pair<std::type_index, std::string_view>>{{typeid(T), T::kTableName}...};
    }(TableTypes{});
    ASSERT_EQ(types.size(), 372u);
    for (size_t key = 0; key < types.size(); ++key) {
        EXPECT_EQ(TovarinTemplSerializer::GetKeyImpl(types[key].first), static_cast<int32_t>(key));
        EXPECT_EQ(TovarinTemplSerializer::TypeName(static_cast<int32_t>(key)), types[key].second);
    }
}

TEST(TableKeys, NamesSortWithTheUnderscoreBelowLetters) {
    // In ASCII the underscore (95) comes after the capitals (65 to 90), so a plain comparison
    // would put BATTLEUNIT before BATTLE_STORY. Rank -1 reverses that. The comparison is strict,
    // so equal names fail too.
    auto rank = [](char c) { return c == '_' ? -1 : static_cast<int>(c); };
    const auto& tables = PublishedTables();
    for (size_t i = 1; i < tables.size(); ++i) {
        const auto a = tables[i - 1].name;
        const auto b = tables[i].name;
        const bool less = std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(),
                                                       [&](char x, char y) { return rank(x) < rank(y); });
        EXPECT_TRUE(less) << a << " before " << b;
    }
    EXPECT_LT(GetKey<BATTLE_STORY>(), GetKey<BATTLEUNIT>());
    EXPECT_LT(GetKey<RANK_TAB>(), GetKey<RANKING>());
    EXPECT_LT(GetKey<SHOP_YUANBAO>(), GetKey<SHOPSUBSCRIPTION>());
}

TEST(TableDispatch, KeysOutsideTheTableDoNothing) {
    TovarinTemplSerializer model;
    TAG tag;
    // 372 is one past the last key, and -1 is what GetKey returns for an unlisted type.
    // Deserialize reports neither as an error, whereas Decode gives UnknownType.
    for (int32_t key : {372, -1, 1000}) {
        WireWriter writer;
        model.Serialize(key, &tag, writer);
        EXPECT_TRUE(writer.Ok());
        EXPECT_TRUE(writer.Buffer().empty());
        const auto bytes = FromHex("08 01");
        WireReader reader(bytes);
        EXPECT_EQ(model.Deserialize(key, nullptr, reader), nullptr);
        EXPECT_TRUE(reader.Ok());
        EXPECT_EQ(reader.Position(), 0u);
    }
}

TEST(TableDispatch, ZeroBytesGiveAnEmptyContainer) {
    TovarinTemplSerializer model;
    WireReader reader({});
    // With no record given, key 325 makes a new TAG_ARRAY. Zero bytes are a valid empty table, and
    // the one object counted is the container.
    auto record = model.Deserialize(325, nullptr, reader);
    auto* table = dynamic_cast<TAG_ARRAY*>(record.get());
    ASSERT_NE(table, nullptr);
    EXPECT_TRUE(table->items.empty());
    EXPECT_EQ(reader.ObjectCount(), 1u);
}

TEST(TableDispatch, ValueOfAnotherClassIsAnInvalidCast) {
    TovarinTemplSerializer model;
    TAG_ARRAY table;
    WireWriter writer;
    model.Serialize(324, &table, writer);
    EXPECT_EQ(writer.Error().Code(), WireErrorCode::InvalidCast);
    EXPECT_EQ(writer.Error().Message(), "Specified cast is not valid: expected tvrtemplate.TAG");
    EXPECT_TRUE(writer.Buffer().empty());

    // These bytes are a valid TAG with field 2 set to 5, so the failure comes from the given
    // record's type, before anything is consumed.
    const auto bytes = FromHex("10 05");
    WireReader reader(bytes);
    EXPECT_EQ(model.Deserialize(324, std::make_shared<TAG_ARRAY>(), reader), nullptr);
    EXPECT_EQ(reader.Error().Code(), WireErrorCode::InvalidCast);
    EXPECT_EQ(reader.Position(), 0u);
}

TEST(TableDispatch, MissingValueFailsTheWrite) {
    WireWriter writer;
    TovarinTemplSerializer().Serialize(324, nullptr, writer);
    EXPECT_EQ(writer.Error().Code(), WireErrorCode::NullReference);
}

TEST(TableDispatch, DerivedClassPassesTheCastAndIsRefusedByTheWriter) {
    DerivedTag tag;
    WireWriter writer;
    // A DerivedTag is a TAG, so the cast succeeds and the exact type is refused later, with a
    // different error code.
    TovarinTemplSerializer().Serialize(324, &tag, writer);
    EXPECT_EQ(writer.Error().Code(), WireErrorCode::UnexpectedSubType);
    EXPECT_EQ(writer.Error().Message(), "Unexpected sub-type: tablestest.DerivedTag");
    EXPECT_TRUE(writer.Buffer().empty());
}

TEST(TableDispatch, DerivedRowInsideAContainerFailsTheWholeWrite) {
    TAG_ARRAY table;
    table.items.push_back(std::make_shared<TAG>());
    // The first row alone would encode, but its bytes are dropped when this one fails.
    table.items.push_back(std::make_shared<DerivedTag>());
    auto result = EncodeTable(table);
    EXPECT_EQ(result.error.Code(), WireErrorCode::UnexpectedSubType);
    EXPECT_TRUE(result.bytes.empty());
}

TEST(TableDispatch, MissingRowInsideAContainerFailsTheWholeWrite) {
    TAG_ARRAY table;
    table.items.push_back(nullptr);
    EXPECT_EQ(EncodeTable(table).error.Code(), WireErrorCode::NullReference);
}

TEST(TableDispatch, ReadingIntoAGivenRecordFillsIt) {
    TovarinTemplSerializer model;
    auto existing = std::make_shared<ACHIEVEMENT_ARRAY>();
    existing->items.push_back(std::make_shared<ACHIEVEMENT>());
    existing->items[0]->id = 1;
    // One two-byte row with id 2, then field 2 at container level, which adds no row. The existing
    // row stays first.
    const auto bytes = FromHex("0A 02 10 02 10 09");
    WireReader reader(bytes);
    auto record = model.Deserialize(1, existing, reader);
    ASSERT_EQ(record, existing);
    ASSERT_EQ(existing->items.size(), 2u);
    EXPECT_EQ(existing->items[0]->id, 1u);
    EXPECT_EQ(existing->items[1]->id, 2u);

    auto row = std::make_shared<ACTION>();
    row->available_attr_type = {1};
    row->GetExtensionObject(true)->push_back(0x70);
    row->GetExtensionObject(true)->push_back(0x01);
    // Field 2 sets id to 4, field 9 appends 2 to the list holding 1, and unknown field 15 goes
    // after the stored bytes 70 01. Scalars are replaced; lists and unknown bytes grow.
    const auto rowBytes = FromHex("10 04 48 02 78 02");
    WireReader rowReader(rowBytes);
    model.Deserialize(2, row, rowReader);
    EXPECT_EQ(row->id, 4u);
    EXPECT_EQ(row->available_attr_type, (std::vector<uint32_t>{1, 2}));
    EXPECT_EQ(ToHex(*row->GetExtensionObject()), "70 01 78 02");
}

TEST(TableDispatch, DecodeFailureGivesNoRecord) {
    // A complete row, then a key with no length after it: the good row is not handed back either.
    auto result = TovarinTemplSerializer().Decode(GetKey<TAG_ARRAY>(), FromHex("0A 02 10 05 0A"));
    EXPECT_FALSE(result.Ok());
    EXPECT_EQ(result.value, nullptr);
    EXPECT_EQ(TovarinTemplSerializer().Decode(400, {}).error.Code(), WireErrorCode::UnknownType);
}

TEST(TableDispatch, CardstoreIsARowWithoutColumns) {
    EXPECT_EQ(CARDSTORE::Fields::kCount, 0u);
    // With no columns, both fields count as unknown and are kept as raw bytes.
    auto row = ReadHex<CARDSTORE>("08 01 10 02");
    EXPECT_EQ(ToHex(*row->GetExtensionObject()), "08 01 10 02");
    EXPECT_EQ(WriteHex(*row), "08 01 10 02");
    EXPECT_EQ(WriteHex(CARDSTORE{}), "");
}

}  // namespace
}  // namespace tablestest
