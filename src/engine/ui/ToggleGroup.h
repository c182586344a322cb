#pragma once
// The toggles of one group: at most one is on, and (unless allowSwitchOff) one is always on once
// the group is enabled (the first registered when none is).
#include <vector>

#include "engine/scene/Component.h"

namespace engine {

class Toggle;

class ToggleGroup : public Behaviour {
public:
    ToggleGroup() = default;

    bool allowSwitchOff() const { return mAllowSwitchOff; }
    void SetAllowSwitchOff(bool value) { mAllowSwitchOff = value; }

    // Turns every other toggle of the group off (with their callbacks, or silently). A toggle
    // that is not in the group is a logged error.
    void NotifyToggleOn(Toggle* toggle, bool sendCallback = true);
    void RegisterToggle(Toggle* toggle);
    void UnregisterToggle(Toggle* toggle);
    // With switch-off not allowed and none on, the first toggle goes on; with several on, only
    // the first of them stays on.
    void EnsureValidState();
    bool AnyTogglesOn() const;
    std::vector<Toggle*> ActiveToggles() const;
    Toggle* GetFirstActiveToggle() const;
    void SetAllTogglesOff(bool sendCallback = true);
    // The registered toggles, in the order they joined.
    std::vector<Toggle*> toggles() const;

protected:
    void Start() override;
    void OnEnable() override;

private:
    friend struct BuiltinComponents;
    bool mAllowSwitchOff = false;
    std::vector<Ref<Toggle>> mToggles;
};

}  // namespace engine
