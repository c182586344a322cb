/*
 * Shows a loading progress as a slider and a percentage text. The constructor looks both up in the
 * element, OnOpen sets them to zero, ShowLoadingProgress moves them, and Close returns the slider
 * to zero. progress holds the value last asked for, which the slider reaches only after a short
 * tween.
 */
#include "ui/layers/LoadingBarLevelView.h"

#include <cmath>
#include <string>

#include "engine/tween/Tweens.h"

namespace client {

LoadingBarLevelView::LoadingBarLevelView(engine::GameObject* element, LoadingMainView* owner)
    : AbstractLoadingView(element, owner) {
    // Runs ahead of the constructor's hook, so the widgets are already looked up when the hook is
    // reached.
    InitAsset();
    HOTFIX_CTOR(LoadingBarLevelView, 0, element, owner);
}

void LoadingBarLevelView::InitAsset() {
    HOTFIX_VOID(LoadingBarLevelView, InitAsset, 0);
    _slider = engine::Ref<engine::Slider>(GetComponent<engine::Slider>("Slider_Loading"));
    progressText = engine::Ref<engine::Text>(GetComponent<engine::Text>("text_experience_number_loading"));
}

void LoadingBarLevelView::OnOpen() {
    HOTFIX_VOID(LoadingBarLevelView, OnOpen, 0);
    AbstractLoadingView::OnOpen();
    InitLoadingProgress();
}

void LoadingBarLevelView::Close() {
    HOTFIX_VOID(LoadingBarLevelView, Close, 0);
    AbstractLoadingView::Close();
    ResetLoadingProgress();
}

void LoadingBarLevelView::Destory() {
    HOTFIX_VOID(LoadingBarLevelView, Destory, 0);
    AbstractLoadingView::Destory();
    // The base Destory leaves objects alone, so this one is destroyed here.
    if (parent) engine::Destroy(parent.get());
}

void LoadingBarLevelView::ShowLoadingProgress(float value) {
    HOTFIX_VOID(LoadingBarLevelView, ShowLoadingProgress, 0, value);
    // Stored before the slider test, so the value is kept even when there is nothing to draw it
    // on.
    progress = value;
    if (!_slider) return;
    // nearbyint rounds halves to the even neighbour in the default rounding mode.
    if (progressText) progressText->SetText(std::to_string(static_cast<int>(std::nearbyint(value * 100.0f))) + "%");
    // The lambdas hold their own reference and not this, so the tween does not depend on the
    // controller's lifetime; each also tests whether the slider still exists.
    engine::Ref<engine::Slider> slider = _slider;
    // The text jumps and the slider glides: going from 0.2 to 0.5, the text reads 50% at once
    // while the slider takes 0.1 s.
    engine::Tweens::Float([slider] { return slider ? slider->value() : 0.0f; },
                          [slider](float v) {
                              if (slider) slider->SetValue(v);
                          },
                          value, 0.1f)
        ->SetTarget(slider.get());
}

void LoadingBarLevelView::SetTextAndImage(LoadingBarImageType type) {
    HOTFIX_VOID(LoadingBarLevelView, SetTextAndImage, 0, type);
    if (type == LoadingBarImageType::Level)
        InitSelectImageByLevel();
    else if (type == LoadingBarImageType::Stage)
        InitSelectImageByStage();
}

void LoadingBarLevelView::InitLoadingProgress() {
    HOTFIX_VOID(LoadingBarLevelView, InitLoadingProgress, 0);
    progress = 0;
    if (_slider) _slider->SetValue(0);
    if (progressText) progressText->SetText("0%");
}

// Unlike InitLoadingProgress, this leaves the percentage text as it was; the next OnOpen puts it
// back to 0%.
void LoadingBarLevelView::ResetLoadingProgress() {
    HOTFIX_VOID(LoadingBarLevelView, ResetLoadingProgress, 0);
    progress = 0;
    if (_slider) _slider->SetValue(0);
}

void LoadingBarLevelView::InitSelectImageByStage() { HOTFIX_VOID(LoadingBarLevelView, InitSelectImageByStage, 0); }

void LoadingBarLevelView::InitSelectImageByLevel() { HOTFIX_VOID(LoadingBarLevelView, InitSelectImageByLevel, 0); }

HOTFIX_EXPOSE(LoadingBarLevelView, _slider, progressText, BaseProxy_OnOpen, BaseProxy_Close, BaseProxy_Destory);

}  // namespace client
