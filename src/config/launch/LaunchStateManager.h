#pragma once
// The launch's state machine, run after the start-up configuration is loaded: Start (the voice
// language), Copy (the packaged files into the writable folder) and Download (the updates), then
// the caller's callback with true. A failure never reaches the caller: it waits in the launch
// message box, whose button repeats the state.
#include <cstdint>
#include <map>
#include <string>

#include "config/launch/ILaunchState.h"
#include "core/Hook.h"
#include "core/SingletonComponent.h"
#include "core/global/DelegateUtils.h"

namespace client {

class LaunchStateManager : public SingletonComponent<LaunchStateManager> {
public:
    LaunchStateManager();
    // Before Init.
    void SetFinishCallback(ResultDelegate callback);
    void Init() override;
    void Final() override;
    void ChangeState(ELaunchState stateType);
    void EnterState(ELaunchState stateType);
    void LeaveState(ELaunchState stateType);
    // The last state is done: the copy and download managers emptied, the callback told once.
    // Data files that the launch's check found damaged and nothing mended (the update had none)
    // are told first, in the launch message box; its button goes on.
    void DoFinish();

    ELaunchState GetCurStateType();
    // The live state of that type, or none.
    ILaunchState* GetState(ELaunchState stateType);
    // "Start", "Copy", "Download" ("None" for the rest).
    static std::string GetStateName(ELaunchState stateType);
    // The launch text of the key, empty (logged by the configuration) when it is missing.
    static std::string GetLaunchDesc(const std::string& key);

    // ---- hooks to the layers above (docs/layers.md)
    // Raises an analytics point (net/sdk: the analytics queue); false when it was refused.
    using AnalysisPointHook = Hook<bool(const std::string& ty)>;
    static inline AnalysisPointHook sAnalysisPointHook{"LaunchStateManager:SendAppStartPoint"};
    // The stored voice language (features: the global preferences), 0 while never set.
    using GetVoiceLanguageTypeHook = Hook<int32_t()>;
    static inline GetVoiceLanguageTypeHook sGetVoiceLanguageTypeHook{"LaunchStateManager:GetVoiceLanguageType"};
    using SetVoiceLanguageTypeHook = Hook<void(int32_t type)>;
    static inline SetVoiceLanguageTypeHook sSetVoiceLanguageTypeHook{"LaunchStateManager:SetVoiceLanguageType"};
    // The platform's check-switch result (net/sdk: the SDK agent); 1 skips the download.
    using CheckSwitchRetHook = Hook<int32_t()>;
    static inline CheckSwitchRetHook sCheckSwitchRetHook{"LaunchStateManager:GetCheckSwitchRet"};

    // Launch texts of the manager's own box.
    static constexpr const char* DATA_DAMAGED_KEY = "DataDamagedTips";
    static constexpr const char* CONFIRM_KEY = "Confirm";

private:
    // The end of DoFinish, once the player has been told.
    void _DoFinish();

    ResultDelegate mFinishCallback;
    ELaunchState mCurStateType = ELaunchState::None;
    std::map<ELaunchState, engine::Ref<ILaunchState>> mDicStates;
};

}  // namespace client
