/*
 * Turns a notice of recycled decorations into one line of names and a row of reward cells. Awake
 * finds the nodes and hides the template cell, Init unpacks the parameter, and SetData does the
 * rest, so Awake has to run first for anything to appear. SetData groups equal ids, reads their
 * ORNAMENT rows, and clones the template once per reward. The cell list and the reward list are
 * filled together and cleared together, so entry i of one belongs to entry i of the other.
 */
#include "features/cafe/views/UICoffeeBuildRecycle.h"

#include <cstdint>
#include <limits>
#include <string>
#include <utility>

#include "config/TemplateManager.h"
#include "config/TextManager.h"
#include "config/tables/rows/CafeSceneTables.h"
#include "features/cafe/model/CafeText.h"
#include "protocol/messages/CafeMessages.h"
#include "protocol/messages/RoleMessages.h"
#include "ui/framework/UIManager.h"
#include "ui/widgets/GameActor.h"
#include "ui/widgets/ItemNode.h"

namespace client {

namespace {

// Entry i of a return list; a list shorter than the id list reads as 0 there.
uint32_t RecycleListEntry(const std::vector<uint32_t>& list, size_t i) { return i < list.size() ? list[i] : 0u; }

}  // namespace

UICoffeeBuildRecycle::UICoffeeBuildRecycle() { HOTFIX_CTOR(UICoffeeBuildRecycle, 0); }

void UICoffeeBuildRecycle::Awake() {
    HOTFIX_VOID(UICoffeeBuildRecycle, Awake, 0);
    UIDialog::Awake();
    auto onClick = DelegateUtils::GameObjectDelegate::Method(this, &UICoffeeBuildRecycle::OnButtonClick);
    imageMask = engine::Ref<engine::GameObject>(GetItem(image_mask));
    if (imageMask) RegisterButtonClick(imageMask.get(), onClick);
    rewardNode = engine::Ref<engine::GameObject>(GetItem(RewardNode));
    engine::Transform* cell = rewardNode ? GameActor::FindChildTransform(rewardNode->transform(), ItemNodeName) : nullptr;
    rewardItemNode = engine::Ref<engine::GameObject>(cell ? cell->gameObject() : nullptr);
    // The template stays hidden for good; SetData activates each clone itself.
    if (rewardItemNode) rewardItemNode->SetActive(false);
    buttonCollect = engine::Ref<engine::GameObject>(GetItem(Button_Collect));
    if (buttonCollect) RegisterButtonClick(buttonCollect.get(), onClick);
    commonText = engine::Ref<engine::GameObject>(GetItem(CommonText));
}

void UICoffeeBuildRecycle::Init(std::any param) {
    HOTFIX_VOID(UICoffeeBuildRecycle, Init, 0, param);
    UIDialog::Init(param);
    // The pointer form of any_cast yields null on a type mismatch instead of throwing, so a wrong
    // parameter reaches SetData as null and gives an empty name list and no cells.
    const auto* notify = std::any_cast<std::shared_ptr<tvrprotocol::PBCafeOrnamentRecycleNOTIFY>>(&param);
    SetData(notify ? *notify : nullptr);
}

void UICoffeeBuildRecycle::SetData(const std::shared_ptr<tvrprotocol::PBCafeOrnamentRecycleNOTIFY>& protocol) {
    HOTFIX_VOID(UICoffeeBuildRecycle, SetData, 0, protocol);
    // Counted per decoration, in the order the ids first appear.
    std::vector<std::pair<int32_t, uint32_t>> counts;
    if (protocol)
        for (int32_t id : protocol->ornamentId) {
            // A linear search keeps first-seen order, which a sorted map would lose: ids 7, 9, 7
            // become (7, 2), (9, 1).
            auto it = counts.begin();
            while (it != counts.end() && it->first != id) ++it;
            if (it == counts.end()) counts.emplace_back(id, 1u);
            else ++it->second;
        }
    // Cells of an earlier call go first, so a repeated SetData replaces the rewards rather than
    // adding to them.
    ClearRewardObject();
    TemplateManager* tables = TemplateManager::GetInstance();
    TextManager* texts = TextManager::GetInstance();
    std::string names;
    std::vector<std::shared_ptr<tvrprotocol::PBItem>> rewards;
    for (const auto& [id, count] : counts) {
        // Ids below 1 are stopped before the cast, which would turn -1 into 4294967295. An id
        // without a row adds neither name nor reward.
        const tvrtemplate::ORNAMENT* row = id > 0 ? tables->GetOrnamentByID(static_cast<uint32_t>(id)) : nullptr;
        if (!row) continue;
        names += texts->GetLocalizationString(row->txt_name, true) + " ";
        const auto& types = row->rec_item_type;
        const auto& ids = row->rec_item_id;
        const auto& nums = row->rec_item_num;
        // The name is already added here, so a decoration that returns nothing is still listed.
        // Testing for empty lists first keeps the [0] reads in range.
        if (types.empty() || ids.empty() || nums.empty() || ids[0] == 0 || types[0] == 0 || nums[0] == 0) continue;
        for (size_t i = 0; i < ids.size(); ++i) {
            auto item = std::make_shared<tvrprotocol::PBItem>();
            item->itemType = RecycleListEntry(types, i);
            item->id = ids[i];
            // Widened to 64 bits before multiplying, then capped: 3 items times 2 decorations
            // gives 6, while 3000000000 times 2 would overflow 32 bits and is held at 4294967295.
            const uint64_t num = static_cast<uint64_t>(RecycleListEntry(nums, i)) * count;
            item->num = num > std::numeric_limits<uint32_t>::max() ? std::numeric_limits<uint32_t>::max() : static_cast<uint32_t>(num);
            rewards.push_back(std::move(item));
        }
    }
    // Written before the template check below, so the names show even when no cell can be built.
    if (commonText) SetItemText(commonText.get(), cafetext::Format(texts->GetLocalizationString(kRecycledText, true), {names}));
    if (!rewardItemNode) return;
    engine::Transform* templ = rewardItemNode->transform();
    engine::Transform* parent = templ->parent();
    for (const auto& reward : rewards) {
        engine::GameObject* go = InstantiateGameObject(rewardItemNode.get(), parent);
        // A failed clone is left out of both lists, which keeps their indices matched.
        if (!go) continue;
        go->SetName(rewardItemNode->name());
        go->transform()->SetParent(parent, false);
        go->SetActive(true);
        go->transform()->SetLocalPosition(templ->localPosition());
        go->transform()->SetLocalRotation(templ->localRotation());
        go->transform()->SetLocalScale(templ->localScale());
        if (auto* item = go->GetComponent<ItemNode>()) item->SetPBItem(reward);
        rewardItemNodeList.emplace_back(go);
        rewardItems.push_back(reward);
    }
}

// Destroys only the clones. The template is never in the list, so it remains for the next SetData.
void UICoffeeBuildRecycle::ClearRewardObject() {
    HOTFIX_VOID(UICoffeeBuildRecycle, ClearRewardObject, 0);
    for (auto& cell : rewardItemNodeList)
        if (cell) engine::Destroy(cell.get());
    rewardItemNodeList.clear();
    rewardItems.clear();
}

void UICoffeeBuildRecycle::OnButtonClick(engine::GameObject* go) {
    HOTFIX_VOID(UICoffeeBuildRecycle, OnButtonClick, 0, go);
    // A node that Awake did not find leaves a null reference, which a null go would match and so
    // close the dialog.
    if (!go) return;
    if (go == imageMask.get() || go == buttonCollect.get()) UIManager::GetInstance()->Close(VIEW_NAME);
}

// Skips cells that no longer exist, so the result can be shorter than GetRewardItems and its
// indices may then differ. The pointers are borrowed and end with the next clear.
std::vector<engine::GameObject*> UICoffeeBuildRecycle::GetRewardCells() {
    HOTFIX_FN(UICoffeeBuildRecycle, GetRewardCells, 0);
    std::vector<engine::GameObject*> cells;
    for (auto& cell : rewardItemNodeList)
        if (cell) cells.push_back(cell.get());
    return cells;
}

const std::vector<std::shared_ptr<tvrprotocol::PBItem>>& UICoffeeBuildRecycle::GetRewardItems() {
    HOTFIX_FN(UICoffeeBuildRecycle, GetRewardItems, 0);
    return rewardItems;
}

HOTFIX_EXPOSE(UICoffeeBuildRecycle, BaseProxy_Awake, BaseProxy_Init);

}  // namespace client
