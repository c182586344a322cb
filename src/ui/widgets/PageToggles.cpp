/*
 * Sync brings a caller's list of toggles to the wanted length, adding and removing at the end so
 * that entry k stays page k's, then marks the current page. Make is a ready way to build one
 * toggle for Sync's create function, and Raw gives the plain pointers in the same order.
 */
#include "ui/widgets/PageToggles.h"

#include "engine/assets/Instantiate.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"

namespace client::pagetoggles {

void Sync(std::vector<engine::Ref<engine::Toggle>>& toggles, engine::Toggle* prefab, int32_t pageCount,
          int32_t currentPageIndex, const std::function<engine::Toggle*()>& create) {
    // A negative count becomes 0 here; cast directly, it would turn into a huge size.
    const size_t want = pageCount > 0 ? static_cast<size_t>(pageCount) : 0;
    while (toggles.size() < want) {
        engine::Toggle* made = create();
        // Without this exit a create that keeps failing would loop for ever.
        if (!made) break;
        toggles.emplace_back(made);
    }
    while (toggles.size() > want) {
        engine::Ref<engine::Toggle> last = toggles.back();
        toggles.pop_back();
        if (last) engine::DestroyImmediate(last->gameObject());
    }
    // Checked against the real size, which is below want when create failed.
    if (currentPageIndex >= 0 && static_cast<size_t>(currentPageIndex) < toggles.size()) {
        if (engine::Toggle* on = toggles[static_cast<size_t>(currentPageIndex)].get()) on->SetIsOn(true);
    }
    if (prefab) prefab->gameObject()->SetActive(false);
}

engine::Toggle* Make(engine::Toggle* prefab, engine::ToggleGroup* group) {
    if (!prefab) return nullptr;
    engine::Transform* parent = group ? group->gameObject()->transform() : nullptr;
    engine::Toggle* copy = engine::Instantiate(prefab, parent, false);
    if (!copy) return nullptr;
    copy->gameObject()->SetActive(true);
    copy->transform()->SetLocalScale({1, 1, 1});
    copy->transform()->SetLocalPosition({0, 0, 0});
    return copy;
}

std::vector<engine::Toggle*> Raw(const std::vector<engine::Ref<engine::Toggle>>& toggles) {
    std::vector<engine::Toggle*> out;
    for (const auto& t : toggles) out.push_back(t.get());
    return out;
}

}  // namespace client::pagetoggles
