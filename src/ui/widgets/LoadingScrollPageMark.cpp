/*
 * Keeps a row of toggles in step with a scroll page. Awake subscribes to the page-change callback,
 * and each call passes the page count and current index to the shared toggle helpers, along with a
 * way to make further toggles from the template.
 */
#include "ui/widgets/LoadingScrollPageMark.h"

#include "core/Hotfix.h"
#include "engine/scene/ComponentFactory.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "ui/widgets/LoadingScrollPage.h"
#include "ui/widgets/PageToggles.h"

namespace client {

LoadingScrollPageMark::LoadingScrollPageMark() { HOTFIX_CTOR(LoadingScrollPageMark, 0); }

void LoadingScrollPageMark::RegisterComponent() {
    HOTFIX_STATIC_VOID(LoadingScrollPageMark, RegisterComponent, 0);
    engine::ComponentFactory::Register<LoadingScrollPageMark>("LoadingScrollPageMark")
        .Field("scrollPage", &LoadingScrollPageMark::scrollPage)
        .Field("toggleGroup", &LoadingScrollPageMark::toggleGroup)
        .Field("toggle", &LoadingScrollPageMark::toggle);
}

std::vector<engine::Toggle*> LoadingScrollPageMark::toggleList() {
    HOTFIX_FN(LoadingScrollPageMark, toggleList, 0);
    return pagetoggles::Raw(m_toggleList);
}

// SetPageInfo reports only to a subscriber already in place, so page info set before this runs
// reaches the marks only with the next change.
void LoadingScrollPageMark::Awake() {
    HOTFIX_VOID(LoadingScrollPageMark, Awake, 0);
    // Replaces any earlier subscriber.
    if (scrollPage)
        scrollPage->OnPageChanged =
            LoadingScrollPage::PageChangedAction::Method(this, &LoadingScrollPageMark::OnScrollPageChanged);
}

void LoadingScrollPageMark::OnScrollPageChanged(int32_t pageCount, int32_t currentPageIndex) {
    HOTFIX_VOID(LoadingScrollPageMark, OnScrollPageChanged, 0, pageCount, currentPageIndex);
    // CreateToggle is passed as a callback, which leaves it to Sync when to make a toggle; the
    // list itself is kept here between calls.
    pagetoggles::Sync(m_toggleList, toggle.get(), pageCount, currentPageIndex, [this] { return CreateToggle(); });
}

engine::Toggle* LoadingScrollPageMark::CreateToggle() {
    HOTFIX_FN(LoadingScrollPageMark, CreateToggle, 0);
    return pagetoggles::Make(toggle.get(), toggleGroup.get());
}

}  // namespace client
