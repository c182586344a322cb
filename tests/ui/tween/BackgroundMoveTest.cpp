// The drifting background: whether it drifts, its range, the turns at its ends and the tilt push.
#include <gtest/gtest.h>

#include "engine/input/Input.h"
#include "engine/rendering/Camera.h"
#include "engine/ui/Canvas.h"
#include "ui/input/InputFixture.h"
#include "ui/tween/BackgroundMove.h"

namespace uitest {
namespace {

using namespace client;
using engine::GameObject;

// Builds a background of a chosen width under a camera canvas and checks how far and which way it
// drifts. The movement settings come from a hook that returns the fixture's values, so a test can
// change them before building another background. Initialisation decides whether the image is wide
// enough to move, and the limits are then worked out from its spare width and run distance. The
// tests either let frames pass or set the movement state by hand to reach a turn quickly.
class BackgroundMoveTest : public InputTest {
protected:
    void SetUp() override {
        InputTest::SetUp();
        // The hook reads the member when it is called, not when it is installed, so assigning
        // values later in a test still takes effect.
        BackgroundMove::sValuesHook.Install([this] { return values; });
    }
    void TearDown() override {
        // The installed closure captures this fixture and must not remain after it.
        BackgroundMove::sValuesHook.Install(nullptr);
        InputTest::TearDown();
    }
    // A background `width` units wide on an overlay canvas of the 1280 × 720 screen.
    BackgroundMove* Background(float width) {
        GameObject* canvas = MakeCanvas("Canvas");
        canvas->GetComponent<engine::Canvas>()->SetRenderMode(engine::RenderMode::ScreenSpaceCamera);
        GameObject* cam = GameObject::Create("UICamera");
        auto* camera = cam->AddComponent<engine::Camera>();
        camera->SetOrthographic(true);
        // 360 is half of the 720 screen height, which makes one canvas unit match one pixel and
        // keeps the widths below easy to reckon with.
        camera->SetOrthographicSize(360);
        cam->transform()->SetPosition({0, 0, -100});
        canvas->GetComponent<engine::Canvas>()->SetWorldCamera(camera);
        engine::Canvas::ForceUpdateCanvases();
        GameObject* bg = GameObject::Create("Bg");
        auto* rect = bg->AddComponent<engine::RectTransform>();
        rect->SetParent(canvas->transform(), false);
        rect->SetSizeDelta({width, 720});
        auto* move = bg->AddComponent<BackgroundMove>();
        // Initialisation comes first because the limits depend on the settings and sizes it
        // gathers.
        move->InitBackGroundValue();
        move->SetSentinelValues();
        return move;
    }

    BackgroundMove::Values values{0.01f, 5, 0.01f, 1};  // a run of 0.01 × 1920 × 5 = 96 units
};

TEST_F(BackgroundMoveTest, ANarrowBackgroundStaysAtTheOriginAndAWideOneDriftsWithinItsRange) {
    // 1536 units leave 256 spare on a 1280 screen. That is not enough to drift, so the flag stays
    // off and both limits stay at 0.
    BackgroundMove* narrow = Background(1280 * 1.2f);
    EXPECT_FALSE(narrow->mEnableUpate);
    EXPECT_EQ(narrow->transform()->localPosition(), engine::Vector3(0, 0, 0));
    EXPECT_EQ(narrow->mMinXSentinal, 0);
    EXPECT_EQ(narrow->mMaxXSentinal, 0);

    // The first value is worked backwards from the wanted distance: 100 / 1920 / 5, multiplied
    // again by 1920 × 5, gives 100.
    values = {100.0f / 1920 / 5, 5, 0, 1};  // a run distance of 100
    BackgroundMove* wide = Background(1280 + 600);
    ASSERT_TRUE(wide->mEnableUpate);
    // The spare width is 600, so 300 on each side, less the run distance of 100, which leaves 200.
    EXPECT_NEAR(wide->mMinXSentinal, -200, 1e-3);
    EXPECT_NEAR(wide->mMaxXSentinal, 200, 1e-3);
    EXPECT_EQ(wide->mMoveType, BackgroundMove::MOVE_TYPE::MOVE_TYPE_ACCELERATE);
    // Thirty seconds of drifting cover many changes of direction. The margin of 0.001 absorbs
    // float rounding at the limits.
    for (int i = 0; i < 300; ++i) {
        Frames(1, 0.1f);
        const float x = wide->transform()->localPosition().x;
        ASSERT_GE(x, -200.001f);
        ASSERT_LE(x, 200.001f);
    }
}

TEST_F(BackgroundMoveTest, AtALimitTheNextDirectionTurnsBack) {
    BackgroundMove* move = Background(2000);
    ASSERT_TRUE(move->mEnableUpate);
    struct Row {
        float x;
        int next;
    };
    for (const Row row : {Row{move->mMinXSentinal, 1}, Row{move->mMinXSentinal - 1, 1}, Row{move->mMaxXSentinal, -1}}) {
        // The opposite direction is set first, so the check passes only if RandomMoveDirection
        // really writes the new one.
        move->m_NextDirection = -row.next;
        move->transform()->SetLocalPosition({row.x, 0, 0});
        move->RandomMoveDirection();
        EXPECT_EQ(move->m_NextDirection, row.next) << row.x;
    }
    // A run stretch that ends at the upper limit slows down and turns.
    move->SetSentinelValues();
    move->transform()->SetLocalPosition({move->mMaxXSentinal, 0, 0});
    move->mMoveType = BackgroundMove::MOVE_TYPE::MOVE_TYPE_RUNING;
    move->m_CurrDirection = 1;
    // The timers are reset before the proportion is set, so the frame starts from 0.999 and the
    // run stretch ends within it.
    move->ResetLerpFloat();
    move->mMoveRunTime.mProportion = 0.999f;
    Frames(1, 0.1f);
    EXPECT_EQ(move->mMoveType, BackgroundMove::MOVE_TYPE::MOVE_TYPE_DECELERATION);
    // The next direction is chosen when the slow-down begins, but the current one changes only
    // once the slow-down is over, as the later check shows.
    EXPECT_EQ(move->m_NextDirection, -1);
    Frames(12, 0.1f);
    EXPECT_EQ(move->m_CurrDirection, -1) << "turned after the slow-down";
    EXPECT_LT(move->transform()->localPosition().x, move->mMaxXSentinal);
}

TEST_F(BackgroundMoveTest, TiltingPushesTheSpeedUpAndLevelLeavesItAlone) {
    BackgroundMove* move = Background(2000);
    ASSERT_TRUE(move->mEnableUpate);
    const float start = move->mAccelerateTime.mOriginalValue, target = move->mAccelerateTime.mTargetValue;
    engine::Input::SetAcceleration({0.5f, 0, -1});
    Frames(1, 0.1f);
    EXPECT_EQ(move->mPreviousBackAcceleration, 1);
    // The push is added to both ends of the ramp, so the speed range moves up by 0.01 without
    // changing its width.
    EXPECT_FLOAT_EQ(move->mAccelerateTime.mOriginalValue, start + 0.01f);
    EXPECT_FLOAT_EQ(move->mAccelerateTime.mTargetValue, target + 0.01f);
    engine::Input::SetAcceleration({0.3f, 0, -1});  // level again (0.3 is inside)
    Frames(1, 0.1f);
    EXPECT_EQ(move->mPreviousBackAcceleration, 0);
    // Returning to level neither adds another push nor takes the first one back.
    EXPECT_FLOAT_EQ(move->mAccelerateTime.mTargetValue, target + 0.01f);

    // Disabling holds the range at 0.
    move->SetEnabled(false);
    EXPECT_EQ(move->mMinXSentinal, 0);
    EXPECT_EQ(move->mMaxXSentinal, 0);
    // mEnableUpate tells whether the background is wide enough to drift, so disabling the
    // component does not clear it.
    EXPECT_TRUE(move->mEnableUpate);
}

}  // namespace
}  // namespace uitest
