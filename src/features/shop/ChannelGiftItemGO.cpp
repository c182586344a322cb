/*
 * Fills one item cell of a store-channel gift block from a CHANNEL_GIFT row and an index into that
 * row's item lists. SetData stores both, then looks up the child objects and channel ids, draws
 * the item and sets the marks, in that order, because the two refresh steps read what the look-up
 * stored. Claim states are not kept here: each RefreshTag asks ChannelGiftModel again, so the
 * marks follow the model only when the cell is refreshed.
 */
#include "features/shop/ChannelGiftItemGO.h"

#include "config/TemplateManager.h"
#include "config/tables/rows/GiftTables.h"
#include "core/Hotfix.h"
#include "core/ModelManager.h"
#include "core/global/Global.h"
#include "features/shop/ChannelGiftModel.h"
#include "features/shop/ShopText.h"
#include "protocol/messages/RoleMessages.h"
#include "ui/widgets/ItemNode.h"

namespace client {

HOTFIX_EXPOSE(ChannelGiftItemGO, mItem, mCanReceive, mReceived, mGiftName, mData, mIndex, oppoID, meizuID);

ChannelGiftItemGO::ChannelGiftItemGO() { HOTFIX_CTOR(ChannelGiftItemGO, 0); }

void ChannelGiftItemGO::SetData(std::shared_ptr<tvrtemplate::CHANNEL_GIFT> row, uint32_t index) {
    HOTFIX_VOID(ChannelGiftItemGO, SetData, 0, row, index);
    // Stored before the null check, so a null row also clears the old one and later refreshes do
    // nothing. The objects on screen keep their last look.
    mData = std::move(row);
    mIndex = index;
    if (!mData) return;
    Init();
    RefreshBase();
    RefreshTag();
}

void ChannelGiftItemGO::Init() {
    HOTFIX_VOID(ChannelGiftItemGO, Init, 0);
    TemplateManager* tables = TemplateManager::GetInstance();
    // The channel ids are configured values, read again on each SetData; they are 0 when the
    // tables are not there.
    oppoID = tables ? tables->GetGlobalValueUint(ChannelGiftModel::kOppoChannelValue) : 0;
    meizuID = tables ? tables->GetGlobalValueUint(ChannelGiftModel::kMeizuChannelValue) : 0;
    mItem = Global::GetGameObject(gameObject(), kItemName);
    mCanReceive = Global::GetGameObject(gameObject(), kCanReceiveName);
    mReceived = Global::GetGameObject(gameObject(), kReceivedName);
    mGiftName = Global::GetGameObject(gameObject(), kGiftNameName);
}

void ChannelGiftItemGO::RefreshBase() {
    HOTFIX_VOID(ChannelGiftItemGO, RefreshBase, 0);
    if (!mItem || !mData) return;
    // Parallel lists of unequal length give no item past the shortest.
    if (mIndex >= mData->gift_type.size() || mIndex >= mData->gift_id.size() || mIndex >= mData->gift_amount.size()) return;
    auto item = std::make_shared<tvrprotocol::PBItemDis>();
    item->category = mData->gift_type[mIndex];
    item->id = mData->gift_id[mIndex];
    item->num = mData->gift_amount[mIndex];
    // The protocol item is built only for display; num is the amount from the row, not what the
    // player owns.
    if (auto* node = mItem->GetComponent<ItemNode>()) node->SetPBItemDis(item);
}

// Turns the row's kind and channel into two marks that are never shown together. A kind that does
// not belong to the row's channel, such as a weekly gift on Oppo, leaves both hidden.
void ChannelGiftItemGO::RefreshTag() {
    HOTFIX_VOID(ChannelGiftItemGO, RefreshTag, 0);
    if (!mData) return;
    auto model = ModelManager::GetRequired<ChannelGiftModel>();
    bool received = false, canReceive = false;
    const bool oppo = mData->channel == oppoID, meizu = mData->channel == meizuID;
    switch (mData->giftcode_type) {
        case ChannelGiftModel::kKindVip:
            if (oppo) {
                received = model->IsOppoVipReceivedToday();
                // The level is compared with the channel's lowest VIP tier, not with this row's
                // own, so the mark fits only a row picked for the current level by the model's
                // show-template methods.
                canReceive = !received && model->IsOppoVipLevelEnough(model->GetChannelVipLevel());
            } else if (meizu) {
                received = model->IsMeizuVipDailyReceivedToday();
                canReceive = !received && model->IsMeizuVipDailyLevelEnough(model->GetChannelVipLevel());
            }
            break;
        case ChannelGiftModel::kKindSevenDay:
            if (oppo) {
                const ChannelGiftState state = model->GetOppoSevenDaysStateByTag(mData->type_param);
                // The state has a third value, NotOpen, for which both marks stay hidden.
                received = state == ChannelGiftState::Receieved;
                canReceive = state == ChannelGiftState::CanReceive;
            }
            break;
        case ChannelGiftModel::kKindGameCenter:
            if (oppo) {
                received = model->IsOppoGameCenterReceivedToday();
                canReceive = !received && model->IsEnterFromGameCenter();
            }
            break;
        case ChannelGiftModel::kKindWeekly:
            if (meizu) {
                received = model->IsMeizuVipWeeklyReceivedToday();
                canReceive = !received && model->IsMeizuVipWeeklyLevelEnough(model->GetChannelVipLevel());
            }
            break;
        default:
            break;
    }
    // Both marks are written on each pass, also when false, so a cell reused for another row does
    // not keep an old mark.
    if (mReceived) mReceived->SetActive(received);
    if (mCanReceive) mCanReceive->SetActive(canReceive);
    if (mGiftName) Global::SetItemText(mGiftName.get(), shoptext::Text(mData->txt_name));
}

}  // namespace client
