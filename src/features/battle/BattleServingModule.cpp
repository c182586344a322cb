/*
 * Turns the cards and dishes chosen for a battle into points. CalculateAllSelectScore walks the
 * selections, finds the battle unit and the player's record for each, and sums the item score plus
 * a level-based player bonus. The scoring methods keep no state: they work from their arguments,
 * the user model and the template tables. Missing records count as 0, so one gap doesn't spoil the
 * rest of the total.
 */
#include "features/battle/BattleServingModule.h"

#include <string>

#include "config/TemplateManager.h"
#include "config/tables/rows/PlayerTables.h"
#include "config/tables/rows/StageTables.h"
#include "core/Hotfix.h"
#include "core/Log.h"
#include "core/ModelManager.h"
#include "features/battle/BattleCardData.h"
#include "features/battle/CoffeeShopBattleConfig.h"
#include "features/cafe/model/CoffeeBuildFoodData.h"
#include "features/player/CCardData.h"
#include "features/player/CardProperty.h"
#include "features/player/UserDataModel.h"
#include "protocol/messages/RoleMessages.h"

namespace client {

BattleServingModule::BattleServingModule() { HOTFIX_CTOR(BattleServingModule, 0); }

// Sums the card's value for each required attribute, so values of 120 and 80 give 200. An
// attribute listed twice counts twice, and an empty list gives 0.
uint32_t BattleServingModule::CalculateBattleCardScore(const std::shared_ptr<CCardData>& card,
                                                       const std::vector<uint32_t>& reqAttributes) {
    HOTFIX_FN(BattleServingModule, CalculateBattleCardScore, 0, card, reqAttributes);
    if (!card) return 0;
    uint32_t score = 0;
    // The attribute id is cast straight to CardProperty, so ids in the battle unit table must
    // match that enum's values.
    for (uint32_t attribute : reqAttributes) score += card->GetPropertyValueByType(static_cast<CardProperty>(attribute));
    return score;
}

uint32_t BattleServingModule::CalculateBattleCardScore(const BattleCardData& card, const std::vector<uint32_t>& reqAttributes) {
    // The number after the method name tells overloads apart: 1 here, 0 for the shared_ptr
    // version.
    HOTFIX_FN(BattleServingModule, CalculateBattleCardScore, 1, card, reqAttributes);
    return CalculateBattleCardScore(card.cardData, reqAttributes);
}

// Depends only on the role's eloquence level, not on any card; no role or no row for the level
// gives 0.
uint32_t BattleServingModule::CalculatePlayerCardAdd() {
    HOTFIX_FN(BattleServingModule, CalculatePlayerCardAdd, 0);
    auto role = ModelManager::GetRequired<UserDataModel>()->GetPBRoleInfo();
    if (!role) return 0;
    const tvrtemplate::ELOQUENCE* row = TemplateManager::GetInstance()->GetEloquenceByLevel(role->eloquenceLevel);
    return row ? row->eloquence : 0;
}

// Multiplies the dish's value by one plus the number of matching tags. With value 50 and tags 3
// and 7, asking for tag 3 gives 100, and asking for tag 5 gives 50.
uint32_t BattleServingModule::CalculateBattleFoodScore(const std::shared_ptr<CoffeeBuildFoodData>& food, uint32_t foodTag) {
    HOTFIX_FN(BattleServingModule, CalculateBattleFoodScore, 0, food, foodTag);
    if (!food) return 0;
    // Starts at 1 so that a dish without the wanted tag still earns its plain value.
    uint32_t times = 1;
    for (uint32_t tag : food->GetFoodTag())
        if (tag == foodTag) ++times;
    return food->GetFoodValue() * times;
}

uint32_t BattleServingModule::CalculateBattleFoodScore(const std::shared_ptr<tvrprotocol::PBCafeFood>& food, uint32_t foodTag) {
    HOTFIX_FN(BattleServingModule, CalculateBattleFoodScore, 1, food, foodTag);
    if (!food) return 0;
    // Wrapping the protocol record lets both overloads share one formula.
    return CalculateBattleFoodScore(std::make_shared<CoffeeBuildFoodData>(food), foodTag);
}

uint32_t BattleServingModule::CalculatePlayerCookingAdd() {
    HOTFIX_FN(BattleServingModule, CalculatePlayerCookingAdd, 0);
    auto role = ModelManager::GetRequired<UserDataModel>()->GetPBRoleInfo();
    if (!role) return 0;
    const tvrtemplate::COOKING* row = TemplateManager::GetInstance()->GetCookingByLevel(role->cookingLevel);
    return row ? row->cooking : 0;
}

// Entry i of selectList is paired with the battle unit id at entry i of battleEventValue, so both
// lists must keep the same order.
uint32_t BattleServingModule::CalculateAllSelectScore(const std::vector<CoffeeShopBattleData::SelectData>& selectList,
                                                      const std::vector<uint32_t>& battleEventValue) {
    HOTFIX_FN(BattleServingModule, CalculateAllSelectScore, 0, selectList, battleEventValue);
    auto user = ModelManager::GetRequired<UserDataModel>();
    uint32_t total = 0;
    for (size_t i = 0; i < selectList.size(); ++i) {
        const CoffeeShopBattleData::SelectData& select = selectList[i];
        // Other event types are skipped before the unit lookup, so they log no error; their index
        // still advances, which keeps later pairs aligned.
        if (select.eventType != CoffeeShopBattleConfig::EventType::FOOD && select.eventType != CoffeeShopBattleConfig::EventType::CARD)
            continue;
        // The bounds check makes a selection beyond the end of the id list take the same path as
        // an unknown unit: logged, then skipped.
        const tvrtemplate::BATTLEUNIT* unit =
            i < battleEventValue.size() ? TemplateManager::GetInstance()->GetBattleUnitById(battleEventValue[i]) : nullptr;
        if (!unit) {
            Log::LogError("BattleServingModule.CalculateAllSelectScore: no battle unit for selection " + std::to_string(i));
            continue;
        }
        if (select.eventType == CoffeeShopBattleConfig::EventType::CARD) {
            // The player bonus is added once per card found, so two cards with a bonus of 30 add
            // 60; a card that isn't found adds neither score nor bonus.
            if (auto card = user->GetNoRepeatCardDataBySId(static_cast<uint32_t>(select.select)))
                total += CalculateBattleCardScore(card, unit->req_attributes) + CalculatePlayerCardAdd();
        } else if (auto food = user->GetPBCafeFoodDataByGroupID(static_cast<uint32_t>(select.select))) {
            // The cooking bonus is added after the tag multiplier: value 50 with one match and a
            // bonus of 20 gives 120, not 140.
            total += CalculateBattleFoodScore(food, unit->req_food_tag) + CalculatePlayerCookingAdd();
        }
    }
    return total;
}

void BattleServingModule::Destory() { HOTFIX_VOID(BattleServingModule, Destory, 0); }

}  // namespace client
