// The equipment research dialog "UICafe_Unlock" on its committed template, over the cafe model's
// real equipment and dish records: the tabs and the chosen equipment's card, the recipe list and
// its selection, the demand panel's sub-panels, and the four requests through the loopback server.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/assets/Instantiate.h"
#include "engine/assets/Template.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "features/cafe/CafeFixture.h"
#include "features/cafe/model/CoffeeBuildModuleFood.h"
#include "features/cafe/views/CoffeeBuildERDemandItem.h"
#include "features/cafe/views/CoffeeBuildEREquipItem.h"
#include "features/cafe/views/CoffeeBuildEREquipTagItem.h"
#include "features/cafe/views/CoffeeBuildERFoodItem.h"
#include "features/cafe/views/CoffeeBuildEquipRecipeView.h"
#include "core/TimeUtil.h"
#include "core/global/TemplateConst.h"
#include "core/global/Global.h"
#include "protocol/messages/CafeOrderMessages.h"
#include "protocol/messages/RoleMessages.h"
#include "support/TempDir.h"
#include "ui/framework/UILogicView.h"
#include "ui/input/EventTriggerClick.h"
#include "ui/widgets/GameActor.h"
#include "ui/widgets/MsgBoxOkView.h"
#include "ui/widgets/MsgBoxView.h"
#include "support/ViewPackage.h"

namespace {

using namespace cafetest;
using testsupport::UInt32s;
using engine::GameObject;

GameObject* ResearchFind(GameObject* under, const std::string& name) {
    engine::Transform* t = under ? GameActor::FindChildTransform(under->transform(), name) : nullptr;
    return t ? t->gameObject() : nullptr;
}
std::string ResearchText(GameObject* go) {
    auto* text = go ? go->GetComponent<engine::Text>() : nullptr;
    return text ? text->text() : "<none>";
}
bool ResearchShown(GameObject* go) { return go && go->activeSelf(); }

class EquipRecipeTest : public CafeTest {
protected:
    void AddTables(testsupport::TableFixture& tables) override {
        // EGROUP: 2 id, 3 levels, 4 unlock_cash, 5 unlock_level, 6 txt_name, 10 order. The oven (1)
        // has two dish lines; the grill (2) needs cafe level 9; the mixer (3) no dish at all.
        tables.Table("egroup.bytes").AddRow({{2, 1u}, {3, UInt32s{11, 12}}, {4, 100u}, {5, 1u}, {6, 9001u}, {10, 5u}});
        tables.Table("egroup.bytes").AddRow({{2, 2u}, {3, UInt32s{21}}, {4, 100u}, {5, 9u}, {6, 9002u}, {10, 9u}});
        tables.Table("egroup.bytes").AddRow({{2, 3u}, {3, UInt32s{31}}, {4, 100u}, {5, 1u}, {6, 9003u}, {10, 1u}});
        // EQUIPMENT: 2 id, 4 level, 7 unlock_cafe_lv, 8 levelup_cash.
        for (uint32_t id : {11u, 21u, 31u}) tables.Table("equipment.bytes").AddRow({{2, id}, {4, 1u}, {7, 1u}, {8, 50u}});
        tables.Table("equipment.bytes").AddRow({{2, 12u}, {4, 2u}});
        // FGROUP: 2 id, 3 food_id, 4 food_type, 6 equipment_id, 11-13 unlock type/id/num, 14 order,
        // 17 unlock_cash, 18 unlock_cafelv, 19 unlock_time. Recipe 60 (two flours, 30 coins, 90 s),
        // recipe 70 beyond the cafe's level, the owned dish 50; all on the oven.
        auto& group = tables.Table("fgroup.bytes");
        group.AddRow({{2, 50u}, {3, UInt32s{501}}, {4, 2u}, {6, 1u}, {14, 1u}});
        group.AddRow({{2, 60u}, {3, UInt32s{601}}, {4, 2u}, {6, 1u}, {11, UInt32s{kItem}}, {12, UInt32s{901}}, {13, UInt32s{2}},
                      {14, 2u}, {17, 30u}, {18, 1u}, {19, 90u}});
        group.AddRow({{2, 70u}, {3, UInt32s{701}}, {4, 2u}, {6, 1u}, {14, 3u}, {18, 7u}});
        // FOOD: 2 id, 3 txt_name, 5 level, 12 level_exp.
        tables.Table("food.bytes").AddRow({{2, 501u}, {3, 9501u}, {5, 1u}});
        tables.Table("food.bytes").AddRow({{2, 601u}, {3, 9601u}, {5, 1u}, {12, 10u}});
        tables.Table("food.bytes").AddRow({{2, 701u}, {3, 9701u}, {5, 1u}});
        tables.Table("item.bytes").AddRow({{1, kItem}, {2, 901u}, {3, 9901u}});
        tables.Table("global.bytes").AddRow({{2, 177u}, {4, 2.0f}});
        tables.Text(9001, "Oven").Text(9002, "Grill").Text(9003, "Mixer").Text(9501, "Cake").Text(9601, "Pie").Text(9701, "Tart");
        tables.Text(9901, "Flour").Text(511, "Missing: {0}").Text(513, "Not enough coins").Text(663, "Unlock the equipment first");
        tables.Text(664, "Busy").Text(665, "Develop").Text(666, "Done!").Text(667, "Finish for {0}?").Text(668, "Cafe level {0} needed");
        tables.Text(669, "Opens at level {0}").Text(670, "Recipe").Text(672, "{0} recipes ready");
    }
    void SetUp() override {
        TimeUtil::SetDeviceClock([this] { return mNow; });
        CafeTest::SetUp();
    }
    void TearDown() override {
        TimeUtil::SetDeviceClock({});
        for (GameObject* go : mMade)
            if (go) engine::DestroyImmediate(go);
        CafeTest::TearDown();
    }
    // The cafe at a level with the oven's server record (equipment row, recipe, seconds left), the
    // dish 50 owned, recipes 60 and 70, flour and coins.
    void World(int32_t cafeLevel, int32_t ovenEquipment, int32_t recipe = 0, int64_t secondsLeft = 0, uint32_t flour = 0,
               uint32_t coins = 0) {
        auto user = ModelManager::GetRequired<UserDataModel>();
        if (flour) {
            auto item = std::make_shared<pb::PBItem>();
            item->sid = 801;
            item->itemType = kItem;
            item->id = 901;
            item->num = flour;
            user->OnPBItemAdd({item});
        }
        auto update = std::make_shared<pb::PBUpdateResourceNOTIFY>();
        auto coin = std::make_shared<pb::PBResourceData>();
        coin->type = 6;
        coin->id = 4;
        coin->value = coins;
        update->resource = {coin};
        user->OnPBUpdateResourceNOTIFY(update);
        auto init = std::make_shared<pb::PBFoodInitNOTIFY>();
        auto owned = std::make_shared<pb::PBCafeFood>();
        owned->fGroupId = 50;
        owned->foodId = 501;
        init->foods.push_back(owned);
        init->recipes = {60, 70};
        user->OnPBFoodInitNOTIFY(init);
        auto cafe = std::make_shared<pb::PBCafeData>();
        cafe->level = cafeLevel;
        auto oven = std::make_shared<pb::PBCafeEquipment>();
        oven->eGroupId = 1;
        oven->equipmentId = ovenEquipment;
        oven->recipeId = recipe;
        if (secondsLeft > 0) oven->endTimestamp = static_cast<uint32_t>(TimeUtil::GetUtcNowTimestamp() + secondsLeft);
        cafe->equipments.push_back(oven);
        mCafe->SetPBCafeData(cafe);
    }
    CoffeeBuildEquipRecipeView* Open(uint32_t fGroupId) {
        GameObject* tmpl = engine::Template::LoadText(testsupport::ViewPackage::WithSampleAssets(mPackaged, testsupport::SourceFile("data/Assets/ui/UICafe_Unlock.json")), "ui/UICafe_Unlock.json");
        EXPECT_NE(tmpl, nullptr);
        GameObject* go = engine::Instantiate(tmpl, nullptr, false);
        mMade.push_back(go);
        auto* view = go->AddComponent<CoffeeBuildEquipRecipeView>();
        view->Init(std::any(fGroupId));
        Step([] { return false; }, 0.2f);
        return view;
    }
    void Press(GameObject* go) {
        ASSERT_NE(go, nullptr);
        auto* click = go->GetComponent<EventTriggerClick>();
        ASSERT_NE(click, nullptr) << go->name();
        Step([] { return false; }, 0.6f);
        engine::PointerEventData data;
        click->OnPointerClick(data);
    }
    static std::string OkBox() {
        UILogicView* view = UIManager::GetInstance()->FindView(MsgBoxOkView::VIEW_NAME);
        const auto* box = view ? std::any_cast<MsgBoxOkView::ParamData>(&view->externParam) : nullptr;
        return box ? box->mMsg : "<none>";
    }
    static uint32_t Selected(CoffeeBuildEquipRecipeView* view) {
        auto dish = view->GetFoodItem()->GetCurrentSelectedFoodData();
        return dish ? dish->GetFGroupId() : 0;
    }
    static uint32_t Chosen(CoffeeBuildEquipRecipeView* view) {
        auto equip = view->GetEquipItem()->GetCurrentSelectData();
        return equip ? equip->GetGroupId() : 0;
    }
    // Chooses the tab of an equipment as a tap would.
    void ChooseTab(CoffeeBuildEquipRecipeView* view, uint32_t groupId) {
        GameObject* tab = ResearchFind(ResearchFind(view->gameObject(), "Device"), std::to_string(groupId));
        ASSERT_NE(tab, nullptr);
        engine::PointerEventData data;
        tab->GetComponent<engine::Toggle>()->OnPointerClick(data);
        Step([] { return false; }, 0.2f);
    }
    GameObject* Demand(CoffeeBuildEquipRecipeView* view, const std::string& name) {
        return ResearchFind(ResearchFind(view->gameObject(), "Demand"), name);
    }
    GameObject* Device(CoffeeBuildEquipRecipeView* view, const std::string& name) {
        return ResearchFind(ResearchFind(view->gameObject(), "Device"), name);
    }
    // Which of a tab's two names shows: "on", "off", or "both" / "none" when they are not one.
    std::string TabName(CoffeeBuildEquipRecipeView* view, uint32_t groupId) {
        GameObject* tab = Device(view, std::to_string(groupId));
        const bool on = ResearchShown(ResearchFind(ResearchFind(tab, "On"), "name_text"));
        const bool off = ResearchShown(ResearchFind(ResearchFind(tab, "Off"), "name_text"));
        return on && off ? "both" : on ? "on" : off ? "off" : "none";
    }

    static constexpr uint32_t kItem = TemplateConst::ITEM;
    int64_t mNow = 1800000000;
    std::vector<GameObject*> mMade;
};

TEST_F(EquipRecipeTest, TabsFollowTheSortAndADishIdChoosesItsEquipmentAndItself) {
    World(2, 11);
    CoffeeBuildEquipRecipeView* view = Open(60);
    // Unlocked oven (2) before the unlockable mixer (0)? The mixer can be unlocked: index 0 first,
    // then the oven (unlocked), then the grill (locked).
    std::vector<uint32_t> tabs;
    for (const auto& tab : view->GetEquipItem()->GetTagItems()) tabs.push_back(tab->GetCoffeeBuildEquipData()->GetGroupId());
    EXPECT_EQ(tabs, (std::vector<uint32_t>{3, 1, 2}));
    EXPECT_EQ(Chosen(view), 1u) << "the tab of the equipment dish 60 needs";
    EXPECT_EQ(Selected(view), 60u);
    EXPECT_EQ(ResearchText(Device(view, "NameText")), "Oven");
    EXPECT_TRUE(ResearchShown(Demand(view, "Develop")));
    EXPECT_EQ(ResearchText(Demand(view, "DemandButton_Text")), "00:01:30\nDevelop");
    EXPECT_EQ(view->GetDemandItem()->GetCostItemCount(), 1u);
    // Level 2 reaches recipe 60 but not 70: one recipe ready.
    EXPECT_EQ(ResearchText(Device(view, " StageText")), "1 recipes ready");
    // Each tab shows its name once: the chosen one in its chosen look.
    EXPECT_EQ(TabName(view, 1), "on");
    EXPECT_EQ(TabName(view, 2), "off");
    EXPECT_EQ(TabName(view, 3), "off");

    // A locked equipment: text 669 on its card and 663 on the demand panel; a tab choice later
    // selects the first dish of its list.
    ChooseTab(view, 2);
    EXPECT_EQ(Chosen(view), 2u);
    EXPECT_EQ(TabName(view, 2), "on");
    EXPECT_EQ(TabName(view, 1), "off");
    EXPECT_EQ(ResearchText(Device(view, " StageText")), "Opens at level 9");
    EXPECT_TRUE(ResearchShown(Demand(view, "Developing")));
    EXPECT_EQ(ResearchText(Demand(view, "stage_text")), "Unlock the equipment first");
    // No dish needs the mixer: the list hides and the demand panel keeps what it showed.
    ChooseTab(view, 3);
    EXPECT_FALSE(ResearchShown(ResearchFind(view->gameObject(), "Food")));
    EXPECT_EQ(ResearchText(Demand(view, "stage_text")), "Unlock the equipment first");
    ChooseTab(view, 1);
    EXPECT_TRUE(ResearchShown(ResearchFind(view->gameObject(), "Food")));
    EXPECT_EQ(Selected(view), 50u) << "later choices take the first dish";
    EXPECT_TRUE(ResearchShown(Demand(view, "UnDevelop")));
}

TEST_F(EquipRecipeTest, ARecipeAboveTheCafeLevelAndAnIdOfNoDish) {
    World(2, 11);
    CoffeeBuildEquipRecipeView* view = Open(70);
    EXPECT_EQ(Selected(view), 70u);
    EXPECT_TRUE(ResearchShown(Demand(view, "Developing")));
    EXPECT_EQ(ResearchText(Demand(view, "stage_text")), "Cafe level 7 needed");
    EXPECT_FALSE(ResearchShown(Demand(view, "Develop")));

    CoffeeBuildEquipRecipeView* other = Open(999);
    EXPECT_EQ(Chosen(other), 3u) << "no such dish: the first tab";
}

TEST_F(EquipRecipeTest, TheDemandButtonRefusesWithTheMissingItemsOrTheCoinsAndSendsWhenAllIsMet) {
    World(2, 11, 0, 0, 1, 0);
    CoffeeBuildEquipRecipeView* view = Open(60);
    Press(Demand(view, "DemandButton"));
    Step([] { return false; }, 0.2f);
    EXPECT_EQ(OkBox(), "Missing: \"Flour\"");
    UIManager::GetInstance()->Close(MsgBoxOkView::VIEW_NAME);

    // Exactly the two flours asked for.
    ModelManager::GetRequired<UserDataModel>()->GetPBItem(kItem, 901)->num = 2;
    Press(Demand(view, "DemandButton"));
    Step([] { return false; }, 0.2f);
    EXPECT_EQ(OkBox(), "Not enough coins");
    ASSERT_TRUE(testsupport::FenceRequests(mServer));
    EXPECT_TRUE(Frames("PBCafeRecipeResearchREQ").empty());

    auto update = std::make_shared<pb::PBUpdateResourceNOTIFY>();
    auto coin = std::make_shared<pb::PBResourceData>();
    coin->type = 6;
    coin->id = 4;
    coin->value = 30;
    update->resource = {coin};
    ModelManager::GetRequired<UserDataModel>()->OnPBUpdateResourceNOTIFY(update);
    Press(Demand(view, "DemandButton"));
    ASSERT_TRUE(StepUntilEvent([&] { return !Frames("PBCafeRecipeResearchREQ").empty(); }));
    auto req = pb::Decode<pb::PBCafeRecipeResearchREQ>(Frames("PBCafeRecipeResearchREQ").front()->payload.value());
    ASSERT_TRUE(req.Ok());
    EXPECT_EQ(req.value->eGroupId, 1);
    EXPECT_EQ(req.value->recipeId, 60);
}

TEST_F(EquipRecipeTest, ARunningResearchCountsDownToItsResultAndTheCollectedResultKeepsTheChoice) {
    World(2, 11, 60, 3);
    CoffeeBuildEquipRecipeView* view = Open(60);
    EXPECT_TRUE(ResearchShown(Device(view, "MoneyBuyTime")));
    // 0.2 s of frames have passed: the tick shows the 2.8 s left, truncated.
    EXPECT_EQ(ResearchText(Device(view, "TimeText")), "00:00:02");
    EXPECT_EQ(ResearchText(Device(view, "BuyTimeCostText")), "2") << "one started minute at 2";
    EXPECT_TRUE(ResearchShown(Demand(view, "Developing")));
    EXPECT_EQ(ResearchText(Demand(view, "stage_text")), "00:00:02");
    // Recipe 70 waits while 60 occupies the oven: the busy offer (but 70 is above the level, so
    // it says why); the owned dish shows the cabinet.
    // The speed-up asks first (text 667) and sends only on a yes.
    Press(Device(view, "MoneyBuyTime"));
    Step([] { return false; }, 0.2f);
    UILogicView* box = UIManager::GetInstance()->FindView(MsgBoxView::VIEW_NAME);
    ASSERT_NE(box, nullptr);
    const auto* ask = std::any_cast<MsgBoxView::ParamData>(&box->externParam);
    ASSERT_NE(ask, nullptr);
    EXPECT_EQ(ask->mMsg, "Finish for 2?");
    Global::SafelyInvoke(ask->callback, true);
    ASSERT_TRUE(StepUntilEvent([&] { return !Frames("PBCafeAccelerateResearchREQ").empty(); }));

    // The countdown ends: "DevelopFinished" and text 666 without a server word.
    mNow += 4;
    Step([] { return false; }, 3.5f);
    EXPECT_TRUE(ResearchShown(Demand(view, "DevelopFinished")));
    EXPECT_FALSE(ResearchShown(Device(view, "MoneyBuyTime")));
    EXPECT_EQ(ResearchText(Device(view, " StageText")), "Done!");

    Press(Demand(view, "Finish_Button"));
    ASSERT_TRUE(StepUntilEvent([&] { return !Frames("PBCafeGetResearchResultREQ").empty(); }));
    // The reply (with the dish now owned) keeps dish 60 selected.
    auto add = std::make_shared<pb::PBFoodAddNOTIFY>();
    auto food = std::make_shared<pb::PBCafeFood>();
    food->fGroupId = 60;
    food->foodId = 601;
    add->food = food;
    ModelManager::GetRequired<UserDataModel>()->OnPBFoodAddNOTIFY(add);
    auto gone = std::make_shared<pb::PBRecipeRemoveNOTIFY>();
    gone->id = 60;
    ModelManager::GetRequired<UserDataModel>()->OnPBRecipeRemoveNOTIFY(gone);
    pb::PBCafeGetResearchResultACK reply;
    reply.equipment = std::make_shared<pb::PBCafeEquipment>();
    reply.equipment->eGroupId = 1;
    reply.equipment->equipmentId = 11;
    Deliver(reply);
    EXPECT_EQ(Selected(view), 60u);
    EXPECT_EQ(view->GetFoodItem()->GetCurrentSelectedFoodData()->GetDataUse(), CoffeeBuildFoodData::DataUse::HaveServerFood);
    EXPECT_TRUE(ResearchShown(Demand(view, "UnDevelop")));
}

TEST_F(EquipRecipeTest, AnotherRecipeOnTheOvenGivesTheBusyOfferAndUnlockingSendsItsRequest) {
    World(8, 11, 70, 100);
    CoffeeBuildEquipRecipeView* view = Open(60);
    EXPECT_TRUE(ResearchShown(Demand(view, "Develop")));
    EXPECT_EQ(ResearchText(Demand(view, "DemandButton_Text")), "Busy");
    EXPECT_FALSE(ResearchShown(Demand(view, "Red")));
    EXPECT_EQ(view->GetDemandItem()->GetCostItemCount(), 1u);

    // The grill opens at 9: at 8 its card says so. The mixer can be bought.
    ChooseTab(view, 3);
    EXPECT_TRUE(ResearchShown(Device(view, "MoneyBuyEquip")));
    EXPECT_EQ(ResearchText(Device(view, "MoneyBuyEquipText")), "<color=#FF0000>100</color>") << "no coins";
    Press(Device(view, "ButtonBuyEquip"));
    ASSERT_TRUE(StepUntilEvent([&] { return !Frames("PBCafeUnlockEquipmentREQ").empty(); }));
    auto req = pb::Decode<pb::PBCafeUnlockEquipmentREQ>(Frames("PBCafeUnlockEquipmentREQ").front()->payload.value());
    ASSERT_TRUE(req.Ok());
    EXPECT_EQ(req.value->eGroupId, 3);
}

}  // namespace
