#pragma once
// Puts every renderer on its object and below it (particles, meshes) on one sorting layer and
// order, so that effects inside a view draw between its canvases. The dialog base keeps the order
// found in the template as the effect's order relative to its view.
#include <cstdint>
#include <string>

#include "engine/scene/GameObject.h"

namespace client {

class RendererSorter : public engine::Behaviour {
public:
    RendererSorter();
    // Makes the type known to templates ("RendererSorter", fields sortLayerName and order).
    static void RegisterComponent();

    // Every renderer at or below the object, inactive ones included, gets the layer and the order.
    void Apply();

    std::string sortLayerName = "Default";
    int32_t order = 0;
};

}  // namespace client
