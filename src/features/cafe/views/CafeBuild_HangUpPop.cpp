#include "features/cafe/views/CafeBuild_HangUpPop.h"

#include <string>

#include "core/Hotfix.h"
#include "core/standin/StandIn.h"
#include "protocol/messages/CafeMessages.h"

namespace client {

void CafeBuild_HangUpPop::SetHangUpPop(engine::GameObject* node, std::shared_ptr<tvrprotocol::PBCafeCustomerPayNotify> notify) {
    HOTFIX_STATIC_VOID(CafeBuild_HangUpPop, SetHangUpPop, 0, node, notify);
    StandIn::Record("CafeBuild_HangUpPop.SetHangUpPop(" + (node ? node->name() : std::string("none")) + ", " +
                    (notify ? std::to_string(notify->customerId) : std::string("none")) + ")");
}

}  // namespace client
