/*
 * Settles the voice language at the start of the launch and then moves on to the Copy state. Start
 * runs CheckLanguageType, which stores a default if needed and calls DoFinish; the two click
 * handlers store a choice and end in DoFinish as well. DoFinish may first hold the launch at a
 * message box, in which case the button makes the change of state.
 */
#include "config/launch/LaunchStartState.h"

#include <optional>
#include <string>

#include "config/launch/DataFileCheck.h"
#include "config/launch/LaunchStateManager.h"
#include "config/launch/LaunchViewManager.h"
#include "core/GameCore.h"
#include "core/Hotfix.h"

namespace client {

LaunchStartState::LaunchStartState() { HOTFIX_CTOR(LaunchStartState, 0); }

void LaunchStartState::Enter() { HOTFIX_VOID(LaunchStartState, Enter, 0); }

void LaunchStartState::Start() {
    HOTFIX_VOID(LaunchStartState, Start, 0);
    CheckLanguageType();
}

void LaunchStartState::CheckLanguageType() {
    HOTFIX_VOID(LaunchStartState, CheckLanguageType, 0);
    // Only a first launch gets the default: a player's own choice survives every later launch.
    if (LaunchStateManager::sGetVoiceLanguageTypeHook() == static_cast<int32_t>(LANGUAGE_TYPE::NONE))
        LaunchStateManager::sSetVoiceLanguageTypeHook(static_cast<int32_t>(LANGUAGE_TYPE::CHINESE));
    // Called whether or not a default was stored, so this state waits for no language choice.
    DoFinish();
}

void LaunchStartState::OnClickChinese(engine::GameObject* go) {
    HOTFIX_VOID(LaunchStartState, OnClickChinese, 0, go);
    LaunchStateManager::sSetVoiceLanguageTypeHook(static_cast<int32_t>(LANGUAGE_TYPE::CHINESE));
    DoFinish();
}

void LaunchStartState::OnClickJapanese(engine::GameObject* go) {
    HOTFIX_VOID(LaunchStartState, OnClickJapanese, 0, go);
    LaunchStateManager::sSetVoiceLanguageTypeHook(static_cast<int32_t>(LANGUAGE_TYPE::JAPANESE));
    DoFinish();
}

void LaunchStartState::DoFinish() {
    HOTFIX_VOID(LaunchStartState, DoFinish, 0);
    LaunchViewManager* views = LaunchViewManager::GetInstance();
    // The box is looked for before the notice is taken, because taking it uses it up: without a
    // box to show it in, the notice is left untouched.
    if (views->GetMsgBox()) {
        if (std::optional<std::string> why = DataFileCheck::TakeNotWritableNotice()) {
            views->ShowOkOption(LaunchStateManager::GetLaunchDesc(SETTINGS_NOT_KEPT_KEY),
                                LaunchStateManager::GetLaunchDesc(CONFIRM_KEY),
                                DelegateUtils::GameObjectDelegate::Bind(this, [](engine::GameObject*) {
                                    // The manager is looked up again at the click, since the box
                                    // may stay open for any length of time.
                                    if (LaunchStateManager* manager = LaunchStateManager::GetInstance())
                                        manager->ChangeState(ELaunchState::Copy);
                                }));
            // Without this return the state would change at once, and Leave would hide the box
            // before it could be read.
            return;
        }
    }
    if (LaunchStateManager* manager = LaunchStateManager::GetInstance()) manager->ChangeState(ELaunchState::Copy);
}

void LaunchStartState::Leave() {
    HOTFIX_VOID(LaunchStartState, Leave, 0);
    // A click leaves the box open, so it is hidden here on the way out.
    LaunchViewManager::GetInstance()->SetUiLaunchMsgBoxState(false);
}

}  // namespace client
