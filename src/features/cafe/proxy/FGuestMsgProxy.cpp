/*
 * Carries the guest messages between the server and FGuestModel. Register ties seven message names
 * to handler methods, and from then on each arriving record is cast to its expected type and its
 * visitor data passed to one model method. The Req methods work the other way: they fill a small
 * request and send it without waiting. The proxy keeps no guest state of its own, so whatever a
 * request changes shows up only when the model gets the reply or a notice.
 */
#include "features/cafe/proxy/FGuestMsgProxy.h"

#include "core/Hotfix.h"
#include "core/ModelManager.h"
#include "features/cafe/model/FGuestModel.h"
#include "protocol/messages/CafeOrderMessages.h"

namespace client {

namespace pb = tvrprotocol;

// Binds no messages; nothing arrives at the handlers until Register has been called.
FGuestMsgProxy::FGuestMsgProxy() { HOTFIX_CTOR(FGuestMsgProxy, 0); }

// Asks the ModelManager on each call and keeps no pointer, so there is no cached model here that
// could go stale.
std::shared_ptr<FGuestModel> FGuestMsgProxy::model() {
    HOTFIX_FN(FGuestMsgProxy, model, 0);
    return ModelManager::GetRequired<FGuestModel>();
}

void FGuestMsgProxy::Register() {
    HOTFIX_VOID(FGuestMsgProxy, Register, 0);
    // Wraps a member function in a lambda of the shape OnReceiveProtocol takes. The lambda
    // captures this as a raw pointer, so the proxy must outlive the callbacks it registers.
    auto bind = [this](float (FGuestMsgProxy::*handler)(const std::shared_ptr<pb::Message>&, bool, const std::any&)) {
        return OnReceiveProtocol(
            [this, handler](const std::shared_ptr<pb::Message>& obj, bool delayed, const std::any& param) { return (this->*handler)(obj, delayed, param); });
    };
    // The names are plain strings, and the compiler does not check them against the record type
    // each handler casts to. When one is changed, change the cast with it: a mismatch compiles,
    // and the handler then ignores the message.
    AddMsgCallBack("PBFVisitorInfoListNotify", bind(&FGuestMsgProxy::OnPbfGuestInfoListAck));
    AddMsgCallBack("PBFVisitorUnlockNotify", bind(&FGuestMsgProxy::OnFGuestUnlockNotify));
    AddMsgCallBack("PBFVisitorCreateNewNotify", bind(&FGuestMsgProxy::OnFGuestNewOrderNotify));
    AddMsgCallBack("PBFVisitorCompleteStoryACK", bind(&FGuestMsgProxy::OnPbfGuestCompleteStoryAck));
    AddMsgCallBack("PBFVisitorMakeOrderACK", bind(&FGuestMsgProxy::OnPBFVisitorMakeOrderACK));
    AddMsgCallBack("PBFVisitorCompleteOrderACK", bind(&FGuestMsgProxy::OnPBFVisitorCompleteOrderACK));
    AddMsgCallBack("PBFVisitorUpdateFamNotify", bind(&FGuestMsgProxy::OnPBFVisitorUpdateFamNotify));
}

// Nothing is marked as started here. The model hears of it through OnPBFVisitorMakeOrderACK.
void FGuestMsgProxy::ReqFGuestMakeOrderREQ(uint32_t id) {
    HOTFIX_VOID(FGuestMsgProxy, ReqFGuestMakeOrderREQ, 0, id);
    auto req = std::make_shared<pb::PBFVisitorMakeOrderREQ>();
    req->id = id;
    SendProtocol(req);
}

// Same path as the request above, with the answer coming in through OnPBFVisitorCompleteOrderACK.
void FGuestMsgProxy::ReqFGuestCompleteOrderREQ(uint32_t id) {
    HOTFIX_VOID(FGuestMsgProxy, ReqFGuestCompleteOrderREQ, 0, id);
    auto req = std::make_shared<pb::PBFVisitorCompleteOrderREQ>();
    req->id = id;
    SendProtocol(req);
}

void FGuestMsgProxy::ReqGuestCompleteStory(uint32_t id, uint32_t storyIndex) {
    HOTFIX_VOID(FGuestMsgProxy, ReqGuestCompleteStory, 0, id, storyIndex);
    auto req = std::make_shared<pb::PBFVisitorCompleteStoryREQ>();
    req->id = id;
    // Index 0 goes out as story 1, index 2 as story 3. Callers must pass the index unshifted, or
    // the one is added twice.
    req->storyid = storyIndex + 1;
    SendProtocol(req);
}

float FGuestMsgProxy::OnPbfGuestInfoListAck(const std::shared_ptr<pb::Message>& obj, bool delayed, const std::any& param) {
    HOTFIX_FN(FGuestMsgProxy, OnPbfGuestInfoListAck, 0, obj, delayed, param);
    // The cast yields null both for a null obj and for a record of another type. In either case
    // the model is not even looked up, and the handler still returns 0. The other handlers follow
    // the same pattern.
    if (auto r = std::dynamic_pointer_cast<pb::PBFVisitorInfoListNotify>(obj)) model()->OnGuestInfoListNotify(r->visitors);
    return 0;
}

float FGuestMsgProxy::OnFGuestUnlockNotify(const std::shared_ptr<pb::Message>& obj, bool delayed, const std::any& param) {
    HOTFIX_FN(FGuestMsgProxy, OnFGuestUnlockNotify, 0, obj, delayed, param);
    if (auto r = std::dynamic_pointer_cast<pb::PBFVisitorUnlockNotify>(obj)) model()->OnUnlockGuestNotify(r->visitors);
    return 0;
}

float FGuestMsgProxy::OnFGuestNewOrderNotify(const std::shared_ptr<pb::Message>& obj, bool delayed, const std::any& param) {
    HOTFIX_FN(FGuestMsgProxy, OnFGuestNewOrderNotify, 0, obj, delayed, param);
    // This notice carries a list of visitors, as the other notices do.
    if (auto r = std::dynamic_pointer_cast<pb::PBFVisitorCreateNewNotify>(obj)) model()->OnReceiveNewOrder(r->visitors);
    return 0;
}

float FGuestMsgProxy::OnPbfGuestCompleteStoryAck(const std::shared_ptr<pb::Message>& obj, bool delayed, const std::any& param) {
    HOTFIX_FN(FGuestMsgProxy, OnPbfGuestCompleteStoryAck, 0, obj, delayed, param);
    // Replies carry a single visitor, where the notices carry a list, so the model methods behind
    // them take different arguments.
    if (auto r = std::dynamic_pointer_cast<pb::PBFVisitorCompleteStoryACK>(obj)) model()->OnGuestStoryCompleted(r->visitor);
    return 0;
}

float FGuestMsgProxy::OnPBFVisitorMakeOrderACK(const std::shared_ptr<pb::Message>& obj, bool delayed, const std::any& param) {
    HOTFIX_FN(FGuestMsgProxy, OnPBFVisitorMakeOrderACK, 0, obj, delayed, param);
    if (auto r = std::dynamic_pointer_cast<pb::PBFVisitorMakeOrderACK>(obj)) model()->OnBeginMakeOrderAck(r->visitor);
    return 0;
}

float FGuestMsgProxy::OnPBFVisitorCompleteOrderACK(const std::shared_ptr<pb::Message>& obj, bool delayed, const std::any& param) {
    HOTFIX_FN(FGuestMsgProxy, OnPBFVisitorCompleteOrderACK, 0, obj, delayed, param);
    if (auto r = std::dynamic_pointer_cast<pb::PBFVisitorCompleteOrderACK>(obj)) model()->OnOrderCompletedAck(r->visitor);
    return 0;
}

float FGuestMsgProxy::OnPBFVisitorUpdateFamNotify(const std::shared_ptr<pb::Message>& obj, bool delayed, const std::any& param) {
    HOTFIX_FN(FGuestMsgProxy, OnPBFVisitorUpdateFamNotify, 0, obj, delayed, param);
    // Passes the whole list on in one call; sorting out which guests changed is left to the model.
    if (auto r = std::dynamic_pointer_cast<pb::PBFVisitorUpdateFamNotify>(obj)) model()->OnFamiliarChanged(r->visitors);
    return 0;
}


}  // namespace client
