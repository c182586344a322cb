/*
 * Connects static hooks of lower layers to code of this layer, so that those layers can call it
 * without including it. The callbacks hold no objects: each looks up its target, such as the SDK
 * agent or the login model, when it is called, so Install may run before those exist. Where an
 * agent is needed and there is none, a query answers with an empty or zero default and a command
 * does nothing.
 */
#include "net/NetHooks.h"

#include <optional>
#include <utility>

#include "config/launch/ConfigManager.h"
#include "config/launch/CopyManager.h"
#include "config/launch/LaunchStateManager.h"
#include "core/GameCore.h"
#include "core/Hotfix.h"
#include "core/Log.h"
#include "core/ModelManager.h"
#include "core/global/Global.h"
#include "net/login/LoginModel.h"
#include "net/sdk/AnalysisUtility.h"
#include "net/sdk/CombineTextureLogic.h"
#include "net/sdk/KestrelSDKAgent.h"
#include "net/sdk/ShareButton.h"
#include "platform/sdk/KestrelSDK.h"
#include "platform/share/SocialShareSDK.h"
#include "ui/UIHooks.h"
#include "ui/input/EventTriggerClick.h"
#include "ui/widgets/VibrateScript.h"

namespace client {

void NetHooks::Install() {
    HOTFIX_STATIC_VOID(NetHooks, Install, 0);
    UIHooks::Install();
    // The model is fetched on each call, not at install time, so the name reaches whichever
    // LoginModel is registered at that moment.
    GameCore::sLoginNameHook.Install(
        [](const std::string& name) { ModelManager::GetRequired<LoginModel>()->SetLoginName(name); });
    Global::sPackageChannelNameHook.Install([] {
        KestrelSDKAgent* agent = KestrelSDKAgent::GetInstance();
        return agent ? agent->GetChannelName() : std::string();
    });
    Global::sPackageVelmoSubChannelIDHook.Install([] {
        KestrelSDKAgent* agent = KestrelSDKAgent::GetInstance();
        return agent ? agent->GetVelmoSubChannelID() : 0;
    });
    LaunchStateManager::sAnalysisPointHook.Install([](const std::string& ty) { return AnalysisUtility::SendPoint(ty); });
    // Without an agent the answer is 0, the same value an agent may give, so a caller cannot tell
    // the two apart.
    LaunchStateManager::sCheckSwitchRetHook.Install([] {
        KestrelSDKAgent* agent = KestrelSDKAgent::GetInstance();
        return agent ? agent->GetCheckSwitchRet() : 0;
    });
    EventTriggerClick::sBIClickHook.Install([](uint32_t clickId) { AnalysisUtility::BIClick(clickId); });
    CopyManager::sCopyFileHook.Install([](const std::string& relativePath, const std::string& dstRootDir) {
        if (KestrelSDKAgent* agent = KestrelSDKAgent::GetInstance()) agent->CopyFile(relativePath, dstRootDir);
    });
    // The receiver goes into a static member, so it can be set before an agent exists; a later
    // receiver replaces the earlier one.
    CopyManager::sCopyExceptionReceiverHook.Install(
        [](Delegate<void(std::string)> receiver) { KestrelSDKAgent::OnCopyExceptionCallback = std::move(receiver); });
    // The channel's share settings go to the social-share SDK's component, none when it has none.
    ConfigManager::sSharePlatformDataHook.Install(
        [](engine::GameObject* agent, std::shared_ptr<ShareAppChannelInformation> info) {
            // The object may have been destroyed while the caller still held its pointer, so it is
            // tested before use. False means that no component took the settings.
            auto* sdk = engine::IsAlive(agent) ? agent->GetComponent<platform::SocialShareSDK>() : nullptr;
            if (!sdk) return false;
            // Null info leaves the optional empty, and it is still passed on: that call replaces
            // the earlier settings with none and returns true.
            std::optional<platform::ShareAppSettings> settings;
            if (info)
                settings = platform::ShareAppSettings{info->weChatAppId, info->weChatAppSecret, info->sinaWeiboAppId,
                                                      info->sinaWeiboAppSecret};
            sdk->SetPlatformConfig(std::move(settings));
            return true;
        });
    VibrateScript::sVibrateHook.Install([](const std::vector<int64_t>& pattern, int32_t repeat) {
        if (KestrelSDKAgent* agent = KestrelSDKAgent::GetInstance()) agent->Vibrate(pattern, repeat);
    });
    VibrateScript::sStopVibrateHook.Install([] {
        if (KestrelSDKAgent* agent = KestrelSDKAgent::GetInstance()) agent->StopVibrate();
    });
    // The share components that view templates carry.
    ShareButton::RegisterComponent();
    CombineTextureLogic::RegisterComponent();
    // The SDK stand-in's own lines go to the client log.
    platform::KestrelSDK::SetLogSink([](engine::LogType type, const std::string& line) {
        // Two levels remain: Error stays an error, and every other type, plain information
        // included, is logged as a warning.
        if (type == engine::LogType::Error)
            Log::LogError(line);
        else
            Log::LogWarning(line);
    });
}

}  // namespace client
