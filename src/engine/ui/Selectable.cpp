/*
 * Turns pointer, selection and enable events into one of five looks. The handlers record three
 * flags (pointer inside, pointer down, selected), currentSelectionState ranks them into a single
 * state, and DoStateTransition shows that state as a tint, a sprite or an animator trigger.
 * Handlers and look setters get there through EvaluateAndTransitionToSelectionState, which does
 * nothing while the control is inactive; OnEnable calls DoStateTransition itself to show the state
 * at once. Enabled controls also sit in one shared list, kept by OnEnable and OnDisable.
 */
#include "engine/ui/Selectable.h"

#include <algorithm>

#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/input/EventSystem.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"

namespace engine {

namespace {
// Allocated on first use and never deleted, so a control disabled during static destruction can
// still erase itself.
std::vector<Selectable*>& SelectableAll() {
    static auto* all = new std::vector<Selectable*>;
    return *all;
}

// Scales alpha too and does not clamp: a multiplier of 2 turns an alpha of 0.5 into 1.
Color SelectableTimes(const Color& c, float k) { return {c.r * k, c.g * k, c.b * k, c.a * k}; }

// False as well when there is no controller or state machine, or when the name belongs to a
// parameter of another type. Callers ask this first, so a controller may define just some of the
// triggers.
bool HasTrigger(const Animator* a, const std::string& name) {
    auto controller = a->runtimeAnimatorController();
    const AnimatorController* machine = controller ? controller->stateMachine() : nullptr;
    if (!machine) return false;
    for (const auto& p : machine->parameters())
        if (p.name == name && p.type == AnimatorControllerParameterType::Trigger) return true;
    return false;
}
}  // namespace

// The live list, not a copy: enabling or disabling a control while iterating over it can
// invalidate the iterators.
const std::vector<Selectable*>& Selectable::allSelectables() { return SelectableAll(); }

void Selectable::SetInteractable(bool value) {
    if (mInteractable == value) return;
    mInteractable = value;
    // mInteractable is already false here, so a state evaluated while the selection is being
    // dropped comes out as Disabled.
    if (!value && EventSystem::current()->currentSelectedGameObject() == gameObject())
        EventSystem::current()->SetSelectedGameObject(nullptr);
    EvaluateAndTransitionToSelectionState();
}

void Selectable::SetTransition(Transition t) {
    mTransition = t;
    EvaluateAndTransitionToSelectionState();
}

void Selectable::SetColors(const ColorBlock& colors) {
    mColors = colors;
    EvaluateAndTransitionToSelectionState();
}

void Selectable::SetSpriteState(const SpriteState& state) {
    mSpriteState = state;
    EvaluateAndTransitionToSelectionState();
}

void Selectable::SetTargetGraphic(Graphic* graphic) {
    mTargetGraphic = Ref<Graphic>(graphic);
    EvaluateAndTransitionToSelectionState();
}

Image* Selectable::image() const { return dynamic_cast<Image*>(mTargetGraphic.get()); }
Animator* Selectable::animator() const { return GetComponent<Animator>(); }

bool Selectable::IsInteractable() const { return mInteractable && CanvasGroup::AllowsInteraction(gameObject()); }

bool Selectable::IsPressed() const { return isActiveAndEnabled() && IsInteractable() && mPointerDown; }
bool Selectable::IsDisabled() const { return !IsInteractable(); }
// Ignores the selection: a selected control under the pointer is highlighted here, while
// currentSelectionState gives Selected.
bool Selectable::IsHighlighted() const { return isActiveAndEnabled() && IsInteractable() && mPointerInside && !mPointerDown; }

// The order of the tests is the priority. A selected control held down shows Pressed, and after
// the release it shows Selected even with the pointer still over it.
Selectable::SelectionState Selectable::currentSelectionState() const {
    if (!IsInteractable()) return SelectionState::Disabled;
    if (mPointerDown) return SelectionState::Pressed;
    if (mHasSelection) return SelectionState::Selected;
    if (mPointerInside) return SelectionState::Highlighted;
    return SelectionState::Normal;
}

void Selectable::Select() {
    EventSystem* es = EventSystem::current();
    // A request made while a selection is under way is dropped, not queued.
    if (es->alreadySelecting()) return;
    es->SetSelectedGameObject(gameObject());
}

void Selectable::OnPointerDown(PointerEventData& eventData) {
    if (eventData.button != InputButton::Left) return;
    if (IsInteractable() && mNavigation.mode != Navigation::Mode::None)
        EventSystem::current()->SetSelectedGameObject(gameObject(), eventData);
    // Recorded even when the control takes no input. The look stays Disabled because that is
    // tested first, but it becomes Pressed if input is allowed again, and the state evaluated,
    // before the release.
    mPointerDown = true;
    EvaluateAndTransitionToSelectionState();
}

void Selectable::OnPointerUp(PointerEventData& eventData) {
    if (eventData.button != InputButton::Left) return;
    mPointerDown = false;
    EvaluateAndTransitionToSelectionState();
}

void Selectable::OnPointerEnter(PointerEventData&) {
    mPointerInside = true;
    EvaluateAndTransitionToSelectionState();
}

void Selectable::OnPointerExit(PointerEventData&) {
    mPointerInside = false;
    EvaluateAndTransitionToSelectionState();
}

void Selectable::OnSelect(BaseEventData&) {
    mHasSelection = true;
    EvaluateAndTransitionToSelectionState();
}

void Selectable::OnDeselect(BaseEventData&) {
    mHasSelection = false;
    EvaluateAndTransitionToSelectionState();
}

void Selectable::Awake() {
    // A graphic assigned beforehand is kept; the one on the same object is just the fallback.
    if (!mTargetGraphic) mTargetGraphic = Ref<Graphic>(GetComponent<Graphic>());
}

void Selectable::OnEnable() {
    // Guards against a second entry in the list if OnEnable runs again without an OnDisable
    // between.
    if (!mRegistered) {
        SelectableAll().push_back(this);
        mRegistered = true;
    }
    // Disabling cleared the flag, but the event system may still hold this object as selected, so
    // the flag is read back from there. An earlier press is not carried over.
    if (EventSystem::current()->currentSelectedGameObject() == gameObject()) mHasSelection = true;
    mPointerDown = false;
    DoStateTransition(currentSelectionState(), true);
}

void Selectable::OnDisable() {
    std::erase(SelectableAll(), this);
    mRegistered = false;
    InstantClearState();
}

void Selectable::InstantClearState() {
    // The look is reset here and not through DoStateTransition, which returns early once the
    // object is inactive. ColorTint goes back to white, not to normalColor, and with no fade.
    mPointerInside = mPointerDown = mHasSelection = false;
    switch (mTransition) {
        case Transition::ColorTint:
            if (Graphic* g = mTargetGraphic.get()) g->CrossFadeColor(Color::white(), 0, true, true);
            break;
        case Transition::SpriteSwap:
            if (Image* i = image()) i->SetOverrideSprite(nullptr);
            break;
        case Transition::Animation:
            if (Animator* a = animator(); a && a->isActiveAndEnabled() && HasTrigger(a, mTriggers.normalTrigger))
                a->SetTrigger(mTriggers.normalTrigger);
            break;
        case Transition::None: break;
    }
}

void Selectable::EvaluateAndTransitionToSelectionState() {
    // Changes made while inactive are only stored; OnEnable shows them later.
    if (!isActiveAndEnabled()) return;
    DoStateTransition(currentSelectionState(), false);
}

void Selectable::DoStateTransition(SelectionState state, bool instant) {
    if (!gameObject() || !gameObject()->activeInHierarchy()) return;
    Color tint;
    std::shared_ptr<Sprite> sprite;
    std::string trigger;
    switch (state) {
        // The sprite stays null for Normal, so SpriteSwap removes the override left by the
        // previous state.
        case SelectionState::Normal: tint = mColors.normalColor; trigger = mTriggers.normalTrigger; break;
        case SelectionState::Highlighted:
            tint = mColors.highlightedColor;
            sprite = mSpriteState.highlightedSprite;
            trigger = mTriggers.highlightedTrigger;
            break;
        case SelectionState::Pressed:
            tint = mColors.pressedColor;
            sprite = mSpriteState.pressedSprite;
            trigger = mTriggers.pressedTrigger;
            break;
        case SelectionState::Selected:
            tint = mColors.selectedColor;
            sprite = mSpriteState.selectedSprite;
            trigger = mTriggers.selectedTrigger;
            break;
        case SelectionState::Disabled:
            tint = mColors.disabledColor;
            sprite = mSpriteState.disabledSprite;
            trigger = mTriggers.disabledTrigger;
            break;
    }
    switch (mTransition) {
        case Transition::ColorTint:
            if (Graphic* g = mTargetGraphic.get())
                g->CrossFadeColor(SelectableTimes(tint, mColors.colorMultiplier), instant ? 0 : mColors.fadeDuration, true, true);
            break;
        case Transition::SpriteSwap:
            if (Image* i = image()) i->SetOverrideSprite(sprite);
            break;
        case Transition::Animation: {
            Animator* a = animator();
            // An empty trigger name leaves the animator as it is, with earlier triggers not reset.
            if (!a || !a->isActiveAndEnabled() || trigger.empty()) break;
            // A trigger stays set until a transition consumes it. Without this reset, going
            // quickly from Highlighted to Pressed could leave both set, and the stale one could
            // fire afterwards.
            for (const std::string* t : {&mTriggers.normalTrigger, &mTriggers.highlightedTrigger, &mTriggers.pressedTrigger,
                                         &mTriggers.selectedTrigger, &mTriggers.disabledTrigger})
                if (HasTrigger(a, *t)) a->ResetTrigger(*t);
            if (HasTrigger(a, trigger)) a->SetTrigger(trigger);
            break;
        }
        case Transition::None: break;
    }
}

}  // namespace engine
