/*
 * Times an effect by moving its object between layers. Enabling and starting both lead to DoStart,
 * where mIsStart lets just one of them queue the named calls PlayFx and StopFx. PlayFx puts the
 * object on its display layer and toggles it, which runs OnDisable and OnEnable again from inside
 * PlayFx. SetLayer does the moving for the whole class and treats nested components apart.
 */
#include "ui/effects/StrikeFxDelay.h"

#include <cmath>

#include "engine/scene/ComponentFactory.h"

namespace client {

StrikeFxDelay::StrikeFxDelay() { HOTFIX_CTOR(StrikeFxDelay, 0); }

void StrikeFxDelay::RegisterComponent() {
    HOTFIX_STATIC_VOID(StrikeFxDelay, RegisterComponent, 0);
    // PlayFx and StopFx are registered under the same strings that Invoke and CancelInvoke use, so
    // a rename has to change them together.
    engine::ComponentFactory::Register<StrikeFxDelay>("StrikeFxDelay")
        .Field("effectDelay", &StrikeFxDelay::effectDelay)
        .Field("effectDuration", &StrikeFxDelay::effectDuration)
        .Method("PlayFx", &StrikeFxDelay::PlayFx)
        .Method("StopFx", &StrikeFxDelay::StopFx);
}

void StrikeFxDelay::Awake() {
    HOTFIX_VOID(StrikeFxDelay, Awake, 0);
    // Read before DoStart moves the object, or layer 12 would be remembered as the display layer.
    mDefaultLayer = gameObject()->layer();
}

void StrikeFxDelay::OnEnable() {
    HOTFIX_VOID(StrikeFxDelay, OnEnable, 0);
    mIsActive = true;
    DoStart();
}

void StrikeFxDelay::Start() {
    HOTFIX_VOID(StrikeFxDelay, Start, 0);
    if (gameObject()->activeSelf() && gameObject()->activeInHierarchy()) mIsActive = true;
    DoStart();
}

void StrikeFxDelay::OnDisable() {
    HOTFIX_VOID(StrikeFxDelay, OnDisable, 0);
    mIsActive = false;
    CancelInvoke("PlayFx");
    CancelInvoke("StopFx");
    // Cleared so that the next enable can queue the calls again.
    mIsStart = false;
}

void StrikeFxDelay::DoStart() {
    HOTFIX_VOID(StrikeFxDelay, DoStart, 0);
    if (mIsStart) return;
    mRealDelay = effectDelay;
    // With effectDelay 0 and effectDuration 1 the object keeps its layer, and only StopFx is
    // queued, for 1 second later.
    if (effectDelay > 0) {
        SetLayer(gameObject(), kWaitingLayer, false);
        Invoke("PlayFx", mRealDelay);
    }
    if (effectDuration > 0) Invoke("StopFx", effectDuration + mRealDelay);
    mIsStart = true;
}

void StrikeFxDelay::PlayFx() {
    HOTFIX_VOID(StrikeFxDelay, PlayFx, 0);
    engine::GameObject* go = gameObject();
    if (engine::Transform* parent = go ? go->transform()->parent() : nullptr)
        if (parent->gameObject()->layer() != mDefaultLayer) mDefaultLayer = parent->gameObject()->layer();
    if (!go || !mIsActive) return;
    SetLayer(go, mDefaultLayer, false);
    // Off and on again restarts the effect; the disable step cancels the pending stop and clears
    // mIsStart, which is set again so that the enable step schedules nothing.
    go->SetActive(false);
    mIsStart = true;
    go->SetActive(true);
}

void StrikeFxDelay::StopFx() {
    HOTFIX_VOID(StrikeFxDelay, StopFx, 0);
    if (gameObject() && mIsActive) SetLayer(gameObject(), kWaitingLayer, true);
    mIsStart = false;
}

void StrikeFxDelay::SetLayer(engine::GameObject* obj, int layerId, bool isStop) {
    HOTFIX_VOID(StrikeFxDelay, SetLayer, 0, obj, layerId, isStop);
    if (!obj) return;
    obj->SetLayer(layerId);
    const std::vector<engine::Transform*> children = obj->transform()->children();
    for (engine::Transform* t : children) {
        engine::GameObject* child = t->gameObject();
        child->SetLayer(layerId);
        StrikeFxDelay* nested = child->GetComponent<StrikeFxDelay>();
        // A nested component's own object has already changed layer here. Without isStop the walk
        // ends at it, so what lies below is left to that component.
        if (!nested) {
            SetLayer(child, layerId, false);
        } else if (isStop) {
            SetLayer(child, layerId, true);
            nested->CancelPlayAndStop();
        }
    }
}

// Leaves mIsStart as it is, so a caller that wants to queue again must clear it first, as SetSpeed
// does.
void StrikeFxDelay::CancelPlayAndStop() {
    HOTFIX_VOID(StrikeFxDelay, CancelPlayAndStop, 0);
    CancelInvoke("PlayFx");
    CancelInvoke("StopFx");
}

void StrikeFxDelay::SetSpeed(float speed) {
    HOTFIX_VOID(StrikeFxDelay, SetSpeed, 0, speed);
    // Keeps the divisions away from zero. A speed of 2 turns a delay of 0.3 into 0.15 and a
    // duration of 1 into 0.5.
    if (std::fabs(speed) < 0.01f) return;
    effectDelay /= speed;
    effectDuration /= speed;
    // Calls already queued hold the old times, so they are dropped and DoStart counts the full new
    // delay from now.
    if (mIsStart) {
        mIsStart = false;
        CancelPlayAndStop();
        DoStart();
    }
}

void StrikeFxDelay::SetParentDelay(float delay) { HOTFIX_VOID(StrikeFxDelay, SetParentDelay, 0, delay); }

HOTFIX_EXPOSE(StrikeFxDelay, mIsActive, mIsStart, effectDelay, effectDuration, mRealDelay, mDefaultLayer, DoStart,
              PlayFx, StopFx, SetSpeed);

}  // namespace client
