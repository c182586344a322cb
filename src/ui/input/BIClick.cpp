/*
 * Registers the click marker with the component factory, so that templates can fill in its id by
 * field name.
 */
#include "ui/input/BIClick.h"

#include "core/Hotfix.h"
#include "engine/scene/ComponentFactory.h"

namespace client {

BIClick::BIClick() { HOTFIX_CTOR(BIClick, 0); }

void BIClick::RegisterComponent() {
    HOTFIX_STATIC_VOID(BIClick, RegisterComponent, 0);
    engine::ComponentFactory::Register<BIClick>("BIClick").Field("mClickID", &BIClick::mClickID);
}

}  // namespace client
