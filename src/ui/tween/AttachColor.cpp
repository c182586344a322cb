/*
 * Registers the component under its name and binds both colours as fields, so that they can be
 * filled from data by those names.
 */
#include "ui/tween/AttachColor.h"

#include "core/Hotfix.h"
#include "engine/scene/ComponentFactory.h"

namespace client {

AttachColor::AttachColor() { HOTFIX_CTOR(AttachColor, 0); }

void AttachColor::RegisterComponent() {
    HOTFIX_STATIC_VOID(AttachColor, RegisterComponent, 0);
    engine::ComponentFactory::Register<AttachColor>("AttachColor")
        .Field("color", &AttachColor::color)
        .Field("nameColor", &AttachColor::nameColor);
}

}  // namespace client
