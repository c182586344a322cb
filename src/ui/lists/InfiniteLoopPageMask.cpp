#include "ui/lists/InfiniteLoopPageMask.h"

#include "core/Hotfix.h"
#include "engine/ComponentFactory.h"
#include "engine/Instantiate.h"
#include "engine/Toggle.h"
#include "engine/ToggleGroup.h"
#include "ui/lists/InfiniteLoopPageList.h"

namespace client {

InfiniteLoopPageMask::InfiniteLoopPageMask() { HOTFIX_CTOR(InfiniteLoopPageMask, 0); }

void InfiniteLoopPageMask::RegisterComponent() {
    HOTFIX_STATIC_VOID(InfiniteLoopPageMask, RegisterComponent, 0);
    engine::ComponentFactory::Register<InfiniteLoopPageMask>("InfiniteLoopPageMask")
        .Field("loopPage", &InfiniteLoopPageMask::loopPage)
        .Field("toggleGroup", &InfiniteLoopPageMask::toggleGroup)
        .Field("togglePrefab", &InfiniteLoopPageMask::togglePrefab);
}

std::vector<engine::Toggle*> InfiniteLoopPageMask::toggleList() {
    HOTFIX_FN(InfiniteLoopPageMask, toggleList, 0);
    std::vector<engine::Toggle*> out;
    for (const auto& t : m_toggleList) out.push_back(t.get());
    return out;
}

void InfiniteLoopPageMask::Awake() {
    HOTFIX_VOID(InfiniteLoopPageMask, Awake, 0);
    if (loopPage)
        loopPage->OnPageChanged =
            InfiniteLoopPageList::PageChanged::Method(this, &InfiniteLoopPageMask::OnScrollPageChanged);
}

void InfiniteLoopPageMask::OnScrollPageChanged(int32_t pageCount, int32_t currentPageIndex) {
    HOTFIX_VOID(InfiniteLoopPageMask, OnScrollPageChanged, 0, pageCount, currentPageIndex);
    const size_t want = pageCount > 0 ? static_cast<size_t>(pageCount) : 0;
    while (m_toggleList.size() < want) {
        engine::Toggle* toggle = CreateToggle();
        if (!toggle) break;
        m_toggleList.emplace_back(toggle);
    }
    while (m_toggleList.size() > want) {
        engine::Ref<engine::Toggle> last = m_toggleList.back();
        m_toggleList.pop_back();
        if (last) engine::DestroyImmediate(last->gameObject());
    }
    if (currentPageIndex >= 0 && static_cast<size_t>(currentPageIndex) < m_toggleList.size()) {
        if (engine::Toggle* on = m_toggleList[static_cast<size_t>(currentPageIndex)].get()) on->SetIsOn(true);
    }
    if (togglePrefab) togglePrefab->gameObject()->SetActive(false);
}

engine::Toggle* InfiniteLoopPageMask::CreateToggle() {
    HOTFIX_FN(InfiniteLoopPageMask, CreateToggle, 0);
    if (!togglePrefab) return nullptr;
    engine::Transform* parent = toggleGroup ? toggleGroup->gameObject()->transform() : nullptr;
    engine::Toggle* toggle = engine::Instantiate(togglePrefab.get(), parent, false);
    if (!toggle) return nullptr;
    toggle->gameObject()->SetActive(true);
    toggle->transform()->SetLocalScale({1, 1, 1});
    toggle->transform()->SetLocalPosition({0, 0, 0});
    return toggle;
}

}  // namespace client
