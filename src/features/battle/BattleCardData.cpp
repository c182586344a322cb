/*
 * Pairs a card with a selection mark and passes each new value of the mark to the registered
 * listeners. Whoever holds the same object sees the same mark, so a setter need not know which
 * cell shows the card. The icon record is put together from two sources, the card's table row and
 * the card itself; a null card yields a default record.
 */
#include "features/battle/BattleCardData.h"

#include <utility>

#include "config/tables/rows/CharacterTables.h"
#include "core/Hotfix.h"
#include "features/player/CCardData.h"

namespace client {

BattleCardData::BattleCardData(std::shared_ptr<CCardData> card) : cardData(std::move(card)) {
    HOTFIX_CTOR(BattleCardData, 0, cardData);
}

bool BattleCardData::IsSelected() {
    HOTFIX_FN(BattleCardData, get_IsSelected, 0);
    return isSelected;
}

void BattleCardData::SetIsSelected(bool value) {
    HOTFIX_VOID(BattleCardData, set_IsSelected, 0, value);
    isSelected = value;
    // A copy: a handler may unsubscribe while it runs.
    const BattleCardDataChanged handlers = OnBattleCardDataChanged;
    for (const auto& c : handlers.callables())
        if (c.IsCallable()) c.fn(BattleCardDataUpdateType::UpdateSelected, std::any(value));
}

void BattleCardData::AddOnBattleCardDataChanged(BattleCardDataChanged handler) {
    HOTFIX_VOID(BattleCardData, AddOnBattleCardDataChanged, 0, handler);
    OnBattleCardDataChanged += handler;
}

void BattleCardData::RemoveOnBattleCardDataChanged(BattleCardDataChanged handler) {
    HOTFIX_VOID(BattleCardData, RemoveOnBattleCardDataChanged, 0, handler);
    OnBattleCardDataChanged -= handler;
}

DBItemDataBase BattleCardData::GetDBItemDataBase() {
    HOTFIX_FN(BattleCardData, GetDBItemDataBase, 0);
    DBItemDataBase item;
    if (!cardData) return item;
    // Type, ID and name key come from the row; without one they keep their defaults, while icon
    // and quality are still filled below.
    if (const tvrtemplate::CHARACTER* row = cardData->GetTemplateCharacter()) {
        item.itemType = row->type;
        item.ID = row->id;
        item.NameKey = row->txt_name;
    }
    item.icon = cardData->GetCardIcon();
    item.quality = static_cast<int32_t>(cardData->GetRarity());
    return item;
}

}  // namespace client
