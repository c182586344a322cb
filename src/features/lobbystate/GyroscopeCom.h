#pragma once
// The lobby scene's tilt-to-look component: turns its object a few degrees about x and y as the
// device tilts, each axis on its own small state machine (controlling, waiting at the limit,
// returning to rest), run once a frame after the other per-frame work. The lobby model keeps the
// one instance and switches it with StartGyro / StopGyro; the settings switch enables it.
#include <cstdint>

#include "core/Hotfix.h"
#include "engine/base/Math.h"
#include "engine/scene/Component.h"

namespace client {

enum class GyroscopeState : int32_t { Controlling = 0, Waiting = 1, Returning = 2 };

class GyroscopeCom : public engine::Behaviour {
public:
    // Tuning values; the scene's "setUp" object may set any of them.
    struct SetUp {
        float sensitivity = 3;
        float minRotate = 1;
        float Speed_Horizontal = 0.5f;
        float Speed_Vertical = 0.25f;
        float maxHorizontal = 5;
        float maxVertical = 0;
        float stopTime = 2;
        float returnSpeed = 1;
    };

    GyroscopeCom();
    static void RegisterComponent();

    void StartGyro();
    void StopGyro();
    void EnableGyroInSetting();
    void DisableGyroInSetting();
    bool IsEnabledInSetting();
    bool IsCanControl();
    GyroscopeState GetStateX();
    GyroscopeState GetStateY();
    engine::Vector3 GetChange();

    bool isControllingX();
    bool isControllingY();
    bool isWaitingX();
    bool isWaitingY();
    bool isXMax();
    bool isYMax();
    bool isValueMax(float value, float max);
    // The steps of each axis's states (the x axis's, then the y axis's), each a slot of its own.
    void DoControllingX();
    void DoControllingY();
    void DoWaitingX();
    void DoWaitingY();
    void DoReturnX();
    void DoReturnY();
    static float GetTempRotate(float value);
    static float CheckEulerAngle(float value, float maxV);
    static float GetTemp(float value);

    SetUp setUp;
    engine::Vector3 ReversePosition{-1, -1, 1};

protected:
    void Awake() override;
    void LateUpdate() override;

private:
    // One axis's members (x: index 0, y: index 1).
    struct Axis {
        GyroscopeState* state;
        int64_t* waiting;
        float* a;
        float* last;
        float* change;
        float speed;
        float limit;
        float sign;
    };
    Axis AxisOf(int k);
    // The step of axis k's state, reached through that axis's own step.
    void RunState(int k, GyroscopeState state);
    bool IsMoving(int k);
    bool IsAtLimit(int k);
    void DoControlling(int k);
    void DoWaiting(int k);
    void DoReturn(int k);
    void DoControllingRealDo();
    void ResetToRest();
    void ReadAttitude();
    static int64_t WholeSecondsNow();

    bool isHaveGyro = false;
    engine::Vector3 a;
    engine::Vector3 mChange;
    engine::Vector3 mLast;
    GyroscopeState mGyroState_X = GyroscopeState::Controlling;
    GyroscopeState mGyroState_Y = GyroscopeState::Controlling;
    int64_t mWaiting_X = 0;
    int64_t mWaiting_Y = 0;
    bool isCanControl = false;
    bool isEnableInSettring = true;
};

}  // namespace client
