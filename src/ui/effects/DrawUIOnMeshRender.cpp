/*
 * Sends a UI canvas through a camera into a temporary render texture and puts that texture on a
 * mesh's material. Start does the setup once, in order: new parent, layer, texture, camera and
 * canvas, then EnableDraw. EnableDraw looks up the mesh and remembers it with its material holder;
 * DisableDraw works on that remembered pair, and OnDestroy gives the texture back.
 */
#include "ui/effects/DrawUIOnMeshRender.h"

#include <cmath>

#include "core/Log.h"
#include "core/global/Global.h"
#include "engine/base/LayerMask.h"
#include "engine/rendering/Camera.h"
#include "engine/scene/ComponentFactory.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/Canvas.h"

namespace client {

DrawUIOnMeshRender::DrawUIOnMeshRender() { HOTFIX_CTOR(DrawUIOnMeshRender, 0); }

void DrawUIOnMeshRender::EnableDraw() {
    HOTFIX_VOID(DrawUIOnMeshRender, EnableDraw, 0);
    engine::MeshRenderer* renderer = nullptr;
    MeshRenderMaterialHolder* holder = nullptr;
    FindContext(renderer, holder);
    // Stored even when the lookup failed, so that DisableDraw then finds a missing part and does
    // nothing.
    mMeshRender = renderer;
    mHolder = holder;
    if (!renderer || !holder) return;
    // The holder switches materials first, because the texture must go to the material the
    // renderer uses afterwards. rt is created in Start, so a call before that would set an empty
    // texture.
    holder->UseNewMaterial();
    if (std::shared_ptr<engine::Material> mat = renderer->material()) mat->SetMainTexture(rt);
}

void DrawUIOnMeshRender::DisableDraw() {
    HOTFIX_VOID(DrawUIOnMeshRender, DisableDraw, 0);
    if (!mMeshRender || !mHolder) return;
    // The reverse order of EnableDraw: the texture is cleared while the replacement material is
    // still on the renderer.
    if (std::shared_ptr<engine::Material> mat = mMeshRender->material()) mat->SetMainTexture(nullptr);
    mHolder->UseOriginalMaterial();
}

void DrawUIOnMeshRender::FindContext(engine::MeshRenderer*& meshRender, MeshRenderMaterialHolder*& holder) {
    HOTFIX_VOID(DrawUIOnMeshRender, FindContext, 0, HOTFIX_OUT(meshRender), HOTFIX_OUT(holder));
    // Cleared first, so the caller gets two nulls when the target is not found.
    meshRender = nullptr;
    holder = nullptr;
    engine::GameObject* target = engine::GameObject::Find(meshRenderPath);
    if (!target) {
        Log::LogError("DrawUIOnMeshRender: cannot find target at " + meshRenderPath);
        return;
    }
    meshRender = target->GetComponent<engine::MeshRenderer>();
    if (!meshRender) Log::LogError("DrawUIOnMeshRender: cannot find MeshRender on " + meshRenderPath);
    holder = target->GetComponent<MeshRenderMaterialHolder>();
    // A holder without a material counts as missing, so EnableDraw needs no further check before
    // using it.
    if (!holder || !holder->material) {
        Log::LogError("DrawUIOnMeshRender: cannot find MeshRenderMaterialHolder on " + meshRenderPath);
        holder = nullptr;
    }
}

engine::GameObject* DrawUIOnMeshRender::GetTemporaryEffectParent() {
    HOTFIX_STATIC_FN(DrawUIOnMeshRender, GetTemporaryEffectParent, 0);
    // An existing parent is reused, so several components share one object.
    if (engine::GameObject* found = engine::GameObject::Find(TEMPORARY_PARENT_NAME, true)) return found;
    engine::GameObject* made = engine::GameObject::Create(TEMPORARY_PARENT_NAME);
    engine::DontDestroyOnLoad(made);
    return made;
}

void DrawUIOnMeshRender::Start() {
    HOTFIX_VOID(DrawUIOnMeshRender, Start, 0);
    transform()->SetParent(GetTemporaryEffectParent()->transform());
    const int layer = engine::LayerMask::NameToLayer(LAYER_NAME);
    // The camera below draws this layer only, so the children must be moved to it as well to
    // appear in the texture.
    Global::ChangeLayerIncludeChildren(transform(), layer);

    engine::Vector2 size{0, 0};
    if (engine::RectTransform* rect = gameObject()->rectTransform()) size = rect->sizeDelta();
    // The rectangle's size in whole pixels, fractions dropped: 256.7 becomes 256. Without a
    // RectTransform both sides are 0.
    rt = engine::RenderTexture::GetTemporary(static_cast<int>(size.x), static_cast<int>(size.y), 0,
                                             engine::RenderTextureFormat::ARGB32);
    rt->SetName(Global::GetClassName(this) + meshRenderPath);

    if (auto* camera = GetComponent<engine::Camera>()) {
        camera->SetTargetTexture(rt);
        camera->SetCullingMask(engine::LayerMask::GetMask({LAYER_NAME}));
        camera->SetClearFlags(engine::CameraClearFlags::SolidColor);
        camera->SetBackgroundColor(engine::Color::black());
        camera->SetOrthographic(true);
        camera->SetOrthographicSize(5);
        // The clip range from -1 to 1 takes in the camera's own plane.
        camera->SetNearClipPlane(-1);
        camera->SetFarClipPlane(1);
        if (auto* canvas = GetComponent<engine::Canvas>()) {
            canvas->SetRenderMode(engine::RenderMode::ScreenSpaceCamera);
            canvas->SetWorldCamera(camera);
        }
    }
    // Comes last because it hands rt to the mesh's material.
    EnableDraw();
}

void DrawUIOnMeshRender::OnDestroy() {
    HOTFIX_VOID(DrawUIOnMeshRender, OnDestroy, 0);
    // Still null if Start never ran; there is then nothing to give back.
    if (!rt) return;
    engine::RenderTexture::ReleaseTemporary(rt);
    rt = nullptr;
}

void DrawUIOnMeshRender::RegisterComponent() {
    HOTFIX_STATIC_VOID(DrawUIOnMeshRender, RegisterComponent, 0);
    engine::ComponentFactory::Register<DrawUIOnMeshRender>("DrawUIOnMeshRender")
        .Field("meshRenderPath", &DrawUIOnMeshRender::meshRenderPath);
}

}  // namespace client
