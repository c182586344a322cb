/*
 * Plays a texture transition by feeding two textures and a moving progress value to a material.
 * Awake swaps the template's material for a private copy, StartEffect puts that copy on the
 * renderer and tweens it, and OnDestroy disposes of it. StartEffect belongs after Awake, otherwise
 * it would write into the template's material.
 */
#include "ui/widgets/MeshTextureScrollSwitch.h"

#include "core/Log.h"
#include "core/global/Global.h"
#include "engine/assets/AssetFieldCodec.h"
#include "engine/rendering/Renderer.h"
#include "engine/scene/ComponentFactory.h"
#include "engine/tween/Tweens.h"
#include "ui/framework/Receiver.h"

namespace client {

namespace {

// Shared by the early exit and the end of the tween, so both apply the same test: a callback not
// bound to a receiver is skipped.
void ScrollSwitchCallIfBound(const DelegateUtils::VoidDelegate& callback) {
    if (ui_detail::BoundToReceiver(callback)) Global::SafelyInvoke(callback);
}

}  // namespace

MeshTextureScrollSwitch::MeshTextureScrollSwitch() { HOTFIX_CTOR(MeshTextureScrollSwitch, 0); }

void MeshTextureScrollSwitch::StartEffect(const std::shared_ptr<engine::Texture>& before,
                                          const std::shared_ptr<engine::Texture>& after, float outDuration,
                                          const DelegateUtils::VoidDelegate& callback) {
    HOTFIX_VOID(MeshTextureScrollSwitch, StartEffect, 0, before, after, outDuration, callback);
    if (!before || !after || !material) {
        ScrollSwitchCallIfBound(callback);
        return;
    }
    if (auto* renderer = GetComponent<engine::MeshRenderer>()) renderer->SetMaterial(material);
    material->SetTexture("_BeforeTex", before);
    material->SetTexture("_AfterTex", after);
    // A finished run leaves this at 1. Without the reset the next run would start where it should
    // end and show no movement.
    material->SetFloat("_Progress", 0);
    // The getter and setter hold their own reference to the material instead of reading the member
    // through this.
    std::shared_ptr<engine::Material> mat = material;
    engine::Tweens::Float([mat] { return mat->GetFloat("_Progress"); }, [mat](float v) { mat->SetFloat("_Progress", v); },
                          1, outDuration)
        ->SetTarget(this)
        ->OnComplete([callback] { ScrollSwitchCallIfBound(callback); });
}

void MeshTextureScrollSwitch::Awake() {
    HOTFIX_VOID(MeshTextureScrollSwitch, Awake, 0);
    if (!material) {
        Log::LogError("MeshTextureScrollSwitch material is null.");
        return;
    }
    // Textures and progress are written per instance; on the shared material they would show on
    // every other user of it.
    material = engine::Material::Create(*material);
}

void MeshTextureScrollSwitch::OnDestroy() {
    HOTFIX_VOID(MeshTextureScrollSwitch, OnDestroy, 0);
    if (material) engine::DestroyImmediate(material.get());
}

void MeshTextureScrollSwitch::RegisterComponent() {
    HOTFIX_STATIC_VOID(MeshTextureScrollSwitch, RegisterComponent, 0);
    engine::ComponentFactory::Register<MeshTextureScrollSwitch>("MeshTextureScrollSwitch")
        .Field("material", &MeshTextureScrollSwitch::material);
}

}  // namespace client
