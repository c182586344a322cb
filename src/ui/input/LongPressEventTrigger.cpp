/*
 * Tracks one press at a time from pointer events and times it in Update. OnPointerDown starts the
 * press, Update reports the hold once, and release, exit and disabling all finish in EndPress. The
 * pointer id is kept from the start of the press because Update and OnDisable receive no event to
 * read it from.
 */
#include "ui/input/LongPressEventTrigger.h"

#include "core/Hotfix.h"
#include "core/global/Global.h"
#include "engine/base/Time.h"
#include "engine/input/EventData.h"
#include "engine/scene/ComponentFactory.h"

namespace client {

LongPressEventTrigger::LongPressEventTrigger() { HOTFIX_CTOR(LongPressEventTrigger, 0); }

void LongPressEventTrigger::RegisterComponent() {
    HOTFIX_STATIC_VOID(LongPressEventTrigger, RegisterComponent, 0);
    engine::ComponentFactory::Register<LongPressEventTrigger>("LongPressEventTrigger")
        .Field("durationThreshold", &LongPressEventTrigger::durationThreshold);
}

void LongPressEventTrigger::OnPointerDown(engine::PointerEventData& data) {
    HOTFIX_VOID(LongPressEventTrigger, OnPointerDown, 0, data);
    isPointerDown = true;
    // Cleared here and not in EndPress, so IsLongPressed still answers for the last press after
    // its release.
    longPressTriggered = false;
    timePressStarted = engine::Time::time();
    pointerId = data.pointerId;
}

void LongPressEventTrigger::OnPointerUp(engine::PointerEventData& data) {
    HOTFIX_VOID(LongPressEventTrigger, OnPointerUp, 0, data);
    EndPress();
}

void LongPressEventTrigger::OnPointerExit(engine::PointerEventData& data) {
    HOTFIX_VOID(LongPressEventTrigger, OnPointerExit, 0, data);
    EndPress();
}

bool LongPressEventTrigger::IsPressing() {
    HOTFIX_FN(LongPressEventTrigger, IsPressing, 0);
    return isPointerDown;
}

bool LongPressEventTrigger::IsLongPressed() {
    HOTFIX_FN(LongPressEventTrigger, IsLongPressed, 0);
    return longPressTriggered;
}

void LongPressEventTrigger::Update() {
    HOTFIX_VOID(LongPressEventTrigger, Update, 0);
    if (!isPointerDown || longPressTriggered) return;
    // With the threshold at 1, a press at 20.0 reports in the first Update at 21.0 or later.
    if (engine::Time::time() - timePressStarted < durationThreshold) return;
    longPressTriggered = true;
    if (mEventCallback) Global::SafelyInvoke(mEventCallback, pointerId);
}

void LongPressEventTrigger::OnDisable() {
    HOTFIX_VOID(LongPressEventTrigger, OnDisable, 0);
    // A hidden object gets no release: its press ends here.
    EndPress();
}

void LongPressEventTrigger::EndPress() {
    HOTFIX_VOID(LongPressEventTrigger, EndPress, 0);
    // Release and exit can both arrive for one press; only the first gets past this.
    if (!isPointerDown) return;
    // Cleared before the callback: if that disables the object, OnDisable comes back here and must
    // not report again.
    isPointerDown = false;
    if (mExitCallback) Global::SafelyInvoke(mExitCallback, pointerId);
}

}  // namespace client
