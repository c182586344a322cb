/*
 * Decides whether a card draw can be paid for, sends the request and keeps the draw records by
 * pool. SendPBShopDrawREQ checks the busy flag, the chest, and free or ticket draws; other draws
 * go, sometimes after a question, to PayAndSend, which checks the currency. Accepted draws end in
 * SendDraw, which raises isDrawCardStatus and so blocks new requests until
 * SetDrawCardStatus(false). Replies are passed on to listeners by the two ACK methods. Free draws
 * and the chest are worked out from the SHOP row together with the stored record.
 */
#include "features/drawcard/DrawCardModel.h"

#include <algorithm>
#include <string>

#include "config/TemplateManager.h"
#include "config/tables/rows/ShopTables.h"
#include "core/DBItemDataBase.h"
#include "core/Hotfix.h"
#include "core/ItemDataManager.h"
#include "core/ModelManager.h"
#include "core/TimeUtil.h"
#include "features/drawcard/DrawCardCostClass.h"
#include "features/drawcard/DrawCardMsgProxy.h"
#include "features/drawcard/DrawCardText.h"
#include "features/player/InnerLinkAtomItem.h"
#include "features/player/InnerLinkModel.h"
#include "features/player/UserDataModel.h"
#include "features/player/UserPrefsModel.h"
#include "features/tutorial/TutorialModel.h"
#include "net/MsgProxyManager.h"
#include "protocol/messages/CardMessages.h"
#include "protocol/messages/RoleMessages.h"
#include "ui/dialogs/UICommonCollectionConfirm.h"
#include "ui/framework/Bundle.h"
#include "ui/framework/UIManager.h"
#include "ui/layers/BubbleTipsModel.h"
#include "ui/widgets/MsgBoxOkView.h"
#include "ui/widgets/MsgBoxView.h"

namespace client {

namespace {

using tvrprotocol::PBE_DrawType;

// Texts of the refusals.
constexpr uint32_t kDrawCardNoPoolText = 405;
// Shown when a draw is refused because the pool's chest is waiting to be claimed.
constexpr uint32_t kDrawCardChestFullText = 464;
constexpr uint32_t kDrawCardTicketShortText = 260;
constexpr uint32_t kDrawCardCurrencyShortText = 373;
// Not a text: the page that ShowShop passes along with its SHOP_MARKET link.
constexpr uint32_t kDrawCardCashShopPage = 2;

// Null when the tables are not there; the callers test the row before reading it.
tvrtemplate::SHOP* DrawCardPoolRow(uint32_t id) {
    TemplateManager* tables = TemplateManager::GetInstance();
    return tables ? tables->GetShopById(id) : nullptr;
}

// Both conditions must hold. The open list and the red dot share this test, so they agree on which
// pools count.
bool DrawCardPoolListed(const tvrtemplate::SHOP& row) { return TimeUtil::IsTimerValid(row.enable_timer) && row.shop_show == 1; }

uint32_t DrawCardOwned(uint32_t type, uint32_t id) { return ModelManager::GetRequired<UserDataModel>()->GetPBItemCount(type, id); }

// A missing item gives an empty name, so the dialog texts can still be built.
std::string DrawCardItemName(const std::shared_ptr<DBItemDataBase>& item) {
    return item ? drawcardtext::Localized(item->NameKey) : std::string();
}

}  // namespace

DrawCardModel::DrawCardModel() { HOTFIX_CTOR(DrawCardModel, 0); }

// Opens the draw window from one of three kinds of param: a pool id, an inner link, or anything
// else for a plain opening. The module check comes first and applies to all three.
void DrawCardModel::Enter(std::any param) {
    HOTFIX_VOID(DrawCardModel, Enter, 0, param);
    if (!sIsModuleOpenWithTipsHook(MODULE_DRAWCARD)) return;
    if (const auto* id = std::any_cast<uint32_t>(&param)) {
        // A closed pool is ignored without a message; only a plain opening tells the player that
        // no pool is open. Id 0 passes when at least one pool is open.
        if (IsOpen(*id)) UIManager::GetInstance()->Show(UILuckyDraw, param);
        return;
    }
    if (const auto* link = std::any_cast<std::shared_ptr<InnerLinkAtomItem>>(&param)) {
        // The link may hold a null pointer, so it is tested before its Param is read. The window
        // gets the link itself, not just the id.
        if (*link && IsOpen((*link)->Param)) UIManager::GetInstance()->Show(UILuckyDraw, param);
        return;
    }
    if (!IsOpen(0)) {
        BubbleTipsModel::Show(drawcardtext::Localized(kDrawCardNoPoolText), {});
        return;
    }
    UIManager::GetInstance()->Show(UILuckyDraw, std::any());
}

bool DrawCardModel::IsOpen(uint32_t id) {
    HOTFIX_FN(DrawCardModel, IsOpen, 0, id);
    const std::vector<uint32_t> open = GetOpenCardPoolIdList();
    // Id 0 asks whether any pool is open at all.
    if (id == 0) return !open.empty();
    return std::find(open.begin(), open.end(), id) != open.end();
}

// Collects the pools that are listed right now. The list is built anew on each call, so an index
// into it can shift when a pool opens or closes.
std::vector<uint32_t> DrawCardModel::GetOpenCardPoolIdList() {
    HOTFIX_FN(DrawCardModel, GetOpenCardPoolIdList, 0);
    std::vector<uint32_t> ids;
    TemplateManager* tables = TemplateManager::GetInstance();
    if (!tables) return ids;
    for (const auto& [id, row] : tables->GetShopDic())
        if (row && DrawCardPoolListed(*row)) ids.push_back(row->id);
    // The sort fixes the order that the two index lookups below rely on: open pools 7, 3 and 12
    // become 3, 7, 12, so 12 has index 2.
    std::sort(ids.begin(), ids.end());
    return ids;
}

int32_t DrawCardModel::GetOpenCardPoolMiddleIndexById(uint32_t id) {
    HOTFIX_FN(DrawCardModel, GetOpenCardPoolMiddleIndexById, 0, id);
    const std::vector<uint32_t> open = GetOpenCardPoolIdList();
    auto at = std::find(open.begin(), open.end(), id);
    // An id that is not open also gives 0, the same as the first pool, so the result does not tell
    // whether the id was found.
    return at == open.end() ? 0 : static_cast<int32_t>(at - open.begin());
}

uint32_t DrawCardModel::GetOpenCardPoolMiddleIdByIndex(int32_t index) {
    HOTFIX_FN(DrawCardModel, GetOpenCardPoolMiddleIdByIndex, 0, index);
    const std::vector<uint32_t> open = GetOpenCardPoolIdList();
    // Returns 0 for an index out of range, which includes every index when no pool is open.
    if (index < 0 || static_cast<size_t>(index) >= open.size()) return 0;
    return open[static_cast<size_t>(index)];
}

void DrawCardModel::SetDrawCardStatus(bool status) {
    HOTFIX_VOID(DrawCardModel, SetDrawCardStatus, 0, status);
    isDrawCardStatus = status;
}

// Takes the player's choice through the refusals and questions before anything is sent. A free or
// ticket draw goes straight to SendDraw; a single or multiple draw goes on to PayAndSend, by way
// of a question when the row gives a bonus item.
void DrawCardModel::SendPBShopDrawREQ(uint32_t id, PBE_DrawType drawType) {
    HOTFIX_VOID(DrawCardModel, SendPBShopDrawREQ, 0, id, drawType);
    // A draw is already under way, so a repeated tap is dropped without a message.
    if (isDrawCardStatus) return;
    tvrtemplate::SHOP* row = DrawCardPoolRow(id);
    if (!row) return;
    // A full chest blocks every kind of draw, the free one included.
    if (IsCanGetBoxRewardById(id)) {
        MsgBoxView::Show(drawcardtext::Localized(kDrawCardChestFullText), {}, true, "", "");
        return;
    }
    switch (drawType) {
        case PBE_DrawType::SINGLE:
            // A single draw becomes a free one whenever the pool allows it, before any currency is
            // checked.
            if (IsCanFreeDrawById(row->id)) {
                SendDraw(id, PBE_DrawType::FREE);
                return;
            }
            break;
        case PBE_DrawType::TICKET:
            // Having exactly the needed number of tickets is enough. A ticket draw ends in this
            // case either way and does not fall back to currency.
            if (DrawCardOwned(row->ticket_type, row->ticket_id) >= row->singledrop_ticket) {
                SendDraw(id, PBE_DrawType::TICKET);
            } else {
                const std::string name = ItemDataManager::GetInstance()->GetItemName(row->ticket_type, row->ticket_id);
                MsgBoxOkView::Show(drawcardtext::Localized(kDrawCardTicketShortText, {name}), {}, true, TEXT_MSGBOX_DEFAULT_OK);
            }
            return;
        case PBE_DrawType::MULTIPLE:
            break;
        default:
            return;
    }
    // Without a bonus item there is nothing to ask, so the payment check follows at once.
    if (row->singledrop_extra_type == 0) {
        PayAndSend(id, drawType);
        return;
    }
    ItemDataManager* items = ItemDataManager::GetInstance();
    const std::string currency = DrawCardItemName(items->GetItem(row->cost_type, row->cost_id, 0));
    const std::string bonus = DrawCardItemName(items->GetItem(row->singledrop_extra_type, row->singledrop_extra_id, 0));
    const bool multiple = drawType == PBE_DrawType::MULTIPLE;
    // A multiple draw's question counts the draws beyond the first.
    const uint32_t extraDraws = multiple && row->multipledrop_times > 0 ? row->multipledrop_times - 1 : 0;
    // For 10 draws at a single cost of 300, the question names 9 x 300 = 2700 and, with a bonus of
    // 5 each, 45, while the draw count stays 10. These figures serve only the text; PayAndSend
    // takes its price from the row.
    const uint32_t cost = multiple ? row->singledrop_cost * extraDraws : row->singledrop_cost;
    const uint32_t bonusNum = multiple ? row->singledrop_extra_num * extraDraws : row->singledrop_extra_num;
    const uint32_t draws = multiple ? row->multipledrop_times : 1;
    const std::string question = drawcardtext::Localized(
        DrawCard_Tips, {currency, bonus, std::to_string(cost), std::to_string(bonusNum), std::to_string(draws)});
    // The answer comes later, so the callback keeps only the id and draw type and fetches the
    // model again. PayAndSend then reads the row and the player's balance afresh.
    MsgBoxView::Show(question, DelegateUtils::BoolDelegate([id, drawType](bool yes) {
                         if (yes) ModelManager::GetRequired<DrawCardModel>()->PayAndSend(id, drawType);
                     }),
                     true, "", "");
}

// Compares the player's balance with the row's price, then sends the draw or explains the
// shortage. Any type other than MULTIPLE is priced as a single draw.
void DrawCardModel::PayAndSend(uint32_t id, PBE_DrawType drawType) {
    HOTFIX_VOID(DrawCardModel, PayAndSend, 0, id, drawType);
    tvrtemplate::SHOP* row = DrawCardPoolRow(id);
    if (!row) return;
    const uint32_t owned = DrawCardOwned(row->cost_type, row->cost_id);
    const uint32_t price = drawType == PBE_DrawType::MULTIPLE ? row->multipledrop_cost : row->singledrop_cost;
    if (owned >= price) {
        SendDraw(id, drawType);
        return;
    }
    // Too few coins brings up a message with no follow-up, while a shortage of another currency
    // offers the way to the shop.
    if (row->cost_type == RESOURCEITEM && row->cost_id == RESOURCE_COIN_ID) {
        MsgBoxView::Show(drawcardtext::Localized(Card_Language_Common_Coin_NotEnough), {}, true, "", "");
        return;
    }
    const std::string currency = DrawCardItemName(ItemDataManager::GetInstance()->GetItem(row->cost_type, row->cost_id, 0));
    MsgBoxView::Show(drawcardtext::Localized(kDrawCardCurrencyShortText, {currency}), DelegateUtils::BoolDelegate([](bool yes) {
                         if (yes) ModelManager::GetRequired<DrawCardModel>()->ShowShop();
                     }),
                     true, "", "");
}

// Every draw request leaves through here. The flag is raised before the message goes out, so the
// next SendPBShopDrawREQ is already refused.
void DrawCardModel::SendDraw(uint32_t id, PBE_DrawType drawType) {
    HOTFIX_VOID(DrawCardModel, SendDraw, 0, id, drawType);
    isDrawCardStatus = true;
    MsgProxyManager::GetRequired<DrawCardMsgProxy>()->SendPBShopDrawREQ(id, drawType);
}

// Tells only whether the pool has free draws at all; IsCanFreeDrawById also looks at the waiting
// time.
bool DrawCardModel::IsCanFreeDraw(uint32_t id) {
    HOTFIX_FN(DrawCardModel, IsCanFreeDraw, 0, id);
    tvrtemplate::SHOP* row = DrawCardPoolRow(id);
    return row && row->free_time != 0;
}

bool DrawCardModel::IsCanFreeDrawById(uint32_t id) {
    HOTFIX_FN(DrawCardModel, IsCanFreeDrawById, 0, id);
    tvrtemplate::SHOP* row = DrawCardPoolRow(id);
    if (!row || row->free_time == 0) return false;
    const int64_t now = TimeUtil::GetUtcNowTimestamp();
    auto record = FindRecord(id);
    // A pool without a record, or whose record has no free draw time, has its free draw ready at
    // once.
    if (!record || record->free_time == 0) return true;
    // The wait must be exceeded, not just reached: with a wait of 86400 and a last free draw at
    // 1000, the draw is free from 87401. A record time ahead of the clock gives a negative
    // difference and so no free draw.
    return now - static_cast<int64_t>(record->free_time) > static_cast<int64_t>(row->free_time);
}

// Time left until the next free draw. Zero also stands for a pool without free draws, so it does
// not show by itself that one is ready.
int64_t DrawCardModel::GetFreeTimeCountDown(uint32_t id) {
    HOTFIX_FN(DrawCardModel, GetFreeTimeCountDown, 0, id);
    tvrtemplate::SHOP* row = DrawCardPoolRow(id);
    if (!row || row->free_time == 0) return 0;
    auto record = FindRecord(id);
    if (!record || record->free_time == 0) return 0;
    const int64_t now = TimeUtil::GetUtcNowTimestamp();
    if (now - static_cast<int64_t>(record->free_time) > static_cast<int64_t>(row->free_time)) return 0;
    // With a wait of 86400, a last free draw at 1000 and the clock at 50000, 37400 remain.
    return static_cast<int64_t>(row->free_time) + static_cast<int64_t>(record->free_time) - now;
}

// Gives the ways to pay in fixed places: 0 for tickets, 1 for a single draw and 2 for a multiple
// draw. A way the row does not fully describe stays null, and there are three places even for an
// unknown pool, so GetItemCost can index them directly.
std::vector<std::shared_ptr<DrawCardCostClass>> DrawCardModel::GetDrawCardCostInfoById(uint32_t id) {
    HOTFIX_FN(DrawCardModel, GetDrawCardCostInfoById, 0, id);
    std::vector<std::shared_ptr<DrawCardCostClass>> slots(3);
    tvrtemplate::SHOP* row = DrawCardPoolRow(id);
    if (!row) return slots;
    if (row->ticket_type != 0 && row->ticket_id != 0 && row->singledrop_ticket != 0)
        slots[0] = std::make_shared<DrawCardCostClass>(row->ticket_type, row->ticket_id, row->singledrop_ticket, 1);
    if (row->cost_type != 0 && row->cost_id != 0 && row->singledrop_cost != 0)
        slots[1] = std::make_shared<DrawCardCostClass>(row->cost_type, row->cost_id, row->singledrop_cost, 1);
    if (row->cost_type != 0 && row->cost_id != 0 && row->multipledrop_times != 0 && row->multipledrop_cost != 0)
        slots[2] = std::make_shared<DrawCardCostClass>(row->cost_type, row->cost_id, row->multipledrop_cost, row->multipledrop_times);
    return slots;
}

std::shared_ptr<DBItemDataBase> DrawCardModel::GetItemCost(uint32_t id, int32_t index, uint32_t& count) {
    HOTFIX_FN(DrawCardModel, GetItemCost, 0, id, index, HOTFIX_OUT(count));
    // Cleared first, so the early returns leave the caller with 0 rather than an old value.
    count = 0;
    if (index < 0 || index > 2) return nullptr;
    auto slots = GetDrawCardCostInfoById(id);
    const auto& slot = slots[static_cast<size_t>(index)];
    if (!slot) return nullptr;
    count = slot->count;
    return ItemDataManager::GetInstance()->GetItem(slot->type, slot->id, 0);
}

// Finds what a finished draw cost from its draw type. A missing ack gives an empty item, whereas
// GetItemCost can return null for a way to pay that the pool lacks.
std::shared_ptr<DBItemDataBase> DrawCardModel::GetItemCostByServerRet(std::shared_ptr<tvrprotocol::PBShopDrawACK> ack, uint32_t& count) {
    HOTFIX_FN(DrawCardModel, GetItemCostByServerRet, 0, ack, HOTFIX_OUT(count));
    count = 0;
    if (!ack) return std::make_shared<DBItemDataBase>();
    int32_t index = 0;
    switch (ack->draw_type) {
        // A free draw uses the single draw's place, so it reports that price and item.
        case PBE_DrawType::FREE:
        case PBE_DrawType::SINGLE: index = 1; break;
        case PBE_DrawType::MULTIPLE: index = 2; break;
        default: index = 0; break;
    }
    return GetItemCost(ack->id, index, count);
}

uint32_t DrawCardModel::GetAlreadyDrawTimes(uint32_t id) {
    HOTFIX_FN(DrawCardModel, GetAlreadyDrawTimes, 0, id);
    auto record = FindRecord(id);
    return record ? record->times : 0;
}

bool DrawCardModel::IsCanGetBoxRewardById(uint32_t id) {
    HOTFIX_FN(DrawCardModel, IsCanGetBoxRewardById, 0, id);
    tvrtemplate::SHOP* row = DrawCardPoolRow(id);
    if (!row) return false;
    auto record = FindRecord(id);
    // A mgiven_times of 0 means the pool has no chest. With 50, the chest is ready once the record
    // reaches 50 draws and stays so at higher counts.
    return record && row->mgiven_times != 0 && record->times >= row->mgiven_times;
}

// Lights the dot when a listed pool started after the time the player last looked. One such pool
// is enough.
bool DrawCardModel::IsShowRedPoint() {
    HOTFIX_FN(DrawCardModel, IsShowRedPoint, 0);
    TemplateManager* tables = TemplateManager::GetInstance();
    if (!tables) return false;
    // Stored as a float: the seen time is compared at that precision.
    const float seen = ModelManager::GetRequired<UserPrefsModel>()->KeyRedDot_DrawCard();
    for (const auto& [id, row] : tables->GetShopDic()) {
        if (!row || !DrawCardPoolListed(*row)) continue;
        // The value -1 means that no time has been stored, so any listed pool counts as new.
        if (seen == -1.0f) return true;
        // The start time is rounded to float as the seen time is, so both sides lose the same
        // precision. Floats around 1.7 billion are 128 apart, so closer times can compare as
        // equal.
        if (seen < static_cast<float>(TimeUtil::GetTimerStartTimestamp(row->enable_timer))) return true;
    }
    return false;
}

// Merges the incoming records instead of replacing the whole list: stored 1 and 2 with incoming 2
// and 3 become 1, the new 2, and 3. Records that are not in the incoming list are kept.
void DrawCardModel::SetPBShopDrawDataList(const PBShopDrawDataList& list) {
    HOTFIX_VOID(DrawCardModel, SetPBShopDrawDataList, 0, list);
    std::vector<uint32_t> replaced;
    for (const auto& incoming : list) {
        if (!incoming) continue;
        for (auto& stored : mPBShopDrawDataList) {
            if (stored && stored->id == incoming->id) {
                // Replaced in place, so the order of the stored records stays the same. The id is
                // noted to keep the second pass from adding it again.
                stored = incoming;
                replaced.push_back(incoming->id);
                break;
            }
        }
    }
    for (const auto& incoming : list)
        if (incoming && std::find(replaced.begin(), replaced.end(), incoming->id) == replaced.end())
            mPBShopDrawDataList.push_back(incoming);
}

// Replaces a record that is already stored; data for an id not in the list is dropped, so
// SetPBShopDrawDataList has to bring it in first.
void DrawCardModel::UpdatePBShopDrawDataList(std::shared_ptr<tvrprotocol::PBShopDrawData> data) {
    HOTFIX_VOID(DrawCardModel, UpdatePBShopDrawDataList, 0, data);
    if (!data) return;
    for (auto& stored : mPBShopDrawDataList)
        if (stored && stored->id == data->id) {
            stored = data;
            return;
        }
}

const DrawCardModel::PBShopDrawDataList& DrawCardModel::GetPBShopDrawDataList() {
    HOTFIX_FN(DrawCardModel, GetPBShopDrawDataList, 0);
    return mPBShopDrawDataList;
}

// Closes the draw result and card windows before jumping, as they would otherwise stay open along
// with the shop.
void DrawCardModel::ShowShop() {
    HOTFIX_VOID(DrawCardModel, ShowShop, 0);
    UIManager* ui = UIManager::GetInstance();
    ui->Close(UILuckydraw_Show);
    ui->Close(UILuckydraw_MultiCollection);
    ui->Close(UICommon_BigCard);
    ModelManager::GetRequired<InnerLinkModel>()->TryJumpTo(
        std::make_shared<InnerLinkAtomItem>(InnerLinkType::SHOP_MARKET, kDrawCardCashShopPage));
}

void DrawCardModel::ShowExtraReward(const PBItemDisList& list) {
    HOTFIX_VOID(DrawCardModel, ShowExtraReward, 0, list);
    // With nothing to show, no window is opened.
    if (list.empty()) return;
    auto bundle = std::make_shared<Bundle>();
    bundle->SetValue<PBItemDisList>(UICommonCollectionConfirm::list_pbitemdis, list);
    UICommonCollectionConfirm::Show(bundle, true);
}

// Tells a new player's tutorial first and the listeners afterwards. The ack is passed on
// unchecked, and the busy flag is left as it is.
void DrawCardModel::PBShopDrawACK(std::shared_ptr<tvrprotocol::PBShopDrawACK> ack) {
    HOTFIX_VOID(DrawCardModel, PBShopDrawACK, 0, ack);
    auto tutorial = ModelManager::GetRequired<TutorialModel>();
    if (tutorial->IsNewPlayer())
        tutorial->SendMsgToTutorial(TutorialMessageType::ACKBack, std::any(TutorialAckBackType::DrawCardACK), std::any());
    InvokeDelegates(static_cast<int32_t>(DrawCardModelType::PBShopDrawACK), std::any(ack));
}

void DrawCardModel::PBShopDrawRewardACK(std::shared_ptr<tvrprotocol::PBShopDrawRewardACK> ack) {
    HOTFIX_VOID(DrawCardModel, PBShopDrawRewardACK, 0, ack);
    // Unlike the draw ack, a reward reply without an item does not reach the listeners.
    if (!ack || !ack->item) return;
    InvokeDelegates(static_cast<int32_t>(DrawCardModelType::PBShopDrawRewardACK), std::any(ack));
}

bool DrawCardModel::CheckTime(const std::vector<uint32_t>& start, const std::vector<uint32_t>& end) {
    HOTFIX_FN(DrawCardModel, CheckTime, 0, start, end);
    return TimeUtil::IsNowInConfigDateTimeScope(&start, &end);
}

void DrawCardModel::Reset() {
    HOTFIX_VOID(DrawCardModel, Reset, 0);
    IModel::Reset();
}

// Null means that no record is stored for this pool; the callers read that as no draws made and
// the free draw not yet used.
std::shared_ptr<tvrprotocol::PBShopDrawData> DrawCardModel::FindRecord(uint32_t id) {
    HOTFIX_FN(DrawCardModel, FindRecord, 0, id);
    for (const auto& record : mPBShopDrawDataList)
        if (record && record->id == id) return record;
    return nullptr;
}

HOTFIX_EXPOSE(DrawCardModel, BaseProxy_Reset, isDrawCardStatus, mPBShopDrawDataList);

}  // namespace client
