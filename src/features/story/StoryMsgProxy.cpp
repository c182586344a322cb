#include "features/story/StoryMsgProxy.h"

#include "core/Hotfix.h"

namespace client {

StoryMsgProxy::StoryMsgProxy() { HOTFIX_CTOR(StoryMsgProxy, 0); }

void StoryMsgProxy::Register() {
    HOTFIX_VOID(StoryMsgProxy, Register, 0);
    OnReceiveProtocol handler = [this](const std::shared_ptr<tvrprotocol::Message>& obj, bool delayed,
                                       const std::any& param) { return OnReceive(obj, delayed, param); };
    AddMsgCallBack("PBStorySelectACK", handler);
}

float StoryMsgProxy::OnReceive(const std::shared_ptr<tvrprotocol::Message>& obj, bool delayed, const std::any& param) {
    HOTFIX_FN(StoryMsgProxy, OnReceive, 0, obj, delayed, param);
    return 0;
}

}  // namespace client
