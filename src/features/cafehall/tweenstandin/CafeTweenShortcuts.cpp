/*
 * Turns or moves an object in local space. Each shortcut returns on a null object, jumps straight
 * to the end when no time is given, and otherwise starts a tween component through Restart and
 * fills in its start and goal. The component's onProgress then writes the transform from those
 * fields and the eased fraction.
 */
#include "features/cafehall/tweenstandin/CafeTweenShortcuts.h"

#include <cmath>

#include "core/Hotfix.h"

namespace client {

namespace {

// The turn from a to b in (-180, 180].
float ShortTurn(float a, float b) {
    // fmod keeps the sign of b - a and stays within 360 either way, so one correction is enough:
    // from 350 to 10 gives -340, then 20.
    float d = std::fmod(b - a, 360.0f);
    if (d > 180.0f) d -= 360.0f;
    if (d <= -180.0f) d += 360.0f;
    return d;
}

template <class T>
T* Restart(engine::GameObject* go, float duration, CafeTweenShortcuts::Completion onComplete) {
    T* tween = tweener::TweenerBase::Begin<T>(go, duration);
    tween->SetEase(tweener::Ease::QuadOut);
    // Drops completions left from an earlier run when Begin hands back a component already in use.
    tween->onFinish().clear();
    if (onComplete) tween->AddDeletage([onComplete](tweener::TweenerBase*) { onComplete(); });
    return tween;
}

}  // namespace

void CafeTweenShortcuts::DOLocalRotate(engine::GameObject* go, engine::Vector3 endEuler, float duration,
                                       Completion onComplete, RotateMode mode) {
    HOTFIX_STATIC_VOID(CafeTweenShortcuts, DOLocalRotate, 0, go, endEuler, duration, onComplete, mode);
    if (!go) return;
    const engine::Vector3 start = go->transform()->localEulerAngles();
    // The completion runs here, before the call returns.
    if (duration <= 0.0f) {
        go->transform()->SetLocalEulerAngles(endEuler);
        if (onComplete) onComplete();
        return;
    }
    auto* tween = Restart<CafeTweenLocalRotate>(go, duration, std::move(onComplete));
    tween->from = start;
    // A signed turn is stored rather than an end angle, so 350 to 10 passes through 360 instead of
    // sweeping back.
    tween->delta = {ShortTurn(start.x, endEuler.x), ShortTurn(start.y, endEuler.y), ShortTurn(start.z, endEuler.z)};
}

void CafeTweenShortcuts::MoveLocalMoveTo(engine::GameObject* go, engine::Vector3 endPosition, float duration,
                                         Completion onComplete, bool snapping) {
    HOTFIX_STATIC_VOID(CafeTweenShortcuts, MoveLocalMoveTo, 0, go, endPosition, duration, onComplete, snapping);
    if (!go) return;
    if (duration <= 0.0f) {
        go->transform()->SetLocalPosition(endPosition);
        if (onComplete) onComplete();
        return;
    }
    auto* tween = Restart<CafeTweenLocalMove>(go, duration, std::move(onComplete));
    tween->from = go->transform()->localPosition();
    tween->to = endPosition;
    tween->snapping = snapping;
}

void CafeTweenLocalRotate::onProgress(float eased) {
    HOTFIX_VOID(CafeTweenLocalRotate, onProgress, 0, eased);
    trans()->SetLocalEulerAngles(from + delta * eased);
}

void CafeTweenLocalMove::onProgress(float eased) {
    HOTFIX_VOID(CafeTweenLocalMove, onProgress, 0, eased);
    engine::Vector3 p = engine::Vector3::Lerp(from, to, eased);
    if (snapping) p = {std::round(p.x), std::round(p.y), std::round(p.z)};
    trans()->SetLocalPosition(p);
}

}  // namespace client
