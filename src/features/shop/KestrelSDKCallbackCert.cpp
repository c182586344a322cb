// KestrelSDKCallback: the SDK's certification and binding status.
#include "core/Hotfix.h"
#include "core/ModelManager.h"
#include "features/shop/CertRewardModel.h"
#include "net/sdk/KestrelSDKCallback.h"

namespace client {

void KestrelSDKCallback::RefreshSDKStatus() {
    HOTFIX_STATIC_VOID(KestrelSDKCallback, RefreshSDKStatus, 0);
    ModelManager::GetRequired<CertRewardModel>()->RefreshStatus();
}

}  // namespace client
