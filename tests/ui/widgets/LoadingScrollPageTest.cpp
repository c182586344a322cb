/*
 * Drives the two-page carousel with pointer drags, button calls and frame steps, then checks page
 * positions, the page index and the order of callbacks. The fixture's handlers write each callback
 * as a short string into one shared log, and tests clear that log after SetPageInfo so that only
 * the later events are compared. The two page objects trade the front and back roles when a page
 * turns, so tests ask the carousel which is which once a turn has begun. Positions that ease are
 * read after 60 frames and with a tolerance of 1.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "engine/input/EventData.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "support/EngineFixture.h"
#include "ui/widgets/LoadingScrollPage.h"
#include "ui/widgets/LoadingScrollPageMark.h"

namespace {

using client::LoadingScrollPage;
using engine::GameObject;
using engine::RectTransform;

// "Scroll View" > "Viewport" (600 wide) > "Page0" at the centre and "Page1", both 600 wide, built
// inactive and woken together as a template would be.
class LoadingScrollPageTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        root = GameObject::Create("Scroll View");
        root->SetActive(false);
        root->AddComponent<RectTransform>()->SetSizeDelta({600, 400});
        GameObject* vp = Child(root, "Viewport", {600, 400});
        page0 = Child(vp, "Page0", {600, 400})->GetComponent<RectTransform>();
        page1 = Child(vp, "Page1", {600, 400})->GetComponent<RectTransform>();
        // One page width to the right of the centre, which puts this page just outside the 600
        // wide viewport.
        page1->SetAnchoredPosition({600, 0});
        carousel = root->AddComponent<LoadingScrollPage>();
        root->SetActive(true);
        // The handlers are attached after the activation, so nothing reported while the carousel
        // wakes reaches the log.
        carousel->OnCancelDragAction = LoadingScrollPage::DragAction([this](int32_t v) { events.push_back("cancel " + std::to_string(v)); });
        carousel->OnBeginDragAction = LoadingScrollPage::DragAction([this](int32_t v) { events.push_back("begin " + std::to_string(v)); });
        carousel->OnScrollCompletedAction = LoadingScrollPage::ScrollCompletedAction([this](int32_t i, GameObject* front) {
            events.push_back("done " + std::to_string(i) + " " + front->name());
            // Taken inside the callback, so a test can tell whether the front page had already
            // arrived when completion was reported.
            doneX = front->GetComponent<RectTransform>()->anchoredPosition().x;
        });
        carousel->OnPageChanged = LoadingScrollPage::PageChangedAction([this](int32_t count, int32_t index) {
            events.push_back("page " + std::to_string(index) + "/" + std::to_string(count));
        });
    }
    static GameObject* Child(GameObject* parent, const char* name, engine::Vector2 size) {
        GameObject* go = GameObject::Create(name);
        auto* r = go->AddComponent<RectTransform>();
        r->SetParent(parent->transform(), false);
        r->SetSizeDelta(size);
        return go;
    }
    // A drag from x 300 through the given pointer positions, ending at the last.
    void Drag(std::vector<float> xs) {
        engine::PointerEventData data;
        // The press point stays at 300 for the whole drag, so each x counts as a total offset from
        // it and not as a step from the previous one: 350 means +50.
        data.pressPosition = {300, 200};
        data.position = data.pressPosition;
        carousel->OnBeginDrag(data);
        for (float x : xs) {
            data.position = {x, 200};
            carousel->OnDrag(data);
        }
        carousel->OnEndDrag(data);
    }
    static float X(RectTransform* r) { return r->anchoredPosition().x; }

    GameObject* root = nullptr;
    RectTransform* page0 = nullptr;
    RectTransform* page1 = nullptr;
    LoadingScrollPage* carousel = nullptr;
    std::vector<std::string> events;
    float doneX = 0;
};

TEST_F(LoadingScrollPageTest, ClampedEndDragsMoveNothingAndCancel) {
    carousel->SetPageInfo(0, 3);
    events.clear();
    Drag({350, 500});  // rightwards on the first page
    // The page has not moved and no "begin" is logged, although the pointer went 200 to the right.
    EXPECT_FLOAT_EQ(X(page0), 0);
    EXPECT_EQ(events, (std::vector<std::string>{"cancel 0"}));
    carousel->SetPageInfo(2, 3);
    events.clear();
    Drag({250, 100});  // leftwards on the last page
    EXPECT_FLOAT_EQ(X(page0), 0);
    EXPECT_EQ(events, (std::vector<std::string>{"cancel 0"}));
}

TEST_F(LoadingScrollPageTest, OnlyADragLongerThanTheSensitivityTurns) {
    // A middle page has a neighbour on both sides, so neither direction is clamped at the end of
    // the list.
    carousel->SetPageInfo(1, 3);
    events.clear();
    // 0.2 × 600 = 120: a drag of exactly that falls back.
    Drag({180});
    EXPECT_EQ(events, (std::vector<std::string>{"begin 0", "cancel 0"}));
    EXPECT_EQ(carousel->CurrentPageIndex, 1);
    Frames(60);
    EXPECT_NEAR(X(page0), 0, 1);
    events.clear();
    // The last position decides: 300 − 179 = 121, just above the 120 limit. The reversals on the
    // way add no second "begin".
    Drag({250, 350, 100, 179});  // left, right, left again: the next page enters from the right
    EXPECT_EQ(events, (std::vector<std::string>{"begin 0", "page 2/3"}));
    EXPECT_EQ(carousel->frontPage(), page1);
    Frames(60);
    EXPECT_EQ(events.back(), "done 2 Page1");
    // Completion may be reported a fraction short of the centre, hence a limit of 1 and not an
    // exact match.
    EXPECT_LT(std::fabs(doneX), 1);
    EXPECT_FALSE(carousel->isLerpingPosition());
}

TEST_F(LoadingScrollPageTest, DragsFollowThePointerWithinTheEdge) {
    carousel->SetPageInfo(1, 3);
    engine::PointerEventData data;
    data.pressPosition = {300, 200};
    carousel->OnBeginDrag(data);
    // The front page sits at x − 300 and the back page one width of 600 to its left or right: for
    // 350 that is 50 and 50 − 600 = −550, for 100 it is −200 and −200 + 600 = 400. For −900 the
    // raw offset of −1200 is held at −500.
    struct Case {
        float x;
        float front;
        float back;
    } cases[] = {
        {350, 50, -550},    // from the left slot
        {100, -200, 400},   // now from the right slot
        {-900, -500, 100},  // clamped to 600 − 100
    };
    // The cases form one unbroken drag, so their order matters: the second one needs the back page
    // to change sides in the middle of it.
    for (const Case& c : cases) {
        data.position = {c.x, 200};
        carousel->OnDrag(data);
        EXPECT_FLOAT_EQ(X(carousel->frontPage()), c.front) << c.x;
        EXPECT_FLOAT_EQ(X(carousel->backPage()), c.back) << c.x;
    }
}

TEST_F(LoadingScrollPageTest, ButtonsTurnOrSlideBackAtTheEnd) {
    carousel->SetPageInfo(1, 3);
    events.clear();
    carousel->GoToNext();
    // The index and the front page change at once, before any easing has run.
    EXPECT_EQ(carousel->CurrentPageIndex, 2);
    EXPECT_FLOAT_EQ(X(carousel->frontPage()), 600);  // the new page slides in from the right
    carousel->GoToNext();  // ignored while the turn eases
    Frames(60);
    EXPECT_EQ(events, (std::vector<std::string>{"page 2/3", "done 2 Page1"}));
    events.clear();
    carousel->GoToNext();  // the last page: it slides back, no completion
    EXPECT_EQ(events, (std::vector<std::string>{"cancel 0"}));
    Frames(60);
    // The log is compared again after the slide has ended, which would expose a late "done".
    EXPECT_EQ(events, (std::vector<std::string>{"cancel 0"}));
    EXPECT_NEAR(X(page1), 0, 1);
    // Straight to a page, in one turn.
    carousel->GoToPage(0);
    // Going from 2 to 0 is a move backwards, so the new front page starts in the left slot. It
    // starts one width away, not two.
    EXPECT_EQ(carousel->CurrentPageIndex, 0);
    EXPECT_FLOAT_EQ(X(carousel->frontPage()), -600);
}

TEST_F(LoadingScrollPageTest, AFailingCallbackIsLoggedAndTheCarouselGoesOn) {
    carousel->SetPageInfo(0, 3);
    // The exception has to end up as one console error, while the index still moves to 1 and the
    // easing still starts.
    carousel->OnPageChanged = LoadingScrollPage::PageChangedAction([](int32_t, int32_t) { throw std::runtime_error("no page"); });
    carousel->GoToNext();
    EXPECT_EQ(ConsoleCount(engine::LogType::Error, "no page"), 1);
    EXPECT_EQ(carousel->CurrentPageIndex, 1);
    EXPECT_TRUE(carousel->isLerpingPosition());
}

TEST_F(LoadingScrollPageTest, ALayoutChangeMovesTheSideSlots) {
    // Only the page grows, the viewport stays 600 wide, so the expected slots at ±800 come from
    // the page width. The frame step lets the carousel pick up the change.
    page0->SetSizeDelta({800, 400});
    Frames(1);
    EXPECT_FLOAT_EQ(carousel->slot(0).x, -800);
    EXPECT_FLOAT_EQ(carousel->slot(2).x, 800);
    EXPECT_FLOAT_EQ(X(page1), 800);
}

TEST_F(LoadingScrollPageTest, MarksFollowThePageCount) {
    GameObject* marks = GameObject::Create("Marks");
    marks->AddComponent<RectTransform>();
    auto* group = marks->AddComponent<engine::ToggleGroup>();
    GameObject* proto = Child(marks, "Mark", {10, 10});
    auto* toggle = proto->AddComponent<engine::Toggle>();
    toggle->SetGroup(group);
    GameObject* holder = GameObject::Create("Dots");
    // Kept inactive until its three references are set, so that the component wakes with them in
    // place.
    holder->SetActive(false);
    auto* mark = holder->AddComponent<client::LoadingScrollPageMark>();
    mark->scrollPage = carousel;
    mark->toggleGroup = group;
    mark->toggle = toggle;
    holder->SetActive(true);
    struct Case {
        int count;
        int index;
        int on;  // the toggle on afterwards, -1 for none
    } cases[] = {{5, 4, 4}, {3, 1, 1}, {7, -1, 1}, {7, 7, 1}, {7, 6, 6}};
    for (const Case& c : cases) {
        carousel->SetPageInfo(c.index, c.count);
        // Fatal on a mismatch, because the loop below indexes the list up to the count.
        ASSERT_EQ(mark->toggleList().size(), static_cast<size_t>(c.count));
        for (int i = 0; i < c.count; ++i) EXPECT_EQ(mark->toggleList()[i]->isOn(), i == c.on) << c.count << "/" << i;
        EXPECT_FALSE(proto->activeSelf());
    }
    // Seven marks and the inactive prototype. The drop from 5 to 3 on the way has left no strays
    // behind.
    EXPECT_EQ(marks->transform()->childCount(), 8);
}

}  // namespace
