#include "features/stage/StageMapChests.h"

#include "config/TemplateManager.h"
#include "config/tables/rows/StageTables.h"
#include "protocol/messages/RoleMessages.h"

namespace client::stagemapchests {

const tvrtemplate::CHEST* ChestOf(const tvrtemplate::CHAPTER* chapter, uint32_t index) {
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

}  // namespace client::stagemapchests
