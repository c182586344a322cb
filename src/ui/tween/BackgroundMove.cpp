/*
 * Moves a wide background sideways through a cycle of accelerating, running and decelerating, one
 * phase step per Update. InitBackGroundValue must come before SetSentinelValues, which uses the
 * speed and times to work out the range, decides whether the picture moves at all and starts the
 * first acceleration. The phases share the current and next direction, the last tilt and the two
 * bounds. Each phase has its own lerp and starts the following one when it finishes.
 */
#include "ui/tween/BackgroundMove.h"

#include <algorithm>

#include "core/Hotfix.h"
#include "engine/base/Application.h"
#include "engine/base/Random.h"
#include "engine/base/Time.h"
#include "engine/input/Input.h"
#include "engine/scene/ComponentFactory.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransformUtility.h"

namespace client {

BackgroundMove::BackgroundMove() { HOTFIX_CTOR(BackgroundMove, 0); }

void BackgroundMove::RegisterComponent() {
    HOTFIX_STATIC_VOID(BackgroundMove, RegisterComponent, 0);
    engine::ComponentFactory::Register<BackgroundMove>("BackgroundMove");
}

// The search starts at the parent, so a canvas on this object itself is not considered, and it
// ends at the nearest one above. If there is none, or it has no camera, SetSentinelValues keeps
// the movement off.
void BackgroundMove::Awake() {
    HOTFIX_VOID(BackgroundMove, Awake, 0);
    for (engine::Transform* t = transform()->parent(); t; t = t->parent()) {
        if (auto* canvas = t->gameObject()->GetComponent<engine::Canvas>()) {
            mCanvasRectTransform = dynamic_cast<engine::RectTransform*>(t);
            mCam = canvas->worldCamera();
            break;
        }
    }
}

void BackgroundMove::OnDisable() {
    HOTFIX_VOID(BackgroundMove, OnDisable, 0);
    // With both bounds at 0, ClampPosX returns 0 for every input until SetSentinelValues works out
    // the range again.
    mMinXSentinal = 0;
    mMaxXSentinal = 0;
}

void BackgroundMove::InitBackGroundValue() {
    HOTFIX_VOID(BackgroundMove, InitBackGroundValue, 0);
    const Values v = sValuesHook();
    m_MoveSpeed = v.moveSpeed;
    m_MoveTime = v.moveTime;
    m_MoveAdjustSpeed = v.moveAdjustSpeed;
    m_TimeReverse = v.timeReverse;
}

void BackgroundMove::SetSentinelValues() {
    HOTFIX_VOID(BackgroundMove, SetSentinelValues, 0);
    auto* own = dynamic_cast<engine::RectTransform*>(transform());
    engine::RectTransform* canvasRect = mCanvasRectTransform.get();
    if (!canvasRect || !mCam || !own || engine::Screen::width() <= 0) {
        mEnableUpate = false;
        return;
    }
    engine::Vector3 corners[4];
    own->GetWorldCorners(corners);
    // Corners 0 and 3 are the bottom left and bottom right, so their screen x values give the
    // drawn width in pixels.
    const engine::Vector2 left = engine::RectTransformUtility::WorldToScreenPoint(mCam.get(), corners[0]);
    const engine::Vector2 right = engine::RectTransformUtility::WorldToScreenPoint(mCam.get(), corners[3]);
    const float ratio = (right.x - left.x) / static_cast<float>(engine::Screen::width());
    // On a 1080-pixel screen, a picture drawn 1350 pixels wide gives 1.25 and drifts; one of 1200
    // gives about 1.11 and is centred instead.
    mEnableUpate = ratio > 1.2f;
    if (mEnableUpate) {
        // Half the overhang, shortened by the distance of one run. With speed 0.01, run time 5, a
        // picture 2400 wide and a canvas of 1920, this is 96 - 240 = -144, so x ranges from -144
        // to 144.
        mMinXSentinal = m_MoveSpeed * DesignWidth * m_MoveTime - (own->rect().width - canvasRect->rect().width) / 2;
        mMaxXSentinal = -mMinXSentinal;
        BackGroundOnOpenUI();
    } else {
        mMinXSentinal = 0;
        mMaxXSentinal = 0;
        transform()->SetLocalPosition({0, 0, 0});
    }
}

// Sets a lerp going from start to target. The mIsPlaying flag matters outside the lerp too:
// BackGroundMove uses it to pick the lerps that a tilt change must shift.
void BackgroundMove::StartLerp(LerpFloat& lerp, float start, float target, float duration) {
    HOTFIX_VOID(BackgroundMove, StartLerp, 0, lerp, start, target, duration);
    lerp.Reset();
    lerp.mIsPlaying = true;
    lerp.mOriginalValue = start;
    lerp.mCurrentValue = start;
    lerp.mTargetValue = target;
    // A time of 0 would make the step endless; it finishes on its first update instead.
    lerp.mStep = duration > 0 ? 1 / duration : 1e9f;
}

void BackgroundMove::BackGroundOnOpenUI() {
    HOTFIX_VOID(BackgroundMove, BackGroundOnOpenUI, 0);
    m_CurrDirection = m_NextDirection;
    StartLerp(mAccelerateTime, 0, m_MoveSpeed, m_TimeReverse);
    mMoveType = MOVE_TYPE::MOVE_TYPE_ACCELERATE;
}

void BackgroundMove::ResetLerpFloat() {
    HOTFIX_VOID(BackgroundMove, ResetLerpFloat, 0);
    // This lerp serves only as a timer for the stretch: MoveRunType asks whether it has finished
    // and does not use its value.
    StartLerp(mMoveRunTime, 0, 1, m_MoveTime);
}

float BackgroundMove::ClampPosX(float x) {
    HOTFIX_FN(BackgroundMove, ClampPosX, 0, x);
    // std::clamp needs its lower bound first, and the bounds swap when one run is longer than half
    // the overhang: 960 - 240 gives a minimum of 720 and a maximum of -720.
    return std::clamp(x, std::min(mMinXSentinal, mMaxXSentinal), std::max(mMinXSentinal, mMaxXSentinal));
}

// Speed is in design widths per second, so 0.01 moves 19.2 units a second at any frame rate.
void BackgroundMove::MoveBy(engine::GameObject* go, float speed) {
    HOTFIX_VOID(BackgroundMove, MoveBy, 0, go, speed);
    engine::Transform* t = go->transform();
    engine::Vector3 p = t->localPosition();
    p.x = ClampPosX(p.x + speed * DesignWidth * engine::Time::deltaTime());
    t->SetLocalPosition(p);
}

// Only picks m_NextDirection; the caller compares it with the current one to see whether a turn is
// due. At either end the way back is forced, and in between there is about a one in ten chance of
// turning.
void BackgroundMove::RandomMoveDirection() {
    HOTFIX_VOID(BackgroundMove, RandomMoveDirection, 0);
    const float x = transform()->localPosition().x;
    if (x <= mMinXSentinal) m_NextDirection = 1;
    else if (x >= mMaxXSentinal) m_NextDirection = -1;
    else if (engine::Random::value() > 0.9f) m_NextDirection = -m_NextDirection;
}

void BackgroundMove::MoveAccelerateTimeType(engine::GameObject* go) {
    HOTFIX_VOID(BackgroundMove, MoveAccelerateTimeType, 0, go);
    mAccelerateTime.Update();
    MoveBy(go, mAccelerateTime.mCurrentValue);
    if (mAccelerateTime.IsFinish()) {
        // The last acceleration frame has already moved the picture, so running begins on the next
        // Update.
        mMoveType = MOVE_TYPE::MOVE_TYPE_RUNING;
        ResetLerpFloat();
    }
}

void BackgroundMove::MoveRunType(engine::GameObject* go) {
    HOTFIX_VOID(BackgroundMove, MoveRunType, 0, go);
    mMoveRunTime.Update();
    // Drift and tilt add up, so a tilt can outweigh the drift: direction 1 at speed 0.01 with tilt
    // -1 at 0.03 gives -0.02, a move to the left.
    MoveBy(go, static_cast<float>(m_CurrDirection) * m_MoveSpeed +
                   static_cast<float>(mPreviousBackAcceleration) * m_MoveAdjustSpeed);
    // Turns are decided only when a stretch ends. A picture that reaches its bound earlier is held
    // there by the clamp until then.
    if (!mMoveRunTime.IsFinish()) return;
    RandomMoveDirection();
    if (m_NextDirection == m_CurrDirection) {
        ResetLerpFloat();
        return;
    }
    // Braking starts from the speed the run just used, tilt included, so there is no jump between
    // the phases.
    const float speed = m_MoveAdjustSpeed * static_cast<float>(mPreviousBackAcceleration) +
                        m_MoveSpeed * static_cast<float>(m_CurrDirection);
    StartLerp(mDecelerationTime, speed, 0, m_TimeReverse);
    mMoveType = MOVE_TYPE::MOVE_TYPE_DECELERATION;
}

void BackgroundMove::MoveDecelerationTimeType(engine::GameObject* go) {
    HOTFIX_VOID(BackgroundMove, MoveDecelerationTimeType, 0, go);
    mDecelerationTime.Update();
    MoveBy(go, mDecelerationTime.mCurrentValue);
    if (!mDecelerationTime.IsFinish()) return;
    m_CurrDirection = m_NextDirection;
    // Starts from the target the braking ended on, not from a fixed 0, because a tilt change
    // during braking may have shifted that target.
    StartLerp(mAccelerateTime, mDecelerationTime.mTargetValue,
          static_cast<float>(m_NextDirection) * m_MoveSpeed +
              m_MoveAdjustSpeed * static_cast<float>(mPreviousBackAcceleration),
          m_TimeReverse);
    mMoveType = MOVE_TYPE::MOVE_TYPE_ACCELERATE;
}

void BackgroundMove::BackGroundMove(engine::GameObject* go) {
    HOTFIX_VOID(BackgroundMove, BackGroundMove, 0, go);
    // The phase moves the picture before the tilt is read, so a new tilt takes effect from the
    // next frame.
    switch (mMoveType) {
        case MOVE_TYPE::MOVE_TYPE_ACCELERATE: MoveAccelerateTimeType(go); break;
        case MOVE_TYPE::MOVE_TYPE_RUNING: MoveRunType(go); break;
        default: MoveDecelerationTimeType(go); break;
    }
    const float x = engine::Input::acceleration().x;
    // Readings from -0.3 to 0.3 count as level, which keeps small hand movements from pushing the
    // picture.
    const int32_t tilt = x < -0.3f ? -1 : (x > 0.3f ? 1 : 0);
    if (tilt == mPreviousBackAcceleration) return;
    const float d = static_cast<float>((tilt - mPreviousBackAcceleration) * tilt) * m_MoveAdjustSpeed;
    if (mAccelerateTime.mIsPlaying) {
        mAccelerateTime.mOriginalValue += d;
        mAccelerateTime.mTargetValue += d;
    }
    if (mDecelerationTime.mIsPlaying) {
        mDecelerationTime.mOriginalValue += d;
        mDecelerationTime.mTargetValue += d;
    }
    // Stored last, since the change above is worked out from the previous tilt; MoveRunType reads
    // it as its tilt direction.
    mPreviousBackAcceleration = tilt;
}

void BackgroundMove::Update() {
    HOTFIX_VOID(BackgroundMove, Update, 0);
    if (mEnableUpate) BackGroundMove(gameObject());
}

}  // namespace client
