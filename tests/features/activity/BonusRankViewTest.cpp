// The activity leaderboard and its reward tiers on their committed templates, on a client logged
// in to a game server on 127.0.0.1: the rows, the player's own row and the scroll to it, the tier
// ranges and marks, the claim and its reply, and the back button that closes both.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "features/ShownCells.h"
#include "features/activity/BonusRankRewardView.h"
#include "features/activity/BonusRankView.h"
#include "features/activity/BonusSystemModel.h"
#include "features/social/SocialFixture.h"
#include "ui/dialogs/UICommonCollectionConfirm.h"
#include "ui/framework/Bundle.h"
#include "ui/framework/UIManager.h"
#include "ui/framework/UIPaths.h"
#include "ui/lists/NormalCircleList.h"

namespace socialtest {
namespace {

using engine::GameObject;

constexpr uint32_t kRankActivity = 7;
constexpr uint32_t kRankGroup = 80;

// Fixture for the board and the tiers, which share one source: GiveBoard delivers a ranking to the
// client, and either dialog is then opened with the activity's id. The activity's timers and the
// ranking group's tiers come from the table rows, so a claim depends on both the rows and the
// delivered ranking.
class BonusRankViewTest : public SocialTest {
protected:
    void AddViews() override {
        UIPaths::SetDialogFactory(BonusRankView::VIEW_NAME, [](GameObject* go) -> UIDialog* { return go->AddComponent<BonusRankView>(); });
        UIPaths::SetDialogFactory(BonusRankRewardView::VIEW_NAME,
                                  [](GameObject* go) -> UIDialog* { return go->AddComponent<BonusRankRewardView>(); });
        AddDialog(3802, BonusRankView::VIEW_NAME);
        AddDialog(3803, BonusRankRewardView::VIEW_NAME);
        AddDialog(40, UICommonCollectionConfirm::VIEW_NAME);
    }
    void AddRows() override {
        // TIMER: 2 id, 3 weekdays, 4 start, 5 end (UTC+8): 1 runs now, 2 has ended.
        mTables->Table("timer.bytes").AddRow({{2, 1u}, {3, UInt32s{1, 2, 3, 4, 5, 6, 7}}, {4, UInt32s{2025, 1, 1, 0, 0, 0}},
                                             {5, UInt32s{2027, 1, 1, 0, 0, 0}}});
        // Timer 2 must already be over and timer 1 must contain the test's time. The activity row
        // uses them as its redeem and clear timers, and together they open the period for
        // claiming.
        mTables->Table("timer.bytes").AddRow({{2, 2u}, {3, UInt32s{1, 2, 3, 4, 5, 6, 7}}, {4, UInt32s{2024, 1, 1, 0, 0, 0}},
                                             {5, UInt32s{2024, 12, 31, 0, 0, 0}}});
        // ACTIVITY: 2 id, 13 redeem timer (over), 14 clear timer (running): its rewards may be claimed.
        mTables->Table("activity.bytes").AddRow({{2, kRankActivity}, {13, 2u}, {14, 1u}});
        // RANKING_GROUP: 2 id, 3 type (1: an activity's), 13 tiers. RANKING: 2 id, 3 range, 7-9 rewards.
        mTables->Table("ranking_group.bytes").AddRow({{2, kRankGroup}, {3, 1u}, {13, UInt32s{31, 32, 33}}});
        // Columns 7 to 9 run in parallel, one position for each reward: this tier gives (6, 1,
        // 500) and (6, 2, 5), the two cells checked later.
        mTables->Table("ranking.bytes").AddRow({{2, 31u}, {3, UInt32s{1}}, {7, UInt32s{6, 6}}, {8, UInt32s{1, 2}}, {9, UInt32s{500, 5}}});
        mTables->Table("ranking.bytes").AddRow({{2, 32u}, {3, UInt32s{2, 5}}, {7, UInt32s{6}}, {8, UInt32s{1}}, {9, UInt32s{200}}});
        // A range end of 0 means no end, shown as "6~"; the single number in tier 31 is shown as
        // "1".
        mTables->Table("ranking.bytes").AddRow({{2, 33u}, {3, UInt32s{6, 0}}, {7, UInt32s{6}}, {8, UInt32s{1}}, {9, UInt32s{50}}});
    }
    void TearDown() override {
        // Both registrations are cleared, so no later test builds these dialogs through this
        // fixture's factories.
        for (const char* name : {BonusRankView::VIEW_NAME, BonusRankRewardView::VIEW_NAME}) UIPaths::SetDialogFactory(name, nullptr);
        SocialTest::TearDown();
    }

    // A ranking of `count` players with the player ("role-1") at `selfIndex` (-1: not in it).
    void GiveBoard(int count, int selfIndex, bool claimed = false) {
        // Index i gets rank i + 1 and score 1000 - i, so a player at index 3 is fourth with 997
        // points. The loop never reaches -1, which leaves "role-1" out of the ranking.
        pb::PBRankInfoACK ack;
        ack.id = kRankGroup;
        // Marks the reward as already taken, separately from the player's rank.
        ack.reward = claimed;
        for (int i = 0; i < count; ++i) {
            auto e = std::make_shared<pb::PBRoleRank>();
            e->user = Friend(i == selfIndex ? "role-1" : "other-" + std::to_string(i));
            e->rank = static_cast<uint32_t>(i + 1);
            e->score = static_cast<uint32_t>(1000 - i);
            ack.top.push_back(e);
        }
        ASSERT_TRUE(Deliver(ack));
    }
    BonusRankView* OpenBoard() {
        UIManager::GetInstance()->Show(BonusRankView::VIEW_NAME, kRankActivity);
        BonusRankView* view = Open<BonusRankView>(BonusRankView::VIEW_NAME);
        // The predicate is never true, so this simply runs 3 more steps after the dialog opens,
        // before a test looks at the list's cells.
        StepUntil([] { return false; }, 3);
        return view;
    }
    // Opens the tiers directly, without the board, so the tier tests do not depend on the board's
    // button.
    BonusRankRewardView* OpenTiers() {
        UIManager::GetInstance()->Show(BonusRankRewardView::VIEW_NAME, kRankActivity);
        BonusRankRewardView* view = Open<BonusRankRewardView>(BonusRankRewardView::VIEW_NAME);
        StepUntil([] { return false; }, 3);
        return view;
    }
    static std::string TextUnder(GameObject* root, const std::string& name) {
        GameObject* go = Global::GetGameObjectNoErrorLog(root, name);
        auto* text = go ? go->GetComponent<engine::Text>() : nullptr;
        return text ? text->text() : "<none>";
    }
    static bool ActiveUnder(GameObject* root, const std::string& name) {
        GameObject* go = Global::GetGameObjectNoErrorLog(root, name);
        return go && go->activeSelf();
    }
    // Calls the click component directly, so the tap does not depend on where the node lies on
    // screen. The 12 steps run before the component is looked up, and a missing one fails the
    // test.
    void Tap(GameObject* go) {
        StepUntil([] { return false; }, 12);
        auto* click = go ? go->GetComponent<EventTriggerClick>() : nullptr;
        ASSERT_NE(click, nullptr);
        engine::PointerEventData data;
        click->OnPointerClick(data);
    }
};

// The player at index 1 has rank 2 and 1000 - 1 = 999 points, and the own row must agree with that
// entry. The board is then closed and opened again with a ranking that leaves the player out.
TEST_F(BonusRankViewTest, RowsShowRankNameAndPointsAndTheOwnRowFollowsThePlayer) {
    GiveBoard(3, 1);
    BonusRankView* view = OpenBoard();
    ASSERT_NE(view, nullptr);
    std::vector<GameObject*> rows = featuretest::ShownCells(view->GetItem("ScrollViewPointItems"));
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(TextUnder(rows[0], "RankText"), "1");
    EXPECT_EQ(TextUnder(rows[0], "NameText"), "Friend other-0");
    EXPECT_EQ(TextUnder(rows[0], "PointText"), "1000");
    GameObject* mine = view->GetItem("MineNode");
    EXPECT_EQ(TextUnder(mine, "RankText"), "2");
    EXPECT_EQ(TextUnder(mine, "NameText"), "Friend role-1");
    EXPECT_EQ(TextUnder(mine, "PointText"), "999");
    UIManager::GetInstance()->Close(BonusRankView::VIEW_NAME);
    StepUntil([&] { return !IsOpen(BonusRankView::VIEW_NAME); });

    // Out of the ranking: no rank, the player's own name and 0 points.
    GiveBoard(3, -1);
    view = OpenBoard();
    ASSERT_NE(view, nullptr);
    // Fetched again because the earlier node belonged to the dialog that was closed.
    mine = view->GetItem("MineNode");
    EXPECT_EQ(TextUnder(mine, "RankText"), "");
    // "Mira" differs from the "Friend role-1" of the ranking entry, which shows that the name no
    // longer comes from the ranking.
    EXPECT_EQ(TextUnder(mine, "NameText"), "Mira");
    EXPECT_EQ(TextUnder(mine, "PointText"), "0");
}

// The first visible row becomes the player's index less 6, but not below 0: index 10 gives 4, and
// index 3 gives 0.
TEST_F(BonusRankViewTest, TheOwnRowBringsTheListToItWithUpToSixRowsAbove) {
    struct Case {
        int selfIndex;
        int32_t start;
    };
    for (const Case& c : std::vector<Case>{{3, 0}, {10, 4}}) {
        GiveBoard(40, c.selfIndex);
        BonusRankView* view = OpenBoard();
        ASSERT_NE(view, nullptr);
        auto* list = view->GetItem("ScrollViewPointItems")->GetComponent<NormalCircleList>();
        // Scrolls well away first. The assertion that the list is past row 10 rules out both
        // expected starts, so only the tap can bring it there.
        list->SetContentPos(20, false);
        StepUntil([] { return false; }, 3);
        ASSERT_GT(list->GetNowShowMinIndex(), 10);
        Tap(view->GetItem("MineNode"));
        StepUntil([] { return false; }, 3);
        EXPECT_EQ(list->GetNowShowMinIndex(), c.start) << "player at " << c.selfIndex;
        UIManager::GetInstance()->Close(BonusRankView::VIEW_NAME);
        StepUntil([&] { return !IsOpen(BonusRankView::VIEW_NAME); });
    }
}

// Rank 4 lies in the second tier only, so that tier alone carries the claim mark, and none is
// marked as received because the ranking was delivered unclaimed.
TEST_F(BonusRankViewTest, TiersReadTheirRangesAndOnlyTheClaimableOneSendsAClaim) {
    GiveBoard(12, 3);  // rank 4: tier [2, 5]
    BonusRankRewardView* view = OpenTiers();
    ASSERT_NE(view, nullptr);
    std::vector<GameObject*> tiers = featuretest::ShownCells(view->GetItem("ScrollViewPointItems"));
    ASSERT_EQ(tiers.size(), 3u);
    const std::vector<std::string> ranges = {"1", "2-5", "6~"};
    const std::vector<bool> claimable = {false, true, false};
    for (size_t i = 0; i < tiers.size(); ++i) {
        EXPECT_EQ(TextUnder(tiers[i], "RankText"), ranges[i]) << i;
        EXPECT_EQ(ActiveUnder(tiers[i], "CanReceiveImage"), claimable[i]) << i;
        EXPECT_FALSE(ActiveUnder(tiers[i], "AlreadyReceive")) << i;
    }
    EXPECT_EQ(featuretest::ShownCells(Global::GetGameObjectNoErrorLog(tiers[0], "ScrollView")).size(), 2u) << "the first tier's two rewards";
    // The unclaimable tiers are tapped first and the request list is checked while it should still
    // be empty; after the claim, a stray request could not be told from the real one as easily.
    Tap(tiers[0]);
    Tap(tiers[2]);
    // Gives a request time to go out, then fences, so that the empty list is not merely read too
    // early.
    StepUntil([] { return false; }, 10);
    ASSERT_TRUE(testsupport::FenceRequests(mServer));
    EXPECT_TRUE(Sent<pb::PBRankRewardREQ>("PBRankRewardREQ").empty());
    Tap(tiers[1]);
    ASSERT_TRUE(WaitSent<pb::PBRankRewardREQ>("PBRankRewardREQ", 1));
    // The claim names the ranking group, not tier 32. Index 0 exists because the wait above has
    // already seen one request.
    EXPECT_EQ(Sent<pb::PBRankRewardREQ>("PBRankRewardREQ")[0]->id, kRankGroup);
}

TEST_F(BonusRankViewTest, TheRewardReplyShowsItsItemsAndRedrawsTheMarks) {
    GiveBoard(12, 3);
    BonusRankRewardView* view = OpenTiers();
    ASSERT_NE(view, nullptr);
    // The next ranking says the reward was taken; the rows change only with the reward reply.
    GiveBoard(12, 3, true);
    // Index 1 is the 2-5 tier that holds rank 4. The same cell is read again after the reply, so
    // the redraw has to update it in place.
    GameObject* tier = featuretest::ShownCells(view->GetItem("ScrollViewPointItems"))[1];
    // Still claimable although the newer ranking says otherwise: a new ranking alone does not
    // redraw the open tiers.
    EXPECT_TRUE(ActiveUnder(tier, "CanReceiveImage"));
    // The reply does two jobs, checked in turn: its items go to the collection dialog, and the
    // tier swaps its claim mark for the received one, using the claimed state delivered before.
    pb::PBRankRewardACK ack;
    ack.id = kRankGroup;
    ack.items.push_back(std::make_shared<pb::PBItemDis>());
    ack.items.back()->category = 6;
    ack.items.back()->id = 1;
    ack.items.back()->num = 200;
    ASSERT_TRUE(Deliver(ack));
    ASSERT_TRUE(Wait([&] { return View(UICommonCollectionConfirm::VIEW_NAME) && View(UICommonCollectionConfirm::VIEW_NAME)->uiDialog(); }, 5));
    std::any param = View(UICommonCollectionConfirm::VIEW_NAME)->uiDialog()->GetInitParam();
    const auto* bundle = std::any_cast<std::shared_ptr<Bundle>>(&param);
    ASSERT_TRUE(bundle && *bundle);
    auto items = (*bundle)->GetValue<std::vector<std::shared_ptr<pb::PBItemDis>>>("list_pbitemdis");
    ASSERT_EQ(items.size(), 1u);
    EXPECT_EQ(items[0]->num, 200u);
    EXPECT_FALSE(ActiveUnder(tier, "CanReceiveImage"));
    EXPECT_TRUE(ActiveUnder(tier, "AlreadyReceive"));
}

TEST_F(BonusRankViewTest, TheBoardsButtonOpensTheTiersAndItsBackButtonClosesBoth) {
    GiveBoard(3, 0);
    BonusRankView* view = OpenBoard();
    ASSERT_NE(view, nullptr);
    Tap(view->GetItem("Button"));
    ASSERT_NE(Open<BonusRankRewardView>(BonusRankRewardView::VIEW_NAME), nullptr);
    // This is the board's own back button, pressed while the tiers are open. The condition needs
    // both dialogs closed at the same moment, so closing just one does not pass.
    Tap(view->GetItem("ButtonBack"));
    EXPECT_TRUE(StepUntil([&] { return !IsOpen(BonusRankView::VIEW_NAME) && !IsOpen(BonusRankRewardView::VIEW_NAME); }));
}

// Two separate lookups fail here. First the activity row exists but no ranking has named a group;
// then a ranking has arrived but the activity has no row. Neither may produce a tier.
TEST_F(BonusRankViewTest, TiersStayAsTheTemplateHasThemWithoutAnActivityRowOrAGroupRow) {
    // No ranking received yet: the model's group 0 has no row.
    BonusRankRewardView* view = OpenTiers();
    ASSERT_NE(view, nullptr);
    EXPECT_TRUE(featuretest::ShownCells(view->GetItem("ScrollViewPointItems")).empty());
    // The first dialog must be gone before the second is shown, or its empty list could be read in
    // place of the new one.
    UIManager::GetInstance()->Close(BonusRankRewardView::VIEW_NAME);
    StepUntil([&] { return !IsOpen(BonusRankRewardView::VIEW_NAME); });
    GiveBoard(3, 0);
    // The u suffix keeps the argument the same unsigned type as kRankActivity; a plain 99 would be
    // passed as an int.
    UIManager::GetInstance()->Show(BonusRankRewardView::VIEW_NAME, 99u);
    view = Open<BonusRankRewardView>(BonusRankRewardView::VIEW_NAME);
    ASSERT_NE(view, nullptr);
    StepUntil([] { return false; }, 3);
    EXPECT_TRUE(featuretest::ShownCells(view->GetItem("ScrollViewPointItems")).empty()) << "activity 99 has no row";
}

}  // namespace
}  // namespace socialtest
