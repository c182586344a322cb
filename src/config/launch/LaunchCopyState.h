#pragma once
// The copy launch state: when the packaged client version is newer than the writable folder's,
// the packaged data files are copied there; a failure waits behind the launch message box, whose
// button repeats the state.
#include <memory>
#include <string>

#include "config/launch/ClientVersion.h"
#include "config/launch/ILaunchState.h"

namespace client {

class LaunchCopyState : public ILaunchState {
public:
    static constexpr const char* INSTALL_TIPS_KEY = "InstallTips";
    static constexpr const char* INSTALL_ERROR_KEY = "InstallError";
    static constexpr const char* CONFIRM_KEY = "Confirm";

    LaunchCopyState();
    void Enter() override;
    void Leave() override;
    void DoFinish() override;
    void OnCopyProcess(int32_t curFinishFileCount, int32_t totalFileCount);
    void OnCopyFinish(bool isSuccess, std::string errorTips);
    void CopyError(const std::string& errTips);

    // Stored as the writable folder's client version when the state finishes.
    std::shared_ptr<ClientVersion> mTempVersion;

protected:
    void Start() override;

private:
    struct Runner;  // the routine BeginCopy (LaunchCopyState.cpp)
    void _CopyAll();
};

}  // namespace client
