#pragma once
// Starts every core manager, then runs the launch as a chain of completions, each step
// started by the completion of the one before, whatever its success flag says (each manager logs
// its own failures); the chain ends in the login state. Leaving it tears the launch down.
#include "core/IGameState.h"

namespace client {

class GameLaunchSate : public IGameState {
public:
    GameLaunchSate();
    void Enter() override;
    void Leave() override;

    void LaunchStateEnter();
    void OnFinishedLoadConfig(bool isSuccess);
    void OnFinishedCopyAndDownload(bool isSuccess);
    void OnFinishedRefreshConfig(bool isSuccess);
    void OnResMgrInitFinished(bool isSuccess);
    void OnTemplateLoadFinished(bool isSuccess);
    void OnTextLoadFinished(bool isSuccess);
    // The cameras need no set-up.
    void InitCamera();
    void OnInitMainUIFinished();
};

}  // namespace client
