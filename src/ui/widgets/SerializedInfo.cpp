/*
 * Registers a component under a fixed name, together with the one object reference that a template
 * can fill in by field name.
 */
#include "ui/widgets/SerializedInfo.h"

#include "core/Hotfix.h"
#include "engine/scene/ComponentFactory.h"

namespace client {

SerializedInfo::SerializedInfo() { HOTFIX_CTOR(SerializedInfo, 0); }

void SerializedInfo::RegisterComponent() {
    HOTFIX_STATIC_VOID(SerializedInfo, RegisterComponent, 0);
    engine::ComponentFactory::Register<SerializedInfo>("SerializedInfo").Field("uobj", &SerializedInfo::uobj);
}

}  // namespace client
