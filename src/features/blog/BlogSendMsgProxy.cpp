#include "features/blog/BlogSendMsgProxy.h"

#include "core/Hotfix.h"

namespace client {

BlogSendMsgProxy::BlogSendMsgProxy() { HOTFIX_CTOR(BlogSendMsgProxy, 0); }

void BlogSendMsgProxy::Register() {
    HOTFIX_VOID(BlogSendMsgProxy, Register, 0);
    OnReceiveProtocol handler = [this](const std::shared_ptr<tvrprotocol::Message>& obj, bool delayed,
                                       const std::any& param) { return OnReceive(obj, delayed, param); };
    AddMsgCallBack("PBWeiBoPostACK", handler);
}

float BlogSendMsgProxy::OnReceive(const std::shared_ptr<tvrprotocol::Message>& obj, bool delayed, const std::any& param) {
    HOTFIX_FN(BlogSendMsgProxy, OnReceive, 0, obj, delayed, param);
    return 0;
}

}  // namespace client
