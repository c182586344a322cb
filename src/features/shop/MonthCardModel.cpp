/*
 * Builds a MonthCardData for each card the configured goods sell, then lets server notices fill in
 * how long each runs. Init replaces CardList, so it belongs before the first notice. The list is
 * keyed by card id, not by goods id, and the lookups, checks and privilege gathering work from it.
 * A notice updates held objects in place, so a caller that kept a card pointer sees the new days
 * without asking again. Buy only sends a request; the card starts running here when a notice
 * brings its end time.
 */
#include "features/shop/MonthCardModel.h"

#include <utility>

#include "config/TemplateManager.h"
#include "config/tables/rows/GiftTables.h"
#include "config/tables/rows/ShopTables.h"
#include "core/Hotfix.h"
#include "core/ModelManager.h"
#include "features/player/PrivilegeModel.h"
#include "features/player/UserDataModel.h"
#include "features/shop/MonthCardData.h"
#include "features/shop/ShopMsgProxy.h"
#include "net/MsgProxyManager.h"
#include "protocol/messages/ShopMessages.h"
#include "ui/framework/UIManager.h"

namespace client {

namespace {
// The yuanbao-shop goods that sell the two month cards.
constexpr uint32_t kMonthCardGoods[] = {2, 3};
}  // namespace

HOTFIX_EXPOSE(MonthCardModel, BaseProxy_Init);

MonthCardModel::MonthCardModel() { HOTFIX_CTOR(MonthCardModel, 0); }

void MonthCardModel::Init() {
    HOTFIX_VOID(MonthCardModel, Init, 0);
    IModel::Init();
    // A second Init would drop the cards first met in notices, and anyone still holding the old
    // objects would have cards that notices no longer update.
    CardList = OrderedMap<uint32_t, std::shared_ptr<MonthCardData>>();
    TemplateManager* tables = TemplateManager::GetInstance();
    if (!tables) return;
    for (uint32_t goods : kMonthCardGoods) {
        const tvrtemplate::SHOP_YUANBAO* row = tables->GetShopYuanbao(goods);
        // A good without products names no card.
        if (!row || row->product_id.empty()) continue;
        // The chain runs from the good to its first product, whose id is looked up as a month card
        // id; further products of the good are not read.
        const tvrtemplate::MCARD* card = tables->GetMonthCard(row->product_id.front());
        if (!card) continue;
        CardList.Set(card->id, std::make_shared<MonthCardData>(0, card, row));
    }
}

void MonthCardModel::Enter() {
    HOTFIX_STATIC_VOID(MonthCardModel, Enter, 0);
    UIManager::GetInstance()->Show(VIEW_NAME, std::any());
}

std::shared_ptr<MonthCardData> MonthCardModel::GetCard(uint32_t id) {
    HOTFIX_FN(MonthCardModel, GetCard, 0, id);
    const std::shared_ptr<MonthCardData>* card = CardList.Find(id);
    return card ? *card : nullptr;
}

bool MonthCardModel::CanBuy(uint32_t id) {
    HOTFIX_FN(MonthCardModel, CanBuy, 0, id);
    std::shared_ptr<MonthCardData> card = GetCard(id);
    if (!card) return false;
    // Equality is enough: at a price of 300, a balance of 300 passes and 299 does not. Whether the
    // card already runs is not considered.
    return ModelManager::GetRequired<UserDataModel>()->GetRoleYuanbao() >= card->Price();
}

void MonthCardModel::Buy(std::shared_ptr<MonthCardData> card) {
    HOTFIX_VOID(MonthCardModel, Buy, 0, card);
    // A card no good sells can not be bought.
    if (!card || !card->YuanBaoTemplate) return;
    // The request names the good's id and not the card's. The balance is not tested here, so
    // callers ask CanBuy first.
    MsgProxyManager::GetRequired<ShopMsgProxy>()->SendShopBuy(kMonthCardShopCategory, card->YuanBaoTemplate->id, 1, 1);
}

bool MonthCardModel::HasBought(uint32_t id) {
    HOTFIX_FN(MonthCardModel, HasBought, 0, id);
    std::shared_ptr<MonthCardData> card = GetCard(id);
    return card && card->HasBought();
}

std::vector<tvrtemplate::PRIVILEGE*> MonthCardModel::GetActivatedPrivileges() {
    HOTFIX_FN(MonthCardModel, GetActivatedPrivileges, 0);
    std::vector<tvrtemplate::PRIVILEGE*> rows;
    // A privilege carried by two running cards is listed twice, and null rows are not filtered
    // out.
    for (const auto& [id, card] : CardList)
        if (card && card->HasBought()) rows.insert(rows.end(), card->Privileges.begin(), card->Privileges.end());
    return rows;
}

void MonthCardModel::OnMonthCardsNotify(const std::vector<std::shared_ptr<tvrprotocol::PBMonthCard>>* cards) {
    HOTFIX_VOID(MonthCardModel, OnMonthCardsNotify, 0, cards);
    if (cards) {
        for (const auto& record : *cards) {
            if (!record) continue;
            std::shared_ptr<MonthCardData> card = GetCard(record->id);
            if (!card) {
                card = std::make_shared<MonthCardData>(*record);
                // A card without its row can not be kept under an id.
                if (!card->Template) continue;
                CardList.Set(card->CardId(), card);
            }
            // Runs for held and new cards alike. A card the notice leaves out keeps the days it
            // had.
            card->CalculateDaysLeft(record->end_time);
        }
    }
    // Both calls come after the loop, so a listener that reads the cards finds every record
    // applied. They also run when the list is null.
    ModelManager::GetRequired<PrivilegeModel>()->OnMonthCardsChanged();
    InvokeDelegates(0);
}

}  // namespace client
