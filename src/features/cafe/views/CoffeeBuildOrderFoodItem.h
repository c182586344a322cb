#pragma once
// One dish of the shown order: its icon, how many the food cabinet holds over how many the order
// asks for, greyed while the dish is missing or locked; a tap offers the recipe or the idle
// business on that dish.
#include <cstdint>
#include <memory>

#include "core/Hotfix.h"
#include "ui/widgets/GameActor.h"
#include "ui/widgets/ItemNode.h"

namespace client {

class CoffeeBuildOrderFoodItem : public GameActor {
public:
    static constexpr const char* kShortFormat = "<color=#d27215>{0}</color>";
    static constexpr const char* kEnoughFormat = "<color=#0f4b8c>{0}</color>";

    explicit CoffeeBuildOrderFoodItem(engine::GameObject* go);
    void SetData(std::shared_ptr<DBItemDataBase> record);
    void OnButtonClick(engine::GameObject* go);
    void Destory() override;
    void BaseProxy_Destory() { GameActor::Destory(); }
    HOTFIX_EXPOSED(CoffeeBuildOrderFoodItem);

    // Read by tests: whether the icon was last set grey.
    bool GetIsGray();

private:
    engine::Ref<ItemNode> itemNode;
    engine::Ref<engine::GameObject> itemNodeObject, itemCount, itemCollider;
    std::shared_ptr<DBItemDataBase> dBItemDataBase;
    bool isGray = false;
};

}  // namespace client
