/*
 * Keeps a set of page toggles in step with a page list. Awake hooks the list's page-changed
 * notification, and each notification passes the page count and current page to pagetoggles::Sync,
 * with CreateToggle as the source of new toggles.
 */
#include "ui/lists/InfiniteLoopPageMask.h"

#include "core/Hotfix.h"
#include "engine/scene/ComponentFactory.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "ui/lists/InfiniteLoopPageList.h"
#include "ui/widgets/PageToggles.h"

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
    return pagetoggles::Raw(m_toggleList);
}

void InfiniteLoopPageMask::Awake() {
    HOTFIX_VOID(InfiniteLoopPageMask, Awake, 0);
    // OnPageChanged is assigned, not added to, so the handler set last is the one the page list
    // calls. Without a loopPage the mask stays unhooked and its toggles change only through direct
    // calls.
    if (loopPage)
        loopPage->OnPageChanged =
            InfiniteLoopPageList::PageChanged::Method(this, &InfiniteLoopPageMask::OnScrollPageChanged);
}

void InfiniteLoopPageMask::OnScrollPageChanged(int32_t pageCount, int32_t currentPageIndex) {
    HOTFIX_VOID(InfiniteLoopPageMask, OnScrollPageChanged, 0, pageCount, currentPageIndex);
    pagetoggles::Sync(m_toggleList, togglePrefab.get(), pageCount, currentPageIndex, [this] { return CreateToggle(); });
}

engine::Toggle* InfiniteLoopPageMask::CreateToggle() {
    HOTFIX_FN(InfiniteLoopPageMask, CreateToggle, 0);
    return pagetoggles::Make(togglePrefab.get(), toggleGroup.get());
}

}  // namespace client
