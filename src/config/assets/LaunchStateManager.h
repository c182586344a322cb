#pragma once
// The small state machine that copies the packaged files and downloads the updates. Stand-in
// (docs/stand-ins.md): copying and downloading finish on a later frame, with nothing to do.
#include "core/SingletonComponent.h"
#include "core/global/DelegateUtils.h"

namespace client {

class LaunchStateManager : public SingletonComponent<LaunchStateManager> {
public:
    LaunchStateManager();
    void SetFinishCallback(ResultDelegate callback);
    void Init() override;
    void Final() override;

private:
    void OnCopyAndDownloadFinished();
    // Raises the start point of the analytics (defined with them, src/net/sdk).
    void SendAppStartPoint();

    ResultDelegate mFinish;
};

}  // namespace client
