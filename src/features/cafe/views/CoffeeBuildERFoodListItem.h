#pragma once
// One cell of the research dialog's recipe list: the dish's item (grey when it cannot be cooked),
// its selection mark, its red dot and eight markers for the food tags 1 to 8.
#include <cstdint>
#include <memory>
#include <vector>

#include "core/Hotfix.h"
#include "ui/widgets/GameActor.h"

namespace client {

class CoffeeBuildFoodData;
class ItemNode;

class CoffeeBuildERFoodListItem : public GameActor {
public:
    static constexpr const char* ItemNodeStr = "DishItemNode";
    static constexpr const char* ItemClickArea = "ItemClickArea";
    static constexpr const char* SelectedImg = "Selected";
    static constexpr const char* Property_ = "Property_";
    static constexpr const char* Red = "Red";

    explicit CoffeeBuildERFoodListItem(engine::GameObject* node);
    void InitAsset();
    void SetData(std::shared_ptr<CoffeeBuildFoodData> data);
    void SetSelected(bool selected);
    void SetRedDotShow(bool show);
    std::shared_ptr<CoffeeBuildFoodData> GetCoffeeBuildFoodData();
    void SetCoffeeBuildFoodData(std::shared_ptr<CoffeeBuildFoodData> data);
    engine::GameObject* GetItemClickArea();
    // The list owns the cell nodes: nothing to destroy.
    void Destory() override;
    void BaseProxy_Destory() { GameActor::Destory(); }
    HOTFIX_EXPOSED(CoffeeBuildERFoodListItem);

private:
    engine::Ref<ItemNode> itemNode;
    engine::Ref<engine::GameObject> itemClickArea, selectedImg, red;
    std::vector<engine::Ref<engine::GameObject>> propertyList;
    int32_t propertyCount = 8;
    std::shared_ptr<CoffeeBuildFoodData> coffeeBuildFoodData;
};

}  // namespace client
