/*
 * Registers the component by name alone, without fields, so templates can carry it but set nothing
 * on it.
 */
#include "ui/effects/UICameraBlur.h"

#include "core/Hotfix.h"
#include "engine/scene/ComponentFactory.h"

namespace client {

UICameraBlur::UICameraBlur() { HOTFIX_CTOR(UICameraBlur, 0); }

void UICameraBlur::RegisterComponent() {
    HOTFIX_STATIC_VOID(UICameraBlur, RegisterComponent, 0);
    engine::ComponentFactory::Register<UICameraBlur>("UICameraBlur");
}

}  // namespace client
