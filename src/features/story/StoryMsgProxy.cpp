/*
 * Sends a recorded choice as a request; the answer comes back through the handler that Register
 * installs, not as a return value.
 */
#include "features/story/StoryMsgProxy.h"

#include "core/Hotfix.h"
#include "core/Log.h"
#include "core/ModelManager.h"
#include "features/story/StoryModel.h"
#include "protocol/messages/CardMessages.h"

namespace client {

namespace pb = tvrprotocol;

StoryMsgProxy::StoryMsgProxy() { HOTFIX_CTOR(StoryMsgProxy, 0); }

void StoryMsgProxy::Register() {
    HOTFIX_VOID(StoryMsgProxy, Register, 0);
    // The handler captures this, so the proxy has to live as long as the handler can be called.
    OnReceiveProtocol handler = [this](const std::shared_ptr<pb::Message>& obj, bool delayed, const std::any& param) {
        return OnStorySelectACK(obj, delayed, param);
    };
    AddMsgCallBack("PBStorySelectACK", handler);
}

void StoryMsgProxy::SendStorySelectREQ(uint32_t optionId, uint32_t selectIndex) {
    HOTFIX_VOID(StoryMsgProxy, SendStorySelectREQ, 0, optionId, selectIndex);
    auto req = std::make_shared<pb::PBStorySelectREQ>();
    // The model keeps the option and index itself, as only the reply is handed back to it.
    req->choice_id = optionId;
    req->choice_value = selectIndex;
    SendProtocol(req);
}

float StoryMsgProxy::OnStorySelectACK(const std::shared_ptr<pb::Message>& obj, bool delayed, const std::any& param) {
    HOTFIX_FN(StoryMsgProxy, OnStorySelectACK, 0, obj, delayed, param);
    // Gives null for a null message as well as for another type, so both end in the log.
    auto ack = std::dynamic_pointer_cast<pb::PBStorySelectACK>(obj);
    if (!ack) {
        Log::LogError("StoryMsgProxy.OnStorySelectACK: not a PBStorySelectACK");
        return 0;
    }
    ModelManager::GetRequired<Story::StoryModel>()->OnStorySelectACK(ack);
    return 0;
}

}  // namespace client
