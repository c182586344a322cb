#pragma once
// The reward chests of a chapter, shared by the 2D and the 3D chapter map.
#include <cstddef>
#include <cstdint>
#include <memory>

namespace tvrtemplate {
struct CHAPTER;
struct CHEST;
}  // namespace tvrtemplate
namespace tvrprotocol {
struct PBItemDis;
}  // namespace tvrprotocol

namespace client::stagemapchests {

// The CHEST row of the chapter's reward box at 1-based index, or null.
const tvrtemplate::CHEST* ChestOf(const tvrtemplate::CHAPTER* chapter, uint32_t index);
// The chest's reward at j as an item, or null when j is past one of its lists.
std::shared_ptr<tvrprotocol::PBItemDis> RewardItem(const tvrtemplate::CHEST& chest, size_t j);

}  // namespace client::stagemapchests
