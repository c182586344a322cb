#pragma once
// A background picture wider than the screen drifts left and right by itself: it speeds up, runs
// for stretches, now and then slows down and turns, and always turns at the ends of its range.
// Tilting the phone sideways pushes it in the tilt direction.
#include <cstdint>

#include "core/Hook.h"
#include "engine/rendering/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "ui/input/LerpValues.h"

namespace client {

class BackgroundMove : public engine::Behaviour {
public:
    enum class MOVE_TYPE : int32_t { MOVE_TYPE_RUNING = 1, MOVE_TYPE_DECELERATION = 2, MOVE_TYPE_ACCELERATE = 3 };
    // The lobby's drift values (speed, run time, tilt speed, turn time); the lobby model sits above
    // this layer and the features install the reader.
    struct Values {
        float moveSpeed = 0, moveTime = 0, moveAdjustSpeed = 0, timeReverse = 0;
    };
    using ValuesHook = Hook<Values()>;
    static inline ValuesHook sValuesHook{"BackgroundMove:InitBackGroundValue"};
    static constexpr float DesignWidth = 1920;

    BackgroundMove();
    static void RegisterComponent();

    void InitBackGroundValue();
    void SetSentinelValues();
    void BackGroundOnOpenUI();
    void BackGroundMove(engine::GameObject* go);
    void MoveRunType(engine::GameObject* go);
    void MoveAccelerateTimeType(engine::GameObject* go);
    void MoveDecelerationTimeType(engine::GameObject* go);
    float ClampPosX(float x);
    void RandomMoveDirection();
    void ResetLerpFloat();

    float m_MoveSpeed = 0;
    float m_MoveTime = 0;
    float m_MoveAdjustSpeed = 0;
    float m_TimeReverse = 0;
    int32_t m_CurrDirection = 1;
    int32_t m_NextDirection = 1;
    int32_t mPreviousBackAcceleration = 0;
    LerpFloat mMoveRunTime;
    LerpFloat mAccelerateTime;
    LerpFloat mDecelerationTime;
    MOVE_TYPE mMoveType = MOVE_TYPE::MOVE_TYPE_ACCELERATE;
    engine::Ref<engine::Camera> mCam;
    engine::Ref<engine::RectTransform> mCanvasRectTransform;
    float mMinXSentinal = 0;
    float mMaxXSentinal = 0;
    bool mEnableUpate = false;

protected:
    void Awake() override;
    void Update() override;
    void OnDisable() override;

private:
    void StartLerp(LerpFloat& lerp, float start, float target, float duration);
    void MoveBy(engine::GameObject* go, float speed);
};

}  // namespace client
