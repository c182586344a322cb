/*
 * Drives the launch as a chain of states, each a component added to the manager's own game object
 * and kept in a map under its type. Init readies the copy, download and view managers and enters
 * Start; ChangeState leaves the old state before it enters the new one. DoFinish closes the chain:
 * it may first wait for the player at the message box, then _DoFinish finalises the copy and
 * download managers and hands true to the stored callback.
 */
#include "config/launch/LaunchStateManager.h"

#include <optional>
#include <vector>

#include "config/launch/ConfigManager.h"
#include "config/launch/CopyManager.h"
#include "config/launch/DataFileCheck.h"
#include "config/launch/DownloadManager.h"
#include "config/launch/LaunchCopyState.h"
#include "config/launch/LaunchDownloadState.h"
#include "config/launch/LaunchStartState.h"
#include "config/launch/LaunchViewManager.h"
#include "core/Hotfix.h"
#include "core/Log.h"
#include "core/global/Global.h"
#include "core/global/Strings.h"

namespace client {

LaunchStateManager::LaunchStateManager() { HOTFIX_CTOR(LaunchStateManager, 0); }

void LaunchStateManager::SetFinishCallback(ResultDelegate callback) {
    HOTFIX_VOID(LaunchStateManager, SetFinishCallback, 0, callback);
    mFinishCallback = std::move(callback);
}

void LaunchStateManager::Init() {
    HOTFIX_VOID(LaunchStateManager, Init, 0);
    sAnalysisPointHook("01_app_start");
    // None while the application quits.
    if (CopyManager* copy = CopyManager::GetInstance()) copy->Init();
    if (DownloadManager* download = DownloadManager::GetInstance()) download->Init();
    LaunchViewManager::GetInstance()->Init();
    // Last, so that the managers and the views are set up before the first state's component is
    // created.
    ChangeState(ELaunchState::Start);
}

void LaunchStateManager::Final() { HOTFIX_VOID(LaunchStateManager, Final, 0); }

// On the first call the old type is None, which has no entry, so LeaveState does nothing. Passing
// the current type restarts that state with a new component.
void LaunchStateManager::ChangeState(ELaunchState stateType) {
    HOTFIX_VOID(LaunchStateManager, ChangeState, 0, stateType);
    LeaveState(mCurStateType);
    // Set before EnterState, so code that runs while the component is being added already reads
    // the new type.
    mCurStateType = stateType;
    EnterState(stateType);
}

void LaunchStateManager::EnterState(ELaunchState stateType) {
    HOTFIX_VOID(LaunchStateManager, EnterState, 0, stateType);
    if (GetState(stateType)) {
        Log::LogError("=== LaunchStateManager:EnterState error, already exsit state: " + GetStateName(stateType));
        return;
    }
    ILaunchState* state = nullptr;
    switch (stateType) {
        case ELaunchState::Start: state = gameObject()->AddComponent<LaunchStartState>(); break;
        case ELaunchState::Copy: state = gameObject()->AddComponent<LaunchCopyState>(); break;
        case ELaunchState::Download: state = gameObject()->AddComponent<LaunchDownloadState>(); break;
        // None gets no component, so ChangeState(None) leaves the manager without a live state.
        case ELaunchState::None: return;
    }
    if (state) mDicStates[stateType] = engine::Ref<ILaunchState>(state);
}

void LaunchStateManager::LeaveState(ELaunchState stateType) {
    HOTFIX_VOID(LaunchStateManager, LeaveState, 0, stateType);
    ILaunchState* state = GetState(stateType);
    if (!state) return;
    state->Leave();
    // Erased after Leave but before Destroy, so GetState no longer hands out a state that is being
    // destroyed.
    mDicStates.erase(stateType);
    engine::Destroy(state);
}

void LaunchStateManager::DoFinish() {
    HOTFIX_VOID(LaunchStateManager, DoFinish, 0);
    const std::vector<std::string> damaged = DataFileCheck::GetUnmendedFiles();
    LaunchViewManager* views = LaunchViewManager::GetInstance();
    // ShowOkOption does nothing without a box, so a wait for its button would never end; the
    // launch then finishes at once.
    if (damaged.empty() || !views->GetMsgBox()) {
        _DoFinish();
        return;
    }
    // The launch goes on without them (their tables empty), but not in silence.
    Log::LogError("=== LaunchStateManager:DoFinish error, damaged data that nothing could mend: [" + strings::Join(damaged, ", ") +
                  "]!");
    views->ShowOkOption(GetLaunchDesc(DATA_DAMAGED_KEY), GetLaunchDesc(CONFIRM_KEY),
                        DelegateUtils::GameObjectDelegate::Bind(this, [this](engine::GameObject*) {
                            LaunchViewManager::GetInstance()->SetUiLaunchMsgBoxState(false);
                            _DoFinish();
                        }));
}

void LaunchStateManager::_DoFinish() {
    HOTFIX_VOID(LaunchStateManager, _DoFinish, 0);
    if (CopyManager* copy = CopyManager::GetInstance()) copy->Final();
    if (DownloadManager* download = DownloadManager::GetInstance()) download->Final();
    // Moved out and cleared before the call, so a second finish has no callback to run, and a new
    // one set from inside the callback is not wiped afterwards.
    ResultDelegate callback = std::move(mFinishCallback);
    mFinishCallback = nullptr;
    Global::SafelyInvokeDoNotCheckMainThread(callback, true);
}

ELaunchState LaunchStateManager::GetCurStateType() {
    HOTFIX_FN(LaunchStateManager, GetCurStateType, 0);
    return mCurStateType;
}

// A lookup can change the map: an entry whose component is gone is dropped, so EnterState can
// create that type again and LeaveState skips Leave.
ILaunchState* LaunchStateManager::GetState(ELaunchState stateType) {
    HOTFIX_FN(LaunchStateManager, GetState, 0, stateType);
    auto it = mDicStates.find(stateType);
    if (it == mDicStates.end()) return nullptr;
    if (!it->second) {
        mDicStates.erase(it);  // destroyed behind the manager's back
        return nullptr;
    }
    return it->second.get();
}

std::string LaunchStateManager::GetStateName(ELaunchState stateType) {
    HOTFIX_STATIC_FN(LaunchStateManager, GetStateName, 0, stateType);
    switch (stateType) {
        case ELaunchState::Start: return "Start";
        case ELaunchState::Copy: return "Copy";
        case ELaunchState::Download: return "Download";
        case ELaunchState::None: break;
    }
    return "None";
}

// A missing configuration manager and a missing key both end in an empty text.
std::string LaunchStateManager::GetLaunchDesc(const std::string& key) {
    HOTFIX_STATIC_FN(LaunchStateManager, GetLaunchDesc, 0, key);
    ConfigManager* config = ConfigManager::GetInstance();
    std::optional<std::string> text = config ? config->GetLaunchDescByKey(key) : std::nullopt;
    return text.value_or("");
}

}  // namespace client
