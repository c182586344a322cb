/*
 * Adds a second price to the quantity popup. Awake finds the extra button and labels, and Init
 * fills what stays fixed for the item: the second cost icon and the luxury text. RefreshStatus
 * runs the parent's version first, then writes the second total and colours the costs the player
 * can't cover. Both prices share the parent's inputNum, and the second button buys through the
 * inherited TryBuy.
 */
#include "features/shop/ShopMultipleItemInfoPopup2.h"

#include <algorithm>
#include <cstdint>
#include <string>

#include "config/TemplateManager.h"
#include "config/tables/rows/CafeSceneTables.h"
#include "core/Hotfix.h"
#include "core/Log.h"
#include "core/ModelManager.h"
#include "core/global/TemplateConst.h"
#include "engine/ui/Text.h"
#include "features/player/UserDataModel.h"
#include "features/shop/ShopItemData.h"
#include "features/shop/ShopText.h"
#include "ui/framework/UIAssetSpecify.h"

namespace client {

namespace {
// Text id of a format that takes the ornament's luxury value as its single argument.
constexpr uint32_t kTextLuxury = 1126;
const engine::Color kRed{1, 0, 0, 1};
}  // namespace

HOTFIX_EXPOSE(ShopMultipleItemInfoPopup2, BaseProxy_Awake, BaseProxy_Init, BaseProxy_RefreshStatus, BaseProxy_GetMaxCanBuyNum);

ShopMultipleItemInfoPopup2::ShopMultipleItemInfoPopup2() { HOTFIX_CTOR(ShopMultipleItemInfoPopup2, 0); }

void ShopMultipleItemInfoPopup2::Awake() {
    HOTFIX_VOID(ShopMultipleItemInfoPopup2, Awake, 0);
    ShopMultipleItemInfoPopup::Awake();
    engine::GameObject* content = PanelNode("Content");
    buttonBuy2 = content ? GetItem(content, "Button2") : nullptr;
    costIconImg2 = buttonBuy2 ? GetItem(buttonBuy2.get(), "CostIcon") : nullptr;
    costNumText2 = buttonBuy2 ? GetItem(buttonBuy2.get(), "CostText") : nullptr;
    luxury = content ? GetItem(content, "Ornament_Info_Text") : nullptr;
    RegisterButtonClick(buttonBuy2.get(), DelegateUtils::GameObjectDelegate::Method(this, &ShopMultipleItemInfoPopup2::OnClickBuy2));
}

void ShopMultipleItemInfoPopup2::Init(std::any param) {
    HOTFIX_VOID(ShopMultipleItemInfoPopup2, Init, 0, param);
    ShopMultipleItemInfoPopup::Init(param);
    if (!shopItemData) return;
    // Price of a single piece; RefreshStatus later replaces it with the total for the chosen
    // quantity.
    SetText(costNumText2.get(), std::to_string(shopItemData->priceCount2));
    if (costIconImg2) UIAssetSpecify::LoadAndSetSprite(costIconImg2.get(), static_cast<int32_t>(shopItemData->costIcon2), false, {});
    // The rest of Init concerns this label alone, so a layout without it also skips the ornament
    // lookup.
    if (!luxury) return;
    ShowItem(luxury.get(), shopItemData->templateType == TemplateConst::SHOP_ORNAMENT);
    // An empty product list is treated like a missing row: it is logged and the label keeps its
    // earlier text.
    const auto* row = shopItemData->itemList.empty()
                          ? nullptr
                          : TemplateManager::GetInstance()->GetOrnamentByID(shopItemData->itemList.front().id);
    if (!row) {
        Log::LogError("ShopMultipleItemInfoPopup2.Init: no ornament row for the first product");
        return;
    }
    SetText(luxury.get(), shoptext::Format(kTextLuxury, {std::to_string(row->luxury)}));
}

int32_t ShopMultipleItemInfoPopup2::GetMaxCanBuyNum() {
    HOTFIX_FN(ShopMultipleItemInfoPopup2, GetMaxCanBuyNum, 0);
    const int32_t first = ShopMultipleItemInfoPopup::GetMaxCanBuyNum();
    // A second price of 0 has nothing to count against and would divide by zero below, so the
    // parent's figure stands.
    if (!shopItemData || shopItemData->priceCount2 == 0) return first;
    const uint32_t owned =
        ModelManager::GetRequired<UserDataModel>()->GetPBItemCount(shopItemData->priceType2, shopItemData->priceId2);
    // Capped before the cast, since a larger unsigned value would turn negative as int32_t and
    // lose the comparison with first.
    const uint32_t second = std::min(owned / shopItemData->priceCount2, static_cast<uint32_t>(INT32_MAX));
    return std::max(first, static_cast<int32_t>(second));
}

void ShopMultipleItemInfoPopup2::RefreshStatus() {
    HOTFIX_VOID(ShopMultipleItemInfoPopup2, RefreshStatus, 0);
    // Has to come first, because it may lower inputNum, which the total and the colour checks
    // below use. Its call to GetMaxCanBuyNum is virtual and lands in this class's version.
    ShopMultipleItemInfoPopup::RefreshStatus();
    if (!shopItemData) return;
    SetText(costNumText2.get(), std::to_string(static_cast<int64_t>(inputNum) * shopItemData->priceCount2));
    auto user = ModelManager::GetRequired<UserDataModel>();
    auto redWhenShort = [&](engine::GameObject* text, uint32_t type, uint32_t id, uint32_t price) {
        auto* label = text ? text->GetComponent<engine::Text>() : nullptr;
        if (!label || price == 0) return;
        // Compares whole affordable pieces with the quantity: 500 owned at a price of 200 pays for
        // 2, so a quantity of 3 turns the label red. Dividing avoids a quantity times price
        // product that could overflow 32 bits. The zero price is returned on above, before this
        // division.
        if (user->GetPBItemCount(type, id) / price < static_cast<uint32_t>(inputNum)) label->SetColor(kRed);
    };
    redWhenShort(costNumText.get(), shopItemData->priceType, shopItemData->priceId, shopItemData->priceCount);
    redWhenShort(costNumText2.get(), shopItemData->priceType2, shopItemData->priceId2, shopItemData->priceCount2);
}

void ShopMultipleItemInfoPopup2::OnClickBuy2(engine::GameObject* go) {
    HOTFIX_VOID(ShopMultipleItemInfoPopup2, OnClickBuy2, 0, go);
    TryBuy(true);
}

}  // namespace client
