/*
 * Sends left clicks and submits through one check to the onClick listeners; a submit also shows
 * the pressed look for one fade.
 */
#include "engine/ui/Button.h"

#include "engine/base/Time.h"
#include "engine/scene/GameObject.h"

namespace engine {

void Button::Press() {
    if (!isActiveAndEnabled() || !IsInteractable()) return;
    onClick.Invoke();
}

void Button::OnPointerClick(PointerEventData& eventData) {
    if (eventData.button != InputButton::Left) return;
    Press();
}

void Button::OnSubmit(BaseEventData&) {
    Press();
    // Asked again, as a listener may just have turned the button off.
    if (!isActiveAndEnabled() || !IsInteractable()) return;
    // Looks pressed for one fade, then goes back to its state.
    DoStateTransition(SelectionState::Pressed, false);
    // The button is a parameter, not a capture: parameters are copied into the coroutine's frame,
    // while captures would die with the lambda.
    auto back = [](Button* self, float seconds) -> Routine {
        co_await WaitForSecondsRealtime(seconds);
        self->EvaluateAndTransitionToSelectionState();
    };
    StartCoroutine(back(this, colors().fadeDuration));
}

}  // namespace engine
