/*
 * Registers the component by name alone; no field is bound, so mImage has to be set from code.
 */
#include "ui/tween/BackGroundConfig.h"

#include "core/Hotfix.h"
#include "engine/scene/ComponentFactory.h"

namespace client {

BackGroundConfig::BackGroundConfig() { HOTFIX_CTOR(BackGroundConfig, 0); }

void BackGroundConfig::RegisterComponent() {
    HOTFIX_STATIC_VOID(BackGroundConfig, RegisterComponent, 0);
    engine::ComponentFactory::Register<BackGroundConfig>("BackGroundConfig");
}

}  // namespace client
