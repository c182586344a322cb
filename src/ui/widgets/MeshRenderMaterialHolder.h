#pragma once
// Swaps a mesh renderer between its own material and an alternative one (the drawing of UI
// content onto a mesh switches to the alternative while it draws).
#include <memory>

#include "core/Hotfix.h"
#include "engine/rendering/Material.h"
#include "engine/rendering/Renderer.h"
#include "engine/scene/GameObject.h"

namespace client {

class MeshRenderMaterialHolder : public engine::Behaviour {
public:
    MeshRenderMaterialHolder();

    void UseNewMaterial();
    void UseOriginalMaterial();
    static void RegisterComponent();

    std::shared_ptr<engine::Material> material;
    std::shared_ptr<engine::Material> origianlMaterial;
    engine::Ref<engine::MeshRenderer> meshRender;

protected:
    void Awake() override;
};

}  // namespace client
