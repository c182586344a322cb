// The points shop on its committed template, on a client logged in to a game server on 127.0.0.1:
// the tab row, the entries' button looks by points, tokens and exchanges done, the direct claim
// and the exchange dialog, the reset countdowns and the group countdown.
#include <gtest/gtest.h>

#include <algorithm>

#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "core/TimerManager.h"
#include "core/global/Global.h"
#include "engine/input/ExecuteEvents.h"
#include "support/Journal.h"
#include "features/activity/ActivitySystemModel.h"
#include "features/activity/BonusShopView.h"
#include "features/activity/BonusSystemModel.h"
#include "features/player/InnerLinkAtomItem.h"
#include "features/player/ResourceItem.h"
#include "features/player/UserDataModel.h"
#include "features/reddot/RedDotComp.h"
#include "features/social/SocialFixture.h"
#include "protocol/messages/ActivityMessages.h"
#include "ui/dialogs/UICommonCollectionConfirm.h"
#include "ui/framework/Bundle.h"
#include "ui/framework/UIManager.h"
#include "ui/framework/UIPaths.h"
#include "ui/input/EventTriggerClick.h"

namespace socialtest {
namespace {

using engine::GameObject;

// Activity 7: a points-only group 70 and a token group 71, both open, and group 72, closed.
// Activity 8: groups 70 and 72 (one open). Activity 9: group 72 only.
constexpr uint32_t kShopActivity = 7;
constexpr uint32_t kShopOneGroupActivity = 8;
constexpr uint32_t kShopClosedActivity = 9;
constexpr uint32_t kShopPointsGroup = 70;
constexpr uint32_t kShopTokenGroup = 71;
constexpr uint32_t kShopPointItem = 601;
constexpr uint32_t kShopTokenItem = 602;
constexpr uint32_t kShopStopped = 5;
constexpr uint32_t kShopGroupTimer = 6;
// Each entry's reward count is 100 + its id, which finds its cell.
constexpr uint32_t kShopRewardBase = 100;
// 2026-01-07 20:00:00 UTC+8, a Wednesday.
constexpr int64_t kShopWednesday = 1767787200;

class BonusShopViewTest : public SocialTest {
protected:
    void AddViews() override {
        ResourceItem::RegisterComponentType();  // the template's points and token bars
        UIPaths::SetDialogFactory(BonusShopView::VIEW_NAME, [](GameObject* go) -> UIDialog* { return go->AddComponent<BonusShopView>(); });
        AddDialog(3805, BonusShopView::VIEW_NAME);
        AddDialog(3801, BonusShopView::EXCHANGE_VIEW_NAME);
        AddDialog(40, UICommonCollectionConfirm::VIEW_NAME);
        mTables->Text(326, "Unlock at {0}").Text(327, "Left {0}").Text(332, "{0}d{1}h").Text(333, "{0}h{1}m");
        mTables->Text(334, "{0}m{1}s").Text(335, "{0}s").Text(1230, "Points").Text(1231, "Tokens");
    }
    void AddRows() override {
        // TIMER: 2 id, 3 open days, 4 start, 5 end. 5 ended in 2020; 6 ends 2026-01-08 00:00:00.
        const UInt32s week{1, 2, 3, 4, 5, 6, 7};
        mTables->Table("timer.bytes").AddRow({{2, kShopStopped}, {3, week}, {4, UInt32s{2020, 1, 1, 0, 0, 0}}, {5, UInt32s{2020, 2, 1, 0, 0, 0}}});
        mTables->Table("timer.bytes").AddRow({{2, kShopGroupTimer}, {3, week}, {4, UInt32s{2020, 1, 1, 0, 0, 0}}, {5, UInt32s{2026, 1, 8, 0, 0, 0}}});
        // ACTIVITY: 2 id, 15 groups. BONUS_MAIN: 2 id, 3 name, 4/5 flags, 6 point item, 7 token
        // item, 8 entries, 9 timer, 10 show_countdown.
        mTables->Table("activity.bytes").AddRow({{2, kShopActivity}, {15, UInt32s{kShopPointsGroup, kShopTokenGroup, 72}}});
        mTables->Table("activity.bytes").AddRow({{2, kShopOneGroupActivity}, {15, UInt32s{kShopPointsGroup, 72}}});
        mTables->Table("activity.bytes").AddRow({{2, kShopClosedActivity}, {15, UInt32s{72}}});
        mTables->Table("bonus_main.bytes").AddRow({{2, kShopPointsGroup}, {3, 1230u}, {4, 1u}, {6, kShopPointItem}, {8, UInt32s{1, 2}}});
        mTables->Table("bonus_main.bytes")
            .AddRow({{2, kShopTokenGroup}, {3, 1231u}, {4, 1u}, {5, 1u}, {6, kShopPointItem}, {7, kShopTokenItem}, {8, UInt32s{3, 4, 5, 6}},
                     {9, kShopGroupTimer}, {10, 1u}});
        mTables->Table("bonus_main.bytes").AddRow({{2, 72u}, {3, 1230u}, {4, 1u}, {6, kShopPointItem}, {8, UInt32s{1}}, {9, kShopStopped}});
        // BAR: 2 id, 3 item type, 4 item id: the points and token bars.
        mTables->Table("bar.bytes").AddRow({{2, 61u}, {3, 205u}, {4, kShopPointItem}});
        mTables->Table("bar.bytes").AddRow({{2, 62u}, {3, 205u}, {4, kShopTokenItem}});
        // BONUS: 2 id, 3 order, 4 points, 5 tokens, 6-8 reward, 9 limit, 10 cycle.
        auto& bonus = mTables->Table("bonus.bytes");
        auto entry = [&](uint32_t id, uint32_t points, uint32_t tokens, uint32_t limit, uint32_t cycle) {
            bonus.AddRow({{2, id}, {3, id}, {4, points}, {5, tokens}, {6, 6u}, {7, 1u}, {8, kShopRewardBase + id}, {9, limit}, {10, cycle}});
        };
        entry(1, 10, 0, 3, 1);    // points only, daily limit 3
        entry(2, 100, 0, 1, 0);   // points only, locked at 50 points
        entry(3, 10, 5, 3, 0);    // 5 tokens, limit 3
        entry(4, 10, 50, 0, 0);   // 50 tokens: more than the player has
        entry(5, 100, 5, 2, 0);   // locked, with a token price
        entry(6, 10, 5, 10, 2);   // weekly limit 10
    }
    void SetUp() override {
        SocialTest::SetUp();
        mNow = kShopWednesday;
        Give(kShopPointItem, 50);
        Give(kShopTokenItem, 20);
    }
    void TearDown() override {
        UIPaths::SetDialogFactory(BonusShopView::VIEW_NAME, nullptr);
        SocialTest::TearDown();
    }

    void Give(uint32_t item, uint32_t count) {
        auto bag = std::make_shared<pb::PBItem>();
        bag->sid = 800 + item;
        bag->itemType = 205;
        bag->id = item;
        bag->num = count;
        ModelManager::GetRequired<UserDataModel>()->OnPBItemAdd({bag});
    }
    void GiveTimes(uint32_t group, uint32_t bonusId, uint32_t times) {
        pb::PBBonusRecordNOTIFY push;
        push.activity_id = kShopActivity;
        push.bonus = std::make_shared<pb::PBBonusRecord>();
        push.bonus->main_id = group;
        push.bonus->bonus_id = bonusId;
        push.bonus->amount = times;
        ASSERT_TRUE(Deliver(push));
    }
    BonusShopView* OpenShop(uint32_t activity = kShopActivity) {
        UIManager::GetInstance()->Show(BonusShopView::VIEW_NAME, std::make_shared<InnerLinkAtomItem>(InnerLinkType::BONUS_SHOP, activity));
        BonusShopView* view = Open<BonusShopView>(BonusShopView::VIEW_NAME);
        StepUntil([] { return false; }, 3);
        return view;
    }
    void CloseShop() {
        UIManager::GetInstance()->Close(BonusShopView::VIEW_NAME);
        StepUntil([&] { return !IsOpen(BonusShopView::VIEW_NAME); });
    }
    // The active cells of a list, by their names.
    static std::vector<GameObject*> Cells(BonusShopView* view, const std::string& list) {
        std::vector<GameObject*> out;
        GameObject* content = Global::GetGameObjectNoErrorLog(view->GetItem(list), "Content");
        if (!content) return out;
        for (int32_t i = 0; i < content->transform()->childCount(); ++i) {
            GameObject* cell = content->transform()->GetChild(i)->gameObject();
            if (cell->activeSelf() && cell->name() != "ExchangeCell" && cell->name() != "TabCell") out.push_back(cell);
        }
        return out;
    }
    static std::string Label(GameObject* under, const std::string& name) {
        GameObject* go = under ? Global::GetGameObjectNoErrorLog(under, name) : nullptr;
        auto* text = go ? go->GetComponent<engine::Text>() : nullptr;
        return text ? text->text() : "<none>";
    }
    // The cell showing an entry: the list names each cell by the index of the entry it shows.
    static GameObject* EntryCell(BonusShopView* view, uint32_t bonusId) {
        const std::vector<uint32_t> ids = view->ListedBonusIds();
        const auto at = std::find(ids.begin(), ids.end(), bonusId);
        if (at == ids.end()) return nullptr;
        const std::string name = std::to_string(at - ids.begin());
        for (GameObject* cell : Cells(view, "ScrollViewPointItems"))
            if (cell->name() == name) return cell;
        return nullptr;
    }
    static bool Shown(GameObject* cell, const std::string& name) {
        GameObject* go = cell ? Global::GetGameObjectNoErrorLog(cell, name) : nullptr;
        return go && go->activeSelf();
    }
    // The button nodes shown in a cell, in table order.
    static std::string Looks(GameObject* cell) {
        std::string out;
        for (const char* name : {"ButtonExchange", "ButtonExchangeGrayImage", "ButtonAlreadyReceive", "ButtonLuck", "GrayImage", "tokenInfo"})
            if (Shown(cell, name)) out += std::string(out.empty() ? "" : " ") + name;
        return out;
    }
    void SelectTab(BonusShopView* view, int32_t index) {
        std::vector<GameObject*> tabs = Cells(view, "ScrollView");
        ASSERT_LT(static_cast<size_t>(index), tabs.size());
        engine::PointerEventData data;
        engine::ExecuteEvents::Execute(tabs[static_cast<size_t>(index)], data, &engine::IPointerClickHandler::OnPointerClick);
        StepUntil([] { return false; }, 3);
    }
    void ClickExchange(GameObject* cell) {
        ASSERT_NE(cell, nullptr);
        StepUntil([] { return false; }, 12);
        GameObject* button = Global::GetGameObjectNoErrorLog(cell, "ButtonExchange");
        auto* click = button ? button->GetComponent<EventTriggerClick>() : nullptr;
        ASSERT_NE(click, nullptr);
        engine::PointerEventData data;
        click->OnPointerClick(data);
    }
    std::vector<std::tuple<uint32_t, uint32_t, uint32_t, uint32_t>> ShopRequests() {
        std::vector<std::tuple<uint32_t, uint32_t, uint32_t, uint32_t>> out;
        for (const auto& r : Sent<pb::PBBonusMainREQ>("PBBonusMainREQ")) out.emplace_back(r->activity_id, r->main_id, r->bonus_id, r->amount);
        return out;
    }
};

TEST_F(BonusShopViewTest, TheTabRowShowsTheOpenGroupsAndTheFirstIsSelected) {
    testsupport::Journal::Clear();
    BonusShopView* view = OpenShop();
    ASSERT_NE(view, nullptr);
    std::vector<GameObject*> tabs = Cells(view, "ScrollView");
    ASSERT_EQ(tabs.size(), 2u) << "the closed group has no tab";
    EXPECT_EQ(Label(tabs[0], "Label"), "Points");
    EXPECT_EQ(Label(tabs[1], "Label"), "Tokens");
    EXPECT_EQ(view->GetItem("ScrollView")->transform()->localScale().x, 1.0f);
    EXPECT_EQ(view->BonusMainId(), kShopPointsGroup);
    EXPECT_EQ(Cells(view, "ScrollViewPointItems").size(), 2u);
    // Each tab's badge is handed the activity and its group.
    auto* badge = tabs[1]->GetComponent<RedDotComp>();
    ASSERT_NE(badge, nullptr);
    ASSERT_EQ(badge->settings.size(), 1u);
    EXPECT_EQ(badge->settings[0].type, ERedDotType::BONUSSHOP_TOGGLE);
    auto param = std::any_cast<std::shared_ptr<Bundle>>(badge->settings[0].param);
    ASSERT_NE(param, nullptr);
    EXPECT_EQ(param->GetValue<uint32_t>("activityId"), kShopActivity);
    EXPECT_EQ(param->GetValue<uint32_t>("bonusMainId"), kShopTokenGroup);
    // Selecting a group records the points seen for it, and shows its bars.
    SelectTab(view, 1);
    EXPECT_EQ(view->BonusMainId(), kShopTokenGroup);
    EXPECT_EQ(Cells(view, "ScrollViewPointItems").size(), 4u);
    EXPECT_EQ(ModelManager::GetRequired<ActivitySystemModel>()->GetBonusShopPrefs(kShopActivity, kShopTokenGroup), 50u);
    EXPECT_TRUE(view->GetItem("TokensBar")->activeSelf());
    EXPECT_EQ(Label(view->GetItem("TokensBar"), "Count"), "20") << "the token bar counts the group's token item";
    EXPECT_EQ(Label(view->GetItem("PointsBar"), "Count"), "50");
    SelectTab(view, 0);
    EXPECT_FALSE(view->GetItem("TokensBar")->activeSelf()) << "a points-only group has no token bar";
    EXPECT_TRUE(view->GetItem("PointsBar")->activeSelf());
}

TEST_F(BonusShopViewTest, OneOpenGroupHidesTheTabRowAndNoOpenGroupShowsAnEmptyShop) {
    BonusShopView* view = OpenShop(kShopOneGroupActivity);
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->GetItem("ScrollView")->transform()->localScale().x, 0.0f);
    EXPECT_EQ(view->BonusMainId(), kShopPointsGroup);
    EXPECT_EQ(Cells(view, "ScrollViewPointItems").size(), 2u);
    CloseShop();
    view = OpenShop(kShopClosedActivity);
    ASSERT_NE(view, nullptr);
    EXPECT_TRUE(Cells(view, "ScrollView").empty());
    EXPECT_TRUE(Cells(view, "ScrollViewPointItems").empty());
    EXPECT_EQ(view->BonusMainId(), 0u);
    EXPECT_EQ(Label(view->gameObject(), "BonusMainTimeText"), "");
}

TEST_F(BonusShopViewTest, EachEntrysButtonsFollowItsPointsTokensAndExchangesDone) {
    GiveTimes(kShopTokenGroup, 3, 3);
    BonusShopView* view = OpenShop();
    ASSERT_NE(view, nullptr);
    // Points-only group: 1 is open (the claim is priced in points), 2 locked with its points price.
    EXPECT_EQ(Looks(EntryCell(view, 1)), "ButtonExchange");
    EXPECT_TRUE(Shown(EntryCell(view, 1), "ButtonSingleTimesExchangeText"));
    EXPECT_FALSE(Shown(EntryCell(view, 1), "ButtonNormalExchangeText"));
    EXPECT_EQ(Label(Global::GetGameObjectNoErrorLog(EntryCell(view, 1), "ButtonExchange"), "Count"), "10");
    EXPECT_EQ(Looks(EntryCell(view, 2)), "ButtonLuck");
    EXPECT_EQ(Label(Global::GetGameObjectNoErrorLog(EntryCell(view, 2), "ButtonLuck"), "Count"), "100");
    EXPECT_EQ(Label(EntryCell(view, 2), "OpenCondition"), "Unlock at 100");
    SelectTab(view, 1);
    struct Case {
        uint32_t bonusId;
        const char* looks;
    };
    const Case cases[] = {
        {3, "ButtonAlreadyReceive GrayImage"},             // 3 of 3
        {4, "ButtonExchange ButtonExchangeGrayImage"},     // 20 tokens of 50
        {5, "ButtonLuck tokenInfo"},                       // 50 points of 100, whatever the tokens
        {6, "ButtonExchange"},
    };
    for (const Case& c : cases) EXPECT_EQ(Looks(EntryCell(view, c.bonusId)), c.looks) << c.bonusId;
    EXPECT_EQ(Label(Global::GetGameObjectNoErrorLog(EntryCell(view, 5), "tokenInfo"), "Count"), "5");
    EXPECT_TRUE(Shown(EntryCell(view, 6), "ItemType"));
    // Done more often than allowed: nothing is left, as at the limit.
    GiveTimes(kShopTokenGroup, 3, 4);
    SelectTab(view, 0);
    SelectTab(view, 1);
    EXPECT_EQ(Looks(EntryCell(view, 3)), "ButtonAlreadyReceive GrayImage");
    EXPECT_EQ(view->GetButtonStatusByBonusId(kShopTokenGroup, 3), ExchangeButtonStatus::AlreadyExchange);
    EXPECT_EQ(view->GetButtonStatusByBonusId(kShopTokenGroup, 99), ExchangeButtonStatus::None);
    EXPECT_EQ(view->GetButtonStatusByBonusId(99, 3), ExchangeButtonStatus::None);
}

TEST_F(BonusShopViewTest, APointsOnlyEntryIsClaimedAtOnceATokenEntryOpensTheDialogAGreyOneDoesNothing) {
    BonusShopView* view = OpenShop();
    ASSERT_NE(view, nullptr);
    ClickExchange(EntryCell(view, 1));
    ASSERT_TRUE(WaitSent<pb::PBBonusMainREQ>("PBBonusMainREQ", 1));
    EXPECT_EQ(ShopRequests(), (std::vector<std::tuple<uint32_t, uint32_t, uint32_t, uint32_t>>{{kShopActivity, kShopPointsGroup, 1, 3}}));
    EXPECT_FALSE(IsOpen(BonusShopView::EXCHANGE_VIEW_NAME));
    SelectTab(view, 1);
    ClickExchange(EntryCell(view, 4));
    StepUntil([] { return false; }, 10);
    EXPECT_FALSE(IsOpen(BonusShopView::EXCHANGE_VIEW_NAME)) << "tokens short";
    ClickExchange(EntryCell(view, 6));
    EXPECT_TRUE(StepUntil([&] { return IsOpen(BonusShopView::EXCHANGE_VIEW_NAME); }));
    ASSERT_TRUE(testsupport::FenceRequests(mServer));
    EXPECT_EQ(ShopRequests().size(), 1u);
    // Any exchange reply re-sorts the list and hands the items to the reward dialog.
    pb::PBBonusMainACK ack;
    ack.activity_id = kShopActivity;
    auto item = std::make_shared<pb::PBItemDis>();
    item->category = 6;
    item->id = 1;
    item->num = 106;
    ack.items.push_back(item);
    ASSERT_TRUE(Deliver(ack));
    EXPECT_TRUE(Wait([&] { return View(UICommonCollectionConfirm::VIEW_NAME) && View(UICommonCollectionConfirm::VIEW_NAME)->uiDialog(); }, 5));
}

TEST_F(BonusShopViewTest, ResetCountdownsReachTheNextDayOrMondayInUtcPlus8) {
    BonusShopView* view = OpenShop();
    ASSERT_NE(view, nullptr);
    struct Case {
        const char* when;
        int64_t now;
        uint32_t bonusId;
        std::string text;
    };
    // 2026-01-07 23:59:30, 2026-01-11 12:00:00 (Sunday), 2026-01-12 00:00:00 (Monday), UTC+8.
    const Case cases[] = {
        {"daily, 30 s before midnight", 1767801570, 1, "30s"},
        {"weekly, Sunday noon", 1768104000, 6, "12h0m"},
        {"weekly, Monday midnight", 1768147200, 6, "7d0h"},
        {"daily, Monday midnight", 1768147200, 1, "1d0h"},
        {"never resets", 1768147200, 3, ""},
        {"no row", 1768147200, 99, ""},
    };
    for (const Case& c : cases) {
        mNow = c.now;
        EXPECT_EQ(view->GetTimeStrByBonusId(c.bonusId), c.text) << c.when;
    }
}

TEST_F(BonusShopViewTest, CountdownsTickEverySecondAndNoneOutlivesTheView) {
    // 2026-01-07 23:59:00 UTC+8: the token group ends in a minute, the daily reset too.
    mNow = 1767801540;
    BonusShopView* view = OpenShop();
    ASSERT_NE(view, nullptr);
    GameObject* daily = EntryCell(view, 1);
    ASSERT_NE(daily, nullptr);
    EXPECT_TRUE(Shown(daily, "TimeText"));
    EXPECT_FALSE(Shown(EntryCell(view, 2), "TimeText")) << "a limit that never resets";
    // The text is first written when the cell's timer fires.
    Wait([] { return false; }, 1.2f);
    EXPECT_EQ(Label(daily, "TimeText"), "Left 1m0s");
    mNow += 1;
    Wait([] { return false; }, 1.0f);
    EXPECT_EQ(Label(daily, "TimeText"), "Left 59s");
    SelectTab(view, 1);
    EXPECT_EQ(Label(view->gameObject(), "BonusMainTimeText"), "Left 59s");
    EXPECT_TRUE(view->GetItem("BonusMainTimeText")->activeSelf());
    // Under a second left: the group's time string is empty, and it ends with the timer.
    mNow = 1767801600 - 1;
    EXPECT_EQ(view->GetTimeStrByBonusMainId(kShopTokenGroup), "1s");
    mNow = 1767801600;
    EXPECT_EQ(view->GetTimeStrByBonusMainId(kShopTokenGroup), "");
    Wait([] { return false; }, 1.2f);
    EXPECT_FALSE(view->GetItem("BonusMainTimeText")->activeSelf());
    SelectTab(view, 0);
    CloseShop();
    // Nothing of the closed view fires: the clock runs on without a call into it.
    mNow += 5;
    Wait([] { return false; }, 2.5f);
    EXPECT_FALSE(IsOpen(BonusShopView::VIEW_NAME));
}

TEST_F(BonusShopViewTest, ThePreloadListHoldsTheRewardIconsOfALinkedActivity) {
    BonusShopView* view = OpenShop();
    ASSERT_NE(view, nullptr);
    // Every entry of every group the activity names, open or not: 2 + 4 + 1.
    EXPECT_EQ(view->GetPreloadList(std::make_shared<InnerLinkAtomItem>(InnerLinkType::BONUS_SHOP, kShopActivity)).size(), 7u);
    EXPECT_TRUE(view->GetPreloadList(std::any(kShopActivity)).empty());
    EXPECT_TRUE(view->GetPreloadList(std::make_shared<InnerLinkAtomItem>(InnerLinkType::BONUS_SHOP, 404)).empty());
}

}  // namespace
}  // namespace socialtest
