// LaunchStateManager: its analytics point.
#include "config/assets/LaunchStateManager.h"
#include "core/Hotfix.h"
#include "net/sdk/AnalysisUtility.h"

namespace client {

// Sends one fixed analytics point through AnalysisUtility; its hotfix slot comes first, ahead of
// the sending.
void LaunchStateManager::SendAppStartPoint() {
    HOTFIX_VOID(LaunchStateManager, SendAppStartPoint, 0);
    AnalysisUtility::SendPoint("01_app_start");
}

}  // namespace client
