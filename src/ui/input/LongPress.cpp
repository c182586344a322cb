/*
 * Turns pointer callbacks into a timed hold that steps a number. OnPressDown only stamps
 * pressStartTime; Update turns the stamp into a hold and then does the stepping, and OnRelease
 * ends either stage. TriggerStep and RestoreClick bracket a hold by taking and returning the click
 * callback, with CancelStep choosing when it returns.
 */
#include "ui/input/LongPress.h"

#include <algorithm>

#include "core/Hotfix.h"
#include "core/global/Global.h"
#include "engine/base/Time.h"
#include "engine/scene/ComponentFactory.h"
#include "ui/input/EventTriggerClick.h"
#include "ui/input/EventTriggerListener.h"

namespace client {

LongPress::LongPress() { HOTFIX_CTOR(LongPress, 0); }

void LongPress::RegisterComponent() {
    HOTFIX_STATIC_VOID(LongPress, RegisterComponent, 0);
    engine::ComponentFactory::Register<LongPress>("LongPress");
}

void LongPress::SetParams(ParamsDelegate getParams, ValueDelegate onValueChange,
                          DelegateUtils::GameObjectDelegate onLongPressTriggered,
                          DelegateUtils::GameObjectDelegate onLongPressCanceled) {
    HOTFIX_VOID(LongPress, SetParams, 0, getParams, onValueChange, onLongPressTriggered, onLongPressCanceled);
    Reset();
    GetParams = std::move(getParams);
    OnValueChange = std::move(onValueChange);
    OnLongPressTriggered = std::move(onLongPressTriggered);
    OnLongPressCanceled = std::move(onLongPressCanceled);
}

// Leaves the callbacks and backupOnclick alone: OnRelease resets right after CancelStep, while the
// delayed RestoreClick still needs them.
void LongPress::Reset() {
    HOTFIX_VOID(LongPress, Reset, 0);
    toValue = currentValue = fromValue = stepValue = 0;
    isHolding = false;
    pressStartTime = -1;
    lastStepTime = 0;
}

void LongPress::Awake() {
    HOTFIX_VOID(LongPress, Awake, 0);
    EventTriggerListener* listener = EventTriggerListener::GetEventTrigger(gameObject());
    listener->onDown = DelegateUtils::GameObjectDelegate::Bind(this, [this](engine::GameObject* go) { OnPressDown(go); });
    listener->onUp = EventTriggerListener::PointerDelegate::Bind(
        this, [this](engine::GameObject* go, engine::PointerEventData* data) { OnRelease(go, data); });
    listener->onExit = DelegateUtils::GameObjectDelegate::Bind(this, [this](engine::GameObject* go) { OnRelease(go); });
}

void LongPress::Update() {
    HOTFIX_VOID(LongPress, Update, 0);
    float t = engine::Time::timeSinceLevelLoad();
    // A press at scene time 0 counts: -1 alone means "no press".
    if (!isHolding && pressStartTime >= 0) {
        // A press at 10.0 becomes a hold in the first frame later than 10.5.
        if (t - pressStartTime > holdTime) {
            isHolding = true;
            TriggerStep();
            // Asked anew for each hold, after OnLongPressTriggered. Without an answer the values
            // keep the zeros from Reset, so the steps change and report nothing.
            if (GetParams) {
                if (auto params = Global::SafelyInvoke(GetParams)) std::tie(fromValue, toValue, stepValue) = *params;
            }
            currentValue = fromValue;
        }
        // The first step waits for the next Update but not for stepTime: lastStepTime is still 0
        // from Reset and t is already past 0.5.
        return;
    }
    if (!isHolding || t - lastStepTime <= stepTime) return;
    // Counts from this frame, so a slow frame gives one step and no catching up.
    lastStepTime = t;
    int32_t old = currentValue;
    currentValue += stepValue;
    bool beyond = (currentValue < fromValue && currentValue < toValue) || (currentValue > fromValue && currentValue > toValue);
    // From 1 to 10 by 4 the value goes 5, 9, then 13, which is cut to 10 and reported; the next 14
    // is cut to 10 again and, being unchanged, is not reported. A negative step stops at the lower
    // bound in the same way.
    if (beyond) currentValue = stepValue > 0 ? std::max(fromValue, toValue) : std::min(fromValue, toValue);
    if (OnValueChange && currentValue != old) Global::SafelyInvoke(OnValueChange, gameObject(), currentValue);
}

void LongPress::OnPressDown(engine::GameObject* go) {
    HOTFIX_VOID(LongPress, OnPressDown, 0, go);
    pressStartTime = engine::Time::timeSinceLevelLoad();
}

void LongPress::OnRelease(engine::GameObject* go) {
    HOTFIX_VOID(LongPress, OnRelease, 0, go);
    // Must come before Reset, which clears isHolding. Leaving the object ends the press too, so a
    // release that follows finds no hold and cancels nothing twice.
    if (isHolding) CancelStep();
    Reset();
}

void LongPress::OnRelease(engine::GameObject* go, engine::PointerEventData* data) {
    HOTFIX_VOID(LongPress, OnRelease, 1, go, data);
    OnRelease(go);
}

void LongPress::TriggerStep() {
    HOTFIX_VOID(LongPress, TriggerStep, 0);
    if (EventTriggerClick* click = GetComponent<EventTriggerClick>()) {
        backupOnclick = click->onClick;
        click->onClick = nullptr;
    }
    if (OnLongPressTriggered) Global::SafelyInvoke(OnLongPressTriggered, gameObject());
}

void LongPress::CancelStep() {
    HOTFIX_VOID(LongPress, CancelStep, 0);
    // The click of this release comes later in the same frame and must find no callback. An
    // inactive object runs no routine, so its callback comes back at once.
    if (!gameObject()->activeInHierarchy()) {
        RestoreClick();
        return;
    }
    // The object is passed as a parameter because the coroutine keeps its parameters, while a
    // capture would die with the temporary lambda at the first wait.
    StartCoroutine([](LongPress* self) -> engine::Routine {
        co_await engine::WaitForEndOfFrame();
        self->RestoreClick();
    }(this));
}

void LongPress::RestoreClick() {
    HOTFIX_VOID(LongPress, RestoreClick, 0);
    // The click callback is back before OnLongPressCanceled runs, so that callback already finds
    // it in place.
    if (EventTriggerClick* click = GetComponent<EventTriggerClick>()) click->onClick = backupOnclick;
    if (OnLongPressCanceled) Global::SafelyInvoke(OnLongPressCanceled, gameObject());
}

}  // namespace client
