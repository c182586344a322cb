// The lobby's tilt with a fake device attitude: who registers, the dead zone and the fixed step,
// the limits, the wait and return at a limit, and the settings switch's snap to rest.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "core/Hotfix.h"
#include "core/ModelManager.h"
#include "engine/base/Application.h"
#include "engine/device/PlayerPrefs.h"
#include "engine/input/Input.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "features/lobbystate/GyroscopeCom.h"
#include "features/lobbystate/LobbyModel.h"
#include "script/LuaEnv.h"
#include "support/EngineFixture.h"

namespace {

using namespace client;
using engine::Input;

// Drives the tilt through readings of a simulated gyroscope. MakeTilt creates the component and
// starts it if the lobby model has taken it; each DeviceAt then gives one reading and one frame.
class GyroscopeComTest : public testsupport::EngineTest {
protected:
    void TearDown() override {
        // LobbyModel keeps the registered tilt, so the models are dropped before the engine and
        // its scene objects go.
        ModelManager::ClearAll();
        EngineTest::TearDown();
    }
    GyroscopeCom* MakeTilt(bool present = true, float z = 0) {
        // Presence and the room's rotation are set before the component is added, since it decides
        // on registering and takes its rest pose from what it finds then.
        Input::SetGyroscopePresent(present);
        engine::GameObject* room = engine::GameObject::Create("scence_home_t");
        room->transform()->SetLocalEulerAngles({0, 0, z});
        auto* gyro = room->AddComponent<GyroscopeCom>();
        // The lobby starts the tilt of the instance it keeps.
        if (ModelManager::GetRequired<LobbyModel>()->GetGyro() == gyro) gyro->StartGyro();
        return gyro;
    }
    // One frame with the device at that attitude.
    void DeviceAt(float x, float y) {
        // A frame lasts 0.1 s, so ten calls make up one second in the waiting tests.
        Input::SetGyroscopeAttitudeEuler({x, y, 0});
        Frames(1, 0.1f);
    }
    // Euler angles come back from 0 to 360; this turns 359 into -1 so that small tilts to either
    // side can be compared with limits.
    static float Signed(float degrees) { return degrees > 180 ? degrees - 360 : degrees; }
    static float TiltY(GyroscopeCom* g) { return Signed(g->transform()->localRotation().eulerAngles().y); }
    static float TiltX(GyroscopeCom* g) { return Signed(g->transform()->localRotation().eulerAngles().x); }
};

TEST_F(GyroscopeComTest, APatchScriptReplacesEachAxissStepByItsOwnName) {
    // Each step patched alone on a fresh tilt, which then moves about y and rests at the limit
    // for four seconds: every state of both axes comes round, and the patch runs in its place.
    lua::LuaEnv env;
    for (const char* step : {"DoControllingX", "DoControllingY", "DoWaitingX", "DoWaitingY", "DoReturnX", "DoReturnY"}) {
        SCOPED_TRACE(step);
        // The counter is set back to 0 for each step, so a count of at least 1 comes from the step
        // named in this round.
        env.DoString(std::string("calls = 0 hotfix.install(client.GyroscopeCom, '") + step +
                     "', function(self) calls = calls + 1 end)");
        GyroscopeCom* gyro = MakeTilt();
        for (int i = 1; i <= 14; ++i) DeviceAt(0, 2.0f * i);
        for (int i = 0; i < 40; ++i) DeviceAt(0, 28);
        EXPECT_GE(env.Global().Get("calls").AsInt(), 1);
        // Removes the patch before the next round, which keeps the other five steps in their
        // native form.
        env.DoString(std::string("hotfix.install(client.GyroscopeCom, '") + step + "', nil)");
        engine::DestroyImmediate(gyro->gameObject());
    }
    // Done while env is still alive, so that no patch outlives the script environment its function
    // belongs to.
    hotfix::Registry::ClearAll();
}

TEST_F(GyroscopeComTest, OnlyADeviceWithAGyroscopeAndTheSettingOnRegisters) {
    struct Case {
        bool present;
        int stored;  // -1: never stored
        bool registers;
    };
    for (const Case& c : {Case{true, -1, true}, Case{true, 1, true}, Case{true, 0, false}, Case{false, 1, false}}) {
        // Any value other than NeverSleep will do here; it shows that the component changes the
        // timeout in each case.
        engine::Screen::SetSleepTimeout(30);
        if (c.stored >= 0) engine::PlayerPrefs::SetInt("PREFS_GYROSCOPE_ENABLED", c.stored);
        else engine::PlayerPrefs::DeleteKey("PREFS_GYROSCOPE_ENABLED");
        // A fresh LobbyModel has no tilt from the previous case, so the check below sees this
        // case's registration.
        ModelManager::ClearAll();
        Input::SetGyroscopeEnabled(false);
        GyroscopeCom* gyro = MakeTilt(c.present);
        EXPECT_EQ(ModelManager::GetRequired<LobbyModel>()->GetGyro(), c.registers ? gyro : nullptr)
            << c.present << " " << c.stored;
        EXPECT_EQ(Input::gyroscopeEnabled(), c.registers);
        EXPECT_EQ(engine::Screen::sleepTimeout(), engine::Screen::NeverSleep) << "set in every case";
        if (!c.registers) {
            // Two different readings would count as movement even if the first one merely set the
            // reference.
            DeviceAt(0, 30);
            DeviceAt(0, 60);
            EXPECT_EQ(gyro->GetChange().y, 0);
        }
    }
}

TEST_F(GyroscopeComTest, EachAcceptedMovementAddsOneStepAndTheDeadZoneAndAHalfTurnAreNoMovement) {
    GyroscopeCom* gyro = MakeTilt();
    DeviceAt(0, 0.5f);
    EXPECT_EQ(gyro->GetChange().y, 0) << "within minRotate";
    DeviceAt(0, 180);
    EXPECT_EQ(gyro->GetChange().y, 0) << "exactly 180 degrees off";
    DeviceAt(0, 1.5f);
    EXPECT_FLOAT_EQ(gyro->GetChange().y, 0.5f) << "a slow drift counts once past the dead zone, one step";
    DeviceAt(0, 60);
    EXPECT_FLOAT_EQ(gyro->GetChange().y, 1.0f) << "the step does not grow with the movement";
    DeviceAt(0, 30);
    EXPECT_FLOAT_EQ(gyro->GetChange().y, 0.5f) << "back down";
    EXPECT_GT(TiltY(gyro), 0) << "the scene eases toward its target";
}

TEST_F(GyroscopeComTest, WithMaxVerticalZeroTheSceneTiltsOnlyAboutY) {
    GyroscopeCom* gyro = MakeTilt();
    // Both axes move past the dead zone in each of the six frames. About y this gives 6 * 0.5 =
    // 3.0, while the limit of 0 holds x at rest.
    for (int i = 1; i <= 6; ++i) DeviceAt(10.0f * i, 5.0f * i);
    EXPECT_EQ(gyro->GetChange().x, 0);
    EXPECT_NEAR(TiltX(gyro), 0, 1e-3);
    EXPECT_FLOAT_EQ(gyro->GetChange().y, 3.0f);
}

TEST_F(GyroscopeComTest, AnAxisAtItsLimitWaitsStopTimeThenReturnsToRest) {
    GyroscopeCom* gyro = MakeTilt();
    // Fourteen steps of 0.5 would make 7, so the target is cut to 5 well before the last reading.
    for (int i = 1; i <= 14; ++i) DeviceAt(0, 2.0f * i);
    EXPECT_FLOAT_EQ(gyro->GetChange().y, 5.0f) << "held at maxHorizontal";
    // The scene lags behind its target, and the wait starts from where the scene is. The loops
    // here are bounded, so a state that does not change fails the test instead of hanging it.
    for (int i = 0; i < 20 && TiltY(gyro) < 4.2f; ++i) DeviceAt(0, 28);
    ASSERT_GT(TiltY(gyro), 4.0f);
    DeviceAt(0, 28);
    EXPECT_EQ(gyro->GetStateY(), GyroscopeState::Waiting);
    for (int i = 0; i < 9; ++i) DeviceAt(0, 28);
    EXPECT_EQ(gyro->GetStateY(), GyroscopeState::Waiting) << "one second of rest";
    for (int i = 0; i < 25 && gyro->GetStateY() == GyroscopeState::Waiting; ++i) DeviceAt(0, 28);
    EXPECT_EQ(gyro->GetStateY(), GyroscopeState::Returning) << "within three seconds of rest";
    for (int i = 0; i < 200 && gyro->GetStateY() == GyroscopeState::Returning; ++i) DeviceAt(0, 28);
    EXPECT_NE(gyro->GetStateY(), GyroscopeState::Returning);
    EXPECT_LT(std::fabs(TiltY(gyro)), 0.2f) << "back at rest";
}

TEST_F(GyroscopeComTest, AMovementDuringTheWaitCancelsIt) {
    GyroscopeCom* gyro = MakeTilt();
    for (int i = 1; i <= 14; ++i) DeviceAt(0, 2.0f * i);
    for (int i = 0; i < 20 && gyro->GetStateY() != GyroscopeState::Waiting; ++i) DeviceAt(0, 28);
    ASSERT_EQ(gyro->GetStateY(), GyroscopeState::Waiting);
    for (int i = 0; i < 5; ++i) DeviceAt(0, 28);
    // From 28 to 16 is one movement whatever its size, so the target drops by a single step from
    // 5.0 to 4.5.
    DeviceAt(0, 16);  // a movement back toward rest
    EXPECT_EQ(gyro->GetStateY(), GyroscopeState::Controlling);
    EXPECT_FLOAT_EQ(gyro->GetChange().y, 4.5f);
}

TEST_F(GyroscopeComTest, TheSettingOffSnapsToRestAndStopsTheTiltUntilItIsOnAgain) {
    // The room starts turned by 30 about z, which tells a return to its rest pose from a reset to
    // zero rotation.
    GyroscopeCom* gyro = MakeTilt(true, 30);
    for (int i = 1; i <= 4; ++i) DeviceAt(0, 2.0f * i);
    ASSERT_GT(TiltY(gyro), 0.1f);
    gyro->DisableGyroInSetting();
    EXPECT_NEAR(TiltY(gyro), 0, 1e-3);
    EXPECT_NEAR(gyro->transform()->localRotation().eulerAngles().z, 30, 1e-3) << "only the tilt goes";
    EXPECT_EQ(gyro->GetChange().y, 0);
    DeviceAt(0, 20);
    EXPECT_NEAR(TiltY(gyro), 0, 1e-3) << "no tilt while off";
    gyro->EnableGyroInSetting();
    // The reading is past the dead zone whether measured from 8, at the snap, or from 20, while
    // off. The fixed step makes the result 0.5, with nothing left of the 2.0 reached before.
    DeviceAt(0, 22);
    EXPECT_FLOAT_EQ(gyro->GetChange().y, 0.5f) << "resumes from rest, from the reading taken at the snap";
}

TEST_F(GyroscopeComTest, DirectionsAndLimitsOfASingleStep) {
    struct Rotate {
        float value, result;
    };
    // The direction is opposite to the sign of the difference, taken the short way round: 10 gives
    // -1, while 350 and -10 are the same angle and give 1. Zero and exactly half a turn have no
    // direction.
    for (const Rotate& r : {Rotate{0, 0}, Rotate{180, 0}, Rotate{10, -1}, Rotate{179, -1}, Rotate{181, 1},
                            Rotate{-10, 1}, Rotate{350, 1}})
        EXPECT_EQ(GyroscopeCom::GetTempRotate(r.value), r.result) << r.value;
    struct Check {
        float value, maxV, result;
    };
    // Values beyond 180 stand for tilts to the other side, so 190 is cut to 360 - 5 = 355 and 357
    // is within the limit. Negative input mirrors this, and exactly 180 or -180 passes through
    // unchanged.
    for (const Check& c : {Check{3, 5, 3}, Check{7, 5, 5}, Check{190, 5, 355}, Check{357, 5, 357}, Check{-7, 5, -5},
                           Check{-3, 5, -3}, Check{-190, 5, -355}, Check{180, 5, 180}, Check{-180, 5, -180},
                           Check{0.25f, 0, 0}})
        EXPECT_EQ(GyroscopeCom::CheckEulerAngle(c.value, c.maxV), c.result) << c.value << " " << c.maxV;
}

}  // namespace
