#include "features/shop/GiftCodeExchangeModel.h"

#include <string>

#include "core/Hotfix.h"
#include "core/standin/StandIn.h"
#include "protocol/messages/ShopMessages.h"
#include "ui/dialogs/UICommonCollectionConfirm.h"
#include "ui/framework/Bundle.h"

namespace client {

GiftCodeExchangeModel::GiftCodeExchangeModel() { HOTFIX_CTOR(GiftCodeExchangeModel, 0); }

void GiftCodeExchangeModel::OnGiftCodeExchangeACK(std::shared_ptr<tvrprotocol::PBGiftCodeExchangeACK> ack) {
    HOTFIX_VOID(GiftCodeExchangeModel, OnGiftCodeExchangeACK, 0, ack);
    if (!ack) return;
    StandIn::Record("GiftCodeExchangeModel.OnGiftCodeExchangeACK(" + std::to_string(ack->ret) + ", " +
                    std::to_string(ack->items.size()) + ")");
    if (ack->ret != 0 || ack->items.empty()) return;
    InvokeDelegates(SUCCESS, {});
    auto bundle = std::make_shared<Bundle>();
    bundle->SetValue("list_pbitemdis", ack->items);
    UICommonCollectionConfirm::Show(bundle, true);
}

}  // namespace client
