/*
 * Declares the blog's requests to the server and the handlers for what comes back. The public Send
 * methods take plain ids, names, counts and flags, so callers need no protocol types. The handlers
 * are private and share one signature, the same shape that BlogSendMsgProxy's Register hands to
 * AddMsgCallBack. They receive the message as its base type, so a handler has to cast before it
 * can read the fields of a particular message.
 */
#pragma once
// The blog's message proxy: every blog push and reply goes to BlogModel, and the blog's requests
// go out as given, none waiting for its reply. The composer's post request has its own proxy.
#include <any>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "net/IMsgProxy.h"

namespace client {

class BlogMsgProxy : public IMsgProxy {
public:
    BlogMsgProxy();
    void Register() override;

    // Every request below has an ACK handler with a matching name further down, for example
    // SendPBBlogLikeREQ and OnPBBlogLikeACK; keep such pairs together when one changes.
    void SendPBBlogEnterSystemREQ();
    void SendPBBlogRefreshREQ();
    // blogID is unsigned here, while the like, reset, like count and remove requests take signed
    // ids, so the same id may be converted on its way in.
    void SendBlogCommentPostREQ(uint32_t blogID, uint32_t option);
    void SendPBBlogLookAtREQ();
    void SendPBBlogLookCommentREQ();
    void SendPBBlogLookLikeREQ();
    void SendPBBlogRenamePeopleREQ(uint32_t id, const std::string& name);
    void SendPBBlogLikeREQ(int32_t id, bool result);
    void SendPBBlogResetREQ(int32_t id);
    void SendPBBlogLikeCountsUploadREQ(int32_t id, uint32_t count);
    void SendPBBlogRemoveREQ(const std::vector<int32_t>& list);

private:
    // Each returns 0: nothing is handed in again.
    float OnPBBlogListNotify(const std::shared_ptr<tvrprotocol::Message>& obj, bool delayed, const std::any& param);
    // The list, add, modify and rename Notify handlers have no request in this class, so their
    // messages can come without a call from here.
    float OnPBBlogAddNotify(const std::shared_ptr<tvrprotocol::Message>& obj, bool delayed, const std::any& param);
    float OnPBBlogModifyNotify(const std::shared_ptr<tvrprotocol::Message>& obj, bool delayed, const std::any& param);
    float OnPBBlogRemoveACK(const std::shared_ptr<tvrprotocol::Message>& obj, bool delayed, const std::any& param);
    float OnPBBlogCommentPostACK(const std::shared_ptr<tvrprotocol::Message>& obj, bool delayed, const std::any& param);
    float OnPBBlogEnterSystemACK(const std::shared_ptr<tvrprotocol::Message>& obj, bool delayed, const std::any& param);
    float OnPBBlogRefreshACK(const std::shared_ptr<tvrprotocol::Message>& obj, bool delayed, const std::any& param);
    float OnPBBlogRenameNotify(const std::shared_ptr<tvrprotocol::Message>& obj, bool delayed, const std::any& param);
    float OnPBBlogRenamePeopleACK(const std::shared_ptr<tvrprotocol::Message>& obj, bool delayed, const std::any& param);
    float OnPBBlogLikeACK(const std::shared_ptr<tvrprotocol::Message>& obj, bool delayed, const std::any& param);
    float OnPBBlogLookAtACK(const std::shared_ptr<tvrprotocol::Message>& obj, bool delayed, const std::any& param);
    float OnPBBlogLookCommentACK(const std::shared_ptr<tvrprotocol::Message>& obj, bool delayed, const std::any& param);
    float OnPBBlogLookLikeACK(const std::shared_ptr<tvrprotocol::Message>& obj, bool delayed, const std::any& param);
    float OnPBBlogResetACK(const std::shared_ptr<tvrprotocol::Message>& obj, bool delayed, const std::any& param);
    float OnPBBlogLikeCountsUploadACK(const std::shared_ptr<tvrprotocol::Message>& obj, bool delayed, const std::any& param);
};

}  // namespace client
