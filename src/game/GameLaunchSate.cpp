/*
 * Takes the client from the first initialisations to the login screen through a chain of callbacks
 * on this object. The path is configuration, copy and download, configuration again, resources,
 * templates, texts and main UI. Each step sets the next callback before it calls Init, so a
 * manager that finishes inside Init still finds it. Leave takes the same managers down again.
 */
#include "game/GameLaunchSate.h"

#include "config/TemplateManager.h"
#include "config/TextManager.h"
#include "config/assets/ResourceManager.h"
#include "config/assets/UnloadTool.h"
#include "config/launch/ConfigManager.h"
#include "config/launch/CopyManager.h"
#include "config/launch/DataFileCheck.h"
#include "config/launch/DownloadManager.h"
#include "config/launch/LaunchStateManager.h"
#include "config/launch/LaunchViewManager.h"
#include "core/DialogCountDownManager.h"
#include "core/GameCore.h"
#include "core/GameStateManager.h"
#include "core/Hotfix.h"
#include "core/SimpleStateManager.h"
#include "core/TimerManager.h"
#include "engine/base/Application.h"
#include "features/activity/UniWebManager.h"
#include "features/audio/AudioManager.h"
#include "net/NetManager.h"
#include "net/sdk/AnalysisUtility.h"
#include "net/sdk/KestrelSDKAgent.h"
#include "net/sdk/KestrelSDKCallback.h"
#include "ui/framework/UIManager.h"

namespace client {

GameLaunchSate::GameLaunchSate() { HOTFIX_CTOR(GameLaunchSate, 0); }

void GameLaunchSate::Enter() {
    HOTFIX_VOID(GameLaunchSate, Enter, 0);
    LaunchStateEnter();
}

void GameLaunchSate::LaunchStateEnter() {
    HOTFIX_VOID(GameLaunchSate, LaunchStateEnter, 0);
    UIManager::GetInstance()->Init();
    if (NetManager* net = NetManager::GetInstance()) net->Init();
    // Registered before the agent's Init, so that whatever the agent reports while starting
    // already has a receiver.
    KestrelSDKCallback::Register();
    UniWebManager::GetInstance()->Init();
    if (KestrelSDKAgent* agent = KestrelSDKAgent::GetInstance()) agent->Init();
    // Damaged data files of the writable folder are mended before the configuration reads them.
    DataFileCheck::CheckAll();
    // The chain hangs on this callback: without a ConfigManager instance nothing starts the next
    // step. The null checks in the later steps work the same way.
    if (ConfigManager* config = ConfigManager::GetInstance()) {
        config->SetConfigFinishCallback(ResultDelegate::Method(this, &GameLaunchSate::OnFinishedLoadConfig));
        config->Init();
    }
    if (AudioManager* audio = AudioManager::GetInstance()) audio->Init();
}

void GameLaunchSate::OnFinishedLoadConfig(bool isSuccess) {
    HOTFIX_VOID(GameLaunchSate, OnFinishedLoadConfig, 0, isSuccess);
    if (LaunchStateManager* launch = LaunchStateManager::GetInstance()) {
        launch->SetFinishCallback(ResultDelegate::Method(this, &GameLaunchSate::OnFinishedCopyAndDownload));
        launch->Init();
    }
}

void GameLaunchSate::OnFinishedCopyAndDownload(bool isSuccess) {
    HOTFIX_VOID(GameLaunchSate, OnFinishedCopyAndDownload, 0, isSuccess);
    AnalysisUtility::SendPoint("06_game_init");
    // The same manager runs a second time, now with another callback. Leaving OnFinishedLoadConfig
    // in place would send the launch back into copy and download instead of on to the resources.
    if (ConfigManager* config = ConfigManager::GetInstance()) {
        // Reads the configuration just downloaded.
        config->SetConfigFinishCallback(ResultDelegate::Method(this, &GameLaunchSate::OnFinishedRefreshConfig));
        config->Init();
    }
}

void GameLaunchSate::OnFinishedRefreshConfig(bool isSuccess) {
    HOTFIX_VOID(GameLaunchSate, OnFinishedRefreshConfig, 0, isSuccess);
    // The bar moves in fixed marks: 0.3 as resource initialisation starts, 0.4 for templates, 0.8
    // for texts and 1.0 when the texts are in. Loading the templates therefore covers the widest
    // stretch, from 0.4 to 0.8.
    LaunchViewManager::GetInstance()->SetProgressRatio(0.3f);
    if (ResourceManager* res = ResourceManager::GetInstance()) {
        res->SetInitFinishCallback(ResultDelegate::Method(this, &GameLaunchSate::OnResMgrInitFinished));
        res->Init();
    }
}

void GameLaunchSate::OnResMgrInitFinished(bool isSuccess) {
    HOTFIX_VOID(GameLaunchSate, OnResMgrInitFinished, 0, isSuccess);
    LaunchViewManager::GetInstance()->SetProgressRatio(0.4f);
    // Starts from a fresh instance, so nothing loaded earlier carries over. The pointer is fetched
    // after the delete, as one taken before it would dangle. The texts are handled alike in the
    // next step.
    TemplateManager::DeleteSelf();
    TemplateManager* templates = TemplateManager::GetInstance();
    templates->SetLoadFinishedCallback(ResultDelegate::Method(this, &GameLaunchSate::OnTemplateLoadFinished));
    templates->Init();
}

void GameLaunchSate::OnTemplateLoadFinished(bool isSuccess) {
    HOTFIX_VOID(GameLaunchSate, OnTemplateLoadFinished, 0, isSuccess);
    LaunchViewManager::GetInstance()->SetProgressRatio(0.8f);
    TextManager::DeleteSelf();
    TextManager* texts = TextManager::GetInstance();
    texts->SetTextFinishCallback(ResultDelegate::Method(this, &GameLaunchSate::OnTextLoadFinished));
    texts->Init();
}

void GameLaunchSate::OnTextLoadFinished(bool isSuccess) {
    HOTFIX_VOID(GameLaunchSate, OnTextLoadFinished, 0, isSuccess);
    LaunchViewManager::GetInstance()->SetProgressRatio(1.0f);
    // Frees what the loading steps no longer refer to before the main UI is built.
    engine::Resources::UnloadUnusedAssets();
    InitCamera();
    // The results are unused: the calls make sure that both instances exist before LOGIN, the
    // state from which Game::UpdateState ticks them.
    TimerManager::GetInstance();
    SimpleStateManager::GetInstance();
    UIManager::GetInstance()->InitMainUI(DelegateUtils::VoidDelegate::Method(this, &GameLaunchSate::OnInitMainUIFinished));
}

void GameLaunchSate::InitCamera() { HOTFIX_VOID(GameLaunchSate, InitCamera, 0); }

void GameLaunchSate::OnInitMainUIFinished() {
    HOTFIX_VOID(GameLaunchSate, OnInitMainUIFinished, 0);
    // Login is requested before the launch view is finished, since the other order could leave a
    // moment with neither on screen. The unload comes last, when the launch view's assets are no
    // longer needed.
    GameStateManager::GetInstance()->ChangeState(EGAMESTATE::LOGIN);
    LaunchViewManager::GetInstance()->Final();
    if (UnloadTool* unload = UnloadTool::GetInstance()) unload->Unload(true);
}

// Users go before what they use: the UI and audio are finished ahead of the resource manager, the
// last manager in the sequence. A manager without an instance is passed over. The texts and
// templates are deleted rather than finished, in line with the fresh instances the chain makes.
// UnloadUnusedAssets closes the sequence because it frees only what nothing refers to any more.
void GameLaunchSate::Leave() {
    HOTFIX_VOID(GameLaunchSate, Leave, 0);
    UniWebManager::GetInstance()->Final();
    UIManager::GetInstance()->Final();
    if (LaunchStateManager* launch = LaunchStateManager::GetInstance()) launch->Final();
    if (DownloadManager* download = DownloadManager::GetInstance()) download->Final();
    if (CopyManager* copy = CopyManager::GetInstance()) copy->Final();
    TextManager::DeleteSelf();
    if (ConfigManager* config = ConfigManager::GetInstance()) config->Final();
    TemplateManager::DeleteSelf();
    if (AudioManager* audio = AudioManager::GetInstance()) audio->Final();
    if (NetManager* net = NetManager::GetInstance()) net->Final();
    TimerManager::GetInstance()->Final();
    DialogCountDownManager::GetInstance()->Final();
    // Mirrors the start: the callbacks are withdrawn before the agent is finished, so its shutdown
    // reports to no one.
    KestrelSDKCallback::UnRegister();
    if (KestrelSDKAgent* agent = KestrelSDKAgent::GetInstance()) agent->Final();
    if (ResourceManager* res = ResourceManager::GetInstance()) res->Final();
    GameCore::ClearUser();
    engine::Resources::UnloadUnusedAssets();
}

}  // namespace client
