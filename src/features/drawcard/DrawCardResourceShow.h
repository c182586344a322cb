#pragma once
// The draw screen's three resource bars: each shows the BAR row the centred pool names, and only
// while that row is not 0.
#include <cstdint>

#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"

namespace client {

class ResourceItem;

class DrawCardResourceShow : public engine::Behaviour {
public:
    DrawCardResourceShow();
    // Templates carry the component by this name, with its three bars.
    static void RegisterComponent();
    void Set(uint32_t barId1, uint32_t barId2, uint32_t barId3);

    engine::Ref<ResourceItem> ResourceItem1;
    engine::Ref<ResourceItem> ResourceItem2;
    engine::Ref<ResourceItem> ResourceItem3;
};

}  // namespace client
