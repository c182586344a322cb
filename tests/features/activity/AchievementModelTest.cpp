// The tasks' model and proxy with the client logged in to a game server on 127.0.0.1: the task
// view opens once a requested list has arrived, the achievements' lock holds the request back,
// change notices replace records and push banner tips, and the reward reply shows its award.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "config/TemplateManager.h"
#include "config/tables/rows/TaskTables.h"
#include "features/activity/AchievementItem.h"
#include "features/activity/AchievementModel.h"
#include "features/activity/AchievementMsgProxy.h"
#include "features/lobby/DockModel.h"
#include "features/lobby/DockTipData.h"
#include "features/activity/TaskRecords.h"
#include "features/social/SocialFixture.h"
#include "protocol/messages/ActivityMessages.h"
#include "support/ModuleLocks.h"
#include "support/RowFields.h"
#include "ui/dialogs/UICommonCollectionConfirm.h"
#include "ui/framework/Bundle.h"
#include "ui/framework/UIPaths.h"
#include "ui/layers/BubbleTipsModel.h"

namespace socialtest {
namespace {

// Both names go into the view table and are what SetViewKey is given; the model keeps the name
// until a list opens that view.
constexpr const char* kDailyView = "uitask_daily";
constexpr const char* kAchievementView = "uiachievement";

// TASK rows: id, task_type, tips_type, daily_reward.
struct AchievementTaskRow {
    // The score becomes the row's daily_reward, the points a claimed daily task adds.
    uint32_t id, taskType, tipsType, score;
};
constexpr AchievementTaskRow kAchievementTaskRows[] = {
    {1, 1, 1, 10},  // daily, tip when claimable
    {2, 1, 0, 20},  // daily, never a tip
    {3, 1, 2, 5},   // daily, a tip on every change
    {4, 0, 1, 0},   // achievement, tip when claimable
    {5, 2, 1, 0},   // activity task: never a tip
};

// GiveList and Deliver play the server's side, while WaitSent and Sent read what the client asked
// for. The score checks lean on the rows: tasks 1 and 2 together reach goal 1 exactly, 10 + 20 =
// 30.
class AchievementModelTest : public SocialTest {
protected:
    void AddViews() override {
        AddDialog(40, UICommonCollectionConfirm::VIEW_NAME);
        // The two task views are probe dialogs here.
        UIPaths::SetDialogFactory(kDailyView, [](engine::GameObject* go) -> UIDialog* { return go->AddComponent<uitest::ProbeDialog>(); });
        testsupport::AddViewRow(mTables->Table("uiconfig.bytes"),
                                {.id = 8155, .name = kDailyView, .sortBase = 300, .type = 4, .orientation = 1, .asset = 8155});
        testsupport::AddViewRow(mTables->Table("uiconfig.bytes"),
                                {.id = 8156, .name = kAchievementView, .sortBase = 300, .type = 4, .orientation = 1, .asset = 8156});
        mViews->Template(8155, kDailyView).Template(8156, kAchievementView);
    }
    void AddRows() override {
        using tvrtemplate::TASK;
        using testsupport::FieldNumber;
        for (const auto& row : kAchievementTaskRows)
            mTables->Table("task.bytes")
                .AddRow()
                .UInt32(FieldNumber<TASK>("id"), row.id)
                .UInt32(FieldNumber<TASK>("task_type"), row.taskType)
                .UInt32(FieldNumber<TASK>("tips_type"), row.tipsType)
                .UInt32(FieldNumber<TASK>("daily_reward"), row.score)
                .UInt32(FieldNumber<TASK>("require_num"), 5);
        // DAILYREWARDS: 2 id, 3 req_score; written out of id order.
        mTables->Table("dailyrewards.bytes").AddRow({{2, 2u}, {3, 60u}});
        // Goal 1 comes second in the table, so the sort test cannot pass on table order alone.
        mTables->Table("dailyrewards.bytes").AddRow({{2, 1u}, {3, 30u}});
        testsupport::AddModuleRow(*mTables, AchievementModel::kAchievementModule);
        mTables->Text(1, "Locked");
    }
    void TearDown() override {
        // The factory is set through a static call, so it would outlast this fixture; it is
        // cleared before the base tears down.
        UIPaths::SetDialogFactory(kDailyView, nullptr);
        SocialTest::TearDown();
    }
    static std::shared_ptr<AchievementModel> Tasks() { return ModelManager::GetRequired<AchievementModel>(); }
    // A null entry becomes 0, so it shows up in a comparison instead of crashing the test.
    static std::vector<uint32_t> Ids(const AchievementModel::ItemList& list) {
        std::vector<uint32_t> ids;
        for (const auto& item : list) ids.push_back(item ? item->GetAchievementID() : 0);
        return ids;
    }
    // The dock's queued tips as "daily 1" / "achievement 4".
    static std::vector<std::string> QueuedTips() {
        // Reads the queue without taking anything out, so tips add up over a test. A tip of
        // another type becomes "other" and fails the comparison instead of being passed over.
        std::vector<std::string> out;
        for (const auto& tip : ModelManager::GetRequired<DockModel>()->TipDataList) {
            if (auto* daily = dynamic_cast<TaskDockTipData*>(tip.get()))
                out.push_back("daily " + std::to_string(daily->mItem->GetAchievementID()) + " show " + std::to_string(tip->showType));
            else if (auto* achievement = dynamic_cast<AchievementDockTipData*>(tip.get()))
                out.push_back("achievement " + std::to_string(achievement->mItem->GetAchievementID()) + " show " +
                              std::to_string(tip->showType));
            else
                out.push_back("other");
        }
        return out;
    }
    bool ViewShown(const std::string& name) { return Wait([&] { return IsOpen(name); }, 5); }
    // Delivers a list as the reply to a request, though none need have been sent. A fatal check
    // inside ends only this helper, so callers wrap it in ASSERT_NO_FATAL_FAILURE to stop too.
    void GiveList(std::vector<std::shared_ptr<pb::PBTaskItem>> tasks, std::vector<uint32_t> levels = {}) {
        pb::PBTaskListACK ack;
        ack.list = std::move(tasks);
        ack.rewarded_levels = std::move(levels);
        ASSERT_TRUE(Deliver(ack));
    }
};

// SetViewKey stores the name and sends the request; the list that follows opens the view and
// empties the stored name. The lock on the achievement module does not hold the daily view back.
TEST_F(AchievementModelTest, TheDailyViewAsksEvenWithAchievementsLockedAndOpensOnTheList) {
    testsupport::LockModule(AchievementModel::kAchievementModule, true);
    Tasks()->SetViewKey(kDailyView, true);
    ASSERT_TRUE(WaitSent<pb::PBTaskListREQ>("PBTaskListREQ", 1));
    EXPECT_EQ(Tasks()->GetViewKey(), kDailyView);
    EXPECT_FALSE(IsOpen(kDailyView)) << "the view waits for the list";
    ASSERT_NO_FATAL_FAILURE(GiveList({Task(1, false, false, 2), Task(2, true)}, {1}));
    EXPECT_TRUE(ViewShown(kDailyView));
    EXPECT_EQ(Tasks()->GetViewKey(), "");
    EXPECT_EQ(Ids(Tasks()->GetAchievementList()), (std::vector<uint32_t>{1, 2}));
    EXPECT_EQ(Tasks()->GetTaskRewardedList(), std::vector<uint32_t>{1});
}

// With the module locked, SetViewKey sends no request and queues a tip, but still stores the name.
// So the next list, even an empty one, opens the view.
TEST_F(AchievementModelTest, ALockedAchievementViewSendsNothingTipsAndOpensWithTheNextList) {
    testsupport::LockModule(AchievementModel::kAchievementModule, true);
    const size_t tips = ModelManager::GetRequired<BubbleTipsModel>()->GetPendingContents().size();
    Tasks()->SetViewKey(kAchievementView, false);
    ASSERT_NO_FATAL_FAILURE(GiveList({}));
    // Must come before the check for no request: an empty record proves nothing while a request
    // could still be on its way.
    ASSERT_TRUE(testsupport::FenceRequests(mServer));
    EXPECT_TRUE(Sent<pb::PBTaskListREQ>("PBTaskListREQ").empty());
    EXPECT_GT(ModelManager::GetRequired<BubbleTipsModel>()->GetPendingContents().size(), tips) << "the lock's tip";
    EXPECT_TRUE(ViewShown(kAchievementView)) << "the stored name opens with the list that came anyway";
}

// Unlocked, the achievement view asks for the list like the daily one. What arrives here is a
// pushed PBTaskListNotify instead of the reply, and it too opens the pending view and sets the
// rewarded levels.
TEST_F(AchievementModelTest, AnOpenAchievementViewAsksAndAListPushOpensAPendingView) {
    Tasks()->SetViewKey(kAchievementView, false);
    ASSERT_TRUE(WaitSent<pb::PBTaskListREQ>("PBTaskListREQ", 1));
    pb::PBTaskListNotify push;
    push.list = {Task(4, true)};
    push.rewarded_levels = {2};
    ASSERT_TRUE(Deliver(push));
    EXPECT_TRUE(ViewShown(kAchievementView));
    EXPECT_EQ(Tasks()->GetTaskRewardedList(), std::vector<uint32_t>{2});
    EXPECT_EQ(Tasks()->GetShowAchievementRedCount(), 1);
}

// The score adds the daily_reward of claimed dailies: tasks 1 and 2 give 10 + 20 = 30, and task
// 3's 5 points stay out even while it is claimable.
TEST_F(AchievementModelTest, ListsSortClaimableFirstThenByIdAndTheScoreCountsClaimedDailies) {
    ASSERT_NO_FATAL_FAILURE(GiveList({Task(3), Task(4), Task(1, true, true), Task(2, true, true), Task(5, true)}));
    // A second full list replaces the first. If it were added to it, the ids below would each
    // appear twice.
    ASSERT_NO_FATAL_FAILURE(GiveList({Task(3), Task(1, true, true), Task(2, true, true)}));
    auto daily = Tasks()->GetAchievementListByType(AchievementType::DailyTask);
    EXPECT_EQ(Ids(daily), (std::vector<uint32_t>{3, 1, 2})) << "Doing before Rewarded, then ascending id";
    EXPECT_EQ(Tasks()->GetAchievementCurrentScoreByType(AchievementType::DailyTask), 30u);
    // Task 3 claimable: its points do not count until claimed.
    pb::PBTaskModifyNOTIFY change;
    change.list = {Task(3, true)};
    ASSERT_TRUE(Deliver(change));
    EXPECT_EQ(Ids(Tasks()->GetAchievementListByType(AchievementType::DailyTask)), (std::vector<uint32_t>{3, 1, 2}));
    EXPECT_EQ(Tasks()->GetAchievementCurrentScoreByType(AchievementType::DailyTask), 30u);
    auto levels = Tasks()->GetAchievementScoreItemBySort();
    ASSERT_EQ(levels.size(), 2u);
    EXPECT_EQ(levels[0]->id, 1u) << "levels by ascending id";
    EXPECT_EQ(Tasks()->GetAchievementScoreMax(), 60u);
    // The score of 30 meets goal 1's 30, so equality is enough; goal 2 needs 60. A null row is
    // answered with Normal.
    EXPECT_EQ(Tasks()->GetTaskScoreStateByTemplate(levels[0].get()), TaskScoreState::CanReward);
    EXPECT_EQ(Tasks()->GetTaskScoreStateByTemplate(levels[1].get()), TaskScoreState::Normal);
    EXPECT_EQ(Tasks()->GetTaskScoreStateByTemplate(nullptr), TaskScoreState::Normal);
    EXPECT_EQ(Tasks()->GetShowDailyRedCount(), 2) << "task 3 and level 1";
    // The reply's rewarded_levels marks level 1 as claimed. That takes it out of the red count,
    // which falls from 2 to 1 with task 3 left.
    pb::PBTaskPointsRewardACK claimed;
    claimed.level = 1;
    claimed.rewarded_levels = {1};
    ASSERT_TRUE(Deliver(claimed));
    EXPECT_EQ(Tasks()->GetTaskScoreStateByTemplate(levels[0].get()), TaskScoreState::Rewarded);
    EXPECT_EQ(Tasks()->GetShowDailyRedCount(), 1);
    EXPECT_TRUE(Tasks()->IsShowDailyRed());
    EXPECT_FALSE(Tasks()->IsShowAchievementRed());
}

TEST_F(AchievementModelTest, ChangesPushOneTipByTheRowsTipKindAndNeverForActivityTasks) {
    std::vector<int32_t> kinds;
    // Records the kind number of each notification; one whose first value is not an int32_t is
    // skipped.
    Tasks()->AddDelegate("achievement-test", [&kinds](const std::any& ty, const std::any&) {
        if (const auto* v = std::any_cast<int32_t>(&ty)) kinds.push_back(*v);
    });
    ASSERT_NO_FATAL_FAILURE(GiveList({Task(1), Task(2), Task(3), Task(4), Task(5)}));
    EXPECT_TRUE(kinds.empty()) << "a full list tells no listener";
    // Held on to so that the replaced record can still be looked at after the change.
    auto before = Tasks()->GetAchievementItemByID(1);
    pb::PBTaskModifyNOTIFY change;
    // Five changes, two tips: 1 and 4 are claimable with tips_type 1, while 2 has tips_type 0, 5
    // is an activity task and 9 matches no record held.
    change.list = {Task(1, true), Task(2, true), Task(4, true), Task(5, true), Task(9, true)};
    ASSERT_TRUE(Deliver(change));
    EXPECT_EQ(QueuedTips(), (std::vector<std::string>{"daily 1 show 1", "achievement 4 show 1"}));
    EXPECT_EQ(Ids(Tasks()->GetAchievementList()), (std::vector<uint32_t>{1, 2, 3, 4, 5})) << "in place; 9 is dropped";
    EXPECT_NE(Tasks()->GetAchievementItemByID(1), before) << "a new record";
    EXPECT_EQ(before->GetAchievementState(), AchievementState::Doing) << "the old record is left as it was";
    // tips_type 2 tips on any change, even one still in progress.
    change.list = {Task(3, false, false, 1)};
    ASSERT_TRUE(Deliver(change));
    // The first two tips are still queued, so this change makes three.
    EXPECT_EQ(QueuedTips().size(), 3u);
    // One notification per notice, not per record: two notices gave kind 1 twice, though the first
    // held five records.
    EXPECT_EQ(kinds, (std::vector<int32_t>{1, 1}));
}

// Adding appends without looking for the id, lookup returns the first match, and removal takes out
// each record with a given id. So after a second task 1 is added, the lookup gives the older one,
// and removing 1 drops both.
TEST_F(AchievementModelTest, AddAndRemoveNoticesEditTheList) {
    ASSERT_NO_FATAL_FAILURE(GiveList({Task(1), Task(2), Task(3)}));
    pb::PBTaskAddNOTIFY added;
    added.list = {Task(4), Task(1, true)};
    ASSERT_TRUE(Deliver(added));
    EXPECT_EQ(Ids(Tasks()->GetAchievementList()), (std::vector<uint32_t>{1, 2, 3, 4, 1})) << "no check for an id held";
    EXPECT_EQ(Tasks()->GetAchievementItemByID(1)->GetAchievementState(), AchievementState::Doing) << "the first of two";
    pb::PBTaskRemoveNOTIFY removed;
    removed.ids = {1, 3};
    ASSERT_TRUE(Deliver(removed));
    EXPECT_EQ(Ids(Tasks()->GetAchievementList()), (std::vector<uint32_t>{2, 4}));
    ASSERT_TRUE(Deliver(pb::PBTaskRemoveNOTIFY()));
    EXPECT_EQ(Ids(Tasks()->GetAchievementList()), (std::vector<uint32_t>{2, 4})) << "no ids removes nothing";
    EXPECT_EQ(Tasks()->GetAchievementItemByID(7), nullptr);
}

// The reply tells listeners kind 2 and nothing else; kind 1 is what the change notices send.
TEST_F(AchievementModelTest, ARewardReplyShowsItsAwardOnlyAndTellsKindTwo) {
    std::vector<int32_t> kinds;
    Tasks()->AddDelegate("achievement-test", [&kinds](const std::any& ty, const std::any&) {
        if (const auto* v = std::any_cast<int32_t>(&ty)) kinds.push_back(*v);
    });
    MsgProxyManager::GetRequired<AchievementMsgProxy>()->SendPBTaskRewardREQ(2);
    ASSERT_TRUE(WaitSent<pb::PBTaskRewardREQ>("PBTaskRewardREQ", 1));
    EXPECT_EQ(Sent<pb::PBTaskRewardREQ>("PBTaskRewardREQ")[0]->id, 2u);
    pb::PBTaskRewardACK ack;
    ack.id = 2;
    ack.award = std::make_shared<pb::PBItemDis>();
    ack.award->category = 3;
    ack.award->id = 1;
    ack.award->num = 50;
    ASSERT_TRUE(Deliver(ack));
    // The view is checked before its dialog is asked for, since the dialog can only be reached
    // through it.
    ASSERT_TRUE(Wait([&] { return View(UICommonCollectionConfirm::VIEW_NAME) && View(UICommonCollectionConfirm::VIEW_NAME)->uiDialog(); }, 5));
    // Kept in a local because the bundle pointer below points into it.
    std::any param = View(UICommonCollectionConfirm::VIEW_NAME)->uiDialog()->GetInitParam();
    auto* bundle = std::any_cast<std::shared_ptr<Bundle>>(&param);
    ASSERT_TRUE(bundle && *bundle);
    auto items = (*bundle)->GetValue<std::vector<std::shared_ptr<pb::PBItemDis>>>(UICommonCollectionConfirm::list_pbitemdis);
    ASSERT_EQ(items.size(), 1u);
    EXPECT_EQ(items[0]->num, 50u);
    EXPECT_EQ(kinds, std::vector<int32_t>{2});
}

// Each tip gets an item of its own, apart from the model's records, and that item stays claimable
// throughout. IsFinished turning true after the notice therefore shows that it goes by the model's
// record of that id.
TEST_F(AchievementModelTest, TheDailyTipIsFinishedOnceRewardedAndOpensOnlyForADailyRow) {
    ASSERT_NO_FATAL_FAILURE(GiveList({Task(1, true), Task(4, true)}));
    auto tipOf = [](uint32_t id) {
        auto tip = std::make_shared<TaskDockTipData>();
        tip->mItem = std::make_shared<AchievementItem>(Task(id, true));
        return tip;
    };
    auto daily = tipOf(1);
    EXPECT_FALSE(daily->IsFinished()) << "completed, not yet rewarded";
    pb::PBTaskModifyNOTIFY change;
    change.list = {Task(1, true, true)};
    ASSERT_TRUE(Deliver(change));
    EXPECT_TRUE(daily->IsFinished());
    EXPECT_FALSE(tipOf(77)->IsFinished()) << "no record of that id";
    // A click opens the daily view for a daily row only.
    for (uint32_t id : {4u, 77u}) {
        // Task 4 has a row of another kind, and 77 has no row at all.
        tipOf(id)->OnClickItem();
        // The condition is never met, so this just lets time pass in which a wrongly opened view
        // would show.
        Wait([] { return false; }, 0.3f);
        EXPECT_FALSE(IsOpen(kDailyView)) << id;
    }
    // Opens even though the record is claimed by now and the tip counts as finished.
    daily->OnClickItem();
    EXPECT_TRUE(ViewShown(kDailyView));
}

}  // namespace
}  // namespace socialtest
