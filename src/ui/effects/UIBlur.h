#pragma once
// A Gaussian-blurred copy of a UI picture, made on the graphics card with temporary render
// textures of the engine's pool and swapped in by SetBlur; UIBlurImage does it for an image
// (sprite), UIBlurRawImage for a raw image (texture). A picture counts as blurred exactly when
// its sprite or texture carries the generated name.
#include <memory>
#include <string>

#include "core/Hotfix.h"
#include "engine/rendering/Material.h"
#include "engine/rendering/RenderTexture.h"
#include "engine/rendering/Shader.h"
#include "engine/rendering/Texture.h"
#include "engine/scene/GameObject.h"

namespace client {

class UIBlur : public engine::Behaviour {
public:
    enum class BlurType { StandardGauss = 0, SgxGauss = 1 };

    static constexpr const char* GENERATED_BLUR_TEXTRUE_NAME = "ui_blur_generated_blur_texture";

    UIBlur();

    // false: the picture as it was. true: a blur of the unblurred picture, of blurSize when
    // above 0, else of mBlurSize (callers pass -1 for that).
    void SetBlur(bool blur, float blurSize);
    // A blurred copy of the texture, a temporary render texture the caller gives back to the
    // pool; none without a texture or a material.
    std::shared_ptr<engine::RenderTexture> GenerateBlurTextureFrom(const std::shared_ptr<engine::Texture>& texture,
                                                                   float blurSize);
    // The material to blur with: a copy of `material` when it already uses a shader of that name,
    // else a new one made from the shader; either is the component's own.
    // Without a shader: an error, the component disabled, and none.
    std::shared_ptr<engine::Material> CheckShaderAndCreateMaterial(const std::shared_ptr<engine::Shader>& shader,
                                                                   const std::shared_ptr<engine::Material>& material);

    // Registers the blur fields for the variants' registrations.
    static void RegisterComponent();

    int mDownSample = 1;
    float mBlurSize = 3;
    int mBlurIterations = 2;
    BlurType mBlurType = BlurType::StandardGauss;
    std::shared_ptr<engine::Shader> mBlurShader;
    std::shared_ptr<engine::Material> mBlurMaterial;
    std::shared_ptr<engine::Texture> mOrignalTexture;
    bool blurOnAwake = false;

protected:
    void Awake() override;
    void OnDestroy() override;
    virtual void BackupOriginal() = 0;
    virtual void RevertToOriginal() = 0;
    virtual void ApplyBlurTexture(const std::shared_ptr<engine::RenderTexture>& rt) = 0;
};

}  // namespace client
