/*
 * Builds the dialog that lists what recycled make-up was turned into. Show passes a notice to the
 * UI manager inside a std::any, and Init unpacks it, writes the title and then fills the grid.
 * Awake has to come before Init, because the title and grid code use the nodes it looks up. Each
 * cell is a clone of one hidden template node; the clones are kept in a list so that a refill can
 * destroy them first, and their number decides the panel height, alignment and scrolling. A
 * made-up notice takes the same path as a real one.
 */
#include "features/makeup/UIExSkinRecycle.h"

#include <algorithm>
#include <random>
#include <string>

#include "config/TemplateManager.h"
#include "config/TextManager.h"
#include "config/tables/rows/MakeupTables.h"
#include "core/RecordBounds.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/ScrollRect.h"
#include "protocol/messages/PhoneMessages.h"
#include "protocol/messages/RoleMessages.h"
#include "ui/dialogs/RewardGrid.h"
#include "ui/framework/UIManager.h"
#include "ui/widgets/ItemNode.h"

namespace client {

namespace {

// "{0}" of the text replaced by the name; a text without it is left as it is.
std::string ExSkinRecycleFormat(std::string text, const std::string& name) {
    // The search resumes after the inserted name, so a name that itself contains "{0}" is not
    // replaced again and cannot make the loop endless.
    for (size_t at = text.find("{0}"); at != std::string::npos; at = text.find("{0}", at + name.size()))
        text.replace(at, 3, name);
    return text;
}

}  // namespace

UIExSkinRecycle::UIExSkinRecycle() { HOTFIX_CTOR(UIExSkinRecycle, 0); }

void UIExSkinRecycle::Show(const std::shared_ptr<tvrprotocol::PBMakeUpRecycleNOTIFY>& notify) {
    HOTFIX_STATIC_VOID(UIExSkinRecycle, Show, 0, notify);
    if (!notify || notify->items.empty()) return;
    // The std::any holds its own shared_ptr, so the notice stays alive for as long as the
    // parameter does. Init casts to exactly this type.
    UIManager::GetInstance()->Show(VIEW_NAME, std::any(notify));
}

std::shared_ptr<tvrprotocol::PBMakeUpRecycleNOTIFY> UIExSkinRecycle::MadeUpNotify(int32_t length) {
    HOTFIX_STATIC_FN(UIExSkinRecycle, MadeUpNotify, 0, length);
    auto notify = std::make_shared<tvrprotocol::PBMakeUpRecycleNOTIFY>();
    std::mt19937 random{std::random_device{}()};
    // Both bounds are inclusive, so the count is at least 1.
    std::uniform_int_distribution<uint32_t> itemId(1, 90), count(1, 999);
    std::uniform_int_distribution<int32_t> makeUpId(1, 102);
    for (int32_t i = 0; i < length; ++i) {
        auto item = std::make_shared<tvrprotocol::PBItemDis>();
        item->id = itemId(random);
        item->category = 74;
        item->num = count(random);
        notify->items.push_back(std::move(item));
    }
    for (int32_t i = 0; i < length; ++i) notify->makeUpIds.push_back(makeUpId(random));
    return notify;
}

void UIExSkinRecycle::ShowMadeUp(int32_t length) {
    HOTFIX_STATIC_VOID(UIExSkinRecycle, ShowMadeUp, 0, length);
    Show(MadeUpNotify(length));
}

void UIExSkinRecycle::Awake() {
    HOTFIX_VOID(UIExSkinRecycle, Awake, 0);
    UIDialog::Awake();
    m_BtnConfirm = engine::Ref<engine::GameObject>(GetItem("Button_Collect"));
    m_GobjTips = engine::Ref<engine::GameObject>(GetItem("CommonText"));
    m_GobjItemNode = engine::Ref<engine::GameObject>(GetItem("ItemNode"));
    rewardNode = engine::Ref<engine::GameObject>(GetItem("RewardNode"));
    content = engine::Ref<engine::GameObject>(GetItem("Content"));
    individualNode = engine::Ref<engine::GameObject>(GetItem("IndividualNode"));
    // The template is only a source for clones; left active it would show as an extra cell.
    if (m_GobjItemNode) m_GobjItemNode->SetActive(false);
    if (m_BtnConfirm)
        RegisterButtonClick(m_BtnConfirm.get(), DelegateUtils::GameObjectDelegate::Method(this, &UIExSkinRecycle::OnButtonClick));
}

void UIExSkinRecycle::Init(std::any param) {
    HOTFIX_VOID(UIExSkinRecycle, Init, 0, param);
    UIDialog::Init(param);
    // The pointer form of any_cast gives null on another type instead of throwing, so a wrong or
    // empty parameter ends here with the title and grid untouched.
    const auto* notify = std::any_cast<std::shared_ptr<tvrprotocol::PBMakeUpRecycleNOTIFY>>(&param);
    if (!notify || !*notify) return;
    SetTitleDesc(*notify);
    SetData(&(*notify)->items);
}

void UIExSkinRecycle::SetTitleDesc(const std::shared_ptr<tvrprotocol::PBMakeUpRecycleNOTIFY>& notify) {
    HOTFIX_VOID(UIExSkinRecycle, SetTitleDesc, 0, notify);
    std::string text = TextManager::GetInstance()->GetLocalizationString(kRecycledText, true);
    if (notify && !notify->makeUpIds.empty()) {
        const auto id = static_cast<uint32_t>(notify->makeUpIds.front());
        const tvrtemplate::MAKEUP* row = TemplateManager::GetInstance()->GetMakeUpByID(id);
        // Only the first id is named, however many were recycled. An id without a table row puts
        // an empty name in place of "{0}".
        text = ExSkinRecycleFormat(text, row ? TextManager::GetInstance()->GetLocalizationString(row->txt_name, true) : "");
    }
    if (m_GobjTips) SetItemText(m_GobjTips.get(), text);
}

void UIExSkinRecycle::SetData(const std::vector<std::shared_ptr<tvrprotocol::PBItemDis>>* items) {
    HOTFIX_VOID(UIExSkinRecycle, SetData, 0, items);
    // Clearing comes before the checks, so a null list still empties the grid.
    ClearItemData();
    if (!items || !m_GobjItemNode) return;
    // The same grid as the reward popup's, every node built: no more than it builds.
    const size_t listed = static_cast<size_t>(
        std::count_if(items->begin(), items->end(), [](const auto& item) { return item && item->category != 0; }));
    // The limit is taken from entries that can be shown, not from the raw list, so null and
    // category 0 entries use up none of it.
    const size_t shown = records::Shown(listed, dialog_support::RewardGrid::kMostNodes, "PBMakeUpRecycleNOTIFY", "items");
    int32_t count = 0;
    for (const auto& item : *items) {
        if (static_cast<size_t>(count) >= shown) break;
        if (!item || item->category == 0) continue;
        engine::GameObject* cell = CreateGobj();
        if (!cell) continue;
        if (auto* node = cell->GetComponent<ItemNode>()) node->SetPBItemDis(item);
        // Counts cells really built; a failed clone is left out, and the layout below follows this
        // number.
        ++count;
    }
    SwitchTransform(count);
}

void UIExSkinRecycle::ClearItemData() {
    HOTFIX_VOID(UIExSkinRecycle, ClearItemData, 0);
    for (auto& cell : m_ItemNodes)
        if (cell) engine::Destroy(cell.get());
    m_ItemNodes.clear();
}

engine::GameObject* UIExSkinRecycle::CreateGobj() {
    HOTFIX_FN(UIExSkinRecycle, CreateGobj, 0);
    if (!m_GobjItemNode) return nullptr;
    engine::Transform* parent = m_GobjItemNode->transform()->parent();
    engine::GameObject* go = InstantiateGameObject(m_GobjItemNode.get(), parent);
    if (!go) return nullptr;
    go->transform()->SetParent(parent, false);
    go->transform()->SetLocalScale({1, 1, 1});
    go->transform()->SetLocalPosition({0, 0, 0});
    // The template is inactive, so its clone has to be switched on.
    go->SetActive(true);
    m_ItemNodes.emplace_back(go);
    return go;
}

void UIExSkinRecycle::SwitchTransform(int32_t count) {
    HOTFIX_VOID(UIExSkinRecycle, SwitchTransform, 0, count);
    if (count <= 0) return;
    auto* grid = content ? content->GetComponent<engine::GridLayoutGroup>() : nullptr;
    auto* scroll = rewardNode ? rewardNode->GetComponent<engine::ScrollRect>() : nullptr;
    auto* panel = individualNode ? dynamic_cast<engine::RectTransform*>(individualNode->transform()) : nullptr;
    // Four cells make a row and the panel's own size covers the first. 5 to 8 items add one row
    // and 9 or more add two: with a cell height of 100 and spacing of 10, 6 items add 110 and 9
    // add 220.
    const int32_t rows = count <= 4 ? 0 : count <= 8 ? 1 : 2;
    if (panel && grid && rows > 0) {
        const float row = grid->cellSize().y + grid->spacing().y;
        engine::Vector2 size = panel->sizeDelta();
        size.y += row * static_cast<float>(rows);
        panel->SetSizeDelta(size);
    }
    // Twelve items fill the three rows the panel can grow to; the thirteenth starts a fourth,
    // which is reached by scrolling.
    if (scroll) scroll->SetVertical(count >= 13);
    // A single row is centred, while several rows start at the left so that a part-filled last row
    // lines up with those above.
    if (grid) grid->SetChildAlignment(count <= 4 ? engine::TextAnchor::UpperCenter : engine::TextAnchor::UpperLeft);
}

void UIExSkinRecycle::OnButtonClick(engine::GameObject* go) {
    HOTFIX_VOID(UIExSkinRecycle, OnButtonClick, 0, go);
    if (go && go == m_BtnConfirm.get()) UIManager::GetInstance()->Close(VIEW_NAME);
}

// The pointers are not owning and last only until the next ClearItemData; cells already destroyed
// are left out.
std::vector<engine::GameObject*> UIExSkinRecycle::GetItemCells() {
    HOTFIX_FN(UIExSkinRecycle, GetItemCells, 0);
    std::vector<engine::GameObject*> cells;
    for (auto& cell : m_ItemNodes)
        if (cell) cells.push_back(cell.get());
    return cells;
}

HOTFIX_EXPOSE(UIExSkinRecycle, BaseProxy_Awake, BaseProxy_Init);

}  // namespace client
