#include "ui/widgets/LoadingScrollPageMark.h"

#include "core/Hotfix.h"
#include "engine/ComponentFactory.h"
#include "engine/Instantiate.h"
#include "engine/Toggle.h"
#include "engine/ToggleGroup.h"
#include "ui/widgets/LoadingScrollPage.h"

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
    std::vector<engine::Toggle*> out;
    for (const auto& t : m_toggleList) out.push_back(t.get());
    return out;
}

void LoadingScrollPageMark::Awake() {
    HOTFIX_VOID(LoadingScrollPageMark, Awake, 0);
    // Replaces any earlier subscriber.
    if (scrollPage)
        scrollPage->OnPageChanged =
            LoadingScrollPage::PageChangedAction::Method(this, &LoadingScrollPageMark::OnScrollPageChanged);
}

void LoadingScrollPageMark::OnScrollPageChanged(int32_t pageCount, int32_t currentPageIndex) {
    HOTFIX_VOID(LoadingScrollPageMark, OnScrollPageChanged, 0, pageCount, currentPageIndex);
    const size_t want = pageCount > 0 ? static_cast<size_t>(pageCount) : 0;
    while (m_toggleList.size() < want) {
        engine::Toggle* created = CreateToggle();
        if (!created) break;
        m_toggleList.emplace_back(created);
    }
    while (m_toggleList.size() > want) {
        engine::Ref<engine::Toggle> last = m_toggleList.back();
        m_toggleList.pop_back();
        if (last) engine::DestroyImmediate(last->gameObject());
    }
    if (currentPageIndex >= 0 && static_cast<size_t>(currentPageIndex) < m_toggleList.size()) {
        if (engine::Toggle* on = m_toggleList[static_cast<size_t>(currentPageIndex)].get()) on->SetIsOn(true);
    }
    if (toggle) toggle->gameObject()->SetActive(false);
}

engine::Toggle* LoadingScrollPageMark::CreateToggle() {
    HOTFIX_FN(LoadingScrollPageMark, CreateToggle, 0);
    if (!toggle) return nullptr;
    engine::Transform* parent = toggleGroup ? toggleGroup->gameObject()->transform() : nullptr;
    engine::Toggle* copy = engine::Instantiate(toggle.get(), parent, false);
    if (!copy) return nullptr;
    copy->gameObject()->SetActive(true);
    copy->transform()->SetLocalScale({1, 1, 1});
    copy->transform()->SetLocalPosition({0, 0, 0});
    return copy;
}

}  // namespace client
