/*
 * Turns pointer input or an appointed pose into amounts added to a model's gaze parameters. Init
 * must come first, because it stores the parameter ranges that RatioToParamValue needs to turn
 * ratios into values. Update reads the pointer into a target ratio, then runs one of two modes:
 * the smoothed face point, or the three lerps started by SetLive2DModelDragParam.
 * mUserDragModelFaceForward picks the mode.
 */
#include "features/charactermodel/Live2DTouchControl.h"

#include <algorithm>
#include <cmath>

#include "engine/base/Application.h"
#include "engine/base/Mathf.h"
#include "engine/input/Input.h"
#include "platform/model2d/Model2D.h"

namespace client {

namespace {

const std::string kAngleX = "PARAM_ANGLE_X";
const std::string kAngleY = "PARAM_ANGLE_Y";
const std::string kAngleZ = "PARAM_ANGLE_Z";
const std::string kBodyAngleX = "PARAM_BODY_ANGLE_X";
const std::string kEyeBallX = "PARAM_EYE_BALL_X";
const std::string kEyeBallY = "PARAM_EYE_BALL_Y";

// The primary pointer: the first touch, else the left mouse button.
bool PointerWentDown() {
    // While a touch exists the mouse is not consulted, so one press is not read from both devices.
    if (engine::Input::touchCount() > 0) return engine::Input::GetTouch(0).phase == engine::TouchPhase::Began;
    return engine::Input::GetMouseButtonDown(0);
}

bool PointerWentUp() {
    if (engine::Input::touchCount() > 0) {
        const engine::TouchPhase phase = engine::Input::GetTouch(0).phase;
        // A cancelled touch counts as a release too; otherwise mMouseDown would stay set with no
        // finger on the screen.
        return phase == engine::TouchPhase::Ended || phase == engine::TouchPhase::Canceled;
    }
    return engine::Input::GetMouseButtonUp(0);
}

}  // namespace

Live2DTouchControl::Live2DTouchControl() { HOTFIX_CTOR(Live2DTouchControl, 0); }

void Live2DTouchControl::Init(platform::Model2D* model) {
    HOTFIX_VOID(Live2DTouchControl, Init, 0, model);
    mLive2DModel = model;
    if (!model) return;
    for (const platform::ModelParameterDef& def : model->getParameterDefs()) {
        auto value = std::make_shared<ParamValue>(def.minValue, def.maxValue, def.defaultValue);
        // Both tables hold the same ParamValue object, so a change made through the id is also
        // seen through the index.
        mDicIDToParamValue[def.id] = value;
        mDicIndexToParamValue[model->getParamIndex(def.id)] = value;
    }
}

// Linear between the ends of the range: for −30 to 30, a ratio of 0.75 gives −30 + 60 × 0.75 = 15,
// and 1.2 is held to 1 and gives 30.
float Live2DTouchControl::RatioToParamValue(const std::string& paramId, float ratio) {
    HOTFIX_FN(Live2DTouchControl, RatioToParamValue, 0, paramId, ratio);
    auto it = mDicIDToParamValue.find(paramId);
    if (it == mDicIDToParamValue.end()) return 0;
    const ParamValue& p = *it->second;
    // Tested before the clamp, which would turn −1 into 0 and so give the minimum instead of the
    // default.
    if (std::fabs(ratio + 1) < 0.00001f) return p.defaultValue;
    return p.minValue + (p.maxValue - p.minValue) * std::clamp(ratio, 0.0f, 1.0f);
}

void Live2DTouchControl::SetDragPosition(float x, float y) {
    HOTFIX_VOID(Live2DTouchControl, SetDragPosition, 0, x, y);
    // Moves only the target; the face point itself advances in its own update().
    mLive2DTargetPoint.Set(x, y);
}

engine::Vector2 Live2DTouchControl::GetTargetPosition() {
    HOTFIX_FN(Live2DTouchControl, GetTargetPosition, 0);
    engine::Vector2 p;
    if (engine::Input::touchCount() > 0) {
        p = engine::Input::GetTouch(0).position;
    } else {
        const engine::Vector3 m = engine::Input::mousePosition();
        p = {m.x, m.y};
    }
    // On a 1920 × 1080 screen a pointer at (480, 810) gives (0.25, 0.75). The result is not
    // clamped here; RatioToParamValue does that later.
    const float w = static_cast<float>(engine::Screen::width());
    const float h = static_cast<float>(engine::Screen::height());
    // A screen of no size has no ratios: the centre.
    if (w <= 0 || h <= 0) return {0.5f, 0.5f};
    return {p.x / w, p.y / h};
}

void Live2DTouchControl::Update() {
    HOTFIX_VOID(Live2DTouchControl, Update, 0);
    // The centre stays the target unless the pointer is held, so a release lets the face glide
    // back to rest.
    engine::Vector2 target{0.5f, 0.5f};
    if (EnableTouchCtrlInput) {
        if (PointerWentDown()) {
            mMouseDown = true;
            target = GetTargetPosition();
        } else if (PointerWentUp()) {
            mMouseDown = false;
        } else if (mMouseDown) {
            target = GetTargetPosition();
        }
    }
    SetDragPosition(target.x, target.y);
    if (mUserDragModelFaceForward) {
        // The face point is not stepped in this mode: it keeps its place, and its next step
        // measures the time since its last one.
        AppointDragLive2DModelUpdate();
    } else {
        mLive2DTargetPoint.update();
        InteractiveDragLive2DModelUpdate();
    }
}

void Live2DTouchControl::InteractiveDragLive2DModelUpdate() {
    HOTFIX_VOID(Live2DTouchControl, InteractiveDragLive2DModelUpdate, 0);
    if (!mLive2DModel) return;
    const float x = mLive2DTargetPoint.getX();
    const float y = mLive2DTargetPoint.getY();
    // A point on the left or bottom edge gives the default, not the minimum.
    const float rx = engine::Mathf::Approximately(x, 0) ? -1 : x;
    const float ry = engine::Mathf::Approximately(y, 0) ? -1 : y;
    platform::Model2D& m = *mLive2DModel;
    m.addToParamFloat(kAngleX, RatioToParamValue(kAngleX, rx));
    m.addToParamFloat(kAngleY, RatioToParamValue(kAngleY, ry));
    // Ratio 0 gives the minimum of the range, scaled by the unadjusted x and y. With a minimum of
    // −30 the centre adds −30 × 0.25 = −7.5, and a point on the left or bottom edge adds 0.
    m.addToParamFloat(kAngleZ, RatioToParamValue(kAngleZ, 0) * y * x);
    m.addToParamFloat(kBodyAngleX, RatioToParamValue(kBodyAngleX, rx));
    // The eyes take 0.3 of the full value: with a range of −1 to 1, the right edge adds 0.3.
    m.addToParamFloat(kEyeBallX, 0.3f * RatioToParamValue(kEyeBallX, rx));
    m.addToParamFloat(kEyeBallY, 0.3f * RatioToParamValue(kEyeBallY, ry));
}

// Expects ratios in `drag` and overwrites them with parameter values, so each call needs freshly
// filled ratios. With a range of −30 to 30, a head x of 0.75 becomes 15; passed in again, 15 would
// be clamped to 1 and become 30.
void Live2DTouchControl::SetLive2DModelDragParam(std::shared_ptr<Live2DModelDrag> drag, bool usekey) {
    HOTFIX_VOID(Live2DTouchControl, SetLive2DModelDragParam, 0, drag, usekey);
    mLive2DDrag = drag;
    if (mUserDragModelFaceForward) {
        // Continue from where the last appointment was heading.
        mHeadDragLerp.mOriginalValue = mHeadDragLerp.mTargetValue;
        mEyeDragsLerp.mOriginalValue = mEyeDragsLerp.mTargetValue;
        mBodyDragLerp.mOriginalValue = mBodyDragLerp.mTargetValue;
    } else {
        mHeadDragLerp.mOriginalValue = {-1, -1};
        mEyeDragsLerp.mOriginalValue = {-1, -1};
        mBodyDragLerp.mOriginalValue = -1;
    }
    // Without a drag the old targets stay, and AppointDragLive2DModelUpdate adds nothing because
    // mLive2DDrag is null.
    if (drag) {
        drag->mHeadDrags = {RatioToParamValue(kAngleX, drag->mHeadDrags.x), RatioToParamValue(kAngleY, drag->mHeadDrags.y)};
        drag->mEyeDrags = {RatioToParamValue(kEyeBallX, drag->mEyeDrags.x), RatioToParamValue(kEyeBallY, drag->mEyeDrags.y)};
        drag->mBodyDrag = RatioToParamValue(kBodyAngleX, drag->mBodyDrag);
        mHeadDragLerp.mTargetValue = drag->mHeadDrags;
        mEyeDragsLerp.mTargetValue = drag->mEyeDrags;
        mBodyDragLerp.mTargetValue = drag->mBodyDrag;
    }
    mHeadDragLerp.mProportion = 0;
    mHeadDragLerp.mIsPlaying = true;
    mEyeDragsLerp.mProportion = 0;
    mEyeDragsLerp.mIsPlaying = true;
    mBodyDragLerp.mProportion = 0;
    mBodyDragLerp.mIsPlaying = true;
    // Set last, since the choice of starting values above depends on the mode before this call.
    mUserDragModelFaceForward = usekey;
}

void Live2DTouchControl::AppointDragLive2DModelUpdate() {
    HOTFIX_VOID(Live2DTouchControl, AppointDragLive2DModelUpdate, 0);
    if (!mLive2DDrag || !mLive2DModel) return;
    platform::Model2D& m = *mLive2DModel;
    // Generic because the head and eyes use LerpVector2 and the body LerpFloat. The end is tested
    // after the update, so the last value is still applied in this frame. A finished lerp is no
    // longer advanced, but its current value goes on being added below, as each addition lasts one
    // frame.
    auto step = [](auto& lerp) {
        if (!lerp.mIsPlaying) return;
        lerp.Update();
        if (lerp.IsFinish()) lerp.mIsPlaying = false;
    };
    step(mHeadDragLerp);
    m.addToParamFloat(kAngleX, mHeadDragLerp.mCurrentValue.x);
    m.addToParamFloat(kAngleY, mHeadDragLerp.mCurrentValue.y);
    step(mBodyDragLerp);
    m.addToParamFloat(kBodyAngleX, mBodyDragLerp.mCurrentValue);
    step(mEyeDragsLerp);
    m.addToParamFloat(kEyeBallX, mEyeDragsLerp.mCurrentValue.x);
    m.addToParamFloat(kEyeBallY, mEyeDragsLerp.mCurrentValue.y);
}

}  // namespace client
