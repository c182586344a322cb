/*
 * Sends the settings requests and passes the server's replies on to the models. Register ties each
 * reply's message name to a static handler, which casts the generic message to its concrete type
 * before using it. The request methods change no local data: the wallpaper and album selection in
 * the role record are replaced only when the matching reply arrives. The album reply is written to
 * the role record right here, while the other replies are handed to a model.
 */
#include "features/settings/GameSettingMsgProxy.h"

#include "core/Hotfix.h"
#include "core/Log.h"
#include "core/ModelManager.h"
#include "features/player/UserDataModel.h"
#include "features/settings/GameSettingModel.h"
#include "features/shop/CertRewardModel.h"
#include "protocol/messages/RoleMessages.h"

namespace client {

GameSettingMsgProxy::GameSettingMsgProxy() { HOTFIX_CTOR(GameSettingMsgProxy, 0); }

// A reply is routed by its name string, so the name and the type its handler casts to have to be
// kept in step.
void GameSettingMsgProxy::Register() {
    HOTFIX_VOID(GameSettingMsgProxy, Register, 0);
    AddMsgCallBack("PBAvatarSetACK", &GameSettingMsgProxy::OnPBAvatarSetACK);
    AddMsgCallBack("PBSetHandBookACK", &GameSettingMsgProxy::OnPBSetHandBookACK);
    AddMsgCallBack("PBSettingACK", &GameSettingMsgProxy::OnPBSettingACK);
    AddMsgCallBack("PBSetWallPaperACK", &GameSettingMsgProxy::OnSetPhoneWallpaperACK);
}

// Called by GameSettingModel::SetPhoneWallpaperId after it has filtered out 0 and the current id;
// nothing is checked again here.
void GameSettingMsgProxy::SetSetPhoneWallpaperREQ(uint32_t wallpaper) {
    HOTFIX_VOID(GameSettingMsgProxy, SetSetPhoneWallpaperREQ, 0, wallpaper);
    auto req = std::make_shared<tvrprotocol::PBSetWallPaperREQ>();
    req->wallpaper = wallpaper;
    SendProtocol(req);
}

void GameSettingMsgProxy::SendSettingREQ(bool nameIdentification, bool phoneIdentification) {
    HOTFIX_VOID(GameSettingMsgProxy, SendSettingREQ, 0, nameIdentification, phoneIdentification);
    auto req = std::make_shared<tvrprotocol::PBSettingREQ>();
    req->nameIdentification = nameIdentification;
    req->phoneIdentification = phoneIdentification;
    SendProtocol(req);
}

void GameSettingMsgProxy::SendPBAvatarSetREQ(std::shared_ptr<tvrprotocol::PBAvatar> avatar) {
    HOTFIX_VOID(GameSettingMsgProxy, SendPBAvatarSetREQ, 0, avatar);
    auto req = std::make_shared<tvrprotocol::PBAvatarSetREQ>();
    req->avatar = std::move(avatar);
    SendProtocol(req);
}

// The selection travels as plain strings. GameSettingModel::GetSelectedAlbumDataList later reads
// the acknowledged ones as id, comma, flag and skips those that do not fit, so a malformed entry
// is not noticed here.
void GameSettingMsgProxy::SendPBSetHandBookREQ(const std::vector<std::string>& list) {
    HOTFIX_VOID(GameSettingMsgProxy, SendPBSetHandBookREQ, 0, list);
    auto req = std::make_shared<tvrprotocol::PBSetHandBookREQ>();
    req->list = list;
    SendProtocol(req);
}

float GameSettingMsgProxy::OnSetPhoneWallpaperACK(const std::shared_ptr<tvrprotocol::Message>& obj, bool delayed,
                                                  const std::any& param) {
    HOTFIX_STATIC_FN(GameSettingMsgProxy, OnSetPhoneWallpaperACK, 0, obj, delayed, param);
    // A failed cast passes null on, which OnSetPhoneWallpaper ignores.
    ModelManager::GetRequired<GameSettingModel>()->OnSetPhoneWallpaper(
        std::dynamic_pointer_cast<tvrprotocol::PBSetWallPaperACK>(obj));
    return 0;
}

float GameSettingMsgProxy::OnPBSettingACK(const std::shared_ptr<tvrprotocol::Message>& obj, bool delayed,
                                          const std::any& param) {
    HOTFIX_STATIC_FN(GameSettingMsgProxy, OnPBSettingACK, 0, obj, delayed, param);
    auto ack = std::dynamic_pointer_cast<tvrprotocol::PBSettingACK>(obj);
    Log::Assert(ack != nullptr);
    // The check repeats the assertion's condition, so a null reply is not handed on even if the
    // assertion lets execution continue.
    if (ack) ModelManager::GetRequired<CertRewardModel>()->OnPBSetting(ack);
    return 0;
}

float GameSettingMsgProxy::OnPBAvatarSetACK(const std::shared_ptr<tvrprotocol::Message>& obj, bool delayed,
                                            const std::any& param) {
    HOTFIX_STATIC_FN(GameSettingMsgProxy, OnPBAvatarSetACK, 0, obj, delayed, param);
    auto ack = std::dynamic_pointer_cast<tvrprotocol::PBAvatarSetACK>(obj);
    Log::Assert(ack != nullptr);
    if (ack) ModelManager::GetRequired<UserDataModel>()->OnPBAvatarSetACK(ack);
    return 0;
}

float GameSettingMsgProxy::OnPBSetHandBookACK(const std::shared_ptr<tvrprotocol::Message>& obj, bool delayed,
                                              const std::any& param) {
    HOTFIX_STATIC_FN(GameSettingMsgProxy, OnPBSetHandBookACK, 0, obj, delayed, param);
    auto ack = std::dynamic_pointer_cast<tvrprotocol::PBSetHandBookACK>(obj);
    Log::Assert(ack != nullptr);
    if (!ack) return 0;
    if (auto role = ModelManager::GetRequired<UserDataModel>()->GetPBRoleInfo()) {
        // The whole list is replaced, not merged, so an entry missing from the reply is no longer
        // selected.
        role->handbook_setting = ack->list;
    } else {
        Log::LogError("Error, can not find the local PBRoleInfoNOTIFY");
    }
    // Raised after the record is written, so a listener that rebuilds its list through
    // GetSelectedAlbumDataList gets the new selection.
    ModelManager::GetRequired<GameSettingModel>()->InvokeDelegates(
        static_cast<int32_t>(GameSettingRefresh::AlbumSettingsChanged));
    return 0;
}

}  // namespace client
