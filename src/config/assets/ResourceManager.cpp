#include "config/assets/ResourceManager.h"

#include "core/Hotfix.h"
#include "core/Log.h"
#include "core/global/Global.h"
#include "core/standin/StandIn.h"

namespace client {

ResourceManager::ResourceManager() { HOTFIX_CTOR(ResourceManager, 0); }

void ResourceManager::SetInitFinishCallback(ResultDelegate callback) {
    HOTFIX_VOID(ResourceManager, SetInitFinishCallback, 0, callback);
    mInitFinish = std::move(callback);
}

void ResourceManager::Init() {
    HOTFIX_VOID(ResourceManager, Init, 0);
    StandIn::Record("ResourceManager.Init");
    if (mInited) {
        Log::LogWarning("* ResourceManager:Init failed, already inited!");
        DoInitFinish(true);
        return;
    }
    int id = ++mLoadId;
    engine::Ref<ResourceManager> self(this);
    StandIn::CompleteLater("ResourceManager", [self, id](bool success) {
        if (!self || self->mLoadId != id) return;
        if (!success) Log::LogError("=== ResourceManager:Init error, the asset index could not be read!");
        self->mInited = success;
        self->DoInitFinish(success);
    });
}

void ResourceManager::Final() {
    HOTFIX_VOID(ResourceManager, Final, 0);
    StandIn::Record("ResourceManager.Final");
    mInited = false;
    mInitFinish = nullptr;
    ++mLoadId;
}

void ResourceManager::UpdateProcess() { HOTFIX_VOID(ResourceManager, UpdateProcess, 0); }

void ResourceManager::DoInitFinish(bool isSuccess) {
    HOTFIX_VOID(ResourceManager, DoInitFinish, 0, isSuccess);
    if (!mInitFinish) {
        Log::LogError("* ResourceManager:DoInitFinish failed, mInitFinish is null!");
        return;
    }
    Global::SafelyInvoke(mInitFinish, isSuccess);
}

}  // namespace client
