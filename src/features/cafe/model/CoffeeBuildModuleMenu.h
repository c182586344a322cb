#pragma once
// The cafe model's component of the sell menu: one slot per food type, holding the dish the cafe
// sells there, rebuilt from the player data's menu list whenever the dishes or the menu change.
#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "core/Hotfix.h"
#include "features/cafe/model/CoffeeBuildModuleComponent.h"
#include "features/cafe/model/CoffeeBuildConfig.h"

namespace tvrprotocol {
struct PBCafeSaveMenuACK;
}  // namespace tvrprotocol

namespace client {

class CoffeeBuildFoodData;

class CoffeeBuildModuleMenu : public CoffeeBuildModuleComponent {
public:
    // Food type to the dish in its slot (none: an empty slot), in the order the menu list first
    // names each type.
    using MenuSlots = std::vector<std::pair<int32_t, std::shared_ptr<CoffeeBuildFoodData>>>;

    explicit CoffeeBuildModuleMenu(CoffeeBuildModule* module);
    // Marks the dishes on the menu and fills the slots again.
    void UpdateMenuData();
    // After the player data has taken a saved menu.
    void UpdateMenu(std::shared_ptr<tvrprotocol::PBCafeSaveMenuACK> record);
    const MenuSlots& GetCoffeeBuildMenuFoodDataDic();
    std::shared_ptr<CoffeeBuildFoodData> GetMenuFoodDataByType(CoffeeBuildConfig::FoodType foodType);
    std::vector<std::shared_ptr<CoffeeBuildFoodData>> GetMenuFoodDataList();
    void SetPBCafeData(std::shared_ptr<tvrprotocol::PBCafeData> data) override;
    void BaseProxy_SetPBCafeData(std::shared_ptr<tvrprotocol::PBCafeData> data) {
        CoffeeBuildModuleComponent::SetPBCafeData(data);
    }

private:
    MenuSlots coffeeBuildMenuFoodDataDic;

    HOTFIX_EXPOSED(CoffeeBuildModuleMenu);
};

}  // namespace client
