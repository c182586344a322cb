/*
 * Sends the three foster requests and turns their replies into events. Register ties each reply
 * name to its handler, and must run before a reply can reach one. Each send method fills a request
 * and hands it to SendProtocol without waiting. A handler checks the reply's type and raises the
 * matching CardFosterRefreshType on CardFosterModel. No reply data travels with the event, so
 * listeners read the changed card again from the player's data.
 */
#include "features/card/CardFosterMsgProxy.h"

#include "core/Hotfix.h"
#include "core/Log.h"
#include "core/ModelManager.h"
#include "features/card/CardFosterModel.h"
#include "features/tutorial/TutorialModel.h"
#include "protocol/messages/CardMessages.h"
#include "protocol/messages/RoleMessages.h"

namespace client {

namespace {

// The event goes out as int32_t, not as the enum, because listeners such as CardFosterUpLevelView
// unpack it with any_cast<int32_t>, which matches that exact type only.
void CardFosterMsgRaise(CardFosterRefreshType type) { ModelManager::GetRequired<CardFosterModel>()->InvokeDelegates(static_cast<int32_t>(type)); }

}  // namespace

CardFosterMsgProxy::CardFosterMsgProxy() { HOTFIX_CTOR(CardFosterMsgProxy, 0); }

void CardFosterMsgProxy::Register() {
    HOTFIX_VOID(CardFosterMsgProxy, Register, 0);
    // Each lambda captures this, so the proxy has to stay alive for as long as its callbacks are
    // registered.
    OnReceiveProtocol upLevel = [this](const std::shared_ptr<tvrprotocol::Message>& obj, bool delayed,
                                       const std::any& param) { return OnCardUpLevelACK(obj, delayed, param); };
    OnReceiveProtocol upStar = [this](const std::shared_ptr<tvrprotocol::Message>& obj, bool delayed,
                                      const std::any& param) { return OnCardUpStarACK(obj, delayed, param); };
    OnReceiveProtocol upgrade = [this](const std::shared_ptr<tvrprotocol::Message>& obj, bool delayed,
                                       const std::any& param) { return OnCardUpgradeACK(obj, delayed, param); };
    AddMsgCallBack("PBCardUpLevelACK", upLevel);
    AddMsgCallBack("PBCardUpStarACK", upStar);
    AddMsgCallBack("PBCardUpgradeACK", upgrade);
}

void CardFosterMsgProxy::SendCardUpLevel(uint32_t sid, const SubItemList& itemList) {
    HOTFIX_VOID(CardFosterMsgProxy, SendCardUpLevel, 0, sid, itemList);
    // With nothing to spend the call ends here, so no reply and no UpLevelSuccess event follows.
    if (itemList.empty()) return;
    auto req = std::make_shared<tvrprotocol::PBCardUpLevelREQ>();
    req->sid = sid;
    req->itemList = itemList;
    SendProtocol(req);
}

void CardFosterMsgProxy::SendCardUpStar(uint32_t sid, const SubItemList& itemList) {
    HOTFIX_VOID(CardFosterMsgProxy, SendCardUpStar, 0, sid, itemList);
    auto req = std::make_shared<tvrprotocol::PBCardUpStarREQ>();
    req->sid = sid;
    req->itemList = itemList;
    SendProtocol(req);
}

// An upgrade consumes exactly one card, so the request carries a single sid instead of a list.
void CardFosterMsgProxy::SendCardUpGrade(uint32_t sid, uint32_t consumeSid) {
    HOTFIX_VOID(CardFosterMsgProxy, SendCardUpGrade, 0, sid, consumeSid);
    auto req = std::make_shared<tvrprotocol::PBCardUpgradeREQ>();
    req->sid = sid;
    req->consumeSid = consumeSid;
    SendProtocol(req);
}

float CardFosterMsgProxy::OnCardUpLevelACK(const std::shared_ptr<tvrprotocol::Message>& obj, bool delayed,
                                           const std::any& param) {
    HOTFIX_FN(CardFosterMsgProxy, OnCardUpLevelACK, 0, obj, delayed, param);
    // The cast yields null both for a null message and for one of another type; either is logged
    // and raises no event.
    if (!std::dynamic_pointer_cast<tvrprotocol::PBCardUpLevelACK>(obj)) {
        Log::LogError("----------protocol == null----------- ");
        return 0;
    }
    // A new player's tutorial hears of the reply before the views do.
    auto tutorial = ModelManager::GetRequired<TutorialModel>();
    if (tutorial->IsNewPlayer())
        tutorial->SendMsgToTutorial(TutorialMessageType::ACKBack, std::any(TutorialAckBackType::UpLevelACK), {});
    CardFosterMsgRaise(CardFosterRefreshType::UpLevelSuccess);
    return 0;
}

float CardFosterMsgProxy::OnCardUpStarACK(const std::shared_ptr<tvrprotocol::Message>& obj, bool delayed,
                                          const std::any& param) {
    HOTFIX_FN(CardFosterMsgProxy, OnCardUpStarACK, 0, obj, delayed, param);
    if (!std::dynamic_pointer_cast<tvrprotocol::PBCardUpStarACK>(obj)) {
        Log::LogError("----------protocol == null----------- ");
        return 0;
    }
    // Only the kind of step is announced; a listener has to know from its own state which card was
    // meant.
    CardFosterMsgRaise(CardFosterRefreshType::UpStarSuccess);
    return 0;
}

float CardFosterMsgProxy::OnCardUpgradeACK(const std::shared_ptr<tvrprotocol::Message>& obj, bool delayed,
                                           const std::any& param) {
    HOTFIX_FN(CardFosterMsgProxy, OnCardUpgradeACK, 0, obj, delayed, param);
    if (!std::dynamic_pointer_cast<tvrprotocol::PBCardUpgradeACK>(obj)) {
        Log::LogError("----------protocol == null----------- ");
        return 0;
    }
    CardFosterMsgRaise(CardFosterRefreshType::UpgradeSuccess);
    return 0;
}

}  // namespace client
