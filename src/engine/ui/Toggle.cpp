/*
 * Switches a two-state control on pointer or submit input, fades its graphic to match and reports
 * the new value. Changes of value go through Set, which consults the group before showing and
 * reporting the result. Membership in the group's list follows enabling and disabling, while the
 * reference to the group stays.
 */
#include "engine/ui/Toggle.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/ToggleGroup.h"

namespace engine {

void Toggle::SetGroup(ToggleGroup* group) { SetToggleGroup(group, true); }

void Toggle::SetGraphic(Graphic* graphic) {
    mGraphic = Ref<Graphic>(graphic);
    PlayEffect(true);
}

// OnEnable passes setMember = false to register again with the group already held.
void Toggle::SetToggleGroup(ToggleGroup* group, bool setMember) {
    if (ToggleGroup* old = mGroup.get()) old->UnregisterToggle(this);
    if (setMember) mGroup = Ref<ToggleGroup>(group);
    if (group && isActiveAndEnabled()) group->RegisterToggle(this);
    if (group && mIsOn && isActiveAndEnabled()) group->NotifyToggleOn(this);
}

void Toggle::Set(bool value, bool sendCallback) {
    // Also ends the mutual calls between Set and the group's NotifyToggleOn.
    if (mIsOn == value) return;
    mIsOn = value;
    ToggleGroup* g = mGroup.get();
    if (g && g->isActiveAndEnabled() && isActiveAndEnabled()) {
        // mIsOn already holds the new value, so AnyTogglesOn does not count this toggle when it
        // goes off; if no other is on, it goes back on.
        if (mIsOn || (!g->AnyTogglesOn() && !g->allowSwitchOff())) {
            mIsOn = true;
            g->NotifyToggleOn(this, sendCallback);
        }
    }
    PlayEffect(mTransition == ToggleTransition::None);
    if (sendCallback) onValueChanged.Invoke(mIsOn);
}

void Toggle::PlayEffect(bool instant) {
    Graphic* g = mGraphic.get();
    if (!g) return;
    g->CrossFadeAlpha(mIsOn ? 1.0f : 0.0f, instant ? 0.0f : 0.1f, true);
}

void Toggle::InternalToggle() {
    if (!isActiveAndEnabled() || !IsInteractable()) return;
    SetIsOn(!mIsOn);
}

void Toggle::OnPointerClick(PointerEventData& eventData) {
    if (eventData.button != InputButton::Left) return;
    InternalToggle();
}

void Toggle::OnSubmit(BaseEventData&) { InternalToggle(); }

void Toggle::OnEnable() {
    Selectable::OnEnable();
    SetToggleGroup(mGroup.get(), false);
    PlayEffect(true);
}

void Toggle::OnDisable() {
    if (ToggleGroup* g = mGroup.get()) g->UnregisterToggle(this);
    Selectable::OnDisable();
}

void Toggle::OnDestroy() {
    if (ToggleGroup* g = mGroup.get()) g->UnregisterToggle(this);
}

}  // namespace engine
