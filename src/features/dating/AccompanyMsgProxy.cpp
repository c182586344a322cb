/*
 * Carries the outing's traffic between the game and the server. The send methods build a request
 * record and pass it to SendProtocol; Register ties reply names to handlers, and a handler casts
 * the reply to its own type and hands it to AccompanyModule. The proxy keeps no outing data, so
 * what a reply changes is decided in the module. Register has to run before a reply can reach the
 * module.
 */
#include "features/dating/AccompanyMsgProxy.h"

#include "core/Log.h"
#include "core/ModelManager.h"
#include "features/dating/AccompanyModule.h"
#include "protocol/messages/CardMessages.h"
#include "protocol/messages/PhoneMessages.h"

namespace client {

namespace {

// Looked up again for each reply and not stored, so the proxy holds no reference to the module
// between messages.
std::shared_ptr<AccompanyModule> AccompanyProxyModule() { return ModelManager::GetRequired<AccompanyModule>(); }

// The record as its handler's type; none for no record, logged for one of another type.
template <class T>
std::shared_ptr<T> AccompanyProxyAs(const std::shared_ptr<tvrprotocol::Message>& obj, bool quiet = false) {
    // A null record ends here before the cast, so it leaves no log line; the log below is for a
    // record that exists but has another type.
    if (!obj) return nullptr;
    auto record = std::dynamic_pointer_cast<T>(obj);
    // The `quiet` flag drops the log and nothing else: the caller still gets null and skips the
    // module.
    if (!record && !quiet) Log::LogError("----------protocol == null----------- ");
    return record;
}

}  // namespace

// Binds nothing; the reply callbacks come with Register.
AccompanyMsgProxy::AccompanyMsgProxy() { HOTFIX_CTOR(AccompanyMsgProxy, 0); }

void AccompanyMsgProxy::Register() {
    HOTFIX_VOID(AccompanyMsgProxy, Register, 0);
    // Turns a handler's member pointer into a callback. The inner lambda copies `this` and the
    // pointer, so it doesn't depend on the local `bind` after Register returns, but the proxy
    // itself must outlive the registered callbacks. A new handler needs exactly this signature to
    // go through here.
    auto bind = [this](float (AccompanyMsgProxy::*handler)(const std::shared_ptr<tvrprotocol::Message>&, bool, const std::any&)) {
        return OnReceiveProtocol([this, handler](const std::shared_ptr<tvrprotocol::Message>& obj, bool delayed,
                                                 const std::any& param) { return (this->*handler)(obj, delayed, param); });
    };
    // The string picks which message reaches which handler, and the compiler can't check the pair.
    // A name tied to the wrong handler fails in the handler's cast, and the module then hears
    // nothing. PBAccompanyStatusNOTIFY, which the module also accepts, is not bound here.
    AddMsgCallBack("PBGetAccompanyInfoACK", bind(&AccompanyMsgProxy::OnPBGetAccompanyInfoACK));
    AddMsgCallBack("PBRefreshEventACK", bind(&AccompanyMsgProxy::OnPBRefreshEventACK));
    AddMsgCallBack("PBAccompanySetoutACK", bind(&AccompanyMsgProxy::OnPBAccompanySetoutACK));
    AddMsgCallBack("PBEndMakeupACK", bind(&AccompanyMsgProxy::OnPBEndMakeupACK));
    AddMsgCallBack("PBEnterAccompanyACK", bind(&AccompanyMsgProxy::OnPBEnterAccompanyACK));
    AddMsgCallBack("PBEndAccompanyACK", bind(&AccompanyMsgProxy::OnPBEndAccompanyACK));
    AddMsgCallBack("PBEndStoryFinishACK", bind(&AccompanyMsgProxy::OnPBEndStoryFinishACK));
    AddMsgCallBack("PBAccompanyBuyTimesACK", bind(&AccompanyMsgProxy::OnPBAccompanyBuyTimesACK));
}

// The class has no fields of its own, so there is nothing to release.
void AccompanyMsgProxy::DestroyData() { HOTFIX_VOID(AccompanyMsgProxy, DestroyData, 0); }

// `reqfrom` goes out unchanged. The re-enter state starts this path with 0 through the module's
// Enter.
void AccompanyMsgProxy::SendPBGetAccompanyInfoREQ(uint32_t reqfrom) {
    HOTFIX_VOID(AccompanyMsgProxy, SendPBGetAccompanyInfoREQ, 0, reqfrom);
    auto req = std::make_shared<tvrprotocol::PBGetAccompanyInfoREQ>();
    req->reqfrom = reqfrom;
    SendProtocol(req);
}

// Sent with no fields set, when the player presses refresh on the event list.
void AccompanyMsgProxy::SendPBRefreshEventREQ() {
    HOTFIX_VOID(AccompanyMsgProxy, SendPBRefreshEventREQ, 0);
    SendProtocol(std::make_shared<tvrprotocol::PBRefreshEventREQ>());
}

// The request comes ready made from the choosing state, which has already checked the costs. A
// null one is dropped without a log.
void AccompanyMsgProxy::SendPBAccompanySetoutREQ(std::shared_ptr<tvrprotocol::PBAccompanySetoutREQ> req) {
    HOTFIX_VOID(AccompanyMsgProxy, SendPBAccompanySetoutREQ, 0, req);
    if (req) SendProtocol(req);
}

// The dress-up result is not part of the request. Its score and styles stay in the dress-up state,
// which uses them to choose a scene once the module reports the dress-up as finished.
void AccompanyMsgProxy::SendPBEndMakeupREQ() {
    HOTFIX_VOID(AccompanyMsgProxy, SendPBEndMakeupREQ, 0);
    SendProtocol(std::make_shared<tvrprotocol::PBEndMakeupREQ>());
}

// Sent by both the dress-up and the pre-story state when their story closes, and also when there
// was no story to play.
void AccompanyMsgProxy::SendPBEnterAccompanyREQ() {
    HOTFIX_VOID(AccompanyMsgProxy, SendPBEnterAccompanyREQ, 0);
    SendProtocol(std::make_shared<tvrprotocol::PBEnterAccompanyREQ>());
}

// The in-progress screen passes 1 when the player finishes the outing and 3 when the player gives
// it up.
void AccompanyMsgProxy::SendPBEndAccompanyREQ(uint32_t finish_way) {
    HOTFIX_VOID(AccompanyMsgProxy, SendPBEndAccompanyREQ, 0, finish_way);
    auto req = std::make_shared<tvrprotocol::PBEndAccompanyREQ>();
    req->finish_way = finish_way;
    SendProtocol(req);
}

// Sent after the ending story, or in its place when the event has none.
void AccompanyMsgProxy::SendPBEndStoryFinishREQ() {
    HOTFIX_VOID(AccompanyMsgProxy, SendPBEndStoryFinishREQ, 0);
    SendProtocol(std::make_shared<tvrprotocol::PBEndStoryFinishREQ>());
}

// The amount is sent as given, so limits on it have to be applied before this call.
void AccompanyMsgProxy::SendPBAccompanyBuyTimesREQ(uint32_t buy_amount) {
    HOTFIX_VOID(AccompanyMsgProxy, SendPBAccompanyBuyTimesREQ, 0, buy_amount);
    auto req = std::make_shared<tvrprotocol::PBAccompanyBuyTimesREQ>();
    req->buy_amount = buy_amount;
    SendProtocol(req);
}

// The module receives the very object that arrived, not a copy. The story states later append the
// player's answers to the outing info they get from the module.
float AccompanyMsgProxy::OnPBGetAccompanyInfoACK(const std::shared_ptr<tvrprotocol::Message>& obj, bool delayed, const std::any& param) {
    HOTFIX_FN(AccompanyMsgProxy, OnPBGetAccompanyInfoACK, 0, obj, delayed, param);
    if (auto ack = AccompanyProxyAs<tvrprotocol::PBGetAccompanyInfoACK>(obj)) AccompanyProxyModule()->SetPBGetAccompanyInfoACK(ack);
    return 0;
}

// Like its siblings, reaches for the module only after the cast has given a record.
float AccompanyMsgProxy::OnPBRefreshEventACK(const std::shared_ptr<tvrprotocol::Message>& obj, bool delayed, const std::any& param) {
    HOTFIX_FN(AccompanyMsgProxy, OnPBRefreshEventACK, 0, obj, delayed, param);
    if (auto ack = AccompanyProxyAs<tvrprotocol::PBRefreshEventACK>(obj)) AccompanyProxyModule()->SetPBRefreshEventACK(ack);
    return 0;
}

// The pre-story state takes the event id and the history flag from the module's setout reply when
// the outing info doesn't already describe a started event.
float AccompanyMsgProxy::OnPBAccompanySetoutACK(const std::shared_ptr<tvrprotocol::Message>& obj, bool delayed, const std::any& param) {
    HOTFIX_FN(AccompanyMsgProxy, OnPBAccompanySetoutACK, 0, obj, delayed, param);
    if (auto ack = AccompanyProxyAs<tvrprotocol::PBAccompanySetoutACK>(obj)) AccompanyProxyModule()->SetPBAccompanySetoutACK(ack);
    return 0;
}

float AccompanyMsgProxy::OnPBEndMakeupACK(const std::shared_ptr<tvrprotocol::Message>& obj, bool delayed, const std::any& param) {
    HOTFIX_FN(AccompanyMsgProxy, OnPBEndMakeupACK, 0, obj, delayed, param);
    if (auto ack = AccompanyProxyAs<tvrprotocol::PBEndMakeupACK>(obj)) AccompanyProxyModule()->SetPBEndMakeupACK(ack);
    return 0;
}

// The dress-up and pre-story states wait for the module's EnterAccompany refresh before they move
// on.
float AccompanyMsgProxy::OnPBEnterAccompanyACK(const std::shared_ptr<tvrprotocol::Message>& obj, bool delayed, const std::any& param) {
    HOTFIX_FN(AccompanyMsgProxy, OnPBEnterAccompanyACK, 0, obj, delayed, param);
    if (auto ack = AccompanyProxyAs<tvrprotocol::PBEnterAccompanyACK>(obj)) AccompanyProxyModule()->SetPBEnterAccompanyACK(ack);
    return 0;
}

float AccompanyMsgProxy::OnPBEndAccompanyACK(const std::shared_ptr<tvrprotocol::Message>& obj, bool delayed, const std::any& param) {
    HOTFIX_FN(AccompanyMsgProxy, OnPBEndAccompanyACK, 0, obj, delayed, param);
    if (auto ack = AccompanyProxyAs<tvrprotocol::PBEndAccompanyACK>(obj)) AccompanyProxyModule()->SetPBEndAccompanyACK(ack);
    return 0;
}

// The reward state reads its whole reward chain from this reply: favor, multipliers, properties
// and items.
float AccompanyMsgProxy::OnPBEndStoryFinishACK(const std::shared_ptr<tvrprotocol::Message>& obj, bool delayed, const std::any& param) {
    HOTFIX_FN(AccompanyMsgProxy, OnPBEndStoryFinishACK, 0, obj, delayed, param);
    if (auto ack = AccompanyProxyAs<tvrprotocol::PBEndStoryFinishACK>(obj)) AccompanyProxyModule()->SetPBEndStoryFinishACK(ack);
    return 0;
}

// The one handler that passes `quiet`, so a reply of another type is ignored without a log line.
// It also calls an On method of the module where the others call a Set method.
float AccompanyMsgProxy::OnPBAccompanyBuyTimesACK(const std::shared_ptr<tvrprotocol::Message>& obj, bool delayed, const std::any& param) {
    HOTFIX_FN(AccompanyMsgProxy, OnPBAccompanyBuyTimesACK, 0, obj, delayed, param);
    if (auto ack = AccompanyProxyAs<tvrprotocol::PBAccompanyBuyTimesACK>(obj, true)) AccompanyProxyModule()->OnAccompanyBuyTimesACK(ack);
    return 0;
}

}  // namespace client
