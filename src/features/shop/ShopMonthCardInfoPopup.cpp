/*
 * Builds the reward lists and texts of a month card popup from the card's config row. Awake finds
 * the nodes and hides the two row templates, and has to run before Init, which clones those
 * templates. Init takes the id of the first product as the card id, fills the texts and hands both
 * reward sets to AddRewards. It ends in RefreshStatus, which can also run alone to renew the limit
 * text.
 */
#include "features/shop/ShopMonthCardInfoPopup.h"

#include <string>

#include "config/TemplateManager.h"
#include "config/tables/rows/GiftTables.h"
#include "core/Hotfix.h"
#include "core/ItemDataManager.h"
#include "core/Log.h"
#include "features/shop/ShopItemData.h"
#include "features/shop/ShopText.h"
#include "ui/widgets/ItemNode.h"
#include "ui/lists/CommonItemCell.h"

namespace client {

namespace {

// Text ids looked up through shoptext. The second is a format whose single argument is the card's
// number of days.
constexpr uint32_t kTextDirect = 603, kTextDaily = 604;

// A null root gives null, so lookups can be chained: if "Direct" is missing, its "Content" and
// "Item" come out null too.
engine::GameObject* ShopMonthCardAt(engine::GameObject* root, const std::string& path) {
    engine::Transform* t = root ? root->transform()->Find(path) : nullptr;
    return t ? t->gameObject() : nullptr;
}

}  // namespace

HOTFIX_EXPOSE(ShopMonthCardInfoPopup, BaseProxy_Awake, BaseProxy_Init, BaseProxy_RefreshStatus);

ShopMonthCardInfoPopup::ShopMonthCardInfoPopup() { HOTFIX_CTOR(ShopMonthCardInfoPopup, 0); }

void ShopMonthCardInfoPopup::Awake() {
    HOTFIX_VOID(ShopMonthCardInfoPopup, Awake, 0);
    ShopItemSimpleInfoPopup::Awake();
    engine::GameObject* direct = GetItem("Direct");
    engine::GameObject* daily = GetItem("Daily");
    directContent = ShopMonthCardAt(direct, "Content");
    directTemplate = ShopMonthCardAt(directContent.get(), "Item");
    dailyContent = ShopMonthCardAt(daily, "Content");
    dailyTemplate = ShopMonthCardAt(dailyContent.get(), "Item");
    titleText = PanelNode("CommonText");
    directDescText = ShopMonthCardAt(direct, "ClassText");
    dailyDescText = ShopMonthCardAt(daily, "ClassText");
    limitedText = PanelNode("LimitedText");
    // The templates stay in the panel as hidden sources for the clones; AddRewards switches on the
    // copies, not these.
    if (directTemplate) directTemplate->SetActive(false);
    if (dailyTemplate) dailyTemplate->SetActive(false);
}

void ShopMonthCardInfoPopup::AddRewards(engine::GameObject* content, engine::GameObject* rowTemplate,
                                        const std::vector<uint32_t>& types, const std::vector<uint32_t>& ids,
                                        const std::vector<uint32_t>& counts) {
    HOTFIX_VOID(ShopMonthCardInfoPopup, AddRewards, 0, content, rowTemplate, types, ids, counts);
    if (!content || !rowTemplate) return;
    // The three lists are read in parallel and the shortest sets the number of rows: 3 types, 3
    // ids and 2 counts give 2 rows.
    for (size_t i = 0; i < types.size() && i < ids.size() && i < counts.size(); ++i) {
        engine::GameObject* row = InstantiateGameObject(rowTemplate, content->transform());
        if (!row) continue;
        // The template was made inactive in Awake, so its copy has to be switched on here.
        row->SetActive(true);
        row->transform()->SetLocalScale({1, 1, 1});
        auto record = ItemDataManager::GetInstance()->GetItem(types[i], ids[i], counts[i]);
        if (auto* node = row->GetComponentInChildren<ItemNode>(true)) node->SetItemData(record);
        if (auto* cell = row->GetComponentInChildren<CommonItemCell>(true)) cell->SetData(record, static_cast<int32_t>(counts[i]));
    }
}

void ShopMonthCardInfoPopup::Init(std::any param) {
    HOTFIX_VOID(ShopMonthCardInfoPopup, Init, 0, param);
    ShopItemSimpleInfoPopup::Init(param);
    if (!shopItemData) return;
    // An empty product list gives id 0, which then goes through the same lookup as a real id.
    const uint32_t cardId = shopItemData->itemList.empty() ? 0 : shopItemData->itemList.front().id;
    const auto* card = TemplateManager::GetInstance()->GetMonthCard(cardId);
    // Without a card row the rewards and texts are skipped, but the limit text below is still set
    // because it comes from the shop item.
    if (!card) {
        Log::LogError("ShopMonthCardInfoPopup.Init: Invlaid mcard id " + std::to_string(cardId));
    } else {
        SetText(directDescText.get(), shoptext::Text(kTextDirect));
        SetText(dailyDescText.get(), shoptext::Format(kTextDaily, {std::to_string(card->days)}));
        SetText(titleText.get(), shoptext::Text(card->txt_fund_name));
        AddRewards(directContent.get(), directTemplate.get(), card->reward_type, card->reward_item, card->reward_count);
        AddRewards(dailyContent.get(), dailyTemplate.get(), card->d_reward_type, card->d_reward_item, card->d_reward_count);
    }
    RefreshStatus();
}

void ShopMonthCardInfoPopup::RefreshStatus() {
    HOTFIX_VOID(ShopMonthCardInfoPopup, RefreshStatus, 0);
    if (shopItemData) SetText(limitedText.get(), shopItemData->GetLimitText());
}

}  // namespace client
