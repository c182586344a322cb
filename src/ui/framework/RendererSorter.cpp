/*
 * Copies the component's layer name and order onto the renderers of its object tree in one pass.
 * Nothing is watched: after either field changes or a renderer is added below, Apply has to be
 * called again.
 */
#include "ui/framework/RendererSorter.h"

#include "core/Hotfix.h"
#include "engine/rendering/Renderer.h"
#include "engine/scene/ComponentFactory.h"

namespace client {

RendererSorter::RendererSorter() { HOTFIX_CTOR(RendererSorter, 0); }

void RendererSorter::RegisterComponent() {
    HOTFIX_STATIC_VOID(RendererSorter, RegisterComponent, 0);
    engine::ComponentFactory::Register<RendererSorter>("RendererSorter")
        .Field("sortLayerName", &RendererSorter::sortLayerName)
        .Field("order", &RendererSorter::order);
}

void RendererSorter::Apply() {
    HOTFIX_VOID(RendererSorter, Apply, 0);
    for (engine::Renderer* renderer : gameObject()->GetComponentsInChildren<engine::Renderer>(true)) {
        renderer->SetSortingLayerName(sortLayerName);
        renderer->SetSortingOrder(order);
    }
}

}  // namespace client
