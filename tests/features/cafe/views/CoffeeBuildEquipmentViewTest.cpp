// The equipment list view on its committed template under the cafe root dialog: a cell per
// equipment line drawn by its state, the coins redrawing the cells, and the unlock and upgrade
// replies re-sorting the list.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/assets/Instantiate.h"
#include "engine/assets/Template.h"
#include "features/cafe/views/CafeViewFixture.h"
#include "features/cafe/views/CoffeeBuildEquipmentView.h"
#include "protocol/messages/RoleMessages.h"
#include "support/TempDir.h"
#include "support/ServerRedDots.h"
#include "support/ViewPackage.h"

namespace {

using namespace cafetest;
using testsupport::UInt32s;

// The base fixture supplies the cafe model, the dialog and the fake server. Open builds the view
// last, so a test can push server state first and let the opening react to it.
class EquipmentListTest : public CafeViewTest {
protected:
    // The rows are added with group 3 first, then 1 and 2, so a list that merely kept the table's
    // order could not pass the checks on sorting by id. Group 1 has two levels and can be
    // upgraded, while groups 2 and 3 have one level each.
    void AddTables(testsupport::TableFixture& tables) override {
        // EGROUP: 2 id, 3 levels, 4 unlock_cash, 5 unlock_level, 6 txt_name. EQUIPMENT: 2 id,
        // 3 txt_name, 4 level, 7 unlock_cafe_lv, 8 levelup_cash, 9 txt_equipment_info.
        tables.Table("egroup.bytes").AddRow({{2, 3u}, {3, UInt32s{31}}, {4, 100u}, {5, 1u}});
        tables.Table("egroup.bytes").AddRow({{2, 1u}, {3, UInt32s{11, 12}}, {4, 100u}, {5, 1u}});
        tables.Table("egroup.bytes").AddRow({{2, 2u}, {3, UInt32s{21}}, {4, 100u}, {5, 9u}});
        tables.Table("equipment.bytes").AddRow({{2, 11u}, {3, 9011u}, {4, 1u}, {7, 5u}, {8, 50u}, {9, 9012u}});
        tables.Table("equipment.bytes").AddRow({{2, 12u}, {3, 9011u}, {4, 2u}});
        tables.Table("equipment.bytes").AddRow({{2, 21u}, {3, 9021u}, {4, 1u}});
        tables.Table("equipment.bytes").AddRow({{2, 31u}, {3, 9031u}, {4, 1u}});
        tables.Text(9011, "Oven").Text(9012, "Bakes").Text(9021, "Grill").Text(9031, "Mixer").Text(114, "Cafe level {0}").Text(297, "Top");
    }
    void TearDown() override {
        // The view hangs under the base fixture's dialog, so it is taken down before the base
        // tears its own objects down.
        if (mView) mView->Destory();
        mView.reset();
        CafeViewTest::TearDown();
    }
    // Feeds the coin balance in as the server's resource notice. It serves both before the view
    // exists, to set the starting balance, and afterwards, to make the cells redraw.
    void Coins(uint32_t coins) {
        auto update = std::make_shared<pb::PBUpdateResourceNOTIFY>();
        auto coin = std::make_shared<pb::PBResourceData>();
        coin->type = 6;
        coin->id = 4;
        coin->value = coins;
        update->resource = {coin};
        ModelManager::GetRequired<UserDataModel>()->OnPBUpdateResourceNOTIFY(update);
    }
    // The cafe at level 2 with the oven at its first level.
    void Open(uint32_t coins) {
        // Coins and cafe data go in before the view is built, so its first draw already sorts and
        // prices by them.
        Coins(coins);
        auto cafe = std::make_shared<pb::PBCafeData>();
        cafe->level = 2;
        auto oven = std::make_shared<pb::PBCafeEquipment>();
        oven->eGroupId = 1;
        oven->equipmentId = 11;
        cafe->equipments.push_back(oven);
        mCafe->SetPBCafeData(cafe);
        engine::GameObject* tmpl =
            engine::Template::LoadText(testsupport::ViewPackage::WithSampleAssets(mPackaged, testsupport::SourceFile("data/Assets/ui/UICafe_Equipment.json")), "ui/UICafe_Equipment.json");
        ASSERT_NE(tmpl, nullptr);
        engine::GameObject* go = engine::Instantiate(tmpl, mDialogObj->transform(), false);
        mView = std::make_shared<CoffeeBuildEquipmentView>(go, mDialog, 99);
        mView->SetActive(true);
        // The condition stays false, so the whole 0.2 seconds run and the list has time to lay out
        // its cells.
        Step([] { return false; }, 0.2f);
    }
    // Cells are named by their position in the sorted list, not by group id: Cell(0) is whichever
    // equipment sorts first.
    engine::GameObject* Cell(int index) {
        return Find(Find(Find(mView->GetParent(), "ScrollViewEquip"), "Content"), std::to_string(index));
    }
    std::string Title(int index) { return TextOf(Find(Cell(index), "TitleText")); }
    std::string Price(int index) { return TextOf(Find(Cell(index), "CostTextValue")); }
    // A missing node counts as hidden. The check reads the node's own flag and ignores hidden
    // parents.
    static bool Shown(engine::GameObject* go) { return go && go->activeSelf(); }

    std::shared_ptr<CoffeeBuildEquipmentView> mView;
};

TEST_F(EquipmentListTest, CellsComeInTheOrderOfWhatCanBeDoneAndShowTheirState) {
    // The dot has to be set before Open, because opening the list is what clears it.
    testsupport::PushServerRedDot(100, 1);
    Open(500);
    // Mixer 3 can be unlocked (sort 1), the oven's upgrade waits on cafe level 5 (sort 0), the
    // grill is locked (sort 0): 3, then 1 and 2 by id.
    EXPECT_EQ(Title(0), "Mixer");
    EXPECT_EQ(Title(1), "Oven");
    EXPECT_EQ(Title(2), "Grill");
    EXPECT_TRUE(Shown(Find(Cell(0), "ButtonUnlock")));
    // The two escaped bytes are the multiplication sign in UTF-8. The literal is split because a
    // hex escape would otherwise take the digits of 100 as its own.
    EXPECT_EQ(Price(0), "\xC3\x97" "100");
    EXPECT_TRUE(Shown(Find(Cell(1), "ButtonDisable")));
    EXPECT_EQ(TextOf(Find(Find(Cell(1), "ButtonDisable"), "Text")), "Cafe level 5");
    EXPECT_EQ(TextOf(Find(Cell(1), "CommonText")), "Bakes");
    EXPECT_TRUE(Shown(Find(Cell(2), "ButtonDisableLock")));
    EXPECT_EQ(TextOf(Find(Find(Cell(2), "ButtonDisableLock"), "Text")), "Cafe level 9");
    EXPECT_FALSE(Shown(Find(Cell(2), "LevelTextValue")));
    // The view root has its own LevelTextValue beside the ones in the cells, so the lookup starts
    // at the root.
    EXPECT_EQ(TextOf(mView->GetParent()->transform()->Find("LevelTextValue")->gameObject()), "2") << "the cafe level";
    EXPECT_EQ(testsupport::ServerRedDot(100), 0) << "seen: the new-equipment dot clears";
}

TEST_F(EquipmentListTest, FewerCoinsTurnAnUnlockableCellIntoItsTwinWithARedPrice) {
    Open(500);
    ASSERT_EQ(Title(0), "Mixer");
    // 20 coins are fewer than the mixer's unlock price of 100, so the price turns red while the
    // cell keeps its button.
    Coins(20);
    EXPECT_TRUE(Shown(Find(Cell(0), "ButtonUnlock"))) << "it still sends; the server decides";
    EXPECT_EQ(Price(0), "<color=#FF0000>\xC3\x97" "100</color>");
    Press(Find(Cell(0), "ButtonUnlock"));
    ASSERT_TRUE(StepUntilEvent([&] { return !Frames("PBCafeUnlockEquipmentREQ").empty(); }));
}

TEST_F(EquipmentListTest, AnUnlockReplyReSortsTheListAndRedrawsTheCells) {
    Open(500);
    pb::PBCafeUnlockEquipmentACK reply;
    reply.equipment = std::make_shared<pb::PBCafeEquipment>();
    // Group 3 lists 31 as its sole level, so this reply both unlocks the mixer and puts it at its
    // last level.
    reply.equipment->eGroupId = 3;
    reply.equipment->equipmentId = 31;
    Deliver(reply);
    // The mixer is at its last level now (sort 0): the list is 1, 2, 3 by id.
    EXPECT_EQ(Title(0), "Oven");
    EXPECT_EQ(Title(1), "Grill");
    EXPECT_EQ(Title(2), "Mixer");
    EXPECT_TRUE(Shown(Find(Cell(2), "ButtonDisable")));
    EXPECT_EQ(TextOf(Find(Find(Cell(2), "ButtonDisable"), "Text")), "Top");
}

}  // namespace
