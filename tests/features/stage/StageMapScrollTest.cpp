/*
 * Drives a pair of sliding pages, first through StageMapCellData directly and then through
 * ScrollRectMove with simulated taps. Slides progress only as Frames advances the engine, so tests
 * start a move, run 12 frames and then read page positions. Callbacks append text to mScrollCalls,
 * which makes both the order and the arguments of the reports checkable. A left move brings the
 * second page in from the right, and a right move brings it in from the left.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/PointerDriver.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "features/stage/ScrollRectMove.h"
#include "features/stage/StageMapCellData.h"
#include "support/EngineFixture.h"
#include "ui/UIHooks.h"

namespace {

using client::DirectionType;
using client::StageMapCellData;
using engine::GameObject;

// A 1280 × 720 canvas; the two pages are 400 wide, page 1 at the centre.
class StageMapScrollTest : public testsupport::EngineTest {
protected:
    // The base fixture comes first, and the canvas has to exist before Node is called because Node
    // parents to it.
    void SetUp() override {
        EngineTest::SetUp();
        client::UIHooks::Install();
        mScrollUi = GameObject::Create("UI");
        mScrollUi->AddComponent<engine::RectTransform>()->SetSizeDelta({1280, 720});
        mScrollUi->AddComponent<engine::Canvas>();
        mScrollUi->AddComponent<engine::GraphicRaycaster>();
        mPage1 = Node("P1", {400, 300}, {0, 0});
        mPage2 = Node("P2", {400, 300}, {0, 0});
    }
    GameObject* Node(const char* name, engine::Vector2 size, engine::Vector2 at) {
        GameObject* go = GameObject::Create(name);
        auto* r = go->AddComponent<engine::RectTransform>();
        r->SetParent(mScrollUi->transform(), false);
        r->SetSizeDelta(size);
        r->SetAnchoredPosition(at);
        // The image gives the raycaster a graphic to hit, so a tap inside this rectangle can reach
        // the node.
        go->AddComponent<engine::Image>();
        return go;
    }
    static float X(GameObject* go) { return go->transform()->localPosition().x; }
    std::unique_ptr<StageMapCellData> MakeCells() {
        // Builds a recorder for one phase. The inner lambda copies the pointer to a string
        // literal, which stays valid, but it also holds the fixture, so the cells must not outlive
        // the test.
        auto note = [this](const char* kind) {
            return [this, kind](GameObject* a, GameObject* b, DirectionType d) {
                mScrollCalls.push_back(std::string(kind) + ":" + a->name() + "," + b->name() + "," +
                                       (d == DirectionType::Left ? "L" : "R"));
            };
        };
        // The init callback runs during construction, so a test interested only in moves clears
        // mScrollCalls afterwards.
        return std::make_unique<StageMapCellData>(
            mPage1, mPage2,
            [this](GameObject* a, GameObject* b) { mScrollCalls.push_back("init:" + a->name() + "," + b->name()); },
            note("start"), note("finish"));
    }

    GameObject* mScrollUi = nullptr;
    GameObject* mPage1 = nullptr;
    GameObject* mPage2 = nullptr;
    std::vector<std::string> mScrollCalls;
    engine::PointerDriver mScrollFinger;
};

TEST_F(StageMapScrollTest, SlidesReportTheirHoldersAndSwapThemAtTheEnd) {
    struct Case {
        bool left;
        bool reset;
        float p1, p2;  // where the two pages end
        std::vector<std::string> calls;
    };
    // Callbacks name the page on the left first, then the one on the right. A right move therefore
    // reports P2,P1: P2 enters from -400 to 0 while P1 goes from 0 to 400. A reset leaves P1 in
    // the middle, parks P2 one width (400) away and reports nothing.
    const std::vector<Case> cases = {
        {true, false, -400, 0, {"start:P1,P2,L", "finish:P1,P2,L"}},
        {false, false, 400, 0, {"start:P2,P1,R", "finish:P2,P1,R"}},
        {true, true, 0, 400, {}},
        {false, true, 0, -400, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.left ? "left" : "right") + (c.reset ? " reset" : ""));
        mScrollCalls.clear();
        // The pages are shared by all cases and keep the last case's positions, so both return to
        // 0 before new cells are built. The constructor then puts P2 at 400.
        for (GameObject* page : {mPage1, mPage2}) page->transform()->SetLocalPosition({0, 0, 0});
        auto cells = MakeCells();
        EXPECT_EQ(mScrollCalls, (std::vector<std::string>{"init:P1,P2"}));
        EXPECT_FLOAT_EQ(X(mPage2), 400.0f);
        mScrollCalls.clear();
        if (c.left)
            cells->LeftMove(false, c.reset);
        else
            cells->RightMove(false, c.reset);
        // A reset counts as a move in progress too, even though it triggers no callbacks.
        EXPECT_FALSE(cells->CheckIsCanMove());
        Frames(12);
        EXPECT_TRUE(cells->CheckIsCanMove());
        EXPECT_FLOAT_EQ(X(mPage1), c.p1);
        EXPECT_FLOAT_EQ(X(mPage2), c.p2);
        EXPECT_EQ(mScrollCalls, c.calls);
        // After a turn the incoming page is the middle one; after a reset nothing changed hands.
        EXPECT_EQ(cells->GetListObj(0), c.reset ? mPage1 : mPage2);
    }
}

TEST_F(StageMapScrollTest, ASlideInProgressAndOtherChapterKindsRefuseToMove) {
    auto cells = MakeCells();
    mScrollCalls.clear();
    cells->LeftMove(false, false);
    cells->LeftMove(false, false);  // ignored: the first is still running
    // The opposite direction is dropped as well, not queued: after 12 frames the log holds a
    // single start and finish.
    cells->RightMove(false, false);
    Frames(12);
    EXPECT_EQ(mScrollCalls, (std::vector<std::string>{"start:P1,P2,L", "finish:P1,P2,L"}));
    // No slide is running here, so the refusal comes from the type alone. Going back to Normal
    // lifts it at once.
    for (client::TollgateType type : {client::TollgateType::Activity, client::TollgateType::Player}) {
        cells->SetTollgateType(type);
        EXPECT_FALSE(cells->CheckIsCanMove());
    }
    cells->SetTollgateType(client::TollgateType::Normal);
    EXPECT_TRUE(cells->CheckIsCanMove());
}

TEST_F(StageMapScrollTest, ADragPlacesTheWaitingPageOnTheSideItComesFrom) {
    auto cells = MakeCells();
    // The waiting page sits one width behind the drag: 50 - 400 = -350.
    cells->DragMove(50);
    EXPECT_FLOAT_EQ(X(mPage1), 50.0f);
    EXPECT_FLOAT_EQ(X(mPage2), -350.0f);
    // The argument is an offset from the resting place, not a step added to the last drag: adding
    // would give 50 - 50 = 0, but page 1 lands on -50. Page 2 changes sides, to -50 + 400 = 350.
    cells->DragMove(-50);
    EXPECT_FLOAT_EQ(X(mPage1), -50.0f);
    EXPECT_FLOAT_EQ(X(mPage2), 350.0f);
}

TEST_F(StageMapScrollTest, ArrowButtonsTurnBetweenTheTwoPagesOnly) {
    // The arrows are created after the pages and so lie above them. This matters because a page
    // waiting at 400 spans 200 to 600 and overlaps the right arrow at 450 to 550.
    GameObject* left = Node("Left", {100, 100}, {-500, 0});
    GameObject* right = Node("Right", {100, 100}, {500, 0});
    auto* scroll = GameObject::Create("Scroll")->AddComponent<client::ScrollRectMove>();
    scroll->moveObj1 = mPage1;
    scroll->moveObj2 = mPage2;
    scroll->leftObj = left;
    scroll->rightObj = right;
    std::vector<int> seen;
    scroll->currentIndexChange += client::DelegateUtils::IntDelegate([&seen](int i) { seen.push_back(i); });
    // Pages, arrows and the listener are all attached before the first frame runs.
    Frames(1);
    EXPECT_EQ(scroll->GetNowMiddleIndex(), 0);
    mScrollFinger.Tap(right);  // already on the first page
    Frames(12);
    EXPECT_TRUE(seen.empty());
    // The left arrow raises the index from 0 to 1, as the pages travel left.
    mScrollFinger.Tap(left);
    mScrollFinger.Tap(right);  // during the slide, before the index has moved: nothing
    Frames(12);
    EXPECT_EQ(seen, (std::vector<int>{1}));
    EXPECT_FLOAT_EQ(X(mPage1), -400.0f);
    EXPECT_FLOAT_EQ(X(mPage2), 0.0f);
    mScrollFinger.Tap(left);  // only two pages
    Frames(12);
    mScrollFinger.Tap(right);
    Frames(12);
    // The left tap on the last page added no entry, so just the two real turns are listed.
    EXPECT_EQ(seen, (std::vector<int>{1, 0}));
    EXPECT_FLOAT_EQ(X(mPage1), 0.0f);
    EXPECT_FLOAT_EQ(X(mPage2), 400.0f);
}

}  // namespace
