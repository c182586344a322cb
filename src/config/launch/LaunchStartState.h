#pragma once
// The first launch state: settles the voice language and goes on to the copy.
#include "config/launch/ILaunchState.h"
#include "engine/scene/GameObject.h"

namespace client {

class LaunchStartState : public ILaunchState {
public:
    LaunchStartState();
    void Enter() override;
    void Leave() override;
    // Goes on to the copy; a writable folder that takes no write is told first (once a run), in
    // the launch message box, whose button goes on.
    void DoFinish() override;
    // Chinese while nothing is stored; a stored choice is kept.
    void CheckLanguageType();
    void OnClickChinese(engine::GameObject* go);
    void OnClickJapanese(engine::GameObject* go);

    static constexpr const char* SETTINGS_NOT_KEPT_KEY = "SettingsNotKeptTips";
    static constexpr const char* CONFIRM_KEY = "Confirm";

protected:
    void Start() override;
};

}  // namespace client
