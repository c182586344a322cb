// The dock on its template "uidock": the queue keeps one tip per task, drops achievement tips
// under the achievement view and unknown kinds; banners come in newest-popped-last, pushed-down
// ones return one by one; message banners wait and stay by GLOBAL 87 and 83 and go on a tap.
#include <gtest/gtest.h>

#include "config/tables/rows/CharacterTables.h"
#include "config/tables/rows/PhoneTables.h"
#include "config/tables/rows/TaskTables.h"
#include "features/activity/AchievementDockItemGO.h"
#include "features/activity/AchievementItem.h"
#include "features/lobby/DockItem.h"
#include "features/lobby/DockModel.h"
#include "features/lobby/DockTipData.h"
#include "features/lobby/DockView.h"
#include "features/social/SocialFixture.h"
#include "protocol/messages/ActivityMessages.h"
#include "support/RowFields.h"
#include "ui/framework/UIPaths.h"
#include "ui/layers/MainUI.h"

namespace socialtest {
namespace {

// Sets up the tables and the dock dialog that the banner tests share. Tips go into DockModel's
// queue, and an active DockView takes them out and turns them into banners, so a test controls the
// flow by pushing tips, toggling the view and letting time pass.
class DockViewTest : public SocialTest {
protected:
    void AddViews() override {
        UIPaths::SetDialogFactory(MainUI::UI_DOCK, [](engine::GameObject* go) -> UIDialog* { return go->AddComponent<DockView>(); });
        AddDialog(48, MainUI::UI_DOCK);
    }
    // Field numbers of the task, message and people rows are looked up by name, while the global
    // rows use column 2 for the id and column 3 for the value in seconds.
    void AddRows() override {
        using tvrtemplate::TASK;
        // TASK 1 a daily task, 2 and 3 achievements; GLOBAL 87 (wait) 2 s, 83 (stay) 3 s.
        for (auto [id, type] : {std::pair<uint32_t, uint32_t>{1, 1}, {2, 0}, {3, 0}})
            mTables->Table("task.bytes")
                .AddRow()
                .UInt32(testsupport::FieldNumber<TASK>("id"), id)
                .UInt32(testsupport::FieldNumber<TASK>("task_type"), type)
                .UInt32(testsupport::FieldNumber<TASK>("require_num"), 5);
        mTables->Table("global.bytes").AddRow({{2, 87u}, {3, 2u}});
        // Message 1 from person 5, who rings with SOUND 22; message 2 from person 6, who has no ring.
        using tvrtemplate::MESSAGE;
        using tvrtemplate::PEOPLE;
        for (auto [message, people] : {std::pair<uint32_t, uint32_t>{1, 5}, {2, 6}})
            mTables->Table("message.bytes")
                .AddRow()
                .UInt32(testsupport::FieldNumber<MESSAGE>("id"), message)
                .UInt32(testsupport::FieldNumber<MESSAGE>("people"), people);
        mTables->Table("people.bytes")
            .AddRow()
            .UInt32(testsupport::FieldNumber<PEOPLE>("id"), 5)
            .UInt32(testsupport::FieldNumber<PEOPLE>("ring_message"), 22);
        mTables->Table("people.bytes").AddRow().UInt32(testsupport::FieldNumber<PEOPLE>("id"), 6);
        mTables->Table("global.bytes").AddRow({{2, 83u}, {3, 3u}});
    }
    void TearDown() override {
        // The factory is registered statically and would outlive this fixture, so it is removed
        // before the base class tears down.
        UIPaths::SetDialogFactory(MainUI::UI_DOCK, nullptr);
        SocialTest::TearDown();
    }
    std::shared_ptr<DockModel> Dock() { return ModelManager::GetRequired<DockModel>(); }
    // Works for any tip type with an mItem, which lets a test queue the same task id as two
    // different kinds of tip.
    template <class Tip>
    static std::shared_ptr<Tip> DockTask(uint32_t id, uint32_t num) {
        auto record = std::make_shared<pb::PBTaskItem>();
        record->id = id;
        record->num = num;
        auto tip = std::make_shared<Tip>();
        tip->mItem = std::make_shared<AchievementItem>(record);
        return tip;
    }
    // The dock built and active (the lobby on top), or hidden.
    DockView* DockOpen(bool active) {
        // The view is built even when it is to be hidden; a hidden dock exists but leaves the
        // queue alone. The result is null if the dialog did not open.
        ui()->Show(MainUI::UI_DOCK, {});
        auto* view = Open<DockView>(MainUI::UI_DOCK);
        if (view) view->gameObject()->SetActive(active);
        return view;
    }
    // Returns 0 for no banner, a banner of another kind or one without an item. The tests use no
    // task 0, so a wait for a given id simply goes on in those cases.
    static uint32_t DockTaskOf(DockItem* item) {
        auto* banner = item ? item->GetComponent<AchievementDockItemGO>() : nullptr;
        return banner && banner->mItem ? banner->mItem->GetAchievementID() : 0;
    }
};

// No dock is open here, so nothing but the model itself changes the queue. The second task tip
// removes the first and goes to the back, leaving the achievement tip and then the new one.
TEST_F(DockViewTest, TheQueueKeepsTheLatestTipOfATaskAndDropsAchievementsUnderTheirView) {
    auto first = DockTask<TaskDockTipData>(1, 1);
    auto second = DockTask<TaskDockTipData>(1, 2);
    Dock()->PushTip(first);
    Dock()->PushTip(DockTask<AchievementDockTipData>(1, 1));  // another kind: not superseded
    Dock()->PushTip(second);
    ASSERT_EQ(Dock()->TipDataCount(), 2u);
    EXPECT_EQ(Dock()->TipDataList.back(), second);

    MainUI* main = ui()->GetMainUI();
    ASSERT_NE(main, nullptr);
    // Setting the name is enough to make the model believe the achievement view is on top; the
    // view itself is not opened.
    main->SetCurrentTopDlgName(DockModel::ACHIEVEMENT_VIEW);
    Dock()->PushTip(DockTask<AchievementDockTipData>(2, 1));
    Dock()->PushTip(DockTask<TaskDockTipData>(3, 1));
    EXPECT_EQ(Dock()->TipDataCount(), 3u) << "only the achievement tip is dropped";
    EXPECT_NE(Dock()->PopLastTip(), nullptr);
}

// The tips are queued as 1, 2, 3 and popped as 3, 2, 1. Each new banner pushes the previous one
// down, so 1 ends on top with two waiting, and they come back as 2 and then 3.
TEST_F(DockViewTest, QueuedTipsSlideInTogetherAndPushedDownOnesComeBackOneByOne) {
    DockView* view = DockOpen(false);
    ASSERT_NE(view, nullptr);
    for (uint32_t id : {1u, 2u, 3u}) Dock()->PushTip(DockTask<AchievementDockTipData>(id, 1));
    // A condition that is never true lets the full time pass.
    Wait([] { return false; }, 0.5f);
    EXPECT_EQ(Dock()->TipDataCount(), 3u) << "hidden: the tips wait";

    view->gameObject()->SetActive(true);
    Wait([] { return false; }, 0.1f);
    EXPECT_EQ(Dock()->TipDataCount(), 0u);
    EXPECT_EQ(DockTaskOf(view->TopItem()), 1u) << "the oldest ends in front";
    ASSERT_EQ(view->WaitingItems().size(), 2u);
    EXPECT_EQ(view->TopItem()->gameObject()->transform()->parent()->gameObject()->name(), "Top");

    // 0.2 s wait + 1 s shown, then the second for one second, then the third.
    EXPECT_TRUE(Wait([&] { return DockTaskOf(view->TopItem()) == 2u; }, 2.0f));
    EXPECT_TRUE(Wait([&] { return DockTaskOf(view->TopItem()) == 3u; }, 1.5f));
    EXPECT_TRUE(Wait([&] { return view->TopItem() == nullptr; }, 1.5f));
}

// Three tips that must not produce a banner: an unsupported showType, a message already finished
// and a bare base tip.
TEST_F(DockViewTest, UnknownKindsAndFinishedTipsGetNoBanner) {
    DockView* view = DockOpen(true);
    ASSERT_NE(view, nullptr);
    ClearConsole();
    auto odd = DockTask<AchievementDockTipData>(2, 1);
    odd->showType = 2;
    Dock()->PushTip(odd);
    auto read = std::make_shared<IMessageDockTipData>(1);
    read->isFinish = true;  // tapped away before the dock popped it
    Dock()->PushTip(read);
    Dock()->PushTip(std::make_shared<DockTipData>());
    Wait([] { return false; }, 0.2f);
    EXPECT_EQ(view->TopItem(), nullptr);
    // The text is matched as it is logged, spelling included.
    EXPECT_EQ(ConsoleCount(engine::LogType::Error, "Unknow dock item type: 2"), 1);
    EXPECT_EQ(ConsoleCount(engine::LogType::Error, "DockView can not find the dock item proto."), 1);
}

TEST_F(DockViewTest, AMessageBannerWaitsAndStaysByItsGlobalsOrGoesOnATap) {
    DockView* view = DockOpen(true);
    ASSERT_NE(view, nullptr);
    Dock()->PushTip(std::make_shared<IMessageDockTipData>(1));
    Wait([] { return false; }, 0.1f);
    DockItem* banner = view->TopItem();
    ASSERT_NE(banner, nullptr);
    // The show time and the wait are kept apart: m_lifeTime holds the 3 s of show, and m_duration
    // runs up from minus the wait. After 0.1 s it is near -1.9.
    EXPECT_FLOAT_EQ(banner->m_lifeTime, 3.0f);
    EXPECT_LT(banner->m_duration, -1.8f) << "waits GLOBAL 87 seconds";
    // Brings the total to about 4.6 s of the 5 s the banner has, just short of its end. The next
    // wait reaches 5.6 s, by which time it must be gone.
    Wait([] { return false; }, 4.5f);
    EXPECT_EQ(view->TopItem(), banner) << "2 s of wait and 3 s of show not yet over";
    EXPECT_TRUE(Wait([&] { return view->TopItem() == nullptr; }, 1.0f));

    // A banner taken away by a tap must not need its time to run out: 0.1 s after the click it is
    // gone, although nearly five seconds were left.
    Dock()->PushTip(std::make_shared<IMessageDockTipData>(1));
    Wait([] { return false; }, 0.1f);
    ASSERT_NE(view->TopItem(), nullptr);
    view->OnClickDockItem(view->TopItem()->gameObject());
    Wait([] { return false; }, 0.1f);
    EXPECT_EQ(view->TopItem(), nullptr) << "gone at once after its tap";

    ClearConsole();
    // A click without an object is reported as an error and changes nothing else.
    view->OnClickDockItem(nullptr);
    EXPECT_EQ(ConsoleCount(engine::LogType::Error, "DockView: current click gobj is null."), 1);
}

TEST_F(DockViewTest, AMessageBannerRingsWithItsSendersSound) {
    DockView* view = DockOpen(true);
    ASSERT_NE(view, nullptr);
    // The silent sender comes first, because a ring still playing from person 5 would spoil the
    // check for silence.
    Dock()->PushTip(std::make_shared<IMessageDockTipData>(2));
    Wait([] { return false; }, 0.1f);
    ASSERT_NE(view->TopItem(), nullptr);
    EXPECT_FALSE(ChatSoundPlays()) << "a sender without a ring";
    // Removes the silent banner, which would otherwise stay for up to five seconds and satisfy the
    // later check for a top item.
    view->OnClickDockItem(view->TopItem()->gameObject());
    Wait([] { return false; }, 0.1f);
    Dock()->PushTip(std::make_shared<IMessageDockTipData>(1));
    Wait([] { return false; }, 0.1f);
    ASSERT_NE(view->TopItem(), nullptr);
    EXPECT_TRUE(ChatSoundPlays()) << "person 5 rings with SOUND 22";
}

}  // namespace
}  // namespace socialtest
