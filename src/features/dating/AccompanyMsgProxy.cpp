#include "features/dating/AccompanyMsgProxy.h"

#include "core/Hotfix.h"

namespace client {

AccompanyMsgProxy::AccompanyMsgProxy() { HOTFIX_CTOR(AccompanyMsgProxy, 0); }

void AccompanyMsgProxy::Register() {
    HOTFIX_VOID(AccompanyMsgProxy, Register, 0);
    OnReceiveProtocol handler = [this](const std::shared_ptr<tvrprotocol::Message>& obj, bool delayed,
                                       const std::any& param) { return OnReceive(obj, delayed, param); };
    AddMsgCallBack("PBGetAccompanyInfoACK", handler);
    AddMsgCallBack("PBRefreshEventACK", handler);
    AddMsgCallBack("PBAccompanySetoutACK", handler);
    AddMsgCallBack("PBEndMakeupACK", handler);
    AddMsgCallBack("PBEnterAccompanyACK", handler);
    AddMsgCallBack("PBEndAccompanyACK", handler);
    AddMsgCallBack("PBEndStoryFinishACK", handler);
    AddMsgCallBack("PBAccompanyBuyTimesACK", handler);
}

float AccompanyMsgProxy::OnReceive(const std::shared_ptr<tvrprotocol::Message>& obj, bool delayed, const std::any& param) {
    HOTFIX_FN(AccompanyMsgProxy, OnReceive, 0, obj, delayed, param);
    return 0;
}

}  // namespace client
