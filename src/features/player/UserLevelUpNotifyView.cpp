/*
 * Fills a level-up dialog in two steps: Awake finds the text objects, then Init reads two levels
 * from the bundle it was opened with and writes the texts, so Awake has to run first. The maxima
 * are not passed in but looked up by level.
 */
#include "features/player/UserLevelUpNotifyView.h"

#include <memory>
#include <string>

#include "config/TemplateManager.h"
#include "config/tables/rows/PlayerTables.h"
#include "core/Hotfix.h"
#include "core/Log.h"
#include "ui/framework/Bundle.h"
#include "ui/framework/UIManager.h"

namespace client {

HOTFIX_EXPOSE(UserLevelUpNotifyView, BaseProxy_Awake, BaseProxy_Init, oldLevelText, newLevelText, oldStaminaText,
              newStaminaText, oldSpritText, newSpritText);

UserLevelUpNotifyView::UserLevelUpNotifyView() { HOTFIX_CTOR(UserLevelUpNotifyView, 0); }

void UserLevelUpNotifyView::Awake() {
    HOTFIX_VOID(UserLevelUpNotifyView, Awake, 0);
    UIDialog::Awake();
    // The three groups use the same child names, so each text is searched for inside its own
    // group.
    engine::GameObject* level = GetItem("Level");
    oldLevelText = GetItem(level, "BeforeText");
    newLevelText = GetItem(level, "AfterText");
    engine::GameObject* stamina = GetItem("Stamina");
    oldStaminaText = GetItem(stamina, "BeforeText");
    newStaminaText = GetItem(stamina, "AfterText");
    engine::GameObject* sprit = GetItem("Sprit");
    oldSpritText = GetItem(sprit, "BeforeText");
    newSpritText = GetItem(sprit, "AfterText");
    RegisterButtonClick("BackBg", DelegateUtils::GameObjectDelegate::Method(this, &UserLevelUpNotifyView::OnBackClick));
}

void UserLevelUpNotifyView::Init(std::any param) {
    HOTFIX_VOID(UserLevelUpNotifyView, Init, 0, param);
    UIDialog::Init(param);
    // The pointer form of any_cast gives null for another type instead of throwing. The type must
    // match exactly, and the second test catches a null bundle pointer.
    auto* bundle = std::any_cast<std::shared_ptr<Bundle>>(&param);
    if (!bundle || !*bundle) {
        Log::LogError("UserLevelUpNotifyView: opened without the level notice's levels");
        return;
    }
    const uint32_t oldLevel = (*bundle)->GetValue<uint32_t>("old level");
    const uint32_t newLevel = (*bundle)->GetValue<uint32_t>("new level");
    SetItemText(oldLevelText.get(), "lv." + std::to_string(oldLevel));
    SetItemText(newLevelText.get(), "Lv." + std::to_string(newLevel));
    // A level without a row leaves its maxima blank rather than showing a made-up 0.
    TemplateManager* tables = TemplateManager::GetInstance();
    // Pairs each level with its own texts: going from 9 to 10, row 9 fills the before texts and
    // row 10 the after ones.
    const struct {
        uint32_t level;
        engine::GameObject* stamina;
        engine::GameObject* spirit;
    } sides[] = {{oldLevel, oldStaminaText.get(), oldSpritText.get()}, {newLevel, newStaminaText.get(), newSpritText.get()}};
    for (const auto& side : sides) {
        const tvrtemplate::PLAYERLV* row = tables->GetPLAYERLVById(side.level);
        if (!row) {
            Log::LogError("UserLevelUpNotifyView: no level row for level " + std::to_string(side.level));
            // Goes on to the other side, so one missing row does not blank both.
            continue;
        }
        SetItemText(side.stamina, std::to_string(row->stamina_max));
        SetItemText(side.spirit, std::to_string(row->max_essence));
    }
}

void UserLevelUpNotifyView::OnBackClick(engine::GameObject* go) {
    HOTFIX_VOID(UserLevelUpNotifyView, OnBackClick, 0, go);
    UIManager::GetInstance()->Close(VIEW_NAME);
}

}  // namespace client
