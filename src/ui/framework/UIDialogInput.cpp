// UIDialog: wiring the view's controls. Clicks go to the click component, pointer and drag events
// to the pointer listener, toggles to ToggleComp (the three through hooks: they sit above the
// framework), value changes and raw event-trigger entries to the engine's controls; every
// registration replaces what the control had for that event.
#include <string>

#include "core/Hotfix.h"
#include "core/Log.h"
#include "core/global/Global.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "ui/framework/UIDialog.h"
#include "ui/framework/UIManager.h"

namespace client {

namespace {

// Used when a pointer-down, pointer-up or begin-drag registration gets a dead object, so this text
// in the log does not by itself point to a click registration.
const std::string kClickNoObject = "RegisterButtonClick:  obj is Null";
// Used by both the end-drag registrations and RegisterLongPress, so a failed long press is logged
// under this text as well.
const std::string kEndDragNoObject = "RegisterEndDragEvent:  obj is Null";
// The areas are numbered from zero, so 5 covers the suffixes 0 to 4.
constexpr int kTapToCloseAreas = 5;

// A listener slot of (object, event) that calls a callback of the object alone.
UIDialog::PointerDelegate DropEvent(DelegateUtils::GameObjectDelegate callback) {
    // The lambda keeps its own copy of the callback, because the slot outlives the registering
    // call. The delegate returned is non-empty even when the callback is empty, so the emptiness
    // is only met inside SafelyInvoke when the event fires.
    return UIDialog::PointerDelegate(
        [callback](engine::GameObject* go, engine::PointerEventData*) { Global::SafelyInvoke(callback, go); });
}

// Whether the object is there to register with; the error text when it is not.
bool Present(engine::GameObject* go, const std::string& error) {
    if (engine::IsAlive(go)) return true;
    Log::LogError(error);
    return false;
}

}  // namespace

// ---------------------------------------------------------------- clicks

void UIDialog::RegisterButtonClick(engine::GameObject* go, DelegateUtils::GameObjectDelegate callback) {
    // The hook line is given the arguments as they arrived, so it has to stay ahead of any
    // std::move of the callback. The number tells overloads of one name apart: the four
    // RegisterButtonClick overloads use 0 to 3, and a new overload needs its own.
    HOTFIX_VOID(UIDialog, RegisterButtonClick, 0, go, callback);
    Global::RegisterButtonClick(go, std::move(callback), true);
}

void UIDialog::RegisterButtonClick(engine::GameObject* go, DelegateUtils::GameObjectDelegate callback, float intervalTime) {
    HOTFIX_VOID(UIDialog, RegisterButtonClick, 1, go, callback, intervalTime);
    Global::RegisterButtonClick(go, std::move(callback), intervalTime);
}

// Looks the control up by name and hands over to the object overload. A by-name call therefore
// passes two hook lines, number 2 here and then number 0.
void UIDialog::RegisterButtonClick(const std::string& name, DelegateUtils::GameObjectDelegate callback) {
    HOTFIX_VOID(UIDialog, RegisterButtonClick, 2, name, callback);
    engine::GameObject* go = GetItem(name);
    if (!go) {
        Log::LogError("Missing " + name);
        return;
    }
    RegisterButtonClick(go, std::move(callback));
}

// Same lookup as the overload without an interval, but it continues to the interval overload, so
// the hook numbers passed are 3 and then 1.
void UIDialog::RegisterButtonClick(const std::string& name, DelegateUtils::GameObjectDelegate callback, float intervalTime) {
    HOTFIX_VOID(UIDialog, RegisterButtonClick, 3, name, callback, intervalTime);
    engine::GameObject* go = GetItem(name);
    if (!go) {
        Log::LogError("Missing " + name);
        return;
    }
    RegisterButtonClick(go, std::move(callback), intervalTime);
}

void UIDialog::UnRegisterButtonClick(engine::GameObject* go, bool destroyImmediately) {
    HOTFIX_VOID(UIDialog, UnRegisterButtonClick, 0, go, destroyImmediately);
    if (!engine::IsAlive(go)) {
        Log::LogError("UnRegisterButtonClick:  obj is Null");
        return;
    }
    // Reached only with a live object; destroyImmediately goes to the hook unchanged.
    sRemoveClickHook(go, destroyImmediately);
}

// ---------------------------------------------------------------- pointer and drag events

void UIDialog::RegisterButtonPointerDown(engine::GameObject* go, DelegateUtils::GameObjectDelegate callback) {
    HOTFIX_VOID(UIDialog, RegisterButtonPointerDown, 0, go, callback);
    // The Down slot takes a callback of the object alone, so no DropEvent wrapper is needed here.
    // The Up and drag slots go through the other hook, which wants the event data too.
    if (Present(go, kClickNoObject)) sPointerObjectSlotHook(go, PointerSlot::Down, std::move(callback));
}

// Fills the same Up slot as RegisterPointerUpEvent, so on one object the two compete for a single
// slot and do not add up. RegisterTapToClose comes through here as well.
void UIDialog::RegisterButtonPointerUp(engine::GameObject* go, DelegateUtils::GameObjectDelegate callback) {
    HOTFIX_VOID(UIDialog, RegisterButtonPointerUp, 0, go, callback);
    if (Present(go, kClickNoObject)) sPointerEventSlotHook(go, PointerSlot::Up, DropEvent(std::move(callback)));
}

void UIDialog::RegisterLongPress(engine::GameObject* go, DelegateUtils::GameObjectDelegate callback) {
    HOTFIX_VOID(UIDialog, RegisterLongPress, 0, go, callback);
    if (Present(go, kEndDragNoObject)) sPointerObjectSlotHook(go, PointerSlot::Press, std::move(callback));
}

void UIDialog::RegisterBeginDragEvent(engine::GameObject* go, DelegateUtils::GameObjectDelegate callback) {
    HOTFIX_VOID(UIDialog, RegisterBeginDragEvent, 0, go, callback);
    if (Present(go, kClickNoObject)) sPointerEventSlotHook(go, PointerSlot::BeginDrag, DropEvent(std::move(callback)));
}

void UIDialog::RegisterEndDragEvent(engine::GameObject* go, DelegateUtils::GameObjectDelegate callback) {
    HOTFIX_VOID(UIDialog, RegisterEndDragEvent, 0, go, callback);
    if (Present(go, kEndDragNoObject)) sPointerEventSlotHook(go, PointerSlot::EndDrag, DropEvent(std::move(callback)));
}

// For callers that need the pointer data. It shares the BeginDrag slot with the object-only
// overload, but the delegate goes in unwrapped, so an empty one reaches the hook as empty.
void UIDialog::RegisterBeginDragEvent(engine::GameObject* go, PointerDelegate callback) {
    HOTFIX_VOID(UIDialog, RegisterBeginDragEvent, 1, go, callback);
    if (Present(go, kClickNoObject)) sPointerEventSlotHook(go, PointerSlot::BeginDrag, std::move(callback));
}

void UIDialog::RegisterEndDragEvent(engine::GameObject* go, PointerDelegate callback) {
    HOTFIX_VOID(UIDialog, RegisterEndDragEvent, 1, go, callback);
    if (Present(go, kEndDragNoObject)) sPointerEventSlotHook(go, PointerSlot::EndDrag, std::move(callback));
}

void UIDialog::RegisterOnDragEvent(engine::GameObject* go, PointerDelegate callback) {
    HOTFIX_VOID(UIDialog, RegisterOnDragEvent, 0, go, callback);
    if (Present(go, "RegisterOnDragEvent: obj is null")) sPointerEventSlotHook(go, PointerSlot::Drag, std::move(callback));
}

void UIDialog::RegisterPointerUpEvent(engine::GameObject* go, PointerDelegate callback) {
    HOTFIX_VOID(UIDialog, RegisterPointerUpEvent, 0, go, callback);
    if (Present(go, "RegisterPointerUpEvent : obj is null"))
        sPointerEventSlotHook(go, PointerSlot::Up, std::move(callback));
}

// The lookup result is tested for null only; the object overload then makes the liveness check
// through Present before it touches the slot.
void UIDialog::RegisterBeginDragEvent(const std::string& name, DelegateUtils::GameObjectDelegate callback) {
    HOTFIX_VOID(UIDialog, RegisterBeginDragEvent, 2, name, callback);
    engine::GameObject* go = GetItem(name);
    if (!go) {
        Log::LogError("Missing " + name);
        return;
    }
    RegisterBeginDragEvent(go, std::move(callback));
}

void UIDialog::RegisterEndDragEvent(const std::string& name, DelegateUtils::GameObjectDelegate callback) {
    HOTFIX_VOID(UIDialog, RegisterEndDragEvent, 2, name, callback);
    engine::GameObject* go = GetItem(name);
    if (!go) {
        Log::LogError("Missing " + name);
        return;
    }
    RegisterEndDragEvent(go, std::move(callback));
}

// ---------------------------------------------------------------- value changes

void UIDialog::RegisterSliderValueChanged(engine::GameObject* go, DelegateUtils::FloatDelegate callback) {
    HOTFIX_VOID(UIDialog, RegisterSliderValueChanged, 0, go, callback);
    if (!engine::IsAlive(go)) {
        Log::LogError("RegisterSliderValueChange:  obj is Null");
        return;
    }
    // This runs before the callback is tested, so even a clearing call gives the object a Slider
    // if it had none.
    engine::Slider* slider = Global::AddComponentIfNotExist<engine::Slider>(go);
    if (!callback) {
        slider->onValueChanged.RemoveAllListeners();
        return;
    }
    // A fresh event object drops whatever the old one held, which leaves the listener added next
    // as the only one.
    slider->onValueChanged = engine::Slider::SliderEvent();
    slider->onValueChanged.AddListener([callback](float value) { Global::SafelyInvoke(callback, value); });
}

void UIDialog::RegisterToggleValueChanged(engine::GameObject* go, DelegateUtils::BoolDelegate callback) {
    HOTFIX_VOID(UIDialog, RegisterToggleValueChanged, 0, go, callback);
    Global::RegisterToggleValueChanged(go, std::move(callback));
}

void UIDialog::UnRegisterToggleValueChanged(engine::GameObject* go) {
    HOTFIX_VOID(UIDialog, UnRegisterToggleValueChanged, 0, go);
    Global::UnRegisterToggleValueChanged(go);
}

// An empty callback is not singled out: the old listeners still go, and a listener that passes the
// empty callback to SafelyInvoke takes their place.
void UIDialog::RegisterScrollRectValueChanged(engine::GameObject* go, Delegate<void(engine::Vector2)> callback) {
    HOTFIX_VOID(UIDialog, RegisterScrollRectValueChanged, 0, go, callback);
    if (!engine::IsAlive(go)) {
        Log::LogError("RegisterScrollRectValueChange:  obj is Null");
        return;
    }
    engine::ScrollRect* scroll = Global::AddComponentIfNotExist<engine::ScrollRect>(go);
    scroll->onValueChanged.RemoveAllListeners();
    scroll->onValueChanged = engine::ScrollRect::ScrollRectEvent();
    scroll->onValueChanged.AddListener([callback](engine::Vector2 value) { Global::SafelyInvoke(callback, value); });
}

// ---------------------------------------------------------------- raw event-trigger entries

void UIDialog::RegisterEvent(const std::string& name, int32_t eventKind, Delegate<void(engine::BaseEventData*)> callback) {
    HOTFIX_VOID(UIDialog, RegisterEvent, 0, name, eventKind, callback);
    // An empty callback adds no entry and removes none; taking entries away is the job of
    // RemoveEvent.
    if (!callback) return;
    engine::EventTrigger::Entry entry;
    entry.eventID = static_cast<engine::EventTriggerType>(eventKind);
    // The trigger delivers the event data by reference while the callback takes a pointer, so the
    // address is passed on and is never null. The data belongs to the caller of the listener.
    entry.callback.AddListener([callback](engine::BaseEventData& data) { Global::SafelyInvoke(callback, &data); });
    RegisterEventTriger(name, std::move(entry));
}

void UIDialog::RegisterEventTriger(const std::string& name, engine::EventTrigger::Entry entry) {
    HOTFIX_VOID(UIDialog, RegisterEventTriger, 0, name, entry);
    engine::GameObject* go = GetItem(name);
    if (!go) return;
    // The entry is appended and the list is not searched for the same kind. Registering one name
    // and kind twice leaves two entries, and both stay until RemoveEvent is called for that kind.
    Global::AddComponentIfNotExist<engine::EventTrigger>(go)->triggers.push_back(std::move(entry));
}

void UIDialog::RemoveEvent(const std::string& name, int32_t eventKind) {
    HOTFIX_VOID(UIDialog, RemoveEvent, 0, name, eventKind);
    engine::GameObject* go = GetItem(name);
    if (!go) return;
    // A plain lookup, so that removing from an object without an EventTrigger does not create one.
    engine::EventTrigger* trigger = go->GetComponent<engine::EventTrigger>();
    if (!trigger) return;
    auto kind = static_cast<engine::EventTriggerType>(eventKind);
    // Erases every entry of this kind, including entries that were not added through
    // RegisterEvent. Entries of other kinds and the component itself stay.
    std::erase_if(trigger->triggers, [kind](const engine::EventTrigger::Entry& e) { return e.eventID == kind; });
}

// ---------------------------------------------------------------- tap to close

void UIDialog::RegisterTapToClose() {
    HOTFIX_VOID(UIDialog, RegisterTapToClose, 0);
    for (int i = 0; i < kTapToCloseAreas; ++i) {
        std::string name = "tap_to_close_" + std::to_string(i);
        // A missing number is skipped and does not end the loop: a view with only tap_to_close_0
        // and tap_to_close_3 gets both registered. Asking HasItem first keeps absent areas out of
        // the registration path, where they would be logged as errors.
        if (!HasItem(name)) continue;
        RegisterButtonPointerUp(GetItem(name), DelegateUtils::GameObjectDelegate::Method(this, &UIDialog::OnClickTapToCloseBtn));
    }
}

void UIDialog::OnClickTapToCloseBtn(engine::GameObject* go) {
    HOTFIX_VOID(UIDialog, OnClickTapToCloseBtn, 0, go);
    // An object that has died or sits at the top of the hierarchy, without a parent, does not
    // close the window.
    if (!engine::IsAlive(go) || !go->transform()->parent()) return;
    UIManager::GetInstance()->Close(mWindowName);
}

// ---------------------------------------------------------------- state of buttons and toggles

void UIDialog::SetButtonState(engine::GameObject* go, bool state) {
    HOTFIX_VOID(UIDialog, SetButtonState, 0, go, state);
    if (!engine::IsAlive(go)) {
        Log::LogError("Button Object is NULL!!!");
        return;
    }
    engine::Button* button = go->GetComponent<engine::Button>();
    if (!button) {
        Log::LogError("Can not Find Button Component in the object!!!");
        return;
    }
    if (!state)
        button->SetInteractable(true);
    else if (button->interactable())
        button->SetInteractable(false);
}

// A dead object is ignored without a log line, unlike in SetButtonState.
void UIDialog::SetButtonInteractable(engine::GameObject* go, bool flag) {
    HOTFIX_VOID(UIDialog, SetButtonInteractable, 0, go, flag);
    if (engine::IsAlive(go)) Global::SetButtonInteractable(go, flag);
}

// Forwards to the same Global call as SetButtonInteractable but without the liveness test, so a
// dead object is passed on to Global.
void UIDialog::SetButtonEnable(engine::GameObject* go, bool flag) {
    HOTFIX_VOID(UIDialog, SetButtonEnable, 0, go, flag);
    Global::SetButtonInteractable(go, flag);
}

void UIDialog::SetToggleInteractable(engine::GameObject* go, bool flag) {
    HOTFIX_VOID(UIDialog, SetToggleInteractable, 0, go, flag);
    if (!engine::IsAlive(go)) {
        Log::LogError("obj is NULL!!!");
        return;
    }
    engine::Toggle* toggle = go->GetComponent<engine::Toggle>();
    if (!toggle) {
        Log::LogError("Toggle can not Find in the Obj!!!");
        return;
    }
    toggle->SetInteractable(flag);
}

// Changes whether the toggle is on, not whether the user can operate it; SetToggleInteractable
// does the latter.
void UIDialog::SetToggleEnable(engine::GameObject* go, bool flag) {
    HOTFIX_VOID(UIDialog, SetToggleEnable, 0, go, flag);
    if (!engine::IsAlive(go)) {
        Log::LogError("obj is NULL!!!");
        return;
    }
    engine::Toggle* toggle = go->GetComponent<engine::Toggle>();
    if (!toggle) {
        Log::LogError("Toggle can not Find in the Obj!!!");
        return;
    }
    toggle->SetIsOn(flag);
}

// Turns on the toggle found by name under root. True means the toggle was found and set, even if
// it was on already. A dead root or an empty name gives false silently, while a missing object or
// Toggle is logged first.
bool UIDialog::SetToggleActive(engine::GameObject* root, const std::string& name) {
    HOTFIX_FN(UIDialog, SetToggleActive, 0, root, name);
    if (!engine::IsAlive(root) || name.empty()) return false;
    engine::GameObject* go = GetItem(root, name);
    if (!go) {
        Log::LogError("Can not find " + name);
        return false;
    }
    engine::Toggle* toggle = GetComponent<engine::Toggle>(go);
    if (!toggle) {
        Log::LogError("can not find Toggle!!!");
        return false;
    }
    toggle->SetIsOn(true);
    return true;
}

void UIDialog::SetAllTogglesOff(engine::GameObject* go) {
    HOTFIX_VOID(UIDialog, SetAllTogglesOff, 0, go);
    if (!engine::IsAlive(go)) {
        Log::LogError("SetAllTogglesOff parameter is NULL!!!");
        return;
    }
    engine::ToggleGroup* group = GetComponent<engine::ToggleGroup>(go);
    if (!group) {
        Log::LogError("Can not find ToggleGroup in the " + go->name());
        return;
    }
    // The group is touched only if some toggle in it is on.
    if (group->AnyTogglesOn()) group->SetAllTogglesOff();
}

// ---------------------------------------------------------------- selectable transitions

void UIDialog::TriggerAnimation(engine::Animator* animator, const engine::AnimationTriggers& triggers,
                                const std::string& triggerName) {
    HOTFIX_VOID(UIDialog, TriggerAnimation, 0, animator, triggers, triggerName);
    // Without a live, enabled animator that has a controller, or without a trigger name, there is
    // nothing to play and the call does nothing.
    if (!engine::IsAlive(animator) || !animator->isActiveAndEnabled() || !animator->runtimeAnimatorController() ||
        triggerName.empty())
        return;
    // A trigger stays set until a transition consumes it, so leftovers from earlier states are
    // cleared before the new one is set. The order matters because triggerName may be one of these
    // four: setting it first would let the reset wipe it out.
    animator->ResetTrigger(triggers.normalTrigger);
    animator->ResetTrigger(triggers.pressedTrigger);
    animator->ResetTrigger(triggers.highlightedTrigger);
    animator->ResetTrigger(triggers.disabledTrigger);
    animator->SetTrigger(triggerName);
}

void UIDialog::DoSpriteSwap(engine::Image* image, std::shared_ptr<engine::Sprite> sprite) {
    HOTFIX_VOID(UIDialog, DoSpriteSwap, 0, image, sprite);
    // Only the image is checked; a null sprite is passed on as it is.
    if (engine::IsAlive(image)) image->SetOverrideSprite(std::move(sprite));
}

void UIDialog::StartColorTween(engine::Graphic* graphic, const engine::ColorBlock& colors, engine::Color target,
                               bool instant) {
    HOTFIX_VOID(UIDialog, StartColorTween, 0, graphic, colors, target, instant);
    // The target colour is chosen by the caller, and only the duration is read from the colour
    // block. With a fadeDuration of 0.1, a normal call fades over 0.1 and an instant one over 0.
    if (engine::IsAlive(graphic)) graphic->CrossFadeColor(target, instant ? 0.0f : colors.fadeDuration, true, true);
}

}  // namespace client
