#include "features/battle/BattleServingModule.h"

#include "core/Hotfix.h"
#include "features/battle/BattleCardData.h"
#include "features/player/CCardData.h"

namespace client {

BattleServingModule::BattleServingModule() { HOTFIX_CTOR(BattleServingModule, 0); }

uint32_t BattleServingModule::CalculateBattleCardScore(const BattleCardData& card,
                                                       const std::vector<uint32_t>& reqAttributes) {
    HOTFIX_FN(BattleServingModule, CalculateBattleCardScore, 0, card, reqAttributes);
    if (!card.cardData) return 0;
    std::vector<int32_t> properties;
    for (uint32_t attribute : reqAttributes) properties.push_back(static_cast<int32_t>(attribute));
    return card.cardData->GetPropertyValueByPropertyList(properties);
}

}  // namespace client
