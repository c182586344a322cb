#pragma once
// One row of the dish level list: one level of a dish line with its figures, its food tags and
// the dish lines that reaching it reveals; greyed above the player's level (or everywhere for a
// dish not yet owned) and highlighted at the player's level.
#include <memory>
#include <vector>

#include "core/Hotfix.h"
#include "ui/widgets/GameActor.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace client {

class CoffeeBuildFoodData;
class CoffeeBuildFoodTagItem;
class CoffeeBuildModule;

class CoffeeBuildDishUpgradePopupFoodItem : public GameActor {
public:
    static constexpr const char* NameText = "LevelText";
    static constexpr const char* Property = "Property";
    static constexpr const char* TimeTextNode = "TimeTextNode";
    static constexpr const char* TimeText = "TimeText";
    static constexpr const char* TimeValueText = "TimeValueText";
    static constexpr const char* ExpTextNode = "ExpTextNode";
    static constexpr const char* ExpTextNode_caipin = "ExpTextNode_caipin";
    static constexpr const char* CostText = "CostText";
    static constexpr const char* CostValueText = "CostValueText";
    static constexpr const char* TastyValueText = "tastyValueText";
    static constexpr const char* TipValueText = "tipValueText";
    static constexpr const char* Line4 = "Line4";
    static constexpr const char* ShowItemNode = "ShowItemNode";
    static constexpr uint32_t kSecondsText = 141;

    explicit CoffeeBuildDishUpgradePopupFoodItem(engine::GameObject* node);
    ~CoffeeBuildDishUpgradePopupFoodItem() override;
    // The level at that index of the dish's line.
    void SetData(std::shared_ptr<CoffeeBuildFoodData> data, int32_t index);
    void ClearAllFoodTag();
    void ClearShowItemNodeList();
    void SetItemGray(bool isGray);
    void Destory() override;
    void BaseProxy_Destory() { GameActor::Destory(); }
    HOTFIX_EXPOSED(CoffeeBuildDishUpgradePopupFoodItem);

    bool GetIsSelected();
    bool GetIsGray();
    size_t GetFoodTagCount();
    size_t GetShowItemCount();

private:
    engine::Ref<engine::GameObject> name, propertyTemp, timeText, time, expText, expValueText, expFoodValueText, priceText, price,
        line4, showItemNode, tastyValueText, tipValueText;
    engine::Ref<engine::Image> select;
    std::vector<std::unique_ptr<CoffeeBuildFoodTagItem>> coffeeBuildFoodTagItemList;
    std::vector<engine::Ref<engine::GameObject>> showItemNodeList;
    std::vector<engine::Ref<engine::Text>> grayText;
    std::vector<engine::Ref<engine::Image>> grayImage;
    std::shared_ptr<CoffeeBuildModule> coffeeBuildModule;
    bool isGray = false;
};

}  // namespace client
