/*
 * Adds a product list and a limit line to the simple info popup. Awake finds the nodes and
 * switches off the row that serves as template; Init lets the base take the parameter, then copies
 * that row once per product and writes the limit text.
 */
#include "features/shop/ShopItemInfoPopup.h"

#include "core/Hotfix.h"
#include "core/ItemDataManager.h"
#include "features/shop/ShopItemData.h"
#include "ui/widgets/ItemNode.h"
#include "ui/lists/CommonItemCell.h"

namespace client {

HOTFIX_EXPOSE(ShopItemInfoPopup, BaseProxy_Awake, BaseProxy_Init, BaseProxy_RefreshStatus);

ShopItemInfoPopup::ShopItemInfoPopup() { HOTFIX_CTOR(ShopItemInfoPopup, 0); }

void ShopItemInfoPopup::Awake() {
    HOTFIX_VOID(ShopItemInfoPopup, Awake, 0);
    ShopItemSimpleInfoPopup::Awake();
    limitedText = PanelNode("LimitedText");
    engine::GameObject* content = PanelNode("Content");
    engine::Transform* list = content ? content->transform()->Find("ScrollView/Viewport/Content") : nullptr;
    scrollContent = list ? list->gameObject() : nullptr;
    engine::Transform* row = list ? list->Find("Item") : nullptr;
    productTemplate = row ? row->gameObject() : nullptr;
    // The template is itself a child of the list, so left active it would appear as an extra row.
    if (productTemplate) productTemplate->SetActive(false);
}

void ShopItemInfoPopup::Init(std::any param) {
    HOTFIX_VOID(ShopItemInfoPopup, Init, 0, param);
    ShopItemSimpleInfoPopup::Init(param);
    FillProducts();
    RefreshStatus();
}

void ShopItemInfoPopup::FillProducts() {
    HOTFIX_VOID(ShopItemInfoPopup, FillProducts, 0);
    // A missing record or list node leaves the list unfilled without stopping the rest of Init.
    if (!shopItemData || !productTemplate || !scrollContent) return;
    for (const ShopItemData::Item& product : shopItemData->itemList) {
        engine::GameObject* row = InstantiateGameObject(productTemplate.get(), scrollContent->transform());
        if (!row) continue;
        // The copy comes from a template that Awake switched off, so it has to be switched on.
        row->SetActive(true);
        row->transform()->SetLocalScale({1, 1, 1});
        auto record = ItemDataManager::GetInstance()->GetItem(product.type, product.id, 0);
        // Passing true includes inactive children in the search.
        if (auto* node = row->GetComponentInChildren<ItemNode>(true)) node->SetItemData(record);
        if (auto* cell = row->GetComponentInChildren<CommonItemCell>(true))
            cell->SetData(record, static_cast<int32_t>(product.count));
    }
}

void ShopItemInfoPopup::RefreshStatus() {
    HOTFIX_VOID(ShopItemInfoPopup, RefreshStatus, 0);
    if (shopItemData) SetText(limitedText.get(), shopItemData->GetLimitText());
}

}  // namespace client
