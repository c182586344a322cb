#pragma once
// The tap and drag effects on the UI camera: a particle effect where the player taps and one that
// follows a dragging finger, both parked out of sight under "UITutorial" between uses and drawn at
// sorting order 9999. Fed by the UICameraEvent on the same object.
#include <cstdint>
#include <optional>
#include <vector>

#include "config/assets/ResourceManager.h"
#include "core/MonoBase.h"
#include "engine/rendering/ParticleSystem.h"
#include "engine/scene/RectTransform.h"
#include "ui/widgets/MouseOrTouch.h"

namespace client {

class UICameraEffect : public MonoBase {
public:
    static constexpr uint32_t CLICK_EFFECT_ID = 2967;
    static constexpr uint32_t DRAG_EFFECT_ID = 2971;
    static constexpr int32_t EFFECT_LAYER = 5;
    static constexpr int32_t EFFECT_SORTING_ORDER = 9999;

    UICameraEffect();
    static void RegisterComponent();
    static void InitStatic();
    static void ClearStatic();
    static void SetEffectActive(bool active);
    static UICameraEffect* instance();

    void Init();
    void Clear();
    bool EffectActive();
    void SetEffectActiveValue(bool value);
    engine::GameObject* clickEffect();
    engine::GameObject* dragEffect();
    engine::RectTransform* effectParent();
    uint32_t GetGlobalClickEffectId();
    uint32_t GetGlobalDragEffectId();
    void TryLoadEffect(int32_t kind, uint32_t assetId);
    void Onloaded(int32_t assetId, std::shared_ptr<AssetBundleLoadAssetOperation> operation, std::any param);
    float GetParticlesDuration(engine::GameObject* go);
    void InitTheEffect(engine::GameObject* effect);
    void ShowClickEffect(engine::Vector2 screenPos);
    void DisableClickEffect();
    void ProcessInput(MouseOrTouch* touch);
    void OnDragStart();
    void OnDragEnd();
    void Enabelpariticles(bool flag);
    void DisableDragEffect();
    bool dragVisiable();

    HOTFIX_EXPOSED(UICameraEffect);

    float mClickDuration = 1;
    float mDragDuration = 1;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    engine::Vector2 LocalPoint(engine::Vector2 screenPos);

    static inline UICameraEffect* s_instance = nullptr;
    engine::Ref<engine::GameObject> mClickEffect;
    engine::Ref<engine::GameObject> mDragEffect;
    engine::Ref<engine::RectTransform> mEffectParent;
    engine::Vector2 mLastScreenPos{0, 0};
    bool m_EffectActive = true;
    bool mDragVisiable = false;
    std::optional<std::vector<engine::Ref<engine::ParticleSystem>>> mDragParticles;
    // Loads of an earlier Init report to no one after a Clear.
    int mLoadGeneration = 0;
};

}  // namespace client
