// The task screens on their committed templates, with the client logged in to a game server on
// 127.0.0.1: the achievement tiles and lists, the daily tasks with their pinned slot and score
// goals, the goal preview, the claims through the codec, the 05:00 UTC+8 reset, and the red-dot
// kinds that count claimable tasks.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "config/tables/rows/TaskTables.h"
#include "core/TimeUtil.h"
#include "engine/SceneDump.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollRect.h"
#include "features/ShownCells.h"
#include "features/activity/AchievementDailyTaskView.h"
#include "features/activity/AchievementItemGO.h"
#include "features/activity/AchievementModel.h"
#include "features/activity/AchievementView.h"
#include "features/lobbystate/RedDotModel.h"
#include "features/player/InnerLinkModel.h"
#include "features/activity/TaskRecords.h"
#include "features/social/SocialFixture.h"
#include "protocol/messages/ActivityMessages.h"
#include "support/ModuleLocks.h"
#include "support/RowFields.h"
#include "ui/framework/UIPaths.h"
#include "ui/input/EventTriggerClick.h"

namespace socialtest {
namespace {

using engine::GameObject;

// TASK rows of these tests: kind (0 achievement, 1 daily), category, score, path, complete_show, hide.
struct TaskViewRow {
    uint32_t id, taskType, category, score;
    // Empty means the task has no link, and a listed task under way then shows no go-to button.
    const char* path;
    uint32_t completeShow, hide;
};
// The required count, the award and the texts are the same for all tasks and are set in AddRows.
constexpr TaskViewRow kTaskViewRows[] = {
    // Category 7: four achievements; category 8: only a hidden one; category 9 has no TASK rows.
    {701, 0, 7, 0, "4", 0, 0},
    {702, 0, 7, 0, "4", 0, 0},
    {703, 0, 7, 0, "", 0, 0},
    {704, 0, 7, 0, "", 0, 0},
    {801, 0, 8, 0, "4", 0, 1},
    // Daily: 1 is pinned (GLOBAL 44); 3 leaves the list once claimed (complete_show 1).
    {1, 1, 0, 5, "4", 1, 0},
    {2, 1, 0, 10, "4", 0, 0},
    {3, 1, 0, 10, "", 1, 0},
    {4, 1, 0, 20, "", 0, 0},
    {5, 1, 0, 10, "", 0, 0},
};
// Written into the GLOBAL row in AddRows, which is how the daily view learns its pinned task.
constexpr uint32_t kPinnedTask = 1;

// Opens the real view classes and reads them back through node names. The usual path in a test is
// a delivered list first, then Show, so that the view finds its records when it is built, then a
// tap or a delivered notice. AddRows picks the goal rows by mGoals, which the two subclasses near
// the end set before the tables are filled.
class AchievementViewsTest : public SocialTest {
protected:
    void AddViews() override {
        UIPaths::SetDialogFactory(AchievementView::VIEW_NAME, [](GameObject* go) -> UIDialog* { return go->AddComponent<AchievementView>(); });
        UIPaths::SetDialogFactory(AchievementDailyTaskView::VIEW_NAME,
                                  [](GameObject* go) -> UIDialog* { return go->AddComponent<AchievementDailyTaskView>(); });
        UIPaths::SetDialogFactory(AchievementAwardView::VIEW_NAME,
                                  [](GameObject* go) -> UIDialog* { return go->AddComponent<AchievementAwardView>(); });
        AddDialog(8150, AchievementView::VIEW_NAME);
        AddDialog(8151, AchievementDailyTaskView::VIEW_NAME);
        AddDialog(8152, AchievementAwardView::VIEW_NAME);
        // The inner-link box is a probe here.
        UIPaths::SetDialogFactory(InnerLinkModel::LINK_VIEW, [](GameObject* go) -> UIDialog* { return go->AddComponent<uitest::ProbeDialog>(); });
        testsupport::AddViewRow(mTables->Table("uiconfig.bytes"),
                                {.id = 8153, .name = InnerLinkModel::LINK_VIEW, .sortBase = 300, .type = 4, .orientation = 1, .asset = 8153});
        mViews->Template(8153, InnerLinkModel::LINK_VIEW);
    }
    void AddRows() override {
        using testsupport::FieldNumber;
        using tvrtemplate::TASK;
        for (const auto& row : kTaskViewRows) {
            auto& bytes = mTables->Table("task.bytes").AddRow();
            bytes.UInt32(FieldNumber<TASK>("id"), row.id)
                .UInt32(FieldNumber<TASK>("txt_task_name"), 8150)
                .UInt32(FieldNumber<TASK>("txt_task_des"), 8151)
                .UInt32(FieldNumber<TASK>("require_num"), 4)
                .UInt32(FieldNumber<TASK>("award_type"), 6)
                .UInt32(FieldNumber<TASK>("award_id"), 4)
                .UInt32(FieldNumber<TASK>("award_num"), 100);
            // Zero and empty values are left out instead of written. An absent column is read as 0
            // or empty: the achievement rows have no task_type and still count as kind 0.
            if (row.taskType) bytes.UInt32(FieldNumber<TASK>("task_type"), row.taskType);
            if (row.category) bytes.UInt32(FieldNumber<TASK>("type_id"), row.category);
            if (row.score) bytes.UInt32(FieldNumber<TASK>("daily_reward"), row.score);
            if (*row.path) bytes.String(FieldNumber<TASK>("path"), row.path);
            if (row.completeShow) bytes.UInt32(FieldNumber<TASK>("complete_show"), row.completeShow);
            if (row.hide) bytes.UInt32(FieldNumber<TASK>("hide"), row.hide);
        }
        // ACHIEVEMENT: 2 id, 3 name, 5 order, 6 icon; category 8 first.
        mTables->Table("achievement.bytes").AddRow({{2, 7u}, {3, 8152u}, {5, 2u}, {6, 967u}});
        // Category 8 has the later row and the larger id but the smaller order, so the tile test
        // can tell order from both.
        mTables->Table("achievement.bytes").AddRow({{2, 8u}, {3, 8153u}, {5, 1u}, {6, 968u}});
        mTables->Table("global.bytes").AddRow({{2, 44u}, {3, kPinnedTask}});
        // DAILYREWARDS: 2 id, 3 req_score, 4-6 rewards; goal 1 has three rewards, goal 2 none; the
        // short row names two reward kinds but only one id.
        if (mGoals == Goals::Two) {
            // The three lists belong together by position, one entry of each per reward.
            mTables->Table("dailyrewards.bytes").AddRow({{2, 1u}, {3, 30u}, {4, UInt32s{6, 6, 6}}, {5, UInt32s{4, 4, 4}}, {6, UInt32s{1, 2, 3}}});
            mTables->Table("dailyrewards.bytes").AddRow({{2, 2u}, {3, 60u}});
        } else if (mGoals == Goals::ShortRow) {
            // Columns 4 and 6 have two entries and column 5 one, so just the first reward is
            // complete. With Goals::None neither branch runs and the table gets no goals.
            mTables->Table("dailyrewards.bytes").AddRow({{2, 1u}, {3, 30u}, {4, UInt32s{6, 6}}, {5, UInt32s{4}}, {6, UInt32s{1, 2}}});
        }
        testsupport::AddModuleRow(*mTables, AchievementModel::kAchievementModule);
        mTables->Text(8150, "Task").Text(8151, "Do it").Text(8152, "Cafe").Text(8153, "Friends");
        mTables->Text(180, "Go").Text(182, "Keep going").Text(183, "{0} to claim");
    }
    void TearDown() override {
        // The factories are set through a static call and would otherwise carry over into later
        // tests.
        for (const char* name : {AchievementView::VIEW_NAME, AchievementDailyTaskView::VIEW_NAME, AchievementAwardView::VIEW_NAME,
                                 InnerLinkModel::LINK_VIEW})
            UIPaths::SetDialogFactory(name, nullptr);
        SocialTest::TearDown();
    }

    static std::shared_ptr<AchievementModel> Tasks() { return ModelManager::GetRequired<AchievementModel>(); }
    // Delivers a full list as the server's reply. A fatal check inside ends only this helper, so
    // callers wrap the call in order to stop as well.
    void GiveList(std::vector<std::shared_ptr<pb::PBTaskItem>> tasks, std::vector<uint32_t> levels = {}) {
        pb::PBTaskListACK ack;
        ack.list = std::move(tasks);
        ack.rewarded_levels = std::move(levels);
        ASSERT_TRUE(Deliver(ack));
    }
    // The achievements: 701 claimable, 702 in progress with a link, 703 in progress without, 704
    // claimed; 801 in progress but hidden.
    void GiveAchievements() {
        // Gives category 7 two finished tasks of four, one of them still claimable, and category 8
        // one unfinished task.
        ASSERT_NO_FATAL_FAILURE(GiveList({Task(701, true), Task(702, false, false, 1), Task(703), Task(704, true, true), Task(801)}));
    }
    template <class T>
    T* Show(const std::string& name, std::any param = {}) {
        UIManager::GetInstance()->Show(name, std::move(param));
        T* view = Open<T>(name);
        // The condition never holds, so this simply runs 3 steps, which lets the view settle
        // before it is read.
        StepUntil([] { return false; }, 3);
        return view;
    }
    // Starts at child 0 and keeps child order, unlike ShownCells, which passes over the first
    // child and sorts by name. It therefore suits plain containers, not recycled lists. A null
    // parent gives an empty result.
    static std::vector<GameObject*> ActiveChildren(GameObject* parent) {
        std::vector<GameObject*> out;
        for (int c = 0; parent && c < parent->transform()->childCount(); ++c)
            if (GameObject* go = parent->transform()->GetChild(c)->gameObject(); go->activeSelf()) out.push_back(go);
        return out;
    }
    // Asks for activeInHierarchy, so a node under a hidden parent is not lit even if it is active
    // itself. A missing node also gives false, so false alone does not tell hidden from absent.
    static bool Lit(GameObject* root, const std::string& name) {
        GameObject* go = root ? Global::GetGameObjectNoErrorLog(root, name) : nullptr;
        return go && go->activeInHierarchy();
    }
    static std::string TextIn(GameObject* root, const std::string& name) {
        GameObject* go = root ? Global::GetGameObjectNoErrorLog(root, name) : nullptr;
        auto* text = go ? go->GetComponent<engine::Text>() : nullptr;
        return text ? text->text() : "<none>";
    }
    // Tells which task a cell shows through its widget, not its texts, because the tasks here
    // share the same name and description. 0 stands for a cell without an item.
    static uint32_t RowTask(GameObject* cell) {
        auto* widget = cell ? cell->GetComponent<AchievementItemGO>() : nullptr;
        return widget && widget->GetItem() ? widget->GetItem()->GetAchievementID() : 0;
    }
    // Calls the click handler directly, so the named node itself must carry an EventTriggerClick;
    // whether it is visible is not checked here. The node is looked up after the 12 steps, so one
    // replaced in that time is not used.
    void Tap(GameObject* root, const std::string& name) {
        StepUntil([] { return false; }, 12);
        GameObject* go = root ? Global::GetGameObjectNoErrorLog(root, name) : nullptr;
        auto* click = go ? go->GetComponent<EventTriggerClick>() : nullptr;
        ASSERT_NE(click, nullptr) << name;
        engine::PointerEventData data;
        click->OnPointerClick(data);
    }
    // -1 lies outside the 0 to 1 range of a fill, so a missing image cannot pass for an empty bar.
    static float FillOf(GameObject* root, const std::string& name) {
        GameObject* go = root ? Global::GetGameObjectNoErrorLog(root, name) : nullptr;
        auto* image = go ? go->GetComponent<engine::Image>() : nullptr;
        return image ? image->fillAmount() : -1.0f;
    }

    enum class Goals { Two, None, ShortRow };
    // Read by AddRows, so a different value has to be in place before the base SetUp runs.
    Goals mGoals = Goals::Two;
};

// ---- the achievements

TEST_F(AchievementViewsTest, TheTilePageShowsEachCategoryByOrderWithItsCountsAndTheListHidden) {
    ASSERT_NO_FATAL_FAILURE(GiveAchievements());
    auto* view = Show<AchievementView>(AchievementView::VIEW_NAME);
    ASSERT_NE(view, nullptr);
    // 0 stands for the tile page; on a category page this is the category's id.
    EXPECT_EQ(view->GetRefreshListTypeID(), 0u);
    EXPECT_FALSE(Lit(view->gameObject(), "ScrollViewAchievement"));
    auto tiles = ActiveChildren(view->GetItem("AchievementTypeNode"));
    ASSERT_EQ(tiles.size(), 2u) << engine::SceneDump::Text(view->GetItem("AchievementTypeNode"));
    EXPECT_EQ(TextIn(tiles[0], "TitleText"), "Friends") << "order 1 first";
    EXPECT_EQ(TextIn(tiles[0], "PercentText"), "0%") << "a category of hidden tasks keeps its tile";
    EXPECT_FALSE(Lit(tiles[0], "RedDot"));
    EXPECT_EQ(TextIn(tiles[1], "TitleText"), "Cafe");
    EXPECT_EQ(TextIn(tiles[1], "PercentText"), "50%") << "701 and 704 of four";
    // Only 701 is claimable. 704 is claimed already and counts for the percentage alone.
    EXPECT_EQ(TextIn(tiles[1], "ProgressText"), "1 to claim");
    EXPECT_TRUE(Lit(tiles[1], "ProgressTextbg"));
    EXPECT_TRUE(Lit(tiles[1], "RedDot"));
}

// The parameter may be a number or a text holding one; what leads to no category ends on the tile
// page. Category 8 opens although its one task is hidden, so having a record is what counts, not
// showing one.
TEST_F(AchievementViewsTest, TheOpeningParameterPicksTheCategoryAndAnUnknownOneGivesTheTiles) {
    ASSERT_NO_FATAL_FAILURE(GiveAchievements());
    struct Case {
        const char* what;
        std::any param;
        uint32_t open;
    };
    // Each showing builds the view anew: a parameter that is not a number leaves it on the tiles.
    const Case cases[] = {
        {"7 as text", std::string("7"), 7},
        {"a category without records", std::any(9u), 0},
        {"7", std::any(7u), 7},
        {"not a number", std::string("seven"), 0},
        {"8", std::any(8u), 8},
        {"no parameter", std::any(), 0},
    };
    // Cases that open a category alternate with cases that end on the tiles, so a page left over
    // from the showing before would be noticed.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto* view = Show<AchievementView>(AchievementView::VIEW_NAME, c.param);
        ASSERT_NE(view, nullptr);
        EXPECT_EQ(view->GetRefreshListTypeID(), c.open);
        // An open category shows its own tile alone; the tile page shows both.
        EXPECT_EQ(ActiveChildren(view->GetItem("AchievementTypeNode")).size(), c.open ? 1u : 2u);
        EXPECT_EQ(Lit(view->gameObject(), "ScrollViewAchievement"), c.open != 0);
    }
}

// The open category is also kept in the view's externParam. Back from a category page resets that
// to 0 and returns to the tiles; Back on the tiles closes the view.
TEST_F(AchievementViewsTest, ACategoryPageListsItsVisibleTasksOnAlternatingBackgroundsAndBackReturnsThenCloses) {
    ASSERT_NO_FATAL_FAILURE(GiveAchievements());
    auto* view = Show<AchievementView>(AchievementView::VIEW_NAME);
    ASSERT_NE(view, nullptr);
    auto tiles = ActiveChildren(view->GetItem("AchievementTypeNode"));
    ASSERT_EQ(tiles.size(), 2u);
    // The hidden-only category opens on an empty list.
    ASSERT_NO_FATAL_FAILURE(Tap(tiles[0], "Bg"));
    EXPECT_EQ(view->GetRefreshListTypeID(), 8u);
    EXPECT_TRUE(Lit(view->gameObject(), "ScrollViewAchievement"));
    StepUntil([] { return false; }, 3);
    EXPECT_TRUE(featuretest::ShownCells(view->GetItem("ScrollViewAchievement")).empty());
    EXPECT_EQ(std::any_cast<uint32_t>(View(AchievementView::VIEW_NAME)->externParam), 8u) << "kept for the next showing";
    ASSERT_NO_FATAL_FAILURE(Click(view, "ButtonBack"));
    EXPECT_EQ(view->GetRefreshListTypeID(), 0u);
    EXPECT_EQ(std::any_cast<uint32_t>(View(AchievementView::VIEW_NAME)->externParam), 0u);
    // Fetched anew, since the category page had left a single tile active.
    tiles = ActiveChildren(view->GetItem("AchievementTypeNode"));
    ASSERT_EQ(tiles.size(), 2u);
    ASSERT_NO_FATAL_FAILURE(Tap(tiles[1], "Bg"));
    ASSERT_EQ(view->GetRefreshListTypeID(), 7u);
    // The cells need not be there right after the tap, so this steps until all four are.
    ASSERT_TRUE(StepUntil([&] { return featuretest::ShownCells(view->GetItem("ScrollViewAchievement")).size() == 4; }));
    auto cells = featuretest::ShownCells(view->GetItem("ScrollViewAchievement"));
    std::vector<uint32_t> shown;
    // The background goes by position in the list, not by task: indexes 0 and 2 have Bg1, 1 and 3
    // have Bg2.
    for (size_t i = 0; i < cells.size(); ++i) {
        shown.push_back(RowTask(cells[i]));
        EXPECT_EQ(Lit(cells[i], "Bg1"), i % 2 == 0) << i;
        EXPECT_EQ(Lit(cells[i], "Bg2"), i % 2 == 1) << i;
    }
    EXPECT_EQ(shown, (std::vector<uint32_t>{701, 702, 703, 704})) << "claimable, in progress, claimed; then by id";
    ASSERT_NO_FATAL_FAILURE(Click(view, "ButtonBack"));
    EXPECT_TRUE(IsOpen(AchievementView::VIEW_NAME)) << "back to the tiles first";
    ASSERT_NO_FATAL_FAILURE(Click(view, "ButtonBack"));
    EXPECT_TRUE(StepUntil([&] { return !IsOpen(AchievementView::VIEW_NAME); }));
}

TEST_F(AchievementViewsTest, EachRowShowsTheButtonsOfItsStateAndAClaimSendsTheTaskId) {
    ASSERT_NO_FATAL_FAILURE(GiveAchievements());
    auto* view = Show<AchievementView>(AchievementView::VIEW_NAME, std::any(7u));
    ASSERT_NE(view, nullptr);
    ASSERT_TRUE(StepUntil([&] { return featuretest::ShownCells(view->GetItem("ScrollViewAchievement")).size() == 4; }));
    auto cells = featuretest::ShownCells(view->GetItem("ScrollViewAchievement"));
    struct Expect {
        bool collect, forward, collected;
        const char* value;
    };
    // 701 claimable, 702 under way with a link, 703 under way without one, 704 claimed.
    const Expect rows[] = {{true, false, false, "4"}, {false, true, false, "1"}, {false, false, false, "0"}, {false, false, true, "4"}};
    // A completed task shows the full requirement, 4, claimed or not; 702 and 703 show their own
    // counts. 703 has an empty path and is under way, so none of the three nodes is lit.
    for (size_t i = 0; i < 4; ++i) {
        SCOPED_TRACE(RowTask(cells[i]));
        EXPECT_EQ(Lit(cells[i], "ButtonCollect"), rows[i].collect);
        EXPECT_EQ(Lit(cells[i], "ButtonForward"), rows[i].forward);
        EXPECT_EQ(Lit(cells[i], "Collected"), rows[i].collected);
        EXPECT_EQ(TextIn(cells[i], "CountValueText"), rows[i].value);
        EXPECT_EQ(TextIn(cells[i], "CountTotalText"), "4");
    }
    // The label is looked up under the button, because the name Text alone could match another
    // node of the cell.
    EXPECT_EQ(TextIn(Global::GetGameObjectNoErrorLog(cells[1], "ButtonForward"), "Text"), "Go");
    // The tap only sends the request. No reply is delivered in this test, so the rows stay as they
    // are for the next tap.
    ASSERT_NO_FATAL_FAILURE(Tap(cells[0], "ButtonCollect"));
    ASSERT_TRUE(WaitSent<pb::PBTaskRewardREQ>("PBTaskRewardREQ", 1));
    EXPECT_EQ(Sent<pb::PBTaskRewardREQ>("PBTaskRewardREQ")[0]->id, 701u);
    // The go-to button opens the inner-link box for the task's path.
    ASSERT_NO_FATAL_FAILURE(Tap(cells[1], "ButtonForward"));
    EXPECT_TRUE(Wait([&] { return IsOpen(InnerLinkModel::LINK_VIEW); }, 5));
}

// Two notifications with different effects: the reward reply, kind 2, must not touch the page,
// while the change notice redraws it with the new state.
TEST_F(AchievementViewsTest, ARewardNoticeLeavesThePageAndTheChangeThatFollowsRedrawsIt) {
    ASSERT_NO_FATAL_FAILURE(GiveAchievements());
    auto* view = Show<AchievementView>(AchievementView::VIEW_NAME, std::any(7u));
    ASSERT_NE(view, nullptr);
    ASSERT_TRUE(StepUntil([&] { return featuretest::ShownCells(view->GetItem("ScrollViewAchievement")).size() == 4; }));
    GameObject* first = featuretest::ShownCells(view->GetItem("ScrollViewAchievement"))[0];
    // Kept for comparison: the same address afterwards means that the cell was not rebuilt.
    AchievementItemGO* before = first->GetComponent<AchievementItemGO>();
    Tasks()->InvokeDelegates(static_cast<int32_t>(AchievementUpdateType::AchievementRewardACK));
    EXPECT_EQ(first->GetComponent<AchievementItemGO>(), before) << "kind 2 rebuilds nothing";
    pb::PBTaskModifyNOTIFY change;
    change.list = {Task(701, true, true)};
    ASSERT_TRUE(Deliver(change));
    ASSERT_TRUE(StepUntil([&] { return featuretest::ShownCells(view->GetItem("ScrollViewAchievement")).size() == 4; }));
    auto cells = featuretest::ShownCells(view->GetItem("ScrollViewAchievement"));
    std::vector<uint32_t> shown;
    for (GameObject* cell : cells) shown.push_back(RowTask(cell));
    // 701 falls from the front to the claimed group, where its smaller id puts it ahead of 704.
    EXPECT_EQ(shown, (std::vector<uint32_t>{702, 703, 701, 704})) << "701 claimed now";
    auto tile = ActiveChildren(view->GetItem("AchievementTypeNode"));
    ASSERT_EQ(tile.size(), 1u);
    // 701 was the category's one claimable task, so once it is claimed the dot goes out.
    EXPECT_FALSE(Lit(tile[0], "RedDot"));
}

// The ScrollRect is switched off at a rebuild and comes back after a delay, here 0.3 s, so a
// single step of 0.1 s must find it still off.
TEST_F(AchievementViewsTest, TheListCannotScrollForALittleAfterEachRebuild) {
    ASSERT_NO_FATAL_FAILURE(GiveAchievements());
    auto* view = Show<AchievementView>(AchievementView::VIEW_NAME, std::any(7u));
    ASSERT_NE(view, nullptr);
    // 0.1 s and the opening animation's two 0.1 s steps.
    EXPECT_NEAR(view->GetDelayTime(), 0.3f, 1e-4);
    auto* scroll = view->GetItem("ScrollViewAchievement")->GetComponent<engine::ScrollRect>();
    ASSERT_NE(scroll, nullptr);
    // Causes a rebuild without any change to the records.
    Tasks()->InvokeDelegates(static_cast<int32_t>(AchievementUpdateType::AchievementListChange));
    EXPECT_FALSE(scroll->enabled());
    engine::Engine::Step(0.1f);
    EXPECT_FALSE(scroll->enabled()) << "still locked at 0.1 s";
    EXPECT_TRUE(Wait([&] { return scroll->enabled(); }, 2));
}

// ---- the daily tasks

TEST_F(AchievementViewsTest, ThePinnedTaskKeepsItsSlotAndTheListFollowsStatesAndShowAfterFinish) {
    // 1 pinned and claimed (its complete_show would hide it), 3 claimed and leaving the list, 4
    // claimed and staying, 5 claimable, 2 under way.
    ASSERT_NO_FATAL_FAILURE(GiveList({Task(1, true, true), Task(2, false, false, 2), Task(3, true, true), Task(4, true, true), Task(5, true)}));
    auto* view = Show<AchievementDailyTaskView>(AchievementDailyTaskView::VIEW_NAME);
    ASSERT_NE(view, nullptr);
    ASSERT_NE(view->GetFixedTask(), nullptr);
    EXPECT_EQ(view->GetFixedTask()->GetAchievementID(), kPinnedTask);
    GameObject* slot = view->GetItem("SpecialDailyTask");
    // The slot carries the same widget as the list cells, so RowTask can read it too.
    EXPECT_EQ(RowTask(slot), kPinnedTask);
    EXPECT_TRUE(Lit(slot, "Collected"));
    // Five records but three cells: 1 sits in the pinned slot, and 3 has left the list as claimed
    // with complete_show 1.
    ASSERT_TRUE(StepUntil([&] { return featuretest::ShownCells(view->GetItem("ScrollView")).size() == 3; }));
    std::vector<uint32_t> shown;
    for (GameObject* cell : featuretest::ShownCells(view->GetItem("ScrollView"))) shown.push_back(RowTask(cell));
    EXPECT_EQ(shown, (std::vector<uint32_t>{5, 2, 4}));
    EXPECT_EQ(TextIn(featuretest::ShownCells(view->GetItem("ScrollView"))[0], "ScoreText"), "10");
    // Claimed: 1 (5), 3 (10), 4 (20).
    EXPECT_EQ(TextIn(view->GetItem("Score_LineProgress"), "ScoreText"), "35");
}

// A claim re-sorts the list: the cell that showed the claimable row now shows a row under way, its
// bar made visible again, and that bar is its count (it once read empty, the bar's own value
// drawn over the row's).
TEST_F(AchievementViewsTest, AfterAClaimEveryDailyRowUnderWayShowsItsCountInItsBar) {
    ASSERT_NO_FATAL_FAILURE(GiveList({Task(1, true, true), Task(5, true), Task(2, false, false, 1), Task(4, false, false, 3)}));
    auto* view = Show<AchievementDailyTaskView>(AchievementDailyTaskView::VIEW_NAME);
    ASSERT_NE(view, nullptr);
    GameObject* scroll = view->GetItem("ScrollView");
    // Task 1 is pinned, so the list holds 5, 2 and 4, with 5 first as the claimable one.
    ASSERT_TRUE(StepUntil([&] { return featuretest::ShownCells(scroll).size() == 3; }));
    EXPECT_EQ(RowTask(featuretest::ShownCells(scroll)[0]), 5u);
    EXPECT_FALSE(Lit(featuretest::ShownCells(scroll)[0], "Slider")) << "a claimable row shows no bar";
    pb::PBTaskModifyNOTIFY change;
    change.list = {Task(5, true, true)};
    ASSERT_TRUE(Deliver(change));
    // The number of cells is 3 before and after the change, so the wait also looks for task 2 in
    // the first cell.
    ASSERT_TRUE(StepUntil([&] { return featuretest::ShownCells(scroll).size() == 3 && RowTask(featuretest::ShownCells(scroll)[0]) == 2; }));
    // Gives a bar that might draw its own value late the time to do so before it is read.
    StepUntil([] { return false; }, 3);
    struct Row {
        uint32_t task;
        bool underWay;
        float fill;  // of 4
    };
    const auto cells = featuretest::ShownCells(scroll);
    // The fill is the count over require_num: 1 / 4 = 0.25 and 3 / 4 = 0.75. The claimed 5 comes
    // last and shows no bar, so its 0 is not compared.
    const Row rows[] = {{2, true, 0.25f}, {4, true, 0.75f}, {5, false, 0}};
    for (size_t i = 0; i < 3; ++i) {
        SCOPED_TRACE(rows[i].task);
        EXPECT_EQ(RowTask(cells[i]), rows[i].task);
        EXPECT_EQ(Lit(cells[i], "Slider"), rows[i].underWay);
        if (rows[i].underWay) {
            EXPECT_NEAR(FillOf(cells[i], "Fill"), rows[i].fill, 1e-4);
        }
    }
}

// The pinned task keeps its forward button while under way, but with text 182 in place of 180, and
// a tap on it goes nowhere.
TEST_F(AchievementViewsTest, ThePinnedTaskUnderWayIsLabelledAndItsClicksDoNothing) {
    ASSERT_NO_FATAL_FAILURE(GiveList({Task(1, false, false, 1), Task(2)}));
    auto* view = Show<AchievementDailyTaskView>(AchievementDailyTaskView::VIEW_NAME);
    ASSERT_NE(view, nullptr);
    GameObject* slot = view->GetItem("SpecialDailyTask");
    ASSERT_TRUE(Lit(slot, "ButtonForward")) << "shown although its path holds a link";
    EXPECT_EQ(TextIn(Global::GetGameObjectNoErrorLog(slot, "ButtonForward"), "Text"), "Keep going");
    EXPECT_TRUE(Lit(slot, "Slider") && Lit(slot, "CountTextNode")) << "a daily row under way shows its progress";
    EXPECT_NEAR(FillOf(slot, "Fill"), 0.25f, 1e-4);
    ASSERT_NO_FATAL_FAILURE(Tap(slot, "ButtonForward"));
    // Leaves time for the link box to open if the click did act; checking at once could pass too
    // early.
    Wait([] { return false; }, 0.5f);
    EXPECT_FALSE(IsOpen(InnerLinkModel::LINK_VIEW));
}

// Reaching a goal includes equality. After the claim the goal's nodes change in the open view,
// while the list cells keep their widgets.
TEST_F(AchievementViewsTest, AScoreEqualToAGoalMakesItCollectableAndItsClaimRedrawsOnlyTheScore) {
    // Claimed 3 (10) and 4 (20): exactly goal 1's 30.
    ASSERT_NO_FATAL_FAILURE(GiveList({Task(2), Task(3, true, true), Task(4, true, true)}));
    auto* view = Show<AchievementDailyTaskView>(AchievementDailyTaskView::VIEW_NAME);
    ASSERT_NE(view, nullptr);
    GameObject* goal1 = view->GetItem("Goal_Model_1");
    GameObject* goal2 = view->GetItem("Goal_Model_2");
    EXPECT_TRUE(Lit(goal1, "Collect_button"));
    EXPECT_FALSE(Lit(goal1, "Normal_Image") || Lit(goal1, "Collected_image"));
    EXPECT_EQ(TextIn(goal1, "Normal_Text"), "30");
    EXPECT_TRUE(Lit(goal2, "Normal_Image"));
    EXPECT_EQ(TextIn(view->GetItem("Goal_Model_3"), "Normal_Text"), "0") << "no such goal: the node is left as it was";
    EXPECT_NEAR(FillOf(view->GetItem("Score_Progress"), "Slider_Image"), 0.5f, 1e-4) << "30 of the highest goal's 60";
    // Task 3 has left the list, so 2 and 4 remain, with 2 in the first cell.
    ASSERT_TRUE(StepUntil([&] { return featuretest::ShownCells(view->GetItem("ScrollView")).size() == 2; }));
    GameObject* firstCell = featuretest::ShownCells(view->GetItem("ScrollView"))[0];
    AchievementItemGO* rowBefore = firstCell->GetComponent<AchievementItemGO>();
    ASSERT_NO_FATAL_FAILURE(Tap(goal1, "Collect_button"));
    ASSERT_TRUE(WaitSent<pb::PBTaskPointsRewardREQ>("PBTaskPointsRewardREQ", 1));
    // The request carries the goal's id as its level, not a task id.
    EXPECT_EQ(Sent<pb::PBTaskPointsRewardREQ>("PBTaskPointsRewardREQ")[0]->level, 1u);
    pb::PBTaskPointsRewardACK claimed;
    claimed.level = 1;
    claimed.rewarded_levels = {1};
    ASSERT_TRUE(Deliver(claimed));
    EXPECT_TRUE(Lit(goal1, "Collected_image"));
    EXPECT_FALSE(Lit(goal1, "Collect_button"));
    EXPECT_EQ(firstCell->GetComponent<AchievementItemGO>(), rowBefore) << "the list is not rebuilt";
    // A goal not yet reached opens its preview.
    ASSERT_NO_FATAL_FAILURE(Tap(goal2, "Normal_Image"));
    EXPECT_TRUE(Wait([&] { return IsOpen(AchievementAwardView::VIEW_NAME); }, 5));
}

TEST_F(AchievementViewsTest, TheGoalPreviewShowsOneCellPerRewardAndTheScoreReached) {
    // Task 4 alone is claimed, worth 20 points, so each preview shows 20 before the goal's own
    // score.
    ASSERT_NO_FATAL_FAILURE(GiveList({Task(4, true, true)}));
    auto goals = Tasks()->GetAchievementScoreItemBySort();
    ASSERT_EQ(goals.size(), 2u);
    struct Case {
        size_t goal;
        const char* score;
        size_t cells;
    };
    // Goal 1, then goal 2, then goal 1 again: the cells go 3, 0, 3, so none may be left over or
    // lost from the showing before.
    for (const Case& c : {Case{0, "20/30", 3}, Case{1, "20/60", 0}, Case{0, "20/30", 3}}) {
        SCOPED_TRACE(c.goal);
        auto* view = Show<AchievementAwardView>(AchievementAwardView::VIEW_NAME, std::any(goals[c.goal]));
        ASSERT_NE(view, nullptr);
        EXPECT_EQ(TextOf(view, "Score_Text"), c.score);
        auto cells = ActiveChildren(view->GetItem("Content"));
        ASSERT_EQ(cells.size(), c.cells) << engine::SceneDump::Text(view->GetItem("Content"));
        // Closed and waited for, so that the next case does not meet the old view.
        ASSERT_NO_FATAL_FAILURE(Click(view, "BackBg"));
        ASSERT_TRUE(StepUntil([&] { return !IsOpen(AchievementAwardView::VIEW_NAME); }));
    }
    // Without a row only the background works.
    auto* bare = Show<AchievementAwardView>(AchievementAwardView::VIEW_NAME, std::any(std::string("no row")));
    // A parameter of another type must not keep the view from opening or from closing again.
    ASSERT_NE(bare, nullptr);
    ASSERT_NO_FATAL_FAILURE(Click(bare, "BackBg"));
    EXPECT_TRUE(StepUntil([&] { return !IsOpen(AchievementAwardView::VIEW_NAME); }));
}

TEST_F(AchievementViewsTest, LeftOpenAcrossFiveInTheMorningTheDailyViewAsksForTheListOnceAndShowsIt) {
    ASSERT_NO_FATAL_FAILURE(GiveList({Task(2)}));
    // 04:59:50 UTC+8 on the server's clock.
    const int64_t fiveE8 = TimeUtil::DateTimeToUnixTimestamp(DateTime::FromParts(2026, 1, 1, 21, 0, 0, DateTime::Kind::Utc));
    // 21:00 UTC on 1 January is 05:00 on the 2nd in UTC+8, and 10 s less is 04:59:50. Set before
    // Show, so that the view starts out ahead of the reset.
    TimeUtil::SetServerTimestamp(static_cast<uint32_t>(fiveE8 - 10));
    auto* view = Show<AchievementDailyTaskView>(AchievementDailyTaskView::VIEW_NAME);
    ASSERT_NE(view, nullptr);
    mNow += 15;  // 05:00:05: the timer waits 10 s past its moment
    Wait([] { return false; }, 1);
    // The fence comes first: finding no request means something only once any under way has come
    // in.
    ASSERT_TRUE(testsupport::FenceRequests(mServer));
    EXPECT_TRUE(Sent<pb::PBTaskListREQ>("PBTaskListREQ").empty());
    // Now 05:00:15, past the 10 s wait that ends at 05:00:10.
    mNow += 10;
    ASSERT_TRUE(WaitSent<pb::PBTaskListREQ>("PBTaskListREQ", 1));
    // Task 2 is claimable in the new list, which is how the check of its button below tells the
    // new list from the old.
    ASSERT_NO_FATAL_FAILURE(GiveList({Task(2, true)}));
    EXPECT_TRUE(IsOpen(AchievementDailyTaskView::VIEW_NAME));
    // Shown again: the view is built anew, on the new list.
    view = Open<AchievementDailyTaskView>(AchievementDailyTaskView::VIEW_NAME);
    // The earlier pointer belongs to the view built before the list came, so it must not be used
    // from here on.
    ASSERT_NE(view, nullptr);
    // The cells may take some steps to appear, hence the test for empty before cells[0] is read.
    ASSERT_TRUE(StepUntil([&] {
        auto cells = featuretest::ShownCells(view->GetItem("ScrollView"));
        return !cells.empty() && Lit(cells[0], "ButtonCollect");
    })) << "shown again with the new list";
    // An hour on, still after the same reset: the number of requests must stay at one.
    mNow += 3600;
    Wait([] { return false; }, 1);
    ASSERT_TRUE(testsupport::FenceRequests(mServer));
    EXPECT_EQ(Sent<pb::PBTaskListREQ>("PBTaskListREQ").size(), 1u);
}

// Runs the same views on a goal table without rows.
class AchievementViewsNoGoalsTest : public AchievementViewsTest {
protected:
    void SetUp() override {
        // Must come before the base SetUp, because AddRows reads the value while the tables are
        // filled.
        mGoals = Goals::None;
        AchievementViewsTest::SetUp();
    }
};

// Runs the same views on a single goal whose reward lists differ in length.
class AchievementViewsShortRowTest : public AchievementViewsTest {
protected:
    void SetUp() override {
        // Set ahead of the base SetUp, which leads to the short row being written instead of the
        // two full goals.
        mGoals = Goals::ShortRow;
        AchievementViewsTest::SetUp();
    }
};

TEST_F(AchievementViewsShortRowTest, AGoalWhoseRewardListsDifferShowsOnlyTheRewardsItNamesInFull) {
    auto goals = Tasks()->GetAchievementScoreItemBySort();
    ASSERT_EQ(goals.size(), 1u);
    auto* view = Show<AchievementAwardView>(AchievementAwardView::VIEW_NAME, std::any(goals[0]));
    ASSERT_NE(view, nullptr);
    // No list has been delivered, so the score is 0 of the goal's 30.
    EXPECT_EQ(TextOf(view, "Score_Text"), "0/30");
    // The shortest of the three lists sets the number of cells: columns 4 and 6 have two entries,
    // column 5 has one.
    EXPECT_EQ(ActiveChildren(view->GetItem("Content")).size(), 1u) << "no cell for a reward without an id";
}

TEST_F(AchievementViewsNoGoalsTest, WithoutGoalsTheBarIsFullAndNoGoalNodeChanges) {
    ASSERT_NO_FATAL_FAILURE(GiveList({Task(2)}));
    auto* view = Show<AchievementDailyTaskView>(AchievementDailyTaskView::VIEW_NAME);
    ASSERT_NE(view, nullptr);
    // With no goals there is no highest score to divide by, and the bar is expected full, not
    // empty.
    EXPECT_NEAR(FillOf(view->GetItem("Score_Progress"), "Slider_Image"), 1.0f, 1e-4);
    EXPECT_EQ(TextIn(view->GetItem("Goal_Model_1"), "Normal_Text"), "0") << "the template's own text";
    EXPECT_TRUE(Lit(view->GetItem("Goal_Model_1"), "Normal_Image"));
}

// ---- the red dots of the task buttons

TEST_F(AchievementViewsTest, TheTaskRedDotKindsAnswerTheAchievementModelsCounts) {
    auto dots = ModelManager::GetRequired<RedDotModel>();
    // Before any list has come both kinds answer 0.
    EXPECT_EQ(dots->GetRedDot(ERedDotType::TASK_DAILY, {}), 0);
    EXPECT_EQ(dots->GetRedDot(ERedDotType::TASK_ACHIEVEMENT, {}), 0);
    // Daily: 5 claimable and goal 1 reached (3 and 4 claimed: 30); achievements: 701 claimable.
    ASSERT_NO_FATAL_FAILURE(GiveList({Task(3, true, true), Task(4, true, true), Task(5, true), Task(2), Task(701, true), Task(702, true),
                                      Task(704, true, true)}));
    EXPECT_EQ(Tasks()->GetShowDailyRedCount(), 2);
    EXPECT_EQ(dots->GetRedDot(ERedDotType::TASK_DAILY, {}), 2);
    // 701 and 702 are both completed and unclaimed; 704 is claimed and not counted.
    EXPECT_EQ(dots->GetRedDot(ERedDotType::TASK_ACHIEVEMENT, {}), 2);
    pb::PBTaskModifyNOTIFY change;
    // Claiming 5 raises the daily score from 30 to 40, still short of goal 2's 60, so goal 1 is
    // the one daily count left. Among the achievements 702 remains.
    change.list = {Task(701, true, true), Task(5, true, true)};
    ASSERT_TRUE(Deliver(change));
    EXPECT_EQ(dots->GetRedDot(ERedDotType::TASK_DAILY, {}), 1) << "goal 1 still to collect";
    EXPECT_EQ(dots->GetRedDot(ERedDotType::TASK_ACHIEVEMENT, {}), 1);
}

}  // namespace
}  // namespace socialtest
