#include "net/sdk/ShareModel.h"

#include "core/Hotfix.h"
#include "core/standin/StandIn.h"

namespace client {

ShareModel::ShareModel() { HOTFIX_CTOR(ShareModel, 0); }

void ShareModel::OnShareSuccess() {
    HOTFIX_VOID(ShareModel, OnShareSuccess, 0);
    StandIn::Record("ShareModel.OnShareSuccess");
}

}  // namespace client
