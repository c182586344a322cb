// Animation curves, look rotations, the screen turn and the accelerometer reset.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "engine/Engine.h"
#include "engine/animation/AnimationCurve.h"
#include "engine/base/Application.h"
#include "engine/base/Math.h"
#include "engine/input/Input.h"
#include "support/EngineFixture.h"

namespace {

using namespace engine;

class CurveAndRotationTest : public testsupport::EngineTest {};

TEST_F(CurveAndRotationTest, ACurveRunsThroughItsKeysAndHoldsItsEnds) {
    AnimationCurve line = AnimationCurve::Linear(0, 0, 1, 1);
    struct Row {
        float t, v;
    };
    // The times -1 and 2 lie outside the keys and must give the end values, not a line drawn
    // further.
    for (const Row row : {Row{-1, 0}, Row{0, 0}, Row{0.25f, 0.25f}, Row{0.5f, 0.5f}, Row{1, 1}, Row{2, 1}})
        EXPECT_NEAR(line.Evaluate(row.t), row.v, 1e-6) << row.t;
    EXPECT_EQ(line.AddKey(0, 0.2f), -1) << "a key of that time is there";
    EXPECT_EQ(line.AddKey(1, 0.9f), -1);
    // AddKey returns the index of the new key, here 1 between the two ends; the refused keys above
    // gave -1 and added nothing, hence the length of 3.
    EXPECT_EQ(line.AddKey(0.5f, 0.8f), 1);
    ASSERT_EQ(line.length(), 3);
    EXPECT_FLOAT_EQ(line.Evaluate(0.5f), 0.8f);
    // The neighbours are (0, 0) and (1, 1), so the slope is 1 whatever the key's own value.
    EXPECT_FLOAT_EQ(line.keys()[1].inTangent, 1) << "the slope between its neighbours";
    EXPECT_GT(line.Evaluate(0.25f), 0.25f);
    EXPECT_EQ(AnimationCurve().Evaluate(0.5f), 0) << "no keys";
}

TEST_F(CurveAndRotationTest, ALookRotationPointsItsForwardAlongTheDirectionWithUpKeptUp) {
    struct Row {
        Vector3 forward;
    };
    // Some directions are not of unit length: (-3, 0, 4) has length 5 and must come out as (-0.6,
    // 0, 0.8).
    for (const Row row : {Row{{0, 0, 1}}, Row{{1, 0, 0}}, Row{{0, 0, -1}}, Row{{-3, 0, 4}}, Row{{0, 2, 2}}}) {
        const Quaternion q = Quaternion::LookRotation(row.forward);
        const float len = std::sqrt(row.forward.x * row.forward.x + row.forward.y * row.forward.y +
                                    row.forward.z * row.forward.z);
        const Vector3 f = q * Vector3{0, 0, 1};
        EXPECT_NEAR(f.x, row.forward.x / len, 1e-5);
        EXPECT_NEAR(f.y, row.forward.y / len, 1e-5);
        EXPECT_NEAR(f.z, row.forward.z / len, 1e-5);
        // A roll would lift the right axis out of the horizontal plane, so its y stays 0 even for
        // the tilted direction.
        const Vector3 right = q * Vector3{1, 0, 0};
        EXPECT_NEAR(right.y, 0, 1e-5) << "no roll";
    }
    EXPECT_EQ(Quaternion::LookRotation({0, 0, 0}), Quaternion::identity());
    // Straight up is parallel to the up vector, which leaves the roll undefined, so only the
    // forward axis is checked.
    const Vector3 up = Quaternion::LookRotation({0, 1, 0}) * Vector3{0, 0, 1};
    EXPECT_NEAR(up.y, 1, 1e-5) << "straight up still points there";
}

TEST_F(CurveAndRotationTest, TurningTheScreenSwapsItsSidesAndAResetLaysTheDeviceFlat) {
    Screen::SetResolution(1080, 1920);
    Screen::SetOrientation(ScreenOrientation::LandscapeLeft);
    EXPECT_EQ(Screen::width(), 1920);
    EXPECT_EQ(Screen::height(), 1080);
    Screen::SetOrientation(ScreenOrientation::LandscapeRight);  // side to side: no swap
    EXPECT_EQ(Screen::width(), 1920);
    Screen::SetOrientation(ScreenOrientation::PortraitUpsideDown);
    EXPECT_EQ(Screen::width(), 1080);
    // x is moved off its rest value so that the reset has something to undo; z is -1 before and
    // after.
    Input::SetAcceleration({0.5f, 0, -1});
    Engine::Reset(ClockMode::Manual);
    EXPECT_EQ(Screen::orientation(), ScreenOrientation::Portrait);
    EXPECT_EQ(Screen::width(), 1280);
    EXPECT_EQ(Input::acceleration().x, 0);
    EXPECT_EQ(Input::acceleration().z, -1);
}

TEST_F(CurveAndRotationTest, TheGyroscopeAttitudeWrapsIntoOneTurnAndSlerpTakesTheShortArc) {
    EXPECT_FALSE(Input::gyroscopePresent()) << "a headless device has none";
    // Whole turns are added or taken off: -10 + 360 = 350, 370 - 360 = 10, 720 - 2 * 360 = 0.
    Input::SetGyroscopeAttitudeEuler({-10, 370, 720});
    EXPECT_FLOAT_EQ(Input::gyroscopeAttitudeEuler().x, 350);
    EXPECT_FLOAT_EQ(Input::gyroscopeAttitudeEuler().y, 10);
    EXPECT_FLOAT_EQ(Input::gyroscopeAttitudeEuler().z, 0);
    Input::SetGyroscopePresent(true);
    Engine::Reset(ClockMode::Manual);
    EXPECT_FALSE(Input::gyroscopePresent());

    // The two are 20 degrees apart through 0 and 340 the other way, so halfway is 0. Rounding may
    // give that as just under 360, hence the smaller of both distances.
    const Quaternion a = Quaternion::Euler(0, 10, 0), b = Quaternion::Euler(0, 350, 0);
    const Vector3 half = Quaternion::Slerp(a, b, 0.5f).eulerAngles();
    EXPECT_LT(std::min(half.y, 360 - half.y), 0.01f) << "through 0, not through 180";
    EXPECT_LT(Quaternion::Angle(Quaternion::Slerp(a, b, 2.0f), b), 0.01f) << "t is clamped";
}

}  // namespace
