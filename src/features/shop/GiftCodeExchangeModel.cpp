/*
 * Turns the server's answer to a gift code into what the player sees. A non-zero result can only
 * end in a message box, while a zero result that brings items is announced to the registered
 * delegates and then shown in the collection dialog. No reply is stored, so each one is handled on
 * its own.
 */
#include "features/shop/GiftCodeExchangeModel.h"

#include "core/Hotfix.h"
#include "config/TemplateManager.h"
#include "config/tables/rows/CoreTables.h"
#include "protocol/messages/ShopMessages.h"
#include "ui/dialogs/UICommonCollectionConfirm.h"
#include "ui/framework/Bundle.h"
#include "ui/widgets/MsgBoxOkView.h"

namespace client {

GiftCodeExchangeModel::GiftCodeExchangeModel() { HOTFIX_CTOR(GiftCodeExchangeModel, 0); }

void GiftCodeExchangeModel::OnGiftCodeExchangeACK(std::shared_ptr<tvrprotocol::PBGiftCodeExchangeACK> ack) {
    HOTFIX_VOID(GiftCodeExchangeModel, OnGiftCodeExchangeACK, 0, ack);
    if (!ack) return;
    if (ack->ret != 0) {
        // The server judges the code; its result picks the text. A code without a row shows nothing.
        if (const tvrtemplate::ERROR_CODE* row = TemplateManager::GetInstance()->GetErrorCodeData(ack->ret))
            MsgBoxOkView::Show(row->txt_language_id, true);
        return;
    }
    // A good result without items ends here: SUCCESS is not raised and no dialog opens.
    if (ack->items.empty()) return;
    // SUCCESS carries no data; the items travel only in the bundle.
    InvokeDelegates(SUCCESS, {});
    auto bundle = std::make_shared<Bundle>();
    bundle->SetValue("list_pbitemdis", ack->items);
    UICommonCollectionConfirm::Show(bundle, true);
}

}  // namespace client
