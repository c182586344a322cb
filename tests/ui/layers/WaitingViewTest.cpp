/*
 * Tests the static Show and Hide of the waiting overlay, which the view manager holds from the
 * request on and builds some frames later. It goes away through its time-out or through a hide,
 * and a hide may be noted before there is an overlay to close. The pending hide, the time-out flag
 * and the elapsed time are static fields shared by all calls.
 */
#include <gtest/gtest.h>

#include "ui/framework/UIPaths.h"
#include "ui/framework/ViewFixture.h"
#include "ui/layers/WaitingView.h"

namespace uitest {
namespace {

using namespace client;

class WaitingViewTest : public ViewTest {
protected:
    void SetUp() override {
        ViewTest::SetUp();
        UIPaths::SetDialogFactory(UIPaths::UI_WAITING, [](engine::GameObject* go) -> UIDialog* { return go->AddComponent<WaitingView>(); });
        // Static values survive from one test to the next, so they are reset before the start.
        WaitingView::mWillHide = false;
        WaitingView::AutoHide = false;
        WaitingView::mCurrentTime = 0;
        Start();
    }
    UIDialog* Overlay() {
        UILogicView* view = ui()->FindView(UIPaths::UI_WAITING);
        return view ? view->uiDialog() : nullptr;
    }
    // True as soon as the view is requested, while Overlay stays null until the dialog is built.
    bool Held() { return ui()->FindView(UIPaths::UI_WAITING) != nullptr; }
    // Frames of 1/30 s.
    void Seconds(float s) { Frames(static_cast<int>(s * 30.0f + 0.5f)); }
};

// Still up at 10.8 s and gone by 11.2 s, which brackets the eleven seconds.
TEST_F(WaitingViewTest, WithTimeOutItClosesElevenSecondsAfterItCameUp) {
    WaitingView::Show(true);
    ASSERT_TRUE(StepUntil([&] { return Overlay() != nullptr; }));
    Seconds(10.8f);
    EXPECT_TRUE(Held());
    Seconds(0.4f);
    EXPECT_FALSE(Held());
}

TEST_F(WaitingViewTest, WithoutTimeOutItStaysUntilHidden) {
    WaitingView::Show(false);
    ASSERT_TRUE(StepUntil([&] { return Overlay() != nullptr; }));
    Seconds(12);
    EXPECT_TRUE(Held());
    WaitingView::Hide();
    Frames(2);
    EXPECT_FALSE(Held());
    EXPECT_FALSE(WaitingView::mWillHide);
}

TEST_F(WaitingViewTest, ASecondShowKeepsTheCountAndTheTimeOut) {
    WaitingView::Show(true);
    ASSERT_TRUE(StepUntil([&] { return Overlay() != nullptr; }));
    Seconds(5);
    float counted = WaitingView::mCurrentTime;
    WaitingView::Show(false);
    EXPECT_TRUE(WaitingView::AutoHide);
    EXPECT_FLOAT_EQ(WaitingView::mCurrentTime, counted);
    Seconds(5.8f);
    EXPECT_TRUE(Held());
    Seconds(0.4f);
    EXPECT_FALSE(Held()) << "eleven seconds after it came up, not after the second Show";
}

TEST_F(WaitingViewTest, ShowAndHideInOneFrameBuildsItThenClosesItOnItsFirstFrame) {
    WaitingView::Show(true);
    WaitingView::Hide();
    bool built = false;
    // Runs on while the view is held or has not been seen built, for ten frames at most.
    for (int i = 0; i < 10 && (Held() || !built); ++i) {
        Frames(1);
        if (Overlay()) built = true;
    }
    EXPECT_TRUE(built);
    EXPECT_FALSE(Held());
    EXPECT_FALSE(WaitingView::mWillHide);
}

TEST_F(WaitingViewTest, AHideWithoutOverlayWaitsForTheNextShowWhichClearsIt) {
    WaitingView::Hide();
    Frames(3);
    EXPECT_TRUE(WaitingView::mWillHide);
    WaitingView::Show(false);
    EXPECT_FALSE(WaitingView::mWillHide);
    Frames(5);
    EXPECT_TRUE(Held());
}

TEST_F(WaitingViewTest, AShowWhileHeldKeepsAPendingHide) {
    // Built or only requested: a hide asked for before the second Show still closes it.
    for (bool built : {true, false}) {
        WaitingView::Show(false);
        if (built) {
            ASSERT_TRUE(StepUntil([&] { return Overlay() != nullptr; }));
        }
        WaitingView::Hide();
        WaitingView::Show(true);
        EXPECT_TRUE(WaitingView::mWillHide) << built;
        EXPECT_TRUE(StepUntil([&] { return !Held(); }, 5)) << built;
        // Still false from the first Show, although the second asked for a time-out.
        EXPECT_FALSE(WaitingView::AutoHide) << "the second Show changed nothing";
    }
}

}  // namespace
}  // namespace uitest
