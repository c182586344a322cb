/*
 * Gathers the dishes and recipes for the dish tree and turns the unlock and upgrade replies into
 * notices. It keeps no food records: the lists and their order come from the food component,
 * looked up through the model on each call. An upgrade can also show bubble tips, which come
 * before its notice.
 */
#include "features/cafe/model/CoffeeBuildModuleDishTree.h"

#include <algorithm>
#include <any>
#include <string>

#include "config/TemplateManager.h"
#include "config/TextManager.h"
#include "config/tables/rows/KitchenTables.h"
#include "core/Hotfix.h"
#include "features/cafe/model/CoffeeBuildFoodData.h"
#include "features/cafe/model/CoffeeBuildModule.h"
#include "features/cafe/model/CoffeeBuildModuleFood.h"
#include "protocol/messages/CafeMessages.h"
#include "protocol/messages/CafeOrderMessages.h"
#include "ui/layers/BubbleTipsModel.h"

namespace client {

namespace {

// Every "{0}" of the format becomes the argument.
std::string FormatOne(std::string format, const std::string& arg) {
    // The search goes on behind the inserted text, so an argument that itself contains the mark
    // cannot cause an endless loop. "Try {0}!" with "Latte" matches at 4, becomes "Try Latte!" and
    // continues at 9.
    for (size_t at = format.find("{0}"); at != std::string::npos; at = format.find("{0}", at + arg.size()))
        format.replace(at, 3, arg);
    return format;
}

}  // namespace

CoffeeBuildModuleDishTree::CoffeeBuildModuleDishTree(CoffeeBuildModule* module) : CoffeeBuildModuleComponent(module) {
    HOTFIX_CTOR(CoffeeBuildModuleDishTree, 0, module);
}

std::vector<std::shared_ptr<CoffeeBuildFoodData>> CoffeeBuildModuleDishTree::GetDishTreeShowData(
    CoffeeBuildConfig::FoodType foodType, uint32_t foodGenre, bool needSort) {
    HOTFIX_FN(CoffeeBuildModuleDishTree, GetDishTreeShowData, 0, foodType, foodGenre, needSort);
    std::vector<std::shared_ptr<CoffeeBuildFoodData>> out;
    auto food = coffeeBuildModule->GetModuleComponent<CoffeeBuildModuleFood>();
    if (!food) return out;
    // Appends to the result, so the order of the two calls below is the final order when no sort
    // is asked for. Nothing removes duplicates between the two lists.
    auto keep = [&](const std::vector<std::shared_ptr<CoffeeBuildFoodData>>& records) {
        for (const auto& record : records)
            if (foodGenre == 0 || record->GetFoodGenre() == foodGenre) out.push_back(record);
    };
    keep(food->GetFoodDataListByType(foodType));
    keep(food->GetRecipeDataListByType(foodType));
    // std::sort is not stable, so records that compare equal may change places, and SortFoodData
    // must be a strict ordering that returns false for equal records.
    if (needSort) std::sort(out.begin(), out.end(), [&](const auto& a, const auto& b) { return food->SortFoodData(a, b); });
    return out;
}

void CoffeeBuildModuleDishTree::OnPBFoodUnlockACK(std::shared_ptr<tvrprotocol::PBFoodUnlockACK> record) {
    HOTFIX_VOID(CoffeeBuildModuleDishTree, OnPBFoodUnlockACK, 0, record);
    if (!record) return;
    coffeeBuildModule->InvokeDelegates(static_cast<int32_t>(CoffeeBuildRefreshType::OnPBFoodUnlockACKUpdate),
                                       std::any(record->food));
}

void CoffeeBuildModuleDishTree::OnPBFoodUpgradeACK(std::shared_ptr<tvrprotocol::PBFoodUpgradeACK> record) {
    HOTFIX_VOID(CoffeeBuildModuleDishTree, OnPBFoodUpgradeACK, 0, record);
    if (!record) return;
    TemplateManager* tables = TemplateManager::GetInstance();
    TextManager* texts = TextManager::GetInstance();
    // Stays null without tables or without a food in the reply; that only drops the tips, while
    // the notice below is still sent.
    tvrtemplate::FOOD* row =
        tables && record->food ? tables->GetFoodById(static_cast<uint32_t>(record->food->foodId)) : nullptr;
    // A list that starts with 0 counts as empty; only the first entry is tested this way.
    if (row && texts && !row->show_next_unlock.empty() && row->show_next_unlock.front() != 0) {
        const std::string format = texts->GetLocalizationString(kNextUnlockTipTextId, true);
        for (uint32_t groupId : row->show_next_unlock) {
            tvrtemplate::FGROUP* group = tables->GetFoodGroupById(groupId);
            // A group is named after its first dish: for groups 3 and 5, with group 3 listing
            // dishes 301 and 302, one tip names 301, and group 5 is passed over if it has no row
            // or no dishes.
            tvrtemplate::FOOD* first = group && !group->food_id.empty() ? tables->GetFoodById(group->food_id.front()) : nullptr;
            if (!first) continue;
            BubbleTipsModel::Show(FormatOne(format, texts->GetLocalizationString(first->txt_name, true)), {});
        }
    }
    coffeeBuildModule->InvokeDelegates(static_cast<int32_t>(CoffeeBuildRefreshType::OnPBFoodUpgradeACKUpdate),
                                       std::any(record->food));
}

void CoffeeBuildModuleDishTree::SetPBCafeData(std::shared_ptr<tvrprotocol::PBCafeData> data) {
    HOTFIX_VOID(CoffeeBuildModuleDishTree, SetPBCafeData, 0, data);
    CoffeeBuildModuleComponent::SetPBCafeData(data);
}

// The proxy names the base version explicitly, so calling it does not dispatch back into the
// override.
HOTFIX_EXPOSE(CoffeeBuildModuleDishTree, BaseProxy_SetPBCafeData);

}  // namespace client
