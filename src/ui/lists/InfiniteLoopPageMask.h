#pragma once
// The page indicator of a page list: one toggle per page, the current page's switched on.
#include <cstdint>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"

namespace engine {
class Toggle;
class ToggleGroup;
}  // namespace engine

namespace client {

class InfiniteLoopPageList;

class InfiniteLoopPageMask : public engine::Behaviour {
public:
    InfiniteLoopPageMask();
    // Templates carry the component by this name, with its editor values.
    static void RegisterComponent();

    void OnScrollPageChanged(int32_t pageCount, int32_t currentPageIndex);
    engine::Toggle* CreateToggle();

    // Editor values.
    engine::Ref<InfiniteLoopPageList> loopPage;
    engine::Ref<engine::ToggleGroup> toggleGroup;
    engine::Ref<engine::Toggle> togglePrefab;

    std::vector<engine::Toggle*> toggleList();

protected:
    void Awake() override;

private:
    std::vector<engine::Ref<engine::Toggle>> m_toggleList;
};

}  // namespace client
