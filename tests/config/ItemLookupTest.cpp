// Item records from the rows of their type's table, and gift-bag records from RGIFT rows, on
// files written by the test encoder and loaded through the real table manager.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "config/ConfigHooks.h"
#include "config/ItemLookup.h"
#include "config/TemplateManager.h"
#include "config/TextManager.h"
#include "config/tables/rows/ActivityTables.h"
#include "config/tables/rows/BlogTables.h"
#include "config/tables/rows/CafeLevelTables.h"
#include "config/tables/rows/CafeSceneTables.h"
#include "config/tables/rows/CharacterTables.h"
#include "config/tables/rows/DatingTables.h"
#include "config/tables/rows/GiftTables.h"
#include "config/tables/rows/GuestTables.h"
#include "config/tables/rows/KitchenTables.h"
#include "config/tables/rows/MakeupTables.h"
#include "config/tables/rows/PhoneTables.h"
#include "config/tables/rows/PlayerTables.h"
#include "core/GameCore.h"
#include "core/ItemDataManager.h"
#include "core/Log.h"
#include "engine/base/Thread.h"
#include "protocol/messages/RoleMessages.h"
#include "support/EngineFixture.h"
#include "support/RowFields.h"
#include "support/TableFixture.h"

namespace {

using namespace client;
using testsupport::FieldNumber;

// A row whose columns are given by name: the number comes from the row type's field list.
template <class Row>
struct RowWriter {
    // Refers to the fixture's own row and holds no bytes itself, so a temporary writer can be
    // dropped after a chain of calls and the columns stay in the table.
    testsupport::TableRowBytes& row;
    // Returns the writer so that calls chain. Only the columns a test names are written; the
    // expected zeros further down rely on the others staying unset.
    RowWriter& U(const char* column, uint32_t value) {
        row.UInt32(FieldNumber<Row>(column), value);
        return *this;
    }
    RowWriter& S(const char* column, const std::string& value) {
        row.String(FieldNumber<Row>(column), value);
        return *this;
    }
    // For repeated columns, such as the dishes of a group; the values keep the order given, which
    // matters where the first one is picked.
    RowWriter& L(const char* column, const testsupport::UInt32s& values) {
        row.UInt32List(FieldNumber<Row>(column), values);
        return *this;
    }
};

// Gives each test its own empty set of tables, the config hooks and a working log. Tests add rows
// through Add or Standard, call tables->Load() once the rows are complete, and then ask the
// lookup, which reads from the table manager.
class ItemLookupTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        GameCore::SetMainThreadID(engine::CurrentThreadId());
        // Log level for both settings, so that a test can count the lines the lookup writes and
        // also assert that there are none.
        Log::Init(engine::CurrentThreadId(), "", "", " \t\r\n", Log::EClientLogType::Log, Log::EClientLogType::Log);
        ConfigHooks::Install();
        tables = std::make_unique<testsupport::TableFixture>(mPackaged);
    }
    void TearDown() override {
        // The hook is a static member, so deleting the manager would not remove it: without this
        // the role name set by one test would still be in use in the next.
        TextManager::sRoleNameHook.Install({});
        TextManager::DeleteSelf();
        TemplateManager::DeleteSelf();
        ItemDataManager::DeleteSelf();
        // The log is closed after the managers are gone, and before the engine it writes through
        // is torn down.
        Log::Final();
        EngineTest::TearDown();
    }
    // Appends a new row to the named file at each call, so calling it twice for one table gives
    // two rows in that order. The row type must match the file, since column numbers are taken
    // from Row.
    template <class Row>
    RowWriter<Row> Add(const std::string& file) {
        return RowWriter<Row>{tables->Table(file).AddRow()};
    }
    // A row with the standard columns, every value telling the type it belongs to.
    template <class Row>
    void Standard(const std::string& file, uint32_t type) {
        // Each column has its own thousand and ends in the type: for type 74 the name is 1074, the
        // type text 2074, the description 3074 and the icon 4074. A swapped column or a row from
        // another table therefore shows up in the compared value.
        Add<Row>(file)
            .U("type", type)
            .U("id", 5)
            .U("txt_name", 1000 + type)
            .U("txt_desc_type", 2000 + type)
            .U("txt_desc", 3000 + type)
            .U("icon", 4000 + type)
            .U("quality", 3)
            .S("path", "go/" + std::to_string(type));
    }

    std::unique_ptr<testsupport::TableFixture> tables;
};

// What a record must hold for one requested type. The type asked and the type reported are kept
// apart because some records report their row's own type: asking for 35 gives 36.
struct Expected {
    uint32_t type;  // asked
    uint32_t itemType, ID, icon;
    int32_t quality;
    uint32_t NameKey, typeKey, descKey;
    std::string path;
};

// Fills one row with id 5 for each type that has a table, loads once and compares every record
// field by field. All lookups use the same id, so only the type can lead to the right table.
TEST_F(ItemLookupTest, EveryItemTypeTakesItsRecordFromItsOwnTable) {
    using namespace tvrtemplate;
    Standard<EXPERIENCEITEM>("experienceitem.bytes", 2);
    Standard<RESOURCEITEM>("resourceitem.bytes", 6);
    Standard<ORNAMENT>("ornament.bytes", 9);
    Standard<TELEPHONE>("telephone.bytes", 52);
    Standard<MESSAGE>("message.bytes", 55);
    Standard<WEIBO>("weibo.bytes", 61);
    Standard<ITEM>("item.bytes", 74);
    Standard<COMPANYITEM>("companyitem.bytes", 118);
    Standard<ACTIVITYITEM>("activityitem.bytes", 205);
    Standard<PROFILE>("profile.bytes", 233);
    Standard<FRAME>("frame.bytes", 234);
    Standard<MAKEUP>("makeup.bytes", 311);
    // A character's picture is its first picture's icon; a piece looks like its character.
    Add<CHARACTER>("character.bytes").U("type", 1).U("id", 5).U("txt_name", 1001).U("txt_desc_type", 2001)
        .U("txt_desc", 3001).U("quality", 3).U("cg1", 77).S("path", "go/1");
    // Character 6 exists for the piece below: its quality 4 and picture 78 must turn up in the
    // piece's record.
    Add<CHARACTER>("character.bytes").U("type", 1).U("id", 6).U("quality", 4).U("cg1", 78);
    Add<PICTURE>("picture.bytes").U("id", 77).U("icon", 4001);
    Add<PICTURE>("picture.bytes").U("id", 78).U("icon", 4071);
    // The piece has its own name, texts and path but no icon or quality. Those follow character_id
    // 6 to cg1 78 and on to icon 4071, with quality 4; taking the character with the piece's own
    // id 5 would give 4001 and 3.
    Add<CHARACTER_PIECE>("character_piece.bytes").U("type", 71).U("id", 5).U("txt_name", 1071).U("txt_desc_type", 2071)
        .U("txt_desc", 3071).U("character_id", 6).S("path", "go/71");
    // A dish group shows its first dish.
    Add<FGROUP>("fgroup.bytes").U("type", 23).U("id", 5).L("food_id", {8, 9});
    Add<FOOD>("food.bytes").U("id", 8).U("txt_name", 1023).U("icon", 4023).U("quality", 2);
    // The second dish has different values, so that showing the wrong one would give name 1999 and
    // icon 4999 in place of 1023 and 4023.
    Add<FOOD>("food.bytes").U("id", 9).U("txt_name", 1999).U("icon", 4999);
    // These take their row's own type.
    Add<EGROUP>("egroup.bytes").U("type", 36).U("id", 5).U("txt_name", 1035).U("icon_id", 4035);
    Add<RGIFT>("rgift.bytes").U("type", 76).U("id", 5).U("txt_gift_name", 1075).U("txt_des_info", 3075)
        .U("item_icon", 4075).U("quality", 3);
    // The row has quality 3, yet the record is expected to have 0: this table's quality is not
    // carried over.
    Add<FVISITOR>("fvisitor.bytes").U("type", 136).U("id", 5).U("txt_name", 1135).U("icon", 4135).U("quality", 3);
    Add<TICKET>("ticket.bytes").U("type", 79).U("id", 5).U("txt_name", 1078).U("txt_desc_type", 2078).U("txt_desc", 3078)
        .U("icon", 4078).U("quality", 3).S("path", "go/78");
    ASSERT_TRUE(tables->Load());

    auto standard = [](uint32_t t) {
        return Expected{t, t, 5, 4000 + t, 3, 1000 + t, 2000 + t, 3000 + t, "go/" + std::to_string(t)};
    };
    std::vector<Expected> rows;
    for (uint32_t t : {2u, 6u, 9u, 52u, 55u, 61u, 74u, 118u, 205u, 233u, 234u, 311u}) rows.push_back(standard(t));
    rows.push_back({1, 1, 5, 4001, 3, 1001, 2001, 3001, "go/1"});
    rows.push_back({71, 71, 5, 4071, 4, 1071, 2071, 3071, "go/71"});
    // Name, icon and quality are those of dish 8. The keys 406 and 407 stand in no row of this
    // test, so the lookup supplies them itself.
    rows.push_back({23, 23, 5, 4023, 2, 1023, 406, 407, ""});
    // The row has no description, and the record repeats its name key 1035 there; type 135 below
    // does the same with 1135.
    rows.push_back({35, 36, 5, 4035, 0, 1035, 0, 1035, ""});
    rows.push_back({75, 76, 5, 4075, 3, 1075, 0, 3075, ""});
    rows.push_back({135, 136, 5, 4135, 0, 1135, 0, 1135, ""});
    rows.push_back({78, 79, 5, 4078, 3, 1078, 2078, 3078, "go/78"});
    // Types 83 and 999 give the same bare record with type, id and count; they differ in what is
    // logged, which the loop checks.
    rows.push_back({83, 83, 5, 0, 0, 0, 0, 0, ""});
    rows.push_back({999, 999, 5, 0, 0, 0, 0, 0, ""});
    // Twelve standard rows, eight special ones and the unknown type; the count catches a type
    // dropped from the list by mistake.
    ASSERT_EQ(rows.size(), 21u) << "the twenty types and one unknown";

    for (const Expected& e : rows) {
        // The console is emptied for each type so that the log checks below see the lines of this
        // lookup alone.
        ClearConsole();
        auto item = ItemDataManager::GetInstance()->GetItem(e.type, 5, 30);
        ASSERT_NE(item, nullptr);
        EXPECT_EQ(item->itemType, e.itemType) << e.type;
        EXPECT_EQ(item->ID, e.ID) << e.type;
        EXPECT_EQ(item->icon, e.icon) << e.type;
        EXPECT_EQ(item->quality, e.quality) << e.type;
        EXPECT_EQ(item->NameKey, e.NameKey) << e.type;
        EXPECT_EQ(item->typeKey, e.typeKey) << e.type;
        EXPECT_EQ(item->descKey, e.descKey) << e.type;
        EXPECT_EQ(item->path, e.path) << e.type;
        // The count comes from the caller, not from a table, so it is 30 even for types without a
        // row.
        EXPECT_EQ(item->count, 30u) << e.type;
        const int unknown = ConsoleCount(engine::LogType::Error, "@@@ DBItemDataBase GetItem err! Unknown type 999");
        EXPECT_EQ(unknown, e.type == 999 ? 1 : 0) << e.type;
        if (e.type == 83) {
            EXPECT_TRUE(Console().empty()) << "no table, nothing logged";
        }
    }
}

// A lookup that finds no row still returns a record, with the type, id and count asked for and
// zeros elsewhere, and logs no error. No table here has a row with id 404.
TEST_F(ItemLookupTest, MissingRowsGiveOnlyTypeIdAndCount) {
    using namespace tvrtemplate;
    Add<FGROUP>("fgroup.bytes").U("type", 23).U("id", 6);  // no dishes
    Add<FGROUP>("fgroup.bytes").U("type", 23).U("id", 7).L("food_id", {404});  // a dish without a row
    // The piece's own row exists and only its character is missing, so the name 1071 survives
    // while icon and quality stay 0.
    Add<CHARACTER_PIECE>("character_piece.bytes").U("type", 71).U("id", 8).U("txt_name", 1071).U("character_id", 404);
    ASSERT_TRUE(tables->Load());
    struct Case {
        uint32_t type, id;
        uint32_t NameKey;
    };
    // In order: a group without dishes, a group whose dish has no row, a group and an item without
    // rows, and a piece without its character. Only the last has a name to show.
    for (const Case& c : {Case{23, 6, 0}, Case{23, 7, 0}, Case{23, 404, 0}, Case{74, 404, 0}, Case{71, 8, 1071}}) {
        ClearConsole();
        auto item = ItemDataManager::GetInstance()->GetItem(c.type, c.id, 1);
        EXPECT_EQ(item->itemType, c.type);
        EXPECT_EQ(item->ID, c.id);
        EXPECT_EQ(item->count, 1u);
        EXPECT_EQ(item->NameKey, c.NameKey) << c.type << "/" << c.id;
        EXPECT_EQ(item->icon, 0u) << c.type << "/" << c.id << ": a piece without its character has no picture";
        EXPECT_EQ(item->quality, 0);
        EXPECT_EQ(ConsoleCount(engine::LogType::Error), 0) << c.type << "/" << c.id;
    }
}

// The name goes from the item's row to its text and then has {player} replaced by what the role
// name hook returns; the icon is read straight from the row.
TEST_F(ItemLookupTest, NamesAndIconsOfItems) {
    testsupport::TableFixture::SetLanguage(mPackaged, "English");
    TextManager::sRoleNameHook.Install([] { return std::string("Mia"); });
    Standard<tvrtemplate::ITEM>("item.bytes", 74);
    // Text 1074 is the name key that Standard gives type 74, which is 1000 plus the type.
    tables->Text(1074, "Tea leaves for {player}");
    ASSERT_TRUE(tables->Load());
    EXPECT_EQ(ItemDataManager::GetInstance()->GetItemName(74, 5), "Tea leaves for Mia");
    EXPECT_EQ(ItemDataManager::GetInstance()->GetItemIcon(74, 5), 4074u);
    // There is no row with id 6, and an icon of 0 is the answer for a missing item.
    EXPECT_EQ(ItemDataManager::GetInstance()->GetItemIcon(74, 6), 0u);
}

// A gift row holds numbered slots, each made of a type, an id and an amount. The record takes over
// the slots that are complete, in slot order.
TEST_F(ItemLookupTest, AGiftBagKeepsItsCompleteItemsInColumnOrder) {
    auto row = Add<tvrtemplate::RGIFT>("rgift.bytes");
    row.U("id", 9).U("txt_gift_name", 11).U("txt_des_info", 12).U("item_icon", 13);
    row.U("item_type_1", 6).U("item_id_1", 4).U("item_amount_1", 100);
    row.U("item_type_2", 74).U("item_id_2", 0).U("item_amount_2", 1);  // no id: left out
    row.U("item_type_3", 74).U("item_id_3", 7).U("item_amount_3", 0);  // no amount: left out
    // Slots 4 to 9 are unset, so this one is reached only if the reading goes on past incomplete
    // slots instead of stopping at the first.
    row.U("item_type_10", 2).U("item_id_10", 3).U("item_amount_10", 5);
    ASSERT_TRUE(tables->Load());
    auto gift = ItemLookup::MakeRGift(TemplateManager::GetInstance()->GetRGift(9));
    ASSERT_NE(gift, nullptr);
    EXPECT_EQ(gift->id, 9u);
    EXPECT_EQ(gift->text_gift_name, 11u);
    EXPECT_EQ(gift->text_desc, 12u);
    EXPECT_EQ(gift->icon, 13u);
    std::vector<std::string> items;
    for (const auto& dis : gift->list)
        items.push_back(std::to_string(dis->category) + "/" + std::to_string(dis->id) + " x" + std::to_string(dis->num));
    // Of the four slots written, 1 and 10 remain: slot 2 has no id and slot 3 no amount.
    EXPECT_EQ(items, (std::vector<std::string>{"6/4 x100", "2/3 x5"}));
    // A null row, as a failed table lookup gives, is passed through as a null record.
    EXPECT_EQ(ItemLookup::MakeRGift(nullptr), nullptr);
}

}  // namespace
