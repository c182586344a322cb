// The protagonist's attributes: items built from the role record and the level tables, the values
// before a gain, and the model that keeps one item per attribute.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/ModelManager.h"
#include "features/player/PlayerFixture.h"
#include "features/player/ProtagonistAttributeItem.h"
#include "features/player/ProtagonistModel.h"
#include "features/player/ProtagonistMsgProxy.h"
#include "features/player/UserDataModel.h"
#include "protocol/messages/RoleMessages.h"

namespace {

using namespace client;
using playertest::PlayerTest;
using ProtagonistModelAttr = ProtagonistAttributeType;
using RoleRecord = tvrprotocol::PBRoleInfoNOTIFY;

// One row of a level table as a test writes it. exp is the full value of that level alone, not a
// running total, and txtInfo serves both as the id of the level's text and as the number an item's
// GetValue divides.
struct Level {
    uint32_t level, exp, txtInfo;
};

// The tests follow one order: load the tables, push a role record, then build the item. An item
// copies its experience and looks up its level row at construction, so a record or table set later
// does not reach those values.
class ProtagonistModelTest : public PlayerTest {
protected:
    // Rows of one level table (level 3, exp 4, txt_info 6), each level's text "<file> lv<level>".
    static void AddLevels(testsupport::TableFixture& tables, const std::string& file, const std::vector<Level>& rows) {
        // Held by reference so that the rows land in the fixture's own table; a plain auto would
        // fill a copy.
        auto& table = tables.Table(file);
        for (const Level& row : rows) {
            table.AddRow().UInt32(3, row.level).UInt32(4, row.exp).UInt32(6, row.txtInfo);
            // The text names both its file and its level, so reading "charm.bytes lv2" back from
            // an item proves which table and which row it came from.
            tables.Text(row.txtInfo, file + " lv" + std::to_string(row.level));
        }
    }

    // The charm table 100, 200, 300 for levels 1 to 3, and the five names and descriptions.
    void LoadCharm(const std::vector<Level>& rows = {{1, 100, 250001}, {2, 200, 250002}, {3, 300, 250003}}) {
        // A later call replaces what an earlier one loaded. The test that loads per case relies on
        // it: its empty table must show maximum level 0 after cases with two and three rows.
        testsupport::TableFixture tables = Tables();
        AddLevels(tables, "charm.bytes", rows);
        AddTexts(tables);
        Load(tables);
    }

    // Names and descriptions follow the same attribute order, charm, operate, affinity, cooking,
    // eloquence: the name at 225 + i and the description at 196 + i, so cooking (i = 3) has 228
    // and 199.
    static void AddTexts(testsupport::TableFixture& tables) {
        tables.Text(225, "Charm").Text(226, "Operate").Text(227, "Affinity").Text(228, "Cooking").Text(229, "Eloquence");
        tables.Text(196, "About charm").Text(197, "About operate").Text(198, "About affinity");
        tables.Text(199, "About cooking").Text(200, "About eloquence");
    }

    // Pushes a new record on every call and returns the same object the model now holds, so a test
    // can write into it in place afterwards. Only the charm fields are set here.
    std::shared_ptr<RoleRecord> SetRole(uint32_t charmLevel, uint32_t charm) {
        auto role = PlayerTest::Role();
        role->charmLevel = charmLevel;
        role->charm = charm;
        ModelManager::GetRequired<UserDataModel>()->OnPBRoleInfoNOTIFY(role);
        // Drops what the push logged, so that a later Errors count covers only the test's own
        // steps. Tests that loop over cases depend on this to count per case.
        ClearConsole();
        return role;
    }
};

// The old value is the full values of the levels below plus the current experience minus the gain,
// from which level after level is taken off again, starting at level 1. With no gain, 100 + 200 +
// 50 = 350 gives 250, then 50, in the bar of 300. With a gain equal to the experience at level 2,
// 100 + 40 - 40 = 100 leaves 0, and the expected bar is level 1's 100.
TEST_F(ProtagonistModelTest, TheValuesBeforeAGainWalkBackThroughTheLevels) {
    LoadCharm();
    struct Case {
        const char* name;
        uint32_t level, exp;
        int32_t gain;
        // Signed, because a gain can exceed all that the record holds: at level 1, 30 - 50 = -20.
        int32_t oldExp, oldLevelExp, oldFullExp;
    } cases[] = {
        // 100 + 200 + 50 - 120 = 230; less 100 leaves 130, less 200 would go below 0.
        {"the worked example", 3, 50, 120, 130, 130, 200},
        {"level 1 goes below zero and keeps its bar", 1, 30, 50, -20, -20, 100},
        {"level 2 with the gain equal to E", 2, 40, 40, 0, 0, 100},
        {"a gain within the level", 2, 150, 20, 130, 130, 200},
        {"no gain", 3, 50, 0, 50, 50, 300},
    };
    for (const Case& c : cases) {
        // The record has to be in place before the item is built, since the item keeps the
        // experience it finds at construction.
        SetRole(c.level, c.exp);
        ProtagonistAttributeItem item(ProtagonistModelAttr::Charm);
        EXPECT_EQ(item.GetOldExp(c.gain), c.oldExp) << c.name;
        EXPECT_EQ(item.GetOldLevelExp(c.gain), c.oldLevelExp) << c.name;
        EXPECT_EQ(item.GetOldFullExp(c.gain), c.oldFullExp) << c.name;
    }
    // Walking back must stay within levels 1 to 3: asking for a row that is not in the table logs
    // an error.
    EXPECT_EQ(Errors(""), 0);
}

// Level 2 with 80 experience selects the row {2, 200, 250002}: 200 becomes the full value, text
// 250002 the current level's text, and the following row's 250003 the next level's.
TEST_F(ProtagonistModelTest, AnItemJoinsTheRecordWithItsLevelRowAndTexts) {
    LoadCharm();
    SetRole(2, 80);
    ProtagonistAttributeItem item(ProtagonistModelAttr::Charm);
    EXPECT_EQ(item.GetItemType(), ProtagonistModelAttr::Charm);
    EXPECT_EQ(item.GetLevel(), 2u);
    EXPECT_EQ(item.GetExp(), 80u);
    // Counted within the level: 80, not 100 + 80 = 180 with the level below included.
    EXPECT_EQ(item.GetCurrentLevelEXP(), 80u);
    EXPECT_EQ(item.GetFullEXP(), 200u);
    EXPECT_EQ(item.GetMaxLevel(), 3);
    EXPECT_EQ(item.GetStringName(), "Charm");
    EXPECT_EQ(item.GetStringDescription(), "About charm");
    EXPECT_EQ(item.GetStringCurrentLevel(), "charm.bytes lv2");
    EXPECT_EQ(item.GetStringNextLevel(), "charm.bytes lv3");
    // The remainder is dropped before the result becomes a float. A float division would give
    // 2.00002, which EXPECT_FLOAT_EQ does not accept as 2.
    EXPECT_FLOAT_EQ(item.GetValue(), 2.0f) << "250002 / 100000 in whole numbers";
    EXPECT_FALSE(item.IsCurrentLevelMax());
    EXPECT_FALSE(item.IsCurrentExpMax());
    EXPECT_EQ(item.GetExpByLevel(3), 300);

    // Level 9 is beyond the three rows. The lookup answers 0 and logs once; the count of exactly 1
    // below also shows that none of the calls above missed a row.
    EXPECT_EQ(item.GetExpByLevel(9), 0);
    EXPECT_EQ(Errors("@@@ProtagonistAttributeItem err: charmTemplate == null"), 1) << "a missing row is logged";
}

// At the top level the next row is not asked for, so nothing is logged. With rows 1, 2 and 4,
// level 2 is not the top, and looking for level 3 logs once. With an empty table the single log
// belongs to level 0's own row; a search for the next one would make it two.
TEST_F(ProtagonistModelTest, TheTopLevelAndMissingRowsLeaveTheNextTextEmpty) {
    struct Case {
        const char* name;
        std::vector<Level> rows;
        uint32_t level, exp;
        bool levelMax, expMax;
        uint32_t fullExp;
        const char* current;
        const char* next;
        int missingRowLogs;
    } cases[] = {
        {"at the maximum level", {{1, 100, 11}, {2, 200, 12}}, 2, 200, true, true, 200, "charm.bytes lv2", "", 0},
        {"the next row missing", {{1, 100, 11}, {2, 200, 12}, {4, 400, 14}}, 2, 5, false, false, 200,
         "charm.bytes lv2", "", 1},
        // An empty table has maximum level 0, so level 0 counts as the top, with no row to read.
        {"an empty table", {}, 0, 0, true, true, 0, "", "", 1},
    };
    for (const Case& c : cases) {
        LoadCharm(c.rows);
        SetRole(c.level, c.exp);
        ProtagonistAttributeItem item(ProtagonistModelAttr::Charm);
        EXPECT_EQ(item.IsCurrentLevelMax(), c.levelMax) << c.name;
        EXPECT_EQ(item.IsCurrentExpMax(), c.expMax) << c.name;
        EXPECT_EQ(item.GetFullEXP(), c.fullExp) << c.name;
        EXPECT_EQ(item.GetStringCurrentLevel(), c.current) << c.name;
        EXPECT_EQ(item.GetStringNextLevel(), c.next) << c.name;
        // Checked last, because the number sums the misses of the construction and of all the
        // getters above.
        EXPECT_EQ(Errors("@@@ProtagonistAttributeItem err: charmTemplate == null"), c.missingRowLogs) << c.name;
    }
}

TEST_F(ProtagonistModelTest, EachAttributeReadsItsOwnFieldsTableAndTexts) {
    struct Case {
        ProtagonistModelAttr type;
        // Pointers to members let one loop write and read a different field of the same record for
        // each attribute. In (*role).*c.level the dot in c.level binds first, so it means
        // (*role).*(c.level).
        uint32_t RoleRecord::*value;
        uint32_t RoleRecord::*level;
        const char* file;
        const char* name;
        const char* description;
        const char* missing;
    } cases[] = {
        {ProtagonistModelAttr::Operate, &RoleRecord::operation, &RoleRecord::operationLevel, "operate.bytes", "Operate", "About operate",
         "@@@ProtagonistAttributeItem err: operateTemplate == null"},
        {ProtagonistModelAttr::Affinity, &RoleRecord::affinity, &RoleRecord::affinityLevel, "affinity.bytes", "Affinity", "About affinity",
         "@@@ProtagonistAttributeItem err: affinityTemplate == null"},
        {ProtagonistModelAttr::Cooking, &RoleRecord::cooking, &RoleRecord::cookingLevel, "cooking.bytes", "Cooking", "About cooking",
         "@@@ProtagonistAttributeItem err: cookingTemplate == null"},
        {ProtagonistModelAttr::Eloquence, &RoleRecord::eloquence, &RoleRecord::eloquenceLevel, "eloquence.bytes", "Eloquence", "About eloquence",
         "@@@ProtagonistAttributeItem err: eloquenceTemplate == null"},
        {ProtagonistModelAttr::Charm, &RoleRecord::charm, &RoleRecord::charmLevel, "charm.bytes", "Charm", "About charm",
         "@@@ProtagonistAttributeItem err: charmTemplate == null"},
    };
    testsupport::TableFixture tables = Tables();
    AddTexts(tables);
    // Each table's rows differ, so an attribute reading another's table shows.
    uint32_t base = 1;
    for (const Case& c : cases) {
        // Operate, with base 1, gets full values 10 and 20 and texts 300011 and 300012; Affinity,
        // with base 2, gets 20 and 40 and texts 300021 and 300022. No text id is used twice.
        AddLevels(tables, c.file, {{1, base * 10, 300000 + base * 10 + 1}, {2, base * 20, 300000 + base * 10 + 2}});
        ++base;
    }
    Load(tables);
    auto role = PlayerTest::Role();
    for (const Case& c : cases) {
        (*role).*c.level = 1;
        (*role).*c.value = 7;
    }
    ModelManager::GetRequired<UserDataModel>()->OnPBRoleInfoNOTIFY(role);
    ClearConsole();
    // Rewound so that the second loop recomputes the numbers of the first; both must walk the
    // cases in the same order.
    base = 1;
    for (const Case& c : cases) {
        ProtagonistAttributeItem item(c.type);
        EXPECT_EQ(item.GetLevel(), 1u) << c.file;
        EXPECT_EQ(item.GetExp(), 7u) << c.file;
        EXPECT_EQ(item.GetFullEXP(), base * 10) << c.file;
        EXPECT_EQ(item.GetExpByLevel(2), static_cast<int32_t>(base * 20)) << c.file;
        EXPECT_EQ(item.GetMaxLevel(), 2) << c.file;
        EXPECT_EQ(item.GetStringName(), c.name);
        EXPECT_EQ(item.GetStringDescription(), c.description);
        EXPECT_EQ(item.GetStringCurrentLevel(), std::string(c.file) + " lv1");
        EXPECT_EQ(item.GetStringNextLevel(), std::string(c.file) + " lv2");
        // Only the level of its own attribute moves the item.
        (*role).*c.level = 2;
        // The other four levels are 1 at this point, so a 2 can come only from this attribute's
        // field. It is set back to 1 because the items of the later cases expect that.
        EXPECT_EQ(item.GetLevel(), 2u) << c.file;
        (*role).*c.level = 1;
        EXPECT_EQ(item.GetExpByLevel(5), 0);
        // One log under this attribute's own message, from the request for level 5 in a two-row
        // table. The getters before it must have found their rows.
        EXPECT_EQ(Errors(c.missing), 1) << c.file;
        ClearConsole();
        ++base;
    }
}

TEST_F(ProtagonistModelTest, AForeignTypeOrNoRoleRecordLeavesTheDefaults) {
    LoadCharm();
    {
        // Runs before any SetRole, with the charm table loaded, so only the absent record can
        // account for the defaults. From level 0 and no experience, a gain of 5 gives 0 - 5 = -5.
        ProtagonistAttributeItem item(ProtagonistModelAttr::Charm);
        EXPECT_EQ(Errors("@@@ProtagonistAttributeItem err: roleInfo is null"), 1);
        EXPECT_EQ(item.GetLevel(), 0u) << "the level kept at construction";
        EXPECT_EQ(item.GetFullEXP(), 0u);
        EXPECT_EQ(item.GetStringName(), "");
        EXPECT_EQ(item.GetOldExp(0), 0);
        EXPECT_EQ(item.GetOldLevelExp(5), -5) << "the values before a gain start from level 0";
    }
    SetRole(2, 80);
    ProtagonistAttributeItem item(static_cast<ProtagonistModelAttr>(83));
    EXPECT_EQ(item.GetLevel(), 0u);
    EXPECT_EQ(item.GetExp(), 0u);
    EXPECT_EQ(item.GetFullEXP(), 0u);
    EXPECT_EQ(item.GetMaxLevel(), 0);
    EXPECT_EQ(item.GetStringName(), "");
    EXPECT_EQ(item.GetStringCurrentLevel(), "");
    EXPECT_EQ(item.GetExpByLevel(1), 0);
    EXPECT_FLOAT_EQ(item.GetValue(), 0.0f);
    // SetRole cleared the console, so the roleInfo error of the first item is not part of this
    // count.
    EXPECT_EQ(Errors(""), 0) << "83 is no attribute, and nothing is looked up for it";
}

// An item shares the record and reads the level from it on each call, but copies the experience
// and the full value when built. After the record is changed in place, level 2 therefore stands
// beside level 1's 50 of 100.
TEST_F(ProtagonistModelTest, AnItemFollowsTheLevelOfTheRecordItWasBuiltFrom) {
    LoadCharm();
    auto role = SetRole(1, 50);
    ProtagonistAttributeItem item(ProtagonistModelAttr::Charm);
    role->charmLevel = 2;
    role->charm = 10;
    EXPECT_EQ(item.GetLevel(), 2u) << "a notice written into the record in place";
    EXPECT_EQ(item.GetExp(), 50u) << "every other value stays as built";
    EXPECT_EQ(item.GetFullEXP(), 100u);

    SetRole(3, 0);
    EXPECT_EQ(item.GetLevel(), 2u) << "a full push replaces the record; the item keeps the old one";
}

TEST_F(ProtagonistModelTest, TheModelKeepsTheItemOfTheLastNotice) {
    LoadCharm();
    auto role = SetRole(1, 50);
    auto model = ModelManager::GetRequired<ProtagonistModel>();
    EXPECT_EQ(model->GetCharmItem(), nullptr);
    // The getter by type builds an item when none is stored, while GetCharmItem returns the empty
    // slot as it is. Both results are held here, so they cannot share an address by chance.
    auto first = model->GetProtagonistAttributeItemByType(ProtagonistModelAttr::Charm);
    auto second = model->GetProtagonistAttributeItemByType(ProtagonistModelAttr::Charm);
    EXPECT_NE(first, second) << "before a notice, a new item on every call";
    EXPECT_EQ(first->GetExp(), 50u);

    auto property = std::make_shared<tvrprotocol::PBPropertyNOTIFY>();
    auto entry = std::make_shared<tvrprotocol::PBPropertyNOTIFY::Property>();
    entry->type = 87;
    entry->exp = 70;
    entry->level = 2;
    property->property = {entry};
    // The notice goes to UserDataModel, yet ProtagonistModel ends up with a new item. That item
    // shows 70 of 200, level 2's full value, so the record was updated before the item was built.
    ModelManager::GetRequired<UserDataModel>()->OnPBPropertyNOTIFY(property);
    auto stored = model->GetProtagonistAttributeItemByType(ProtagonistModelAttr::Charm);
    EXPECT_EQ(stored, model->GetProtagonistAttributeItemByType(ProtagonistModelAttr::Charm)) << "the same stored item until the next";
    EXPECT_EQ(stored, model->GetCharmItem());
    EXPECT_EQ(stored->GetExp(), 70u);
    EXPECT_EQ(stored->GetFullEXP(), 200u);

    model->Reset();
    EXPECT_EQ(model->GetCharmItem(), stored) << "a reset keeps the items";
    // A type that is no attribute must leave the stored items untouched.
    model->SetProtagonistAttributeItemByType(static_cast<ProtagonistModelAttr>(83));
    EXPECT_EQ(model->GetProtagonistAttributeItemByType(ProtagonistModelAttr::Charm), stored);

    // role is still the live record, as the property notice wrote into it rather than replacing
    // it. The 9 therefore appears in the Operate item once SetProtagonistData rebuilds the items.
    role->operation = 9;
    model->SetProtagonistData();
    EXPECT_NE(model->GetCharmItem(), stored) << "every attribute rebuilt";
    EXPECT_EQ(model->GetCharmItem(), model->GetProtagonistAttributeItemByType(ProtagonistModelAttr::Charm));
    for (auto item : {model->GetOperateItem(), model->GetAffinityItem(), model->GetCookingItem(), model->GetEloquenceItem()})
        EXPECT_NE(item, nullptr);
    EXPECT_EQ(model->GetOperateItem()->GetExp(), 9u);
}

TEST_F(ProtagonistModelTest, TheProxyAnswersWithNoDelay) {
    ProtagonistMsgProxy proxy;
    proxy.Register();
    proxy.Send();
    // A null message, a false flag and an empty list are accepted, and the answer is 0.
    EXPECT_EQ(proxy.OnReceiveACK(nullptr, false, {}), 0.0f);
}

}  // namespace
