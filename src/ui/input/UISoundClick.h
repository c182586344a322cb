#pragma once
// The click sound of a button or toggle, chosen by the kind of control or given as a sound id.
// It hangs itself on the control's click component (or, on a toggle, its ToggleComp), so it sounds
// only for accepted clicks and only when a toggle turns on, before the click callback.
#include <cstdint>
#include <map>

#include "engine/scene/GameObject.h"

namespace client {

class UISoundClick : public engine::Behaviour {
public:
    enum class ClickType : int32_t {
        Button = 0,
        Toggle = 1,
        Page = 2,
        OK = 3,
        Cancel = 4,
        Return = 5,
        Close = 6,
        Select = 7,
        Switch = 8,
        Entry = 9,
        UserDefine = 100,
    };

    UISoundClick();
    // Makes the type known to templates ("UISoundClick", fields clickType, soundId).
    static void RegisterComponent();

    // The asset id of the type's sound; 0 for a type the table lacks (UserDefine).
    static int32_t GetSoundAssetID(ClickType clickType);
    // Plays the component's sound in the click group.
    void PlaySound();

    ClickType clickType = ClickType::Button;
    int32_t soundId = 0;  // used with UserDefine
    static const std::map<ClickType, uint32_t> soundAssetDic;

protected:
    void Awake() override;
};

}  // namespace client
