#pragma once
// The small state machine that copies the packaged files and downloads the updates. Stand-in
// (docs/stand-ins.md): copying and downloading finish on a later frame, with nothing to do.
#include <string>

#include "core/Hook.h"
#include "core/SingletonComponent.h"
#include "core/global/DelegateUtils.h"

namespace client {

class LaunchStateManager : public SingletonComponent<LaunchStateManager> {
public:
    LaunchStateManager();
    void SetFinishCallback(ResultDelegate callback);
    void Init() override;
    void Final() override;

    // Raises an analytics point (net/sdk: the analytics queue); false when it was refused.
    using AnalysisPointHook = Hook<bool(const std::string& ty)>;
    static inline AnalysisPointHook sAnalysisPointHook{"LaunchStateManager:SendAppStartPoint"};

private:
    void OnCopyAndDownloadFinished();
    // Raises the start point of the analytics (sAnalysisPointHook).
    void SendAppStartPoint();

    ResultDelegate mFinish;
};

}  // namespace client
