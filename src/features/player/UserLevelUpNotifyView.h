#pragma once
// "uiuserlevelup": the old and the new level with the stamina and spirit maxima of each, as the
// level table has them (no VIP extra). Opened from the wait queue; a tap on the background closes it.
#include <any>
#include <cstdint>

#include "core/Hotfix.h"
#include "engine/base/Object.h"
#include "ui/framework/UIDialog.h"

namespace client {

class UserLevelUpNotifyView : public UIDialog {
public:
    static constexpr const char* VIEW_NAME = "uiuserlevelup";

    UserLevelUpNotifyView();
    // Takes the level notice's bag ("old level", "new level"); anything else shows nothing.
    void Init(std::any param) override;

    void BaseProxy_Awake() { UIDialog::Awake(); }
    void BaseProxy_Init(std::any param) { UIDialog::Init(param); }
    HOTFIX_EXPOSED(UserLevelUpNotifyView);

    engine::Ref<engine::GameObject> oldLevelText, newLevelText, oldStaminaText, newStaminaText, oldSpritText, newSpritText;

protected:
    void Awake() override;

private:
    void OnBackClick(engine::GameObject* go);
};

}  // namespace client
