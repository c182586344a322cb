/*
 * Connects the session's general server messages to the models, views and managers that act on
 * them, and sends the matching requests. Register binds message names to handlers, which cast the
 * generic message to its type, pass the content on and return 0. The end of the start-up messages
 * also starts a timer whose callback reports the role to the platform SDK once and then removes
 * the timer. That timer is shared state: OnInitEndACK, _OnSubmitTimer and the destructor each have
 * to stop it properly.
 */
#include "features/common/CommonMsgProxy.h"

#include <functional>

#include "config/TextManager.h"
#include "core/GameStateManager.h"
#include "core/Hotfix.h"
#include "core/Log.h"
#include "core/ModelManager.h"
#include "core/TimeUtil.h"
#include "core/TimerManager.h"
#include "core/global/Global.h"
#include "features/common/CommonModel.h"
#include "features/dating/DateMsgProxy.h"
#include "features/makeup/UIExSkinRecycle.h"
#include "features/player/UserDataModel.h"
#include "features/shop/ShopChargeModel.h"
#include "features/stage/TollgateMsgProxy.h"
#include "net/MsgProxyManager.h"
#include "net/NetManager.h"
#include "net/sdk/KestrelSDKAgent.h"
#include "protocol/messages/PhoneMessages.h"
#include "protocol/messages/RoleMessages.h"
#include "protocol/messages/SessionMessages.h"
#include "protocol/messages/ShopMessages.h"
#include "ui/framework/UIManager.h"
#include "ui/widgets/MsgBoxOkView.h"

namespace client {

namespace {

// Gives null both for a null message and for one of another type, so a handler needs a single
// check. The pointer is borrowed and valid only while obj keeps the message alive.
template <class T>
T* CommonMsgProxyAs(const std::shared_ptr<tvrprotocol::Message>& obj) {
    return dynamic_cast<T*>(obj.get());
}

}  // namespace

CommonMsgProxy::CommonMsgProxy() { HOTFIX_CTOR(CommonMsgProxy, 0); }

// HasInstance is asked first so that a proxy destroyed after the timer manager does not call into
// it.
CommonMsgProxy::~CommonMsgProxy() {
    // The role report's timer calls back into this proxy: it goes with it (a logout or a relogin
    // drops the proxies within the half second).
    if (mSubmitTimer && TimerManager::HasInstance())
        TimerManager::GetInstance()->KillLocalTimer(static_cast<TimerID>(mSubmitTimer->get_EventID()));
}

// Has to run before messages can reach the handlers. The strings are the keys by which messages
// are matched, so a misspelt one would leave its handler uncalled.
void CommonMsgProxy::Register() {
    HOTFIX_VOID(CommonMsgProxy, Register, 0);
    using Method = float (CommonMsgProxy::*)(const std::shared_ptr<tvrprotocol::Message>&, bool, const std::any&);
    // Wraps a member function as a plain callback. It captures the raw this pointer, so the
    // callbacks must not be called once the proxy is gone.
    auto bind = [this](Method m) -> OnReceiveProtocol {
        // The member pointer m is captured by value because the parameter no longer exists after
        // bind returns.
        return [this, m](const std::shared_ptr<tvrprotocol::Message>& obj, bool delayed, const std::any& param) {
            return (this->*m)(obj, delayed, param);
        };
    };
    AddMsgCallBack("PBHandshakeACK", bind(&CommonMsgProxy::OnHandshakeACK));
    AddMsgCallBack("PBServiceCloseNOTIFY", bind(&CommonMsgProxy::OnCloseServiceACK));
    AddMsgCallBack("PBServiceCloseTimeNOTIFY", bind(&CommonMsgProxy::OnNotifyCloseServcieACK));
    AddMsgCallBack("PBInitEndNOTIFY", bind(&CommonMsgProxy::OnInitEndACK));
    AddMsgCallBack("PBServerTimeACK", bind(&CommonMsgProxy::OnServerTimeData));
    AddMsgCallBack("PBHeartBeatACK", bind(&CommonMsgProxy::OnHeartBeatACK));
    AddMsgCallBack("PBSetRoleNameACK", bind(&CommonMsgProxy::OnSetRoleNameACK));
    AddMsgCallBack("PBSetSignatureACK", bind(&CommonMsgProxy::OnPBSetSignatureACK));
    AddMsgCallBack("PBVelMoOrderNOTIFY", bind(&CommonMsgProxy::OnVelMoOrderACK));
    AddMsgCallBack("PBAllowPayACK", bind(&CommonMsgProxy::OnAllowBuyItemACK));
    AddMsgCallBack("PBDevNOTIFY", bind(&CommonMsgProxy::OnDevNotify));
    AddMsgCallBack("PBGMOrderACK", bind(&CommonMsgProxy::OnGMOrderACK));
    AddMsgCallBack("PBSessionPostACK", bind(&CommonMsgProxy::OnSessionPostACK));
    AddMsgCallBack("PBGainItemNotify", bind(&CommonMsgProxy::OnGainItemNotify));
    AddMsgCallBack("PBMakeUpRecycleNOTIFY", bind(&CommonMsgProxy::OnMakeUpRecycleNOTIFY));
}

// ------------------------------------------------------------------ requests

void CommonMsgProxy::SendLogout(bool result) {
    HOTFIX_VOID(CommonMsgProxy, SendLogout, 0, result);
    auto req = std::make_shared<tvrprotocol::logout>();
    req->result = result;
    SendProtocol(req);
}

// Asks the server whether an item may be bought. The answer arrives as PBAllowPayACK and goes to
// ShopChargeModel through OnAllowBuyItemACK. The channel name comes from the package, not from the
// caller.
void CommonMsgProxy::SendAllowBuyItem(uint32_t templateType, uint32_t templateId) {
    HOTFIX_VOID(CommonMsgProxy, SendAllowBuyItem, 0, templateType, templateId);
    auto req = std::make_shared<tvrprotocol::PBAllowPayREQ>();
    req->channel_name = Global::GetPackageChannelName();
    req->category = templateType;
    req->id = templateId;
    SendProtocol(req);
}

// Nothing is changed locally here; the user data follows when OnSetRoleNameACK receives the reply.
void CommonMsgProxy::SendSetRoleName(const std::string& roleName) {
    HOTFIX_VOID(CommonMsgProxy, SendSetRoleName, 0, roleName);
    auto req = std::make_shared<tvrprotocol::PBSetRoleNameREQ>();
    req->name = roleName;
    SendProtocol(req);
}

// Works like SendSetRoleName: the new signature reaches the user data through OnPBSetSignatureACK.
void CommonMsgProxy::SendSetSignature(const std::string& signature) {
    HOTFIX_VOID(CommonMsgProxy, SendSetSignature, 0, signature);
    auto req = std::make_shared<tvrprotocol::PBSetSignatureREQ>();
    req->signature = signature;
    SendProtocol(req);
}

void CommonMsgProxy::SendSessionPost(const std::string& session) {
    HOTFIX_VOID(CommonMsgProxy, SendSessionPost, 0, session);
    auto req = std::make_shared<tvrprotocol::PBSessionPostREQ>();
    req->channelSession = session;
    SendProtocol(req);
}

// The server's reply text is shown by OnGMOrderACK.
void CommonMsgProxy::SendGMOrder(const std::string& order) {
    HOTFIX_VOID(CommonMsgProxy, SendGMOrder, 0, order);
    auto req = std::make_shared<tvrprotocol::PBGMOrderREQ>();
    req->order = order;
    SendProtocol(req);
}

// Null until the start-up messages have ended, and null again once the report timer has fired.
std::shared_ptr<LogicTimer> CommonMsgProxy::GetSubmitTimer() {
    HOTFIX_FN(CommonMsgProxy, GetSubmitTimer, 0);
    return mSubmitTimer;
}

// ------------------------------------------------------------------ handlers

float CommonMsgProxy::OnHandshakeACK(const std::shared_ptr<tvrprotocol::Message>& obj, bool delayed,
                                     const std::any& param) {
    HOTFIX_FN(CommonMsgProxy, OnHandshakeACK, 0, obj, delayed, param);
    auto* ack = CommonMsgProxyAs<tvrprotocol::PBHandshakeACK>(obj);
    if (!ack) {
        Log::LogError("=== S2C:OnLoginAck error, protocol is null!");
        return 0;
    }
    // The result code is passed on unjudged; NetManager decides what it means for the connection.
    if (NetManager* net = NetManager::GetInstance()) net->SetHandshakeRet(ack->ret);
    return 0;
}

float CommonMsgProxy::OnCloseServiceACK(const std::shared_ptr<tvrprotocol::Message>& obj, bool delayed,
                                        const std::any& param) {
    HOTFIX_FN(CommonMsgProxy, OnCloseServiceACK, 0, obj, delayed, param);
    if (!CommonMsgProxyAs<tvrprotocol::PBServiceCloseNOTIFY>(obj)) {
        Log::LogError("=== S2C:OnCloseServiceACK error, protocol is null!");
        return 0;
    }
    if (NetManager* net = NetManager::GetInstance()) net->ServerShutdown();
    return 0;
}

float CommonMsgProxy::OnNotifyCloseServcieACK(const std::shared_ptr<tvrprotocol::Message>& obj, bool delayed,
                                              const std::any& param) {
    HOTFIX_FN(CommonMsgProxy, OnNotifyCloseServcieACK, 0, obj, delayed, param);
    auto* notify = CommonMsgProxyAs<tvrprotocol::PBServiceCloseTimeNOTIFY>(obj);
    if (!notify) {
        Log::LogError("=== S2C:OnPBServiceCloseTimeNOTIFY error, protocol is null!");
        return 0;
    }
    std::string text = TextManager::GetInstance()->GetLocalizationString(86, false);
    // Only the first "{0}" is replaced: with sec at 60, "in {0} s" becomes "in 60 s". The test for
    // npos is needed because replace throws when the position lies past the end of the text.
    size_t at = text.find("{0}");
    if (at != std::string::npos) text.replace(at, 3, std::to_string(notify->sec));
    MsgBoxOkView::Show(text, nullptr, true, NetManager::TEXT_OK_BUTTON);
    return 0;
}

float CommonMsgProxy::OnInitEndACK(const std::shared_ptr<tvrprotocol::Message>& obj, bool delayed,
                                   const std::any& param) {
    HOTFIX_FN(CommonMsgProxy, OnInitEndACK, 0, obj, delayed, param);
    // A second end of the start-up messages replaces the pending report timer instead of leaving
    // it to fire for ever.
    if (mSubmitTimer) TimerManager::GetInstance()->KillLocalTimer(static_cast<TimerID>(mSubmitTimer->get_EventID()));
    // The handle is kept because the timer's event id is needed to kill it, here, in the callback
    // and in the destructor.
    mSubmitTimer = TimerManager::GetInstance()->SetLocalTimer(
        SUBMIT_DELAY, _OnTimer::Method(this, &CommonMsgProxy::_OnSubmitTimer));
    GameStateManager::GetInstance()->ChangeState(EGAMESTATE::TUTORIAL);
    Log::LogWarning("登陆完成！在此添加后续代码");
    // The proxies are fetched with GetRequired and used without a null check, while the SDK agent
    // below may be absent and is tested.
    MsgProxyManager::GetRequired<DateMsgProxy>()->ReqDateData();
    auto tollgate = MsgProxyManager::GetRequired<TollgateMsgProxy>();
    tollgate->SendPBTollgateRecord();
    tollgate->SendPBChapterRecordREQ();
    if (KestrelSDKAgent* sdk = KestrelSDKAgent::GetInstance()) sdk->GetChannelSession();
    return 0;
}

float CommonMsgProxy::OnServerTimeData(const std::shared_ptr<tvrprotocol::Message>& obj, bool delayed,
                                       const std::any& param) {
    HOTFIX_FN(CommonMsgProxy, OnServerTimeData, 0, obj, delayed, param);
    // A message of another type is ignored without a log entry, and the clock keeps its last
    // value.
    if (auto* ack = CommonMsgProxyAs<tvrprotocol::PBServerTimeACK>(obj)) TimeUtil::SetServerTimestamp(ack->server_timestamp);
    return 0;
}

float CommonMsgProxy::OnHeartBeatACK(const std::shared_ptr<tvrprotocol::Message>& obj, bool delayed,
                                     const std::any& param) {
    HOTFIX_FN(CommonMsgProxy, OnHeartBeatACK, 0, obj, delayed, param);
    auto* ack = CommonMsgProxyAs<tvrprotocol::PBHeartBeatACK>(obj);
    if (!ack) return 0;
    // The connection is told of the reply first; the clock is set even when there is no
    // NetManager.
    if (NetManager* net = NetManager::GetInstance()) net->OnHeartBeatACK();
    // Heartbeats thus keep correcting the server time that OnServerTimeData also sets.
    TimeUtil::SetServerTimestamp(ack->now_time);
    return 0;
}

float CommonMsgProxy::OnSetRoleNameACK(const std::shared_ptr<tvrprotocol::Message>& obj, bool delayed,
                                       const std::any& param) {
    HOTFIX_FN(CommonMsgProxy, OnSetRoleNameACK, 0, obj, delayed, param);
    // A shared cast instead of CommonMsgProxyAs, because SetRoleName is given the shared pointer
    // and the message stays alive for as long as a copy of it is held.
    auto ack = std::dynamic_pointer_cast<tvrprotocol::PBSetRoleNameACK>(obj);
    if (!ack) {
        Log::LogError("=== S2C:OnSetRoleNameACK error, protocol is null!");
        return 0;
    }
    ModelManager::GetRequired<UserDataModel>()->SetRoleName(ack);
    return 0;
}

float CommonMsgProxy::OnPBSetSignatureACK(const std::shared_ptr<tvrprotocol::Message>& obj, bool delayed,
                                          const std::any& param) {
    HOTFIX_FN(CommonMsgProxy, OnPBSetSignatureACK, 0, obj, delayed, param);
    auto ack = std::dynamic_pointer_cast<tvrprotocol::PBSetSignatureACK>(obj);
    if (!ack) {
        Log::LogError("=== S2C:OnPBSetSignatureACK error, protocol is null!");
        return 0;
    }
    ModelManager::GetRequired<UserDataModel>()->SetRoleIntro(ack);
    return 0;
}

float CommonMsgProxy::OnVelMoOrderACK(const std::shared_ptr<tvrprotocol::Message>& obj, bool delayed,
                                      const std::any& param) {
    HOTFIX_FN(CommonMsgProxy, OnVelMoOrderACK, 0, obj, delayed, param);
    auto* notify = CommonMsgProxyAs<tvrprotocol::PBVelMoOrderNOTIFY>(obj);
    if (!notify) {
        Log::LogError("PBVelMoOrderNOTIFY is NULL!!");
        return 0;
    }
    // CommonModel hides the waiting view, shows the result and notifies its listeners, so none of
    // that is done here.
    ModelManager::GetRequired<CommonModel>()->SetIsBuyVelMoSuccess(notify->success);
    return 0;
}

float CommonMsgProxy::OnAllowBuyItemACK(const std::shared_ptr<tvrprotocol::Message>& obj, bool delayed,
                                        const std::any& param) {
    HOTFIX_FN(CommonMsgProxy, OnAllowBuyItemACK, 0, obj, delayed, param);
    // The cast is not checked here: a message of another type is passed to ShopChargeModel as
    // null.
    ModelManager::GetRequired<ShopChargeModel>()->OnAllowBuyItem(std::dynamic_pointer_cast<tvrprotocol::PBAllowPayACK>(obj));
    return 0;
}

float CommonMsgProxy::OnDevNotify(const std::shared_ptr<tvrprotocol::Message>& obj, bool delayed,
                                  const std::any& param) {
    HOTFIX_FN(CommonMsgProxy, OnDevNotify, 0, obj, delayed, param);
    // The message's arrival is the whole signal; its content is not looked at.
    UIManager::GetInstance()->ShowGMView();
    return 0;
}

float CommonMsgProxy::OnGMOrderACK(const std::shared_ptr<tvrprotocol::Message>& obj, bool delayed,
                                   const std::any& param) {
    HOTFIX_FN(CommonMsgProxy, OnGMOrderACK, 0, obj, delayed, param);
    auto* ack = CommonMsgProxyAs<tvrprotocol::PBGMOrderACK>(obj);
    if (!ack) {
        Log::LogError("=== OnGMOrderACK is null");
        return 0;
    }
    // A reply without text still opens the box, with an empty string.
    MsgBoxOkView::Show(ack->text.value_or(""), nullptr, true, NetManager::TEXT_OK_BUTTON);
    return 0;
}

float CommonMsgProxy::OnSessionPostACK(const std::shared_ptr<tvrprotocol::Message>& obj, bool delayed,
                                       const std::any& param) {
    HOTFIX_FN(CommonMsgProxy, OnSessionPostACK, 0, obj, delayed, param);
    // The reply needs no action, but the handler is still registered for its message name.
    return 0;
}

float CommonMsgProxy::OnGainItemNotify(const std::shared_ptr<tvrprotocol::Message>& obj, bool delayed,
                                       const std::any& param) {
    HOTFIX_FN(CommonMsgProxy, OnGainItemNotify, 0, obj, delayed, param);
    // A failed cast is passed on as null, which OnPBGainItemNotify checks for before it builds the
    // popup.
    ModelManager::GetRequired<CommonModel>()->OnPBGainItemNotify(
        std::dynamic_pointer_cast<tvrprotocol::PBGainItemNotify>(obj));
    return 0;
}

float CommonMsgProxy::OnMakeUpRecycleNOTIFY(const std::shared_ptr<tvrprotocol::Message>& obj, bool delayed,
                                            const std::any& param) {
    HOTFIX_FN(CommonMsgProxy, OnMakeUpRecycleNOTIFY, 0, obj, delayed, param);
    UIExSkinRecycle::Show(std::dynamic_pointer_cast<tvrprotocol::PBMakeUpRecycleNOTIFY>(obj));
    return 0;
}

// Reports the role to the SDK at most once between two resets of CommonModel, then ends the timer.
// If a second end of the start-up messages starts another timer, the flag is already set, so that
// run only cleans up.
void CommonMsgProxy::_OnSubmitTimer() {
    HOTFIX_VOID(CommonMsgProxy, _OnSubmitTimer, 0);
    auto model = ModelManager::GetRequired<CommonModel>();
    if (!model->IsSubmitUserInfo()) {
        // Set before the SDK calls, so a callback that arrives during them would already see the
        // report as made.
        model->SetSubmitUserInfoState(true);
        if (KestrelSDKAgent* sdk = KestrelSDKAgent::GetInstance()) {
            // The server entry is announced before the role info is handed over.
            sdk->EnterServer();
            sdk->GSSetRoleInfoIOS();
        }
    }
    // Stands outside the flag check so that the timer also ends when there was nothing to report;
    // otherwise it would keep firing.
    if (mSubmitTimer) {
        TimerManager::GetInstance()->KillLocalTimer(static_cast<TimerID>(mSubmitTimer->get_EventID()));
        // Clearing the handle after the kill stops the destructor and a later OnInitEndACK from
        // killing the same event id again.
        mSubmitTimer.reset();
    }
}

}  // namespace client
