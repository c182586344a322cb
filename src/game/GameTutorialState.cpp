/*
 * Sends the player on after login, either to the forced tutorial or to the lobby. Enter first runs
 * _CommonFunc, which starts the network, removes the login and waiting views and registers
 * sharing, and then asks TutorialModel which way to go.
 */
#include "game/GameTutorialState.h"

#include "core/GameStateManager.h"
#include "core/Hotfix.h"
#include "core/ModelManager.h"
#include "features/tutorial/TutorialModel.h"
#include "net/NetManager.h"
#include "net/sdk/ShareKestrelSDKManager.h"
#include "ui/framework/UIManager.h"
#include "ui/layers/WaitingView.h"

namespace client {

GameTutorialState::GameTutorialState() { HOTFIX_CTOR(GameTutorialState, 0); }

void GameTutorialState::Enter() {
    HOTFIX_VOID(GameTutorialState, Enter, 0);
    _CommonFunc();
    auto tutorial = ModelManager::GetRequired<TutorialModel>();
    if (tutorial->IsForceTutorialFinish()) {
        GameStateManager::GetInstance()->ChangeState(EGAMESTATE::LOBBY);
        // Triggered after the change to LOBBY is requested, so tutorials waiting for
        // ForceTutorialDone belong to the home screen.
        tutorial->TriggerTutorial(TutorialTriggerCondition(TutorialTriggerType::ForceTutorialDone, true));
    } else {
        tutorial->ShowTutorialPrefab();
    }
}

void GameTutorialState::Leave() {
    HOTFIX_VOID(GameTutorialState, Leave, 0);
    // Pairs with the Register in _CommonFunc.
    if (ShareKestrelSDKManager* share = ShareKestrelSDKManager::GetInstance()) share->UnRegister();
}

void GameTutorialState::_CommonFunc() {
    HOTFIX_VOID(GameTutorialState, _CommonFunc, 0);
    if (NetManager* net = NetManager::GetInstance()) net->Run();
    UIManager::GetInstance()->Close("ui_login");
    WaitingView::Hide();
    if (ShareKestrelSDKManager* share = ShareKestrelSDKManager::GetInstance()) share->Register();
}

}  // namespace client
