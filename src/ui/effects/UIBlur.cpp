/*
 * Produces a blurred copy of a texture on the GPU and swaps it in for the original. Awake prepares
 * the blur material, without which GenerateBlurTextureFrom returns null. SetBlur then backs up the
 * original, blurs it and applies the result, or reverts when blur is false. With blurOnAwake a
 * coroutine makes that call at the end of the frame.
 */
#include "ui/effects/UIBlur.h"

#include "core/Log.h"
#include "core/global/Global.h"
#include "engine/assets/AssetFieldCodec.h"
#include "engine/rendering/Graphics.h"
#include "engine/scene/ComponentFactory.h"

namespace client {

namespace {

engine::Routine BlurAtEndOfFrame(engine::Ref<UIBlur> self) {
    co_await engine::WaitForEndOfFrame();
    // The component may be destroyed during the wait, so the reference is tested again. The -1
    // selects the stored mBlurSize.
    if (self) self->SetBlur(true, -1);
}

}  // namespace

UIBlur::UIBlur() { HOTFIX_CTOR(UIBlur, 0); }

void UIBlur::SetBlur(bool blur, float blurSize) {
    HOTFIX_VOID(UIBlur, SetBlur, 0, blur, blurSize);
    if (!blur) {
        RevertToOriginal();
        return;
    }
    // The backup comes first because mOrignalTexture is what gets blurred.
    BackupOriginal();
    // A size of 0 or less falls back to mBlurSize.
    ApplyBlurTexture(GenerateBlurTextureFrom(mOrignalTexture, blurSize > 0 ? blurSize : mBlurSize));
}

std::shared_ptr<engine::RenderTexture> UIBlur::GenerateBlurTextureFrom(const std::shared_ptr<engine::Texture>& texture,
                                                                       float blurSize) {
    HOTFIX_FN(UIBlur, GenerateBlurTextureFrom, 0, texture, blurSize);
    using engine::RenderTexture;
    using engine::RenderTextureFormat;
    if (!texture || !mBlurMaterial) return nullptr;
    // Negative values become 0, as shifting by a negative count is undefined.
    const int down = mDownSample < 0 ? 0 : mDownSample;
    // Pass 0 of the material does the reduction; the two blur passes are 1 and 2 for
    // StandardGauss, 3 and 4 for SgxGauss.
    const int pass = mBlurType == BlurType::SgxGauss ? 2 : 0;

    auto source = RenderTexture::GetTemporary(texture->width(), texture->height(), 0, RenderTextureFormat::ARGB32);
    engine::Graphics::Blit(texture, source);
    // The one temporary texture not released here: it is returned, so releasing it falls to the
    // receiver.
    auto result = RenderTexture::GetTemporary(texture->width(), texture->height(), 0, RenderTextureFormat::ARGB32);
    result->SetName(GENERATED_BLUR_TEXTRUE_NAME);

    // The size shrinks with the image to keep the blur's extent in proportion. With mDownSample 2
    // a size of 3 becomes 0.75, and a 1024x512 texture is worked on at 256x128.
    const float size = blurSize / static_cast<float>(1 << down);
    mBlurMaterial->SetVector("_Parameter", {size, -size, 0, 0});
    source->SetFilterMode(engine::FilterMode::Bilinear);
    const int w = source->width() >> down;
    const int h = source->height() >> down;

    auto reduced = RenderTexture::GetTemporary(w, h, 0, source->format());
    reduced->SetFilterMode(engine::FilterMode::Bilinear);
    engine::Graphics::Blit(source, reduced, mBlurMaterial, 0);
    // Each round blurs into a second texture and back, widening by 1: a size of 0.75 runs as 0.75,
    // 1.75, 2.75. With no iterations only the reduction softens the image.
    for (int i = 0; i < mBlurIterations; ++i) {
        const float offset = static_cast<float>(i);
        mBlurMaterial->SetVector("_Parameter", {size + offset, -size - offset, 0, 0});
        auto vertical = RenderTexture::GetTemporary(w, h, 0, source->format());
        vertical->SetFilterMode(engine::FilterMode::Bilinear);
        engine::Graphics::Blit(reduced, vertical, mBlurMaterial, 1 + pass);
        // Its content is already in vertical, so it can be given back before the next one is
        // requested; no more than two reduced textures are held at a time.
        RenderTexture::ReleaseTemporary(reduced);
        reduced = RenderTexture::GetTemporary(w, h, 0, source->format());
        reduced->SetFilterMode(engine::FilterMode::Bilinear);
        engine::Graphics::Blit(vertical, reduced, mBlurMaterial, 2 + pass);
        RenderTexture::ReleaseTemporary(vertical);
    }
    // Copies the small image back to full size; the bilinear filter set on it smooths the
    // enlargement.
    engine::Graphics::Blit(reduced, result);
    RenderTexture::ReleaseTemporary(reduced);
    RenderTexture::ReleaseTemporary(source);
    return result;
}

std::shared_ptr<engine::Material> UIBlur::CheckShaderAndCreateMaterial(const std::shared_ptr<engine::Shader>& shader,
                                                                       const std::shared_ptr<engine::Material>& material) {
    HOTFIX_FN(UIBlur, CheckShaderAndCreateMaterial, 0, shader, material);
    if (!shader) {
        Log::LogError("Missing shader in " + name() + " (" + Global::GetClassName(this) + ")", this);
        // Without a shader the component is disabled and the null material makes later blur
        // requests yield no texture.
        SetEnabled(false);
        return nullptr;
    }
    // A stored material is a template's, shared by every copy of it: the blur works on its own
    // copy, which is the one destroyed with the component. Shaders are matched by name, as the
    // material's may be another load of the same shader.
    const bool usesShader = material && material->shader() && material->shader()->name() == shader->name();
    // The stored material's settings carry over only if the shader is supported and its name
    // matches; otherwise a fresh material is made from the shader.
    auto made = shader->isSupported() && usesShader ? engine::Material::Create(*material) : engine::Material::Create(shader);
    if (made) made->SetHideFlags(engine::HideFlags::DontSave);
    return made;
}

void UIBlur::Awake() {
    HOTFIX_VOID(UIBlur, Awake, 0);
    // Replaces the stored material with the component's own copy, and must run before any blur,
    // since the passes draw with it.
    mBlurMaterial = CheckShaderAndCreateMaterial(mBlurShader, mBlurMaterial);
    if (blurOnAwake) StartCoroutine(BlurAtEndOfFrame(this));
}

void UIBlur::OnDestroy() {
    HOTFIX_VOID(UIBlur, OnDestroy, 0);
    // Null when the shader was missing, so there is nothing to destroy then.
    if (mBlurMaterial) engine::DestroyImmediate(mBlurMaterial.get());
}

void UIBlur::RegisterComponent() {
    HOTFIX_STATIC_VOID(UIBlur, RegisterComponent, 0);
    engine::ComponentFactory::RegisterEnum<BlurType>(
        {{"StandardGauss", BlurType::StandardGauss}, {"SgxGauss", BlurType::SgxGauss}});
    engine::ComponentFactory::RegisterBase<UIBlur>("UIBlur")
        .Field("mDownSample", &UIBlur::mDownSample)
        .Field("mBlurSize", &UIBlur::mBlurSize)
        .Field("mBlurIterations", &UIBlur::mBlurIterations)
        .Field("mBlurType", &UIBlur::mBlurType)
        .Field("mBlurShader", &UIBlur::mBlurShader)
        .Field("mBlurMaterial", &UIBlur::mBlurMaterial)
        .Field("blurOnAwake", &UIBlur::blurOnAwake);
}

}  // namespace client
