/*
 * Looks up a chapter's reward chests in the config tables and shows what they hold. ListRewards
 * sets how many cells the list has, and FillRewardCell fills a cell through ChestOf and
 * RewardItem, so both need the same chapter and chest index. ShowCollected handles the other end,
 * the items that a reward answer brings.
 */
#include "features/stage/StageMapChests.h"

#include "config/TemplateManager.h"
#include "config/tables/rows/StageTables.h"
#include "features/stage/StageMap_Nodes.h"
#include "features/stage/TollgateModel.h"
#include "protocol/messages/CardMessages.h"
#include "protocol/messages/RoleMessages.h"
#include "ui/dialogs/UICommonCollectionConfirm.h"
#include "ui/framework/Bundle.h"
#include "ui/lists/NormalCircleList.h"
#include "ui/widgets/ItemNode.h"

namespace client::stagemapchests {

const tvrtemplate::CHEST* ChestOf(const tvrtemplate::CHAPTER* chapter, uint32_t index) {
    // Index 0 is refused before the subtraction below could wrap around. With three rewards, index
    // 3 reads element 2 and index 4 gives null.
    if (!chapter || index == 0 || chapter->chapter_reward.size() < index) return nullptr;
    TemplateManager* tables = TemplateManager::GetInstance();
    return tables ? tables->GetCHESTById(chapter->chapter_reward[index - 1]) : nullptr;
}

std::shared_ptr<tvrprotocol::PBItemDis> RewardItem(const tvrtemplate::CHEST& chest, size_t j) {
    if (j >= chest.reward_type.size() || j >= chest.reward_id.size() || j >= chest.reward_num.size()) return nullptr;
    auto item = std::make_shared<tvrprotocol::PBItemDis>();
    item->category = chest.reward_type[j];
    item->id = chest.reward_id[j];
    item->num = chest.reward_num[j];
    return item;
}

uint32_t IconIndex(engine::GameObject* chestNode, engine::GameObject* chest) {
    // An unset icon is null too, so a null chest would otherwise match it.
    if (!chest) return 0;
    StageMap_UI_ChestNode chests(chestNode);
    if (chest == chests.ChestIcon_1.get()) return 1;
    if (chest == chests.ChestIcon_2.get()) return 2;
    if (chest == chests.ChestIcon_3.get()) return 3;
    return 0;
}

bool ListRewards(const tvrtemplate::CHAPTER* chapter, uint32_t index, bool canOpen, NormalCircleList* list) {
    if (!chapter || index == 0 || canOpen) return false;
    const tvrtemplate::CHEST* chest = ChestOf(chapter, index);
    if (!chest) return false;
    // The count comes from reward_type alone; past the end of a shorter list RewardItem gives
    // null, and FillRewardCell leaves that cell as it is.
    if (list) list->RefreshListByCellCount(static_cast<uint32_t>(chest->reward_type.size()), false, true);
    return true;
}

void FillRewardCell(engine::GameObject* cell, int32_t index, const tvrtemplate::CHAPTER* chapter, uint32_t chestIndex) {
    const tvrtemplate::CHEST* chest = index < 0 ? nullptr : ChestOf(chapter, chestIndex);
    std::shared_ptr<tvrprotocol::PBItemDis> item = chest ? RewardItem(*chest, static_cast<size_t>(index)) : nullptr;
    auto* node = item && engine::IsAlive(cell) ? cell->GetComponent<ItemNode>() : nullptr;
    if (node) node->SetPBItemDis(item);
}

bool ShowCollected(int32_t kind, const std::any& param) {
    if (kind != static_cast<int32_t>(TollgateModelType::PBChapterRewardACK)) return false;
    // The pointer form of any_cast gives null instead of throwing when param holds another type.
    const auto* ack = std::any_cast<std::shared_ptr<tvrprotocol::PBChapterRewardACK>>(&param);
    if (!ack || !*ack) return false;
    auto bag = std::make_shared<Bundle>();
    bag->SetValue("list_pbitemdis", (*ack)->items);
    UICommonCollectionConfirm::Show(bag, true);
    return true;
}

}  // namespace client::stagemapchests
