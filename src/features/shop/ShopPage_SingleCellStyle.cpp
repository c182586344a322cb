/*
 * Drives a shop page built around one scrolling list. Page setup finds the list and gives it a
 * refresh callback; each reload asks the model how many goods the current category and tab hold
 * and has the list lay out that many cells, which are then filled through OnRefreshCellItem.
 */
#include "features/shop/ShopPage_SingleCellStyle.h"

#include "core/Hotfix.h"
#include "core/ModelManager.h"
#include "features/shop/ShopModel.h"

namespace client {

HOTFIX_EXPOSE(ShopPage_SingleCellStyle, BaseProxy_OnInitPage);

ShopPage_SingleCellStyle::ShopPage_SingleCellStyle(ShopCategory category) : ShopPage(category) {
    HOTFIX_CTOR(ShopPage_SingleCellStyle, 0, category);
}

void ShopPage_SingleCellStyle::OnInitPage() {
    HOTFIX_VOID(ShopPage_SingleCellStyle, OnInitPage, 0);
    ShopPage::OnInitPage();
    engine::Transform* t = gameObject ? gameObject->transform()->Find("ScrollView") : nullptr;
    mList = t ? t->gameObject()->GetComponent<NormalCircleList>() : nullptr;
    if (mList)
        mList->RegisterCellRefresh(
            NormalCircleList::ListCellCallback([this](engine::GameObject* cell, int32_t index) { OnRefreshCellItem(cell, index); }));
}

void ShopPage_SingleCellStyle::ReloadCells() {
    HOTFIX_VOID(ShopPage_SingleCellStyle, ReloadCells, 0);
    // Cleared ahead of the early return, so a page without a list or model does not keep cells
    // from the previous tab.
    ItemCells.clear();
    if (!mList || !Model) return;
    const uint32_t count = Model->GetShopItemDataCount(mCategory, mCurrentSubCategory);
    mList->Clear();
    mList->RefreshListByCellCount(count, false, true);
}

}  // namespace client
