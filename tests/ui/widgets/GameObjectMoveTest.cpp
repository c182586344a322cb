#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "engine/PointerDriver.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "support/EngineFixture.h"
#include "ui/UIHooks.h"
#include "ui/widgets/GameObjectMove.h"

namespace {

using client::GameObjectMove;
using engine::GameObject;
using engine::Vector2;

// Steps the carousel once per frame, as its owner does.
class CarouselDriver : public engine::Behaviour {
public:
    GameObjectMove* move = nullptr;

protected:
    void Update() override {
        if (move) move->Update();
    }
};

// "UI" is a 1280 wide canvas; the two pages are 400 × 300, page 1 at its centre.
class GameObjectMoveTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        client::UIHooks::Install();  // the drag registrations are handed to the listeners
        ui = GameObject::Create("UI");
        ui->AddComponent<engine::RectTransform>()->SetSizeDelta({1280, 720});
        ui->AddComponent<engine::Canvas>();
        ui->AddComponent<engine::GraphicRaycaster>();
        p1 = Page("P1");
        p2 = Page("P2");
        auto note = [this](const char* kind) {
            return GameObjectMove::MoveCellCallback([this, kind](GameObject* a, GameObject* b, int32_t i, int32_t j) {
                calls.push_back(std::string(kind) + ":" + a->name() + "," + b->name() + "," + std::to_string(i) +
                                "," + std::to_string(j));
            });
        };
        move = std::make_unique<GameObjectMove>(p1, p2, note("init"), note("start"), note("finish"));
        GameObject::Create("Driver")->AddComponent<CarouselDriver>()->move = move.get();
    }
    GameObject* Page(const char* name) {
        GameObject* go = GameObject::Create(name);
        auto* r = go->AddComponent<engine::RectTransform>();
        r->SetParent(ui->transform(), false);
        r->SetSizeDelta({400, 300});
        go->AddComponent<engine::Image>();
        return go;
    }
    float X(GameObject* go) { return go->transform()->localPosition().x; }
    // A slow drag (2 px a frame) across the middle of the screen, then the slide's time.
    void DragBy(float dx) {
        finger.Drag({640, 360}, {640 + dx, 360}, static_cast<int>(std::fabs(dx) / 2));
        Frames(12);
    }

    GameObject* ui = nullptr;
    GameObject* p1 = nullptr;
    GameObject* p2 = nullptr;
    std::unique_ptr<GameObjectMove> move;
    std::vector<std::string> calls;
    engine::PointerDriver finger;
};

TEST_F(GameObjectMoveTest, DragsTurnPastTheThresholdAndSlideBackShortOfIt) {
    EXPECT_EQ(calls, (std::vector<std::string>{"init:P1,P2,0,1"}));
    EXPECT_EQ(X(p2), 1280.0f);
    move->SetCount(3);
    calls.clear();
    DragBy(-120);  // 30 % of the page
    EXPECT_EQ(calls, (std::vector<std::string>{"start:P1,P2,0,1", "start:P1,P2,0,1", "finish:P1,P2,0,1"}));
    EXPECT_EQ(move->GetMiddleIndex(), 1);
    EXPECT_FLOAT_EQ(X(p1), -1280.0f);
    EXPECT_FLOAT_EQ(X(p2), 0.0f);
    EXPECT_TRUE(move->CheckIsCanMove());

    calls.clear();
    DragBy(-80);  // 20 %: back where it was, only the drag's own start call
    EXPECT_EQ(calls, (std::vector<std::string>{"start:P2,P1,1,2"}));
    EXPECT_EQ(move->GetMiddleIndex(), 1);
    EXPECT_FLOAT_EQ(X(p2), 0.0f);
    EXPECT_FLOAT_EQ(X(p1), 1280.0f);
    EXPECT_EQ(p2->transform()->GetSiblingIndex(), 1);  // the middle page is drawn on top

    move->SetMiddleIndex(0);
    calls.clear();
    DragBy(120);  // right on the first page: nothing moves, the end does nothing
    EXPECT_TRUE(calls.empty());
    EXPECT_FLOAT_EQ(X(p1), 0.0f);
    EXPECT_FLOAT_EQ(X(p2), 1280.0f);
    EXPECT_EQ(move->GetMiddleIndex(), 0);
}

TEST_F(GameObjectMoveTest, CodeMovesJumpInOneSlideAndIgnoreBadIndices) {
    move->SetCount(8);
    move->SetMiddleIndex(1);
    calls.clear();
    move->MoveTo(5);
    EXPECT_FALSE(move->CheckIsCanMove());
    move->MoveTo(2);  // refused while sliding
    Frames(12);
    EXPECT_EQ(calls, (std::vector<std::string>{"start:P1,P2,1,5", "finish:P1,P2,4,5"}));
    EXPECT_EQ(move->GetMiddleIndex(), 5);

    calls.clear();
    move->SetMiddleIndex(8);
    move->MoveTo(-1);
    move->MoveTo(5);
    Frames(12);
    EXPECT_TRUE(calls.empty());
    EXPECT_EQ(move->GetMiddleIndex(), 5);

    move->MoveTo(3);  // back: the previous page comes in from the left
    Frames(12);
    EXPECT_EQ(calls, (std::vector<std::string>{"start:P1,P2,3,5", "finish:P1,P2,3,4"}));
    EXPECT_EQ(move->GetMiddleIndex(), 3);
}

TEST_F(GameObjectMoveTest, ASinglePageNeverMoves) {
    move->SetCount(1);
    calls.clear();
    DragBy(-120);
    move->LeftMove(false, false, -1);
    move->RightMove(false, false, -1);
    EXPECT_TRUE(move->CheckIsCanMove());
    EXPECT_TRUE(calls.empty());
    EXPECT_FLOAT_EQ(X(p1), 0.0f);
    EXPECT_FLOAT_EQ(X(p2), 1280.0f);
}

// Two page objects serve every page: the one not in the middle waits beside it, a page's width of
// the screen away, and stays there, shown, with its background; the scene's mask, if any, keeps it
// from view. At rest, while a drag is followed and while a slide runs, the two are one screen
// width apart.
TEST_F(GameObjectMoveTest, TheOtherPageWaitsBesideTheMiddleOneAndStaysShown) {
    GameObject* bg1 = Page("Bg1");
    GameObject* bg2 = Page("Bg2");
    for (GameObject* bg : {bg1, bg2}) bg->GetComponent<engine::Image>()->SetRaycastTarget(false);
    move->SetMoveBg(bg1, bg2);
    move->SetCount(3);
    auto allShown = [&] {
        for (GameObject* go : {p1, p2, bg1, bg2})
            if (!go->activeSelf()) return false;
        return true;
    };
    auto apart = [&] { return std::fabs(X(p2) - X(p1)); };
    EXPECT_TRUE(allShown());
    EXPECT_FLOAT_EQ(X(p1), 0.0f);
    EXPECT_FLOAT_EQ(X(p2), 1280.0f) << "waits at the right rest position";

    // A drag to the left: the next page follows beside the dragged one.
    finger.Press({640, 360});
    finger.MoveTo({520, 360}, 0, 30);
    EXPECT_TRUE(allShown());
    EXPECT_LT(X(p2), 1280.0f);
    EXPECT_FLOAT_EQ(apart(), 1280.0f);
    Frames(1);
    EXPECT_FLOAT_EQ(X(bg2), X(p2)) << "its background follows it";
    finger.Release();
    Frames(3);
    EXPECT_FALSE(move->CheckIsCanMove());
    EXPECT_TRUE(allShown()) << "both while sliding";
    EXPECT_NEAR(apart(), 1280.0f, 0.01f);
    Frames(12);
    ASSERT_EQ(move->GetMiddleIndex(), 1);
    EXPECT_TRUE(allShown());
    EXPECT_FLOAT_EQ(X(p2), 0.0f);
    EXPECT_FLOAT_EQ(X(p1), -1280.0f) << "the page turned away waits at the left";

    // Short of the threshold the pages slide back; the neighbour waits at the right again.
    DragBy(-80);
    EXPECT_EQ(move->GetMiddleIndex(), 1);
    EXPECT_TRUE(allShown());
    EXPECT_FLOAT_EQ(X(p2), 0.0f);
    EXPECT_FLOAT_EQ(X(p1), 1280.0f);

    // A page set straight on: the middle one in the middle, the other at the right.
    move->SetMiddleIndex(2);
    EXPECT_TRUE(allShown());
    EXPECT_FLOAT_EQ(X(p1), 0.0f);
    EXPECT_FLOAT_EQ(X(p2), 1280.0f);
}

TEST_F(GameObjectMoveTest, BackgroundsFollowTheirPagesAndMissingPartsLog) {
    GameObject* bg1 = Page("Bg1");
    GameObject* bg2 = Page("Bg2");
    bg1->transform()->SetLocalPosition({5, 40, 1});
    move->SetMoveBg(bg1, bg2);
    EXPECT_EQ(move->GetBgByMoveObj(p2), bg2);
    EXPECT_EQ(move->GetBgByMoveObj(bg1), nullptr);
    Frames(1);
    EXPECT_EQ(bg1->transform()->localPosition(), (engine::Vector3{0, 40, 1}));
    EXPECT_FLOAT_EQ(X(bg2), 1280.0f);

    engine::DestroyImmediate(ui);
    GameObject* a = GameObject::Create("A");
    a->AddComponent<engine::RectTransform>();
    GameObject* b = GameObject::Create("B");  // no rectangle
    GameObjectMove orphan(a, b, {}, {}, {});
    EXPECT_EQ(ConsoleCount(engine::LogType::Error, "B not has RectTransform Component!!!!"), 1);
    EXPECT_GE(ConsoleCount(engine::LogType::Error, "UI"), 1);
    orphan.SetCount(3);
    orphan.OnBeginDrag(a, {10, 10});
    EXPECT_EQ(ConsoleCount(engine::LogType::Error, "A or parent can not find RectTransform!!"), 1);
}

}  // namespace
