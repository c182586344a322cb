/*
 * Puts a rendered character on a mesh. Start creates the renderer, sets its texture size and model
 * asset, then hands its target texture to the mesh's material.
 */
#include "features/activity/TVComp.h"

#include "core/Hotfix.h"
#include "engine/rendering/Material.h"
#include "engine/rendering/Renderer.h"
#include "engine/scene/ComponentFactory.h"
#include "engine/scene/GameObject.h"
#include "features/charactermodel/Live2DRender.h"

namespace client {

TVComp::TVComp() { HOTFIX_CTOR(TVComp, 0); }

void TVComp::RegisterComponent() {
    HOTFIX_STATIC_VOID(TVComp, RegisterComponent, 0);
    engine::ComponentFactory::Register<TVComp>("TVComp");
}

void TVComp::Start() {
    HOTFIX_VOID(TVComp, Start, 0);
    Live2DRender* render = Live2DRender::Create();
    if (!render) return;
    render->SetRenderTextureSize(kTextureWidth, kTextureHeight);
    // The ready callback is empty because the texture is bound below in the same call, without
    // waiting for the model.
    render->SetAssetID(kModelAsset, OnLive2DRenderReady(), std::any());
    auto* mesh = gameObject()->GetComponent<engine::MeshRenderer>();
    std::shared_ptr<engine::Material> material = mesh ? mesh->material() : nullptr;
    // Without a mesh renderer or material the model is still requested, but its texture is bound
    // to nothing.
    if (material) material->SetMainTexture(render->targetTexture());
}

}  // namespace client
