#pragma once
// "UICafe_UnlockSuccess": the card of a newly gained dish with its figures. The cafe's global pop
// queue opens it with a FoodUnlockUIParamData; a tap on the card runs the record's callback and
// closes the card.
#include <any>
#include <memory>

#include "core/Hotfix.h"
#include "ui/framework/UIDialog.h"

namespace client {

class FoodUnlockUIParamData;
class FoodUpgradeSuccessFoodItem;

class FoodUnlockUI : public UIDialog {
public:
    static constexpr const char* VIEW_NAME = "UICafe_UnlockSuccess";
    static constexpr const char* Card_Image_BG = "Card_Image_BG";
    static constexpr const char* FoodNode = "FoodNode";
    static constexpr const char* LevelNode = "LevelNode";
    static constexpr const char* LevelText = "LevelText";
    static constexpr const char* TimeText = "TimeText";
    static constexpr const char* EXPText = "EXPText";
    static constexpr const char* PriceText = "PriceText";
    static constexpr const char* TastyValueText = "tastyValueText";
    static constexpr const char* TipValueText = "tipValueText";
    static constexpr uint32_t kTimeUnitText = 141;

    FoodUnlockUI();
    // Takes a FoodUnlockUIParamData, by value or shared.
    void Init(std::any param) override;
    void SetData();
    void OnButtonClick(engine::GameObject* go);
    FoodUpgradeSuccessFoodItem* GetFoodItem();

    void BaseProxy_Awake() { UIDialog::Awake(); }
    void BaseProxy_Init(std::any param) { UIDialog::Init(param); }
    HOTFIX_EXPOSED(FoodUnlockUI);

protected:
    void Awake() override;

private:
    FoodUnlockUIParamData* Param();

    engine::Ref<engine::GameObject> card_Image_BG;
    std::shared_ptr<FoodUpgradeSuccessFoodItem> foodNode;
    engine::Ref<engine::GameObject> levelNode, levelText, timeText, eXPText, priceText, tastyValueText, tipValueText;
};

}  // namespace client
