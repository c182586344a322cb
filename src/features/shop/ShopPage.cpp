/*
 * Runs one category page: it clones a toggle for each subcategory, tracks the selected one and
 * fills list slots with goods. InitPage has to come first, as it stores the page object, view and
 * model the rest depends on. SetVisible then picks the opening tab; a toggle change goes through
 * OnSelectSubCategoryToggle to the subclass's ReloadCells, whose list calls back into
 * OnRefreshCellItem slot by slot. Model events enter at OnShopModelRefresh and either reload the
 * list or redraw the existing cells.
 */
#include "features/shop/ShopPage.h"

#include <string>

#include "core/Hotfix.h"
#include "core/Log.h"
#include "core/ModelManager.h"
#include "core/global/Global.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "features/shop/ShopItemCellMarket.h"
#include "features/shop/ShopItemCellNormal.h"
#include "features/shop/ShopItemCellNormalMultiPrice.h"
#include "features/shop/ShopItemData.h"
#include "features/shop/ShopModel.h"
#include "ui/input/EventTriggerClick.h"

namespace client {

namespace {

// Gives the category a readable form for the error log in OnRefreshCellItem.
const char* ShopPageCategoryName(ShopCategory category) {
    switch (category) {
        case ShopCategory::Token: return "Token";
        case ShopCategory::Yuanbao: return "Yuanbao";
        case ShopCategory::Cash: return "Cash";
        case ShopCategory::Ornament: return "Ornament";
        default: return "None";
    }
}

// Accepts a null root and returns null, so callers can pass on an earlier lookup unchecked.
engine::GameObject* ShopPageChild(engine::GameObject* root, const std::string& path) {
    engine::Transform* t = root ? root->transform()->Find(path) : nullptr;
    return t ? t->gameObject() : nullptr;
}

}  // namespace

ShopPage::ShopPage(ShopCategory category) : mCategory(category) { HOTFIX_CTOR(ShopPage, 0, category); }

ShopPage::~ShopPage() = default;

ShopCategory ShopPage::Category() {
    HOTFIX_FN(ShopPage, get_Category, 0);
    return mCategory;
}

uint32_t ShopPage::CurrentSubCategory() {
    HOTFIX_FN(ShopPage, get_CurrentSubCategory, 0);
    return mCurrentSubCategory;
}

void ShopPage::SetCurrentSubCategory(uint32_t value) {
    HOTFIX_VOID(ShopPage, set_CurrentSubCategory, 0, value);
    mCurrentSubCategory = value;
    // Called after the value is stored, so the view reads the new subcategory if it asks the page.
    // Before InitPage there is no view and the value is just kept.
    if (mView) mView->OnCategoryChange();
}

bool ShopPage::IsLoaded() {
    HOTFIX_FN(ShopPage, IsLoaded, 0);
    // True once InitPage has stored a page object that still exists.
    return static_cast<bool>(gameObject);
}

void ShopPage::InitPage(engine::GameObject* page, ShopView* view, std::shared_ptr<ShopView::OpenParam> param) {
    HOTFIX_VOID(ShopPage, InitPage, 0, page, view, param);
    gameObject = page;
    mView = view;
    mOpenParam = std::move(param);
    Model = ModelManager::GetRequired<ShopModel>();
    mToggleScrollView = ShopPageChild(page, "ToggleScrollView");
    engine::GameObject* container = ShopPageChild(page, "ToggleScrollView/Viewport/Content");
    // The first child of the container serves as the prototype for the tabs. It is hidden here and
    // its copies are switched on one by one.
    engine::GameObject* proto =
        container && container->transform()->childCount() > 0 ? container->transform()->GetChild(0)->gameObject() : nullptr;
    if (proto) proto->SetActive(false);
    // A missing prototype or view gives 0 tabs, which also keeps the loop from using either
    // pointer.
    const uint32_t n = proto && view ? Model->GetSubCategoryCount(mCategory) : 0;
    for (uint32_t i = 0; i < n; ++i) {
        engine::GameObject* copy = view->InstantiateGameObject(proto, container->transform());
        if (!copy) continue;
        copy->SetName(proto->name() + std::to_string(i));
        copy->SetActive(true);
        SubCategoryToggleNode node;
        node.root = copy;
        node.toggle = copy;
        node.subCategory = Model->GetSubCategoryId(mCategory, i);
        node.red = ShopPageChild(copy, "Red");
        engine::GameObject* labelNode = ShopPageChild(copy, "Label");
        if (auto* label = labelNode ? labelNode->GetComponent<engine::Text>() : nullptr)
            label->SetText(Model->GetSubCategoryName(mCategory, node.subCategory));
        if (node.red) node.red->SetActive(false);
        // The position in mToggleNodes, not i, because failed copies are skipped: if copy 1 fails,
        // the tab for i = 2 gets index 1. The callback holds this number and not a reference,
        // since push_back can move the nodes.
        const size_t index = mToggleNodes.size();
        mToggleNodes.push_back(node);
        view->RegisterToggleValueChanged(copy, DelegateUtils::BoolDelegate([this, index](bool value) {
                                             OnSelectSubCategoryToggle(value, index);
                                         }));
    }
    // Runs last, so a subclass's OnInitPage finds the model, view and tabs in place.
    OnInitPage();
}

void ShopPage::OnInitPage() {
    HOTFIX_VOID(ShopPage, OnInitPage, 0);
    GotoTargetSubcategoryToggle();
}

void ShopPage::GotoTargetSubcategoryToggle() {
    HOTFIX_VOID(ShopPage, GotoTargetSubcategoryToggle, 0);
    if (!mOpenParam || mToggleNodes.empty()) return;
    // Stays 0 if no tab matches the requested subcategory, which scrolls the row to its start.
    size_t i = 0;
    for (size_t k = 0; k < mToggleNodes.size(); ++k)
        if (mToggleNodes[k].subCategory == mOpenParam->SubCategory) {
            i = k;
            break;
        }
    const size_t n = mToggleNodes.size();
    // The last tab is moved up to n so that the row scrolls fully to its end: with 4 tabs the
    // positions are 0, 0.25, 0.5 and 1 instead of 0.75.
    if (i == n - 1) i = n;
    if (auto* scroll = mToggleScrollView ? mToggleScrollView->GetComponent<engine::ScrollRect>() : nullptr)
        scroll->SetHorizontalNormalizedPosition(static_cast<float>(i) / static_cast<float>(n));
}

void ShopPage::SetVisible(bool visible) {
    HOTFIX_VOID(ShopPage, SetVisible, 0, visible);
    if (!gameObject) return;
    gameObject->SetActive(visible);
    if (!visible) return;
    // The first tab is the fallback when there are no open parameters or their subcategory has no
    // tab.
    size_t index = 0;
    if (mOpenParam)
        for (size_t k = 0; k < mToggleNodes.size(); ++k)
            if (mToggleNodes[k].subCategory == mOpenParam->SubCategory) {
                index = k;
                break;
            }
    if (index >= mToggleNodes.size()) return;
    auto* toggle = mToggleNodes[index].toggle ? mToggleNodes[index].toggle->GetComponent<engine::Toggle>() : nullptr;
    if (!toggle) return;
    if (toggle->isOn()) {
        // Already on: no change event comes, so the page goes back to its opening tab here.
        OnSelectSubCategoryToggle(true, index);
    } else {
        // The change event raised here reaches OnSelectSubCategoryToggle through the callback
        // registered in InitPage.
        toggle->SetIsOn(true);
    }
}

void ShopPage::OnSelectSubCategoryToggle(bool value, size_t node) {
    HOTFIX_VOID(ShopPage, OnSelectSubCategoryToggle, 0, value, node);
    // The tab being left also reports a change, with value false, and is ignored. Choosing the
    // current subcategory again does nothing either, so its list is not reloaded.
    if (!value || node >= mToggleNodes.size() || mToggleNodes[node].subCategory == mCurrentSubCategory) return;
    SetCurrentSubCategory(mToggleNodes[node].subCategory);
    ReloadCells();
    // A tab can be selected while the view is on another category; its red point is then left
    // alone, as the player has not seen the page. HideRedPoint comes before the refresh so that
    // the refresh reads the new state.
    if (mView && mView->CurrentCategory() == mCategory) {
        Model->HideRedPoint(mCategory, mCurrentSubCategory);
        RefreshRedPoint();
    }
}

void ShopPage::RefreshRedPoint() {
    HOTFIX_VOID(ShopPage, RefreshRedPoint, 0);
    if (mView) mView->RefreshRedPoint();
    if (!Model) return;
    for (SubCategoryToggleNode& node : mToggleNodes)
        if (node.red) node.red->SetActive(Model->IsShowRedPoint(mCategory, node.subCategory));
}

// Redraws the slots that have a driver, using the data they already hold. The list is not rebuilt,
// so this suits changes that leave the set of goods as it was.
void ShopPage::RefreshCells() {
    HOTFIX_VOID(ShopPage, RefreshCells, 0);
    for (auto& [slot, cell] : ItemCells)
        if (cell) cell->RefreshWithData(cell->shopItemData);
}

int32_t ShopPage::GetCurrentToggleIndex() {
    HOTFIX_FN(ShopPage, GetCurrentToggleIndex, 0);
    for (size_t k = 0; k < mToggleNodes.size(); ++k)
        if (mToggleNodes[k].subCategory == mCurrentSubCategory) return static_cast<int32_t>(k);
    // An unknown subcategory or an empty tab row also gives 0, so callers can't tell that from the
    // first tab.
    return 0;
}

std::shared_ptr<ShopItemCell> ShopPage::CreateShopItemCell(engine::GameObject* cell, const std::shared_ptr<ShopItemData>& data) {
    HOTFIX_STATIC_FN(ShopPage, CreateShopItemCell, 0, cell, data);
    if (!data) return nullptr;
    const auto& styles = ShopView::ItemCellStylesMap();
    auto style = styles.find(data->templateClassType);
    // Goods whose class type has no style in the view's map get no driver, and the caller leaves
    // the slot unfilled.
    if (style == styles.end()) return nullptr;
    std::shared_ptr<ShopItemCell> driver;
    // A new CellStyle needs its own case, because driver must be set before Init is called on it.
    switch (style->second) {
        case ShopView::CellStyle::Normal: driver = std::make_shared<ShopItemCellNormal>(); break;
        case ShopView::CellStyle::NormalMultiPrice: driver = std::make_shared<ShopItemCellNormalMultiPrice>(); break;
        case ShopView::CellStyle::Market: driver = std::make_shared<ShopItemCellMarket>(); break;
    }
    driver->Init(cell);
    return driver;
}

void ShopPage::OnRefreshCellItem(engine::GameObject* cell, int32_t index) {
    HOTFIX_VOID(ShopPage, OnRefreshCellItem, 0, cell, index);
    // A negative index is caught before the cast, which would turn -1 into 4294967295.
    auto data = index >= 0 && Model ? Model->GetShopItemData(mCategory, mCurrentSubCategory, static_cast<uint32_t>(index)) : nullptr;
    if (!data) {
        Log::LogError(std::string("ShopBasePage.OnRefreshCellItem: Cannot find ShopItemData with (") + ShopPageCategoryName(mCategory) +
                      "," + std::to_string(mCurrentSubCategory) + "," + std::to_string(index) + ").");
        return;
    }
    // The lookup inserts an empty entry for a new slot. A recycled slot finds its earlier driver
    // again, whose style was chosen from the first data it received, until ItemCells is cleared.
    auto& driver = ItemCells[cell];
    if (!driver) driver = CreateShopItemCell(cell, data);
    if (!driver) {
        // Removes the empty entry the lookup made, so the map is left with working drivers.
        ItemCells.erase(cell);
        return;
    }
    // Registered at every fill, because the handler captures the data by value and a recycled slot
    // now stands for other goods.
    if (driver->BgImage)
        Global::RegisterButtonClick(driver->BgImage.get(),
                                    DelegateUtils::GameObjectDelegate([data](engine::GameObject*) { ShopView::ShowShopItemDetail(data); }),
                                    true);
    driver->RefreshWithData(data);
}

void ShopPage::OnShopModelRefresh(int32_t type, std::any param) {
    HOTFIX_VOID(ShopPage, OnShopModelRefresh, 0, type, param);
    // Events that arrive before InitPage have no page to update.
    if (!gameObject) return;
    switch (static_cast<ShopRefreshType>(type)) {
        // A rebuild can change the number and order of goods, so the list is reloaded; the two
        // purchase events below just redraw the cells.
        case ShopRefreshType::RebuildShopItems: ReloadCells(); break;
        case ShopRefreshType::BuyRecordNotify:
        case ShopRefreshType::ShopBuyAck: RefreshCells(); break;
        default: break;
    }
}

}  // namespace client
