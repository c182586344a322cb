/*
 * Remembers the material a mesh renderer has when the component wakes and lets callers switch
 * between it and the template's alternative. Awake must run first: until it has found a renderer,
 * both Use methods do nothing.
 */
#include "ui/widgets/MeshRenderMaterialHolder.h"

#include "engine/assets/AssetFieldCodec.h"
#include "engine/scene/ComponentFactory.h"

namespace client {

MeshRenderMaterialHolder::MeshRenderMaterialHolder() { HOTFIX_CTOR(MeshRenderMaterialHolder, 0); }

void MeshRenderMaterialHolder::UseNewMaterial() {
    HOTFIX_VOID(MeshRenderMaterialHolder, UseNewMaterial, 0);
    if (meshRender) meshRender->SetMaterial(material);
}

void MeshRenderMaterialHolder::UseOriginalMaterial() {
    HOTFIX_VOID(MeshRenderMaterialHolder, UseOriginalMaterial, 0);
    if (meshRender) meshRender->SetMaterial(origianlMaterial);
}

void MeshRenderMaterialHolder::Awake() {
    HOTFIX_VOID(MeshRenderMaterialHolder, Awake, 0);
    meshRender = GetComponent<engine::MeshRenderer>();
    // Must be read before any swap; afterwards the renderer would hand back the alternative.
    if (meshRender) origianlMaterial = meshRender->material();
}

// Only the alternative comes from the template; the renderer and its original are found at run
// time.
void MeshRenderMaterialHolder::RegisterComponent() {
    HOTFIX_STATIC_VOID(MeshRenderMaterialHolder, RegisterComponent, 0);
    engine::ComponentFactory::Register<MeshRenderMaterialHolder>("MeshRenderMaterialHolder")
        .Field("material", &MeshRenderMaterialHolder::material);
}

}  // namespace client
