#include "features/audio/MusicMsgProxy.h"

#include "core/Hotfix.h"

namespace client {

MusicMsgProxy::MusicMsgProxy() { HOTFIX_CTOR(MusicMsgProxy, 0); }

void MusicMsgProxy::Register() {
    HOTFIX_VOID(MusicMsgProxy, Register, 0);
    OnReceiveProtocol handler = [this](const std::shared_ptr<tvrprotocol::Message>& obj, bool delayed,
                                       const std::any& param) { return OnReceive(obj, delayed, param); };
    AddMsgCallBack("PBMediaPlayerNOTIFY", handler);
    AddMsgCallBack("PBMediaPlayerSongsSyncACK", handler);
    AddMsgCallBack("PBMediaPlayerSetCurrentACK", handler);
    AddMsgCallBack("PBMediaPlayerSetPlayModeACK", handler);
}

float MusicMsgProxy::OnReceive(const std::shared_ptr<tvrprotocol::Message>& obj, bool delayed, const std::any& param) {
    HOTFIX_FN(MusicMsgProxy, OnReceive, 0, obj, delayed, param);
    return 0;
}

}  // namespace client
