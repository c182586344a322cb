#pragma once
// "FoodUpgradeSuccessUI": a dish that went up a level, the old and the new level side by side; a
// figure's row shows only when the figure changed (the time row is the layout's). The cafe's
// global pop queue opens it with a FoodUpgradeSuccessUIParamData.
#include <any>
#include <memory>

#include "core/Hotfix.h"
#include "ui/framework/UIDialog.h"

namespace client {

// Forward declarations are enough because this header uses both types through pointers alone. Code
// that creates a cell or reads the parameter needs the full definitions.
class FoodUpgradeSuccessUIParamData;
class FoodUpgradeSuccessFoodItem;

class FoodUpgradeSuccessUI : public UIDialog {
public:
    static constexpr const char* VIEW_NAME = "FoodUpgradeSuccessUI";
    static constexpr const char* Card_Image_BG = "Card_Image_BG";
    static constexpr const char* FoodNode = "FoodNode";
    static constexpr const char* FoodNodeAdvanced = "FoodNodeAdvanced";
    static constexpr const char* NameText = "NameText";
    static constexpr const char* LevelNode = "LevelNode";
    static constexpr const char* LevelText = "LevelText";
    static constexpr const char* NextLevelText = "NextLevelText";
    static constexpr const char* PriceNode = "PriceNode";
    static constexpr const char* PriceText = "PriceText";
    static constexpr const char* NextPriceText = "NextPriceText";
    static constexpr const char* EXPNode = "EXPNode";
    static constexpr const char* EXPText = "EXPText";
    static constexpr const char* NextEXPText = "NextEXPText";
    static constexpr const char* TimeNode = "TimeNode";
    static constexpr const char* TimeText = "TimeText";
    static constexpr const char* NextTimeText = "NextTimeText";
    // From here some strings differ from their constants in wording or case, such as "tasty_value"
    // for TastyNode, so search the layout by the string.
    static constexpr const char* TastyNode = "tasty_value";
    static constexpr const char* TastyValueText = "tastyValueText";
    static constexpr const char* NextTastyValueText = "NextTastyValueText";
    static constexpr const char* TipNode = "tip_value";
    static constexpr const char* TipValueText = "tipValueText";
    static constexpr const char* NextTipValueText = "NextTipValueText";
    static constexpr uint32_t kTimeUnitText = 141;

    FoodUpgradeSuccessUI();
    // Takes a FoodUpgradeSuccessUIParamData, by value or shared.
    void Init(std::any param) override;
    void SetData();
    void OnButtonClick(engine::GameObject* go);
    FoodUpgradeSuccessFoodItem* GetFoodItem(bool advanced);

    // The qualified call runs UIDialog's own Awake. A plain Awake() is virtual and would land in
    // this class's override again.
    void BaseProxy_Awake() { UIDialog::Awake(); }
    void BaseProxy_Init(std::any param) { UIDialog::Init(param); }
    HOTFIX_EXPOSED(FoodUpgradeSuccessUI);

protected:
    void Awake() override;

private:
    FoodUpgradeSuccessUIParamData* Param();

    engine::Ref<engine::GameObject> card_Image_BG;
    // shared_ptr accepts an incomplete type here; a unique_ptr would need the full cell type
    // wherever the dialog is destroyed.
    std::shared_ptr<FoodUpgradeSuccessFoodItem> foodNode, foodNodeAdvanced;
    engine::Ref<engine::GameObject> nameText, levelNode, levelText, nextLevelText, priceNode, priceText, nextPriceText, eXPNode,
        eXPText, nextEXPText, timeNode, timeText, nextTimeText, tastyNode, tastyValueText, nextTastyValueText, tipNode,
        tipValueText, nextTipValueText;
};

}  // namespace client
