/*
 * Fills the proxy interface with empty behaviour: Register adds no callbacks, and OnReceiveACK
 * ignores its arguments and returns 0, leaving all state untouched.
 */
#include "features/stage/UILevel_StoryNameMsgProxy.h"

#include "core/Hotfix.h"

namespace client {

UILevel_StoryNameMsgProxy::UILevel_StoryNameMsgProxy() { HOTFIX_CTOR(UILevel_StoryNameMsgProxy, 0); }

void UILevel_StoryNameMsgProxy::Register() { HOTFIX_VOID(UILevel_StoryNameMsgProxy, Register, 0); }

float UILevel_StoryNameMsgProxy::OnReceiveACK(const std::shared_ptr<tvrprotocol::Message>& obj, bool delayed, const std::any& param) {
    HOTFIX_FN(UILevel_StoryNameMsgProxy, OnReceiveACK, 0, obj, delayed, param);
    return 0;
}

}  // namespace client
