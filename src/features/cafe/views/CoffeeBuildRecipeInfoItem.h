#pragma once
// The panel beside a dish list showing the selected dish in full: icon, name, food type, level,
// proficiency, cook time, price, the equipment it needs and its food tags.
#include <memory>
#include <vector>

#include "core/Hotfix.h"
#include "features/cafe/views/CoffeeBuildFoodTagItem.h"
#include "ui/widgets/GameActor.h"

namespace client {

class CoffeeBuildFoodData;
class CoffeeBuildModule;

class CoffeeBuildRecipeInfoItem : public GameActor {
public:
    static constexpr const char* ItemIcon = "ItemIcon";
    static constexpr const char* NameText = "NameText";
    static constexpr const char* ClassText = "ClassText";
    static constexpr const char* LevelText = "LevelText";
    static constexpr const char* ProficiencyText = "ProficiencyText";
    static constexpr const char* Property = "Property";
    static constexpr const char* TimeValueText = "TimeValueText";
    static constexpr const char* CostValueText = "CostValueText";
    static constexpr const char* EquipText_ = "EquipText_";
    static constexpr int32_t equipmentCount = 3;
    static constexpr uint32_t kSecondsText = 141;
    static constexpr uint32_t kEquipLevelText = 143;
    static constexpr const char* kEquipReadyFormat = "<color=#AF8273D4>{0}</color>";
    static constexpr const char* kEquipMissingFormat = "<color=#FF0000>{0}</color>";

    explicit CoffeeBuildRecipeInfoItem(engine::GameObject* node);

    // With no dish, keeps what is shown.
    void SetSelectedFoodData(std::shared_ptr<CoffeeBuildFoodData> data);
    void ClearAllFoodTag();
    void Destory() override;
    void BaseProxy_Destory() { GameActor::Destory(); }
    HOTFIX_EXPOSED(CoffeeBuildRecipeInfoItem);

    // The tag items now shown (for tests and owners that count them).
    std::vector<CoffeeBuildFoodTagItem*> GetFoodTagItems();

private:
    engine::Ref<engine::GameObject> icon, name, category, level, proficiency, time, price, propertyTemp;
    std::vector<engine::Ref<engine::GameObject>> equipmentList;
    std::vector<std::unique_ptr<CoffeeBuildFoodTagItem>> coffeeBuildFoodTagItemList;
    std::shared_ptr<CoffeeBuildModule> coffeeBuildModule;
};

}  // namespace client
