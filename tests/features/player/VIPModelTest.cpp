// The VIP model: the digest of every level's privileges, the pushes and what they tell, the
// reward rules and the console's test push.
#include <gtest/gtest.h>

#include "config/tables/rows/PlayerTables.h"
#include "core/ModelManager.h"
#include "support/Journal.h"
#include "features/player/PlayerFixture.h"
#include "features/player/PrivilegeModel.h"
#include "features/player/VIPModel.h"
#include "features/shop/MonthCardData.h"
#include "features/shop/MonthCardModel.h"
#include "features/shop/ShopModel.h"
#include "protocol/messages/RoleMessages.h"

namespace {

using namespace client;
using playertest::PlayerTest;
using testsupport::UInt32s;

// Builds small VIP, privilege, shop and month card tables, then feeds level and money records
// straight to the VIP model's push handler and reads back what it holds and tells. Each test loads
// its tables first, so the digests and rewards it expects follow from rows it can see. Events of
// the VIP and shop models go into a shared journal, where their order can be checked. Privilege 31
// serves as a marker: below level 3 it can come from the running month card alone, so its presence
// shows that the privileges were rebuilt.
struct PrivilegeRow {
    uint32_t id, text, type, param, paramType = 1;
};

class VIPModelTest : public PlayerTest {
protected:
    // VIP rows by id with their privilege lists, and the privilege rows.
    void LoadVip(const std::vector<std::pair<uint32_t, UInt32s>>& levels, const std::vector<PrivilegeRow>& privileges) {
        testsupport::TableFixture tables = Tables();
        auto& vip = tables.Table("vip.bytes");
        // Column 5 is the money a level needs, here 100 per level, and column 8 lists the
        // privilege ids in the order in which the digest goes through them.
        for (const auto& [id, ids] : levels) vip.AddRow().UInt32(2, id).UInt32(5, id * 100).UInt32List(8, ids);
        auto& privilege = tables.Table("privilege.bytes");
        for (const PrivilegeRow& p : privileges)
            privilege.AddRow().UInt32(2, p.id).UInt32(3, p.text).UInt32(4, p.type).UInt32(5, p.param).UInt32(6, p.paramType);
        // A text reads "T" plus its own id, so a description in a digest names the privilege row
        // it came from: "T1101" belongs to text 1101.
        for (uint32_t text : {1101u, 1102u, 1103u, 1104u}) tables.Text(text, "T" + std::to_string(text));
        // Month card 1, sold by the yuanbao shop's good 2, grants privilege 31 while it runs.
        tables.Table("shop_yuanbao.bytes").AddRow({{2, 2u}, {9, UInt32s{1}}, {11, 30u}});
        tables.Table("mcard.bytes").AddRow({{2, 1u}, {6, 30u}, {14, UInt32s{31}}});
        Load(tables);
    }
    // The rows most tests share: three levels.
    void LoadThreeLevels() {
        // Types 1 to 4 feed the four digest fields, while type 6 of row 24 has no field there.
        // Level 2 repeats types 3 and 4 on purpose, to show which row wins. Privilege 31 is level
        // 3's only one and also the month card's.
        LoadVip({{1, {11, 12, 13}}, {2, {11, 13, 21, 22, 23, 24}}, {3, {31}}},
                {{11, 1101, 1, 3},
                 {12, 1102, 2, 2},
                 {13, 1103, 3, 5},
                 {21, 1103, 3, 10},
                 {22, 1104, 4, 1},
                 {23, 1104, 4, 0},
                 {24, 1101, 6, 500, 3},
                 {31, 1101, 1, 6}});
    }
    // Makes a new record on every call, so tests can tell an earlier push from a later one by its
    // pointer, even when the numbers are equal.
    static std::shared_ptr<tvrprotocol::PBVipDataNOTIFY> Push(uint32_t level, uint32_t money, UInt32s rewarded = {}) {
        auto data = std::make_shared<tvrprotocol::PBVipDataNOTIFY>();
        data->level = level;
        data->money = money;
        data->rewarded_levels = std::move(rewarded);
        return data;
    }
    static std::shared_ptr<VIPModel> Vip() { return ModelManager::GetRequired<VIPModel>(); }
};

TEST_F(VIPModelTest, EveryLevelFromZeroHasADigestOfItsFirstFourPrivilegeKinds) {
    LoadThreeLevels();
    const VIPModel::PrivilegeDataMap& digests = Vip()->DicPrivilegeData();
    ASSERT_EQ(digests.size(), 4u) << "three rows give the levels 0 to 3";

    const VIPModel::PrivilegeData& zero = digests.at(0);
    EXPECT_EQ(zero.VIPlevel, 0u);
    // The four values are added up so that one check covers them all.
    EXPECT_EQ(zero.Privilege_Saodang + zero.Privilege_StaminaExtraBuy + zero.Privilege_StaminaExtraMax +
                  zero.Privilege_MaxShopBagPrivilegeID,
              0u);
    // A level without the privilege has no description at all, which is not the same as an empty
    // one.
    EXPECT_FALSE(zero.Privilege_Saodang_desc.has_value());

    const VIPModel::PrivilegeData& one = digests.at(1);
    EXPECT_EQ(one.VIPlevel, 1u);
    // Traced from privilege row 11: type 1 selects this field, parameter 3 is its value and text
    // 1101 its description.
    EXPECT_EQ(one.Privilege_Saodang, 3u);
    EXPECT_EQ(one.Privilege_Saodang_desc, "T1101");
    EXPECT_EQ(one.Privilege_StaminaExtraBuy, 2u);
    EXPECT_EQ(one.Privilege_StaminaExtraBuy_desc, "T1102");
    EXPECT_EQ(one.Privilege_StaminaExtraMax, 5u);
    EXPECT_EQ(one.Privilege_MaxShopBagPrivilegeID, 0u);
    EXPECT_FALSE(one.Privilege_MaxShopBagPrivilege_desc.has_value());

    const VIPModel::PrivilegeData& two = digests.at(2);
    // Level 2 lists 13 before 21, both of type 3: the parameter 5 is written first and then
    // replaced by 10, not summed to 15.
    EXPECT_EQ(two.Privilege_StaminaExtraMax, 10u) << "a later row of a kind replaces the earlier, never adds";
    EXPECT_EQ(two.Privilege_StaminaExtraBuy, 0u);
    // For type 4 the digest keeps the privilege's id, not its parameter. Row 22 has parameter 1
    // and is taken; row 23 follows it with parameter 0 and must not overwrite it.
    EXPECT_EQ(two.Privilege_MaxShopBagPrivilegeID, 22u) << "the gift of parameter 0 after it grants nothing";
    EXPECT_EQ(two.Privilege_MaxShopBagPrivilege_desc, "T1104");

    // Levels do not inherit: level 3 lists only privilege 31, so it has 6 here and loses the 10
    // that level 2 had in the next field.
    EXPECT_EQ(digests.at(3).Privilege_Saodang, 6u);
    EXPECT_EQ(digests.at(3).Privilege_StaminaExtraMax, 0u);
    EXPECT_EQ(Errors(""), 0);
}

TEST_F(VIPModelTest, AMissingRowLeavesItsLevelAtZeroAndIsLogged) {
    // Three rows, so levels 1 to 3; the row of level 3 is missing and level 2 names privilege 99.
    LoadVip({{1, {11}}, {2, {11, 99}}, {4, {11}}}, {{11, 1101, 1, 3}});
    // The levels to look up come from the number of rows, not from the highest id, so the row with
    // id 4 is not reached and level 3 is reported as missing.
    const VIPModel::PrivilegeDataMap& digests = Vip()->DicPrivilegeData();
    ASSERT_EQ(digests.size(), 4u);
    EXPECT_EQ(digests.at(1).Privilege_Saodang, 3u);
    EXPECT_EQ(digests.at(2).VIPlevel, 2u);
    // Privilege 11 stands before 99 in the list and would give 3, but one missing row discards the
    // whole digest of the level except its number.
    EXPECT_EQ(digests.at(2).Privilege_Saodang, 0u) << "the level keeps zeros, also for the rows it found";
    EXPECT_EQ(digests.at(3).Privilege_Saodang, 0u);
    EXPECT_EQ(Errors("no PRIVILEGE row 99 for VIP level 2"), 1);
    EXPECT_EQ(Errors("no VIP row for level 3"), 1);

    // Drops the messages of the table check, so that the count below belongs to the lookups of
    // level 9.
    ClearConsole();
    Vip()->OnPBVipDataNOTIFY(Push(9, 0));
    // The model accepts a level that has no digest and answers with the all-zero one, so the level
    // read here is 0 and not the 9 that was pushed.
    VIPModel::PrivilegeData current = Vip()->CurrentPrivilegeData();
    EXPECT_EQ(current.VIPlevel, 0u);
    EXPECT_EQ(current.Privilege_StaminaExtraMax, 0u);
    EXPECT_EQ(Vip()->GetMaxVIPStaminaBuy(), 0u);
    // At least one, because both lookups above miss and either may log it.
    EXPECT_GE(Errors("no privilege data for VIP level 9"), 1);
}

TEST_F(VIPModelTest, TheFirstPushIsSilentButEveryPushRebuildsThePrivileges) {
    LoadThreeLevels();
    auto vip = Vip();
    // The journal listens before the first push, so an event sent by that push would be caught.
    Journal(*vip, "VIP");
    vip->OnPBVipDataNOTIFY(Push(2, 300));
    EXPECT_TRUE(Calls({"VIP", "ShopModel"}).empty()) << "the first push after login tells nobody, even of a raise";
    EXPECT_TRUE(vip->isInit);
    EXPECT_EQ(vip->GetVIPlevel(), 2u);
    auto privileges = ModelManager::GetRequired<PrivilegeModel>();
    // Level 2 grants 22. Privilege 31 is still absent, since it needs level 3 or a running card.
    EXPECT_TRUE(privileges->HasPrivilege(22u));
    EXPECT_FALSE(privileges->HasPrivilege(31u));

    // The card runs without its notice, so only the VIP push can rebuild the privileges.
    ModelManager::GetRequired<MonthCardModel>()->GetCard(1)->DaysLeft = 3;
    vip->OnPBVipDataNOTIFY(Push(2, 300));
    EXPECT_TRUE(Calls({"VIP", "ShopModel"}).empty()) << "nothing changed";
    EXPECT_TRUE(privileges->HasPrivilege(31u)) << "the month card's privilege came with the rebuild";
}

TEST_F(VIPModelTest, ChangesAreToldAsLevelShopRebuildMoneyInThatOrder) {
    LoadThreeLevels();
    auto vip = Vip();
    Journal(*vip, "VIP");
    Journal(*ModelManager::GetRequired<ShopModel>(), "Shop");
    // This first push is silent and only sets the starting point that later pushes are compared
    // with.
    vip->OnPBVipDataNOTIFY(Push(1, 100));
    auto first = vip->CurrentVipData();

    vip->OnPBVipDataNOTIFY(Push(2, 300));
    EXPECT_EQ(Calls({"VIP", "Shop"}), (std::vector<std::string>{"VIP 0", "Shop 3", "VIP 1"})) << "3: the shop rebuilt";
    // The former record itself is kept, so the pointers are equal and not just the contents.
    EXPECT_EQ(vip->PrevVipData(), first);

    testsupport::Journal::Clear();
    vip->OnPBVipDataNOTIFY(Push(2, 400));
    EXPECT_EQ(Calls({"VIP", "Shop"}), (std::vector<std::string>{"VIP 1"})) << "money alone leaves the shop";

    testsupport::Journal::Clear();
    // Only the level changes, 2 to 3 with money still at 400, so the money event stays away.
    vip->OnPBVipDataNOTIFY(Push(3, 400));
    EXPECT_EQ(Calls({"VIP", "Shop"}), (std::vector<std::string>{"VIP 0", "Shop 3"}));
    EXPECT_EQ(vip->CurrentPrivilegeData().Privilege_Saodang, 6u);
}

TEST_F(VIPModelTest, RewardRules) {
    LoadThreeLevels();
    // Each row pushes a level with its rewarded list, then asks about single rewards. Being
    // collectable depends on the player's level alone: at level 3 reward 3 stays collectable
    // although it is listed as rewarded, and at level 0 even reward 0 is refused. All are
    // collected when every level from 1 to the player's is listed, in whatever order, which holds
    // at level 0 with nothing to list. An entry above the player's level, such as 5 at level 2,
    // counts for nothing.
    struct Case {
        uint32_t level;
        UInt32s rewarded;
        bool allCollected;
        std::vector<std::pair<uint32_t, bool>> canCollect, collected;
    } cases[] = {
        {0, {}, true, {{0, false}, {1, false}}, {{0, false}, {1, false}}},
        {1, {}, false, {{0, true}, {1, true}, {2, false}}, {{1, false}}},
        {3, {1, 3}, false, {{3, true}, {4, false}}, {{1, true}, {2, false}, {3, true}}},
        {3, {3, 2, 1}, true, {}, {{2, true}}},
        {2, {5}, false, {}, {{5, false}}},
    };
    // The cases run on one model, so each push also has to replace the level and the list left by
    // the case before.
    for (const Case& c : cases) {
        auto vip = Vip();
        vip->OnPBVipDataNOTIFY(Push(c.level, 0, c.rewarded));
        EXPECT_EQ(vip->HasCollectedAllRewards(), c.allCollected) << "level " << c.level;
        for (auto [level, expected] : c.canCollect)
            EXPECT_EQ(vip->CanCollectReward(level), expected) << "level " << c.level << ", reward " << level;
        for (auto [level, expected] : c.collected)
            EXPECT_EQ(vip->HasCollectedReward(level), expected) << "level " << c.level << ", reward " << level;
    }
    auto vip = Vip();
    vip->OnPBVipDataNOTIFY(Push(0, 0));
    EXPECT_EQ(vip->CurrentPrivilegeData().VIPlevel, 0u) << "level 0 reads the all-zero entry";
    EXPECT_EQ(vip->GetMaxVIPStaminaBuy(), 0u);
    vip->OnPBVipDataNOTIFY(Push(1, 0));
    // Level 1 lists privilege 12, of type 2 with parameter 2.
    EXPECT_EQ(vip->GetMaxVIPStaminaBuy(), 2u);
}

TEST_F(VIPModelTest, TheConsolesTestPushTellsOnlyOfMoney) {
    LoadThreeLevels();
    auto vip = Vip();
    vip->OnPBVipDataNOTIFY(Push(2, 100, {1, 2}));
    auto before = vip->CurrentVipData();
    Journal(*vip, "VIP");
    testsupport::Journal::Clear();
    // A rebuild would take in the running card's privilege 31.
    ModelManager::GetRequired<MonthCardModel>()->GetCard(1)->DaysLeft = 3;

    // Money is 100 before and after while the level goes from 2 to 5, yet the money event is the
    // one that comes: this path tells it without comparing the values.
    vip->TestVIPDataNotify(5, 100);
    EXPECT_EQ(Calls({"VIP", "ShopModel"}), (std::vector<std::string>{"VIP 1"}))
        << "no level event, no shop rebuild, though neither money nor level is as before";
    EXPECT_FALSE(ModelManager::GetRequired<PrivilegeModel>()->HasPrivilege(31u)) << "no privilege rebuild";
    // The table ends at level 3, so the test push takes a level without checking it against the
    // rows.
    EXPECT_EQ(vip->GetVIPlevel(), 5u);
    // The record is replaced as a whole, so the rewarded levels 1 and 2 of the former push are
    // gone.
    EXPECT_TRUE(vip->CurrentVipData()->rewarded_levels.empty());
    EXPECT_EQ(vip->CurrentVipData()->money, 100u);
    EXPECT_EQ(vip->PrevVipData(), before);
}

}  // namespace
