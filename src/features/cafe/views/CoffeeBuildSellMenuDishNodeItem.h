#pragma once
// One cell of a recycled dish list (the menu picker, the recipe list): the dish's icon, level,
// operate-point cost and its tags as eight small icons, a selection frame, a red dot, the label
// of a new or current dish and, on the picker's empty cell, a cancel button.
#include <memory>
#include <vector>

#include "core/Hotfix.h"
#include "ui/widgets/GameActor.h"
#include "ui/widgets/ItemNode.h"

namespace client {

class CoffeeBuildFoodData;

class CoffeeBuildSellMenuDishNodeItem : public GameActor {
public:
    static constexpr const char* ItemNodeStr = "ItemNode";
    static constexpr const char* ItemClickArea = "ItemClickArea";
    static constexpr const char* LevelLabel = "LevelLabel";
    static constexpr const char* LevelText = "LevelText";
    static constexpr const char* ManageLabel = "ManageLabel";
    static constexpr const char* ManagerText = "ManageText";
    static constexpr const char* CurrentNode = "LabelCurrentBg";
    static constexpr const char* CurrentNodeText = "LabelText";
    static constexpr const char* CancelBtn = "Button";
    static constexpr const char* SelectedImg = "Selected";
    static constexpr const char* Property_ = "Property_";
    static constexpr const char* Red = "Red";
    static constexpr const char* kOverCostFormat = "<color=#f73c57>{0}</color>";
    static constexpr int32_t kCancelImageAsset = 378;
    static constexpr uint32_t kNewText = 376;
    static constexpr uint32_t kCurrentText = 117;

    explicit CoffeeBuildSellMenuDishNodeItem(engine::GameObject* node);

    void InitAsset();
    // A dish, or none for the picker's empty cell.
    void SetData(std::shared_ptr<CoffeeBuildFoodData> data);
    void SetSelected(bool isSelected);
    void SetRedDotShow(bool isShow);
    void UpdateState();
    void SetCurrentState(bool isCurrent);
    void Destory() override;
    void BaseProxy_Destory() { GameActor::Destory(); }
    HOTFIX_EXPOSED(CoffeeBuildSellMenuDishNodeItem);

    std::shared_ptr<CoffeeBuildFoodData> GetCoffeeBuildFoodData();
    void SetCoffeeBuildFoodData(std::shared_ptr<CoffeeBuildFoodData> data);
    engine::GameObject* GetItemClickArea();
    engine::GameObject* GetCancelBtn();

private:
    engine::Ref<ItemNode> itemNode;
    engine::Ref<engine::GameObject> itemNodeObject, itemClickArea, levelLabel, levelText, manageLabel, managerText,
        currentNode, currentNodeText, cancelBtn, selectedImg, red;
    std::vector<engine::Ref<engine::GameObject>> propertyList;
    int32_t propertyCount = 8;
    std::shared_ptr<CoffeeBuildFoodData> coffeeBuildFoodData;
};

}  // namespace client
