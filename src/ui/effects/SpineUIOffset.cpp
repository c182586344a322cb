/*
 * Binds the placement values to template field names; SpineMgr reads x, y and scale when it
 * positions an instance, while width and height are only registered here.
 */
#include "ui/effects/SpineUIOffset.h"

#include "engine/scene/ComponentFactory.h"

namespace client {

SpineUIOffset::SpineUIOffset() { HOTFIX_CTOR(SpineUIOffset, 0); }

void SpineUIOffset::RegisterComponent() {
    HOTFIX_STATIC_VOID(SpineUIOffset, RegisterComponent, 0);
    engine::ComponentFactory::Register<SpineUIOffset>("SpineUIOffset")
        .Field("x", &SpineUIOffset::x)
        .Field("y", &SpineUIOffset::y)
        .Field("width", &SpineUIOffset::width)
        .Field("height", &SpineUIOffset::height)
        .Field("scale", &SpineUIOffset::scale);
}

}  // namespace client
