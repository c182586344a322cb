/*
 * Shows one goods record and carries out its purchase. Awake finds the nodes that Init then fills
 * from the record passed as a shared_ptr in the std::any, and Init ends in RefreshStatus, the step
 * a derived popup extends. A click on the buy button goes through TryBuy, which checks the record,
 * lets the shop model ask about ornaments and then buys behind the waiting overlay. The answer
 * comes back through the model's delegate, held between OnEnable and OnDisable, which takes the
 * overlay down.
 */
#include "features/shop/ShopItemSimpleInfoPopup.h"

#include <string>
#include <utility>

#include "config/assets/LoadAssetDesc.h"
#include "core/Hotfix.h"
#include "core/ItemDataManager.h"
#include "core/ModelManager.h"
#include "core/global/TemplateConst.h"
#include "engine/ui/Text.h"
#include "features/shop/ShopItemData.h"
#include "features/shop/ShopModel.h"
#include "features/shop/ShopText.h"
#include "net/NetManager.h"
#include "ui/widgets/ItemNode.h"
#include "ui/widgets/MsgBoxOkView.h"
#include "ui/layers/WaitingView.h"
#include "ui/framework/UIAssetSpecify.h"
#include "ui/framework/UIManager.h"

namespace client {

namespace {
constexpr uint32_t kTextNoCurrency = 260, kTextLimitReached = 607, kSimpleInfoMoneyPrefix = 314;
}

HOTFIX_EXPOSE(ShopItemSimpleInfoPopup, BaseProxy_GetPreloadList, BaseProxy_Awake, BaseProxy_Init, BaseProxy_OnEnable,
              BaseProxy_OnDisable, inputNum);

ShopItemSimpleInfoPopup::ShopItemSimpleInfoPopup() { HOTFIX_CTOR(ShopItemSimpleInfoPopup, 0); }

std::vector<LoadAssetDesc> ShopItemSimpleInfoPopup::GetPreloadList(std::any param) {
    HOTFIX_FN(ShopItemSimpleInfoPopup, GetPreloadList, 0, param);
    std::vector<LoadAssetDesc> list;
    // The pointer form of any_cast gives null for a parameter of another type instead of throwing,
    // so such a call gets an empty list.
    if (const auto* data = std::any_cast<std::shared_ptr<ShopItemData>>(&param); data && *data) {
        // An icon of 0 means there is no sprite to load.
        if ((*data)->icon != 0) list.emplace_back(static_cast<int32_t>((*data)->icon), engine::AssetKind::Sprite);
        if ((*data)->costIcon != 0) list.emplace_back(static_cast<int32_t>((*data)->costIcon), engine::AssetKind::Sprite);
    }
    return list;
}

void ShopItemSimpleInfoPopup::Awake() {
    HOTFIX_VOID(ShopItemSimpleInfoPopup, Awake, 0);
    UIDialog::Awake();
    model = ModelManager::GetRequired<ShopModel>();
    commonText = PanelNode("CommonText");
    item = PanelNode("Item");
    nameText = PanelNode("NameText");
    descText = PanelNode("ClassText");
    engine::GameObject* content = PanelNode("Content");
    buttonBuy = content ? GetItem(content, "Button") : nullptr;
    // The cost nodes are looked up inside the button, so the button has to be found first; without
    // it both stay null.
    costNumText = buttonBuy ? GetItem(buttonBuy.get(), "CostText") : nullptr;
    costIconImg = buttonBuy ? GetItem(buttonBuy.get(), "CostIcon") : nullptr;
    RegisterButtonClick(GetItem("AllBg"),
                        DelegateUtils::GameObjectDelegate([this](engine::GameObject* go) { OnClickBackground(go); }));
    RegisterButtonClick(buttonBuy.get(), DelegateUtils::GameObjectDelegate([this](engine::GameObject* go) { OnClickBuy(go); }));
}

engine::GameObject* ShopItemSimpleInfoPopup::PanelNode(const std::string& name) {
    HOTFIX_FN(ShopItemSimpleInfoPopup, PanelNode, 0, name);
    // PanelNode("Item") gives the Item directly under the root's Content even when a row further
    // down has its own. Without a panel every name, "Content" included, goes to GetItem.
    engine::Transform* panel = transform()->Find("Content");
    engine::Transform* own = !panel ? nullptr : name == "Content" ? panel : panel->Find(name);
    return own ? own->gameObject() : GetItem(name);
}

void ShopItemSimpleInfoPopup::SetText(engine::GameObject* node, const std::string& text) {
    HOTFIX_VOID(ShopItemSimpleInfoPopup, SetText, 0, node, text);
    // A missing node or one without a Text component is skipped, so a layout may leave labels out.
    if (auto* label = node ? node->GetComponent<engine::Text>() : nullptr) label->SetText(text);
}

void ShopItemSimpleInfoPopup::Init(std::any param) {
    HOTFIX_VOID(ShopItemSimpleInfoPopup, Init, 0, param);
    UIDialog::Init(param);
    const auto* data = std::any_cast<std::shared_ptr<ShopItemData>>(&param);
    // A parameter of another type clears the record; the labels then stay as they were and TryBuy
    // does nothing.
    shopItemData = data ? *data : nullptr;
    if (!shopItemData) return;
    if (auto* node = item ? item->GetComponent<ItemNode>() : nullptr)
        node->SetItemData(ItemDataManager::GetInstance()->GetItem(shopItemData));
    SetText(commonText.get(), shopItemData->name);
    SetText(nameText.get(), shopItemData->name);
    SetText(descText.get(), shopItemData->description);
    // Cash goods show the prefix text and the number, 30 as the prefix followed by "30", with no
    // currency icon.
    if (shopItemData->templateType == TemplateConst::SHOP_CASH) {
        SetText(costNumText.get(), shoptext::Text(kSimpleInfoMoneyPrefix) + std::to_string(shopItemData->priceCount));
        ShowItem(costIconImg.get(), false);
    } else {
        SetText(costNumText.get(), std::to_string(shopItemData->priceCount));
        // Shown again explicitly, since an earlier Init with cash goods may have hidden it.
        ShowItem(costIconImg.get(), true);
        if (costIconImg) UIAssetSpecify::LoadAndSetSprite(costIconImg.get(), static_cast<int32_t>(shopItemData->costIcon), false, {});
    }
    // Last, so that an override finds the record and the common labels already set.
    RefreshStatus();
}

void ShopItemSimpleInfoPopup::OnEnable() {
    HOTFIX_VOID(ShopItemSimpleInfoPopup, OnEnable, 0);
    UIDialog::OnEnable();
    if (!model) model = ModelManager::GetRequired<ShopModel>();
    // The delegate captures this and is filed under the GUID; OnDisable must remove it under the
    // same GUID, or the model would keep calling the popup.
    model->AddDelegate(GetGUID(), ModelUtils::TypeDelegate([this](int32_t type, std::any p) { OnShopModelRefresh(type, std::move(p)); }));
}

void ShopItemSimpleInfoPopup::OnDisable() {
    HOTFIX_VOID(ShopItemSimpleInfoPopup, OnDisable, 0);
    UIDialog::OnDisable();
    if (model) model->RemoveDelegate(GetGUID());
}

void ShopItemSimpleInfoPopup::RefreshStatus() { HOTFIX_VOID(ShopItemSimpleInfoPopup, RefreshStatus, 0); }

void ShopItemSimpleInfoPopup::OnClickBackground(engine::GameObject* go) {
    HOTFIX_VOID(ShopItemSimpleInfoPopup, OnClickBackground, 0, go);
    UIManager::GetInstance()->Close(GetWindowName());
}

void ShopItemSimpleInfoPopup::OnClickBuy(engine::GameObject* go) {
    HOTFIX_VOID(ShopItemSimpleInfoPopup, OnClickBuy, 0, go);
    TryBuy(false);
}

void ShopItemSimpleInfoPopup::TryBuy(bool secondPrice) {
    HOTFIX_VOID(ShopItemSimpleInfoPopup, TryBuy, 0, secondPrice);
    if (!shopItemData) return;
    // inputNum must not be negative: -1 would become 4294967295 here.
    const uint32_t n = static_cast<uint32_t>(inputNum);
    uint32_t refusal = 0;
    // The first check to fail picks the text, so a purchase that fails both calls reports
    // kTextNoCurrency.
    if (!shopItemData->CanBuy(n, false, secondPrice))
        refusal = kTextNoCurrency;
    else if (!shopItemData->CanBuy(n, true, secondPrice))
        refusal = kTextLimitReached;
    if (refusal != 0) {
        const uint32_t currency = secondPrice ? shopItemData->costName2 : shopItemData->costName;
        MsgBoxOkView::Show(shoptext::Format(refusal, {shoptext::Text(currency)}), nullptr, true, NetManager::TEXT_OK_BUTTON);
        return;
    }
    // The closure may run long after this call, once the player has answered. It holds its own
    // reference to the record and copies of the count and price choice, so closing the popup or
    // changing inputNum does not affect it.
    std::shared_ptr<ShopItemData> data = shopItemData;
    auto buy = [data, n, secondPrice] {
        WaitingView::Show(true);
        data->Buy(n, secondPrice);
    };
    // True means the question is on screen and buy waits for a yes; on false, or without a model,
    // the purchase starts at once.
    if (!model || !model->OnPreBuyCheckOrnament(data, n, buy)) buy();
}

void ShopItemSimpleInfoPopup::OnShopModelRefresh(int32_t type, std::any param) {
    HOTFIX_VOID(ShopItemSimpleInfoPopup, OnShopModelRefresh, 0, type, param);
    // Runs for every refresh type, so a rebuild of the goods lists or a record push also takes the
    // overlay down.
    WaitingView::Hide();
    RefreshStatus();
}

}  // namespace client
