/*
 * Fills one cell of the visit reward list. The constructor looks up the cell's child objects once,
 * and SetData writes a reward row into them whenever the list reuses the cell. The demand and the
 * prize come from the row, while the collected mark comes from the visit notice held by
 * CoffeeBuildModuleVisit.
 */
#include "features/cafe/views/UICafeVisitRewardItem.h"

#include <string>
#include <utility>

#include "config/TextManager.h"
#include "config/tables/rows/GuestTables.h"
#include "core/Hotfix.h"
#include "core/ItemDataManager.h"
#include "core/ModelManager.h"
#include "features/cafe/model/CafeText.h"
#include "features/cafe/model/CoffeeBuildModule.h"
#include "features/cafe/model/CoffeeBuildModuleVisit.h"
#include "protocol/messages/CafeOrderMessages.h"

namespace client {

namespace {

constexpr uint32_t kTextDemand = 618;

}  // namespace

UICafeVisitRewardItem::UICafeVisitRewardItem(engine::GameObject* cell) : GameActor(cell) {
    visitValueText = FindChildObject(cell, "VisitValueText");
    rewardsText = FindChildObject(cell, "RewardsText");
    check = FindChildObject(cell, "Check");
    HOTFIX_CTOR(UICafeVisitRewardItem, 0, cell);
}

void UICafeVisitRewardItem::SetData(std::shared_ptr<tvrtemplate::SOCIAL_PRIZE> row) {
    HOTFIX_VOID(UICafeVisitRewardItem, SetData, 0, row);
    // A null row leaves the cell showing whatever it showed before.
    if (!row) return;
    TextManager* texts = TextManager::GetInstance();
    if (visitValueText)
        SetItemText(visitValueText.get(),
                    cafetext::Format(texts->GetLocalizationString(kTextDemand, true), {std::to_string(row->total_num_demand)}));
    auto item = ItemDataManager::GetInstance()->GetItem(row->item_type, row->item_id, row->item_num);
    // The prize reads as the localized item name, an "x" and the count, so a count of 20 ends in
    // "x20". Without an item the old text stays.
    if (rewardsText && item)
        SetItemText(rewardsText.get(), texts->GetLocalizationString(item->NameKey, true) + "x" + std::to_string(item->count));
    // A recycled cell must not keep the mark of the row it showed before: without a flag for this
    // row the reward counts as not collected.
    bool collected = false;
    auto visit = ModelManager::GetRequired<CoffeeBuildModule>()->GetModuleComponent<CoffeeBuildModuleVisit>();
    auto notice = visit ? visit->GetPBVisitInitNOTIFY() : nullptr;
    // Row ids count from 1 and the flags from 0: with five flags, id 5 reads slot 4, while ids 0
    // and 6 fail the range check and stay uncollected.
    if (notice && row->id >= 1 && row->id <= notice->interactionBonusFlag.size()) collected = notice->interactionBonusFlag[row->id - 1];
    if (check) check->SetActive(collected);
}

void UICafeVisitRewardItem::Destory() {
    HOTFIX_VOID(UICafeVisitRewardItem, Destory, 0);
    GameActor::Destory();
}

HOTFIX_EXPOSE(UICafeVisitRewardItem, BaseProxy_Destory);

}  // namespace client
