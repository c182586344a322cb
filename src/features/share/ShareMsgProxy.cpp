/*
 * Sends the request for a share reward and handles the reply. A result of 0 goes on to ShareModel;
 * a refusal ends here as a tip, so the model does not hear of it from this proxy.
 */
#include "features/share/ShareMsgProxy.h"

#include <string>

#include "config/TemplateManager.h"
#include "config/TextManager.h"
#include "config/tables/rows/CoreTables.h"
#include "core/Hotfix.h"
#include "core/Log.h"
#include "core/ModelManager.h"
#include "net/sdk/ShareModel.h"
#include "protocol/messages/ShopMessages.h"
#include "ui/layers/BubbleTipsModel.h"

namespace client {

ShareMsgProxy::ShareMsgProxy() { HOTFIX_CTOR(ShareMsgProxy, 0); }

void ShareMsgProxy::Register() {
    HOTFIX_VOID(ShareMsgProxy, Register, 0);
    // OnShareAwardACK runs only once this is registered, and the string has to match the message's
    // type name exactly.
    AddMsgCallBack("PBShareAwardACK", &ShareMsgProxy::OnShareAwardACK);
}

void ShareMsgProxy::SendShareAward(uint32_t id) {
    HOTFIX_VOID(ShareMsgProxy, SendShareAward, 0, id);
    auto req = std::make_shared<tvrprotocol::PBShareAwardACK>();
    req->id = id;
    SendProtocol(req);
}

float ShareMsgProxy::OnShareAwardACK(const std::shared_ptr<tvrprotocol::Message>& obj, bool delayed,
                                     const std::any& param) {
    HOTFIX_STATIC_FN(ShareMsgProxy, OnShareAwardACK, 0, obj, delayed, param);
    auto ack = std::dynamic_pointer_cast<tvrprotocol::PBShareAwardACK>(obj);
    // The cast gives null for a null message as well as for another type, so both end here.
    if (!ack) return 0;
    if (ack->ret != 0) {
        // The result code's own text, as a tip: a refused reward is no reason to restart.
        tvrtemplate::ERROR_CODE* row = TemplateManager::GetInstance()->GetErrorCodeData(ack->ret);
        if (!row) {
            // A code without a row has no text to show; it is logged with its number and the
            // player sees no tip.
            Log::LogError("ShareMsgProxy.OnShareAwardACK: no error code row for ret " + std::to_string(ack->ret));
            return 0;
        }
        BubbleTipsModel::Show(TextManager::GetInstance()->GetLocalizationString(row->txt_language_id, true), {});
        return 0;
    }
    ModelManager::GetRequired<ShareModel>()->OnShareAwardACK(ack);
    return 0;
}

}  // namespace client
