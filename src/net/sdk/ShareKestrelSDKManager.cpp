/*
 * Keeps a single component that answers a capture request by running the capture coroutine of
 * CaptureScreenUtil. GetInstance creates the host object on first use, and Awake records the
 * component in the static slot and keeps it across scenes.
 */
#include "net/sdk/ShareKestrelSDKManager.h"

#include "core/Hotfix.h"
#include "core/Log.h"
#include "engine/Engine.h"
#include "net/sdk/CaptureScreenUtil.h"
#include "net/sdk/KestrelSDKAgent.h"
#include "net/sdk/ShareModel.h"
#include "ui/framework/UIManager.h"

namespace client {

ShareKestrelSDKManager::ShareKestrelSDKManager() { HOTFIX_CTOR(ShareKestrelSDKManager, 0); }

ShareKestrelSDKManager* ShareKestrelSDKManager::GetInstance() {
    HOTFIX_STATIC_FN(ShareKestrelSDKManager, GetInstance, 0);
    // The slot is filled by Awake during AddComponent, not here. While the engine quits no new
    // object is made, so the result can be null and callers have to test it.
    if (!shareKestrelSDKManager && !engine::Engine::isQuitting()) {
        engine::GameObject* go = engine::GameObject::Create("ShareKestrelSDKManager");
        go->AddComponent<ShareKestrelSDKManager>();
    }
    return shareKestrelSDKManager.get();
}

void ShareKestrelSDKManager::Init() { HOTFIX_VOID(ShareKestrelSDKManager, Init, 0); }

void ShareKestrelSDKManager::Register() { HOTFIX_VOID(ShareKestrelSDKManager, Register, 0); }

void ShareKestrelSDKManager::UnRegister() {
    HOTFIX_VOID(ShareKestrelSDKManager, UnRegister, 0);
    // Assigning an empty delegate drops whatever handler was set.
    KestrelSDKAgent::OnCapPictureCallback = KestrelSDKAgent::MessageDelegate();
}

void ShareKestrelSDKManager::OnCapPictureCallback(const std::string& text) {
    HOTFIX_VOID(ShareKestrelSDKManager, OnCapPictureCallback, 0, text);
    // The same test as ShareModel::Blocked, made here before the capture so that no picture is
    // taken for a view that would not open.
    if (ShareModel::sIsNewPlayerHook() || UIManager::GetInstance()->IsInQueue(ShareModel::VIEW_NAME)) return;
    StartCoroutine(CaptureScreenUtil::GetInstance()->CaptureScreenMethod());
}

void ShareKestrelSDKManager::Awake() {
    HOTFIX_VOID(ShareKestrelSDKManager, Awake, 0);
    if (shareKestrelSDKManager) {
        Log::LogError("ShareKestrelSDKManager.Awake: an instance exists already, this one is not used");
        // Returns before the slot is touched, so the first instance stays the one that GetInstance
        // gives.
        return;
    }
    shareKestrelSDKManager = engine::Ref<ShareKestrelSDKManager>(this);
    engine::DontDestroyOnLoad(gameObject());
}

void ShareKestrelSDKManager::Start() {
    HOTFIX_VOID(ShareKestrelSDKManager, Start, 0);
    Init();
}

}  // namespace client
