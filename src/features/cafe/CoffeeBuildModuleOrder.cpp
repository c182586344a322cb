/*
 * Receives the order system's replies and notices and writes a StandIn record for each. The
 * handlers for server messages use fixed text made of the method and message type, while
 * OnModifyPBOrder adds its type number. No order list or count is held here, so the handlers do
 * not depend on one another or on the order they are called in. Cafe data is the exception, as it
 * also goes on to the base component.
 */
#include "features/cafe/CoffeeBuildModuleOrder.h"

#include <string>

#include "core/Hotfix.h"
#include "core/standin/StandIn.h"
#include "protocol/messages/CafeMessages.h"
#include "protocol/messages/CafeOrderMessages.h"

namespace client {

CoffeeBuildModuleOrder::CoffeeBuildModuleOrder(CoffeeBuildModule* module) : CoffeeBuildModuleComponent(module) { HOTFIX_CTOR(CoffeeBuildModuleOrder, 0, module); }

// The text is fixed, so a null record is accepted and looks the same as a filled one.
void CoffeeBuildModuleOrder::OnPBOrderInfoNotify(std::shared_ptr<tvrprotocol::PBOrderInfoNotify> record) {
    HOTFIX_VOID(CoffeeBuildModuleOrder, OnPBOrderInfoNotify, 0, record);
    StandIn::Record("CoffeeBuildModuleOrder.OnPBOrderInfoNotify(PBOrderInfoNotify)");
}

void CoffeeBuildModuleOrder::OnPBEnterOrderSysACK(std::shared_ptr<tvrprotocol::PBEnterOrderSysACK> record) {
    HOTFIX_VOID(CoffeeBuildModuleOrder, OnPBEnterOrderSysACK, 0, record);
    StandIn::Record("CoffeeBuildModuleOrder.OnPBEnterOrderSysACK(PBEnterOrderSysACK)");
}

void CoffeeBuildModuleOrder::OnPBOrderRefreshACK(std::shared_ptr<tvrprotocol::PBOrderRefreshACK> record) {
    HOTFIX_VOID(CoffeeBuildModuleOrder, OnPBOrderRefreshACK, 0, record);
    StandIn::Record("CoffeeBuildModuleOrder.OnPBOrderRefreshACK(PBOrderRefreshACK)");
}

// The capitals in NOtify belong to the message type's own name; the method, the hotfix line and
// the record text all repeat them.
void CoffeeBuildModuleOrder::OnPBOrderNumNOtify(std::shared_ptr<tvrprotocol::PBOrderNumNOtify> record) {
    HOTFIX_VOID(CoffeeBuildModuleOrder, OnPBOrderNumNOtify, 0, record);
    StandIn::Record("CoffeeBuildModuleOrder.OnPBOrderNumNOtify(PBOrderNumNOtify)");
}

void CoffeeBuildModuleOrder::OnPBOrderStateACK(std::shared_ptr<tvrprotocol::PBOrderStateACK> record) {
    HOTFIX_VOID(CoffeeBuildModuleOrder, OnPBOrderStateACK, 0, record);
    StandIn::Record("CoffeeBuildModuleOrder.OnPBOrderStateACK(PBOrderStateACK)");
}

void CoffeeBuildModuleOrder::OnPBOrderRewardACK(std::shared_ptr<tvrprotocol::PBOrderRewardACK> record) {
    HOTFIX_VOID(CoffeeBuildModuleOrder, OnPBOrderRewardACK, 0, record);
    StandIn::Record("CoffeeBuildModuleOrder.OnPBOrderRewardACK(PBOrderRewardACK)");
}

void CoffeeBuildModuleOrder::OnPBOrderBuyTimesACK(std::shared_ptr<tvrprotocol::PBOrderBuyTimesACK> record) {
    HOTFIX_VOID(CoffeeBuildModuleOrder, OnPBOrderBuyTimesACK, 0, record);
    StandIn::Record("CoffeeBuildModuleOrder.OnPBOrderBuyTimesACK(PBOrderBuyTimesACK)");
}

// value is handed to the hotfix line but left out of the record, so its held type is not checked
// here. Type 28 gives "CoffeeBuildModuleOrder.OnModifyPBOrder(28)", whichever order came with it.
void CoffeeBuildModuleOrder::OnModifyPBOrder(int32_t type, std::any value) {
    HOTFIX_VOID(CoffeeBuildModuleOrder, OnModifyPBOrder, 0, type, value);
    StandIn::Record("CoffeeBuildModuleOrder.OnModifyPBOrder(" + std::to_string(type) + ")");
}

void CoffeeBuildModuleOrder::SetPBCafeData(std::shared_ptr<tvrprotocol::PBCafeData> data) {
    HOTFIX_VOID(CoffeeBuildModuleOrder, SetPBCafeData, 0, data);
    // Qualified so that the base version runs; an unqualified call would dispatch back to this
    // override and recurse without end.
    CoffeeBuildModuleComponent::SetPBCafeData(data);
    StandIn::Record("CoffeeBuildModuleOrder.SetPBCafeData");
}

// The exposed proxy makes the same qualified base call, without the record.
HOTFIX_EXPOSE(CoffeeBuildModuleOrder, BaseProxy_SetPBCafeData);

}  // namespace client
