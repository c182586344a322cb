/*
 * Connects the lobby's server messages to the model and to a message box, and sends the lobby's
 * requests. Register ties each message name to a handler, which checks the concrete type and
 * ignores anything else. The dinner handlers pass their record on to LobbyModel, which keeps the
 * flags. A claim therefore goes out through SendAcquireStaminaREQ and shows in the model only when
 * its answer comes back.
 */
#include "features/lobbystate/LobbyMsgProxy.h"

#include <string>

#include "config/TemplateManager.h"
#include "config/TextManager.h"
#include "config/tables/rows/CoreTables.h"
#include "core/Hotfix.h"
#include "core/ItemDataManager.h"
#include "core/Log.h"
#include "core/ModelManager.h"
#include "features/lobbystate/LobbyModel.h"
#include "protocol/messages/CafeOrderMessages.h"
#include "protocol/messages/CardMessages.h"
#include "protocol/messages/RoleMessages.h"
#include "ui/widgets/MsgBoxOkView.h"

namespace client {

namespace {

constexpr uint32_t kLobbyMsgBoxButtonText = 49;

// Replaces every "{0}", not just the first: "{0} x {0}" with "Tea" gives "Tea x Tea". The search
// goes on behind the inserted text, so an argument that itself contains "{0}" cannot make it loop
// for ever.
std::string LobbyFillFirstPlaceholder(std::string format, const std::string& arg) {
    for (size_t at = format.find("{0}"); at != std::string::npos; at = format.find("{0}", at + arg.size()))
        format.replace(at, 3, arg);
    return format;
}

}  // namespace

LobbyMsgProxy::LobbyMsgProxy() { HOTFIX_CTOR(LobbyMsgProxy, 0); }

void LobbyMsgProxy::Register() {
    HOTFIX_VOID(LobbyMsgProxy, Register, 0);
    // Wraps a member function so that it fits OnReceiveProtocol. The callback holds a plain this
    // pointer, so the proxy has to outlive its registrations.
    auto bind = [this](float (LobbyMsgProxy::*handler)(const std::shared_ptr<tvrprotocol::Message>&, bool, const std::any&)) {
        return OnReceiveProtocol([this, handler](const std::shared_ptr<tvrprotocol::Message>& obj, bool delayed,
                                                 const std::any& param) { return (this->*handler)(obj, delayed, param); });
    };
    AddMsgCallBack("PBItemLackNotify", bind(&LobbyMsgProxy::OnPBItemLackNotify));
    AddMsgCallBack("PBDinnerBonusInitNotify", bind(&LobbyMsgProxy::OnPBDinnerBonusInitNotifyACK));
    AddMsgCallBack("PBDinnerBonusGetACK", bind(&LobbyMsgProxy::OnPBDinnerBonusGetACK));
}

float LobbyMsgProxy::OnPBItemLackNotify(const std::shared_ptr<tvrprotocol::Message>& obj, bool delayed,
                                        const std::any& param) {
    HOTFIX_FN(LobbyMsgProxy, OnPBItemLackNotify, 0, obj, delayed, param);
    auto notice = std::dynamic_pointer_cast<tvrprotocol::PBItemLackNotify>(obj);
    if (!notice) return 0;
    // A code without a row has no text to show, so the notice is dropped. An unknown item, by
    // contrast, still brings up the box, with the placeholder replaced by an empty name.
    const tvrtemplate::ERROR_CODE* row = TemplateManager::GetInstance()->GetErrorCodeData(notice->code);
    if (!row) return 0;
    std::shared_ptr<DBItemDataBase> item = ItemDataManager::GetInstance()->GetItem(notice->category, notice->id, 0);
    TextManager* texts = TextManager::GetInstance();
    const std::string format = texts->GetLocalizationString(row->txt_language_id, false);
    const std::string name = item ? texts->GetLocalizationString(item->NameKey, false) : std::string();
    MsgBoxOkView::Show(LobbyFillFirstPlaceholder(format, name), {}, true, kLobbyMsgBoxButtonText);
    return 0;
}

float LobbyMsgProxy::OnPBDinnerBonusInitNotifyACK(const std::shared_ptr<tvrprotocol::Message>& obj, bool delayed,
                                                  const std::any& param) {
    HOTFIX_FN(LobbyMsgProxy, OnPBDinnerBonusInitNotifyACK, 0, obj, delayed, param);
    // The cast also fixes the pointer's type for the std::any made in the call, which the model
    // unpacks by exact type.
    if (auto record = std::dynamic_pointer_cast<tvrprotocol::PBDinnerBonusInitNotify>(obj))
        ModelManager::GetRequired<LobbyModel>()->OnPBDinnerBonusInitNotifyACK(record);
    return 0;
}

float LobbyMsgProxy::OnPBDinnerBonusGetACK(const std::shared_ptr<tvrprotocol::Message>& obj, bool delayed,
                                           const std::any& param) {
    HOTFIX_FN(LobbyMsgProxy, OnPBDinnerBonusGetACK, 0, obj, delayed, param);
    if (auto record = std::dynamic_pointer_cast<tvrprotocol::PBDinnerBonusGetACK>(obj))
        ModelManager::GetRequired<LobbyModel>()->OnPBDinnerBonusGetACK(record);
    return 0;
}

// The index counts windows from 0, as GetCanAcquireStaminaIndex does. No flag is set here, so the
// window stays claimable in the model until PBDinnerBonusGetACK arrives.
void LobbyMsgProxy::SendAcquireStaminaREQ(int32_t index) {
    HOTFIX_VOID(LobbyMsgProxy, SendAcquireStaminaREQ, 0, index);
    auto req = std::make_shared<tvrprotocol::PBDinnerBonusGetREQ>();
    req->idx = index;
    SendProtocol(req);
}

// Sends one sub item with the values it was constructed with; no card or amount is filled in here.
void LobbyMsgProxy::SendPBCardUpLevelREQ() {
    HOTFIX_VOID(LobbyMsgProxy, SendPBCardUpLevelREQ, 0);
    auto req = std::make_shared<tvrprotocol::PBCardUpLevelREQ>();
    auto sub = std::make_shared<tvrprotocol::PBSubItem>();
    req->itemList.push_back(sub);
    SendProtocol(req);
    Log::LogWarning("PBCardUpLevelREQ:sid=" + std::to_string(req->sid) + ",PBSubItem:sid=" + std::to_string(sub->sid) +
                    ",num=" + std::to_string(sub->num) + ".");
}

}  // namespace client
