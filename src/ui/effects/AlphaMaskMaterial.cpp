/*
 * Registers a component that only carries two material references, filled in from a template by
 * field name.
 */
#include "ui/effects/AlphaMaskMaterial.h"

#include "core/Hotfix.h"
#include "engine/assets/AssetFieldCodec.h"
#include "engine/scene/ComponentFactory.h"

namespace client {

AlphaMaskMaterial::AlphaMaskMaterial() { HOTFIX_CTOR(AlphaMaskMaterial, 0); }

void AlphaMaskMaterial::RegisterComponent() {
    HOTFIX_STATIC_VOID(AlphaMaskMaterial, RegisterComponent, 0);
    // The strings are the template's keys; renaming a member must leave them alone.
    engine::ComponentFactory::Register<AlphaMaskMaterial>("AlphaMaskMaterial")
        .Field("Material1", &AlphaMaskMaterial::Material1)
        .Field("Material2", &AlphaMaskMaterial::Material2);
}

}  // namespace client
