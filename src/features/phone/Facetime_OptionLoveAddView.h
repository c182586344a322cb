#pragma once
// "uifacetime_optionloveadd": announces a gain of love value with one character. It shows the
// gain, counts it up through a make-up or a charm multiplier, then fills the character's favour
// bar (with a level-up panel when a level is crossed) and closes itself after a timed sequence.
// Closing (the view manager destroys a closed view) or opening again cancels the sequence's
// timers and tweens, so none outlives its nodes; a view merely hidden keeps its sequence.
#include <any>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/Hook.h"
#include "core/Hotfix.h"
#include "ui/framework/UIDialog.h"

namespace engine {
class Tweener;
}

namespace client {

class Bundle;
class Facetime_OptionLoveAdd_UIRoot;
class Facetime_OptionLoveAdd_UI_GameObjects;

class Facetime_OptionLoveAddView : public UIDialog {
public:
    static constexpr const char* VIEW_NAME = "uifacetime_optionloveadd";
    // "Affection +" and the top level's "Max".
    static constexpr uint32_t kGainText = 282;
    static constexpr uint32_t kFullText = 297;
    static constexpr float multipleTime = 1.0f;

    // The nodes of the character panel this view uses, found by the stage result's panel binding.
    struct CharacterPanelNodes {
        engine::GameObject* LevelText = nullptr;
        engine::GameObject* GrowthValue = nullptr;
        engine::GameObject* Slider = nullptr;
    };
    using CharacterNodeHook = Hook<CharacterPanelNodes(engine::GameObject* characterNode)>;
    static inline CharacterNodeHook sCharacterNodeHook{"Facetime_OptionLoveAddView:StageResultUI_CharacterNode"};

    Facetime_OptionLoveAddView();
    ~Facetime_OptionLoveAddView() override;

    void Init(std::any param) override;
    void ReInitAsset();
    void RefreshShowUI();
    void FuncPlay1();
    void FuncPlay2();
    void FuncPlay3();
    void FuncPlay4();
    void HideEffect();
    void PlayMakeUpStage();
    void PlayCharmStage();
    void PlayValueUp();
    void OnAllPlayFinish();
    void CloseCallback(engine::GameObject* go);
    // Drops every pending timer and running tween of the sequence.
    void CancelSequence();
    void SetText(engine::GameObject* obj, const std::string& text);
    void SetSprite(engine::GameObject* obj, int32_t assetId);
    Facetime_OptionLoveAdd_UI_GameObjects* Binding();

    void BaseProxy_Init(std::any param) { UIDialog::Init(param); }
    void BaseProxy_OnEnable() { UIDialog::OnEnable(); }
    void BaseProxy_OnDisable() { UIDialog::OnDisable(); }
    void BaseProxy_OnDestroy() { UIDialog::OnDestroy(); }
    HOTFIX_EXPOSED(Facetime_OptionLoveAddView);

    bool isInitData = false;
    std::unique_ptr<Facetime_OptionLoveAdd_UIRoot> mFacetime_OptionLoveAdd_UIRoot;
    uint32_t loveValue = 0;
    uint32_t peopleId = 0;
    float makeup_multiple = 0;
    float charm_multiple = 0;
    float LoveAddUISliderPlayTime = 0;
    int32_t finishNum = 0;
    bool isShowFinish = false;
    // The elements the sequence writes; the multiplier panels re-point them.
    engine::GameObject* mGainText = nullptr;
    engine::GameObject* mBackground = nullptr;
    engine::GameObject* mUpTitle = nullptr;
    engine::GameObject* mUpValue = nullptr;
    CharacterPanelNodes mCharacterPanel;
    std::vector<std::shared_ptr<engine::Tweener>> mTweens;
    std::shared_ptr<Bundle> mBundle;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    using SequenceStep = void (Facetime_OptionLoveAddView::*)();
    void AddSequenceTimer(float seconds, SequenceStep step);
    void SetBar(float value);
    std::shared_ptr<engine::Tweener> TweenBar(float from, float to, float duration);
};

}  // namespace client
