/*
 * Builds single tweens on a scene object and hands them back, with an optional callback at the
 * end. A plain call passes the hotfix hook and the null test, makes its tween with the library and
 * attaches the callback through the shared OnComplete step. Fades take a longer path: AlphaTo
 * tweens the opacity group and, once that tween starts, launches separate tweens for the colours
 * of the renderers' materials. The 0..255, From and FromTo variants build on AlphaTo or MoveTo,
 * and the scalar shakes on the vector ones. A null object gives a logged error and a null result.
 */
#include "ui/tween/DoTweenUtil.h"

#include <utility>

#include "core/Hotfix.h"
#include "core/Log.h"
#include "core/global/Constant.h"
#include "engine/rendering/Renderer.h"
#include "engine/ui/CanvasGroup.h"

namespace client {

namespace {

// Adds the group on first use and leaves it on the object, so later fades find the same one. The
// pointer is used untested, so callers must rule out null first.
engine::CanvasGroup* TweenOpacityGroup(engine::GameObject* go) {
    engine::CanvasGroup* group = go->GetComponent<engine::CanvasGroup>();
    return group ? group : go->AddComponent<engine::CanvasGroup>();
}

// True means the caller must return at once. The name logged is that of the method making the
// test, so a null given to MoveFrom is reported under MoveTo, and one given to AlphaFrom under
// AlphaTo.
bool Missing(engine::GameObject* obj, const char* method) {
    if (obj) return false;
    Log::LogError(std::string("DoTweenUtil:") + method + " failed, the object is null");
    return true;
}

}  // namespace

// Only stores its values; the material is neither read nor animated until StartChange runs.
DoTweenUtil::DoTweenTransData::DoTweenTransData(float alphaValue, std::shared_ptr<engine::Material> mat, float time)
    : alpha(alphaValue), material(std::move(mat)), duration(time) {}

// Asks the material for each name in the shared list and keeps those it has, so shaders with
// different colour properties need no special case. A null material gives an empty list, which
// leaves StartChange with nothing to do.
std::vector<std::string> DoTweenUtil::DoTweenTransData::GetShaderColorName() const {
    std::vector<std::string> names;
    if (!material) return names;
    for (std::string_view name : Constant::shaderColorPropertyNameArr)
        if (material->HasProperty(name)) names.emplace_back(name);
    return names;
}

// Properties get separate tweens because their starting alphas may differ: with an end value of 0,
// one may run from 1 and another from 0.5, both over the same duration.
void DoTweenUtil::DoTweenTransData::StartChange() {
    for (const std::string& name : GetShaderColorName()) {
        const engine::Color start = material->GetColor(name);
        // The animated number lives on the heap because the getter, setter and update callbacks
        // outlive this loop pass; a local captured by reference would dangle.
        auto running = std::make_shared<float>(start.a);
        // A local copy of the pointer lets the update callback hold the material itself instead of
        // capturing this, so the running tween does not depend on the lifetime of this object.
        std::shared_ptr<engine::Material> mat = material;
        auto tween = engine::Tweens::Float([running] { return *running; }, [running](float v) { *running = v; }, alpha,
                                           duration);
        tween->SetEase(engine::Ease::Linear);
        // Red, green and blue come from the colour read at the start, so a change made to them
        // elsewhere during the fade is overwritten. Going from alpha 0.8 to 0.2, the halfway
        // update writes 0.5.
        tween->OnUpdate([mat, name, start, running] { mat->SetColor(name, {start.r, start.g, start.b, *running}); });
        tweenerRender = tween;
    }
}

// The returned tween drives only the opacity group; the material fades are tweens of their own,
// set off by its start callback. The completion callback hangs on the group's tween.
DoTweenUtil::TweenerPtr DoTweenUtil::AlphaTo(engine::GameObject* obj, float endValue, float duration, Callback callback) {
    HOTFIX_STATIC_FN(DoTweenUtil, AlphaTo, 0, obj, endValue, duration, callback);
    if (Missing(obj, "AlphaTo")) return nullptr;
    engine::Ref<engine::CanvasGroup> group(TweenOpacityGroup(obj));
    // Shared because the start callback runs after this method has returned and must still find
    // the list.
    auto fades = std::make_shared<std::vector<DoTweenTransData>>();
    // The materials are chosen now: a renderer disabled at this moment takes no part, even if it
    // is enabled before the tween starts. Empty material slots are skipped.
    for (engine::Renderer* renderer : obj->GetComponentsInChildren<engine::Renderer>())
        if (renderer->enabled())
            for (const auto& material : renderer->materials())
                if (material) fades->emplace_back(endValue, material, duration);
    // The callbacks test the reference each time because the group may be destroyed while the
    // tween runs; reads then give 0 and writes are dropped.
    auto tween = engine::Tweens::Fade([group] { return group ? group->alpha() : 0.0f; },
                                      [group](float a) {
                                          if (group) group->SetAlpha(a);
                                      },
                                      endValue, duration);
    tween->SetTarget(group.get());
    // Linear like the material tweens, so that opacity and colours progress alike over the same
    // duration.
    tween->SetEase(engine::Ease::Linear);
    // Material colours are read when the tween starts, not when it is built, so changes made in
    // between are what the fade begins from.
    tween->OnStart([fades] {
        for (DoTweenTransData& fade : *fades) fade.StartChange();
    });
    OnComplete(tween, std::move(callback));
    return tween;
}

// Takes opacity on a 0..255 scale: 255 becomes 1 and 51 becomes 0.2. The value is not clamped, so
// 510 would ask for 2.
DoTweenUtil::TweenerPtr DoTweenUtil::AlphaBetween0255To(engine::GameObject* obj, float endValue, float duration,
                                                        Callback callback) {
    HOTFIX_STATIC_FN(DoTweenUtil, AlphaBetween0255To, 0, obj, endValue, duration, callback);
    return AlphaTo(obj, endValue / 255, duration, std::move(callback));
}

// Here endValue is the opacity the tween comes from. The test before From() is needed because
// AlphaTo returns null for a null object.
DoTweenUtil::TweenerPtr DoTweenUtil::AlphaFrom(engine::GameObject* obj, float endValue, float duration,
                                               Callback callback) {
    HOTFIX_STATIC_FN(DoTweenUtil, AlphaFrom, 0, obj, endValue, duration, callback);
    TweenerPtr tween = AlphaTo(obj, endValue, duration, std::move(callback));
    if (tween) tween->From();
    return tween;
}

DoTweenUtil::TweenerPtr DoTweenUtil::AlphaBetween0255From(engine::GameObject* obj, float endValue, float duration,
                                                          Callback callback) {
    HOTFIX_STATIC_FN(DoTweenUtil, AlphaBetween0255From, 0, obj, endValue, duration, callback);
    return AlphaFrom(obj, endValue / 255, duration, std::move(callback));
}

// Tests the object itself, ahead of the test in AlphaTo, because the group is fetched from it
// first.
DoTweenUtil::TweenerPtr DoTweenUtil::AlphaFromTo(engine::GameObject* obj, float startValue, float endValue,
                                                 float duration, Callback callback) {
    HOTFIX_STATIC_FN(DoTweenUtil, AlphaFromTo, 0, obj, startValue, endValue, duration, callback);
    if (Missing(obj, "AlphaFromTo")) return nullptr;
    // Must precede the tween, which takes its start from the group's current opacity: for 0.2 to
    // 0.8 the group shows 0.2 at once. Materials are not set here and fade from the alpha they
    // have.
    TweenOpacityGroup(obj)->SetAlpha(startValue);
    return AlphaTo(obj, endValue, duration, std::move(callback));
}

DoTweenUtil::TweenerPtr DoTweenUtil::MoveTo(engine::GameObject* obj, engine::Vector3 endValue, float duration,
                                            Callback callback, bool snapping) {
    HOTFIX_STATIC_FN(DoTweenUtil, MoveTo, 0, obj, endValue, duration, callback, snapping);
    if (Missing(obj, "MoveTo")) return nullptr;
    auto tween = engine::Tweens::Move(obj->transform(), endValue, duration, snapping);
    OnComplete(tween, std::move(callback));
    return tween;
}

DoTweenUtil::TweenerPtr DoTweenUtil::MoveLocalMoveTo(engine::GameObject* obj, engine::Vector3 endValue, float duration,
                                                     Callback callback, bool snapping) {
    HOTFIX_STATIC_FN(DoTweenUtil, MoveLocalMoveTo, 0, obj, endValue, duration, callback, snapping);
    if (Missing(obj, "MoveLocalMoveTo")) return nullptr;
    auto tween = engine::Tweens::LocalMove(obj->transform(), endValue, duration, snapping);
    OnComplete(tween, std::move(callback));
    return tween;
}

// MoveTo does the null test and attaches the callback; a null result must not reach From().
DoTweenUtil::TweenerPtr DoTweenUtil::MoveFrom(engine::GameObject* obj, engine::Vector3 endValue, float duration,
                                              Callback callback, bool snapping) {
    HOTFIX_STATIC_FN(DoTweenUtil, MoveFrom, 0, obj, endValue, duration, callback, snapping);
    TweenerPtr tween = MoveTo(obj, endValue, duration, std::move(callback), snapping);
    if (tween) tween->From();
    return tween;
}

DoTweenUtil::TweenerPtr DoTweenUtil::DOScale(engine::GameObject* obj, engine::Vector3 endValue, float duration,
                                             Callback callback) {
    HOTFIX_STATIC_FN(DoTweenUtil, DOScale, 0, obj, endValue, duration, callback);
    if (Missing(obj, "DOScale")) return nullptr;
    auto tween = engine::Tweens::Scale(obj->transform(), endValue, duration);
    OnComplete(tween, std::move(callback));
    return tween;
}

DoTweenUtil::TweenerPtr DoTweenUtil::DOLocalRotate(engine::GameObject* obj, engine::Vector3 endValue, float duration,
                                                   Callback callback, engine::RotateMode mode) {
    HOTFIX_STATIC_FN(DoTweenUtil, DOLocalRotate, 0, obj, endValue, duration, callback, mode);
    if (Missing(obj, "DOLocalRotate")) return nullptr;
    auto tween = engine::Tweens::LocalRotate(obj->transform(), endValue, duration, mode);
    OnComplete(tween, std::move(callback));
    return tween;
}

// The Vector3 in third place selects the overload below, which does the null test. A strength of 2
// becomes {2, 2, 2}.
DoTweenUtil::TweenerPtr DoTweenUtil::DOShakeScale(engine::GameObject* obj, float duration, Callback callback,
                                                  float strength, int vibrato, float randomness, bool fadeOut) {
    HOTFIX_STATIC_FN(DoTweenUtil, DOShakeScale, 0, obj, duration, callback, strength, vibrato, randomness, fadeOut);
    return DOShakeScale(obj, duration, engine::Vector3{strength, strength, strength}, std::move(callback), vibrato,
                        randomness, fadeOut);
}

// The hook index is 1 here and 0 in the scalar overload, since both share one name; the two must
// stay distinct.
DoTweenUtil::TweenerPtr DoTweenUtil::DOShakeScale(engine::GameObject* obj, float duration, engine::Vector3 strength,
                                                  Callback callback, int vibrato, float randomness, bool fadeOut) {
    HOTFIX_STATIC_FN(DoTweenUtil, DOShakeScale, 1, obj, duration, strength, callback, vibrato, randomness, fadeOut);
    if (Missing(obj, "DOShakeScale")) return nullptr;
    auto tween = engine::Tweens::ShakeScale(obj->transform(), duration, strength, vibrato, randomness, fadeOut);
    OnComplete(tween, std::move(callback));
    return tween;
}

DoTweenUtil::TweenerPtr DoTweenUtil::DOShakePosition(engine::GameObject* obj, float duration, Callback callback,
                                                     float strength, int vibrato, float randomness, bool snapping,
                                                     bool fadeOut) {
    HOTFIX_STATIC_FN(DoTweenUtil, DOShakePosition, 0, obj, duration, callback, strength, vibrato, randomness, snapping,
                     fadeOut);
    return DOShakePosition(obj, duration, engine::Vector3{strength, strength, strength}, std::move(callback), vibrato,
                           randomness, snapping, fadeOut);
}

DoTweenUtil::TweenerPtr DoTweenUtil::DOShakePosition(engine::GameObject* obj, float duration, engine::Vector3 strength,
                                                     Callback callback, int vibrato, float randomness, bool snapping,
                                                     bool fadeOut) {
    HOTFIX_STATIC_FN(DoTweenUtil, DOShakePosition, 1, obj, duration, strength, callback, vibrato, randomness, snapping,
                     fadeOut);
    if (Missing(obj, "DOShakePosition")) return nullptr;
    auto tween =
        engine::Tweens::ShakePosition(obj->transform(), duration, strength, vibrato, randomness, snapping, fadeOut);
    OnComplete(tween, std::move(callback));
    return tween;
}

DoTweenUtil::TweenerPtr DoTweenUtil::DOShakeRotation(engine::GameObject* obj, float duration, Callback callback,
                                                     float strength, int vibrato, float randomness, bool fadeOut) {
    HOTFIX_STATIC_FN(DoTweenUtil, DOShakeRotation, 0, obj, duration, callback, strength, vibrato, randomness, fadeOut);
    return DOShakeRotation(obj, duration, engine::Vector3{strength, strength, strength}, std::move(callback), vibrato,
                           randomness, fadeOut);
}

DoTweenUtil::TweenerPtr DoTweenUtil::DOShakeRotation(engine::GameObject* obj, float duration, engine::Vector3 strength,
                                                     Callback callback, int vibrato, float randomness, bool fadeOut) {
    HOTFIX_STATIC_FN(DoTweenUtil, DOShakeRotation, 1, obj, duration, strength, callback, vibrato, randomness, fadeOut);
    if (Missing(obj, "DOShakeRotation")) return nullptr;
    auto tween = engine::Tweens::ShakeRotation(obj->transform(), duration, strength, vibrato, randomness, fadeOut);
    OnComplete(tween, std::move(callback));
    return tween;
}

// An empty callback is not attached, which leaves the tween's completion handler as it was. A null
// tween is accepted and ignored.
void DoTweenUtil::OnComplete(const engine::TweenPtr& tween, Callback callback) {
    HOTFIX_STATIC_VOID(DoTweenUtil, OnComplete, 0, tween, callback);
    if (tween && callback) tween->OnComplete(std::move(callback));
}

}  // namespace client
