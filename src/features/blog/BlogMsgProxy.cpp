#include "features/blog/BlogMsgProxy.h"

#include "core/Hotfix.h"

namespace client {

BlogMsgProxy::BlogMsgProxy() { HOTFIX_CTOR(BlogMsgProxy, 0); }

void BlogMsgProxy::Register() {
    HOTFIX_VOID(BlogMsgProxy, Register, 0);
    OnReceiveProtocol handler = [this](const std::shared_ptr<tvrprotocol::Message>& obj, bool delayed,
                                       const std::any& param) { return OnReceive(obj, delayed, param); };
    AddMsgCallBack("PBWeiBoNOTIFY", handler);
    AddMsgCallBack("PBWeiBoAddNOTIFY", handler);
    AddMsgCallBack("PBWeiBoModifyNOTIFY", handler);
    AddMsgCallBack("PBWeiBoRemoveACK", handler);
    AddMsgCallBack("PBWeiBoCommentPostACK", handler);
    AddMsgCallBack("PBWeiBoEnterSystemACK", handler);
    AddMsgCallBack("PBWeiBoRefreshACK", handler);
    AddMsgCallBack("PBWeiBoNameNOTIFY", handler);
    AddMsgCallBack("PBWeiBoRenamePeopleACK", handler);
    AddMsgCallBack("PBWeiBoLikeACK", handler);
    AddMsgCallBack("PBWeiBoLookAtACK", handler);
    AddMsgCallBack("PBWeiBoLookCommentACK", handler);
    AddMsgCallBack("PBWeiBoLookLikeACK", handler);
    AddMsgCallBack("PBWeiBoResetACK", handler);
    AddMsgCallBack("PBWeiBoLikeCountsUploadACK", handler);
}

float BlogMsgProxy::OnReceive(const std::shared_ptr<tvrprotocol::Message>& obj, bool delayed, const std::any& param) {
    HOTFIX_FN(BlogMsgProxy, OnReceive, 0, obj, delayed, param);
    return 0;
}

}  // namespace client
