/*
 * Turns the mail box's requests into protocol messages and hands the server's answers to the mail
 * model. Register ties message names to static handlers; each handler casts the message to its own
 * type and passes the payload on, so the proxy keeps no mail data itself. The send methods change
 * nothing in the model: a mail's state moves only when the matching reply or push arrives.
 * Register has to run before replies can reach the handlers.
 */
#include "features/social/MailMsgProxy.h"

#include "core/Hotfix.h"
#include "core/ModelManager.h"
#include "features/social/MailModel.h"
#include "protocol/messages/FriendMessages.h"

namespace client {

namespace {

// Fetched anew on each call because the handlers are static and have no proxy object in which to
// keep the model.
std::shared_ptr<MailModel> Mails() { return ModelManager::GetRequired<MailModel>(); }

}  // namespace

MailMsgProxy::MailMsgProxy() { HOTFIX_CTOR(MailMsgProxy, 0); }

void MailMsgProxy::Register() {
    HOTFIX_VOID(MailMsgProxy, Register, 0);
    // Each name has to stay paired with the handler that casts to that type: under a wrong pairing
    // the cast gives null and the message is dropped without a sign.
    AddMsgCallBack("PBMailUnreadNOTIFY", &MailMsgProxy::OnMailUnreadNOTIFY);
    AddMsgCallBack("PBMailInitACK", &MailMsgProxy::OnMailInitACK);
    AddMsgCallBack("PBMailAddNOTIFY", &MailMsgProxy::OnMailAddNOTIFY);
    AddMsgCallBack("PBMailModifyNOTIFY", &MailMsgProxy::OnMailModifyNOTIFY);
    AddMsgCallBack("PBMailReadACK", &MailMsgProxy::OnMailReadACK);
    AddMsgCallBack("PBMailRewardACK", &MailMsgProxy::OnMailRewardACK);
    AddMsgCallBack("PBMailRemoveACK", &MailMsgProxy::OnMailRemoveACK);
    AddMsgCallBack("PBMailRewardNOTIFY", &MailMsgProxy::OnMailRewardNOTIFY);
}

void MailMsgProxy::SendMailInitREQ() {
    HOTFIX_VOID(MailMsgProxy, SendMailInitREQ, 0);
    // Carries no fields; the box comes back through OnMailInitACK.
    SendProtocol(std::make_shared<tvrprotocol::PBMailInitREQ>());
}

// One request covers a whole batch of mails. The ids are sent as given, with no check for an empty
// list, so callers test that first.
void MailMsgProxy::SendMailReadREQ(const std::vector<uint64_t>& sids) {
    HOTFIX_VOID(MailMsgProxy, SendMailReadREQ, 0, sids);
    auto req = std::make_shared<tvrprotocol::PBMailReadREQ>();
    req->sids = sids;
    SendProtocol(req);
}

void MailMsgProxy::SendMailRewardREQ(const std::vector<uint64_t>& sids) {
    HOTFIX_VOID(MailMsgProxy, SendMailRewardREQ, 0, sids);
    auto req = std::make_shared<tvrprotocol::PBMailRewardREQ>();
    req->sids = sids;
    SendProtocol(req);
}

void MailMsgProxy::SendMailRemoveREQ(const std::vector<uint64_t>& sids) {
    HOTFIX_VOID(MailMsgProxy, SendMailRemoveREQ, 0, sids);
    auto req = std::make_shared<tvrprotocol::PBMailRemoveREQ>();
    // Deleting is only asked for here; the model hears of it through OnMailRemoveACK.
    req->sids = sids;
    SendProtocol(req);
}

float MailMsgProxy::OnMailUnreadNOTIFY(const std::shared_ptr<tvrprotocol::Message>& obj, bool delayed, const std::any& param) {
    HOTFIX_STATIC_FN(MailMsgProxy, OnMailUnreadNOTIFY, 0, obj, delayed, param);
    // A null message or one of another type fails the cast and is ignored; the handler returns 0
    // either way. The other handlers follow the same pattern.
    if (auto r = std::dynamic_pointer_cast<tvrprotocol::PBMailUnreadNOTIFY>(obj)) Mails()->OnLoginMailUnreadNOTIFY(r->num);
    return 0;
}

float MailMsgProxy::OnMailInitACK(const std::shared_ptr<tvrprotocol::Message>& obj, bool delayed, const std::any& param) {
    HOTFIX_STATIC_FN(MailMsgProxy, OnMailInitACK, 0, obj, delayed, param);
    if (auto r = std::dynamic_pointer_cast<tvrprotocol::PBMailInitACK>(obj)) Mails()->OnMailInitACK(r->mails);
    return 0;
}

float MailMsgProxy::OnMailAddNOTIFY(const std::shared_ptr<tvrprotocol::Message>& obj, bool delayed, const std::any& param) {
    HOTFIX_STATIC_FN(MailMsgProxy, OnMailAddNOTIFY, 0, obj, delayed, param);
    if (auto r = std::dynamic_pointer_cast<tvrprotocol::PBMailAddNOTIFY>(obj)) Mails()->OnMailAddNOTIFY(r->mails);
    return 0;
}

float MailMsgProxy::OnMailModifyNOTIFY(const std::shared_ptr<tvrprotocol::Message>& obj, bool delayed, const std::any& param) {
    HOTFIX_STATIC_FN(MailMsgProxy, OnMailModifyNOTIFY, 0, obj, delayed, param);
    if (auto r = std::dynamic_pointer_cast<tvrprotocol::PBMailModifyNOTIFY>(obj)) Mails()->OnMailModifyNOTIFY(r->mail);
    return 0;
}

float MailMsgProxy::OnMailReadACK(const std::shared_ptr<tvrprotocol::Message>& obj, bool delayed, const std::any& param) {
    HOTFIX_STATIC_FN(MailMsgProxy, OnMailReadACK, 0, obj, delayed, param);
    // The model gets the ids the server lists in succeed, not the ones asked for: a request for 5,
    // 6 and 7 answered with 5 and 7 passes on just those two.
    if (auto r = std::dynamic_pointer_cast<tvrprotocol::PBMailReadACK>(obj)) Mails()->OnMailReadACK(r->succeed);
    return 0;
}

float MailMsgProxy::OnMailRewardACK(const std::shared_ptr<tvrprotocol::Message>& obj, bool delayed, const std::any& param) {
    HOTFIX_STATIC_FN(MailMsgProxy, OnMailRewardACK, 0, obj, delayed, param);
    if (auto r = std::dynamic_pointer_cast<tvrprotocol::PBMailRewardACK>(obj)) Mails()->OnMailRewardACK(r->succeed);
    return 0;
}

float MailMsgProxy::OnMailRemoveACK(const std::shared_ptr<tvrprotocol::Message>& obj, bool delayed, const std::any& param) {
    HOTFIX_STATIC_FN(MailMsgProxy, OnMailRemoveACK, 0, obj, delayed, param);
    if (auto r = std::dynamic_pointer_cast<tvrprotocol::PBMailRemoveACK>(obj)) Mails()->OnMailRemoveACK(r->succeed);
    return 0;
}

float MailMsgProxy::OnMailRewardNOTIFY(const std::shared_ptr<tvrprotocol::Message>& obj, bool delayed, const std::any& param) {
    HOTFIX_STATIC_FN(MailMsgProxy, OnMailRewardNOTIFY, 0, obj, delayed, param);
    // Brings the collected items without mail ids; which mails were collected comes separately, in
    // OnMailRewardACK.
    if (auto r = std::dynamic_pointer_cast<tvrprotocol::PBMailRewardNOTIFY>(obj)) Mails()->OnMailRewardNOTIFY(r->items);
    return 0;
}

HOTFIX_EXPOSE(MailMsgProxy, SendMailInitREQ, SendMailReadREQ, SendMailRewardREQ, SendMailRemoveREQ);

}  // namespace client
