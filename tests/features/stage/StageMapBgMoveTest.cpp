// The chapter map's background parallax and the page dots' timings, on hand-made rectangles: a
// 1200 high map in a 540 high window over an 800 high background in a 540 high parent.
#include <gtest/gtest.h>

#include <string>

#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/Transform.h"
#include "features/stage/StageMapBgMove.h"
#include "features/stage/StageMapMove.h"
#include "features/stage/StageMap_UIRoot.h"
#include "support/EngineFixture.h"

namespace {

using client::StageMapBgMove;
using engine::GameObject;
using engine::RectTransform;

class StageMapBgMoveTest : public testsupport::EngineTest {
protected:
    static RectTransform* BgMoveRect(GameObject* parent, const std::string& name, float height) {
        GameObject* go = GameObject::Create(name);
        auto* rect = go->AddComponent<RectTransform>();
        if (parent) rect->SetParent(parent->transform(), false);
        rect->SetSizeDelta({1280, height});
        return rect;
    }
    // One chapter map's four rectangles and its parallax below `under`.
    static StageMapBgMove* BgMoveMap(GameObject* under, const std::string& name, float mapHeight = 1200) {
        RectTransform* root = BgMoveRect(under, name, 540);
        RectTransform* bgParent = BgMoveRect(root->gameObject(), "BgParent", 540);
        RectTransform* bg = BgMoveRect(bgParent->gameObject(), "BgIcon", 800);
        RectTransform* window = BgMoveRect(root->gameObject(), "AlphaMask", 540);
        RectTransform* map = BgMoveRect(window->gameObject(), "Map", mapHeight);
        auto* move = root->gameObject()->AddComponent<StageMapBgMove>();
        move->bgParentObj = engine::Ref<RectTransform>(bgParent);
        move->bgObj = engine::Ref<RectTransform>(bg);
        move->maskObj = engine::Ref<RectTransform>(window);
        move->mapObj = engine::Ref<RectTransform>(map);
        return move;
    }
};

TEST_F(StageMapBgMoveTest, TheBackgroundFollowsTheMapAtItsRatioAndNeverLeavesItsParent) {
    StageMapBgMove* move = BgMoveMap(nullptr, "MapRoot_1");
    move->Start();
    // The background travels 800 - 540 while the map travels 1200 - 540.
    const float ratio = (800.0f - 540.0f) / (1200.0f - 540.0f);
    EXPECT_FLOAT_EQ(move->scale, ratio);
    struct Case {
        float mapBottom, bgBottom;
    };
    for (const Case& c : {Case{-600, -600 * ratio}, Case{-100, -100 * ratio}, Case{50, 0}, Case{-2000, -260}}) {
        SCOPED_TRACE(c.mapBottom);
        move->mapObj->SetOffsetMin({move->mapObj->offsetMin().x, c.mapBottom});
        move->Update();
        EXPECT_NEAR(move->bgObj->offsetMin().y, c.bgBottom, 1e-3f);
        EXPECT_FLOAT_EQ(move->bgObj->rect().height, 800);
    }
    // A map no taller than its window keeps the background still rather than dividing by zero.
    StageMapBgMove* flat = BgMoveMap(nullptr, "MapRoot_2", 540);
    flat->Start();
    EXPECT_FLOAT_EQ(flat->scale, 1.0f);
}

TEST_F(StageMapBgMoveTest, AMapTakesTheScrollOfTheOtherPagesBackgroundOnlyWhenThereAreTwo) {
    GameObject* view = BgMoveRect(nullptr, "uilevel_map", 720)->gameObject();
    StageMapBgMove* shown = BgMoveMap(view, "MapRoot_1");
    StageMapBgMove* other = BgMoveMap(view, "MapRoot_2");
    // The other page's background sits half its travel down: this map goes half its travel down.
    other->bgObj->SetInsetAndSizeFromParentEdge(RectTransform::Edge::Bottom, -130, 800);
    shown->SetPosByOtherStageMapBgMove(view);
    EXPECT_NEAR(shown->mapObj->offsetMin().y, -(1200.0f - 540.0f) / 2, 1e-3f);
    EXPECT_FLOAT_EQ(shown->mapObj->rect().height, 1200);
    // A third map: nothing moves.
    BgMoveMap(view, "MapRoot_3");
    shown->mapObj->SetInsetAndSizeFromParentEdge(RectTransform::Edge::Bottom, -10, 1200);
    shown->SetPosByOtherStageMapBgMove(view);
    EXPECT_NEAR(shown->mapObj->offsetMin().y, -10, 1e-3f);
}

TEST_F(StageMapBgMoveTest, PageDotTimingsComeFromTheLayoutOrFallBackToAHundredthOfASecond) {
    GameObject* root = BgMoveRect(nullptr, "uilevel_map", 720)->gameObject();
    client::StageMap_UIRoot bare(root);
    EXPECT_FLOAT_EQ(bare.PageCountDownTime(), 0.01f);
    EXPECT_FLOAT_EQ(bare.PageButtonDownCountDownTime(), 0.01f);
    auto* input = root->AddComponent<client::StageMap_InputParam>();
    input->triggerTimes = 0.4f;
    client::StageMap_UIRoot laid(root);
    EXPECT_FLOAT_EQ(laid.PageCountDownTime(), 0.4f);
    EXPECT_FLOAT_EQ(laid.PageButtonDownCountDownTime(), 0.2f);
}

}  // namespace
