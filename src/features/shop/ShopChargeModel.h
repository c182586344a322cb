#pragma once
// Real-money purchases: the game server is asked first (PBAllowPayREQ), and only its consent hands
// the product to the platform's payment. The goods arrive later as server pushes.
#include <cstdint>
#include <memory>

#include "core/Hook.h"
#include "core/IModel.h"

namespace tvrprotocol {
struct PBAllowPayACK;
}

namespace client {

class ShopChargeModel : public IModel {
public:
    // Asks the server for leave to pay (the common messages' proxy above sends it).
    using AllowBuyHook = Hook<void(uint32_t, uint32_t)>;
    static inline AllowBuyHook sAllowBuyHook{"ShopChargeModel:SendAllowBuyItem"};

    ShopChargeModel();
    void Reset() override;
    void BaseProxy_Reset() { IModel::Reset(); }

    void BuyCashItem(uint32_t cashId);
    void BuySubscriptionItem(uint32_t id);
    // Waiting overlay on, then the server is asked whether the product may be paid for.
    void TryBuyItem(uint32_t templateType, uint32_t templateId);
    // The server's answer: on consent the payment of the product the answer names starts.
    void OnAllowBuyItem(std::shared_ptr<tvrprotocol::PBAllowPayACK> answer);

    HOTFIX_EXPOSED(ShopChargeModel);
};

}  // namespace client
