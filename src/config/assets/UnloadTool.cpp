#include "config/assets/UnloadTool.h"

#include "core/Hotfix.h"
#include "engine/base/Application.h"
#include "engine/base/Time.h"
#include "engine/scene/Routine.h"

namespace client {

UnloadTool::UnloadTool() { HOTFIX_CTOR(UnloadTool, 0); }

UnloadTool* UnloadTool::GetInstance() {
    HOTFIX_STATIC_FN(UnloadTool, GetInstance, 0);
    return s_Unload.get();
}

bool UnloadTool::IsValid() {
    HOTFIX_STATIC_FN(UnloadTool, IsValid, 0);
    return s_Unload && !s_Unload->mDestroyed;
}

bool UnloadTool::IsCanUnload() {
    HOTFIX_FN(UnloadTool, get_IsCanUnload, 0);
    return engine::Time::realtimeSinceStartup() - m_LastUnloadTime >= kUnloadInterval;
}

void UnloadTool::UnloadUnused() {
    HOTFIX_VOID(UnloadTool, UnloadUnused, 0);
    // Parameters live in the routine's frame (a capture would not).
    auto sweep = [](UnloadTool* self) -> engine::Routine {
        if (self->m_IsUnloading || !self->IsCanUnload() || self->mDestroyed) co_return;
        self->m_IsUnloading = true;
        self->m_Live2DDestroyCount = 0;
        // The engine's sweep is done when it returns; there is no collector to run after it.
        engine::Resources::UnloadUnusedAssets();
        self->m_LastUnloadTime = engine::Time::realtimeSinceStartup();
        self->m_IsUnloading = false;
    };
    StartCoroutine(sweep(this));
}

void UnloadTool::Unload(bool ignoreLastUnload) {
    HOTFIX_VOID(UnloadTool, Unload, 0, ignoreLastUnload);
    if (ignoreLastUnload) m_LastUnloadTime = 0;
    UnloadUnused();
}

void UnloadTool::Live2DIncrease() {
    HOTFIX_VOID(UnloadTool, Live2DIncrease, 0);
    ++m_Live2DExistCount;
    CheckLive2DUnload();
}

void UnloadTool::Live2DDecrease() {
    HOTFIX_VOID(UnloadTool, Live2DDecrease, 0);
    ++m_Live2DDestroyCount;
    --m_Live2DExistCount;
    CheckLive2DUnload();
}

void UnloadTool::CheckLive2DUnload() {
    HOTFIX_VOID(UnloadTool, CheckLive2DUnload, 0);
    bool sweep = m_Live2DExistCount > 1 ? m_Live2DDestroyCount >= 1 : m_Live2DDestroyCount >= 2;
    if (sweep) Unload(false);
}

void UnloadTool::Awake() {
    HOTFIX_VOID(UnloadTool, Awake, 0);
    if (s_Unload && s_Unload.get() != this) {
        engine::Destroy(this);
        return;
    }
    s_Unload = engine::Ref<UnloadTool>(this);
    // Kept across scene loads. (Not through DontDestroyComponent: its one-object-per-name rule
    // would destroy a later entry object of the same name, and the tool with it.)
    engine::DontDestroyOnLoad(gameObject());
}

void UnloadTool::OnDestroy() {
    HOTFIX_VOID(UnloadTool, OnDestroy, 0);
    mDestroyed = true;
}

}  // namespace client
