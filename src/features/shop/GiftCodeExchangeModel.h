#pragma once
// The gift code exchange's reply: granted items raise SUCCESS and open the collection dialog; an
// error result shows its ERROR_CODE text.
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
