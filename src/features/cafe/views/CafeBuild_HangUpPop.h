#pragma once
// The hang-up pop-ups of the cafe's root dialog: a paying customer's coins over the cafe.
// Stand-in (docs/stand-ins.md): SetHangUpPop is recorded with the node's name and the customer.
#include <memory>

#include "engine/scene/GameObject.h"

namespace tvrprotocol {
struct PBCafeCustomerPayNotify;
}

namespace client {

class CafeBuild_HangUpPop {
public:
    static void SetHangUpPop(engine::GameObject* node, std::shared_ptr<tvrprotocol::PBCafeCustomerPayNotify> notify);
};

}  // namespace client
