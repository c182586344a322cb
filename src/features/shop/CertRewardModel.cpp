#include "features/shop/CertRewardModel.h"

#include <string>

#include "core/Hotfix.h"
#include "core/standin/StandIn.h"
#include "protocol/messages/RoleMessages.h"

namespace client {

CertRewardModel::CertRewardModel() { HOTFIX_CTOR(CertRewardModel, 0); }

void CertRewardModel::RefreshStatus() {
    HOTFIX_VOID(CertRewardModel, RefreshStatus, 0);
    StandIn::Record("CertRewardModel.RefreshStatus");
    InvokeDelegates(1000);
}

void CertRewardModel::ONPBSetttinInfo(std::shared_ptr<tvrprotocol::PBSettingInfo> info) {
    HOTFIX_VOID(CertRewardModel, ONPBSetttinInfo, 0, info);
    if (!info) {
        StandIn::Record("CertRewardModel.ONPBSetttinInfo(none)");
        return;
    }
    StandIn::Record(std::string("CertRewardModel.ONPBSetttinInfo(") + (info->nameIdentification ? "1" : "0") + ", " +
                    (info->phoneIdentification ? "1" : "0") + ")");
}

}  // namespace client
