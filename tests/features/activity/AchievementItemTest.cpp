// The task records: state and kind from the server record and the TASK row, the shown progress,
// the banner-tip rule, a category's visible list, counts and percentage, and the banner row that
// draws one record.
#include <gtest/gtest.h>

#include <memory>

#include "config/tables/rows/TaskTables.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "features/activity/AchievementDockItemGO.h"
#include "features/activity/AchievementItem.h"
#include "protocol/messages/ActivityMessages.h"
#include "support/EngineFixture.h"
#include "support/RowFields.h"
#include "support/TableFixture.h"

namespace {

using client::AchievementItem;
using client::AchievementState;
using client::AchievementType;
using client::AchievementTypeItem;
using tvrtemplate::TASK;

// Columns of one TASK row as SetUp writes it. The two text ids are not listed because they follow
// from the id: name 800 + id, description 900 + id, so task 4 uses texts 804 and 904.
struct TaskRowSpec {
    uint32_t id, taskType, typeId, tipsType, requireNum, completeShow, hide;
};

// The expected values in the tests rest on the rows written here, so a change to one row can
// change what several tests expect.
class AchievementItemTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        testsupport::TableFixture tables(mPackaged);
        // Category 7 has three achievements (1, 2, 3); 4 is a daily task, 5 an unknown kind.
        const TaskRowSpec rows[] = {{1, 0, 7, 1, 10, 0, 0}, {2, 0, 7, 2, 10, 1, 0}, {3, 0, 7, 0, 10, 0, 1},
                                    {4, 1, 0, 2, 5, 0, 0},  {5, 5, 0, 9, 5, 0, 0}};
        // Of the five tasks only 4 gets its name and description texts below, so title checks must
        // use that one.
        for (const TaskRowSpec& r : rows)
            tables.Table("task.bytes")
                .AddRow()
                .UInt32(testsupport::FieldNumber<TASK>("id"), r.id)
                .UInt32(testsupport::FieldNumber<TASK>("txt_task_name"), 800 + r.id)
                .UInt32(testsupport::FieldNumber<TASK>("task_type"), r.taskType)
                .UInt32(testsupport::FieldNumber<TASK>("type_id"), r.typeId)
                .UInt32(testsupport::FieldNumber<TASK>("txt_task_des"), 900 + r.id)
                .UInt32(testsupport::FieldNumber<TASK>("tips_type"), r.tipsType)
                .UInt32(testsupport::FieldNumber<TASK>("require_num"), r.requireNum)
                .UInt32(testsupport::FieldNumber<TASK>("complete_show"), r.completeShow)
                .UInt32(testsupport::FieldNumber<TASK>("hide"), r.hide);
        // Only category 7 has a row. The check of a category without one uses id 8, so adding a
        // row 8 would break it.
        tables.Table("achievement.bytes")
            .AddRow()
            .UInt32(testsupport::FieldNumber<tvrtemplate::ACHIEVEMENT>("id"), 7)
            .UInt32(testsupport::FieldNumber<tvrtemplate::ACHIEVEMENT>("txt_achievement_name"), 700);
        tables.Text(700, "Cooking").Text(183, "{0} to claim").Text(804, "Serve five").Text(904, "Serve five guests");
        testsupport::TableFixture::SetLanguage(mPackaged, "English");
        ASSERT_TRUE(tables.Load());
        // Comes after Load, so that the exact message counts in the tests take in only what the
        // test itself logs.
        ClearConsole();
    }
    // Builds a new record on each call, so two calls with the same id give independent items. The
    // id need not have a TASK row: 99 has none and gives an item with fallback values.
    static std::shared_ptr<AchievementItem> Task(uint32_t id, bool completed, bool rewarded, uint32_t num) {
        auto record = std::make_shared<tvrprotocol::PBTaskItem>();
        record->id = id;
        record->completed = completed;
        record->rewarded = rewarded;
        record->num = num;
        return std::make_shared<AchievementItem>(record);
    }
};

// The state needs completed first; rewarded counts only on top of it. Once completed, the shown
// progress is the row's require_num, 10, whatever num says.
TEST_F(AchievementItemTest, StateAndShownProgressFollowTheServerFlags) {
    struct Case {
        bool completed, rewarded;
        uint32_t num;
        AchievementState state;
        uint32_t shown;
    };
    // The third case has rewarded without completed and still expects Doing with its own num, 6.
    // The first has both flags and shows 10 in spite of num 3.
    const Case cases[] = {{true, true, 3, AchievementState::Rewarded, 10},
                          {true, false, 4, AchievementState::Can_Reward, 10},
                          {false, true, 6, AchievementState::Doing, 6},
                          {false, false, 0, AchievementState::Doing, 0}};
    for (const Case& c : cases) {
        auto task = Task(1, c.completed, c.rewarded, c.num);
        EXPECT_EQ(task->GetAchievementState(), c.state) << c.completed << c.rewarded;
        EXPECT_EQ(task->GetAchievementCountValue(), c.shown) << c.completed << c.rewarded;
        EXPECT_EQ(task->IsAchievementFinish(), c.state == AchievementState::Rewarded);
    }
    EXPECT_EQ(Task(4, false, false, 1)->GetAchievementType(), AchievementType::DailyTask);
    EXPECT_EQ(Task(4, false, false, 1)->GetAchievementTitle(), "Serve five");
    EXPECT_EQ(Task(4, false, false, 1)->GetAchievementDescription(), "Serve five guests");
}

// Two kinds of odd data: an unknown task_type is taken as an achievement, and a missing TASK row
// leaves the item usable with neutral values. Both log an error.
TEST_F(AchievementItemTest, AnUnknownKindIsLoggedAndAMissingRowFallsBack) {
    auto odd = Task(5, false, false, 1);
    EXPECT_EQ(odd->GetAchievementType(), AchievementType::Achievement);
    EXPECT_EQ(ConsoleCount(engine::LogType::Error, "@@@CalculateStateAndType err: undefined type"), 1);
    EXPECT_FALSE(odd->IsShowTips());
    EXPECT_EQ(ConsoleCount(engine::LogType::Error, "tips_type not defined type is:9"), 1);

    auto missing = Task(99, true, false, 1);
    // Checked straight after construction, before any getter runs, so this message comes from
    // building the item.
    EXPECT_EQ(ConsoleCount(engine::LogType::Error, "@@@AchievementItem err: mTemplateAchievement is null"), 1);
    EXPECT_EQ(missing->GetAchievementState(), AchievementState::None);
    EXPECT_EQ(missing->GetAchievementType(), AchievementType::Achievement);
    EXPECT_EQ(missing->GetAchievementParamID(), 1u);
    EXPECT_EQ(missing->GetAchievementCountTotal(), 1u);
    EXPECT_EQ(missing->GetAchievementCountValue(), 1u);
    EXPECT_EQ(missing->GetRewardNum(), 0u);
    EXPECT_EQ(missing->GetPath(), "");
    EXPECT_FALSE(missing->IsShowAfterFinish());
    EXPECT_EQ(ConsoleCount(engine::LogType::Error, "@@@GetAchievementCountValue err: taskItem is null"), 1);
}

// With tips_type 1 the state decides: only completed and unclaimed gives a tip. With 2 a task
// still in progress gives one too, and with 0 there is none even when the task is claimable.
TEST_F(AchievementItemTest, TipsTypeOneTipsOnlyAClaimableTaskAndTwoEveryChange) {
    EXPECT_FALSE(Task(1, false, false, 3)->IsShowTips());
    EXPECT_TRUE(Task(1, true, false, 3)->IsShowTips());
    EXPECT_FALSE(Task(1, true, true, 3)->IsShowTips());
    EXPECT_TRUE(Task(2, false, false, 3)->IsShowTips());
    EXPECT_TRUE(Task(2, false, false, 4)->IsShowTips());
    EXPECT_FALSE(Task(3, true, false, 3)->IsShowTips()) << "tips_type 0";
}

TEST_F(AchievementItemTest, ACategoryListsWhatIsShownAndCountsEveryRecord) {
    AchievementTypeItem category(7);
    EXPECT_EQ(category.GetTypeTitle(), "Cooking");
    EXPECT_EQ(category.GetTypeNum(), "");
    EXPECT_FALSE(category.IsToShowTip());
    auto claimedHidden = Task(2, true, true, 10);  // complete_show 1: leaves the list once claimed
    auto claimable = Task(1, true, false, 10);
    auto hiddenDoing = Task(3, false, false, 2);  // hide 1: not listed until claimable
    for (const auto& t : {claimedHidden, claimable, hiddenDoing}) category.AddAchievementList(t);
    EXPECT_EQ(category.GetAchievementList(), std::vector<std::shared_ptr<AchievementItem>>{claimable});
    // Counts task 2, although it has left the visible list.
    EXPECT_EQ(category.GetNumByState(AchievementState::Rewarded), 1u);
    // Claimed and claimable both count as finished: 2 of 3 is 66.67, and the fraction is cut off,
    // not rounded up.
    EXPECT_EQ(category.GetTypePercent(), "66%") << "2 finished of the 3 table rows";
    EXPECT_TRUE(category.IsToShowTip());
    // Text 183 filled with the number of claimable records. With none, as at the start of the
    // test, the result is an empty string.
    EXPECT_EQ(category.GetTypeNum(), "1 to claim");
    category.ClearAchievementList(nullptr);
    EXPECT_TRUE(category.GetAchievementList().empty());

    AchievementTypeItem unknown(8);
    EXPECT_EQ(ConsoleCount(engine::LogType::Error, "@@@AchievementTypeItem err: can not find template by id:8"), 1);
    EXPECT_EQ(unknown.GetTypeTitle(), "");
    EXPECT_EQ(unknown.GetTypeIcon(), 0u);
    EXPECT_EQ(unknown.GetTypeOrder(), 0u);
    EXPECT_EQ(unknown.GetTypePercent(), "0%");
}

TEST_F(AchievementItemTest, TheBannerRowDrawsStateTextsAndFill) {
    engine::GameObject* row = engine::GameObject::Create("TipsTask");
    // Makes a node under the row, or under the given parent. "Fill" goes under "Fill Area" and so
    // sits one level deeper than the other nodes.
    auto child = [row](const char* name, engine::GameObject* parent = nullptr) {
        engine::GameObject* go = engine::GameObject::Create(name);
        go->transform()->SetParent((parent ? parent : row)->transform());
        return go;
    };
    engine::GameObject* doing = child("BgInProgress");
    engine::GameObject* done = child("BgComplete");
    for (const char* name : {"Text", "CountValueText", "CountTotalText", "ContentText"}) child(name)->AddComponent<engine::Text>();
    auto* fill = child("Fill", child("Fill Area"))->AddComponent<engine::Image>();
    auto* banner = row->AddComponent<client::AchievementDockItemGO>();

    auto task = Task(4, false, false, 3);
    banner->SetItemData(task);
    auto textOf = [row](const char* name) {
        for (auto* text : row->GetComponentsInChildren<engine::Text>(true))
            if (text->gameObject()->name() == name) return text->text();
        return std::string("<none>");
    };
    EXPECT_TRUE(doing->activeSelf());
    EXPECT_FALSE(done->activeSelf());
    EXPECT_EQ(textOf("Text"), "Serve five");
    EXPECT_EQ(textOf("ContentText"), "Serve five guests");
    EXPECT_EQ(textOf("CountValueText"), "3");
    EXPECT_EQ(textOf("CountTotalText"), "5");
    // 3 done of the 5 required: 3 / 5 = 0.6.
    EXPECT_FLOAT_EQ(fill->fillAmount(), 0.6f);

    // Completed with num still 3: the count and the bar both use the full 5, and the two
    // backgrounds change places.
    banner->SetItemData(Task(4, true, false, 3));
    EXPECT_FALSE(doing->activeSelf());
    EXPECT_TRUE(done->activeSelf());
    EXPECT_EQ(textOf("CountValueText"), "5");
    EXPECT_FLOAT_EQ(fill->fillAmount(), 1.0f);

    // A null item is logged once and leaves the texts alone, so the 5 of the previous record
    // stays.
    banner->SetItemData(nullptr);
    EXPECT_EQ(ConsoleCount(engine::LogType::Error, "@@@AchievementDockItemGO err: mItem == null"), 1);
    EXPECT_EQ(textOf("CountValueText"), "5") << "keeps what it showed";
}

}  // namespace
