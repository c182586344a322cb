/*
 * Sends the composer's post request and receives its reply. Register ties the reply's message name
 * to OnPBBlogPostACK, which checks the type, informs a running tutorial and then passes the reply
 * to BlogSendModel. The two halves share no state here: the request carries just the post's id.
 */
#include "features/blog/BlogSendMsgProxy.h"

#include "core/Hotfix.h"
#include "core/Log.h"
#include "core/ModelManager.h"
#include "features/blog/BlogSendModel.h"
#include "features/tutorial/TutorialModel.h"
#include "protocol/messages/PhoneMessages.h"

namespace client {

BlogSendMsgProxy::BlogSendMsgProxy() { HOTFIX_CTOR(BlogSendMsgProxy, 0); }

void BlogSendMsgProxy::Register() {
    HOTFIX_VOID(BlogSendMsgProxy, Register, 0);
    // The handler captures this, so the proxy must live as long as the handler can be called.
    OnReceiveProtocol handler = [this](const std::shared_ptr<tvrprotocol::Message>& obj, bool delayed,
                                       const std::any& param) { return OnPBBlogPostACK(obj, delayed, param); };
    AddMsgCallBack("PBWeiBoPostACK", handler);
}

void BlogSendMsgProxy::SendBlogPostREQ(int32_t blogId) {
    HOTFIX_VOID(BlogSendMsgProxy, SendBlogPostREQ, 0, blogId);
    auto req = std::make_shared<tvrprotocol::PBWeiBoPostREQ>();
    req->weiboId = blogId;
    SendProtocol(req);
}

float BlogSendMsgProxy::OnPBBlogPostACK(const std::shared_ptr<tvrprotocol::Message>& obj, bool delayed, const std::any& param) {
    HOTFIX_FN(BlogSendMsgProxy, OnPBBlogPostACK, 0, obj, delayed, param);
    // The cast gives null for a null message and for one of another type, and both end in the
    // error line.
    auto ack = std::dynamic_pointer_cast<tvrprotocol::PBWeiBoPostACK>(obj);
    if (!ack) {
        Log::LogError("@@@OnPBBlogPostACK err: PBWeiBoPostACK is null");
        return 0;
    }
    auto tutorial = ModelManager::GetRequired<TutorialModel>();
    // The tutorial waits for the level-up acknowledgement here, not a blog one.
    if (tutorial->IsNewPlayer())
        tutorial->SendMsgToTutorial(TutorialMessageType::ACKBack, std::any(TutorialAckBackType::UpLevelACK), std::any());
    // Comes after the tutorial message because the model switches dialogs at once: it shows the
    // main page and closes the composer.
    ModelManager::GetRequired<BlogSendModel>()->OnPBBlogPostACK(ack);
    return 0;
}

}  // namespace client
