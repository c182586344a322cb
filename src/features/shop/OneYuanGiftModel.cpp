/*
 * Holds the contents of the one-yuan gift and walks through its purchase. Init resolves the items
 * from the config, going from the cash row through its buy_id to the gift row. TryBuyOneYuanGift
 * checks the shop's records and hands the order to ShopChargeModel; the result comes back
 * separately through OnPBPayGiftNotify, which shows the items and then tells the views. No bought
 * flag is kept here, so the records are asked each time.
 */
#include "features/shop/OneYuanGiftModel.h"

#include <any>
#include <string>

#include "config/TemplateManager.h"
#include "config/tables/rows/GiftTables.h"
#include "config/tables/rows/ShopTables.h"
#include "core/Hotfix.h"
#include "core/Log.h"
#include "core/ModelManager.h"
#include "features/shop/ShopChargeModel.h"
#include "features/shop/ShopModel.h"
#include "protocol/messages/ShopMessages.h"
#include "ui/dialogs/UICommonCollectionConfirm.h"
#include "ui/framework/Bundle.h"
#include "ui/widgets/MsgBoxView.h"

namespace client {

HOTFIX_EXPOSE(OneYuanGiftModel, BaseProxy_Init);

OneYuanGiftModel::OneYuanGiftModel() { HOTFIX_CTOR(OneYuanGiftModel, 0); }

void OneYuanGiftModel::Init() {
    HOTFIX_VOID(OneYuanGiftModel, Init, 0);
    IModel::Init();
    InitRewardList();
}

void OneYuanGiftModel::InitRewardList() {
    HOTFIX_VOID(OneYuanGiftModel, InitRewardList, 0);
    // Cleared before the lookups, so a repeated call does not append and an early return leaves an
    // empty list, not a stale one.
    mListOneYuanRewards.clear();
    TemplateManager* tables = TemplateManager::GetInstance();
    const tvrtemplate::CASH* cash = tables ? tables->GetCash(kOneYuanCashId) : nullptr;
    // The buy_id is read as a gift id only for buy type 2; a missing row or another type leaves
    // the list empty without an error.
    if (!cash || cash->buy_type != kCashGiftBuyType) return;
    const tvrtemplate::RGIFT* gift = tables->GetRGift(cash->buy_id);
    // A good naming no gift row has no items to show.
    if (!gift) {
        Log::LogError("OneYuanGiftModel: no RGIFT " + std::to_string(cash->buy_id));
        return;
    }
    const uint32_t slots[6][3] = {{gift->item_type_1, gift->item_id_1, gift->item_amount_1},
                                  {gift->item_type_2, gift->item_id_2, gift->item_amount_2},
                                  {gift->item_type_3, gift->item_id_3, gift->item_amount_3},
                                  {gift->item_type_4, gift->item_id_4, gift->item_amount_4},
                                  {gift->item_type_5, gift->item_id_5, gift->item_amount_5},
                                  {gift->item_type_6, gift->item_id_6, gift->item_amount_6}};
    for (const auto& slot : slots) {
        // Type 0 marks an unused slot. It is skipped without ending the loop, so with only slots 1
        // and 3 filled the list holds two items in that order.
        if (slot[0] == 0) continue;
        auto item = std::make_shared<tvrprotocol::PBItemDis>();
        item->category = slot[0];
        item->id = slot[1];
        item->num = slot[2];
        mListOneYuanRewards.push_back(item);
    }
}

std::vector<std::shared_ptr<tvrprotocol::PBItemDis>>& OneYuanGiftModel::ListOneYuanRewards() {
    HOTFIX_FN(OneYuanGiftModel, get_ListOneYuanRewards, 0);
    // This is the model's own list and not a copy, so InitRewardList changes it under any caller
    // that keeps the reference.
    return mListOneYuanRewards;
}

bool OneYuanGiftModel::HasBoughtOneYuanGift() {
    HOTFIX_FN(OneYuanGiftModel, HasBoughtOneYuanGift, 0);
    // The record is found by the pair of type 65 and good 8; one purchase or more counts as
    // bought.
    return ModelManager::GetRequired<ShopModel>()->GetRecordBuyTimes(kCashTemplateType, kOneYuanCashId) != 0;
}

void OneYuanGiftModel::TryBuyOneYuanGift() {
    HOTFIX_VOID(OneYuanGiftModel, TryBuyOneYuanGift, 0);
    if (HasBoughtOneYuanGift()) {
        MsgBoxView::Show(kBoughtText, nullptr, true, "", "");
        return;
    }
    ModelManager::GetRequired<ShopChargeModel>()->BuyCashItem(kOneYuanCashId);
}

void OneYuanGiftModel::OnPBPayGiftNotify(std::shared_ptr<tvrprotocol::PBPayGiftNotify> protocol) {
    HOTFIX_VOID(OneYuanGiftModel, OnPBPayGiftNotify, 0, protocol);
    if (!protocol || protocol->id != kOneYuanCashId) return;
    auto bundle = std::make_shared<Bundle>();
    bundle->SetValue("list_pbitemdis", protocol->items);
    UICommonCollectionConfirm::Show(bundle, true);
    // The param is empty, as OneYuanGiftView needs only the type to disable its button.
    InvokeDelegates(static_cast<int32_t>(OneYuanRefreshType::SuccessfullyBuy), std::any());
}

}  // namespace client
