// The tales book screen on its committed template, on a client logged in to a game server on
// 127.0.0.1: the grid and its two strips, the box rewards' states and claims, the task chests and
// the replies of both claims.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <tuple>
#include <vector>

#include "features/ShownCells.h"
#include "features/activity/TalesSystemModel.h"
#include "features/activity/TalesSystemView.h"
#include "features/social/SocialFixture.h"
#include "protocol/messages/ActivityMessages.h"
#include "ui/dialogs/UICommonCollectionConfirm.h"
#include "ui/framework/Bundle.h"
#include "ui/framework/UIManager.h"
#include "ui/framework/UIPaths.h"
#include "ui/layers/BubbleTipsModel.h"
#include "ui/lists/NormalCircleList.h"

namespace socialtest {
namespace {

using engine::GameObject;

// One id is used for the delivered book, both replies and the expected claim requests, so a
// request carrying a wrong book id fails its comparison.
constexpr uint32_t kTalesViewBook = 51;
// The states are cast to the integer type of the messages' active field. Grid cells, box rewards
// and tasks share these values.
constexpr auto kTvCan = static_cast<uint32_t>(RewardStatusType::CanReceive);
constexpr auto kTvCannot = static_cast<uint32_t>(RewardStatusType::CanNotReceive);
constexpr auto kTvDone = static_cast<uint32_t>(RewardStatusType::AlreadyReceive);
constexpr auto kTvLate = static_cast<uint32_t>(RewardStatusType::TimeLimit);

// The favour popup belongs to the phone; a bare dialog stands for it here.
class TalesLoveAddProbe : public UIDialog {};

// Drives the screen from the server's side: GiveTalesBook delivers a book, OpenTales then shows
// the screen, and the tests read its nodes or tap them and look at what the server got. The tables
// from AddRows and the book must agree, since the book carries ids and the texts, items and
// amounts come from the rows.
class TalesSystemViewTest : public SocialTest {
protected:
    void AddViews() override {
        UIPaths::SetDialogFactory(TalesSystemView::VIEW_NAME, [](GameObject* go) -> UIDialog* { return go->AddComponent<TalesSystemView>(); });
        AddDialog(3804, TalesSystemView::VIEW_NAME);
        AddDialog(40, UICommonCollectionConfirm::VIEW_NAME);
        UIPaths::SetDialogFactory(TalesSystemView::LOVE_ADD_VIEW_NAME, [](GameObject* go) -> UIDialog* { return go->AddComponent<TalesLoveAddProbe>(); });
        // The popup is registered by hand because its dialog is the probe. Asset 4405 in this row
        // must equal the template's id two lines down, or the popup has nothing to build from.
        testsupport::AddViewRow(mTables->Table("uiconfig.bytes"),
                                {.id = 3805, .name = TalesSystemView::LOVE_ADD_VIEW_NAME, .sortBase = 300, .type = 4, .orientation = 1, .asset = 4405});
        mViews->Template(4405, TalesSystemView::LOVE_ADD_VIEW_NAME, R"({"name": "uifacetime_optionloveadd", "rect": {"sizeDelta": [10, 10]}})");
        // 653 and 654 are the tips for a row and a column reward not yet earned; 1401 is the text
        // the tales rows name in their field 3.
        mTables->Text(653, "Finish the row first").Text(654, "Finish the column first").Text(1401, "Serve a coffee");
    }
    void AddRows() override {
        // TALES: 2 id, 3 text, 6 required, 7 path (1 has none). TALESGROUP: 2 id, 4 stamps, 5 favour.
        // TALESSTAMP: 2 id, 3 icon, 4 grey icon. TALESREWARDS: 2 id, 3-5 item. PEOPLE: 2 id, 7 icon.
        for (uint32_t id = 1; id <= 3; ++id)
            mTables->Table("tales.bytes").AddRow({{2, id}, {3, 1401u}, {6, 5u}});
        // The group names stamps 1 and 2 although only stamp 1 has a row below; the task test
        // still expects two stamp cells. The favour of 15 is what a task cell prints.
        mTables->Table("talesgroup.bytes").AddRow({{2, 1u}, {3, UInt32s{1, 2, 3}}, {4, UInt32s{1, 2}}, {5, 15u}});
        mTables->Table("talesstamp.bytes").AddRow({{2, 1u}, {3, 3101u}, {4, 3102u}});
        // Every box reward of the test book has id 71, so a claimed box resolves to category 6, id
        // 1, 300 pieces.
        mTables->Table("talesrewards.bytes").AddRow({{2, 71u}, {3, 6u}, {4, 1u}, {5, 300u}});
        mTables->Table("people.bytes").AddRow({{2, 2u}, {7, 3201u}});
    }
    // Factories are registered statically by view name and outlive the fixture, so both are
    // removed here; otherwise a later test would build its dialogs through these lambdas.
    void TearDown() override {
        for (const char* name : {TalesSystemView::VIEW_NAME, TalesSystemView::LOVE_ADD_VIEW_NAME}) UIPaths::SetDialogFactory(name, nullptr);
        SocialTest::TearDown();
    }

    // Three rows of four stamps (the last row's cells listed), 3 row and 4 column rewards, and
    // three tasks of group 1 for character 2.
    void GiveTalesBook(uint32_t rowReward1, uint32_t columnReward1, std::vector<uint32_t> taskStates) {
        // Must run on a logged-in client. The assertion at the end leaves this helper only, so
        // after a failed delivery the calling test still goes on.
        pb::PBTBookInfoACK ack;
        ack.tbook = std::make_shared<pb::PBTBook>();
        ack.tbook->id = kTalesViewBook;
        for (uint32_t i = 0; i < 12; ++i) {
            auto c = std::make_shared<pb::PBTGird>();
            // Cells run row by row, x being the row and y the column, both from 1: i = 5 gives x =
            // 5 / 4 + 1 = 2 and y = 5 % 4 + 1 = 2.
            c->x = i / 4 + 1;
            c->y = i % 4 + 1;
            c->id = 1;
            // The first cell is claimed and the second out of time, so one book covers the three
            // looks of a stamp: coloured, none and grey.
            c->active = i == 0 ? kTvDone : (i == 1 ? kTvLate : kTvCannot);
            ack.tbook->gird_list.push_back(c);
        }
        // A box reward sits at the end of a line, and the zero coordinate tells which kind: (2, 0)
        // is the reward of row 2, (0, 2) that of column 2.
        auto box = [&](uint32_t x, uint32_t y, uint32_t active) {
            auto r = std::make_shared<pb::PBTReward>();
            std::tie(r->x, r->y, r->id, r->active) = std::make_tuple(x, y, 71u, active);
            ack.tbook->reward_list.push_back(r);
        };
        box(1, 0, rowReward1);
        box(2, 0, kTvCannot);
        box(3, 0, kTvDone);
        box(0, 1, columnReward1);
        for (uint32_t c = 2; c <= 4; ++c) box(0, c, kTvCannot);
        // Task ids follow the position in taskStates, from 1. At most three states make sense,
        // because AddRows defines tales 1 to 3. An empty list gives a book without tasks.
        for (uint32_t i = 0; i < taskStates.size(); ++i) {
            auto t = std::make_shared<pb::PBTales>();
            t->id = i + 1;
            t->icon = 2;
            t->group = 1;
            // With the 5 required by the tales row this reads as "3/5" in the task cell.
            t->curr = 3;
            t->active = taskStates[i];
            ack.tbook->tales_list.push_back(t);
        }
        ASSERT_TRUE(Deliver(ack));
    }
    TalesSystemView* OpenTales() {
        UIManager::GetInstance()->Show(TalesSystemView::VIEW_NAME, std::any());
        TalesSystemView* view = Open<TalesSystemView>(TalesSystemView::VIEW_NAME);
        // The condition is never true, so the call simply uses up its limit of 3 and lets the
        // screen settle before its cells are read. The same idiom appears throughout these tests.
        StepUntil([] { return false; }, 3);
        return view;
    }
    // Which of the three state nodes show: "" for none.
    static std::string StateOf(GameObject* cell) {
        // Shown names are joined in a fixed order, so two states lit at once give
        // "CanNotReceiveCanReceive" and fail the comparison instead of hiding behind the first
        // match.
        std::string shown;
        for (const char* name : {"CanNotReceive", "CanReceive", "AlreadyReceive"}) {
            GameObject* go = Global::GetGameObjectNoErrorLog(cell, name);
            // A state node that is absent counts as not shown, and a null cell is left to the
            // lookup. Only the node's own flag is read, not whether its parents are active.
            if (go && go->activeSelf()) shown += name;
        }
        return shown;
    }
    // Cell i of a strip, scrolled into its window first (the strips are longer than they show).
    GameObject* StripCell(TalesSystemView* view, const char* strip, int32_t i) {
        GameObject* scroll = view->GetItem(strip);
        auto* list = scroll ? scroll->GetComponent<NormalCircleList>() : nullptr;
        if (!list) return nullptr;
        // A cell outside the window may have no object, so the list is moved to index i first and
        // given time to place its cells.
        list->SetContentPos(i, false);
        StepUntil([] { return false; }, 3);
        // Cells are matched by name, which holds the list index; after scrolling, the position
        // among the shown cells is no longer that index. Use the result before scrolling the same
        // strip again, as the list recycles its cells.
        for (GameObject* cell : featuretest::ShownCells(scroll))
            if (cell->name() == std::to_string(i)) return cell;
        return nullptr;
    }
    static int32_t StripCount(TalesSystemView* view, const char* strip) {
        GameObject* scroll = view->GetItem(strip);
        auto* list = scroll ? scroll->GetComponent<NormalCircleList>() : nullptr;
        // -1 stands for a missing node or list, which keeps it apart from a list that is there but
        // has 0 cells.
        return list ? list->allCount : -1;
    }
    static bool Lit(GameObject* root, const std::string& name) {
        GameObject* go = Global::GetGameObjectNoErrorLog(root, name);
        return go && go->activeSelf();
    }
    void TapNode(GameObject* go) {
        // Time passes before each tap, so that taps in a row do not fall together.
        StepUntil([] { return false; }, 12);
        auto* click = go ? go->GetComponent<EventTriggerClick>() : nullptr;
        ASSERT_NE(click, nullptr);
        engine::PointerEventData data;
        // The handler is called directly, without a hit test, so even a node under a hidden parent
        // can be tapped. The chest test relies on this for the state nodes that are not showing.
        click->OnPointerClick(data);
    }
    std::vector<std::string> Tips() { return ModelManager::GetRequired<BubbleTipsModel>()->GetPendingContents(); }
};

// Both strips have 7 cells whatever the book holds; with 3 row and 4 column rewards, the remaining
// 4 and 3 cells must show no state at all.
TEST_F(TalesSystemViewTest, TheGridAndBothStripsFollowTheBookWithEmptyStripCellsShowingNoState) {
    GiveTalesBook(kTvCan, kTvCannot, {kTvCannot});
    TalesSystemView* view = OpenTales();
    ASSERT_NE(view, nullptr);
    std::vector<GameObject*> grid = featuretest::ShownCells(view->GetItem("RewardNode"));
    ASSERT_EQ(grid.size(), 12u);
    ASSERT_EQ(StripCount(view, "RewardNodeVerticle"), 7);
    ASSERT_EQ(StripCount(view, "RewardNodeHorizontal"), 7);
    // Down the grid: the three row rewards, then four cells without one.
    const std::vector<std::string> downStates = {"CanReceive", "CanNotReceive", "AlreadyReceive", "", "", "", ""};
    // None of the four column rewards is earned, and three cells without a reward follow.
    const std::vector<std::string> acrossStates = {"CanNotReceive", "CanNotReceive", "CanNotReceive", "CanNotReceive", "", "", ""};
    for (int32_t i = 0; i < 7; ++i) {
        GameObject* down = StripCell(view, "RewardNodeVerticle", i);
        GameObject* across = StripCell(view, "RewardNodeHorizontal", i);
        ASSERT_TRUE(down && across) << "strip cell " << i;
        EXPECT_EQ(StateOf(down), downStates[static_cast<size_t>(i)]) << "row strip " << i;
        EXPECT_EQ(StateOf(across), acrossStates[static_cast<size_t>(i)]) << "column strip " << i;
    }
    // Stamps: claimed shows the coloured one, out of time neither; row 1's claimable reward lights
    // the hint on each of its cells only.
    EXPECT_TRUE(Lit(grid[0], "ActiveNode"));
    EXPECT_FALSE(Lit(grid[0], "InactiveNode"));
    // Cell 1 is the one out of time; cell 5, row 2 and column 2, is merely not earned and shows
    // the grey stamp.
    EXPECT_FALSE(Lit(grid[1], "ActiveNode"));
    EXPECT_FALSE(Lit(grid[1], "InactiveNode"));
    EXPECT_TRUE(Lit(grid[5], "InactiveNode"));
    // Indices 0 to 3 are row 1. Column 1's reward is not claimable, so cells 4 and 8 below the
    // first stay dark.
    for (size_t i = 0; i < grid.size(); ++i) EXPECT_EQ(Lit(grid[i], "FX_UI_libao_tips_01"), i < 4) << "cell " << i;
}

TEST_F(TalesSystemViewTest, BoxRewardsTipWhenNotEarnedClaimWhenClaimableAndIgnoreTheRest) {
    GiveTalesBook(kTvCan, kTvCannot, {});
    TalesSystemView* view = OpenTales();
    ASSERT_NE(view, nullptr);
    ASSERT_EQ(StripCount(view, "RewardNodeVerticle"), 7);
    TapNode(StripCell(view, "RewardNodeVerticle", 1));    // row 2, not earned
    TapNode(StripCell(view, "RewardNodeHorizontal", 0));  // column 1, not earned
    TapNode(StripCell(view, "RewardNodeVerticle", 2));    // claimed: nothing
    TapNode(StripCell(view, "RewardNodeHorizontal", 5));  // no reward there: nothing
    // Four taps leave two tips, in tap order; the claimed reward and the empty cell add none.
    EXPECT_EQ(Tips(), (std::vector<std::string>{"Finish the row first", "Finish the column first"}));
    TapNode(StripCell(view, "RewardNodeVerticle", 0));  // row 1, claimable
    ASSERT_TRUE(WaitSent<pb::PBTBookRewardREQ>("PBTBookRewardREQ", 1));
    // Index 0 is the first claim the server got. Had one of the earlier taps sent a request, it
    // would stand here with other coordinates and fail the comparison.
    auto req = Sent<pb::PBTBookRewardREQ>("PBTBookRewardREQ")[0];
    EXPECT_EQ(std::make_tuple(req->tbook_id, req->x, req->y), std::make_tuple(kTalesViewBook, 1u, 0u));
}

TEST_F(TalesSystemViewTest, EachChestNodeOfAClaimableTaskSendsOneClaim) {
    // The states belong to tasks 1, 2 and 3 in this order, while the screen lists them as 2, 1, 3.
    GiveTalesBook(kTvCannot, kTvCannot, {kTvCannot, kTvCan, kTvDone});
    TalesSystemView* view = OpenTales();
    ASSERT_NE(view, nullptr);
    std::vector<GameObject*> tasks = featuretest::ShownCells(view->GetItem("TaskList"));
    ASSERT_EQ(tasks.size(), 3u);
    // Sorted: the claimable task 2 first.
    EXPECT_EQ(StateOf(Global::GetGameObjectNoErrorLog(tasks[0], "ChestIcon")), "CanReceive");
    GameObject* name = Global::GetGameObjectNoErrorLog(Global::GetGameObjectNoErrorLog(tasks[0], "TaskNameNode"), "Text");
    ASSERT_NE(name, nullptr);
    EXPECT_EQ(name->GetComponent<engine::Text>()->text(), "Serve a coffee");
    GameObject* progress = Global::GetGameObjectNoErrorLog(Global::GetGameObjectNoErrorLog(tasks[0], "NumberNode"), "Text");
    EXPECT_EQ(progress->GetComponent<engine::Text>()->text(), "3/5");
    GameObject* favor = Global::GetGameObjectNoErrorLog(Global::GetGameObjectNoErrorLog(tasks[0], "Favor"), "Text");
    EXPECT_EQ(favor->GetComponent<engine::Text>()->text(), "15");
    EXPECT_EQ(featuretest::ShownCells(Global::GetGameObjectNoErrorLog(tasks[0], "TalesIconNode")).size(), 2u) << "the group's two stamps";

    GameObject* chest = Global::GetGameObjectNoErrorLog(tasks[0], "ChestIcon");
    // Four nodes of one chest take clicks: the chest itself and the IconBG under each state node,
    // two of which are hidden while the task is claimable.
    std::vector<GameObject*> buttons = {chest};
    for (const char* state : {"CanReceive", "CanNotReceive", "AlreadyReceive"})
        buttons.push_back(Global::GetGameObjectNoErrorLog(Global::GetGameObjectNoErrorLog(chest, state), "IconBG"));
    for (size_t i = 0; i < buttons.size(); ++i) {
        TapNode(buttons[i]);
        // The expected count grows with each tap, so every node must send its own claim. The total
        // of 4 at the end shows that none sent two.
        ASSERT_TRUE(WaitSent<pb::PBTRewardGetREQ>("PBTRewardGetREQ", i + 1)) << "chest node " << i;
    }
    for (const auto& req : Sent<pb::PBTRewardGetREQ>("PBTRewardGetREQ"))
        EXPECT_EQ(std::make_tuple(req->tbook_id, req->tales_id), std::make_tuple(kTalesViewBook, 2u));
    // Not yet earned with no path, and claimed: nothing.
    TapNode(Global::GetGameObjectNoErrorLog(tasks[1], "ChestIcon"));
    TapNode(Global::GetGameObjectNoErrorLog(tasks[2], "ChestIcon"));
    StepUntil([] { return false; }, 10);
    // The last check proves that nothing more was sent, so time passes and the fence is run first;
    // counted at once, a late fifth request would be missed.
    ASSERT_TRUE(testsupport::FenceRequests(mServer));
    EXPECT_EQ(Sent<pb::PBTRewardGetREQ>("PBTRewardGetREQ").size(), 4u);
}

TEST_F(TalesSystemViewTest, ASuccessfulTaskClaimOpensTheFavourPopupAndChangesNothingUntilTheNextBook) {
    GiveTalesBook(kTvCannot, kTvCannot, {kTvCan});
    TalesSystemView* view = OpenTales();
    ASSERT_NE(view, nullptr);
    // The chest is picked up before any reply arrives, so the later state check looks at the very
    // node that was claimable.
    GameObject* chest = Global::GetGameObjectNoErrorLog(featuretest::ShownCells(view->GetItem("TaskList"))[0], "ChestIcon");
    pb::PBTRewardGetACK failed;
    failed.tbook_id = kTalesViewBook;
    failed.tales_id = 1;
    // A ret other than 0 means failure. The success below is a copy with ret set to 0, so both
    // replies name the same book and task.
    failed.ret = 3;
    ASSERT_TRUE(Deliver(failed));
    StepUntil([] { return false; }, 5);
    EXPECT_FALSE(IsOpen(TalesSystemView::LOVE_ADD_VIEW_NAME)) << "a failed claim opens nothing";
    pb::PBTRewardGetACK ok = failed;
    ok.ret = 0;
    ok.love = 15;
    ASSERT_TRUE(Deliver(ok));
    EXPECT_EQ(StateOf(chest), "CanReceive") << "the chest keeps its state until the next book";
    // The view can exist before its dialog does, and the parameter is read from the dialog, so
    // both are awaited.
    ASSERT_TRUE(Wait([&] { return View(TalesSystemView::LOVE_ADD_VIEW_NAME) && View(TalesSystemView::LOVE_ADD_VIEW_NAME)->uiDialog(); }, 5))
        << "the successful claim opens the favour popup";
    // The parameter is kept in a local because the pointer form of any_cast points into it. That
    // form also yields null for another type, where the reference form would throw.
    std::any param = View(TalesSystemView::LOVE_ADD_VIEW_NAME)->uiDialog()->GetInitParam();
    const auto* bundle = std::any_cast<std::shared_ptr<Bundle>>(&param);
    ASSERT_TRUE(bundle && *bundle);
    EXPECT_EQ((*bundle)->GetValue<uint32_t>("value"), 15u);
    // The reply is given no character here; 2 is the icon of task 1 in the delivered book.
    EXPECT_EQ((*bundle)->GetValue<uint32_t>("peopleId"), 2u);
}

TEST_F(TalesSystemViewTest, ASuccessfulBoxClaimShowsTheRewardAndRedrawsFromTheHeldBook) {
    GiveTalesBook(kTvCan, kTvCannot, {});
    TalesSystemView* view = OpenTales();
    ASSERT_NE(view, nullptr);
    pb::PBTBookRewardACK failed;
    failed.tbook_id = kTalesViewBook;
    // Only x is filled in, naming the reward of row 1, which the book marks as claimable.
    failed.x = 1;
    failed.ret = 2;
    ASSERT_TRUE(Deliver(failed));
    StepUntil([] { return false; }, 5);
    EXPECT_FALSE(IsOpen(UICommonCollectionConfirm::VIEW_NAME)) << "a failed claim shows nothing";
    pb::PBTBookRewardACK ok = failed;
    ok.ret = 0;
    ASSERT_TRUE(Deliver(ok));
    ASSERT_TRUE(Wait([&] { return View(UICommonCollectionConfirm::VIEW_NAME) && View(UICommonCollectionConfirm::VIEW_NAME)->uiDialog(); }, 5));
    std::any param = View(UICommonCollectionConfirm::VIEW_NAME)->uiDialog()->GetInitParam();
    const auto* bundle = std::any_cast<std::shared_ptr<Bundle>>(&param);
    ASSERT_TRUE(bundle && *bundle);
    auto items = (*bundle)->GetValue<std::vector<std::shared_ptr<pb::PBItemDis>>>("list_pbitemdis");
    ASSERT_EQ(items.size(), 1u);
    // The reply as built here names no item. The three values are fields 3 to 5 of rewards row 71,
    // reached through the box reward's id in the held book.
    EXPECT_EQ(std::make_tuple(items[0]->category, items[0]->id, items[0]->num), std::make_tuple(6u, 1u, 300u));
}

}  // namespace
}  // namespace socialtest
