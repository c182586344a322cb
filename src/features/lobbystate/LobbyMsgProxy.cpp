#include "features/lobbystate/LobbyMsgProxy.h"

#include "core/Hotfix.h"

namespace client {

LobbyMsgProxy::LobbyMsgProxy() { HOTFIX_CTOR(LobbyMsgProxy, 0); }

void LobbyMsgProxy::Register() {
    HOTFIX_VOID(LobbyMsgProxy, Register, 0);
    OnReceiveProtocol handler = [this](const std::shared_ptr<tvrprotocol::Message>& obj, bool delayed,
                                       const std::any& param) { return OnReceive(obj, delayed, param); };
    AddMsgCallBack("PBItemLackNotify", handler);
    AddMsgCallBack("PBDinnerBonusInitNotify", handler);
    AddMsgCallBack("PBDinnerBonusGetACK", handler);
}

float LobbyMsgProxy::OnReceive(const std::shared_ptr<tvrprotocol::Message>& obj, bool delayed, const std::any& param) {
    HOTFIX_FN(LobbyMsgProxy, OnReceive, 0, obj, delayed, param);
    return 0;
}

}  // namespace client
