/*
 * Subscribes the proxy to the protocol messages of the cafe, its orders, food, visits and
 * interviews, and funnels them into a single receive method. Register builds one handler around
 * OnReceive and adds it under every message name in its list, so it has to run before these
 * callbacks can bring anything to the proxy. The constructor and both methods open with a hotfix
 * macro, which is handed the arguments where there are any.
 */
#include "features/cafe/CoffeeBuildMsgProxy.h"

#include "core/Hotfix.h"

namespace client {

CoffeeBuildMsgProxy::CoffeeBuildMsgProxy() { HOTFIX_CTOR(CoffeeBuildMsgProxy, 0); }

void CoffeeBuildMsgProxy::Register() {
    HOTFIX_VOID(CoffeeBuildMsgProxy, Register, 0);
    // The lambda captures the raw this pointer and does not keep the proxy alive, so the callbacks
    // must not run once the proxy is destroyed. The handler has no separate argument for the name
    // it was registered under.
    OnReceiveProtocol handler = [this](const std::shared_ptr<tvrprotocol::Message>& obj, bool delayed,
                                       const std::any& param) { return OnReceive(obj, delayed, param); };
    AddMsgCallBack("PBCafeGetACK", handler);
    AddMsgCallBack("PBCafeDecorSaveACK", handler);
    AddMsgCallBack("PBCafeUnlockEquipmentACK", handler);
    AddMsgCallBack("PBCafeUpgradeEquipmentACK", handler);
    AddMsgCallBack("PBCafeAccelerateResearchACK", handler);
    AddMsgCallBack("PBCafeGetResearchResultACK", handler);
    AddMsgCallBack("PBCafeRecipeResearchACK", handler);
    AddMsgCallBack("PBCafeSaveMenuACK", handler);
    AddMsgCallBack("PBCafeFoodReadACK", handler);
    AddMsgCallBack("PBCafeBusinessStatusACK", handler);
    AddMsgCallBack("PBCafeGetGoldACK", handler);
    AddMsgCallBack("PBCafeBusinessStatusNotify", handler);
    AddMsgCallBack("PBCafeCustomerPayNotify", handler);
    AddMsgCallBack("PBCafePropertyUpdateNOTIFY", handler);
    AddMsgCallBack("PBCafeReplaceDecorACK", handler);
    AddMsgCallBack("PBCafeDecorUnlockAreaACK", handler);
    AddMsgCallBack("PBCafeDecorUnlockPlaceACK", handler);
    AddMsgCallBack("PBCafeDecorUnlockNOTIFY", handler);
    AddMsgCallBack("PBCafePopularACK", handler);
    AddMsgCallBack("PBOrderInfoNotify", handler);
    AddMsgCallBack("PBEnterOrderSysACK", handler);
    AddMsgCallBack("PBOrderRefreshACK", handler);
    AddMsgCallBack("PBLeaveOrderSysACK", handler);
    AddMsgCallBack("PBOrderAddNotify", handler);
    AddMsgCallBack("PBOrderRemoveNotify", handler);
    // The name is a string key, registered exactly as spelled, mixed capitals included; tidying it
    // would subscribe to a different name.
    AddMsgCallBack("PBOrderNumNOtify", handler);
    AddMsgCallBack("PBOrderStateACK", handler);
    AddMsgCallBack("PBOrderRewardACK", handler);
    AddMsgCallBack("PBOrderBuyTimesACK", handler);
    AddMsgCallBack("PBFoodUnlockACK", handler);
    AddMsgCallBack("PBFoodUpgradeACK", handler);
    AddMsgCallBack("PBCafeVisitGetACK", handler);
    AddMsgCallBack("PBVisitInitNOTIFY", handler);
    AddMsgCallBack("PBVisitRecAddNOTIFY", handler);
    AddMsgCallBack("PBInterviewUpdateNOTIFY", handler);
    AddMsgCallBack("PBVisitLikeOtherACK", handler);
    AddMsgCallBack("PBVisitGetBonusACK", handler);
    AddMsgCallBack("PBVisitPrayCardSetACK", handler);
    AddMsgCallBack("PBVisitPrayOtherACK", handler);
}

float CoffeeBuildMsgProxy::OnReceive(const std::shared_ptr<tvrprotocol::Message>& obj, bool delayed, const std::any& param) {
    HOTFIX_FN(CoffeeBuildMsgProxy, OnReceive, 0, obj, delayed, param);
    return 0;
}

}  // namespace client
