#pragma once
// Keeps an effect on the waiting layer (12) for effectDelay seconds after it is enabled, then
// shows it on its display layer by switching it off and on again; effectDuration seconds later it
// goes back to the waiting layer with its subtree. Nested StrikeFxDelay components manage their
// own parts.
#include "core/Hotfix.h"
#include "engine/scene/GameObject.h"

namespace client {

class StrikeFxDelay : public engine::Behaviour {
public:
    static constexpr int kWaitingLayer = 12;

    StrikeFxDelay();
    static void RegisterComponent();

    void DoStart();
    void PlayFx();
    void StopFx();
    void SetLayer(engine::GameObject* obj, int layerId, bool isStop);
    void CancelPlayAndStop();
    // Divides the delay and the duration (stored, so calls compound); |speed| < 0.01 is ignored.
    void SetSpeed(float speed);
    void SetParentDelay(float delay);

    bool mIsActive = false;
    bool mIsStart = false;
    float effectDelay = 0.3f;
    float effectDuration = 1;
    float mRealDelay = 0;
    int mDefaultLayer = 0;

    HOTFIX_EXPOSED(StrikeFxDelay);

protected:
    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void OnDisable() override;
};

}  // namespace client
