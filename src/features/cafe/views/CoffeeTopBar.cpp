/*
 * Gives each of up to three counters its resource bar id and shows or hides it accordingly;
 * RegisterComponent binds the counters to their field names for the component factory.
 */
#include "features/cafe/views/CoffeeTopBar.h"

#include "core/Hotfix.h"
#include "engine/scene/ComponentFactory.h"
#include "engine/scene/GameObject.h"
#include "features/player/ResourceItem.h"

namespace client {

CoffeeTopBar::CoffeeTopBar() { HOTFIX_CTOR(CoffeeTopBar, 0); }

void CoffeeTopBar::RegisterComponent() {
    HOTFIX_STATIC_VOID(CoffeeTopBar, RegisterComponent, 0);
    engine::ComponentFactory::Register<CoffeeTopBar>("CoffeeTopBar")
        .Field("ResourceItem1", &CoffeeTopBar::ResourceItem1)
        .Field("ResourceItem2", &CoffeeTopBar::ResourceItem2)
        .Field("ResourceItem3", &CoffeeTopBar::ResourceItem3);
}

void CoffeeTopBar::Set(uint32_t barId1, uint32_t barId2, uint32_t barId3) {
    HOTFIX_VOID(CoffeeTopBar, Set, 0, barId1, barId2, barId3);
    // Pointers to the refs let one loop pair counter and id by index without copying the refs.
    const engine::Ref<ResourceItem>* items[] = {&ResourceItem1, &ResourceItem2, &ResourceItem3};
    const uint32_t ids[] = {barId1, barId2, barId3};
    for (int i = 0; i < 3; ++i) {
        const engine::Ref<ResourceItem>& item = *items[i];
        if (!item) continue;
        // SetBar comes first so that SetActive decides visibility last: Set(5, 0, 7) hides only
        // the second counter.
        item->SetBar(ids[i]);
        item->gameObject()->SetActive(ids[i] != 0);
    }
}

}  // namespace client
