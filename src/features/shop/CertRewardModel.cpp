#include "features/shop/CertRewardModel.h"

#include "core/Hotfix.h"
#include "core/standin/StandIn.h"

namespace client {

CertRewardModel::CertRewardModel() { HOTFIX_CTOR(CertRewardModel, 0); }

void CertRewardModel::RefreshStatus() {
    HOTFIX_VOID(CertRewardModel, RefreshStatus, 0);
    StandIn::Record("CertRewardModel.RefreshStatus");
    InvokeDelegates(1000);
}

}  // namespace client
