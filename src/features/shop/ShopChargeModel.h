#pragma once
// Cash purchases of the shop. Stand-in (docs/stand-ins.md): the server's permission starts the
// platform purchase; nothing else of the shop exists yet.
#include <memory>

#include "core/IModel.h"

namespace tvrprotocol {
struct PBAllowPayACK;
}

namespace client {

class ShopChargeModel : public IModel {
public:
    ShopChargeModel();
    // Hides the waiting overlay; when the answer's result passes the server result check, starts
    // the platform purchase of its category and id.
    void OnAllowBuyItem(std::shared_ptr<tvrprotocol::PBAllowPayACK> answer);
};

}  // namespace client
