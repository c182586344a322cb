#pragma once
// Base of the controls (Button, Toggle, Slider, InputField): whether it takes input
// (interactable, and every canvas group above allowing it), its look by state (Normal,
// Highlighted while the pointer is over it, Pressed while a pointer is down on it, Selected,
// Disabled when it does not take input), shown by tinting the target graphic (ColorTint: the
// state's colour times colorMultiplier, faded over fadeDuration of real time), swapping its
// image's sprite (SpriteSwap) or setting an animator trigger (Animation). A press selects it
// (unless its navigation mode is None).
#include <memory>
#include <string>
#include <vector>

#include "engine/base/Math.h"
#include "engine/input/EventInterfaces.h"
#include "engine/rendering/Sprite.h"
#include "engine/scene/Component.h"

namespace engine {

class Animator;
class Graphic;
class Image;

struct ColorBlock {
    Color normalColor{1, 1, 1, 1};
    Color highlightedColor{0.9607843f, 0.9607843f, 0.9607843f, 1};
    Color pressedColor{0.7843137f, 0.7843137f, 0.7843137f, 1};
    Color selectedColor{0.9607843f, 0.9607843f, 0.9607843f, 1};
    Color disabledColor{0.7843137f, 0.7843137f, 0.7843137f, 0.5019608f};
    float colorMultiplier = 1;
    float fadeDuration = 0.1f;
};

struct SpriteState {
    std::shared_ptr<Sprite> highlightedSprite;
    std::shared_ptr<Sprite> pressedSprite;
    std::shared_ptr<Sprite> selectedSprite;
    std::shared_ptr<Sprite> disabledSprite;
};

struct AnimationTriggers {
    std::string normalTrigger = "Normal";
    std::string highlightedTrigger = "Highlighted";
    std::string pressedTrigger = "Pressed";
    std::string selectedTrigger = "Selected";
    std::string disabledTrigger = "Disabled";
};

struct Navigation {
    enum class Mode { None = 0, Horizontal = 1, Vertical = 2, Automatic = 3, Explicit = 4 };
    Mode mode = Mode::Automatic;
};

class Selectable : public Behaviour,
                   public IPointerDownHandler,
                   public IPointerUpHandler,
                   public IPointerEnterHandler,
                   public IPointerExitHandler,
                   public ISelectHandler,
                   public IDeselectHandler {
public:
    enum class Transition { None = 0, ColorTint = 1, SpriteSwap = 2, Animation = 3 };
    enum class SelectionState { Normal = 0, Highlighted = 1, Pressed = 2, Selected = 3, Disabled = 4 };

    // Every enabled control on an active object.
    static const std::vector<Selectable*>& allSelectables();

    bool interactable() const { return mInteractable; }
    // Turning it off also drops the selection when it is selected.
    void SetInteractable(bool value);
    Transition transition() const { return mTransition; }
    void SetTransition(Transition t);
    const ColorBlock& colors() const { return mColors; }
    void SetColors(const ColorBlock& colors);
    const SpriteState& spriteState() const { return mSpriteState; }
    void SetSpriteState(const SpriteState& state);
    const AnimationTriggers& animationTriggers() const { return mTriggers; }
    void SetAnimationTriggers(const AnimationTriggers& triggers) { mTriggers = triggers; }
    Navigation navigation() const { return mNavigation; }
    void SetNavigation(Navigation n) { mNavigation = n; }
    Graphic* targetGraphic() const { return mTargetGraphic.get(); }
    void SetTargetGraphic(Graphic* graphic);
    // The target graphic when it is an image.
    Image* image() const;
    Animator* animator() const;

    // Interactable, and allowed by every canvas group above.
    bool IsInteractable() const;
    // The state queries, in this order: a pointer is down on it (and it takes input); it does not
    // take input; the pointer is over it.
    bool IsPressed() const;
    bool IsDisabled() const;
    bool IsHighlighted() const;
    SelectionState currentSelectionState() const;
    // Makes it the event system's selected object.
    virtual void Select();

    void OnPointerDown(PointerEventData& eventData) override;
    void OnPointerUp(PointerEventData& eventData) override;
    void OnPointerEnter(PointerEventData& eventData) override;
    void OnPointerExit(PointerEventData& eventData) override;
    void OnSelect(BaseEventData& eventData) override;
    void OnDeselect(BaseEventData& eventData) override;

protected:
    Selectable() = default;
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    virtual void DoStateTransition(SelectionState state, bool instant);
    void EvaluateAndTransitionToSelectionState();
    void InstantClearState();
    bool isPointerInside() const { return mPointerInside; }
    bool isPointerDown() const { return mPointerDown; }
    bool hasSelection() const { return mHasSelection; }

private:
    friend struct BuiltinComponents;
    bool mInteractable = true;
    Transition mTransition = Transition::ColorTint;
    ColorBlock mColors;
    SpriteState mSpriteState;
    AnimationTriggers mTriggers;
    Navigation mNavigation;
    Ref<Graphic> mTargetGraphic;
    bool mPointerInside = false;
    bool mPointerDown = false;
    bool mHasSelection = false;
    bool mRegistered = false;
};

}  // namespace engine
