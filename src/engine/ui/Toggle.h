#pragma once
// An on/off control: a click (or "Submit") flips isOn, shows or hides its check graphic (faded
// over 0.1 s of real time, or at once with ToggleTransition None) and calls onValueChanged with
// the new value. In a group, turning one on turns the others off, and (unless the group allows
// it) the toggle that is on cannot be turned off. SetIsOnWithoutNotify changes the value
// without calling the listeners (the group still turns the others off, silently).
#include "engine/base/UnityEvent.h"
#include "engine/ui/Selectable.h"

namespace engine {

class ToggleGroup;

class Toggle : public Selectable, public IPointerClickHandler, public ISubmitHandler {
public:
    enum class ToggleTransition { None = 0, Fade = 1 };
    using ToggleEvent = UnityEvent<bool>;

    Toggle() = default;

    ToggleEvent onValueChanged;

    bool isOn() const { return mIsOn; }
    void SetIsOn(bool value) { Set(value, true); }
    void SetIsOnWithoutNotify(bool value) { Set(value, false); }
    ToggleGroup* group() const { return mGroup.get(); }
    // Leaves the old group and joins the new one (which turns its others off when this one is on).
    void SetGroup(ToggleGroup* group);
    Graphic* graphic() const { return mGraphic.get(); }
    void SetGraphic(Graphic* graphic);
    ToggleTransition toggleTransition() const { return mTransition; }
    void SetToggleTransition(ToggleTransition t) { mTransition = t; }

    void OnPointerClick(PointerEventData& eventData) override;
    void OnSubmit(BaseEventData& eventData) override;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    friend struct BuiltinComponents;
    friend class ToggleGroup;
    void Set(bool value, bool sendCallback);
    void SetToggleGroup(ToggleGroup* group, bool setMember);
    void PlayEffect(bool instant);
    void InternalToggle();

    bool mIsOn = false;
    Ref<ToggleGroup> mGroup;
    Ref<Graphic> mGraphic;
    ToggleTransition mTransition = ToggleTransition::Fade;
};

}  // namespace engine
