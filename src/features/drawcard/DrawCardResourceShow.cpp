/*
 * Registers the component with its bar fields under the names templates use, then binds and shows,
 * or hides, each bar by the row id given to Set.
 */
#include "features/drawcard/DrawCardResourceShow.h"

#include "core/Hotfix.h"
#include "engine/scene/ComponentFactory.h"
#include "features/player/ResourceItem.h"

namespace client {

DrawCardResourceShow::DrawCardResourceShow() { HOTFIX_CTOR(DrawCardResourceShow, 0); }

void DrawCardResourceShow::RegisterComponent() {
    HOTFIX_STATIC_VOID(DrawCardResourceShow, RegisterComponent, 0);
    engine::ComponentFactory::Register<DrawCardResourceShow>("DrawCardResourceShow")
        .Field("ResourceItem1", &DrawCardResourceShow::ResourceItem1)
        .Field("ResourceItem2", &DrawCardResourceShow::ResourceItem2)
        .Field("ResourceItem3", &DrawCardResourceShow::ResourceItem3);
}

void DrawCardResourceShow::Set(uint32_t barId1, uint32_t barId2, uint32_t barId3) {
    HOTFIX_VOID(DrawCardResourceShow, Set, 0, barId1, barId2, barId3);
    // A bar that is not set is skipped, and the slots do not affect one another: Set(7, 0, 9)
    // binds and shows the first and third bars and hides the second.
    auto set = [](const engine::Ref<ResourceItem>& bar, uint32_t barId) {
        if (!bar) return;
        // Slot 0 is only hidden: there is no BAR row 0 to bind.
        if (barId != 0) bar->SetBar(barId);
        bar->gameObject()->SetActive(barId != 0);
    };
    set(ResourceItem1, barId1);
    set(ResourceItem2, barId2);
    set(ResourceItem3, barId3);
}

}  // namespace client
