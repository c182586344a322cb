/*
 * Ties four media-player messages, by name, to one static handler each. A handler passes its
 * message to a shared check for the record type it expects, then returns 0 whatever the outcome.
 * No state is kept between messages, so they may arrive in any order.
 */
#include "features/audio/MusicMsgProxy.h"

#include "core/Hotfix.h"
#include "core/Log.h"
#include "protocol/messages/PhoneMessages.h"

namespace client {

namespace {

// The cast gives null both for a missing message and for one of another type, so one test covers
// both. The log names the expected record, not the one that came, and the caller carries on.
template <class Record>
void CheckRecord(const std::shared_ptr<tvrprotocol::Message>& obj) {
    if (!std::dynamic_pointer_cast<Record>(obj)) Log::LogError(std::string(Record::kWireName) + " is null");
}

}  // namespace

MusicMsgProxy::MusicMsgProxy() { HOTFIX_CTOR(MusicMsgProxy, 0); }

// The name and the handler are paired by hand here: a handler registered under another record's
// name would log an error for each message it gets. Being static, the handlers need no proxy
// object to be called on.
void MusicMsgProxy::Register() {
    HOTFIX_VOID(MusicMsgProxy, Register, 0);
    AddMsgCallBack("PBMediaPlayerNOTIFY", &MusicMsgProxy::OnPBMediaPlayerNOTIFY);
    AddMsgCallBack("PBMediaPlayerSongsSyncACK", &MusicMsgProxy::OnPBMediaPlayerSongsSyncACK);
    AddMsgCallBack("PBMediaPlayerSetCurrentACK", &MusicMsgProxy::OnPBMediaPlayerSetCurrentACK);
    AddMsgCallBack("PBMediaPlayerSetPlayModeACK", &MusicMsgProxy::OnPBMediaPlayerSetPlayModeACK);
}

float MusicMsgProxy::OnPBMediaPlayerNOTIFY(const std::shared_ptr<tvrprotocol::Message>& obj, bool delayed,
                                           const std::any& param) {
    HOTFIX_STATIC_FN(MusicMsgProxy, OnPBMediaPlayerNOTIFY, 0, obj, delayed, param);
    CheckRecord<tvrprotocol::PBMediaPlayerNOTIFY>(obj);
    return 0;
}

float MusicMsgProxy::OnPBMediaPlayerSongsSyncACK(const std::shared_ptr<tvrprotocol::Message>& obj, bool delayed,
                                                 const std::any& param) {
    HOTFIX_STATIC_FN(MusicMsgProxy, OnPBMediaPlayerSongsSyncACK, 0, obj, delayed, param);
    CheckRecord<tvrprotocol::PBMediaPlayerSongsSyncACK>(obj);
    return 0;
}

float MusicMsgProxy::OnPBMediaPlayerSetCurrentACK(const std::shared_ptr<tvrprotocol::Message>& obj, bool delayed,
                                                  const std::any& param) {
    HOTFIX_STATIC_FN(MusicMsgProxy, OnPBMediaPlayerSetCurrentACK, 0, obj, delayed, param);
    CheckRecord<tvrprotocol::PBMediaPlayerSetCurrentACK>(obj);
    return 0;
}

float MusicMsgProxy::OnPBMediaPlayerSetPlayModeACK(const std::shared_ptr<tvrprotocol::Message>& obj, bool delayed,
                                                   const std::any& param) {
    HOTFIX_STATIC_FN(MusicMsgProxy, OnPBMediaPlayerSetPlayModeACK, 0, obj, delayed, param);
    CheckRecord<tvrprotocol::PBMediaPlayerSetPlayModeACK>(obj);
    return 0;
}

}  // namespace client
