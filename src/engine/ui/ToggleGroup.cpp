/*
 * Keeps a list of registered toggles and enforces the rule on how many may be on. Toggles register
 * themselves and call in when they go on; the group answers by switching the others through their
 * own setters, which call back into it.
 */
#include "engine/ui/ToggleGroup.h"

#include <algorithm>

#include "engine/base/Debug.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Toggle.h"

namespace engine {

std::vector<Toggle*> ToggleGroup::toggles() const {
    std::vector<Toggle*> out;
    // References that no longer point to a toggle are skipped.
    for (const Ref<Toggle>& t : mToggles)
        if (t) out.push_back(t.get());
    return out;
}

void ToggleGroup::NotifyToggleOn(Toggle* toggle, bool sendCallback) {
    // Works on a copy, so listeners that register or unregister toggles do not disturb the loop.
    std::vector<Toggle*> all = toggles();
    if (!toggle || std::find(all.begin(), all.end(), toggle) == all.end()) {
        Debug::LogError("Toggle " + (toggle ? toggle->name() : std::string("null")) + " is not part of ToggleGroup " +
                        name() + ".");
        return;
    }
    for (Toggle* t : all) {
        if (t == toggle) continue;
        if (sendCallback) t->SetIsOn(false);
        else t->SetIsOnWithoutNotify(false);
    }
}

void ToggleGroup::RegisterToggle(Toggle* toggle) {
    if (!toggle) return;
    for (const Ref<Toggle>& t : mToggles)
        if (t.get() == toggle) return;
    mToggles.emplace_back(toggle);
}

void ToggleGroup::UnregisterToggle(Toggle* toggle) {
    // Also drops references whose toggle is gone.
    std::erase_if(mToggles, [toggle](const Ref<Toggle>& t) { return !t || t.get() == toggle; });
}

bool ToggleGroup::AnyTogglesOn() const {
    for (Toggle* t : toggles())
        if (t->isOn()) return true;
    return false;
}

std::vector<Toggle*> ToggleGroup::ActiveToggles() const {
    std::vector<Toggle*> out;
    for (Toggle* t : toggles())
        if (t->isOn()) out.push_back(t);
    return out;
}

Toggle* ToggleGroup::GetFirstActiveToggle() const {
    auto active = ActiveToggles();
    return active.empty() ? nullptr : active.front();
}

void ToggleGroup::SetAllTogglesOff(bool sendCallback) {
    bool allow = mAllowSwitchOff;
    // Lifted for the loop, as otherwise the last active toggle would turn itself back on.
    mAllowSwitchOff = true;
    for (Toggle* t : toggles()) {
        if (sendCallback) t->SetIsOn(false);
        else t->SetIsOnWithoutNotify(false);
    }
    mAllowSwitchOff = allow;
}

void ToggleGroup::EnsureValidState() {
    std::vector<Toggle*> all = toggles();
    if (!mAllowSwitchOff && !AnyTogglesOn() && !all.empty()) {
        all.front()->SetIsOn(true);
        // Needed because SetIsOn notifies the group only while both are active and enabled.
        NotifyToggleOn(all.front());
    }
    auto active = ActiveToggles();
    if (active.size() > 1) {
        Toggle* first = active.front();
        // The first toggle stays on, so the others are free to go off even without allowSwitchOff.
        for (Toggle* t : active)
            if (t != first) t->SetIsOn(false);
    }
}

void ToggleGroup::Start() { EnsureValidState(); }
void ToggleGroup::OnEnable() { EnsureValidState(); }

}  // namespace engine
