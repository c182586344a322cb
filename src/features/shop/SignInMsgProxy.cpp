/*
 * Connects the sign-in messages to SignInModel: Register hooks up the two incoming messages by
 * name, and each handler casts the message to its type and passes it to the model. The collect
 * request goes out from here as well.
 */
#include "features/shop/SignInMsgProxy.h"

#include "core/Hotfix.h"
#include "core/ModelManager.h"
#include "features/shop/SignInModel.h"
#include "protocol/messages/ShopMessages.h"

namespace client {

SignInMsgProxy::SignInMsgProxy() { HOTFIX_CTOR(SignInMsgProxy, 0); }

void SignInMsgProxy::Register() {
    HOTFIX_VOID(SignInMsgProxy, Register, 0);
    // Both callbacks capture this, so the proxy has to stay alive for as long as they can be
    // called.
    AddMsgCallBack("PBCheckInNOTIFY", [this](const std::shared_ptr<tvrprotocol::Message>& obj, bool delayed,
                                             const std::any& param) { return OnPBCheckInNOTIFY(obj, delayed, param); });
    AddMsgCallBack("PBCheckInGetBonusACK", [this](const std::shared_ptr<tvrprotocol::Message>& obj, bool delayed,
                                                  const std::any& param) { return OnPBCheckInGetBonusACK(obj, delayed, param); });
}

// Only sends; nothing is counted as collected here. The model's count changes when
// PBCheckInGetBonusACK arrives.
void SignInMsgProxy::SendCheckInGetBonusREQ(uint32_t checkActivityId) {
    HOTFIX_VOID(SignInMsgProxy, SendCheckInGetBonusREQ, 0, checkActivityId);
    auto req = std::make_shared<tvrprotocol::PBCheckInGetBonusREQ>();
    req->checkActivityId = static_cast<int32_t>(checkActivityId);
    SendProtocol(req);
}

float SignInMsgProxy::OnPBCheckInNOTIFY(const std::shared_ptr<tvrprotocol::Message>& obj, bool delayed, const std::any& param) {
    HOTFIX_FN(SignInMsgProxy, OnPBCheckInNOTIFY, 0, obj, delayed, param);
    // The cast yields null for an empty message or one of another type, and the model is then left
    // untouched. That matters here because the model clears itself even on a null push.
    if (auto notify = std::dynamic_pointer_cast<tvrprotocol::PBCheckInNOTIFY>(obj))
        ModelManager::GetRequired<SignInModel>()->OnPBCheckInNOTIFY(notify);
    return 0;
}

float SignInMsgProxy::OnPBCheckInGetBonusACK(const std::shared_ptr<tvrprotocol::Message>& obj, bool delayed,
                                             const std::any& param) {
    HOTFIX_FN(SignInMsgProxy, OnPBCheckInGetBonusACK, 0, obj, delayed, param);
    if (auto ack = std::dynamic_pointer_cast<tvrprotocol::PBCheckInGetBonusACK>(obj))
        ModelManager::GetRequired<SignInModel>()->OnPBCheckInGetBonusACK(ack);
    return 0;
}

}  // namespace client
