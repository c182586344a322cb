#pragma once
// The strip of up to three resource counters at the top of a cafe view ("TopBarCurrency").
#include <cstdint>

#include "engine/base/Object.h"
#include "engine/scene/Component.h"

namespace client {

class ResourceItem;

class CoffeeTopBar : public engine::Behaviour {
public:
    CoffeeTopBar();
    // "CoffeeTopBar": ResourceItem1, ResourceItem2, ResourceItem3.
    static void RegisterComponent();
    // Bar id 0 hides its item, whatever the item made of it.
    void Set(uint32_t barId1, uint32_t barId2, uint32_t barId3);

    // Each may be missing.
    engine::Ref<ResourceItem> ResourceItem1;
    engine::Ref<ResourceItem> ResourceItem2;
    engine::Ref<ResourceItem> ResourceItem3;
};

}  // namespace client
