// The sell menu and its dish picker on their committed templates inside the cafe root view: the
// slots, the tag totals, the operate points, the popularity button, the picker's list and its
// save, with the requests read from the loopback game server.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/TimeUtil.h"
#include "engine/assets/Instantiate.h"
#include "engine/assets/Template.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "features/cafe/model/CoffeeBuildModuleFood.h"
#include "features/cafe/model/CoffeeBuildModuleMenu.h"
#include "features/cafe/views/CafeViewFixture.h"
#include "features/cafe/views/CoffeeBuildFoodTagItem.h"
#include "features/cafe/views/CoffeeBuildSellMenuDishNodeData.h"
#include "features/cafe/views/CoffeeBuildSellMenuInventoryView.h"
#include "features/cafe/views/CoffeeBuildSellMenuPowerComfirm.h"
#include "features/cafe/views/CoffeeBuildSellMenuView.h"
#include "features/cafe/views/CoffeeBuildSellView.h"
#include "features/cafe/views/CoffeeFilterCallBackData.h"
#include "support/TempDir.h"
#include "ui/framework/UILogicView.h"
#include "ui/layers/BubbleTipsModel.h"
#include "ui/lists/NormalCircleList.h"
#include "ui/widgets/MsgBoxView.h"
#include "support/ViewPackage.h"

namespace {

using namespace cafetest;
using testsupport::UInt32s;
using SellMenuFoodType = CoffeeBuildConfig::FoodType;

// Each test calls Open first: mSell and mPicker are null until then. After that a test presses
// named nodes, steps frames, and checks three places: the views, the pending bubble tips and the
// requests the server recorded.
class SellMenuTest : public CafeViewTest {
protected:
    // The rows are small enough to work out by hand. Groups 10, 20 and 30 are main courses (type
    // 2) holding Cake, Salad and Roast at prices 100, 60 and 500 and costs 5, 3 and 11. Group 40
    // is Tea, the single dish of type 3. The expected figures in the tests derive from these
    // numbers, so a changed row changes several tests.
    void AddTables(testsupport::TableFixture& tables) override {
        // FOOD: 2 id, 3 txt_name, 5 level, 7 price, 8 food_tag. FGROUP: 2 id, 3 food_id, 4 food_type, 5 food_cost.
        auto& food = tables.Table("food.bytes");
        // Tag 3 stands twice in Cake's list on purpose: the tag total must then be 2 for this one
        // dish.
        food.AddRow({{2, 101u}, {3, 9101u}, {5, 1u}, {7, 100u}, {8, UInt32s{3, 3}}});
        food.AddRow({{2, 201u}, {3, 9201u}, {5, 1u}, {7, 60u}, {8, UInt32s{1}}});
        food.AddRow({{2, 301u}, {3, 9301u}, {5, 1u}, {7, 500u}, {8, UInt32s{2}}});
        food.AddRow({{2, 401u}, {3, 9401u}, {5, 1u}, {7, 40u}, {8, UInt32s{1}}});
        auto& group = tables.Table("fgroup.bytes");
        group.AddRow({{2, 10u}, {3, UInt32s{101}}, {4, 2u}, {5, 5u}});
        group.AddRow({{2, 20u}, {3, UInt32s{201}}, {4, 2u}, {5, 3u}});
        // Roast's cost of 11 is one above the 10 operate points, so it cannot be afforded even on
        // an empty menu.
        group.AddRow({{2, 30u}, {3, UInt32s{301}}, {4, 2u}, {5, 11u}});
        group.AddRow({{2, 40u}, {3, UInt32s{401}}, {4, 3u}, {5, 1u}});
        // OPERATE: 2 id, 3 level, 5 operate. FOODTAG: 1 type, 2 id, 3 txt_tag_name. POPULAR: 2 id.
        tables.Table("operate.bytes").AddRow({{2, 1u}, {3, 1u}, {5, 10u}});
        // One row per tag gives the menu its three tag items, whether or not a dish on the menu
        // carries the tag.
        for (uint32_t tag : {1u, 2u, 3u}) tables.Table("foodtag.bytes").AddRow({{1, 1u}, {2, tag}, {3, 950u + tag}});
        // Id 7 is the popularity that the count-down test names in its status messages.
        tables.Table("popular.bytes").AddRow({{2, 7u}, {3, 970u}});
        tables.Text(9101, "Cake").Text(9201, "Salad").Text(9301, "Roast").Text(9401, "Tea");
        tables.Text(377, "Menu changed").Text(378, "First dish on the menu").Text(379, "The menu is empty");
        tables.Text(117, "Current").Text(262, "Main courses").Text(388, "Add a main course");
        tables.Text(625, "Not enough operate points").Text(47, "Go out").Text(409, "Start");
    }
    // Level 1 matches the level of the OPERATE row, and this is where the 10 points shown in the
    // tests come from.
    void SetUp() override {
        CafeViewTest::SetUp();
        auto info = std::make_shared<pb::PBRoleInfoNOTIFY>();
        info->operationLevel = 1;
        ModelManager::GetRequired<UserDataModel>()->OnPBRoleInfoNOTIFY(info);
    }
    // The player's dishes (groups 10, 20, 30 of type 2 and 40 of type 3) and menu (type, group),
    // then the sell view and the picker built from their templates as the root view files them.
    void Open(const std::vector<std::pair<int32_t, int32_t>>& menu) {
        // The dishes and the menu reach the user model before any view is built, so the views open
        // on filled models.
        auto init = std::make_shared<pb::PBFoodInitNOTIFY>();
        for (auto [group, food] : std::vector<std::pair<int32_t, int32_t>>{{10, 101}, {20, 201}, {30, 301}, {40, 401}}) {
            // The status is left at the message's default, which the views treat as new. A test
            // that needs a dish already seen has to set OPENED itself.
            auto d = std::make_shared<pb::PBCafeFood>();
            d->fGroupId = group;
            d->foodId = food;
            init->foods.push_back(d);
        }
        for (auto [type, group] : menu) {
            auto slot = std::make_shared<pb::PBCafeMenuFood>();
            slot->type = type;
            slot->fGroupId = group;
            init->menu.push_back(slot);
        }
        ModelManager::GetRequired<UserDataModel>()->OnPBFoodInitNOTIFY(init);
        mCafe->SetPBCafeData(std::make_shared<pb::PBCafeData>());
        engine::GameObject* panel = Find(mDialogObj, "PanelContainer");
        auto sell = std::make_shared<CoffeeBuildSellView>(Build("UICafe_Menu", panel), mDialog, 2301);
        // Only a raw pointer is kept, so the view must stay alive through the shared pointer
        // handed to AddMenuView. The same goes for mPicker below.
        mSell = sell.get();
        mDialog->AddMenuView(sell);
        // The picker is constructed with mSell, so the sell view has to exist before it.
        auto picker = std::make_shared<CoffeeBuildSellMenuInventoryView>(Build("UICafe_Inventory", panel), mSell, 66);
        mPicker = picker.get();
        mDialog->AddMenuView(picker);
        // Only the sell view is opened here. The picker stays inactive until a slot is pressed.
        mDialog->OpenMenuView<CoffeeBuildSellView>();
        Frames();
        // Whatever was recorded while the views opened is dropped, so that a test finds only the
        // entries it caused.
        testsupport::Journal::Clear();
    }
    // The object is returned inactive, since opening the view is what should show it. EXPECT_NE is
    // used because gtest's ASSERT macros only work in functions returning void.
    engine::GameObject* Build(const std::string& name, engine::GameObject* parent) {
        engine::GameObject* tmpl =
            engine::Template::LoadText(testsupport::ViewPackage::WithSampleAssets(mPackaged, testsupport::SourceFile("data/Assets/ui/" + name + ".json")), "ui/" + name + ".json");
        EXPECT_NE(tmpl, nullptr) << name;
        engine::GameObject* go = engine::Instantiate(tmpl, parent->transform(), false);
        go->SetActive(false);
        return go;
    }
    // The condition is never true, so Step always runs its full 0.3 seconds. The name hides an
    // inherited Frames, which is why the recorded requests are read through the qualified
    // CafeTest::Frames.
    void Frames() { Step([] { return false; }, 0.3f); }
    CoffeeBuildSellMenuView* Menu() { return mSell->GetCoffeeBuildSellMenuView(); }
    // Food types count from 1 and list cells from 0, so MainCourse, type 2, is cell 1.
    engine::GameObject* Slot(SellMenuFoodType type) {
        auto* list = Find(mSell->GetParent(), "Scroll View")->GetComponent<NormalCircleList>();
        return list->GetGameObjectByIndex(static_cast<int32_t>(type) - 1);
    }
    // Cells follow the order of GetFilteredFoodDataList, so an index found in that list can be
    // used here directly. Index 0 is the empty entry.
    engine::GameObject* PickerCell(int32_t index) {
        return Find(mPicker->GetParent(), "PlateNode")->GetComponent<NormalCircleList>()->GetGameObjectByIndex(index);
    }
    // Touches the slot and steps until the picker has laid its cells out.
    void OpenPicker(SellMenuFoodType type) {
        Press(Slot(type));
        Frames();
    }
    // Pressing a cell only selects it; the save button is what commits the choice. The picker must
    // be open and laid out, so OpenPicker comes first.
    void Choose(int32_t index) {
        Press(Find(PickerCell(index), "ItemClickArea"));
        Press(Find(mPicker->GetParent(), "ButtonSave"));
        Frames();
    }
    // The same shared object is handed out on each call, so tests can compare dishes by pointer,
    // as in list[1] == Owned(20).
    std::shared_ptr<CoffeeBuildFoodData> Owned(uint32_t group) {
        return mCafe->GetModuleComponent<CoffeeBuildModuleFood>()->GetCoffeeBuildFoodDataByFGroupId(group);
    }
    // The saves the server got, as (type, group) of each menu food.
    std::vector<std::vector<std::pair<int32_t, int32_t>>> Saves() {
        // A request that fails to decode still adds an empty entry, so it shows up in the
        // comparison instead of vanishing from the count.
        std::vector<std::vector<std::pair<int32_t, int32_t>>> out;
        for (const auto& env : CafeTest::Frames("PBCafeSaveMenuREQ")) {
            auto req = pb::Decode<pb::PBCafeSaveMenuREQ>(*env->payload);
            out.emplace_back();
            if (req.Ok())
                for (const auto& f : req.value->menu) out.back().emplace_back(f->type, f->fGroupId);
        }
        return out;
    }
    static std::vector<std::string> Bubbles() { return ModelManager::GetRequired<BubbleTipsModel>()->GetPendingContents(); }
    // Returns null when no item has the tag, so a test asserts on the result before it reads the
    // item's parent.
    CoffeeBuildFoodTagItem* Tag(uint32_t id) {
        for (CoffeeBuildFoodTagItem* item : Menu()->GetFoodTagItems())
            if (item->GetFoodTag() == id) return item;
        return nullptr;
    }
    int TopPadding() { return Find(mSell->GetParent(), "MenuContainer")->GetComponent<engine::VerticalLayoutGroup>()->padding().top; }
    // Looks at the object's own flag and not at its parents'. A null object counts as inactive.
    static bool Active(engine::GameObject* go) { return go && go->activeSelf(); }

    CoffeeBuildSellView* mSell = nullptr;
    CoffeeBuildSellMenuInventoryView* mPicker = nullptr;
};

// With nothing on the menu every tag total is zero and its item hidden, and the container gets a
// top padding of 48 instead.
TEST_F(SellMenuTest, AnEmptyMenuHidesEveryTagTotalAndPadsTheContainer) {
    Open({});
    ASSERT_EQ(Menu()->GetFoodTagItems().size(), 3u);
    for (CoffeeBuildFoodTagItem* item : Menu()->GetFoodTagItems()) EXPECT_FALSE(Active(item->GetParent())) << item->GetFoodTag();
    EXPECT_EQ(TopPadding(), 48);
    // The display shows the player's operate points, not the summed cost.
    EXPECT_EQ(TextOf(Find(Menu()->GetPowerComfirm()->GetParent(), "Text_Ope_Value")), "10");
    EXPECT_TRUE(Active(Find(Slot(SellMenuFoodType::MainCourse), "ItemIconAdd")));
    EXPECT_EQ(TextOf(Find(Slot(SellMenuFoodType::MainCourse), "TypeText")), "Add a main course");
    EXPECT_FALSE(Active(Find(Slot(SellMenuFoodType::MainCourse), "NameText")));
}

// Cake's tag list {3, 3} gives tag 3 a total of 2 while tag 1 stays at zero and hidden. One
// visible total is enough to bring the padding from 48 down to 0.
TEST_F(SellMenuTest, ADishCarryingATagTwiceCountsTwoAndDropsThePadding) {
    Open({{2, 10}});
    ASSERT_NE(Tag(3), nullptr);
    EXPECT_TRUE(Active(Tag(3)->GetParent()));
    EXPECT_EQ(TextOf(Find(Tag(3)->GetParent(), "PropertyValue")), "2");
    EXPECT_FALSE(Active(Tag(1)->GetParent()));
    EXPECT_EQ(TopPadding(), 0);
    EXPECT_EQ(TextOf(Find(Slot(SellMenuFoodType::MainCourse), "NameText")), "Cake");
    EXPECT_FALSE(Active(Find(Slot(SellMenuFoodType::MainCourse), "ItemIconAdd")));
    // GetCurrent is the summed cost of the menu, here Cake's 5, unlike the text of the same
    // display, which shows the player's points.
    EXPECT_EQ(Menu()->GetPowerComfirm()->GetCurrent(), 5u);
}

// One run of the save test: the menu before, the choice made, and the bubble tip expected
// afterwards.
struct SaveCase {
    std::vector<std::pair<int32_t, int32_t>> menu;  // (type, group)
    int32_t group;                                  // chosen in the main-course picker; 0 the empty entry
    std::string tip;
};

class SellMenuSaveTest : public SellMenuTest, public ::testing::WithParamInterface<SaveCase> {};

// The chosen group is looked up in the picker's own list, picked and saved. The test then checks
// the request, the tip, the hidden picker and the slot's new dish.
TEST_P(SellMenuSaveTest, EachSaveSendsOnlyItsSlotWithTheTipOfWhatTheMenuBecomes) {
    const SaveCase& c = GetParam();
    Open(c.menu);
    OpenPicker(SellMenuFoodType::MainCourse);
    const auto& list = mPicker->GetFilteredFoodDataList();
    int32_t pick = -1;
    // The empty entry is a null pointer in the list, so group 0 matches null and other groups
    // match by object. If nothing matches, pick stays at -1 and the assertion below stops the test
    // before a wrong cell is pressed.
    for (size_t i = 0; i < list.size(); ++i)
        if ((c.group == 0 && !list[i]) || (list[i] && list[i] == Owned(static_cast<uint32_t>(c.group)))) pick = static_cast<int32_t>(i);
    ASSERT_GE(pick, 0);
    Choose(pick);
    // The request travels over the loopback connection, so the test waits up to 3 seconds for it
    // instead of reading at once.
    ASSERT_TRUE(Step([&] { return !Saves().empty(); }, 3));
    // Exactly one request with one pair is expected. In the second case the menu also holds {3,
    // 40}, and that slot must not be sent along. Emptying the slot is sent as group 0.
    EXPECT_EQ(Saves(), (std::vector<std::vector<std::pair<int32_t, int32_t>>>{{{2, c.group}}}));
    EXPECT_EQ(Bubbles(), std::vector<std::string>{c.tip});
    EXPECT_FALSE(Active(mPicker->GetParent())) << "the slot hides the picker";
    EXPECT_EQ(Menu()->GetCoffeeBuildSellMenuDishNodeDataByFoodType(SellMenuFoodType::MainCourse)->GetCoffeeBuildFoodData(),
              c.group ? Owned(static_cast<uint32_t>(c.group)) : nullptr);
}

// The tip depends on the menu before and after: from nothing to Cake it is the first dish, from
// Cake to Salad with Tea still there it is a change, and from Cake alone to the empty entry
// nothing is left.
INSTANTIATE_TEST_SUITE_P(Tips, SellMenuSaveTest,
                         ::testing::Values(SaveCase{{}, 10, "First dish on the menu"},
                                           SaveCase{{{2, 10}, {3, 40}}, 20, "Menu changed"},
                                           SaveCase{{{2, 10}}, 0, "The menu is empty"}));

TEST_F(SellMenuTest, TheRedDotAsksForTheBestPayingDishOfTheTypeUntilThePickerWasSeen) {
    Open({{2, 20}, {3, 40}});
    // Main courses: the slot sells at 60 while Cake fits at 100 (Roast costs 11 of 10 points).
    EXPECT_TRUE(Active(Find(Slot(SellMenuFoodType::MainCourse), "Red")));
    // Refreshments: Tea is the only one, on the menu.
    EXPECT_FALSE(Active(Find(Slot(SellMenuFoodType::RefreshMents), "Red")));
    // Desserts: none owned, nothing better to offer.
    EXPECT_FALSE(Active(Find(Slot(SellMenuFoodType::Dessert), "Red")));
    // Closing the picker of a type marks it read.
    OpenPicker(SellMenuFoodType::MainCourse);
    Press(Find(mPicker->GetParent(), "ButtonBack"));
    Frames();
    EXPECT_TRUE(ModelManager::GetRequired<UserPrefsModel>()->GetMenuReadState(SellMenuFoodType::MainCourse));
    // The slot still sells Salad at 60 with Cake available at 100, so it is the stored read state
    // alone that turns the dot off.
    EXPECT_FALSE(Active(Find(Slot(SellMenuFoodType::MainCourse), "Red")));
}

// The same update call takes the button through three states: running (cur_popular with an end
// time ahead), offered (popular_ia set as well) and ended (an end time in the past).
TEST_F(SellMenuTest, ARunningPopularityCountsDownOnTheButton) {
    Open({});
    auto ack = std::make_shared<pb::PBCafeBusinessStatusACK>();
    ack->cur_popular = 7;
    // popular_time is the moment of the end in UTC seconds, not a length. 3661 is one hour, one
    // minute and one second, so each part of the figure reads 01.
    ack->popular_time = static_cast<int32_t>(TimeUtil::GetUtcNowTimestamp() + 3661);
    Business()->UpdateBusinessStatusACK(ack);
    engine::GameObject* button = Menu()->GetButtonPopular();
    EXPECT_TRUE(Active(button));
    // No frame is stepped between the update and this check: the update writes the first figure
    // itself and does not wait for the timer.
    EXPECT_EQ(TextOf(Find(button, "Text")), "01:01:01");
    // It counts down: the next figure is a little less (the timer runs on real time, which a
    // loaded machine stretches).
    ASSERT_TRUE(Step([&] { return TextOf(Find(button, "Text")) != "01:01:01"; }, 2.0f));
    // The length is checked before the text is cut up, since the fixed positions below assume
    // HH:MM:SS. For example 01:01:00 gives 3600 + 60 + 0 = 3660.
    const std::string next = TextOf(Find(button, "Text"));
    ASSERT_EQ(next.size(), 8u) << next;
    EXPECT_EQ(next.substr(0, 4), "01:0") << next;
    const int left = std::stoi(next.substr(0, 2)) * 3600 + std::stoi(next.substr(3, 2)) * 60 + std::stoi(next.substr(6, 2));
    EXPECT_LT(left, 3661);
    // 3650 is 01:00:50, which leaves room for about eleven seconds of delay.
    EXPECT_GE(left, 3650);

    // One offered and not running: the start label and no count-down, whatever runs.
    auto offered = std::make_shared<pb::PBCafeBusinessStatusACK>();
    offered->popular_ia = 7;
    offered->cur_popular = 7;
    // The end time is the same one, still ahead, so the switch to the start label can only come
    // from popular_ia.
    offered->popular_time = ack->popular_time;
    Business()->UpdateBusinessStatusACK(offered);
    EXPECT_EQ(TextOf(Find(button, "Text")), "Start");
    // The wait is longer than one second, so a timer still running would have replaced the label
    // by now.
    Step([] { return false; }, 1.2f);
    EXPECT_EQ(TextOf(Find(button, "Text")), "Start");

    // One that ended hides the button.
    auto ended = std::make_shared<pb::PBCafeBusinessStatusACK>();
    ended->cur_popular = 7;
    ended->popular_time = static_cast<int32_t>(TimeUtil::GetUtcNowTimestamp() - 5);
    Business()->UpdateBusinessStatusACK(ended);
    EXPECT_FALSE(Active(button));
}

TEST_F(SellMenuTest, ThePickerOfAFilledSlotLeadsWithTheEmptyEntryThenTheSlotsDish) {
    Open({{2, 20}});
    // A new dish is labelled new rather than current.
    Owned(20)->SetStatus(pb::PBEFoodStatus::OPENED);
    OpenPicker(SellMenuFoodType::MainCourse);
    const auto& list = mPicker->GetFilteredFoodDataList();
    // Four entries: the empty one and the three main courses. Tea is of another type and left out.
    ASSERT_EQ(list.size(), 4u);
    EXPECT_EQ(list[0], nullptr);
    EXPECT_EQ(list[1], Owned(20));
    // Opening the picker preselects the dish the slot holds, so saving at once would choose it
    // again.
    EXPECT_EQ(mPicker->GetCurrentSelectedFoodData(), Owned(20));
    EXPECT_EQ(TextOf(Find(PickerCell(1), "LabelText")), "Current");
    EXPECT_TRUE(Active(Find(PickerCell(1), "Selected")));
    EXPECT_FALSE(Active(Find(PickerCell(0), "Selected")));
    // The details have two panels, RecipeInfo for a dish and RecipeInfo_0 for the empty entry, and
    // one of them is active at a time.
    EXPECT_TRUE(Active(Find(mPicker->GetParent(), "RecipeInfo")));
    EXPECT_FALSE(Active(Find(mPicker->GetParent(), "RecipeInfo_0")));
    EXPECT_EQ(TextOf(Find(Find(mPicker->GetParent(), "RecipeInfo"), "NameText")), "Salad");
    EXPECT_EQ(TextOf(Find(mPicker->GetParent(), "TitleText")), "Main courses");
    // As on the sell menu, the figure is the player's 10 points and not Salad's cost of 3.
    EXPECT_EQ(TextOf(Find(mPicker->GetPowerComfirm()->GetParent(), "Text_Ope_Value")), "10");
}

// The mirror of the filled slot: with no dish to lead with, the selection falls on cell 0 and the
// details switch to the empty panel.
TEST_F(SellMenuTest, ThePickerOfAnEmptySlotSelectsTheEmptyEntry) {
    Open({});
    OpenPicker(SellMenuFoodType::MainCourse);
    EXPECT_EQ(mPicker->GetCurrentSelectedFoodData(), nullptr);
    EXPECT_TRUE(Active(Find(PickerCell(0), "Selected")));
    EXPECT_TRUE(Active(Find(mPicker->GetParent(), "RecipeInfo_0")));
    EXPECT_FALSE(Active(Find(mPicker->GetParent(), "RecipeInfo")));
}

// Roast costs 11 against 10 points, so the save button opens a message box and the choice is not
// committed.
TEST_F(SellMenuTest, ADishAboveTheOperatePointsAsksToGoOutAndSavesNothing) {
    Open({});
    OpenPicker(SellMenuFoodType::MainCourse);
    const auto& list = mPicker->GetFilteredFoodDataList();
    int32_t roast = -1;
    for (size_t i = 1; i < list.size(); ++i)
        if (list[i] == Owned(30)) roast = static_cast<int32_t>(i);
    ASSERT_GT(roast, 0);
    Choose(roast);
    UILogicView* view = UIManager::GetInstance()->FindView(MsgBoxView::VIEW_NAME);
    ASSERT_NE(view, nullptr);
    // The pointer form of any_cast gives null for another type instead of throwing, so the
    // assertion below can report it.
    const auto* box = std::any_cast<MsgBoxView::ParamData>(&view->externParam);
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->mMsg, "Not enough operate points");
    EXPECT_EQ(box->mYesStr, "Go out");
    // The answer is given by running the box's callbacks with true, without pressing a button in
    // the box.
    for (const auto& c : box->callback.callables()) c.fn(true);
    EXPECT_EQ(ModelManager::GetRequired<BubbleTipsModel>()->GetPendingContents().size(), 1u) << "the outings' lock tip";
    // A save that must not happen cannot be waited for, so half a second is given for one to
    // arrive.
    Step([] { return false; }, 0.5f);
    EXPECT_TRUE(Saves().empty());
    EXPECT_TRUE(Active(mPicker->GetParent()));
}

// The picker is closed three times: with Tea as the one new dish, with three new main courses, and
// with nothing new left, which must send nothing.
TEST_F(SellMenuTest, ClosingThePickerReportsItsNewDishesReadInOneRequest) {
    Open({{3, 40}});
    OpenPicker(SellMenuFoodType::RefreshMents);
    Press(Find(mPicker->GetParent(), "ButtonBack"));
    ASSERT_TRUE(Step([&] { return !CafeTest::Frames("PBCafeFoodReadREQ").empty(); }, 3));
    // Only the type's dishes are in the list: Tea alone here.
    auto req = pb::Decode<pb::PBCafeFoodReadREQ>(*CafeTest::Frames("PBCafeFoodReadREQ")[0]->payload);
    ASSERT_TRUE(req.Ok());
    ASSERT_EQ(req.value->foods.size(), 1u);
    EXPECT_EQ(req.value->foods[0]->fGroupId, 40);

    OpenPicker(SellMenuFoodType::MainCourse);
    Press(Find(mPicker->GetParent(), "ButtonBack"));
    ASSERT_TRUE(Step([&] { return CafeTest::Frames("PBCafeFoodReadREQ").size() == 2; }, 3));
    auto second = pb::Decode<pb::PBCafeFoodReadREQ>(*CafeTest::Frames("PBCafeFoodReadREQ")[1]->payload);
    ASSERT_TRUE(second.Ok());
    EXPECT_EQ(second.value->foods.size(), 3u);
    // The local dishes change to OPENED too, and this is what keeps the next closing from
    // reporting them again.
    for (uint32_t group : {10u, 20u, 30u}) EXPECT_EQ(Owned(group)->GetStatus(), pb::PBEFoodStatus::OPENED) << group;
    // Read once, they are not reported again.
    OpenPicker(SellMenuFoodType::MainCourse);
    Press(Find(mPicker->GetParent(), "ButtonBack"));
    Step([] { return false; }, 0.5f);
    // The server is fenced before the count is read, so that the check for no third request is
    // made on settled traffic.
    ASSERT_TRUE(testsupport::FenceRequests(mServer));
    EXPECT_EQ(CafeTest::Frames("PBCafeFoodReadREQ").size(), 2u);
}

// The answer asks for type 3 and tag 1, which would be Tea. The picker keeps its slot's type 2 and
// takes over the tag, so Salad is listed.
TEST_F(SellMenuTest, AFilterAnswerKeepsTheSlotsFoodType) {
    Open({});
    OpenPicker(SellMenuFoodType::MainCourse);
    auto answer = std::make_shared<CoffeeFilterCallBackData>();
    answer->isSelect = true;
    answer->selectFoodType = {3};
    answer->selectFoodTag = {1};
    answer->sortType = 2;
    mPicker->OnFilterCallBack(std::any(answer));
    const auto& list = mPicker->GetFilteredFoodDataList();
    ASSERT_EQ(list.size(), 2u) << "the empty entry and Salad, the main course with tag 1";
    EXPECT_EQ(list[1], Owned(20));
    // A cancelled filter changes nothing.
    answer->isSelect = false;
    answer->selectFoodTag = {3};
    mPicker->OnFilterCallBack(std::any(answer));
    EXPECT_EQ(mPicker->GetFilteredFoodDataList().size(), 2u);
}

TEST_F(SellMenuTest, ChoosingTheSlotsOwnDishAgainSendsNothing) {
    Open({{2, 20}});
    OpenPicker(SellMenuFoodType::MainCourse);
    // Cell 1 is the slot's own dish, which follows the empty entry. Saving it closes the picker as
    // usual, but with no request and no tip.
    Choose(1);
    Step([] { return false; }, 0.5f);
    EXPECT_TRUE(Saves().empty());
    EXPECT_TRUE(Bubbles().empty());
    EXPECT_EQ(Menu()->GetCoffeeBuildSellMenuDishNodeDataByFoodType(SellMenuFoodType::MainCourse)->GetCoffeeBuildFoodData(), Owned(20));
    EXPECT_FALSE(Active(mPicker->GetParent()));
}

}  // namespace
