#pragma once
// "uimall_main": the shop. Four category pages (token, yuanbao, cash, ornament), each loaded from
// its own template and switched by the category toggles; red dots on categories with new goods;
// a click on a goods opens the purchase popup that fits it. Opened only by ShopModel::Enter.
#include <any>
#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "core/Hotfix.h"
#include "core/global/Delegate.h"
#include "engine/base/Object.h"
#include "features/shop/ShopCategory.h"
#include "ui/framework/UIDialog.h"

namespace client {

class ShopModel;
class ShopPage;
class ShopItemCell;
struct ShopItemData;

class ShopView : public UIDialog {
public:
    static constexpr const char* VIEW_NAME = "uimall_main";

    // The view's parameter.
    struct OpenParam {
        ShopCategory Category = ShopCategory::None;
        uint32_t SubCategory = 0;
        std::function<void()> ShopCloseCallback;  // may be empty
    };
    struct PageInfo {
        int32_t AssetId = 0;
        std::shared_ptr<ShopPage> Page;
        engine::Ref<engine::GameObject> Red;
        engine::Ref<engine::GameObject> Toggle;
    };
    // The cell driver of each row kind.
    enum class CellStyle : int32_t { Normal = 0, NormalMultiPrice = 1, Market = 2 };
    using CategoryPageChanged = Delegate<void(ShopCategory, uint32_t)>;

    ShopView();

    std::vector<LoadAssetDesc> GetPreloadList(std::any param) override;
    void Init(std::any param) override;
    void BaseProxy_Init(std::any param) { UIDialog::Init(param); }
    std::vector<LoadAssetDesc> BaseProxy_GetPreloadList(std::any param) { return UIDialog::GetPreloadList(param); }
    void BaseProxy_OnEnable() { UIDialog::OnEnable(); }
    void BaseProxy_OnDisable() { UIDialog::OnDisable(); }
    HOTFIX_EXPOSED(ShopView);

    void OnSelectPage(int32_t entry, bool value);
    void OnCategoryChange();
    void RefreshRedPoint();
    void GotoTargetSubcategoryToggle();
    void OnShopModelRefresh(int32_t type, std::any param);
    void OnLoadPageCallback(int32_t assetId, engine::Object* asset, std::any param);
    void OnClickBack(engine::GameObject* go);
    ShopCategory CurrentCategory();
    uint32_t CurrentSubCategory();
    static void ShowShopItemDetail(std::shared_ptr<ShopItemData> data);
    static const std::map<uint32_t, CellStyle>& ItemCellStylesMap();

    std::array<PageInfo, 4> PageInfoList;
    int32_t mCurrentPage = 0;
    std::shared_ptr<ShopModel> mModel;
    CategoryPageChanged OnCategoryPageChanged;
    std::shared_ptr<OpenParam> mOpenParam;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    // Keeps the view alive for the page loads' callbacks.
    std::shared_ptr<ShopView*> mSelf;
};

}  // namespace client
