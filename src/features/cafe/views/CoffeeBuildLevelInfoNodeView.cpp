/*
 * Shows one row for each food contained in a dish, cloned from a template row in the layout.
 * SetData throws away the old rows and builds new ones, and Destory clears them before the base
 * teardown. The rows belong to this view, and GetFoodItems only lends them out.
 */
#include "features/cafe/views/CoffeeBuildLevelInfoNodeView.h"

#include "core/ModelManager.h"
#include "features/cafe/model/CoffeeBuildFoodData.h"
#include "features/cafe/model/CoffeeBuildModule.h"
#include "features/cafe/views/CoffeeBuildDishUpgradePopupFoodItem.h"
#include "features/cafe/views/DishViewNodes.h"

namespace client {

CoffeeBuildLevelInfoNodeView::CoffeeBuildLevelInfoNodeView(engine::GameObject* node)
    : GameActor(node), coffeeBuildModule(ModelManager::GetRequired<CoffeeBuildModule>()) {
    levelInfoNodeItem = dishnodes::Find(node, Item);
    // The template serves only as the source for clones, so it is hidden from the start.
    dishnodes::Show(levelInfoNodeItem.get(), false);
    HOTFIX_CTOR(CoffeeBuildLevelInfoNodeView, 0, node);
}

CoffeeBuildLevelInfoNodeView::~CoffeeBuildLevelInfoNodeView() = default;

void CoffeeBuildLevelInfoNodeView::SetData(std::shared_ptr<CoffeeBuildFoodData> data) {
    HOTFIX_VOID(CoffeeBuildLevelInfoNodeView, SetData, 0, data);
    // Runs before the null check, so passing null data empties the list.
    ClearFoodItem();
    if (!data || !levelInfoNodeItem) return;
    const size_t count = data->GetContainFoodList().size();
    for (size_t i = 0; i < count; ++i) {
        auto row = std::make_unique<CoffeeBuildDishUpgradePopupFoodItem>(dishnodes::Clone(levelInfoNodeItem.get()));
        // Each row gets the whole dish plus its own position: three contained foods give rows 0, 1
        // and 2.
        row->SetData(data, static_cast<int32_t>(i));
        foodItemList.push_back(std::move(row));
    }
}

void CoffeeBuildLevelInfoNodeView::ClearFoodItem() {
    HOTFIX_VOID(CoffeeBuildLevelInfoNodeView, ClearFoodItem, 0);
    // Every row is torn down explicitly before clear() releases the objects.
    for (auto& row : foodItemList) row->Destory();
    foodItemList.clear();
}

void CoffeeBuildLevelInfoNodeView::Destory() {
    HOTFIX_VOID(CoffeeBuildLevelInfoNodeView, Destory, 0);
    ClearFoodItem();
    GameActor::Destory();
}

// The pointers are in row order and stay valid only until the next SetData, ClearFoodItem or
// Destory, so callers should not store them.
std::vector<CoffeeBuildDishUpgradePopupFoodItem*> CoffeeBuildLevelInfoNodeView::GetFoodItems() {
    HOTFIX_FN(CoffeeBuildLevelInfoNodeView, GetFoodItems, 0);
    std::vector<CoffeeBuildDishUpgradePopupFoodItem*> out;
    for (auto& row : foodItemList) out.push_back(row.get());
    return out;
}

HOTFIX_EXPOSE(CoffeeBuildLevelInfoNodeView, BaseProxy_Destory);

}  // namespace client
