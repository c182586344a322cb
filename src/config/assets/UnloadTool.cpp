#include "config/assets/UnloadTool.h"

#include "core/Hotfix.h"
#include "core/standin/StandIn.h"
#include "engine/Application.h"
#include "engine/Time.h"

namespace client {

UnloadTool::UnloadTool() { HOTFIX_CTOR(UnloadTool, 0); }

UnloadTool* UnloadTool::GetInstance() {
    HOTFIX_STATIC_FN(UnloadTool, GetInstance, 0);
    return sInstance.get();
}

void UnloadTool::Unload(bool force) {
    HOTFIX_VOID(UnloadTool, Unload, 0, force);
    StandIn::Record(std::string("UnloadTool.Unload(") + (force ? "true" : "false") + ")");
    if (force) mLastUnloadTime = -1;
    engine::Resources::UnloadUnusedAssets();
    mLastUnloadTime = engine::Time::realtimeSinceStartup();
}

void UnloadTool::Awake() {
    HOTFIX_VOID(UnloadTool, Awake, 0);
    sInstance = engine::Ref<UnloadTool>(this);
}

}  // namespace client
