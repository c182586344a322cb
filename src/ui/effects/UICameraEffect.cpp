/*
 * Shows a particle effect where the user clicks and another that follows a drag. Init hooks into
 * the UICameraEvent on the same object and starts two asynchronous loads; Onloaded turns each
 * result into an instance, measures how long it plays and parks it under a common parent. From
 * then on input events move and restart the instances, and timers hide them. The static functions
 * act on the instance set in Awake and do nothing without one.
 */
#include "ui/effects/UICameraEffect.h"

#include <algorithm>
#include <string>

#include "core/Hotfix.h"
#include "core/Log.h"
#include "core/global/Global.h"
#include "engine/assets/Instantiate.h"
#include "engine/base/AssetManifest.h"
#include "engine/rendering/Camera.h"
#include "engine/scene/ComponentFactory.h"
#include "engine/ui/RectTransformUtility.h"
#include "ui/framework/RendererSorter.h"
#include "ui/widgets/UICameraEvent.h"

namespace client {

namespace {

// Takes the longest delay of the constant modes, so an effect is not hidden before its last system
// starts: a delay between 0.2 and 0.8 counts as 0.8. The curve modes use their multiplier.
float StartDelayMultiplier(const engine::MinMaxCurve& curve) {
    switch (curve.mode) {
        case engine::ParticleSystemCurveMode::Constant: return curve.constant;
        case engine::ParticleSystemCurveMode::TwoConstants: return curve.constantMax;
        default: return curve.curveMultiplier;
    }
}

}  // namespace

UICameraEffect::UICameraEffect() { HOTFIX_CTOR(UICameraEffect, 0); }

void UICameraEffect::RegisterComponent() {
    HOTFIX_STATIC_VOID(UICameraEffect, RegisterComponent, 0);
    // Registered once; later calls leave the first registration as it is.
    if (engine::ComponentFactory::Find("UICameraEffect")) return;
    // The two methods are started by name through Invoke, so these strings must match the ones
    // used there.
    engine::ComponentFactory::Register<UICameraEffect>("UICameraEffect")
        .Field("mClickDuration", &UICameraEffect::mClickDuration)
        .Field("mDragDuration", &UICameraEffect::mDragDuration)
        .Method("DisableClickEffect", &UICameraEffect::DisableClickEffect)
        .Method("DisableDragEffect", &UICameraEffect::DisableDragEffect);
}

void UICameraEffect::InitStatic() {
    HOTFIX_STATIC_VOID(UICameraEffect, InitStatic, 0);
    if (s_instance) s_instance->Init();
}

void UICameraEffect::ClearStatic() {
    HOTFIX_STATIC_VOID(UICameraEffect, ClearStatic, 0);
    if (s_instance) s_instance->Clear();
}

void UICameraEffect::SetEffectActive(bool active) {
    HOTFIX_STATIC_VOID(UICameraEffect, SetEffectActive, 0, active);
    if (s_instance) s_instance->SetEffectActiveValue(active);
}

UICameraEffect* UICameraEffect::instance() {
    HOTFIX_STATIC_FN(UICameraEffect, instance, 0);
    return s_instance;
}

void UICameraEffect::Awake() {
    HOTFIX_VOID(UICameraEffect, Awake, 0);
    s_instance = this;
}

void UICameraEffect::OnDestroy() {
    HOTFIX_VOID(UICameraEffect, OnDestroy, 0);
    // Only the current instance clears the pointer; if another has taken over in Awake, it stays
    // in place.
    if (s_instance == this) s_instance = nullptr;
}

void UICameraEffect::Init() {
    HOTFIX_VOID(UICameraEffect, Init, 0);
    auto* events = GetComponent<UICameraEvent>();
    // Without the event component no input would arrive, so the effects are not loaded either.
    if (!events) {
        Log::LogError("can not find the UICameraEvent component.");
        return;
    }
    events->callbackProcessMouseTouch = UICameraEvent::OnProcessMouseTouch::Method(this, &UICameraEffect::ProcessInput);
    events->clickCallback = UICameraEvent::OnClickCallback::Method(this, &UICameraEffect::ShowClickEffect);
    // The kinds, 1 for click and 2 for drag, travel with the load and tell Onloaded which effect
    // has arrived.
    TryLoadEffect(1, GetGlobalClickEffectId());
    TryLoadEffect(2, GetGlobalDragEffectId());
}

void UICameraEffect::Clear() {
    HOTFIX_VOID(UICameraEffect, Clear, 0);
    if (mClickEffect) engine::Destroy(mClickEffect.get());
    if (mDragEffect) engine::Destroy(mDragEffect.get());
    mClickEffect.reset();
    mDragEffect.reset();
    mEffectParent.reset();
    // Enabelpariticles fills this list only when it is empty, so it must go with the effect it was
    // taken from.
    mDragParticles.reset();
    // Makes loads still under way stale: one started at generation 0 finds 1 when it ends and is
    // dropped, so it cannot bring an effect back after Clear.
    ++mLoadGeneration;
}

bool UICameraEffect::EffectActive() {
    HOTFIX_FN(UICameraEffect, get_EffectActive, 0);
    return m_EffectActive;
}

// Only stores the flag. An effect already on show stays until its timer ends or the next click or
// drag start sees the flag.
void UICameraEffect::SetEffectActiveValue(bool value) {
    HOTFIX_VOID(UICameraEffect, SetEffectActiveValue, 0, value);
    if (m_EffectActive != value) m_EffectActive = value;
}

engine::GameObject* UICameraEffect::clickEffect() {
    HOTFIX_FN(UICameraEffect, get_clickEffect, 0);
    return mClickEffect.get();
}

engine::GameObject* UICameraEffect::dragEffect() {
    HOTFIX_FN(UICameraEffect, get_dragEffect, 0);
    return mDragEffect.get();
}

// The parent is kept until it is destroyed or Clear runs. A failed lookup is not remembered, so
// the next call searches again.
engine::RectTransform* UICameraEffect::effectParent() {
    HOTFIX_FN(UICameraEffect, get_effectParent, 0);
    if (mEffectParent) return mEffectParent.get();
    if (engine::GameObject* root = engine::GameObject::Find("UITutorial"))
        mEffectParent = engine::Ref<engine::RectTransform>(root->GetComponent<engine::RectTransform>());
    else
        Log::LogError("can not find the GameObject 'UI_TOP'");
    return mEffectParent.get();
}

uint32_t UICameraEffect::GetGlobalClickEffectId() {
    HOTFIX_FN(UICameraEffect, GetGlobalClickEffectId, 0);
    return CLICK_EFFECT_ID;
}

uint32_t UICameraEffect::GetGlobalDragEffectId() {
    HOTFIX_FN(UICameraEffect, GetGlobalDragEffectId, 0);
    return DRAG_EFFECT_ID;
}

// The load may end after the component is destroyed or cleared; the reference covers the first
// case and the generation number the second.
void UICameraEffect::TryLoadEffect(int32_t kind, uint32_t assetId) {
    HOTFIX_VOID(UICameraEffect, TryLoadEffect, 0, kind, assetId);
    engine::Ref<UICameraEffect> self(this);
    int generation = mLoadGeneration;
    ResourceManager::GetInstance()->LoadAssetAsync(
        static_cast<int32_t>(assetId),
        LoadAssetByIDCallBack([self, generation](int32_t id, std::shared_ptr<AssetBundleLoadAssetOperation> op, std::any param) {
            if (self && self->mLoadGeneration == generation) self->Onloaded(id, std::move(op), std::move(param));
        }),
        kind, engine::AssetKind::Template);
}

// A failed load or an asset that is not a GameObject leaves the effect unset, and the show and
// drag methods then do nothing.
void UICameraEffect::Onloaded(int32_t assetId, std::shared_ptr<AssetBundleLoadAssetOperation> operation, std::any param) {
    HOTFIX_VOID(UICameraEffect, Onloaded, 0, assetId, operation, param);
    if (!operation) return;
    auto* proto = dynamic_cast<engine::GameObject*>(operation->GetAsset());
    if (!proto) return;
    engine::GameObject* instance = engine::Instantiate(proto, nullptr, false);
    if (!instance) return;
    // The pointer form of any_cast gives null for another type instead of throwing; such a result
    // goes to the last branch.
    const int32_t* kind = std::any_cast<int32_t>(&param);
    if (kind && *kind == 2) {
        mDragEffect = engine::Ref<engine::GameObject>(instance);
        mDragDuration = GetParticlesDuration(instance);
        InitTheEffect(instance);
    } else if (kind && *kind == 1) {
        mClickEffect = engine::Ref<engine::GameObject>(instance);
        instance->SetName(std::to_string(assetId));
        // Measured before ShowClickEffect, which uses it for the timer.
        mClickDuration = GetParticlesDuration(instance);
        InitTheEffect(instance);
        // With a parent present this starts the timer that hides the new instance, or hides it at
        // once when effects are off.
        ShowClickEffect(mLastScreenPos);
    } else {
        InitTheEffect(instance);
    }
}

// The longest duration plus start delay among the active systems: 1.0 + 0.2 and 0.5 + 1.0 give
// 1.5. A null object gives 1, and one without systems gives 0.5, so the timers never get a time
// near zero.
float UICameraEffect::GetParticlesDuration(engine::GameObject* go) {
    HOTFIX_FN(UICameraEffect, GetParticlesDuration, 0, go);
    if (!go) return 1;
    float longest = 0;
    for (engine::ParticleSystem* system : go->GetComponentsInChildren<engine::ParticleSystem>(false))
        longest = std::max(longest, system->main.duration + StartDelayMultiplier(system->main.startDelay));
    return longest < 0.001f ? 0.5f : longest;
}

void UICameraEffect::InitTheEffect(engine::GameObject* effect) {
    HOTFIX_VOID(UICameraEffect, InitTheEffect, 0, effect);
    if (!effect) return;
    effect->transform()->SetParent(effectParent(), true);
    // SetParent with true keeps the world placement and so may change the local scale; it is set
    // back to 1 here.
    effect->transform()->SetLocalScale(engine::Vector3{1, 1, 1});
    // Parks the effect far from the parent's origin until a click or drag gives it a real
    // position.
    effect->transform()->SetLocalPosition(engine::Vector3{10000, 10000, 0});
    Global::ChangeLayerIncludeChildren(effect->transform(), EFFECT_LAYER);
    auto* sorter = Global::AddComponentIfNotExist<RendererSorter>(effect);
    if (!sorter) return;
    // The order must be set before Apply, which puts it into effect.
    sorter->order = EFFECT_SORTING_ORDER;
    sorter->Apply();
}

// Effects are placed by local position, so the screen point is converted into the parent's
// coordinates through the main camera.
engine::Vector2 UICameraEffect::LocalPoint(engine::Vector2 screenPos) {
    HOTFIX_FN(UICameraEffect, LocalPoint, 0, screenPos);
    engine::Vector2 local{0, 0};
    engine::RectTransformUtility::ScreenPointToLocalPointInRectangle(effectParent(), screenPos, engine::Camera::main(), local);
    return local;
}

void UICameraEffect::ShowClickEffect(engine::Vector2 screenPos) {
    HOTFIX_VOID(UICameraEffect, ShowClickEffect, 0, screenPos);
    if (!mClickEffect) return;
    if (!EffectActive()) {
        ClientExtensions::ExSetActive(mClickEffect.get(), false);
        return;
    }
    if (!effectParent() || !clickEffect()) {
        mLastScreenPos = screenPos;
        return;
    }
    // Off and on again restarts the effect, so a second click while it still plays begins anew.
    mClickEffect->SetActive(false);
    mClickEffect->SetActive(true);
    mClickEffect->transform()->SetParent(effectParent(), true);
    mClickEffect->transform()->SetLocalScale(engine::Vector3{1, 1, 1});
    engine::Vector2 local = LocalPoint(screenPos);
    mClickEffect->transform()->SetLocalPosition(engine::Vector3{local.x, local.y, 0});
    // The timer of an earlier click would hide this one too soon: with a duration of 1 second and
    // clicks at 0 and 0.6, the effect would vanish at 1.0 instead of 1.6.
    CancelInvoke("DisableClickEffect");
    Invoke("DisableClickEffect", mClickDuration);
}

void UICameraEffect::DisableClickEffect() {
    HOTFIX_VOID(UICameraEffect, DisableClickEffect, 0);
    if (mClickEffect) mClickEffect->SetActive(false);
}

// Works from the touch state and mDragVisiable: the first call with a drag starts the effect, the
// first without one ends it.
void UICameraEffect::ProcessInput(MouseOrTouch* touch) {
    HOTFIX_VOID(UICameraEffect, ProcessInput, 0, touch);
    if (!touch) return;
    if (touch->isDraging) {
        // Tried again on each call while the effect is not showing, so a drag begun before the
        // load has finished still gets its effect later.
        if (!mDragVisiable) OnDragStart();
        if (mDragEffect && mDragEffect->activeSelf()) {
            engine::Vector2 local = LocalPoint(touch->pos);
            mDragEffect->transform()->SetLocalPosition(engine::Vector3{local.x, local.y, 0});
        }
    } else if (mDragVisiable) {
        OnDragEnd();
    }
}

void UICameraEffect::OnDragStart() {
    HOTFIX_VOID(UICameraEffect, OnDragStart, 0);
    if (EffectActive()) {
        if (!mDragEffect) return;
        mDragEffect->SetActive(false);
        Enabelpariticles(true);
        mDragEffect->SetActive(true);
        if (mClickEffect) mClickEffect->SetActive(false);
        // Set only when the effect is really shown; with effects off or nothing loaded it stays
        // false, and OnDragEnd is not called for that drag.
        mDragVisiable = true;
    } else if (mDragEffect) {
        mDragEffect->SetActive(false);
    }
}

// The effect is not hidden at once: looping stops and a timer hides it after mDragDuration, so the
// particles already out can fade where the drag ended.
void UICameraEffect::OnDragEnd() {
    HOTFIX_VOID(UICameraEffect, OnDragEnd, 0);
    Enabelpariticles(false);
    mDragVisiable = false;
}

void UICameraEffect::Enabelpariticles(bool flag) {
    HOTFIX_VOID(UICameraEffect, Enabelpariticles, 0, flag);
    if (!mDragEffect) return;
    if (flag) {
        mDragEffect->SetActive(true);
        // A new drag must cancel the pending hide: if the last one ended at 2.0 with a duration of
        // 1.5, the effect would vanish at 3.5 in the middle of a drag begun at 3.0.
        CancelInvoke("DisableDragEffect");
    } else {
        Invoke("DisableDragEffect", mDragDuration);
    }
    // Collected once per effect, inactive children included, so later drags need no search.
    if (!mDragParticles) {
        mDragParticles.emplace();
        for (engine::ParticleSystem* system : mDragEffect->GetComponentsInChildren<engine::ParticleSystem>(true))
            mDragParticles->emplace_back(system);
    }
    // A system may have been destroyed since the list was made, hence the test of each reference.
    for (const auto& system : *mDragParticles)
        if (system) system->main.loop = flag;
}

void UICameraEffect::DisableDragEffect() {
    HOTFIX_VOID(UICameraEffect, DisableDragEffect, 0);
    if (mDragEffect) mDragEffect->SetActive(false);
}

bool UICameraEffect::dragVisiable() {
    HOTFIX_FN(UICameraEffect, dragVisiable, 0);
    return mDragVisiable;
}

HOTFIX_EXPOSE(UICameraEffect, mClickDuration, mDragDuration, Init, Clear, ShowClickEffect, DisableClickEffect,
              DisableDragEffect);

}  // namespace client
