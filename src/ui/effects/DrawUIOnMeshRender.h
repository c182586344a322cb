#pragma once
// Renders a UI canvas through its own camera into a render texture and shows that texture on a
// 3D mesh found by scene path, so that a piece of UI is seen on a model. Sits on an object with a
// camera and a canvas; from its first frame it lives under "TemporaryForDrawUIOnMeshRender".
#include <memory>
#include <string>

#include "core/Hotfix.h"
#include "engine/rendering/RenderTexture.h"
#include "engine/rendering/Renderer.h"
#include "engine/scene/GameObject.h"
#include "ui/widgets/MeshRenderMaterialHolder.h"

namespace client {

class DrawUIOnMeshRender : public engine::Behaviour {
public:
    static constexpr const char* TEMPORARY_PARENT_NAME = "TemporaryForDrawUIOnMeshRender";
    static constexpr const char* LAYER_NAME = "3DUI";

    DrawUIOnMeshRender();

    void EnableDraw();
    void DisableDraw();
    // The target's mesh renderer and material holder (each none when missing, with an error).
    void FindContext(engine::MeshRenderer*& meshRender, MeshRenderMaterialHolder*& holder);
    // The object "TemporaryForDrawUIOnMeshRender", made (and kept across scene loads) when missing.
    static engine::GameObject* GetTemporaryEffectParent();
    static void RegisterComponent();

    std::string meshRenderPath;
    std::shared_ptr<engine::RenderTexture> rt;

protected:
    void Start() override;
    void OnDestroy() override;

private:
    engine::Ref<engine::MeshRenderer> mMeshRender;
    engine::Ref<MeshRenderMaterialHolder> mHolder;
};

}  // namespace client
