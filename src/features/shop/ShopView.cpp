/*
 * Runs the shop window: a fixed table holds four page drivers, Init binds the category toggles to
 * them by position, and each loaded template is instantiated and handed to its driver. A toggle
 * change goes through OnSelectPage, which updates mCurrentPage and the page's visibility, then
 * reports the current category and tab to OnCategoryPageChanged. Model refreshes are passed on to
 * the pages between OnEnable and OnDisable. mCurrentPage ties this together: it decides which page
 * shows when its load ends and which category is reported.
 */
#include "features/shop/ShopView.h"

#include <string>
#include <utility>

#include "config/assets/LoadAssetDesc.h"
#include "core/Hotfix.h"
#include "core/Log.h"
#include "core/ModelManager.h"
#include "core/global/Global.h"
#include "core/global/TemplateConst.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/Toggle.h"
#include "features/shop/ShopItemData.h"
#include "features/shop/ShopModel.h"
#include "features/shop/ShopPage_MultiCellStyle.h"
#include "features/shop/ShopPage_SingleCellStyle.h"
#include "ui/framework/UIManager.h"

namespace client {

namespace {
constexpr uint32_t kMonthCardItemType = 132;
}

HOTFIX_EXPOSE(ShopView, BaseProxy_Init, BaseProxy_GetPreloadList, BaseProxy_OnEnable, BaseProxy_OnDisable, mCurrentPage);

// The order here is a contract: entry i belongs to child i of "ToggleGroup", and i is also the
// value of mCurrentPage. Reordering the entries without the toggles would open the wrong pages.
ShopView::ShopView() {
    PageInfoList[0] = {504, std::make_shared<ShopPage_SingleCellStyle>(ShopCategory::Token), {}, {}};
    PageInfoList[1] = {504, std::make_shared<ShopPage_SingleCellStyle>(ShopCategory::Yuanbao), {}, {}};
    PageInfoList[2] = {1003, std::make_shared<ShopPage_MultiCellStyle>(ShopCategory::Cash), {}, {}};
    PageInfoList[3] = {10872, std::make_shared<ShopPage_SingleCellStyle>(ShopCategory::Ornament), {}, {}};
    HOTFIX_CTOR(ShopView, 0);
}

const std::map<uint32_t, ShopView::CellStyle>& ShopView::ItemCellStylesMap() {
    HOTFIX_STATIC_FN(ShopView, ItemCellStylesMap, 0);
    // Built once, on the first call, and shared by later callers through the returned reference.
    static const std::map<uint32_t, CellStyle> styles = {
        {TemplateConst::SHOP_TOKEN, CellStyle::Normal},          {TemplateConst::SHOP_ORNAMENT, CellStyle::NormalMultiPrice},
        {TemplateConst::SHOP_YUANBAO, CellStyle::Normal},        {TemplateConst::SHOP_CASH, CellStyle::Normal},
        {TemplateConst::MARKET, CellStyle::Market},              {TemplateConst::SHOP_SUBSCRIPTION, CellStyle::Normal}};
    return styles;
}

std::vector<LoadAssetDesc> ShopView::GetPreloadList(std::any param) {
    HOTFIX_FN(ShopView, GetPreloadList, 0, param);
    std::vector<LoadAssetDesc> list;
    // One element per page, so template 504, used by the first two entries, is listed twice.
    for (const PageInfo& info : PageInfoList) list.emplace_back(info.AssetId, engine::AssetKind::Template);
    return list;
}

void ShopView::Init(std::any param) {
    HOTFIX_VOID(ShopView, Init, 0, param);
    UIDialog::Init(param);
    if (!mModel) mModel = ModelManager::GetRequired<ShopModel>();
    RegisterButtonClick(GetItem("ButtonBack"), DelegateUtils::GameObjectDelegate::Method(this, &ShopView::OnClickBack));
    engine::GameObject* toggles = GetItem("ToggleGroup");
    const std::vector<engine::GameObject*> children = GetChilds(toggles);
    // Bounded by both sizes: surplus children get no handler, and an entry without a child keeps
    // null Toggle and Red, which the later code checks for.
    for (size_t i = 0; i < children.size() && i < PageInfoList.size(); ++i) {
        PageInfo& info = PageInfoList[i];
        info.Toggle = children[i];
        info.Red = GetItem(children[i], "Red");
        if (info.Red) info.Red->SetActive(false);
        const int32_t entry = static_cast<int32_t>(i);
        RegisterToggleValueChanged(children[i], DelegateUtils::BoolDelegate([this, entry](bool value) { OnSelectPage(entry, value); }));
    }

    auto* open = std::any_cast<std::shared_ptr<OpenParam>>(&param);
    mOpenParam = open ? *open : nullptr;
    // Entry 0 is the fallback when there is no open parameter or no page has its category.
    mCurrentPage = 0;
    if (mOpenParam) {
        for (size_t i = 0; i < PageInfoList.size(); ++i) {
            if (PageInfoList[i].Page->Category() != mOpenParam->Category) continue;
            // Set directly instead of relying on the toggle's callback, so the requested page is
            // current even if its toggle or Toggle component is missing.
            mCurrentPage = static_cast<int32_t>(i);
            if (auto* toggle = PageInfoList[i].Toggle ? PageInfoList[i].Toggle->GetComponent<engine::Toggle>() : nullptr)
                toggle->SetIsOn(true);
            break;
        }
    }
    // The load callbacks hold this reference instead of the view pointer and look the component up
    // again when a load ends. If the object or the view is not found, the result is dropped.
    engine::Ref<engine::GameObject> self(gameObject());
    // The index travels with each request because the asset id cannot identify the page: the token
    // and yuanbao entries both load 504.
    for (size_t i = 0; i < PageInfoList.size(); ++i)
        LoadAssetAsync(PageInfoList[i].AssetId,
                       AssetLoader::LoadAssetCallback([self](int32_t assetId, engine::Object* asset, std::any entry) {
                           if (auto* view = self ? self->GetComponent<ShopView>() : nullptr)
                               view->OnLoadPageCallback(assetId, asset, std::move(entry));
                       }),
                       engine::AssetKind::Template, std::any(static_cast<int32_t>(i)));
    // Comes after the toggle loop, which found the dots and switched them off.
    RefreshRedPoint();
}

void ShopView::OnEnable() {
    HOTFIX_VOID(ShopView, OnEnable, 0);
    UIDialog::OnEnable();
    if (!mModel) mModel = ModelManager::GetRequired<ShopModel>();
    // Registered under the view's GUID, the same key OnDisable uses to remove it; the two must
    // stay paired.
    mModel->AddDelegate(GetGUID(), ModelUtils::TypeDelegate::Method(this, &ShopView::OnShopModelRefresh));
}

void ShopView::OnDisable() {
    HOTFIX_VOID(ShopView, OnDisable, 0);
    UIDialog::OnDisable();
    if (mModel) mModel->RemoveDelegate(GetGUID());
}

void ShopView::OnClickBack(engine::GameObject* go) {
    HOTFIX_VOID(ShopView, OnClickBack, 0, go);
    UIManager::GetInstance()->Close(VIEW_NAME);
    if (mOpenParam && mOpenParam->ShopCloseCallback) {
        // The callback may open another view; it runs once.
        auto callback = mOpenParam->ShopCloseCallback;
        callback();
    }
}

void ShopView::OnLoadPageCallback(int32_t assetId, engine::Object* asset, std::any param) {
    HOTFIX_VOID(ShopView, OnLoadPageCallback, 0, assetId, asset, param);
    auto* prefab = dynamic_cast<engine::GameObject*>(asset);
    // The index must be unpacked as int32_t, the exact type Init stored, since any_cast yields
    // null for a different one.
    const auto* entry = std::any_cast<int32_t>(&param);
    if (!prefab || !entry || *entry < 0 || *entry >= static_cast<int32_t>(PageInfoList.size())) {
        if (!prefab) Log::LogError("ShopView.OnLoadPageCallback: the page " + std::to_string(assetId) + " did not load");
        return;
    }
    engine::GameObject* root = GetItem("PageRoot");
    engine::GameObject* page = InstantiateGameObject(prefab, root ? root->transform() : nullptr);
    if (!page) return;
    page->transform()->SetLocalPosition({0, 0, 0});
    page->transform()->SetLocalScale({1, 1, 1});
    if (auto* rect = dynamic_cast<engine::RectTransform*>(page->transform())) {
        // Zero offsets put the page's edges exactly on its anchors, whatever offsets the template
        // was saved with.
        rect->SetOffsetMin({0, 0});
        rect->SetOffsetMax({0, 0});
    }
    PageInfo& info = PageInfoList[static_cast<size_t>(*entry)];
    info.Page->InitPage(page, this, mOpenParam);
    // Judged by mCurrentPage at the time the load ends, not when it was requested, so a switch
    // made during loading is respected. InitPage runs first because it gives the driver its page
    // object.
    info.Page->SetVisible(*entry == mCurrentPage);
}

// Runs for the toggle switched off as well as the one switched on. Only a switch-on moves
// mCurrentPage, so a switch-off hides its own page and reports whichever page is current at that
// moment.
void ShopView::OnSelectPage(int32_t entry, bool value) {
    HOTFIX_VOID(ShopView, OnSelectPage, 0, entry, value);
    if (entry < 0 || entry >= static_cast<int32_t>(PageInfoList.size())) return;
    if (value) mCurrentPage = entry;
    PageInfoList[static_cast<size_t>(entry)].Page->SetVisible(value);
    OnCategoryChange();
}

void ShopView::OnCategoryChange() {
    HOTFIX_VOID(ShopView, OnCategoryChange, 0);
    if (OnCategoryPageChanged) Global::SafelyInvoke(OnCategoryPageChanged, CurrentCategory(), CurrentSubCategory());
}

void ShopView::RefreshRedPoint() {
    HOTFIX_VOID(ShopView, RefreshRedPoint, 0);
    if (!mModel) return;
    for (PageInfo& info : PageInfoList)
        if (info.Red) info.Red->SetActive(mModel->IsShowRedPoint(info.Page->Category()));
}

void ShopView::GotoTargetSubcategoryToggle() {
    HOTFIX_VOID(ShopView, GotoTargetSubcategoryToggle, 0);
    PageInfoList[static_cast<size_t>(mCurrentPage)].Page->GotoTargetSubcategoryToggle();
}

void ShopView::OnShopModelRefresh(int32_t type, std::any param) {
    HOTFIX_VOID(ShopView, OnShopModelRefresh, 0, type, param);
    // Hidden pages are told too, not only the current one.
    for (PageInfo& info : PageInfoList) info.Page->OnShopModelRefresh(type, param);
}

ShopCategory ShopView::CurrentCategory() {
    HOTFIX_FN(ShopView, CurrentCategory, 0);
    return PageInfoList[static_cast<size_t>(mCurrentPage)].Page->Category();
}

uint32_t ShopView::CurrentSubCategory() {
    HOTFIX_FN(ShopView, CurrentSubCategory, 0);
    return PageInfoList[static_cast<size_t>(mCurrentPage)].Page->CurrentSubCategory();
}

// Picks the popup by bulk first and goods type second, so a yuanbao goods with a non-zero bulk
// gets "uimall_multipleitem" and never reaches the month card test. Types without a branch of
// their own, such as cash, keep "uimall_simpleiteminfo" when bulk is 0.
void ShopView::ShowShopItemDetail(std::shared_ptr<ShopItemData> data) {
    HOTFIX_STATIC_VOID(ShopView, ShowShopItemDetail, 0, data);
    if (!data) return;
    const char* view = "uimall_simpleiteminfo";
    if (data->bulk != 0) {
        view = data->templateType == TemplateConst::SHOP_ORNAMENT && data->IsMultiPrice() ? "uimall_multipleitem2"
                                                                                          : "uimall_multipleitem";
    } else if (data->templateType == TemplateConst::SHOP_YUANBAO) {
        // Only the first item decides; an empty item list falls through to "uimall_iteminfo".
        view = !data->itemList.empty() && data->itemList.front().type == kMonthCardItemType ? "UICharge_Monthly_Purchase"
                                                                                           : "uimall_iteminfo";
    } else if (data->templateType == TemplateConst::SHOP_TOKEN) {
        view = "uimall_iteminfo";
    }
    UIManager::GetInstance()->Show(view, std::any(data));
}

}  // namespace client
