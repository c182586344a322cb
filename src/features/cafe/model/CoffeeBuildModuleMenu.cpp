/*
 * Maps menu types to the player's own dish records and marks the dishes that are on the menu. Each
 * update starts from nothing: it clears the marks and slots, then walks the menu list of
 * UserDataModel and matches line ids against the food component's dishes. It therefore has to run
 * again whenever those dish records are replaced, which the food component does at the end of its
 * load.
 */
#include "features/cafe/model/CoffeeBuildModuleMenu.h"

#include <algorithm>
#include <any>

#include "core/Hotfix.h"
#include "core/ModelManager.h"
#include "features/cafe/model/CoffeeBuildFoodData.h"
#include "features/cafe/model/CoffeeBuildModule.h"
#include "features/cafe/model/CoffeeBuildModuleFood.h"
#include "features/player/UserDataModel.h"
#include "features/tutorial/TutorialModel.h"
#include "protocol/messages/CafeMessages.h"

namespace client {

CoffeeBuildModuleMenu::CoffeeBuildModuleMenu(CoffeeBuildModule* module) : CoffeeBuildModuleComponent(module) {
    HOTFIX_CTOR(CoffeeBuildModuleMenu, 0, module);
}

void CoffeeBuildModuleMenu::UpdateMenuData() {
    HOTFIX_VOID(CoffeeBuildModuleMenu, UpdateMenuData, 0);
    auto food = coffeeBuildModule->GetModuleComponent<CoffeeBuildModuleFood>();
    // Static, so that the reference below stays valid without a food component and the dish list
    // is never copied.
    static const CoffeeBuildModuleFood::FoodList kNone;
    const CoffeeBuildModuleFood::FoodList& dishes = food ? food->GetFoodDataList() : kNone;
    for (const auto& dish : dishes) dish->SetInMenu(false);
    coffeeBuildMenuFoodDataDic.clear();
    for (const auto& entry : ModelManager::GetRequired<UserDataModel>()->GetPBFoodMenuList()) {
        if (!entry) continue;
        auto slot = std::find_if(coffeeBuildMenuFoodDataDic.begin(), coffeeBuildMenuFoodDataDic.end(),
                                 [&](const auto& s) { return s.first == entry->type; });
        // The slot is made before the dish is looked up, so a type whose dish is not owned still
        // appears, holding null.
        if (slot == coffeeBuildMenuFoodDataDic.end()) {
            coffeeBuildMenuFoodDataDic.emplace_back(entry->type, nullptr);
            slot = std::prev(coffeeBuildMenuFoodDataDic.end());
        }
        // The cast below would turn -1 into 4294967295.
        if (entry->fGroupId < 0) continue;
        for (const auto& dish : dishes) {
            if (dish->GetFGroupId() != static_cast<uint32_t>(entry->fGroupId)) continue;
            dish->SetInMenu(true);
            slot->second = dish;
        }
    }
}

// The reply is only passed on to listeners; the slots come from UserDataModel, which must already
// hold the saved menu. Rebuilding first lets the listeners and the tutorial see the new slots.
void CoffeeBuildModuleMenu::UpdateMenu(std::shared_ptr<tvrprotocol::PBCafeSaveMenuACK> record) {
    HOTFIX_VOID(CoffeeBuildModuleMenu, UpdateMenu, 0, record);
    UpdateMenuData();
    coffeeBuildModule->InvokeDelegates(static_cast<int32_t>(CoffeeBuildRefreshType::OnMenuUpdate), std::any(record));
    ModelManager::GetRequired<TutorialModel>()->SendMsgToTutorial(TutorialMessageType::ACKBack,
                                                                  std::any(TutorialAckBackType::CoffeeMenuACK), {});
}

// Hands out the live slots; the next update clears them, so iterators must not be kept across it.
const CoffeeBuildModuleMenu::MenuSlots& CoffeeBuildModuleMenu::GetCoffeeBuildMenuFoodDataDic() {
    HOTFIX_FN(CoffeeBuildModuleMenu, GetCoffeeBuildMenuFoodDataDic, 0);
    return coffeeBuildMenuFoodDataDic;
}

// Null stands for both a type without a slot and a slot without an owned dish.
std::shared_ptr<CoffeeBuildFoodData> CoffeeBuildModuleMenu::GetMenuFoodDataByType(CoffeeBuildConfig::FoodType foodType) {
    HOTFIX_FN(CoffeeBuildModuleMenu, GetMenuFoodDataByType, 0, foodType);
    for (const auto& slot : coffeeBuildMenuFoodDataDic)
        if (slot.first == static_cast<int32_t>(foodType)) return slot.second;
    return nullptr;
}

// Empty slots are left out, so positions here need not match those in the slot list.
std::vector<std::shared_ptr<CoffeeBuildFoodData>> CoffeeBuildModuleMenu::GetMenuFoodDataList() {
    HOTFIX_FN(CoffeeBuildModuleMenu, GetMenuFoodDataList, 0);
    std::vector<std::shared_ptr<CoffeeBuildFoodData>> out;
    for (const auto& slot : coffeeBuildMenuFoodDataDic)
        if (slot.second) out.push_back(slot.second);
    return out;
}

void CoffeeBuildModuleMenu::SetPBCafeData(std::shared_ptr<tvrprotocol::PBCafeData> data) {
    HOTFIX_VOID(CoffeeBuildModuleMenu, SetPBCafeData, 0, data);
    CoffeeBuildModuleComponent::SetPBCafeData(data);
    UpdateMenuData();
}

HOTFIX_EXPOSE(CoffeeBuildModuleMenu, BaseProxy_SetPBCafeData);

}  // namespace client
