/*
 * Gives each of the first three tabs its own list, so their cells can differ in layout. OnInitPage
 * collects the lists from the children of "Pages" and connects them to OnRefreshCellItem.
 * ReloadCells then shows the list whose position matches the selected tab and fills it.
 */
#include "features/shop/ShopPage_MultiCellStyle.h"

#include "core/Hotfix.h"
#include "core/ModelManager.h"
#include "features/shop/ShopModel.h"

namespace client {

HOTFIX_EXPOSE(ShopPage_MultiCellStyle, BaseProxy_OnInitPage);

ShopPage_MultiCellStyle::ShopPage_MultiCellStyle(ShopCategory category) : ShopPage(category) {
    HOTFIX_CTOR(ShopPage_MultiCellStyle, 0, category);
}

void ShopPage_MultiCellStyle::OnInitPage() {
    HOTFIX_VOID(ShopPage_MultiCellStyle, OnInitPage, 0);
    ShopPage::OnInitPage();
    engine::Transform* pages = gameObject ? gameObject->transform()->Find("Pages") : nullptr;
    for (int i = 0; i < 3; ++i) {
        // A missing child leaves a null entry, which ReloadCells skips, so positions still match
        // the tabs.
        engine::Transform* child = pages && pages->childCount() > i ? pages->GetChild(i) : nullptr;
        mLists[static_cast<size_t>(i)] = child ? child->gameObject()->GetComponent<NormalCircleList>() : nullptr;
        if (mLists[static_cast<size_t>(i)])
            mLists[static_cast<size_t>(i)]->RegisterCellRefresh(NormalCircleList::ListCellCallback(
                [this](engine::GameObject* cell, int32_t index) { OnRefreshCellItem(cell, index); }));
    }
}

void ShopPage_MultiCellStyle::ReloadCells() {
    HOTFIX_VOID(ShopPage_MultiCellStyle, ReloadCells, 0);
    if (!Model) return;
    const uint32_t count = Model->GetShopItemDataCount(mCategory, mCurrentSubCategory);
    // The tab index doubles as the list index.
    const size_t t = static_cast<size_t>(GetCurrentToggleIndex());
    for (size_t i = 0; i < mLists.size(); ++i)
        if (mLists[i]) mLists[i]->gameObject()->SetActive(i == t);
    // Cleared before the refresh below, so that its callbacks create drivers to suit the new
    // subcategory's goods.
    ItemCells.clear();
    // A cash page has at most three tabs; later ones have no list.
    if (t >= mLists.size() || !mLists[t]) return;
    mLists[t]->RefreshListByCellCount(count, false, true);
}

}  // namespace client
