#pragma once
// Page dots shared by the page lists and the page carousel: one toggle per page, made from a
// hidden template under the toggle group, the current page's switched on.
#include <cstdint>
#include <functional>
#include <vector>

#include "engine/scene/GameObject.h"

namespace engine {
class Toggle;
class ToggleGroup;
}  // namespace engine

namespace client::pagetoggles {

// Grows (through create, which may fail) or shrinks toggles to pageCount, switches on the current
// page's and hides the template.
void Sync(std::vector<engine::Ref<engine::Toggle>>& toggles, engine::Toggle* prefab, int32_t pageCount,
          int32_t currentPageIndex, const std::function<engine::Toggle*()>& create);
// A shown copy of the template under the group, at rest; none without a template.
engine::Toggle* Make(engine::Toggle* prefab, engine::ToggleGroup* group);
std::vector<engine::Toggle*> Raw(const std::vector<engine::Ref<engine::Toggle>>& toggles);

}  // namespace client::pagetoggles
