// The incoming message banner and a character's list of new threads, on their committed
// templates, on a client logged in to a game server on 127.0.0.1.
#include <gtest/gtest.h>

#include "engine/PointerDriver.h"
#include "features/phone/MessageReceiveMsgProxy.h"
#include "features/phone/MessageReceiveView.h"
#include "features/phone/UIIMessage_NewListMsgProxy.h"
#include "features/phone/UIIMessage_NewListView.h"
#include "features/phone/PhoneViewFixture.h"
#include "ui/lists/NormalCircleList.h"

namespace phonetest {
namespace {

using engine::GameObject;

// Checks the banner that announces a thread and the list of one character's unfinished threads.
// Each test first puts thread records in place with Records, then shows a view with a single
// number: the thread for the banner, the person for the list. Time moves on through Pass and Wait,
// and taps and drags go through the pointer. Most outcomes are read from which dialogs are open,
// and the conversation view's parameter tells which thread was chosen.
class MessageBannerTest : public PhoneViewTest {
protected:
    void AddViews() override {
        AddView<MessageReceiveView>(2808);
        AddView<UIIMessage_NewListView>(2809);
        // The 5 is the number of seconds the banner stays before it closes by itself, which the
        // first test measures.
        mTables->Table("global.bytes").AddRow({{2, 83u}, {3, 5u}});
    }
    // The factories are registered by view name outside the fixture, so they are taken out again
    // before the base class tears down.
    void TearDown() override {
        UIPaths::SetDialogFactory(MessageReceiveView::VIEW_NAME, nullptr);
        UIPaths::SetDialogFactory(UIIMessage_NewListView::VIEW_NAME, nullptr);
        PhoneViewTest::TearDown();
    }
    // The parameter travels in a std::any as uint32_t; an any_cast to another integer type would
    // fail.
    MessageReceiveView* Banner(uint32_t thread) {
        UIManager::GetInstance()->Show(MessageReceiveView::VIEW_NAME, std::any(thread));
        return Open<MessageReceiveView>(MessageReceiveView::VIEW_NAME);
    }
    // The height above the laid-out place: 0 at rest, positive while the banner slides in or away.
    static float ParentY(MessageReceiveView* view) { return view->GetItem("Parent")->transform()->localPosition().y; }
    // A drag on "Bg" that ends `up` units (in the banner's own units) above where it began.
    void SwipeUp(MessageReceiveView* view, float up) {
        auto* bg = view->GetItem("Bg")->GetComponent<engine::RectTransform>();
        const engine::Vector2 bottom = engine::PointerDriver::ScreenPointOf(bg, {0.5f, 0.0f});
        const engine::Vector2 top = engine::PointerDriver::ScreenPointOf(bg, {0.5f, 1.0f});
        const float pixelsPerUnit = (top.y - bottom.y) / bg->rect().height;
        // Begins inside "Bg", at 0.3 of its height, so that the press lands on the banner itself.
        const engine::Vector2 from = engine::PointerDriver::ScreenPointOf(bg, {0.5f, 0.3f});
        engine::PointerDriver finger;
        finger.Drag(from, {from.x, from.y + up * pixelsPerUnit}, 6);
    }
};

TEST_F(MessageBannerTest, TheBannerSlidesInWithTheThreadsLineAndClosesByItselfAfterItsSeconds) {
    Records({Record(55, 1, 2, 1, 101)});
    MessageReceiveView* view = Banner(1);
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(TextIn(view->GetItem("NameText")), "person 2");
    EXPECT_EQ(TextIn(view->GetItem("RecordText")), "line 101");
    EXPECT_GT(ParentY(view), 100.0f) << "it starts above its place";
    Pass(1.2f);
    EXPECT_FLOAT_EQ(ParentY(view), 0.0f) << "after a second it rests where it is laid out";
    // 1.2 + 3.4 makes 4.6 s. The wait below runs to 5.4 s, so the close is pinned to the 5 s
    // between them.
    Pass(3.4f);
    EXPECT_TRUE(IsOpen(MessageReceiveView::VIEW_NAME)) << "4.6 s after it showed";
    EXPECT_TRUE(Wait([&] { return !IsOpen(MessageReceiveView::VIEW_NAME); }, 0.8f)) << "closed 5 s after it showed";
}

TEST_F(MessageBannerTest, ASwipeUpBeyondAHundredUnitsSlidesTheBannerAwayAndClosesItASecondLater) {
    Records({Record(55, 1, 2, 1, 101)});
    MessageReceiveView* view = Banner(1);
    ASSERT_NE(view, nullptr);
    Pass(1.2f);
    // Under the limit of 100 units: the banner stays at rest and no slide is left marked as
    // running.
    SwipeUp(view, 80);
    Pass(1.2f);
    EXPECT_TRUE(IsOpen(MessageReceiveView::VIEW_NAME)) << "80 units leave it";
    EXPECT_FLOAT_EQ(ParentY(view), 0.0f);
    EXPECT_FALSE(view->isMoveStatus);

    // Over the limit. The passes add up to 2.4 s by now and the wait below ends at 3.7 s, so the
    // close seen there comes from the swipe and not from the 5 s timer.
    SwipeUp(view, 120);
    Pass(0.5f);
    EXPECT_TRUE(IsOpen(MessageReceiveView::VIEW_NAME)) << "still sliding";
    EXPECT_GT(ParentY(view), 0.0f);
    EXPECT_TRUE(Wait([&] { return !IsOpen(MessageReceiveView::VIEW_NAME); }, 0.8f)) << "closed when the slide ends";
    EXPECT_FALSE(IsOpen(Message_ConversationView::VIEW_NAME)) << "a swipe opens nothing";
}

TEST_F(MessageBannerTest, ATapOpensTheThreadAndTheBannerGoesAtOnceWhileItsDismissAreaSlidesItAway) {
    Records({Record(55, 1, 2, 1, 101), Record(55, 3, 2, 1)});
    // Thread 3 is opened and not thread 1, so the parameter checked below shows that the tap
    // follows the banner's own thread and not the first record.
    MessageReceiveView* view = Banner(3);
    ASSERT_NE(view, nullptr);
    Pass(1.2f);
    Tap(view->GetItem("Bg"));
    // No time passes between the tap and this check: a tap closes the banner directly, without the
    // slide.
    EXPECT_FALSE(IsOpen(MessageReceiveView::VIEW_NAME));
    auto* thread = Open<Message_ConversationView>(Message_ConversationView::VIEW_NAME);
    ASSERT_NE(thread, nullptr);
    EXPECT_EQ(std::any_cast<uint32_t>(UIManager::GetInstance()->FindView(Message_ConversationView::VIEW_NAME)->externParam), 3u);
    // Closed again, or the last check of this test would find the conversation left over from the
    // first tap.
    UIManager::GetInstance()->Close(Message_ConversationView::VIEW_NAME);

    view = Banner(1);
    ASSERT_NE(view, nullptr);
    Pass(1.2f);
    // The dismiss area slides the banner out as a swipe does, so it is still open after half a
    // second. All of this ends within 2.5 s, before the timer could close it.
    Tap(view->GetItem("BgImage"));
    Pass(0.5f);
    EXPECT_TRUE(IsOpen(MessageReceiveView::VIEW_NAME));
    EXPECT_TRUE(Wait([&] { return !IsOpen(MessageReceiveView::VIEW_NAME); }, 0.8f));
    EXPECT_FALSE(IsOpen(Message_ConversationView::VIEW_NAME));
}

TEST_F(MessageBannerTest, TheNewListShowsTheCharactersUnfinishedThreadsAndARowOpensItsThread) {
    // Only threads 1 and 3 qualify for person 2: thread 2 belongs to person 3, and the last
    // argument marks thread 4 as finished. Thread 3 is stored last, behind both rejected ones, so
    // a row's index does not match the record's index.
    Records({Record(55, 1, 2, 1, 101), Record(55, 2, 3, 1), Record(55, 4, 2, 1, 0, true), Record(55, 3, 2, 1, 301)});
    UIManager::GetInstance()->Show(UIIMessage_NewListView::VIEW_NAME, std::any(2u));
    auto* view = Open<UIIMessage_NewListView>(UIIMessage_NewListView::VIEW_NAME);
    ASSERT_NE(view, nullptr);
    Pass(0.1f);
    ASSERT_NE(Row(view, "ScrollView_NormalCircleList", 0), nullptr);
    ASSERT_NE(Row(view, "ScrollView_NormalCircleList", 1), nullptr);
    EXPECT_FALSE(Active(Row(view, "ScrollView_NormalCircleList", 2))) << "thread 4 is finished, thread 2 another's";
    EXPECT_EQ(TextIn(Global::GetGameObjectNoErrorLog(Row(view, "ScrollView_NormalCircleList", 0), "Text")), "line 101");
    EXPECT_EQ(TextIn(Global::GetGameObjectNoErrorLog(Row(view, "ScrollView_NormalCircleList", 1), "Text")), "line 301");

    // The second row stands for thread 3. The parameter checked below must be that thread id, not
    // the row's index or its place among the records.
    Tap(Row(view, "ScrollView_NormalCircleList", 1));
    ASSERT_TRUE(Wait([&] { return !IsOpen(UIIMessage_NewListView::VIEW_NAME); }, 1));
    ASSERT_NE(Open<Message_ConversationView>(Message_ConversationView::VIEW_NAME), nullptr);
    EXPECT_EQ(std::any_cast<uint32_t>(UIManager::GetInstance()->FindView(Message_ConversationView::VIEW_NAME)->externParam), 3u);
}

TEST_F(MessageBannerTest, TheBackgroundClosesTheNewListAndTheEmptyProxiesTakeNoRecord) {
    Records({Record(55, 1, 2, 1, 101)});
    UIManager::GetInstance()->Show(UIIMessage_NewListView::VIEW_NAME, std::any(2u));
    auto* view = Open<UIIMessage_NewListView>(UIIMessage_NewListView::VIEW_NAME);
    ASSERT_NE(view, nullptr);
    // A tap beside the rows closes the list and must not open a conversation.
    Tap(view->GetItem("BG"));
    EXPECT_TRUE(Wait([&] { return !IsOpen(UIIMessage_NewListView::VIEW_NAME); }, 1));
    EXPECT_FALSE(IsOpen(Message_ConversationView::VIEW_NAME));

    auto banner = MsgProxyManager::GetRequired<MessageReceiveMsgProxy>();
    auto list = MsgProxyManager::GetRequired<UIIMessage_NewListMsgProxy>();
    // Registering comes first, so that the empty lists show what the proxies register and not that
    // they were never asked.
    banner->Register();
    list->Register();
    EXPECT_TRUE(banner->GetRegisteredTypeNames().empty());
    EXPECT_TRUE(list->GetRegisteredTypeNames().empty());
    // Even a null record gets the answer 0.
    EXPECT_EQ(banner->OnReceiveACK(nullptr, false, std::any()), 0.0f);
}

}  // namespace
}  // namespace phonetest
