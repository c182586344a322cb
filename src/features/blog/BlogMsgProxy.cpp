/*
 * Connects the blog feature to the network in both directions. Register ties each incoming message
 * type to a handler, which casts the message to its concrete type and passes the content to
 * BlogModel; the Send methods build a request and hand it to SendProtocol without waiting. A reply
 * therefore comes back later through its own handler, and nothing here links it to the request
 * that caused it. The class keeps no blog state itself, and Register has to run before incoming
 * messages can reach the handlers.
 */
#include "features/blog/BlogMsgProxy.h"

#include "core/Hotfix.h"
#include "core/Log.h"
#include "core/ModelManager.h"
#include "features/blog/BlogModel.h"
#include "protocol/messages/PhoneMessages.h"

namespace client {

namespace pb = tvrprotocol;

BlogMsgProxy::BlogMsgProxy() { HOTFIX_CTOR(BlogMsgProxy, 0); }

// The handlers are found by type name at run time. A misspelled string would still compile, but
// its handler would not be called for the message meant, so the names must match those of the
// protocol exactly.
void BlogMsgProxy::Register() {
    HOTFIX_VOID(BlogMsgProxy, Register, 0);
    using Handler = float (BlogMsgProxy::*)(const std::shared_ptr<pb::Message>&, bool, const std::any&);
    // Wraps a member function pointer in a callback with the common signature, so all handlers
    // share one form. The lambda keeps a bare `this`, so the proxy must outlive its registered
    // callbacks.
    auto add = [this](const char* type, Handler handler) {
        AddMsgCallBack(type, [this, handler](const std::shared_ptr<pb::Message>& obj, bool delayed, const std::any& param) {
            return (this->*handler)(obj, delayed, param);
        });
    };
    add("PBWeiBoNOTIFY", &BlogMsgProxy::OnPBBlogListNotify);
    add("PBWeiBoAddNOTIFY", &BlogMsgProxy::OnPBBlogAddNotify);
    add("PBWeiBoModifyNOTIFY", &BlogMsgProxy::OnPBBlogModifyNotify);
    add("PBWeiBoRemoveACK", &BlogMsgProxy::OnPBBlogRemoveACK);
    add("PBWeiBoCommentPostACK", &BlogMsgProxy::OnPBBlogCommentPostACK);
    add("PBWeiBoEnterSystemACK", &BlogMsgProxy::OnPBBlogEnterSystemACK);
    add("PBWeiBoRefreshACK", &BlogMsgProxy::OnPBBlogRefreshACK);
    add("PBWeiBoNameNOTIFY", &BlogMsgProxy::OnPBBlogRenameNotify);
    add("PBWeiBoRenamePeopleACK", &BlogMsgProxy::OnPBBlogRenamePeopleACK);
    add("PBWeiBoLikeACK", &BlogMsgProxy::OnPBBlogLikeACK);
    add("PBWeiBoLookAtACK", &BlogMsgProxy::OnPBBlogLookAtACK);
    add("PBWeiBoLookCommentACK", &BlogMsgProxy::OnPBBlogLookCommentACK);
    add("PBWeiBoLookLikeACK", &BlogMsgProxy::OnPBBlogLookLikeACK);
    add("PBWeiBoResetACK", &BlogMsgProxy::OnPBBlogResetACK);
    add("PBWeiBoLikeCountsUploadACK", &BlogMsgProxy::OnPBBlogLikeCountsUploadACK);
}

// ------------------------------------------------------------------ requests

void BlogMsgProxy::SendPBBlogEnterSystemREQ() {
    HOTFIX_VOID(BlogMsgProxy, SendPBBlogEnterSystemREQ, 0);
    SendProtocol(std::make_shared<pb::PBWeiBoEnterSystemREQ>());
}

void BlogMsgProxy::SendPBBlogRefreshREQ() {
    HOTFIX_VOID(BlogMsgProxy, SendPBBlogRefreshREQ, 0);
    SendProtocol(std::make_shared<pb::PBWeiBoRefreshREQ>());
}

// Uses a PBWeiBo as the carrier of the comment, filled with just the post ID, the chosen option
// and the type, which is fixed to NPC. The nested message has to be created first, because the
// request's `comment` is a pointer.
void BlogMsgProxy::SendBlogCommentPostREQ(uint32_t blogID, uint32_t option) {
    HOTFIX_VOID(BlogMsgProxy, SendBlogCommentPostREQ, 0, blogID, option);
    auto req = std::make_shared<pb::PBWeiBoCommentPostREQ>();
    req->comment = std::make_shared<pb::PBWeiBo>();
    req->comment->weiboId = static_cast<int32_t>(blogID);
    req->comment->option = static_cast<int32_t>(option);
    req->comment->type = pb::PBWeiBoType::NPC;
    SendProtocol(req);
}

// The three look requests carry no post ID. Their replies switch the model's notice kind to at,
// reply or like, so the notice list changes when the server answers and not when the request is
// sent.
void BlogMsgProxy::SendPBBlogLookAtREQ() {
    HOTFIX_VOID(BlogMsgProxy, SendPBBlogLookAtREQ, 0);
    SendProtocol(std::make_shared<pb::PBWeiBoLookAtREQ>());
}

void BlogMsgProxy::SendPBBlogLookCommentREQ() {
    HOTFIX_VOID(BlogMsgProxy, SendPBBlogLookCommentREQ, 0);
    SendProtocol(std::make_shared<pb::PBWeiBoLookCommentREQ>());
}

void BlogMsgProxy::SendPBBlogLookLikeREQ() {
    HOTFIX_VOID(BlogMsgProxy, SendPBBlogLookLikeREQ, 0);
    SendProtocol(std::make_shared<pb::PBWeiBoLookLikeREQ>());
}

// Does not change the local name. The reply is only announced by the model, and the name shown
// changes once a PBWeiBoNameNOTIFY brings the new list. The ID is cast because the message holds
// it as a signed number.
void BlogMsgProxy::SendPBBlogRenamePeopleREQ(uint32_t id, const std::string& name) {
    HOTFIX_VOID(BlogMsgProxy, SendPBBlogRenamePeopleREQ, 0, id, name);
    auto req = std::make_shared<pb::PBWeiBoRenamePeopleREQ>();
    req->weiboName = std::make_shared<pb::PBWeiBoName>();
    req->weiboName->peopleID = static_cast<int32_t>(id);
    req->weiboName->peopleName = name;
    SendProtocol(req);
}

// `result` goes to the server unchanged. No post is altered here; listeners get the server's
// answer as the payload of the like update.
void BlogMsgProxy::SendPBBlogLikeREQ(int32_t id, bool result) {
    HOTFIX_VOID(BlogMsgProxy, SendPBBlogLikeREQ, 0, id, result);
    auto req = std::make_shared<pb::PBWeiBoLikeREQ>();
    req->weiboID = id;
    req->result = result;
    SendProtocol(req);
}

void BlogMsgProxy::SendPBBlogResetREQ(int32_t id) {
    HOTFIX_VOID(BlogMsgProxy, SendPBBlogResetREQ, 0, id);
    auto req = std::make_shared<pb::PBWeiBoResetREQ>();
    req->weiboId = id;
    SendProtocol(req);
}

// The count is sent as given, with no limit and no comparison with the post's present likes.
void BlogMsgProxy::SendPBBlogLikeCountsUploadREQ(int32_t id, uint32_t count) {
    HOTFIX_VOID(BlogMsgProxy, SendPBBlogLikeCountsUploadREQ, 0, id, count);
    auto req = std::make_shared<pb::PBWeiBoLikeCountsUploadREQ>();
    req->weiboId = id;
    req->likeCounts = count;
    SendProtocol(req);
}

// The posts stay in the feed for now. The reply lists the IDs that were removed, and only those
// are taken out by OnPBBlogRemoveACK: asking for 4, 5 and 6 and getting back 4 and 6 leaves 5 in
// place.
void BlogMsgProxy::SendPBBlogRemoveREQ(const std::vector<int32_t>& list) {
    HOTFIX_VOID(BlogMsgProxy, SendPBBlogRemoveREQ, 0, list);
    auto req = std::make_shared<pb::PBWeiBoRemoveREQ>();
    req->weiboIds = list;
    SendProtocol(req);
}

// ------------------------------------------------------------------ handlers

float BlogMsgProxy::OnPBBlogListNotify(const std::shared_ptr<pb::Message>& obj, bool delayed, const std::any& param) {
    HOTFIX_FN(BlogMsgProxy, OnPBBlogListNotify, 0, obj, delayed, param);
    // The cast gives null for an empty pointer as well as for another message type, and then the
    // feed is left untouched, without a log entry. The model receives the address of a member,
    // valid only while `msg` lives; it copies the shared record pointers it keeps.
    if (auto msg = std::dynamic_pointer_cast<pb::PBWeiBoNOTIFY>(obj)) ModelManager::GetRequired<BlogModel>()->OnPBBlogListNotify(&msg->weibo);
    return 0;
}

float BlogMsgProxy::OnPBBlogAddNotify(const std::shared_ptr<pb::Message>& obj, bool delayed, const std::any& param) {
    HOTFIX_FN(BlogMsgProxy, OnPBBlogAddNotify, 0, obj, delayed, param);
    // The address of a member is not null, so from here the model's error branch can only be
    // reached by an empty list.
    if (auto msg = std::dynamic_pointer_cast<pb::PBWeiBoAddNOTIFY>(obj)) ModelManager::GetRequired<BlogModel>()->OnPBBlogAddNotify(&msg->weibo);
    return 0;
}

float BlogMsgProxy::OnPBBlogModifyNotify(const std::shared_ptr<pb::Message>& obj, bool delayed, const std::any& param) {
    HOTFIX_FN(BlogMsgProxy, OnPBBlogModifyNotify, 0, obj, delayed, param);
    // Same silent type check as for the list push; the model then swaps the posts whose IDs it
    // already holds.
    if (auto msg = std::dynamic_pointer_cast<pb::PBWeiBoModifyNOTIFY>(obj))
        ModelManager::GetRequired<BlogModel>()->OnPBBlogModifyNotify(&msg->weibo);
    return 0;
}

float BlogMsgProxy::OnPBBlogRemoveACK(const std::shared_ptr<pb::Message>& obj, bool delayed, const std::any& param) {
    HOTFIX_FN(BlogMsgProxy, OnPBBlogRemoveACK, 0, obj, delayed, param);
    // `succeed` holds the IDs the server did remove, which may be fewer than were requested.
    if (auto msg = std::dynamic_pointer_cast<pb::PBWeiBoRemoveACK>(obj)) ModelManager::GetRequired<BlogModel>()->OnPBBlogRemoveACK(&msg->succeed);
    return 0;
}

float BlogMsgProxy::OnPBBlogCommentPostACK(const std::shared_ptr<pb::Message>& obj, bool delayed, const std::any& param) {
    HOTFIX_FN(BlogMsgProxy, OnPBBlogCommentPostACK, 0, obj, delayed, param);
    // From here on most handlers log a message of the wrong type before dropping it, so that a
    // reply the player waits for does not vanish without a trace.
    auto msg = std::dynamic_pointer_cast<pb::PBWeiBoCommentPostACK>(obj);
    if (!msg) {
        Log::LogError("@@@OnPBBlogPostACK err: PBWeiBoCommentPostACK is null");
        return 0;
    }
    // The nested comment may be null even if the message is valid; the model checks it and logs
    // that case itself.
    ModelManager::GetRequired<BlogModel>()->OnPBBlogCommentPostACK(msg->comment);
    return 0;
}

float BlogMsgProxy::OnPBBlogEnterSystemACK(const std::shared_ptr<pb::Message>& obj, bool delayed, const std::any& param) {
    HOTFIX_FN(BlogMsgProxy, OnPBBlogEnterSystemACK, 0, obj, delayed, param);
    // The message content is not read, so no cast is made: the arrival of the reply is enough to
    // open the main page.
    ModelManager::GetRequired<BlogModel>()->OnPBBlogEnterACK();
    return 0;
}

float BlogMsgProxy::OnPBBlogRefreshACK(const std::shared_ptr<pb::Message>& obj, bool delayed, const std::any& param) {
    HOTFIX_FN(BlogMsgProxy, OnPBBlogRefreshACK, 0, obj, delayed, param);
    // Works as a plain signal too. The reply itself changes no post; changed posts come in through
    // the list, add and modify pushes.
    ModelManager::GetRequired<BlogModel>()->OnPBBlogRefreshACK();
    return 0;
}

float BlogMsgProxy::OnPBBlogRenameNotify(const std::shared_ptr<pb::Message>& obj, bool delayed, const std::any& param) {
    HOTFIX_FN(BlogMsgProxy, OnPBBlogRenameNotify, 0, obj, delayed, param);
    auto msg = std::dynamic_pointer_cast<pb::PBWeiBoNameNOTIFY>(obj);
    if (!msg) {
        Log::LogError("@@@OnPBBlogRenameNotify err: PBWeiBoNameNOTIFY is null");
        return 0;
    }
    // Hands over the complete name list, which the model copies, so the message may be released
    // after the call.
    ModelManager::GetRequired<BlogModel>()->OnPBBlogRenameNotify(&msg->nameList);
    return 0;
}

float BlogMsgProxy::OnPBBlogRenamePeopleACK(const std::shared_ptr<pb::Message>& obj, bool delayed, const std::any& param) {
    HOTFIX_FN(BlogMsgProxy, OnPBBlogRenamePeopleACK, 0, obj, delayed, param);
    auto msg = std::dynamic_pointer_cast<pb::PBWeiBoRenamePeopleACK>(obj);
    if (!msg) {
        Log::LogError("@@@OnPBBlogRenamePeopleACK err: PBWeiBoRenamePeopleACK is null");
        return 0;
    }
    // Passes only the nested name, not the reply around it. It may be null, and the model forwards
    // it to listeners unchecked.
    ModelManager::GetRequired<BlogModel>()->OnPBBlogRenameACK(msg->weiboName);
    return 0;
}

float BlogMsgProxy::OnPBBlogLikeACK(const std::shared_ptr<pb::Message>& obj, bool delayed, const std::any& param) {
    HOTFIX_FN(BlogMsgProxy, OnPBBlogLikeACK, 0, obj, delayed, param);
    auto msg = std::dynamic_pointer_cast<pb::PBWeiBoLikeACK>(obj);
    if (!msg) {
        Log::LogError("@@@OnPBBlogLikeACK err: PBWeiBoLikeACK is null");
        return 0;
    }
    // The whole message is shared with the model, which wraps it as the listeners' payload, so it
    // lives on as long as one of them keeps it.
    ModelManager::GetRequired<BlogModel>()->OnPBBlogLikeACK(msg);
    return 0;
}

float BlogMsgProxy::OnPBBlogLookAtACK(const std::shared_ptr<pb::Message>& obj, bool delayed, const std::any& param) {
    HOTFIX_FN(BlogMsgProxy, OnPBBlogLookAtACK, 0, obj, delayed, param);
    // The cast is a pure type check here; the message has nothing the model needs, so its result
    // is not kept.
    if (!std::dynamic_pointer_cast<pb::PBWeiBoLookAtACK>(obj)) {
        Log::LogError("@@@OnPBBlogLookAtACK err: PBWeiBoLookAtACK is null");
        return 0;
    }
    ModelManager::GetRequired<BlogModel>()->OnPBBlogLookAtACK();
    return 0;
}

float BlogMsgProxy::OnPBBlogLookCommentACK(const std::shared_ptr<pb::Message>& obj, bool delayed, const std::any& param) {
    HOTFIX_FN(BlogMsgProxy, OnPBBlogLookCommentACK, 0, obj, delayed, param);
    if (!std::dynamic_pointer_cast<pb::PBWeiBoLookCommentACK>(obj)) {
        Log::LogError("@@@OnPBBlogLookCommentACK err: PBWeiBoLookCommentACK is null");
        return 0;
    }
    // Switches the notice kind to reply, after which GetListBlogMessage collects the answers to
    // the player's comments.
    ModelManager::GetRequired<BlogModel>()->OnPBBlogLookCommentACK();
    return 0;
}

float BlogMsgProxy::OnPBBlogLookLikeACK(const std::shared_ptr<pb::Message>& obj, bool delayed, const std::any& param) {
    HOTFIX_FN(BlogMsgProxy, OnPBBlogLookLikeACK, 0, obj, delayed, param);
    if (!std::dynamic_pointer_cast<pb::PBWeiBoLookLikeACK>(obj)) {
        Log::LogError("@@@OnPBBlogLookLikeACK err: PBWeiBoLookLikeACK is null");
        return 0;
    }
    // Switches the notice kind to like. The order matters for the views: the kind is set first,
    // then the look update goes out.
    ModelManager::GetRequired<BlogModel>()->OnPBBlogLookLikeACK();
    return 0;
}

float BlogMsgProxy::OnPBBlogResetACK(const std::shared_ptr<pb::Message>& obj, bool delayed, const std::any& param) {
    HOTFIX_FN(BlogMsgProxy, OnPBBlogResetACK, 0, obj, delayed, param);
    auto msg = std::dynamic_pointer_cast<pb::PBWeiBoResetACK>(obj);
    if (!msg) {
        Log::LogError("@@@OnPBBlogResetACK err: PBWeiBoResetACK is null");
        return 0;
    }
    // The model gets the reply but announces the reset without it, so a view has to know by itself
    // which post it asked to reset.
    ModelManager::GetRequired<BlogModel>()->OnPBBlogResetACK(msg);
    return 0;
}

float BlogMsgProxy::OnPBBlogLikeCountsUploadACK(const std::shared_ptr<pb::Message>& obj, bool delayed, const std::any& param) {
    HOTFIX_FN(BlogMsgProxy, OnPBBlogLikeCountsUploadACK, 0, obj, delayed, param);
    auto msg = std::dynamic_pointer_cast<pb::PBWeiBoLikeCountsUploadACK>(obj);
    if (!msg) {
        Log::LogError("@@@OnPBBlogLikeCountsUploadACK err: PBWeiBoLikeCountsUploadACK is null");
        return 0;
    }
    // Shared with the model in the same way as the like reply, under its own update code, so
    // listeners must cast the payload to this message's pointer type.
    ModelManager::GetRequired<BlogModel>()->OnPBBlogLikeCountsUploadACK(msg);
    return 0;
}

}  // namespace client
