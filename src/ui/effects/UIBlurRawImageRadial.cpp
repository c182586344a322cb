/*
 * Animates a radial blur by drawing a source picture through a material into a temporary render
 * texture that the raw image shows. StartEffect runs two tweens in a row, and each step goes
 * through SetProgress to Draw. The source may change between the tweens, when the blur is
 * strongest. Awake must have run first, as it finds the shader, the property ids and the raw
 * image.
 */
#include "ui/effects/UIBlurRawImageRadial.h"

#include "core/global/Global.h"
#include "engine/assets/AssetFieldCodec.h"
#include "engine/rendering/Graphics.h"
#include "engine/scene/ComponentFactory.h"
#include "engine/tween/Tweens.h"
#include "ui/framework/Receiver.h"

namespace client {

namespace {

void CallRadialIfBound(const DelegateUtils::VoidDelegate& callback) {
    if (ui_detail::BoundToReceiver(callback)) Global::SafelyInvoke(callback);
}

}  // namespace

UIBlurRawImageRadial::UIBlurRawImageRadial() { HOTFIX_CTOR(UIBlurRawImageRadial, 0); }

// Also makes a new material when the old one is no longer alive. The component owns it, and
// OnDestroy destroys it explicitly.
std::shared_ptr<engine::Material> UIBlurRawImageRadial::material() {
    HOTFIX_FN(UIBlurRawImageRadial, get_material, 0);
    if ((!SCMaterial || !SCMaterial->IsAlive()) && SCShader) {
        SCMaterial = engine::Material::Create(SCShader);
        SCMaterial->SetHideFlags(engine::HideFlags::HideAndDontSave);
    }
    return SCMaterial;
}

void UIBlurRawImageRadial::StartEffect(const std::shared_ptr<engine::Texture>& beforeTexture, engine::Vector2 size,
                                       float outDuration, float inDuration, const DelegateUtils::VoidDelegate& onOut,
                                       const DelegateUtils::VoidDelegate& onCompleted) {
    HOTFIX_VOID(UIBlurRawImageRadial, StartEffect, 0, beforeTexture, size, outDuration, inDuration, onOut, onCompleted);
    // Without a material nothing can be drawn, but a caller waiting for the end still gets its
    // onCompleted.
    if (!material()) {
        CallRadialIfBound(onCompleted);
        return;
    }
    sourceTexture = beforeTexture;
    textureSize = size;
    // The callbacks run later, when the component may be gone; this reference then tests false,
    // which a plain pointer would not.
    engine::Ref<UIBlurRawImageRadial> self(this);
    // The tween starts from the current progress, not from a fixed 0.
    std::shared_ptr<engine::Tweener> grow =
        engine::Tweens::Float([this] { return progress; }, [this](float v) { SetProgress(v); }, 1, outDuration);
    if (!grow) return;
    grow->SetTarget(this);
    grow->OnComplete([self, inDuration, onOut, onCompleted] {
        if (!self) return;
        CallRadialIfBound(onOut);
        UIBlurRawImageRadial* me = self.get();
        if (!me) return;  // onOut may have ended the view
        // Read only after onOut has run, so a texture that onOut passes to SetAfterTexture is
        // still used for the shrinking half.
        if (me->afterTexture) me->sourceTexture = me->afterTexture;
        std::shared_ptr<engine::Tweener> shrink = engine::Tweens::Float(
            [me] { return me->progress; }, [me](float v) { me->SetProgress(v); }, 0, inDuration);
        if (!shrink) return;
        shrink->SetTarget(me);
        shrink->OnComplete([self, onCompleted] {
            // The texture is released before onCompleted, so a run started from that callback
            // creates a fresh one with its own size. onCompleted is called even if the component
            // is gone by now.
            if (self) self->ReleaseTempRemderTexture();
            CallRadialIfBound(onCompleted);
        });
    });
}

void UIBlurRawImageRadial::SetAfterTexture(const std::shared_ptr<engine::Texture>& texture) {
    HOTFIX_VOID(UIBlurRawImageRadial, SetAfterTexture, 0, texture);
    afterTexture = texture;
}

// The cast drops the fraction: 0.5 gives 0.5 × 149 + 1 = 75.5, so Radius is 75. A Radius set by a
// template lasts only until the first call.
void UIBlurRawImageRadial::SetProgress(float value) {
    HOTFIX_VOID(UIBlurRawImageRadial, SetProgress, 0, value);
    progress = value;
    Radius = static_cast<int>(value * 149 + 1);
    Draw();
}

void UIBlurRawImageRadial::Draw() {
    HOTFIX_VOID(UIBlurRawImageRadial, Draw, 0);
    // Without a shader or a source the raw image keeps what it shows. Past this test material()
    // can make a material if none is alive.
    if (!SCShader || !sourceTexture) return;
    std::shared_ptr<engine::Material> mat = material();
    mat->SetFloat(IntensityID, Intensity);
    mat->SetFloat(MovXID, MovX);
    mat->SetFloat(MovYID, MovY);
    mat->SetInt(RadiusID, Radius);
    mat->SetFloat(BlurWidthID, BlurWidth);
    // Created on the first draw and kept for the later ones, so textureSize must be set before
    // that draw.
    if (!renderTexture) CreateTempRemderTexture();
    engine::Graphics::Blit(sourceTexture, renderTexture, mat);
    // Assigned only when it differs; later draws refill the same texture, which the raw image
    // already shows.
    if (rawImage && rawImage->texture() != renderTexture) rawImage->SetTexture(renderTexture);
}

void UIBlurRawImageRadial::CreateTempRemderTexture() {
    HOTFIX_VOID(UIBlurRawImageRadial, CreateTempRemderTexture, 0);
    // The size loses its fraction: a width of 1280.7 asks for 1280 pixels.
    renderTexture = engine::RenderTexture::GetTemporary(static_cast<int>(textureSize.x), static_cast<int>(textureSize.y),
                                                        0, engine::RenderTextureFormat::ARGB32);
    renderTexture->SetName(RENDER_TEXTURE_NAME);
}

void UIBlurRawImageRadial::ReleaseTempRemderTexture() {
    HOTFIX_VOID(UIBlurRawImageRadial, ReleaseTempRemderTexture, 0);
    if (!renderTexture) return;
    engine::RenderTexture::ReleaseTemporary(renderTexture);
    renderTexture = nullptr;
}

void UIBlurRawImageRadial::Awake() {
    HOTFIX_VOID(UIBlurRawImageRadial, Awake, 0);
    // A shader set by the template wins; the lookup by name is the fallback.
    if (!SCShader) SCShader = engine::Shader::Find(SHADER_NAME);
    // The ids are looked up once here, so Draw need not pass names for every step of the tween.
    IntensityID = engine::Shader::PropertyToID("Intensity");
    MovXID = engine::Shader::PropertyToID("MovX");
    MovYID = engine::Shader::PropertyToID("MovY");
    RadiusID = engine::Shader::PropertyToID("Radius");
    BlurWidthID = engine::Shader::PropertyToID("BlurWidth");
    rawImage = GetComponent<engine::RawImage>();
}

void UIBlurRawImageRadial::OnDestroy() {
    HOTFIX_VOID(UIBlurRawImageRadial, OnDestroy, 0);
    if (SCMaterial) engine::DestroyImmediate(SCMaterial.get());
    SCMaterial = nullptr;
    // Does nothing after a finished run; a run cut short still holds its texture here.
    ReleaseTempRemderTexture();
}

void UIBlurRawImageRadial::RegisterComponent() {
    HOTFIX_STATIC_VOID(UIBlurRawImageRadial, RegisterComponent, 0);
    engine::ComponentFactory::Register<UIBlurRawImageRadial>("UIBlurRawImageRadial")
        .Field("SCShader", &UIBlurRawImageRadial::SCShader)
        .Field("BlurWidth", &UIBlurRawImageRadial::BlurWidth)
        .Field("Intensity", &UIBlurRawImageRadial::Intensity)
        .Field("MovX", &UIBlurRawImageRadial::MovX)
        .Field("MovY", &UIBlurRawImageRadial::MovY)
        .Field("Radius", &UIBlurRawImageRadial::Radius);
}

}  // namespace client
