#pragma once
// A card as the serving contest's card list and plate show it: the card, its selection mark and
// a notification of each change of the mark.
#include <any>
#include <memory>

#include "core/DBItemDataBase.h"
#include "core/global/Delegate.h"
#include "features/cafe/model/CoffeeBuildFoodData.h"

namespace client {

class CCardData;

struct BattleCardData {
    using BattleCardDataChanged = Delegate<void(BattleCardDataUpdateType, std::any)>;

    BattleCardData(std::shared_ptr<CCardData> card);

    bool IsSelected();
    // Every set tells the listeners, also when the mark stays.
    void SetIsSelected(bool value);
    void AddOnBattleCardDataChanged(BattleCardDataChanged handler);
    // Takes away the most recently added handler equal to this one.
    void RemoveOnBattleCardDataChanged(BattleCardDataChanged handler);
    // The shared item icon's record of the card's character.
    DBItemDataBase GetDBItemDataBase();

    std::shared_ptr<CCardData> cardData;
    bool isSelected = false;
    BattleCardDataChanged OnBattleCardDataChanged;
};

}  // namespace client
