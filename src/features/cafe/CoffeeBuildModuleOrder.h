#pragma once
// The cafe model's component of orders. Stand-in (docs/stand-ins.md): the contract calls only; the
// replies and notices the cafe proxy hands it are recorded by name.
#include <any>
#include <cstdint>
#include <memory>

#include "core/Hotfix.h"
#include "features/cafe/CoffeeBuildModuleComponent.h"

namespace tvrprotocol {
struct PBEnterOrderSysACK;
struct PBOrderBuyTimesACK;
struct PBOrderInfoNotify;
struct PBOrderNumNOtify;
struct PBOrderRefreshACK;
struct PBOrderRewardACK;
struct PBOrderStateACK;
}  // namespace tvrprotocol

namespace client {

class CoffeeBuildModuleOrder : public CoffeeBuildModuleComponent {
public:
    explicit CoffeeBuildModuleOrder(CoffeeBuildModule* module);
    void OnPBOrderInfoNotify(std::shared_ptr<tvrprotocol::PBOrderInfoNotify> record);
    void OnPBEnterOrderSysACK(std::shared_ptr<tvrprotocol::PBEnterOrderSysACK> record);
    void OnPBOrderRefreshACK(std::shared_ptr<tvrprotocol::PBOrderRefreshACK> record);
    void OnPBOrderNumNOtify(std::shared_ptr<tvrprotocol::PBOrderNumNOtify> record);
    void OnPBOrderStateACK(std::shared_ptr<tvrprotocol::PBOrderStateACK> record);
    void OnPBOrderRewardACK(std::shared_ptr<tvrprotocol::PBOrderRewardACK> record);
    void OnPBOrderBuyTimesACK(std::shared_ptr<tvrprotocol::PBOrderBuyTimesACK> record);
    // An order added (28) or removed (29): the new order or the removed id.
    void OnModifyPBOrder(int32_t type, std::any value);
    void SetPBCafeData(std::shared_ptr<tvrprotocol::PBCafeData> data) override;
    void BaseProxy_SetPBCafeData(std::shared_ptr<tvrprotocol::PBCafeData> data) {
        CoffeeBuildModuleComponent::SetPBCafeData(data);
    }

    HOTFIX_EXPOSED(CoffeeBuildModuleOrder);
};

}  // namespace client
