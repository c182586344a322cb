#include "features/CarouselPages.h"

#include <string>
#include <vector>

#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/DrawAudit.h"
#include "features/drawcard/RoundMoveIcon.h"
#include "ui/lists/NormalTwoGameObjectsCircleMove.h"

namespace client {

namespace {

// The copy the carousel made of a page: its sibling named after it.
const engine::GameObject* CopyOf(const engine::GameObject* page) {
    const engine::Transform* parent = page ? page->transform()->parent() : nullptr;
    if (!parent) return nullptr;
    for (const engine::Transform* sibling : parent->children())
        if (sibling->gameObject()->name() == page->name() + "_Copy") return sibling->gameObject();
    return nullptr;
}

float Width(const engine::GameObject* go) {
    const engine::RectTransform* rect = go ? go->rectTransform() : nullptr;
    return rect ? rect->rect().width : 0.0f;
}

void CarouselsUnder(const engine::GameObject* root, std::vector<engine::DrawAudit::Carousel>& out) {
    // The swipe mover rests its pages a width of the UI apart (GameObjectMove), the showcase a
    // width of its holder.
    const float uiWidth = Width(engine::GameObject::Find("UI"));
    for (auto* mover : root->GetComponentsInChildren<NormalTwoGameObjectsCircleMove>()) {
        for (const engine::GameObject* page : {mover->moveImportantObj.get(), mover->moveBgObj.get()}) {
            const engine::GameObject* copy = CopyOf(page);
            if (page && copy) out.push_back({{page, copy}, 0, uiWidth});
        }
    }
    for (auto* showcase : root->GetComponentsInChildren<RoundMoveIcon>()) {
        if (showcase->obj1 && showcase->obj2)
            out.push_back({{showcase->obj1.get(), showcase->obj2.get()}, 0, Width(showcase->obj1.get())});
    }
}

}  // namespace

void InstallCarouselPages() {
    static int handle = 0;
    if (handle == 0) handle = engine::DrawAudit::AddCarouselSource(&CarouselsUnder);
}

}  // namespace client
