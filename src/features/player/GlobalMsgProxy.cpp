/*
 * Subscribes to a set of protocol messages by name and forwards the role record to UserDataModel.
 * Register binds every name to one handler, which calls OnReceive, and OnReceive picks out the
 * message by its type. The other registered messages arrive there too but change nothing.
 */
#include "features/player/GlobalMsgProxy.h"

#include "core/Hotfix.h"
#include "core/ModelManager.h"
#include "features/player/UserDataModel.h"
#include "protocol/messages/RoleMessages.h"

namespace client {

GlobalMsgProxy::GlobalMsgProxy() { HOTFIX_CTOR(GlobalMsgProxy, 0); }

void GlobalMsgProxy::Register() {
    HOTFIX_VOID(GlobalMsgProxy, Register, 0);
    // The handler captures this, so the proxy must outlive every callback registered with it.
    // Because all the names share it, the message type has to be tested in OnReceive.
    OnReceiveProtocol handler = [this](const std::shared_ptr<tvrprotocol::Message>& obj, bool delayed,
                                       const std::any& param) { return OnReceive(obj, delayed, param); };
    AddMsgCallBack("PBItemBagNOTIFY", handler);
    AddMsgCallBack("PBItemAddNOTIFY", handler);
    AddMsgCallBack("PBItemModifyNOTIFY", handler);
    AddMsgCallBack("PBItemRemoveNOTIFY", handler);
    AddMsgCallBack("PBRoleInfoNOTIFY", handler);
    AddMsgCallBack("PBItemSetAttrACK", handler);
    AddMsgCallBack("PBUpdateResourceNOTIFY", handler);
    AddMsgCallBack("PBPlayerLevelNOTIFY", handler);
    AddMsgCallBack("PBAccompanyStatusNOTIFY", handler);
    AddMsgCallBack("PBCafeOpenNotify", handler);
    AddMsgCallBack("PBPropertyNOTIFY", handler);
    AddMsgCallBack("PBHistoryCardsNOTIFY", handler);
    AddMsgCallBack("PBFoodInitNOTIFY", handler);
    AddMsgCallBack("PBFoodAddNOTIFY", handler);
    AddMsgCallBack("PBFoodModifyNOTIFY", handler);
    AddMsgCallBack("PBRecipeAddNOTIFY", handler);
    AddMsgCallBack("PBRecipeRemoveNOTIFY", handler);
    AddMsgCallBack("PBCafeMainStatusNotify", handler);
    AddMsgCallBack("PBCafeOrnamentRecycleNOTIFY", handler);
    AddMsgCallBack("PBScreenOrientationACK", handler);
    AddMsgCallBack("PBCafeDataNOTIFY", handler);
}

// The cast yields null for any other message type and for a null message, so both pass through
// without touching the player data.
float GlobalMsgProxy::OnReceive(const std::shared_ptr<tvrprotocol::Message>& obj, bool delayed, const std::any& param) {
    HOTFIX_FN(GlobalMsgProxy, OnReceive, 0, obj, delayed, param);
    // Until the global pushes are taken in full, only the role record goes to the player data.
    if (auto role = std::dynamic_pointer_cast<tvrprotocol::PBRoleInfoNOTIFY>(obj))
        ModelManager::GetRequired<UserDataModel>()->OnPBRoleInfoNOTIFY(role);
    // The result is 0 whether or not the message was used, so it does not tell the two apart.
    return 0;
}

}  // namespace client
