#include "net/sdk/ShareKestrelSDKManager.h"

#include "core/Hotfix.h"
#include "core/standin/StandIn.h"
#include "engine/Engine.h"

namespace client {

ShareKestrelSDKManager::ShareKestrelSDKManager() { HOTFIX_CTOR(ShareKestrelSDKManager, 0); }

ShareKestrelSDKManager* ShareKestrelSDKManager::GetInstance() {
    HOTFIX_STATIC_FN(ShareKestrelSDKManager, GetInstance, 0);
    if (!shareKestrelSDKManager && !engine::Engine::isQuitting()) {
        engine::GameObject* go = engine::GameObject::Create("ShareKestrelSDKManager");
        engine::DontDestroyOnLoad(go);
        go->AddComponent<ShareKestrelSDKManager>();
    }
    return shareKestrelSDKManager.get();
}

void ShareKestrelSDKManager::Register() {
    HOTFIX_VOID(ShareKestrelSDKManager, Register, 0);
    StandIn::Record("ShareKestrelSDKManager.Register");
}

void ShareKestrelSDKManager::UnRegister() {
    HOTFIX_VOID(ShareKestrelSDKManager, UnRegister, 0);
    StandIn::Record("ShareKestrelSDKManager.UnRegister");
}

void ShareKestrelSDKManager::Awake() {
    HOTFIX_VOID(ShareKestrelSDKManager, Awake, 0);
    shareKestrelSDKManager = engine::Ref<ShareKestrelSDKManager>(this);
}

}  // namespace client
