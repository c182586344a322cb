#pragma once
// The launch screen with its progress bar. Stand-in (docs/stand-ins.md): remembers whether the
// screen exists and the progress it shows.
#include "core/Singleton.h"

namespace client {

class LaunchViewManager : public Singleton<LaunchViewManager> {
public:
    LaunchViewManager();
    // Makes the launch screen.
    void Init() override;
    // Destroys the launch screen.
    void Final() override;
    // 0 to 1; only while the launch screen exists.
    void SetProgressRatio(float ratio);
    float GetProgressRatio();

private:
    bool mHasScreen = false;
    float mProgress = 0;
};

}  // namespace client
