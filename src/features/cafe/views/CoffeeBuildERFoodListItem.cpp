/*
 * Draws one dish into one list cell and keeps that dish for later queries. The constructor looks
 * up the cell's nodes once through InitAsset, and SetData then fills them for a dish, so one
 * wrapper can serve different dishes in turn. Selection and red dot are switched separately and
 * are not touched by SetData, so whoever refreshes a cell sets them as well.
 */
#include "features/cafe/views/CoffeeBuildERFoodListItem.h"

#include <algorithm>
#include <string>

#include "features/cafe/model/CoffeeBuildFoodData.h"
#include "features/cafe/views/DishViewNodes.h"
#include "ui/widgets/ItemNode.h"

namespace client {

CoffeeBuildERFoodListItem::CoffeeBuildERFoodListItem(engine::GameObject* node) : GameActor(node) {
    propertyCount = 8;
    InitAsset();
    HOTFIX_CTOR(CoffeeBuildERFoodListItem, 0, node);
}

// Each lookup is stored as found, and the item node is read only when its object exists. Marker n
// lands at index n - 1, so Property_3 sits at index 2.
void CoffeeBuildERFoodListItem::InitAsset() {
    HOTFIX_VOID(CoffeeBuildERFoodListItem, InitAsset, 0);
    engine::GameObject* node = parent.get();
    if (engine::GameObject* go = FindChildObject(node, ItemNodeStr)) itemNode = go->GetComponent<ItemNode>();
    itemClickArea = FindChildObject(node, ItemClickArea);
    selectedImg = FindChildObject(node, SelectedImg);
    // Without the clear, a second call would append eight more entries behind the old ones, and
    // SetData would go on using the old ones.
    propertyList.clear();
    for (int32_t n = 1; n <= propertyCount; ++n) propertyList.emplace_back(FindChildObject(node, Property_ + std::to_string(n)));
    red = FindChildObject(node, Red);
}

// Null data is stored too, but the method then returns and the nodes keep what they showed before.
void CoffeeBuildERFoodListItem::SetData(std::shared_ptr<CoffeeBuildFoodData> data) {
    HOTFIX_VOID(CoffeeBuildERFoodListItem, SetData, 0, data);
    coffeeBuildFoodData = std::move(data);
    if (!coffeeBuildFoodData) return;
    if (itemNode) {
        itemNode->gameObject()->SetActive(true);
        itemNode->SetItemData(coffeeBuildFoodData->GetDBItemDataBase());
        // A dish in Recipes use is greyed in any case; one in HaveServerFood use is greyed only
        // when GetFoodCanCookByEquip says no.
        switch (coffeeBuildFoodData->GetDataUse()) {
            case CoffeeBuildFoodData::DataUse::Recipes: itemNode->SetGray(true); break;
            case CoffeeBuildFoodData::DataUse::HaveServerFood: itemNode->SetGray(!coffeeBuildFoodData->GetFoodCanCookByEquip()); break;
            case CoffeeBuildFoodData::DataUse::OnlyShow: break;
        }
    }
    const std::vector<uint32_t> tags = coffeeBuildFoodData->GetFoodTag();
    // Every marker is set on each call, on or off, so none stays lit from the previous dish. Tags
    // {2, 5} light indexes 1 and 4 and hide the other six; a tag above 8 has no marker and is
    // ignored.
    for (int32_t n = 1; n <= propertyCount && static_cast<size_t>(n) <= propertyList.size(); ++n)
        dishnodes::Show(propertyList[static_cast<size_t>(n - 1)].get(),
                        std::find(tags.begin(), tags.end(), static_cast<uint32_t>(n)) != tags.end());
}

void CoffeeBuildERFoodListItem::SetSelected(bool selected) {
    HOTFIX_VOID(CoffeeBuildERFoodListItem, SetSelected, 0, selected);
    dishnodes::Show(selectedImg.get(), selected);
}

void CoffeeBuildERFoodListItem::SetRedDotShow(bool show) {
    HOTFIX_VOID(CoffeeBuildERFoodListItem, SetRedDotShow, 0, show);
    dishnodes::Show(red.get(), show);
}

std::shared_ptr<CoffeeBuildFoodData> CoffeeBuildERFoodListItem::GetCoffeeBuildFoodData() {
    HOTFIX_FN(CoffeeBuildERFoodListItem, get_CoffeeBuildFoodData, 0);
    return coffeeBuildFoodData;
}

// Swaps the stored dish without redrawing, unlike SetData, so the nodes go on showing the earlier
// one.
void CoffeeBuildERFoodListItem::SetCoffeeBuildFoodData(std::shared_ptr<CoffeeBuildFoodData> data) {
    HOTFIX_VOID(CoffeeBuildERFoodListItem, set_CoffeeBuildFoodData, 0, data);
    coffeeBuildFoodData = std::move(data);
}

engine::GameObject* CoffeeBuildERFoodListItem::GetItemClickArea() {
    HOTFIX_FN(CoffeeBuildERFoodListItem, GetItemClickArea, 0);
    return itemClickArea.get();
}

void CoffeeBuildERFoodListItem::Destory() { HOTFIX_VOID(CoffeeBuildERFoodListItem, Destory, 0); }

HOTFIX_EXPOSE(CoffeeBuildERFoodListItem, BaseProxy_Destory);

}  // namespace client
