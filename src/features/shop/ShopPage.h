/*
 * Base for the category pages, holding the tab state and the slot drivers that a subclass's list
 * shares. A subclass has to supply ReloadCells and route its list's cell callback to
 * OnRefreshCellItem. The fields are filled by InitPage, apart from the category, which the
 * constructor sets.
 */
#pragma once
// One category page of the shop view: its row of tab toggles and its recycled goods list(s).
#include <any>
#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "core/Hotfix.h"
#include "engine/scene/GameObject.h"
#include "features/shop/ShopCategory.h"
#include "features/shop/ShopView.h"

namespace client {

class ShopItemCell;
class ShopModel;
struct ShopItemData;

class ShopPage {
public:
    // One tab. InitPage points root and toggle at the same cloned object; red may be null if the
    // clone has no such child.
    struct SubCategoryToggleNode {
        engine::Ref<engine::GameObject> red;
        engine::Ref<engine::GameObject> root;
        uint32_t subCategory = 0;
        engine::Ref<engine::GameObject> toggle;
    };

    explicit ShopPage(ShopCategory category);
    virtual ~ShopPage();

    virtual void OnInitPage();
    // Must show the goods of mCurrentSubCategory; called after that value changes and when the
    // model rebuilds its items.
    virtual void ReloadCells() = 0;
    virtual void OnShopModelRefresh(int32_t type, std::any param);

    void InitPage(engine::GameObject* page, ShopView* view, std::shared_ptr<ShopView::OpenParam> param);
    void SetVisible(bool visible);
    void OnSelectSubCategoryToggle(bool value, size_t node);
    void RefreshRedPoint();
    void RefreshCells();
    void GotoTargetSubcategoryToggle();
    int32_t GetCurrentToggleIndex();
    static std::shared_ptr<ShopItemCell> CreateShopItemCell(engine::GameObject* cell, const std::shared_ptr<ShopItemData>& data);
    // The list callback: fills the slot of index.
    void OnRefreshCellItem(engine::GameObject* cell, int32_t index);
    ShopCategory Category();
    uint32_t CurrentSubCategory();
    void SetCurrentSubCategory(uint32_t value);
    bool IsLoaded();

    // Stays 0 until a tab is selected.
    uint32_t mCurrentSubCategory = 0;
    engine::Ref<engine::GameObject> gameObject;
    // Keyed by the list's slot object and not by goods index, since slots are reused while
    // scrolling.
    std::map<engine::GameObject*, std::shared_ptr<ShopItemCell>> ItemCells;
    // May be null, in which case the page opens on its first tab.
    std::shared_ptr<ShopView::OpenParam> mOpenParam;
    std::shared_ptr<ShopModel> Model;
    // Plain pointer set by InitPage; the page does not delete it.
    ShopView* mView = nullptr;
    engine::Ref<engine::GameObject> mToggleScrollView;
    std::vector<SubCategoryToggleNode> mToggleNodes;
    ShopCategory mCategory = ShopCategory::None;
};

}  // namespace client
