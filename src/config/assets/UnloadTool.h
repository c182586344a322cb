#pragma once
// Runs the engine's sweep of unused assets, never two at once and not within 1.5 seconds of real
// time after the last one ended (a request then is dropped, not postponed). The resource manager
// asks after bundle unloads, the launch once the main UI is built, and the owner of character-model
// renders as renders are destroyed. One instance, on the Game object.
#include <cstdint>

#include "engine/scene/GameObject.h"

namespace client {

class UnloadTool : public engine::Behaviour {
public:
    UnloadTool();
    // The instance, or none.
    static UnloadTool* GetInstance();
    // The instance exists and has not been destroyed.
    static bool IsValid();
    // 1.5 s of real time have passed since the last sweep ended (since start-up before any).
    bool IsCanUnload();
    // Starts the sweep routine on this component: nothing while a sweep runs, within 1.5 s of
    // the last one, or once destroyed.
    void UnloadUnused();
    // ignoreLastUnload: forget when the last sweep ended first.
    void Unload(bool ignoreLastUnload);
    // Render counts: each change asks for a sweep when more than one render is alive and one was
    // destroyed since the last sweep began, or at most one is alive and two were.
    void Live2DIncrease();
    void Live2DDecrease();

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void CheckLive2DUnload();

    static constexpr float kUnloadInterval = 1.5f;
    static inline engine::Ref<UnloadTool> s_Unload;
    float m_LastUnloadTime = 0;
    bool m_IsUnloading = false;
    int32_t m_Live2DExistCount = 0;
    int32_t m_Live2DDestroyCount = 0;
    bool mDestroyed = false;
};

}  // namespace client
