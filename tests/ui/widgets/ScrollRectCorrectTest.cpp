// The block-aligned scroll view: block arithmetic, index jumps, stepped moves and the alignment
// after a release.
#include <gtest/gtest.h>

#include "engine/input/EventData.h"
#include "ui/input/InputFixture.h"
#include "ui/widgets/ScrollRectCorrect.h"

namespace uitest {
namespace {

using namespace client;
using engine::GameObject;
using engine::Vector2;

class ScrollRectCorrectTest : public InputTest {
protected:
    // A 100 × 100 view over a centred 100 × 1000 content of 10 rows, scrolling vertically.
    ScrollRectCorrect* Wheel() {
        GameObject* view = GameObject::Create("Wheel");
        auto* viewRect = view->AddComponent<engine::RectTransform>();
        viewRect->SetSizeDelta({100, 100});
        GameObject* content = GameObject::Create("Content");
        auto* contentRect = content->AddComponent<engine::RectTransform>();
        content->transform()->SetParent(view->transform(), false);
        contentRect->SetSizeDelta({100, 1000});
        auto* scroll = view->AddComponent<ScrollRectCorrect>();
        scroll->SetContent(contentRect);
        scroll->SetHorizontal(false);
        scroll->SetVertical(true);
        scroll->SetMovementType(engine::ScrollRect::MovementType::Elastic);
        scroll->mRowCount = 10;
        scroll->mColumnCount = 1;
        return scroll;
    }
    static float Y(ScrollRectCorrect* s) { return s->content()->anchoredPosition().y; }
    // Frames of 1/30 s until the correction ends (at most 5 s); the frames taken.
    int Settle(ScrollRectCorrect* s) {
        for (int i = 0; i < 150; ++i) {
            if (!s->mEndDrag) return i;
            Frames(1);
        }
        return -1;
    }
    // A release at `y` with the drag's speed.
    void Release(ScrollRectCorrect* s, float y, Vector2 speed) {
        engine::PointerEventData e;
        s->OnBeginDrag(e);
        s->content()->SetAnchoredPosition({0, y});
        s->OnEndDrag(e);
        s->SetVelocity(speed);
    }
};

TEST_F(ScrollRectCorrectTest, BlockIndexesAndPositionsMatchBothWays) {
    ScrollRectCorrect* wheel = Wheel();
    Frames(1);
    EXPECT_EQ(wheel->GetBlockSize(), Vector2(100, 100));
    struct Row {
        int index;
        float y;
    };
    for (const Row row : {Row{3, -200}, Row{0, -500}, Row{9, 400}, Row{5, 0}}) {
        wheel->SetCurrentScrollIndex(row.index, false);
        EXPECT_EQ(Y(wheel), row.y) << row.index;
        EXPECT_EQ(wheel->GetCurrentScrollIndex(false), row.index);
    }
    wheel->content()->SetAnchoredPosition({0, -250});  // half way: to the even index
    EXPECT_EQ(wheel->GetCurrentScrollIndex(false), 2);
    wheel->content()->SetAnchoredPosition({0, -149});
    EXPECT_EQ(wheel->GetCurrentScrollIndex(false), 4);

    struct Snap {
        float offset, pre, size, expected;
    };
    for (const Snap s : {Snap{130, 0, 100, 100}, Snap{170, 0, 100, 200}, Snap{-130, 0, 100, -100},
                         Snap{-230, 500, 100, -200}, Snap{150, 0, 100, 100} /* a tie takes the lower side */}) {
        EXPECT_EQ(wheel->GetOffsetPosition(s.offset, s.pre, s.size), s.expected) << s.offset;
    }
}

TEST_F(ScrollRectCorrectTest, StepsAddUpFromTheRunningTargetAndEndExactlyOnIt) {
    ScrollRectCorrect* wheel = Wheel();
    Frames(1);
    wheel->SetCurrentScrollIndex(3, false);
    wheel->MoveStep({0, 1});
    EXPECT_TRUE(wheel->mEndDrag);
    EXPECT_EQ(wheel->mTargetPostion.y, -100);
    wheel->MoveStep({0, 1});
    EXPECT_EQ(wheel->mTargetPostion.y, 0) << "two blocks on";
    EXPECT_GT(Settle(wheel), 0);
    EXPECT_EQ(Y(wheel), 0);
    EXPECT_EQ(wheel->GetCurrentScrollIndex(false), 5);

    // A target within the current whole unit does nothing.
    wheel->SetTargetPosition({0, 0.4f});
    EXPECT_FALSE(wheel->mEndDrag);
    // A horizontal step on a vertical view starts nothing.
    wheel->MoveStep({1, 0});
    EXPECT_FALSE(wheel->mEndDrag);
}

TEST_F(ScrollRectCorrectTest, AReleaseAimsFurtherTheFasterItWasAndAnOvershootGetsThePlainReturn) {
    struct Row {
        float y, speed, target;
    };
    const Row rows[] = {
        {-230, 50, -200},   // slower than a block a second: the nearest boundary
        {-200, 250, 0},     // 2.5 blocks a second: two blocks on
        {-200, -250, -400}, // and two blocks back
        {120, 0, 100},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.y);
        ScrollRectCorrect* wheel = Wheel();
        Frames(1);
        Release(wheel, row.y, {0, row.speed});
        Frames(1);
        EXPECT_EQ(wheel->mTargetPostion.y, row.target);
        Settle(wheel);
        EXPECT_EQ(Y(wheel), row.target);
        engine::Destroy(wheel->gameObject());
    }

    // Out of bounds by whole units: no alignment, the elastic return.
    ScrollRectCorrect* wheel = Wheel();
    Frames(1);
    Release(wheel, 470, {0, 0});
    Frames(1);
    EXPECT_FALSE(wheel->mEndDrag);
    Frames(60);
    EXPECT_NEAR(Y(wheel), 450, 1) << "back to the edge, not to a block";
}

TEST_F(ScrollRectCorrectTest, AZeroGridCountIsLoggedAndWorksWithAUnitBlock) {
    ScrollRectCorrect* wheel = Wheel();
    wheel->mRowCount = 0;
    EXPECT_EQ(wheel->GetBlockSize(), Vector2(1, 1));
    wheel->mRowCount = 10;
    wheel->mColumnCount = 0;
    EXPECT_EQ(wheel->GetBlockSize(), Vector2(1, 1));
    EXPECT_EQ(ConsoleCount(engine::LogType::Error, "RowCount is Zero!!!!"), 1);
    EXPECT_EQ(ConsoleCount(engine::LogType::Error, "ColumnCount is zero!!!"), 1);
}

}  // namespace
}  // namespace uitest
