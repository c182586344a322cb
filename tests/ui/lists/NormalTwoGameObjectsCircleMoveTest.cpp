/*
 * Checks a carousel that shows many pages with two objects, the page and a copy of it, together
 * with its left and right buttons and a navigation bar built on NormalCircleList. SetUp wires the
 * objects but does not initialise the carousel: a test calls Init, then SetCount, then moves by
 * SetMiddleIndex or by clicks. A slide takes several frames, so the index and the buttons are read
 * after Frames(12). The callbacks write to one shared list, which shows their order across kinds.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/scene/RectTransform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollRect.h"
#include "support/EngineFixture.h"
#include "ui/UIHooks.h"
#include "ui/input/EventTriggerClick.h"
#include "ui/lists/NormalCircleList.h"
#include "ui/lists/NormalTwoGameObjectsCircleMove.h"
#include "ui/widgets/GameObjectMove.h"

namespace {

using client::NormalTwoGameObjectsCircleMove;
using engine::GameObject;
using engine::RectTransform;
using Cb = NormalTwoGameObjectsCircleMove::RefreshShowByIndexCallback;

// A 1280-wide "UI" canvas holding the page "Page", two buttons and a navigation bar whose entry
// template carries "OpenedPage" and "ClosedPage".
class NormalTwoGameObjectsCircleMoveTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        client::UIHooks::Install();
        ui = GameObject::Create("UI");
        ui->AddComponent<RectTransform>()->SetSizeDelta({1280, 720});
        ui->AddComponent<engine::Canvas>();
        ui->AddComponent<engine::GraphicRaycaster>();
        page = Child(ui, "Page", {400, 300});
        page->AddComponent<engine::Image>();
        left = Child(ui, "Left", {80, 80});
        right = Child(ui, "Right", {80, 80});
        // The bar: one row of 100-wide entries in a 600-wide view.
        bar = Child(ui, "Bar", {600, 100});
        auto* scroll = bar->AddComponent<engine::ScrollRect>();
        GameObject* view = Child(bar, "Viewport", {600, 100});
        GameObject* content = Child(view, "Content", {600, 100});
        scroll->SetContent(content->GetComponent<RectTransform>());
        scroll->SetViewport(view->GetComponent<RectTransform>());
        GameObject* entry = Child(content, "Entry", {100, 100});
        // The two marks sit at different depths: OpenedPage directly under the entry, ClosedPage
        // one level further down.
        Child(entry, "OpenedPage", {10, 10});
        Child(Child(entry, "Deep", {10, 10}), "ClosedPage", {10, 10});
        auto* list = bar->AddComponent<client::NormalCircleList>();
        list->isVertical = false;
        // The carousel sits on an object of its own outside the canvas and reaches the page,
        // buttons and bar through the fields set below, which must be filled before Init.
        carousel = GameObject::Create("Carousel")->AddComponent<NormalTwoGameObjectsCircleMove>();
        carousel->moveImportantObj = page;
        carousel->leftButtonObj = left;
        carousel->rightButtonObj = right;
        carousel->navigationBarObj = bar;
        auto note = [this](const char* kind) {
            // kind is captured by value because the callback outlives the call to note; it points
            // to a string literal, which lasts for the whole program.
            return Cb([this, kind](GameObject* go, int32_t i) {
                calls.push_back(std::string(kind) + ":" + go->name() + "," + std::to_string(i));
            });
        };
        carousel->SetMoveInitCallback(note("init"));
        carousel->SetMoveFinishCallback(note("finish"));
        carousel->SetRefreshShowByIndexCallback(note("show"));
        // Without this frame the bar's list would hold its requests, and its entries would not
        // exist yet when the tests look for them.
        Frames(1);  // the bar starts
    }
    static GameObject* Child(GameObject* parent, const char* name, engine::Vector2 size) {
        GameObject* go = GameObject::Create(name);
        auto* r = go->AddComponent<RectTransform>();
        r->SetParent(parent->transform(), false);
        r->SetSizeDelta(size);
        return go;
    }
    // Calls the click handler directly, without a raycast. A failed ASSERT here leaves only this
    // helper; the test itself goes on.
    static void Click(GameObject* go) {
        auto* click = go->GetComponent<client::EventTriggerClick>();
        ASSERT_NE(click, nullptr) << go->name();
        engine::PointerEventData data;
        click->OnPointerClick(data);
    }
    // Whether the entry of that index marks itself as the open page.
    bool Opened(int index) {
        GameObject* entry = carousel->normalCircleList()->GetGameObjectByIndex(index);
        if (!entry) return false;
        GameObject* opened = entry->transform()->Find("OpenedPage")->gameObject();
        GameObject* closed = entry->transform()->Find("Deep/ClosedPage")->gameObject();
        EXPECT_NE(opened->activeSelf(), closed->activeSelf()) << index;
        return opened->activeSelf();
    }

    GameObject* ui = nullptr;
    GameObject* page = nullptr;
    GameObject* left = nullptr;
    GameObject* right = nullptr;
    GameObject* bar = nullptr;
    NormalTwoGameObjectsCircleMove* carousel = nullptr;
    std::vector<std::string> calls;
};

TEST_F(NormalTwoGameObjectsCircleMoveTest, InitCallsBackForBothPagesBeforeAnyCount) {
    // −1 stands for no middle page until Init has run.
    EXPECT_EQ(carousel->GetMiddleIndex(), -1);
    carousel->Init();
    // Both init calls come before the first show call. The page itself takes index 0 and its copy
    // index 1, although no count has been set.
    EXPECT_EQ(calls, (std::vector<std::string>{"init:Page,0", "init:Page_Copy,1", "show:Page,0", "show:Page_Copy,1"}));
    GameObject* copy = ui->transform()->Find("Page_Copy")->gameObject();
    EXPECT_EQ(copy->transform()->localScale().x, 1.0f);
    EXPECT_EQ(carousel->GetMiddleIndex(), 0);
    // One page: both buttons go; a count below one is only stored.
    carousel->SetCount(1);
    EXPECT_FALSE(left->activeSelf());
    EXPECT_FALSE(right->activeSelf());
    // Switched on by hand, so that SetCount(0) would be noticed if it touched the buttons.
    left->SetActive(true);
    carousel->SetCount(0);
    EXPECT_TRUE(left->activeSelf());
    EXPECT_EQ(carousel->count(), 0u);
}

TEST_F(NormalTwoGameObjectsCircleMoveTest, ButtonsFollowSlidesToBothEndsAndTheBarMarksThePage) {
    carousel->Init();
    carousel->SetCount(3);
    // With more than one page both buttons are on, even though the middle index is 0. Hiding the
    // one at the end is left to SetMiddleIndex and to finished slides.
    EXPECT_TRUE(left->activeSelf());
    EXPECT_TRUE(right->activeSelf());
    // Drops the calls made by Init and SetCount.
    calls.clear();
    carousel->SetMiddleIndex(0);
    // Setting the index directly also reports a finish for both objects, before the show calls.
    EXPECT_EQ(calls, (std::vector<std::string>{"finish:Page,0", "finish:Page_Copy,1", "show:Page,0", "show:Page_Copy,1"}));
    EXPECT_FALSE(right->activeSelf());
    EXPECT_TRUE(Opened(0));
    EXPECT_FALSE(Opened(1));

    // The left button leads to the next higher index, so it disappears on the last page and the
    // right button on page 0.
    Click(left);
    Frames(12);
    EXPECT_EQ(carousel->GetMiddleIndex(), 1);
    Click(left);
    Frames(12);
    EXPECT_EQ(carousel->GetMiddleIndex(), 2);
    EXPECT_FALSE(left->activeSelf());
    EXPECT_TRUE(right->activeSelf());
    EXPECT_TRUE(Opened(2));
    EXPECT_FALSE(Opened(0));

    // An entry of the bar slides straight to its page.
    Click(carousel->normalCircleList()->GetGameObjectByIndex(0));
    Frames(12);
    EXPECT_EQ(carousel->GetMiddleIndex(), 0);
    EXPECT_FALSE(right->activeSelf());
    EXPECT_TRUE(left->activeSelf());
    EXPECT_TRUE(Opened(0));
}

TEST_F(NormalTwoGameObjectsCircleMoveTest, AFinishedSlideScrollsTheBarBackAndNonNumericEntriesIgnoreClicks) {
    carousel->Init();
    carousel->SetCount(12);
    auto* content = bar->GetComponent<engine::ScrollRect>()->content();
    // Scrolls the bar away by three entries; twelve entries of 100 in a view of 600 leave room for
    // that.
    content->SetLocalPosition({-300, 0, 0});
    Click(left);
    Frames(12);
    EXPECT_EQ(carousel->GetMiddleIndex(), 1);
    // Entry 1 spans x from 100 to 200, so it is in view with the bar at its start.
    EXPECT_FLOAT_EQ(content->localPosition().x, 0);
    // An entry whose name is not a number does nothing.
    GameObject* cell = carousel->normalCircleList()->GetGameObjectByIndex(3);
    ASSERT_NE(cell, nullptr);
    cell->SetName("three");
    Click(cell);
    // Long enough for a slide to finish, so an unchanged index means that none was started.
    Frames(12);
    EXPECT_EQ(carousel->GetMiddleIndex(), 1);
}

}  // namespace
