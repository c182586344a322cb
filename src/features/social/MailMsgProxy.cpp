#include "features/social/MailMsgProxy.h"

#include "core/Hotfix.h"

namespace client {

MailMsgProxy::MailMsgProxy() { HOTFIX_CTOR(MailMsgProxy, 0); }

void MailMsgProxy::Register() {
    HOTFIX_VOID(MailMsgProxy, Register, 0);
    OnReceiveProtocol handler = [this](const std::shared_ptr<tvrprotocol::Message>& obj, bool delayed,
                                       const std::any& param) { return OnReceive(obj, delayed, param); };
    AddMsgCallBack("PBMailUnreadNOTIFY", handler);
    AddMsgCallBack("PBMailInitACK", handler);
    AddMsgCallBack("PBMailAddNOTIFY", handler);
    AddMsgCallBack("PBMailModifyNOTIFY", handler);
    AddMsgCallBack("PBMailReadACK", handler);
    AddMsgCallBack("PBMailRewardACK", handler);
    AddMsgCallBack("PBMailRemoveACK", handler);
    AddMsgCallBack("PBMailRewardNOTIFY", handler);
}

float MailMsgProxy::OnReceive(const std::shared_ptr<tvrprotocol::Message>& obj, bool delayed, const std::any& param) {
    HOTFIX_FN(MailMsgProxy, OnReceive, 0, obj, delayed, param);
    return 0;
}

}  // namespace client
