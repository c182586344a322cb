/*
 * Checks that the root objects of several activity, blog and cafe screens find their nodes and
 * lists by name below a given view object. Each test first builds a small hierarchy with Child and
 * List, then constructs the roots on it and compares the pointers they hold with the objects it
 * made. The order matters, because a root does its lookups while it is constructed and does not
 * notice nodes added later. Absent nodes, absent lists and null view objects are covered too,
 * partly through the count of console messages, which each test reads from the fixture.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/Journal.h"
#include "features/activity/ActivitySingleSystem_RootUI_UIRoot.h"
#include "features/activity/ActivitySingleSystem_UIRoot.h"
#include "features/activity/ActivitySystem_UIRoot.h"
#include "features/activity/BonusExchange_UIRoot.h"
#include "features/activity/BonusRankReward_UIRoot.h"
#include "features/activity/BonusRank_UIRoot.h"
#include "features/activity/BonusShop_UIRoot.h"
#include "features/blog/BlogSend_UIRoot.h"
#include "features/blog/BlogSend_UI_GameObjects.h"
#include "features/cafe/views/Cafe_HangUp_Amount_UIRoot.h"
#include "features/cafe/views/Cafe_HangUp_Choose_UIRoot.h"
#include "features/cafe/views/Cafe_HangUp_Finish_UIRoot.h"
#include "features/cafe/views/Cafe_HangUp_Make_UIRoot.h"
#include "features/cafe/views/Cafe_HangUp_UIRoot.h"
#include "features/cafe/views/Cafe_Hangup_Notes_UIRoot.h"
#include "features/cafe/views/Cafe_Hangup_OpenData_UIRoot.h"
#include "features/player/ResourceItem.h"
#include "support/EngineFixture.h"
#include "ui/lists/NormalCircleList.h"

namespace activitytest {
namespace {

using namespace client;
using engine::GameObject;

// Holds one inactive view object as the common parent. The helpers return the created node or
// list, so a test can compare by identity and not just by name.
class ViewRootsTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // The journal is static and shared between tests, hence cleared on both sides of each one.
        testsupport::Journal::Clear();
        // The whole view stays inactive, so that no list lays itself out.
        root = GameObject::Create("View");
        root->SetActive(false);
    }
    void TearDown() override {
        testsupport::Journal::Clear();
        EngineTest::TearDown();
    }
    GameObject* Child(GameObject* parent, const std::string& name) {
        GameObject* go = GameObject::Create(name);
        // With false the child keeps its local placement under the new parent instead of its world
        // position.
        go->transform()->SetParent(parent->transform(), false);
        return go;
    }
    // A list node: the recycled list on it.
    NormalCircleList* List(GameObject* parent, const std::string& name) {
        return Child(parent, name)->AddComponent<NormalCircleList>();
    }
    GameObject* root = nullptr;
};

// Several roots use the same node name, so one hierarchy serves them all: "ScrollViewPointItems"
// is the list of both rank screens and also the shop's exchange list.
TEST_F(ViewRootsTest, RootsPickUpTheListsOfTheirBindingsNodes) {
    NormalCircleList* tabs = List(root, "ScrollViewTabs");
    NormalCircleList* list = List(root, "ScrollViewList");
    NormalCircleList* points = List(root, "ScrollViewPointItems");
    NormalCircleList* scroll = List(root, "ScrollView");

    ActivitySystem_UIRoot activity(root);
    EXPECT_EQ(activity.GetActivitySystem_UI_GameObjects()->gameObject.get(), root);
    EXPECT_EQ(activity.GetTabNormalCircleList(), tabs);
    EXPECT_EQ(activity.GetActivityNormalCircleList(), list);
    // The root is a temporary, gone at the end of the statement. Only the pointer it returns is
    // compared, and the list itself belongs to the scene object.
    EXPECT_EQ(BonusRank_UIRoot(root).GetNormalCircleList(), points);
    EXPECT_EQ(BonusRankReward_UIRoot(root).GetNormalCircleList(), points);
    BonusShop_UIRoot shop(root);
    EXPECT_EQ(shop.GetToggleNormalCircleList(), scroll);
    EXPECT_EQ(shop.GetExchangeNormalCircleList(), points);
    EXPECT_EQ(Cafe_HangUp_Choose_UIRoot(root).normalCircleList.get(), scroll);
    EXPECT_EQ(Cafe_HangUp_Make_UIRoot(root).itemNormalCircleList.get(), scroll);

    // The roots without lists only build their bindings.
    EXPECT_EQ(ActivitySingleSystem_RootUI_UIRoot(root).GetActivitySingleSystem_RootUI_UI_GameObjects()->gameObject.get(), root);
    EXPECT_EQ(ActivitySingleSystem_UIRoot(root).GetActivitySingleSystem_UI_GameObjects()->gameObject.get(), root);
    EXPECT_EQ(BlogSend_UIRoot(root).GetBlogSend_UI_GameObjects()->gameObject.get(), root);
    EXPECT_EQ(BonusExchange_UIRoot(root).GetBonusExchange_UI_GameObjects()->gameObject.get(), root);
    EXPECT_EQ(Cafe_HangUp_Amount_UIRoot(root).mCafe_HangUp_Amount_UI_GameObjects.gameObject.get(), root);
    EXPECT_EQ(Cafe_HangUp_Finish_UIRoot(root).mCafe_HangUp_Finish_UI_GameObjects.gameObject.get(), root);
    EXPECT_EQ(Cafe_Hangup_Notes_UIRoot(root).mCafe_Hangup_Notes_UI_GameObjects.gameObject.get(), root);
    // The message is logged for a null view object, so a count of 0 shows that every root above
    // passed its object on to its bindings.
    EXPECT_EQ(ConsoleCount(engine::LogType::Log, "Create_Script_Name gameObject is null"), 0);
}

TEST_F(ViewRootsTest, TheExchangeAndRankBindingsFindTheirNodesAndTheCountBelowItsNamesake) {
    // The count sits in a box named like its parent; a stray "Text" above it is not the count.
    Child(root, "Text");
    GameObject* purchase = Child(root, "MultipleItemPurchase");
    GameObject* box = Child(purchase, "MultipleItemPurchase");
    GameObject* count = Child(box, "Text");
    // The order of creation is used twice: got below lists the bound fields in the same order, and
    // later lines pick out nodes[5], the "Button", and nodes[8], the "Bg".
    std::vector<GameObject*> nodes;
    for (const char* name : {"ButtonMax", "ButtonPlus", "ButtonMinus", "LimitedText", "CostNode", "Button", "ClassText", "Item", "Bg", "AllBg"})
        nodes.push_back(Child(root, name));
    BonusExchange_UIRoot exchange(root);
    BonusExchange_UI_GameObjects* bound = exchange.GetBonusExchange_UI_GameObjects();
    EXPECT_EQ(bound->MultipleItemPurchase.get(), purchase);
    // The outer node of the two namesakes is the purchase node and the inner one the description
    // background; the count is the "Text" under the inner one.
    EXPECT_EQ(bound->DescriptionBg.get(), box);
    EXPECT_EQ(bound->num.get(), count);
    const std::vector<GameObject*> got = {bound->ButtonMax.get(), bound->ButtonPlus.get(), bound->ButtonMinus.get(), bound->LimitedText.get(),
                                          bound->CostNode.get(),  bound->Button.get(),     bound->ClassText.get(),   bound->Item.get(),
                                          bound->Bg.get(),        bound->AllBg.get()};
    EXPECT_EQ(got, nodes);

    // The rank nodes are added to the same view after the exchange root was built, which is fine
    // because the rank root made below does its own lookup.
    GameObject* mine = Child(root, "MineNode");
    GameObject* points = Child(mine, "PointText");
    GameObject* head = Child(mine, "PlayerHeadNode");
    GameObject* back = Child(root, "ButtonBack");
    List(root, "ScrollViewPointItems");
    BonusRank_UIRoot rank(root);
    EXPECT_EQ(rank.GetBonusRank_UI_GameObjects()->MineNode.get(), mine);
    EXPECT_EQ(rank.GetBonusRank_UI_GameObjects()->Button.get(), nodes[5]);
    EXPECT_EQ(rank.GetBonusRank_UI_GameObjects()->ButtonBack.get(), back);
    // An item node binds below the object it is given, here the player's own line, and not below
    // the whole view.
    BonusRank_ItemNode row(mine);
    EXPECT_EQ(row.PointText.get(), points);
    EXPECT_EQ(row.PlayerHeadNode.get(), head);
    EXPECT_FALSE(row.RankText) << "a node the row lacks stays absent";
    BonusRankReward_UIRoot reward(root);
    EXPECT_EQ(reward.GetBonusRankReward_UI_GameObjects()->Bg.get(), nodes[8]);

    // A null view object is allowed: the bindings stay empty and a single message is logged, the
    // only one of its kind in this test.
    BonusExchange_UIRoot none(nullptr);
    EXPECT_FALSE(none.GetBonusExchange_UI_GameObjects()->num);
    EXPECT_EQ(ConsoleCount(engine::LogType::Log, "Create_Script_Name gameObject is null"), 1);
}

// Two roots are built on the same view, one before and one after the right node exists. The first
// keeps its empty field, as the lookup is not repeated.
TEST_F(ViewRootsTest, TheOpenDataRootFindsOnlyTheNodeWithASpace) {
    List(root, "ScrollView");
    Cafe_Hangup_OpenData_UIRoot without(root);
    EXPECT_FALSE(without.itemsNormalCircleList) << "\"ScrollView\" is not \"Scroll View\"";
    NormalCircleList* spaced = List(root, "Scroll View");
    Cafe_Hangup_OpenData_UIRoot with(root);
    EXPECT_EQ(with.itemsNormalCircleList.get(), spaced);
}

TEST_F(ViewRootsTest, TheIdleBusinessMainRootTakesEachScrollViewUnderItsGroup) {
    NormalCircleList* stray = List(root, "ScrollView");  // first in hierarchy order, but in neither group
    NormalCircleList* upper = List(Child(root, "Upper"), "ScrollView");
    NormalCircleList* lower = List(Child(root, "Lower"), "ScrollView");
    Cafe_HangUp_UIRoot main(root);
    // Three nodes share the name "ScrollView"; the menu list is the one under "Lower" and the cap
    // board the one under "Upper". A plain search by name would have met the stray one first.
    EXPECT_EQ(main.mMenuNormalCircleList.get(), lower);
    EXPECT_EQ(main.mCapBoardNormalCircleList.get(), upper);
    EXPECT_NE(main.mMenuNormalCircleList.get(), stray);

    // The list lies directly under this object, so its absence from both fields shows that there
    // is no fallback to a search of the whole view.
    GameObject* noGroups = GameObject::Create("Other");
    List(noGroups, "ScrollView");
    Cafe_HangUp_UIRoot missing(noGroups);
    EXPECT_FALSE(missing.mMenuNormalCircleList) << "no group node: no list";
    EXPECT_FALSE(missing.mCapBoardNormalCircleList);
}

TEST_F(ViewRootsTest, AMissingNodeOrListLeavesTheFieldAbsentAndAnAbsentRootLogs) {
    Child(root, "ScrollViewTabs");  // a node without a list
    ActivitySystem_UIRoot activity(root);
    // One field lacks only the list component, the other the whole node; both come out as null,
    // without an error or a warning.
    EXPECT_EQ(activity.GetTabNormalCircleList(), nullptr);
    EXPECT_EQ(activity.GetActivityNormalCircleList(), nullptr);
    EXPECT_EQ(ConsoleCount(engine::LogType::Error) + ConsoleCount(engine::LogType::Warning), 0);

    BonusShop_UIRoot shop(nullptr);
    EXPECT_FALSE(shop.GetBonusShop_UI_GameObjects()->gameObject);
    EXPECT_EQ(shop.GetToggleNormalCircleList(), nullptr);
    // With no view object there is no resource bar to reach, and the call must return quietly.
    shop.SetBonusResourceChange(1, 2, 3, 4);  // no bar: nothing
    EXPECT_GT(ConsoleCount(engine::LogType::Log, "Create_Script_Name gameObject is null"), 0);
}

TEST_F(ViewRootsTest, TheBlogComposersBindingFindsItsNodesAndBothListsOnTheirOwn) {
    for (const char* name : {"BlogToggleTypeText", "BlogToggleTypeImage", "NodeBlogToggleGroupType", "NodeItemEmpty", "NodeItemFull",
                             "NodeFullHead", "ContentText", "CommentPhotoNode", "ButtonCancle", "ButtonSend", "NodeBlogInventory",
                             "NodeBlogPreview"})
        Child(root, name);
    NormalCircleList* texts = List(root, "NodeTypeTextScrollView");
    // The hint for an empty list lies below the list's own node, so it is created as a child of
    // that node and not of the view.
    GameObject* noneText = Child(texts->gameObject(), "NodeNoneTextText");
    GameObject* pictures = Child(root, "NodeTypeImageScrollView");  // a node without a list
    Child(pictures, "NodeNoneImageText");
    BlogSend_UIRoot send(root);
    BlogSend_UI_GameObjects* ui = send.GetBlogSend_UI_GameObjects();
    EXPECT_EQ(ui->TextCircleList.get(), texts);
    EXPECT_EQ(ui->NodeNoneTextText.get(), noneText);
    EXPECT_FALSE(ui->ImageCircleList) << "the text list bound, the picture list logged";
    // Exactly one message: the picture node exists but carries no list, while the text node has
    // its list.
    EXPECT_EQ(ConsoleCount(engine::LogType::Error, "@@@BlogSend_UI_GameObjects err: Can not find circle list"), 1);
    // The picture list's hint is among these nodes, so a missing list component does not stop the
    // binding of what lies below its node.
    for (const auto* node : {&ui->BlogToggleTypeText, &ui->BlogToggleTypeImage, &ui->NodeBlogToggleGroupType, &ui->NodeItemEmpty,
                             &ui->NodeItemFull, &ui->NodeFullHead, &ui->ContentText, &ui->CommentPhotoNode, &ui->ButtonCancle,
                             &ui->ButtonSend, &ui->NodeBlogInventory, &ui->NodeBlogPreview, &ui->NodeNoneImageText})
        EXPECT_TRUE(*node);

    GameObject* bare = GameObject::Create("Bare");
    BlogSend_UIRoot empty(bare);
    // Here the nodes themselves are missing, which logs a different message, once for the text
    // list and once for the picture list.
    EXPECT_EQ(ConsoleCount(engine::LogType::Error, "@@@BlogSend_UI_GameObjects err: Can not find cirle list node"), 2)
        << "each list's node missing";
}

TEST_F(ViewRootsTest, TheBonusShopRootHandsTheResourcesToTheBarsOnItsRoot) {
    // The component with the two bars must be on the view object before the shop root is built and
    // used.
    auto* change = root->AddComponent<BonusResourceChange>();
    GameObject* token = Child(root, "Token");
    GameObject* bonus = Child(root, "Bonus");
    change->mTokenResource = engine::Ref<ResourceItem>(token->AddComponent<ResourceItem>());
    change->mBonusResource = engine::Ref<ResourceItem>(bonus->AddComponent<ResourceItem>());
    BonusShop_UIRoot shop(root);
    struct Row {
        uint32_t tokenType, tokenId, bonusType, bonusId;
        bool tokenShown, bonusShown;
    };
    // A bar shows when both its type and its id are non-zero. The last row hides both bars for
    // different reasons: the token has id 0, the bonus has type 0.
    const Row rows[] = {{1, 2, 3, 4, true, true}, {0, 2, 3, 4, false, true}, {1, 2, 3, 0, true, false},
                        {1, 0, 0, 4, false, false}};
    for (const Row& row : rows) {
        shop.SetBonusResourceChange(row.tokenType, row.tokenId, row.bonusType, row.bonusId);
        EXPECT_EQ(token->activeSelf(), row.tokenShown) << row.tokenType << "," << row.tokenId;
        EXPECT_EQ(bonus->activeSelf(), row.bonusShown) << row.bonusType << "," << row.bonusId;
    }
    // Only a shown bar is pointed at its item (no tables here: every item lacks a row, which logs).
    EXPECT_EQ(ConsoleCount(engine::LogType::Error, "ResourceItem.SetBar: Invalid bar id 0"), 4);
}

}  // namespace
}  // namespace activitytest
