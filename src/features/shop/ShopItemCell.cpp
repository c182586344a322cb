/*
 * Fills one goods slot in two stages. Init looks up the slot's child nodes once by path and keeps
 * them, then RefreshWithData can run any number of times to write a record's name, icon, price,
 * badge and limit line into them. Lookups that miss leave a null node, which the text and
 * visibility helpers skip, so a layout lacking a node still works. The slot stays transparent from
 * the start of a refresh until its currency icon load reports back.
 */
#include "features/shop/ShopItemCell.h"

#include "config/assets/ResourceManager.h"
#include "core/Hotfix.h"
#include "core/ItemDataManager.h"
#include "core/Log.h"
#include "core/global/Global.h"
#include "core/global/TemplateConst.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"
#include "features/shop/ShopItemData.h"
#include "features/shop/ShopText.h"
#include "ui/widgets/ItemNode.h"
#include "ui/framework/UIAssetSpecify.h"

namespace client {

namespace {
constexpr uint32_t kTextNew = 253, kTextHot = 254;
}

ShopItemCell::ShopItemCell() { HOTFIX_CTOR(ShopItemCell, 0); }

ShopItemCell::~ShopItemCell() = default;

engine::GameObject* ShopItemCell::Find(const std::string& path) {
    HOTFIX_FN(ShopItemCell, Find, 0, path);
    // Before Init has set gameObject every lookup misses, so subclasses call the base Init first
    // and search afterwards.
    engine::Transform* t = gameObject ? gameObject->transform()->Find(path) : nullptr;
    if (!t) {
        Log::LogError("ShopItemCell: cannot find " + path);
        return nullptr;
    }
    return t->gameObject();
}

void ShopItemCell::SetText(engine::GameObject* node, const std::string& text) {
    HOTFIX_STATIC_VOID(ShopItemCell, SetText, 0, node, text);
    if (auto* label = node ? node->GetComponent<engine::Text>() : nullptr) label->SetText(text);
}

void ShopItemCell::Show(engine::GameObject* node, bool show) {
    HOTFIX_STATIC_VOID(ShopItemCell, Show, 0, node, show);
    // SetActive runs only on a real change, so refreshing with the same state does not switch the
    // node again.
    if (node && node->activeSelf() != show) node->SetActive(show);
}

void ShopItemCell::Init(engine::GameObject* slot) {
    HOTFIX_VOID(ShopItemCell, Init, 0, slot);
    if (!slot) {
        Log::LogError("ShopItemCell gameObject is null");
        return;
    }
    gameObject = slot;
    _hotText = Find("RecommendIcon/Text");
    BgImage = Find("Bg");
    _costImage = Find("PriceNode/PriceIcon");
    cost_text = Find("PriceNode/PriceText");
    _hotImage = Find("RecommendIcon");
    _itemNode = Find("ItemNode");
    _limitImage = Find("LimitedIcon");
    _limitTimeBkg = Find("LabelBg");
    _limitTimeText = Find("LimitedTimesText");
    _nameText = Find("NameNode/NameText");
}

void ShopItemCell::RefreshWithData(std::shared_ptr<ShopItemData> data) {
    HOTFIX_VOID(ShopItemCell, RefreshWithData, 0, data);
    shopItemData = data;
    // A null record is still stored above, but the slot keeps its previous look and is not made
    // transparent.
    if (!data || !gameObject) return;
    // Transparent until the currency icon is in, so the slot never shows a stale icon.
    auto* group = Global::AddComponentIfNotExist<engine::CanvasGroup>(gameObject.get());
    if (group) group->SetAlpha(0);
    // This refresh's own count of completions: only its first one reveals the slot. Bound to the
    // slot, as the icon loader calls back receivers only, and skipped once the slot is gone.
    engine::Ref<engine::GameObject> slot = gameObject;
    // The count is shared because the callback outlives this method and may be copied. The first
    // completion reads 0 and reveals; a second reads 1 and returns.
    auto completions = std::make_shared<uint32_t>(0);
    auto reveal = [completions, slot](int32_t, std::shared_ptr<AssetBundleLoadAssetOperation>, std::any) {
        if ((*completions)++ != 0 || !slot) return;
        if (auto* g = slot->GetComponent<engine::CanvasGroup>()) g->SetAlpha(1);
    };
    SetText(_nameText.get(), data->name);
    if (auto* node = _itemNode ? _itemNode->GetComponent<ItemNode>() : nullptr) {
        // The record overload picks the entry's own picture, or its first product when it has
        // none.
        node->SetItemData(ItemDataManager::GetInstance()->GetItem(data));
        // Clicks go through to the background.
        for (engine::Graphic* g : _itemNode->GetComponentsInChildren<engine::Graphic>(true)) g->SetRaycastTarget(false);
    }
    if (_costImage) {
        UIAssetSpecify::LoadAndSetSprite(_costImage.get(), static_cast<int32_t>(data->costIcon), false,
                                         LoadAssetByIDCallBack::Bind(slot.get(), reveal));
        Show(_costImage.get(), data->templateClassType != TemplateConst::SHOP_CASH);
    } else {
        // With no currency node no load will ever report back, so the slot is revealed at once
        // instead of staying transparent.
        reveal(0, nullptr, {});
    }
    SetText(cost_text.get(), std::to_string(data->priceCount));
    const bool badge = data->saleHotStatusType != SaleHotStatusType::Normal;
    // Text is written only for a visible badge: Hot takes 254, any other non-Normal status takes
    // 253.
    if (badge) SetText(_hotText.get(), shoptext::Text(data->saleHotStatusType == SaleHotStatusType::Hot ? kTextHot : kTextNew));
    Show(_hotImage.get(), badge);
    Show(_hotText.get(), badge);
    // The text node is never hidden; an empty string is what clears the line left by the previous
    // record.
    SetText(_limitTimeText.get(), data->GetLimitText());
    Show(_limitImage.get(), data->IsRequireLimitCount());
    Show(_limitTimeBkg.get(), data->IsRequireLimitCount());
}

}  // namespace client
