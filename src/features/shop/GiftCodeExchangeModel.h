#pragma once
// The gift code exchange. Stand-in (docs/stand-ins.md): a reply with result 0 and items raises
// SUCCESS and opens the collection dialog with them; any other reply is recorded with its result.
#include <cstdint>
#include <memory>

#include "core/IModel.h"

namespace tvrprotocol {
struct PBGiftCodeExchangeACK;
}

namespace client {

class GiftCodeExchangeModel : public IModel {
public:
    static constexpr int32_t SUCCESS = 100;

    GiftCodeExchangeModel();
    void OnGiftCodeExchangeACK(std::shared_ptr<tvrprotocol::PBGiftCodeExchangeACK> ack);
};

}  // namespace client
