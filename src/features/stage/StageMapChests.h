#pragma once
// The reward chests of a chapter, shared by the 2D and the 3D chapter map.
#include <any>
#include <cstddef>
#include <cstdint>
#include <memory>

#include "engine/scene/GameObject.h"

namespace tvrtemplate {
struct CHAPTER;
struct CHEST;
}  // namespace tvrtemplate
namespace tvrprotocol {
struct PBItemDis;
}  // namespace tvrprotocol

namespace client {
class NormalCircleList;
}  // namespace client

namespace client::stagemapchests {

// The CHEST row of the chapter's reward box at 1-based index, or null.
const tvrtemplate::CHEST* ChestOf(const tvrtemplate::CHAPTER* chapter, uint32_t index);
// The chest's reward at j as an item, or null when j is past one of its lists.
std::shared_ptr<tvrprotocol::PBItemDis> RewardItem(const tvrtemplate::CHEST& chest, size_t j);
// Which of the chest node's three icons the object is, 1 to 3; 0 for none of them.
uint32_t IconIndex(engine::GameObject* chestNode, engine::GameObject* chest);
// The rewards of the chapter's chest at index in the list; false (the list left alone) without
// the chest, for index 0, or when the chest can be opened already.
bool ListRewards(const tvrtemplate::CHAPTER* chapter, uint32_t index, bool canOpen, NormalCircleList* list);
// The list's cell at index shows the reward at index of the chapter's chest at chestIndex.
void FillRewardCell(engine::GameObject* cell, int32_t index, const tvrtemplate::CHAPTER* chapter, uint32_t chestIndex);
// A chapter reward answered: its items in the collection pop-up; false for another notice.
bool ShowCollected(int32_t kind, const std::any& param);

}  // namespace client::stagemapchests
