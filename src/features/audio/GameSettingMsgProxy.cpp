/*
 * Subscribes one shared handler to four acknowledgement messages by name. The handler takes
 * nothing from them and returns 0, whichever message arrives and whether or not it was delayed.
 */
#include "features/audio/GameSettingMsgProxy.h"

#include "core/Hotfix.h"

namespace client {

GameSettingMsgProxy::GameSettingMsgProxy() { HOTFIX_CTOR(GameSettingMsgProxy, 0); }

void GameSettingMsgProxy::Register() {
    HOTFIX_VOID(GameSettingMsgProxy, Register, 0);
    // The handler captures the bare this pointer, so the proxy must live as long as its
    // registrations can be called.
    OnReceiveProtocol handler = [this](const std::shared_ptr<tvrprotocol::Message>& obj, bool delayed,
                                       const std::any& param) { return OnReceive(obj, delayed, param); };
    AddMsgCallBack("PBAvatarSetACK", handler);
    AddMsgCallBack("PBSetHandBookACK", handler);
    AddMsgCallBack("PBSettingACK", handler);
    AddMsgCallBack("PBSetWallPaperACK", handler);
}

float GameSettingMsgProxy::OnReceive(const std::shared_ptr<tvrprotocol::Message>& obj, bool delayed, const std::any& param) {
    HOTFIX_FN(GameSettingMsgProxy, OnReceive, 0, obj, delayed, param);
    return 0;
}

}  // namespace client
