// The dish level list, the unlock and upgrade pop-up and the auto-upgrade pop-up on their
// committed templates, over the cafe model's real dish records; requests through the loopback
// game server.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/global/TemplateConst.h"
#include "engine/assets/Instantiate.h"
#include "engine/assets/Template.h"
#include "engine/ui/Text.h"
#include "features/cafe/CafeFixture.h"
#include "features/cafe/model/CoffeeBuildModuleFood.h"
#include "features/cafe/views/CoffeeBuildDishAutoUpgradeView.h"
#include "features/cafe/views/CoffeeBuildDishUpgradePopupFoodItem.h"
#include "features/cafe/views/CoffeeBuildDishUpgradePopupView.h"
#include "features/cafe/views/CoffeeBuildLevelInfoNodeView.h"
#include "support/TempDir.h"
#include "ui/framework/UILogicView.h"
#include "ui/input/EventTriggerClick.h"
#include "ui/widgets/GameActor.h"
#include "ui/widgets/MsgBoxOkView.h"
#include "support/ViewPackage.h"

namespace {

using namespace cafetest;
using testsupport::UInt32s;
using engine::GameObject;
using ParamData = CoffeeBuildDishUpgradePopupView::CoffeeBuildDishUpgradePopupViewParamData;
// The item type shared by the cost columns of the tables, the item rows and the bag entries. All
// three must carry it for a cost to match what the player holds.
constexpr uint32_t kItem = TemplateConst::ITEM;

// Accepts null and gives null back, so lookups can be nested to search by name inside a named
// node. A missing outer node then ends as a failed expectation, not a crash.
GameObject* Find(GameObject* under, const std::string& name) {
    engine::Transform* t = under ? GameActor::FindChildTransform(under->transform(), name) : nullptr;
    return t ? t->gameObject() : nullptr;
}
std::string TextOf(GameObject* go) {
    auto* text = go ? go->GetComponent<engine::Text>() : nullptr;
    return text ? text->text() : "<none>";
}
// Reads only the object's own flag, so a node counts as active even when a parent is switched off.
// A missing node counts as inactive, so a misspelt name also satisfies an EXPECT_FALSE.
bool Active(GameObject* go) { return go && go->activeSelf(); }

class DishPopupTest : public CafeTest {
protected:
    void AddTables(testsupport::TableFixture& tables) override {
        // FOOD: 2 id, 3 txt_name, 5 level, 6 cook_time, 7 price, 8 food_tag, 12 level_exp, 17-19 levelup
        // type/id/num, 20 levelup_cash, 21 show_next_unlock, 31 is_auto.
        auto& food = tables.Table("food.bytes");
        food.AddRow({{2, 501u}, {3, 9501u}, {5, 1u}, {6, 2.5f}, {7, 10u}, {8, UInt32s{1, 2}}, {12, 10u}, {21, UInt32s{0, 60}}});
        // The cost of a raise sits on the row of the level being left: going from 502 to 503 takes
        // the 100 proficiency and the five of each item given here.
        food.AddRow({{2, 502u}, {3, 9501u}, {5, 2u}, {6, 10.0f}, {7, 20u}, {8, UInt32s{2}}, {12, 100u}, {17, UInt32s{kItem, kItem}},
                     {18, UInt32s{901, 902}}, {19, UInt32s{5, 5}}});
        food.AddRow({{2, 503u}, {3, 9501u}, {5, 3u}, {7, 30u}, {12, 100u}});
        // The last entry of group 50's food list, so a dish on this row has no level left to
        // reach.
        food.AddRow({{2, 504u}, {3, 9501u}, {5, 4u}, {7, 40u}});
        food.AddRow({{2, 601u}, {3, 9601u}, {5, 1u}});
        food.AddRow({{2, 701u}, {3, 9701u}, {5, 1u}});
        food.AddRow({{2, 801u}, {3, 9801u}, {5, 1u}});
        // FGROUP: 2 id, 3 food_id, 4 food_type, 10 unlock_food, 11-13 unlock type/id/num, 17 unlock_cash.
        auto& group = tables.Table("fgroup.bytes");
        group.AddRow({{2, 50u}, {3, UInt32s{501, 502, 503, 504}}, {4, 2u}});
        // Four requirements: 50 at 1 and 2 (met by the owned level 2), 50 at 3 and 70 at 1 (unmet).
        group.AddRow({{2, 60u}, {3, UInt32s{601}}, {4, 2u}, {10, UInt32s{501, 502, 503, 701}}});
        group.AddRow({{2, 70u}, {3, UInt32s{701}}, {4, 2u}});
        // This recipe asks for items and coins and names no dishes, unlike 60, so it opens on the
        // cost panel and not on the requirement list.
        group.AddRow({{2, 80u}, {3, UInt32s{801}}, {4, 2u}, {11, UInt32s{kItem, kItem}}, {12, UInt32s{901, 902}}, {13, UInt32s{1, 1}},
                      {17, 30u}});
        tables.Table("item.bytes").AddRow({{1, kItem}, {2, 901u}, {3, 9901u}});
        tables.Table("item.bytes").AddRow({{1, kItem}, {2, 902u}, {3, 9902u}});
        for (uint32_t tag : {1u, 2u}) tables.Table("foodtag.bytes").AddRow({{1, 1u}, {2, tag}, {3, 950u + tag}});
        tables.Text(9501, "Cake").Text(9601, "Pie").Text(9701, "Tart").Text(9801, "Soup").Text(9901, "Flour").Text(9902, "Sugar");
        tables.Text(141, "s").Text(143, "Lv").Text(115, "Upgrade").Text(116, "Develop").Text(511, "Missing: {0}");
        tables.Text(512, "Not skilled enough").Text(513, "Not enough coins").Text(157, "Still locked");
    }
    void TearDown() override {
        // The dialogs go before the fixture's own teardown. Their callbacks capture this fixture,
        // so they must not outlive it.
        for (GameObject* go : mMade)
            if (go) engine::DestroyImmediate(go);
        CafeTest::TearDown();
    }
    // The player's dish of group 50 at a level with a proficiency, recipes 60 and 80, and a bag.
    void World(int32_t food, int32_t proficiency, const std::vector<std::pair<uint32_t, uint32_t>>& bag = {}) {
        auto user = ModelManager::GetRequired<UserDataModel>();
        UserDataModel::PBItemList_t items;
        // Incremented before use, so bag items get 701, 702 and so on. An item that a test adds by
        // hand needs an id outside that run, such as 801.
        uint32_t sid = 700;
        for (auto [id, num] : bag) {
            auto item = std::make_shared<pb::PBItem>();
            item->sid = ++sid;
            item->itemType = kItem;
            item->id = id;
            item->num = num;
            items.push_back(item);
        }
        if (!items.empty()) user->OnPBItemAdd(items);
        auto init = std::make_shared<pb::PBFoodInitNOTIFY>();
        // Zero means the player owns no dish of group 50, and the dish list is sent empty.
        if (food) {
            auto d = std::make_shared<pb::PBCafeFood>();
            d->fGroupId = 50;
            d->foodId = food;
            d->proficiency = proficiency;
            init->foods.push_back(d);
        }
        // Known but not yet developed. Group 70 is in neither list, which is what leaves the last
        // requirement of recipe 60 unmet.
        init->recipes = {60, 80};
        user->OnPBFoodInitNOTIFY(init);
        mCafe->SetPBCafeData(std::make_shared<pb::PBCafeData>());
    }
    std::shared_ptr<CoffeeBuildFoodData> Dish(uint32_t group) {
        return mCafe->GetModuleComponent<CoffeeBuildModuleFood>()->GetCoffeeBuildFoodDataByFGroupId(group);
    }
    // Builds either dialog the way the tests need it: the view's name picks the template file, the
    // view is added to a fresh copy of it, and Init hands over the dish and a callback. Both views
    // take the same parameter type. The null check is an EXPECT because gtest's ASSERT macros
    // cannot be used in a function that returns a value.
    template <class T>
    T* OpenDialog(const std::string& name, std::shared_ptr<CoffeeBuildFoodData> dish) {
        GameObject* tmpl = engine::Template::LoadText(testsupport::ViewPackage::WithSampleAssets(mPackaged, testsupport::SourceFile("data/Assets/ui/" + name + ".json")), "ui/" + name + ".json");
        EXPECT_NE(tmpl, nullptr);
        GameObject* go = engine::Instantiate(tmpl, nullptr, false);
        mMade.push_back(go);
        T* view = go->AddComponent<T>();
        auto param = std::make_shared<ParamData>();
        param->data = std::move(dish);
        // Counts closings, so a test can tell one callback from none or from two.
        param->callback = DelegateUtils::VoidDelegate([this] { ++mClosed; });
        view->Init(std::any(param));
        return view;
    }
    // Calls the click handler directly with default event data, without any hit test, so a button
    // that is hidden or covered still reacts. A failed ASSERT here leaves only this helper, and
    // the calling test goes on.
    void Press(GameObject* go) {
        ASSERT_NE(go, nullptr);
        auto* click = go->GetComponent<EventTriggerClick>();
        ASSERT_NE(click, nullptr) << go->name();
        // The condition never holds, so this is a plain wait of 0.6 s before each click.
        Step([] { return false; }, 0.6f);
        engine::PointerEventData data;
        click->OnPointerClick(data);
    }
    static std::string Box() {
        UILogicView* view = UIManager::GetInstance()->FindView(MsgBoxOkView::VIEW_NAME);
        const auto* box = view ? std::any_cast<MsgBoxOkView::ParamData>(&view->externParam) : nullptr;
        return box ? box->mMsg : "<none>";
    }

    // The count texts of the cost items shown.
    static std::vector<std::string> Counts(CoffeeBuildDishUpgradePopupView* pop) {
        GameObject* costs = Find(pop->gameObject(), "CostItemNode");
        std::vector<std::string> counts;
        for (int i = 0; i < costs->transform()->childCount(); ++i) {
            GameObject* item = costs->transform()->GetChild(i)->gameObject();
            // Inactive children are skipped, so only entries the player would see are compared, in
            // child order.
            if (item->activeSelf()) counts.push_back(TextOf(Find(item, "ItemCount")));
        }
        return counts;
    }

    std::vector<GameObject*> mMade;
    int mClosed = 0;
};

TEST_F(DishPopupTest, TheLevelListMarksWhereTheOwnedDishStands) {
    World(502, 35);
    auto* pop = OpenDialog<CoffeeBuildDishAutoUpgradeView>(CoffeeBuildDishAutoUpgradeView::VIEW_NAME, Dish(50));
    std::vector<CoffeeBuildDishUpgradePopupFoodItem*> rows = pop->GetLevelInfoNodeView()->GetFoodItems();
    ASSERT_EQ(rows.size(), 4u);
    // Levels above the owned one are grey. With level 2 owned, indexes 0 and 1 are lit, 2 and 3
    // are grey, and only index 1 is selected.
    const bool gray[] = {false, false, true, true};
    for (size_t i = 0; i < rows.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(TextOf(Find(rows[i]->GetParent(), "LevelText")), std::to_string(i + 1));
        EXPECT_EQ(rows[i]->GetIsGray(), gray[i]);
        EXPECT_EQ(rows[i]->GetIsSelected(), i == 1);
    }
    // The two rows cover both number forms: 2.5 keeps its fraction, while 10.0 is written without
    // one. The "s" is text 141.
    EXPECT_EQ(TextOf(Find(Find(rows[0]->GetParent(), "TimeTextNode"), "TimeValueText")), "2.5s");
    EXPECT_EQ(TextOf(Find(Find(rows[1]->GetParent(), "TimeTextNode"), "TimeValueText")), "10s");
    // Level 1 reveals group 60 (the zero entry skipped); level 2 reveals nothing.
    EXPECT_EQ(rows[0]->GetShowItemCount(), 1u);
    EXPECT_TRUE(Active(Find(rows[0]->GetParent(), "Line4")));
    EXPECT_FALSE(Active(Find(rows[1]->GetParent(), "Line4")));
    EXPECT_EQ(rows[0]->GetFoodTagCount(), 2u);

    // Again: one set of rows, and each row one set of tags and revealed groups.
    pop->SetData(Dish(50));
    // Fetched again because refilling the list may have replaced the row objects behind the old
    // pointers.
    rows = pop->GetLevelInfoNodeView()->GetFoodItems();
    ASSERT_EQ(rows.size(), 4u);
    Step([] { return false; }, 0.1f);
    int shown = 0;
    GameObject* list = Find(pop->gameObject(), "LevelInfoNode");
    // Counts the active children of the node itself, since a row left over from the first fill
    // could be missing from GetFoodItems and still be on screen.
    for (int i = 0; i < list->transform()->childCount(); ++i)
        if (list->transform()->GetChild(i)->gameObject()->activeSelf()) ++shown;
    EXPECT_EQ(shown, 4);
    EXPECT_EQ(rows[0]->GetFoodTagCount(), 2u);
    EXPECT_EQ(rows[0]->GetShowItemCount(), 1u);
}

TEST_F(DishPopupTest, ARecipeNotYetDevelopedGreysEveryLevel) {
    // Group 50 is now neither owned nor among the recipes, so the test makes the dish record from
    // the group id and does not ask the model for it.
    World(0, 0);
    auto* pop = OpenDialog<CoffeeBuildDishAutoUpgradeView>(CoffeeBuildDishAutoUpgradeView::VIEW_NAME,
                                                           std::make_shared<CoffeeBuildFoodData>(50u));
    for (CoffeeBuildDishUpgradePopupFoodItem* row : pop->GetLevelInfoNodeView()->GetFoodItems()) {
        EXPECT_TRUE(row->GetIsGray());
        EXPECT_FALSE(row->GetIsSelected());
    }
}

TEST_F(DishPopupTest, TheAutoUpgradePopupFollowsTheReplyAndCallsBackOnTheBackdrop) {
    World(502, 35);
    auto* pop = OpenDialog<CoffeeBuildDishAutoUpgradeView>(CoffeeBuildDishAutoUpgradeView::VIEW_NAME, Dish(50));
    auto reply = std::make_shared<pb::PBCafeFood>();
    reply->fGroupId = 50;
    reply->foodId = 503;
    // The event is raised by hand while the player's record still says 502, so the level 3
    // expected below can only come from the dish in the reply.
    mCafe->InvokeDelegates(static_cast<int32_t>(CoffeeBuildRefreshType::OnPBFoodUpgradeACKUpdate), std::any(reply));
    ASSERT_NE(pop->GetData(), nullptr);
    EXPECT_EQ(pop->GetData()->GetLevel(), 3u);
    EXPECT_TRUE(pop->GetLevelInfoNodeView()->GetFoodItems()[2]->GetIsSelected());
    Press(Find(pop->gameObject(), "image_mask"));
    EXPECT_EQ(mClosed, 1);
}

TEST_F(DishPopupTest, ALockedRecipeShowsItsFirstThreeRequirementsByColour) {
    World(502, 35);
    auto* pop = OpenDialog<CoffeeBuildDishUpgradePopupView>(CoffeeBuildDishUpgradePopupView::VIEW_NAME, Dish(60));
    GameObject* root = pop->gameObject();
    EXPECT_TRUE(Active(Find(root, "Node2")));
    EXPECT_FALSE(Active(Find(root, "Node3")));
    EXPECT_FALSE(Active(Find(root, "Node4")));
    // Each line is dish name, level, "Lv" and a space. The owned level 2 covers levels 1 and 2,
    // which get the brown of a met requirement; level 3 gets the red of an unmet one.
    EXPECT_EQ(TextOf(Find(root, "EquipText_1")), "<color=#ae8373>Cake1Lv </color>");
    EXPECT_EQ(TextOf(Find(root, "EquipText_2")), "<color=#ae8373>Cake2Lv </color>");
    EXPECT_EQ(TextOf(Find(root, "EquipText_3")), "<color=#f73c57>Cake3Lv </color>");
    Press(Find(root, "ButtonUpgrade"));
    EXPECT_EQ(Box(), "Still locked");
}

TEST_F(DishPopupTest, TheButtonDevelopsARecipeOrRaisesAnOwnedDish) {
    World(502, 35);
    auto* recipe = OpenDialog<CoffeeBuildDishUpgradePopupView>(CoffeeBuildDishUpgradePopupView::VIEW_NAME, Dish(80));
    GameObject* root = recipe->gameObject();
    EXPECT_TRUE(Active(Find(root, "Node4")));
    EXPECT_EQ(TextOf(Find(root, "NeedProficiencyText")), "0");
    EXPECT_EQ(TextOf(Find(Find(root, "ButtonUpgrade"), "Text")), "Develop");
    // Red because World gives the player no coins towards the 30 asked.
    EXPECT_EQ(TextOf(Find(root, "NeedCoinText")), "<color=#f73c57>30</color>");
    EXPECT_EQ(recipe->GetCostItemCount(), 2u);

    auto* owned = OpenDialog<CoffeeBuildDishUpgradePopupView>(CoffeeBuildDishUpgradePopupView::VIEW_NAME, Dish(50));
    root = owned->gameObject();
    EXPECT_EQ(TextOf(Find(root, "NeedProficiencyText")), "<color=#f73c57>35/100</color>");
    EXPECT_EQ(TextOf(Find(Find(root, "ButtonUpgrade"), "Text")), "Upgrade");
    // The bag is empty as well, so this message also shows that proficiency is checked before the
    // items.
    Press(Find(root, "ButtonUpgrade"));
    EXPECT_EQ(Box(), "Not skilled enough");
}

TEST_F(DishPopupTest, MissingItemsAreNamedInTheMessageAndNothingIsSent) {
    World(502, 100);
    // A recipe names what it misses in quotes.
    auto* recipe = OpenDialog<CoffeeBuildDishUpgradePopupView>(CoffeeBuildDishUpgradePopupView::VIEW_NAME, Dish(80));
    // Coins are missing too, yet the items are reported, so the item check comes before the coin
    // check.
    Press(Find(recipe->gameObject(), "ButtonUpgrade"));
    EXPECT_EQ(Box(), "Missing: \"Flour\",\"Sugar\"");

    auto flour = std::make_shared<pb::PBItem>();
    flour->sid = 801;
    flour->itemType = kItem;
    flour->id = 901;
    // Three of the five needed: a partly filled cost must still be named as missing, just like
    // sugar with none at all.
    flour->num = 3;
    ModelManager::GetRequired<UserDataModel>()->OnPBItemAdd({flour});
    auto* owned = OpenDialog<CoffeeBuildDishUpgradePopupView>(CoffeeBuildDishUpgradePopupView::VIEW_NAME, Dish(50));
    EXPECT_EQ(Counts(owned), (std::vector<std::string>{"<color=#FF0000>3/5</color>", "<color=#FF0000>0/5</color>"}));
    Press(Find(owned->gameObject(), "ButtonUpgrade"));
    // The same text 511, but for an owned dish the names stand without quotes.
    EXPECT_EQ(Box(), "Missing: Flour,Sugar");
    // Proving that nothing was sent needs time for a request to show up, so frames run and the
    // requests are fenced before the server's record is read.
    Step([] { return false; }, 0.5f);
    ASSERT_TRUE(testsupport::FenceRequests(mServer));
    EXPECT_TRUE(Frames("PBFoodUnlockREQ").empty());
    EXPECT_TRUE(Frames("PBFoodUpgradeREQ").empty());
}

TEST_F(DishPopupTest, AReadyDishIsRaisedAndTheHighestLevelSendsNothing) {
    // Proficiency 100 of 100 and flour 5 of 5 sit exactly on the limit, so meeting a cost is
    // enough. Sugar shows that the count is what the player holds, 7/5, and is not capped at the
    // need.
    World(502, 100, {{901, 5}, {902, 7}});
    auto* pop = OpenDialog<CoffeeBuildDishUpgradePopupView>(CoffeeBuildDishUpgradePopupView::VIEW_NAME, Dish(50));
    EXPECT_EQ(Counts(pop), (std::vector<std::string>{"<color=#5EFF87FF>5/5</color>", "<color=#5EFF87FF>7/5</color>"}));
    Press(Find(pop->gameObject(), "ButtonUpgrade"));
    ASSERT_TRUE(Step([&] { return Frames("PBFoodUpgradeREQ").size() == 1; }, 3));
    auto req = pb::Decode<pb::PBFoodUpgradeREQ>(*Frames("PBFoodUpgradeREQ")[0]->payload);
    ASSERT_TRUE(req.Ok());
    EXPECT_EQ(req.value->fGroupId, 50);

    // The reply's dish, at the last level: only the highest-level panel, and the button sends nothing.
    auto reply = std::make_shared<pb::PBCafeFood>();
    reply->fGroupId = 50;
    // Food 504 is the last level of the group, which switches the open dialog to its highest-level
    // panel.
    reply->foodId = 504;
    mCafe->InvokeDelegates(static_cast<int32_t>(CoffeeBuildRefreshType::OnPBFoodUpgradeACKUpdate), std::any(reply));
    GameObject* root = pop->gameObject();
    EXPECT_TRUE(Active(Find(root, "Node3")));
    EXPECT_FALSE(Active(Find(root, "Node4")));
    EXPECT_FALSE(Active(Find(root, "Node2")));
    Press(Find(root, "ButtonUpgrade"));
    Step([] { return false; }, 0.5f);
    ASSERT_TRUE(testsupport::FenceRequests(mServer));
    // Still the one request from the first press, as the recorded frames add up over the test.
    EXPECT_EQ(Frames("PBFoodUpgradeREQ").size(), 1u);
    Press(Find(root, "ButtonBack"));
    EXPECT_EQ(mClosed, 1);
}

}  // namespace
