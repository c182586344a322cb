#pragma once
// A radial blur animated on a raw image control: the blur grows on one picture, the picture may
// then be replaced (SetAfterTexture), and the blur shrinks away on the new one. The story player
// switches scene backgrounds with it. One temporary render texture serves the whole run.
#include <memory>

#include "core/Hotfix.h"
#include "core/global/DelegateUtils.h"
#include "engine/base/Math.h"
#include "engine/rendering/Material.h"
#include "engine/rendering/RenderTexture.h"
#include "engine/rendering/Shader.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/RawImage.h"

namespace client {

class UIBlurRawImageRadial : public engine::Behaviour {
public:
    static constexpr const char* SHADER_NAME = "QVN/UI/UIBlurRadial";
    static constexpr const char* RENDER_TEXTURE_NAME = "temp_rt_by_UIBlurRawImageRadial";

    UIBlurRawImageRadial();

    // SCMaterial, made from SCShader on first use; none without a shader.
    std::shared_ptr<engine::Material> material();
    // Grows the blur to 1 over outDuration (onOut then), shows the after texture when one was
    // set, and shrinks it to 0 over inDuration (onCompleted then). Without a material it only
    // calls onCompleted, at once.
    void StartEffect(const std::shared_ptr<engine::Texture>& beforeTexture, engine::Vector2 size, float outDuration,
                     float inDuration, const DelegateUtils::VoidDelegate& onOut,
                     const DelegateUtils::VoidDelegate& onCompleted);
    void SetAfterTexture(const std::shared_ptr<engine::Texture>& texture);
    // Radius = whole part of (value × 149 + 1): 1 at 0, 150 at 1; then Draw.
    void SetProgress(float value);
    void Draw();
    void CreateTempRemderTexture();
    void ReleaseTempRemderTexture();
    static void RegisterComponent();

    std::shared_ptr<engine::Shader> SCShader;
    float BlurWidth = 1;
    float Intensity = 0.125f;
    float MovX = 0.5f;
    float MovY = 0.5f;
    int Radius = 100;
    int BlurWidthID = 0, IntensityID = 0, RadiusID = 0, MovXID = 0, MovYID = 0;
    float progress = 0;
    std::shared_ptr<engine::RenderTexture> renderTexture;
    std::shared_ptr<engine::Material> SCMaterial;
    std::shared_ptr<engine::Texture> sourceTexture;
    std::shared_ptr<engine::Texture> afterTexture;
    engine::Ref<engine::RawImage> rawImage;
    engine::Vector2 textureSize;

protected:
    void Awake() override;
    void OnDestroy() override;
};

}  // namespace client
