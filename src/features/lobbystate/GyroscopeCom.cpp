/*
 * Turns a transform in small clamped steps as the device tilts, with x and y each on its own state
 * machine. LateUpdate reads the attitude into a and runs each axis's current step, which may pass
 * to another state at once through RunState. The X and Y steps share one body, which reaches its
 * axis's members through AxisOf. Controlling moves the target mChange and eases the transform
 * towards it, Waiting times a rest at the limit, and Returning eases the axis back. Frames do
 * nothing until StartGyro has run, and StopGyro puts the transform to rest.
 */
#include "features/lobbystate/GyroscopeCom.h"

#include <cmath>

#include "core/ModelManager.h"
#include "engine/base/Application.h"
#include "engine/base/Time.h"
#include "engine/input/Input.h"
#include "engine/scene/ComponentFactory.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "features/lobbystate/LobbyModel.h"
#include "features/player/GlobalPrefsModel.h"

namespace engine {

// An object of any of the tuning members; a member that is not a number refuses the whole value.
template <>
struct FieldCodec<client::GyroscopeCom::SetUp> {
    using SetUp = client::GyroscopeCom::SetUp;
    // Read and Dump both walk this list, so a tuning member without an entry is neither loaded nor
    // written.
    static constexpr std::pair<const char*, float SetUp::*> kMembers[] = {
        {"sensitivity", &SetUp::sensitivity},       {"minRotate", &SetUp::minRotate},
        {"Speed_Horizontal", &SetUp::Speed_Horizontal}, {"Speed_Vertical", &SetUp::Speed_Vertical},
        {"maxHorizontal", &SetUp::maxHorizontal},   {"maxVertical", &SetUp::maxVertical},
        {"stopTime", &SetUp::stopTime},             {"returnSpeed", &SetUp::returnSpeed}};
    static bool Read(const JsonView& v, SetUp& out, FieldReadContext& ctx) {
        if (!v.isObject()) return ctx.Fail("expects an object of tuning values");
        // Filled apart from out, so a bad member leaves out untouched; absent keys take SetUp's
        // defaults, not what out held.
        SetUp read;
        for (const auto& [name, member] : kMembers)
            if (auto m = v.find(name))
                if (!FieldCodec<float>::Read(*m, read.*member, ctx)) return false;
        out = read;
        return true;
    }
    static void Copy(const SetUp& src, SetUp& dst, const ObjectRemap&) { dst = src; }
    static std::string Dump(const SetUp& v) {
        std::string out = "{";
        for (const auto& [name, member] : kMembers) {
            if (out.size() > 1) out += ", ";
            out += std::string("\"") + name + "\": " + FieldCodec<float>::Dump(v.*member);
        }
        return out + "}";
    }
};

}  // namespace engine

namespace client {

GyroscopeCom::GyroscopeCom() { HOTFIX_CTOR(GyroscopeCom, 0); }

void GyroscopeCom::RegisterComponent() {
    HOTFIX_STATIC_VOID(GyroscopeCom, RegisterComponent, 0);
    engine::ComponentFactory::Register<GyroscopeCom>("GyroscopeCom")
        .Field("setUp", &GyroscopeCom::setUp)
        .Field("ReversePosition", &GyroscopeCom::ReversePosition);
}

void GyroscopeCom::Awake() {
    HOTFIX_VOID(GyroscopeCom, Awake, 0);
    engine::Screen::SetSleepTimeout(engine::Screen::NeverSleep);
    isHaveGyro = engine::Input::gyroscopePresent();
    isEnableInSettring = ModelManager::GetRequired<GlobalPrefsModel>()->GyroscopeEnabled();
    if (!isHaveGyro || !isEnableInSettring) return;
    ModelManager::GetRequired<LobbyModel>()->SetGyro(this);
    engine::Input::SetGyroscopeEnabled(true);
    a = engine::Input::gyroscopeAttitudeEuler();
    // z keeps the scene's own roll, since the easing turns towards all three angles of mChange.
    mChange = {0, 0, transform()->eulerAngles().z};
    mLast = a;
}

void GyroscopeCom::StartGyro() {
    HOTFIX_VOID(GyroscopeCom, StartGyro, 0);
    isCanControl = true;
}

void GyroscopeCom::StopGyro() {
    HOTFIX_VOID(GyroscopeCom, StopGyro, 0);
    isCanControl = false;
    ResetToRest();
}

void GyroscopeCom::EnableGyroInSetting() {
    HOTFIX_VOID(GyroscopeCom, EnableGyroInSetting, 0);
    isEnableInSettring = true;
}

// isCanControl stays as it is, so a started tilt goes on after EnableGyroInSetting without a new
// StartGyro.
void GyroscopeCom::DisableGyroInSetting() {
    HOTFIX_VOID(GyroscopeCom, DisableGyroInSetting, 0);
    isEnableInSettring = false;
    ResetToRest();
}

bool GyroscopeCom::IsEnabledInSetting() {
    HOTFIX_FN(GyroscopeCom, IsEnabledInSetting, 0);
    return isEnableInSettring;
}

bool GyroscopeCom::IsCanControl() {
    HOTFIX_FN(GyroscopeCom, IsCanControl, 0);
    return isCanControl;
}

GyroscopeState GyroscopeCom::GetStateX() {
    HOTFIX_FN(GyroscopeCom, GetStateX, 0);
    return mGyroState_X;
}

GyroscopeState GyroscopeCom::GetStateY() {
    HOTFIX_FN(GyroscopeCom, GetStateY, 0);
    return mGyroState_Y;
}

engine::Vector3 GyroscopeCom::GetChange() {
    HOTFIX_FN(GyroscopeCom, GetChange, 0);
    return mChange;
}

void GyroscopeCom::LateUpdate() {
    HOTFIX_VOID(GyroscopeCom, LateUpdate, 0);
    if (!isHaveGyro || !isCanControl || !isEnableInSettring) return;
    ReadAttitude();
    for (int k = 0; k < 2; ++k) RunState(k, *AxisOf(k).state);
}

// Steps call back into this, but the nesting ends: on one reading, Controlling passes to Waiting
// only while the axis is still, and Waiting passes back only while it moves.
void GyroscopeCom::RunState(int k, GyroscopeState state) {
    HOTFIX_VOID(GyroscopeCom, RunState, 0, k, state);
    switch (state) {
        case GyroscopeState::Controlling: k == 0 ? DoControllingX() : DoControllingY(); break;
        case GyroscopeState::Waiting: k == 0 ? DoWaitingX() : DoWaitingY(); break;
        case GyroscopeState::Returning: k == 0 ? DoReturnX() : DoReturnY(); break;
    }
}

void GyroscopeCom::DoControllingX() {
    HOTFIX_VOID(GyroscopeCom, DoControllingX, 0);
    DoControlling(0);
}

void GyroscopeCom::DoControllingY() {
    HOTFIX_VOID(GyroscopeCom, DoControllingY, 0);
    DoControlling(1);
}

void GyroscopeCom::DoWaitingX() {
    HOTFIX_VOID(GyroscopeCom, DoWaitingX, 0);
    DoWaiting(0);
}

void GyroscopeCom::DoWaitingY() {
    HOTFIX_VOID(GyroscopeCom, DoWaitingY, 0);
    DoWaiting(1);
}

void GyroscopeCom::DoReturnX() {
    HOTFIX_VOID(GyroscopeCom, DoReturnX, 0);
    DoReturn(0);
}

void GyroscopeCom::DoReturnY() {
    HOTFIX_VOID(GyroscopeCom, DoReturnY, 0);
    DoReturn(1);
}

// The pointers reach into this object, so writes through them change the members; speed, limit and
// sign are copies. A turn about x tips up and down, hence the vertical settings for index 0.
GyroscopeCom::Axis GyroscopeCom::AxisOf(int k) {
    HOTFIX_FN(GyroscopeCom, AxisOf, 0, k);
    if (k == 0)
        return {&mGyroState_X, &mWaiting_X, &a.x, &mLast.x, &mChange.x, setUp.Speed_Vertical, setUp.maxVertical,
                ReversePosition.x};
    return {&mGyroState_Y, &mWaiting_Y, &a.y, &mLast.y, &mChange.y, setUp.Speed_Horizontal, setUp.maxHorizontal,
            ReversePosition.y};
}

void GyroscopeCom::ReadAttitude() {
    HOTFIX_VOID(GyroscopeCom, ReadAttitude, 0);
    a = engine::Input::gyroscopeAttitudeEuler();
}

// mLast stays put while an axis in control counts as still, so slow tilts add up until they pass
// minRotate. The second range allows for the wrap at 360: with minRotate 1, 359.8 to 0.3 gives
// 359.5 and counts as still, while 358 to 2 gives 356 and counts as moving.
bool GyroscopeCom::IsMoving(int k) {
    HOTFIX_FN(GyroscopeCom, IsMoving, 0, k);
    Axis axis = AxisOf(k);
    const float d = std::fabs(*axis.a - *axis.last);
    return (setUp.minRotate < d && d < 180) || (180 < d && d < 360 - setUp.minRotate);
}

// Tests the transform's actual angle, not the target mChange, so the limit counts as reached only
// once the easing has come within minRotate of it.
bool GyroscopeCom::IsAtLimit(int k) {
    HOTFIX_FN(GyroscopeCom, IsAtLimit, 0, k);
    const engine::Vector3 e = transform()->localRotation().eulerAngles();
    return isValueMax(k == 0 ? e.x : e.y, AxisOf(k).limit);
}

bool GyroscopeCom::isControllingX() {
    HOTFIX_FN(GyroscopeCom, isControllingX, 0);
    return IsMoving(0);
}

bool GyroscopeCom::isControllingY() {
    HOTFIX_FN(GyroscopeCom, isControllingY, 0);
    return IsMoving(1);
}

bool GyroscopeCom::isXMax() {
    HOTFIX_FN(GyroscopeCom, isXMax, 0);
    return IsAtLimit(0);
}

bool GyroscopeCom::isYMax() {
    HOTFIX_FN(GyroscopeCom, isYMax, 0);
    return IsAtLimit(1);
}

bool GyroscopeCom::isWaitingX() {
    HOTFIX_FN(GyroscopeCom, isWaitingX, 0);
    return !IsMoving(0) && IsAtLimit(0);
}

bool GyroscopeCom::isWaitingY() {
    HOTFIX_FN(GyroscopeCom, isWaitingY, 0);
    return !IsMoving(1) && IsAtLimit(1);
}

// The second test finds the negative limit written as a positive angle: with max 5 and minRotate
// 1, 355.4 is 0.4 from 355 and matches. With max 0, an axis at rest is at its limit.
bool GyroscopeCom::isValueMax(float value, float max) {
    HOTFIX_FN(GyroscopeCom, isValueMax, 0, value, max);
    const float e = std::fabs(value), m = std::fabs(max);
    return std::fabs(e - m) < setUp.minRotate || std::fabs(e - (360 - m)) < setUp.minRotate;
}

// Gives a direction only, so the size of a tilt does not change the step: 5 gives -1, -5 gives 1,
// and 0 or 180 gives 0.
float GyroscopeCom::GetTempRotate(float value) {
    HOTFIX_STATIC_FN(GyroscopeCom, GetTempRotate, 0, value);
    if (value == 0 || value == 180) return 0;
    return (value > 0 && value < 180) ? -1.0f : 1.0f;
}

// The same angle can be written in several ways, so each range has its own clamp. With maxV 5, 7
// becomes 5, 352 becomes 355, -7 becomes -5 and -300 becomes -355; exactly 180 or -180 passes
// unchanged.
float GyroscopeCom::CheckEulerAngle(float value, float maxV) {
    HOTFIX_STATIC_FN(GyroscopeCom, CheckEulerAngle, 0, value, maxV);
    if (value >= 0 && value < 180 && value > maxV) return maxV;
    if (value > 180 && value < 360 - maxV) return 360 - maxV;
    if (value > -180 && value < 0 && -value > maxV) return -maxV;
    if (value < -180 && value > maxV - 360) return maxV - 360;
    return value;
}

float GyroscopeCom::GetTemp(float value) {
    HOTFIX_STATIC_FN(GyroscopeCom, GetTemp, 0, value);
    return value > 0 ? 1.0f : -1.0f;
}

void GyroscopeCom::DoControlling(int k) {
    HOTFIX_VOID(GyroscopeCom, DoControlling, 0, k);
    Axis axis = AxisOf(k);
    *axis.state = GyroscopeState::Controlling;
    if (!IsMoving(k) && IsAtLimit(k)) {
        RunState(k, GyroscopeState::Waiting);
        return;
    }
    // One fixed step for each frame of movement: with the default y settings a difference of 5
    // adds -1 * 0.5 * -1 = 0.5 degrees, until the clamp holds the target at 5.
    if (IsMoving(k)) {
        ReadAttitude();
        *axis.change += GetTempRotate(*axis.a - *axis.last) * axis.speed * axis.sign;
        *axis.change = CheckEulerAngle(*axis.change, axis.limit);
        *axis.last = *axis.a;
    }
    DoControllingRealDo();
}

// Covers a share of the turn that is left: at 0.02 s a frame and sensitivity 3, 6 percent. It runs
// once for each axis in control, so up to twice a frame.
void GyroscopeCom::DoControllingRealDo() {
    HOTFIX_VOID(GyroscopeCom, DoControllingRealDo, 0);
    engine::Transform* t = transform();
    t->SetLocalRotation(engine::Quaternion::Slerp(t->localRotation(), engine::Quaternion::Euler(mChange),
                                                  engine::Time::deltaTime() * setUp.sensitivity));
}

void GyroscopeCom::DoWaiting(int k) {
    HOTFIX_VOID(GyroscopeCom, DoWaiting, 0, k);
    Axis axis = AxisOf(k);
    *axis.state = GyroscopeState::Waiting;
    if (IsMoving(k)) {
        *axis.waiting = 0;
        RunState(k, GyroscopeState::Controlling);
        return;
    }
    // Whole seconds can shorten the wait by up to one: with stopTime 2, a wait begun at 10.7 s
    // stores 11 and ends when now reaches 13, at 12.0 s.
    const int64_t now = WholeSecondsNow();
    if (*axis.waiting == 0) {
        *axis.waiting = now;
    } else if (static_cast<double>(now) >= static_cast<double>(*axis.waiting) + setUp.stopTime) {
        *axis.waiting = 0;
        RunState(k, GyroscopeState::Returning);
    }
}

// Tilting does not cut a return short, as IsMoving is not asked here. mLast follows the attitude
// meanwhile, so control resumes from wherever the device is held by then.
void GyroscopeCom::DoReturn(int k) {
    HOTFIX_VOID(GyroscopeCom, DoReturn, 0, k);
    Axis axis = AxisOf(k);
    *axis.state = GyroscopeState::Returning;
    ReadAttitude();
    engine::Transform* t = transform();
    engine::Quaternion q = t->localRotation();
    float& component = k == 0 ? q.x : q.y;
    // A quaternion part is the sine of half the angle, so for a turn about this axis alone 0.001
    // is about 0.11 degrees. Easing by shares needs such a tolerance to finish.
    if (std::fabs(component) <= 0.001f) {
        *axis.last = *axis.a;
        RunState(k, GyroscopeState::Controlling);
        return;
    }
    component = 0;
    const engine::Quaternion next =
        engine::Quaternion::Slerp(t->localRotation(), q, setUp.returnSpeed * engine::Time::deltaTime());
    t->SetLocalRotation(next);
    *axis.change = k == 0 ? next.x : next.y;
    *axis.last = *axis.a;
}

void GyroscopeCom::ResetToRest() {
    HOTFIX_VOID(GyroscopeCom, ResetToRest, 0);
    mGyroState_X = GyroscopeState::Controlling;
    ReadAttitude();
    engine::Transform* t = transform();
    const engine::Quaternion q = t->localRotation();
    // Dropping x and y keeps only the turn about z but shortens the quaternion, so it is scaled
    // back to length 1. With z and w both 0 there is nothing to scale, and identity is used.
    engine::Quaternion rest{0, 0, q.z, q.w};
    const float len = std::sqrt(rest.z * rest.z + rest.w * rest.w);
    rest = len > 0 ? engine::Quaternion{0, 0, rest.z / len, rest.w / len} : engine::Quaternion::identity();
    t->SetLocalRotation(rest);
    mChange.x = rest.x;
    mLast.x = a.x;
    mChange.y = rest.y;
    mLast.y = a.y;
}

int64_t GyroscopeCom::WholeSecondsNow() {
    HOTFIX_STATIC_FN(GyroscopeCom, WholeSecondsNow, 0);
    // Counted from 1, so that 0 stays free to mean "no wait under way".
    return 1 + static_cast<int64_t>(std::floor(engine::Time::realtimeSinceStartup()));
}

}  // namespace client
