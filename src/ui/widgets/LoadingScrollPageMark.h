#pragma once
// Page dots of a page carousel: one toggle per page, the current page's switched on.
#include <cstdint>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"

namespace engine {
class Toggle;
class ToggleGroup;
}  // namespace engine

namespace client {

class LoadingScrollPage;

class LoadingScrollPageMark : public engine::Behaviour {
public:
    LoadingScrollPageMark();
    // Templates carry the component by this name, with its editor values.
    static void RegisterComponent();

    void OnScrollPageChanged(int32_t pageCount, int32_t currentPageIndex);
    engine::Toggle* CreateToggle();
    std::vector<engine::Toggle*> toggleList();

    // Template values.
    engine::Ref<LoadingScrollPage> scrollPage;
    engine::Ref<engine::ToggleGroup> toggleGroup;
    engine::Ref<engine::Toggle> toggle;  // the template

protected:
    void Awake() override;

private:
    std::vector<engine::Ref<engine::Toggle>> m_toggleList;
};

}  // namespace client
