#include "net/sdk/KestrelSDKAgent.h"

#include "core/standin/StandIn.h"
#include "engine/Engine.h"

namespace client {

KestrelSDKAgent* KestrelSDKAgent::GetInstance() {
    if (!mInstance && !engine::Engine::isQuitting()) {
        engine::GameObject* go = engine::GameObject::Create("KestrelSDKAgent");
        engine::DontDestroyOnLoad(go);
        go->AddComponent<KestrelSDKAgent>();
    }
    return mInstance.get();
}

void KestrelSDKAgent::Init() { StandIn::Record("KestrelSDKAgent.Init"); }

void KestrelSDKAgent::Final() { StandIn::Record("KestrelSDKAgent.Final"); }

std::string KestrelSDKAgent::GetChannelName() { return {}; }

int32_t KestrelSDKAgent::GetVelmoSubChannelID() { return 0; }

void KestrelSDKAgent::Login() { StandIn::Record("KestrelSDKAgent.Login"); }

int32_t KestrelSDKAgent::GetCheckSwitchRet() { return 0; }

void KestrelSDKAgent::EnterServer() { StandIn::Record("KestrelSDKAgent.EnterServer"); }

void KestrelSDKAgent::GSSetRoleInfoIOS() { StandIn::Record("KestrelSDKAgent.GSSetRoleInfoIOS"); }

void KestrelSDKAgent::GetChannelSession() { StandIn::Record("KestrelSDKAgent.GetChannelSession"); }

void KestrelSDKAgent::Awake() { mInstance = engine::Ref<KestrelSDKAgent>(this); }

}  // namespace client
