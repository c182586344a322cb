/*
 * Drives a two-bar ratio display through a pair of slider tweeners. SetValue starts the movement
 * and enables this component while a tweener is enabled; Update then reports each frame and
 * switches the component off once both tweeners are disabled. targetValue holds the goal, not the
 * position on screen, and decides whether the next ratio counts as a rise or a fall.
 */
#include "ui/dialogs/DualSlider.h"

#include "core/Hotfix.h"
#include "core/Log.h"
#include "core/global/Global.h"
#include "engine/base/Mathf.h"

namespace client {

namespace {

tweener::TweenerSlider* TweenerOf(engine::GameObject* root, const std::string& name) {
    engine::GameObject* go = Global::GetGameObjectNoErrorLog(root, name);
    if (!go) return nullptr;
    auto* tween = go->GetComponent<tweener::TweenerSlider>();
    return tween ? tween : go->AddComponent<tweener::TweenerSlider>();
}

}  // namespace

DualSlider::DualSlider() { HOTFIX_CTOR(DualSlider, 0); }

void DualSlider::Awake() {
    HOTFIX_VOID(DualSlider, Awake, 0);
    m_BottomTweener = TweenerOf(gameObject(), "BottomSlider");
    if (!m_BottomTweener) Log::LogError("can not find the BottomSlider gameObject.");
    m_TopTweener = TweenerOf(gameObject(), "TopSlider");
    if (!m_TopTweener) Log::LogError("can not find the TopSlider gameObject.");
    InitValueInstance(1.0f);
}

float DualSlider::value() {
    HOTFIX_FN(DualSlider, get_value, 0);
    return targetValue;
}

// Unlike SetValue this neither clamps the ratio nor needs both bars.
void DualSlider::InitValueInstance(float ratio) {
    HOTFIX_VOID(DualSlider, InitValueInstance, 0, ratio);
    // A missing bar is skipped: its error was logged at creation.
    if (m_TopTweener) m_TopTweener->To(-1.0f, ratio, ratio);
    if (m_BottomTweener) m_BottomTweener->To(-1.0f, ratio, ratio);
    targetValue = ratio;
}

void DualSlider::SetValue(float ratio) {
    HOTFIX_VOID(DualSlider, SetValue, 0, ratio);
    ratio = engine::Mathf::Clamp01(ratio);
    // Returning here leaves targetValue alone, so value() keeps the last ratio.
    if (!m_TopTweener || !m_BottomTweener) {
        Log::LogError("Can not find the objects.");
        return;
    }
    // From 0.3 to 0.8 the bottom bar jumps and the top one runs from its present position, so a
    // change in mid-move continues from there. An equal ratio starts nothing new on either bar.
    if (ratio > targetValue) {
        m_BottomTweener->To(-1.0f, ratio, ratio);
        m_TopTweener->To(duration, m_TopTweener->CurrentVlaue(), ratio);
    } else if (ratio < targetValue) {
        m_TopTweener->To(-1.0f, ratio, ratio);
        m_BottomTweener->To(duration, m_BottomTweener->CurrentVlaue(), ratio);
    }
    UpdateEnabled();
    targetValue = ratio;
}

void DualSlider::SetEase(tweener::Ease ease) {
    HOTFIX_VOID(DualSlider, SetEase, 0, ease);
    if (m_TopTweener) m_TopTweener->SetEase(ease);
    if (m_BottomTweener) m_BottomTweener->SetEase(ease);
}

void DualSlider::SetValueChangedCallback(Delegate<void()> callback) {
    HOTFIX_VOID(DualSlider, SetValueChangedCallback, 0, callback);
    onValueChangedCallback = std::move(callback);
}

// Goes by the tweeners' enabled flags; a missing bar counts as finished, so Update is not kept
// running for it.
bool DualSlider::Finished() {
    HOTFIX_FN(DualSlider, Finished, 0);
    if (!m_TopTweener || !m_BottomTweener) return true;
    return !m_TopTweener->enabled() && !m_BottomTweener->enabled();
}

void DualSlider::Reset() { HOTFIX_VOID(DualSlider, Reset, 0); }

engine::Slider* DualSlider::TopSlider() {
    HOTFIX_FN(DualSlider, get_TopSlider, 0);
    return m_TopTweener ? m_TopTweener->slider() : nullptr;
}

engine::Slider* DualSlider::BottomSlider() {
    HOTFIX_FN(DualSlider, get_BottomSlider, 0);
    return m_BottomTweener ? m_BottomTweener->slider() : nullptr;
}

void DualSlider::Update() {
    HOTFIX_VOID(DualSlider, Update, 0);
    // Comes before the callback, yet the frame that disables the component still reports.
    UpdateEnabled();
    Global::SafelyInvoke(onValueChangedCallback);
}

void DualSlider::UpdateEnabled() {
    HOTFIX_VOID(DualSlider, UpdateEnabled, 0);
    SetEnabled(!Finished());
}

}  // namespace client
