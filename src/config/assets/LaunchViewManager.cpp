/*
 * Tracks the launch screen as a flag and a number: Init raises the flag and resets the progress,
 * and Final lowers the flag but leaves the last progress readable.
 */
#include "config/assets/LaunchViewManager.h"

#include "core/Hotfix.h"
#include "core/standin/StandIn.h"

namespace client {

LaunchViewManager::LaunchViewManager() { HOTFIX_CTOR(LaunchViewManager, 0); }

void LaunchViewManager::Init() {
    HOTFIX_VOID(LaunchViewManager, Init, 0);
    StandIn::Record("LaunchViewManager.Init");
    mHasScreen = true;
    mProgress = 0;
}

void LaunchViewManager::Final() {
    HOTFIX_VOID(LaunchViewManager, Final, 0);
    StandIn::Record("LaunchViewManager.Final");
    mHasScreen = false;
}

void LaunchViewManager::SetProgressRatio(float ratio) {
    HOTFIX_VOID(LaunchViewManager, SetProgressRatio, 0, ratio);
    StandIn::Record("LaunchViewManager.SetProgressRatio(" + StandIn::Number(ratio) + ")");
    // The call is recorded even without a screen, but the value changes only between Init and
    // Final. The ratio is stored as given, without clamping.
    if (mHasScreen) mProgress = ratio;
}

float LaunchViewManager::GetProgressRatio() {
    HOTFIX_FN(LaunchViewManager, GetProgressRatio, 0);
    return mProgress;
}

}  // namespace client
