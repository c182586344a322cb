#pragma once
// The blur of a raw image control: the blurred render texture is shown in place of the texture
// and goes back to the pool once it is no longer shown, or when the component goes.
#include <memory>

#include "core/Hotfix.h"
#include "engine/ui/RawImage.h"
#include "ui/effects/UIBlur.h"

namespace client {

class UIBlurRawImage : public UIBlur {
public:
    UIBlurRawImage();

    bool IsUsingBlurTexture();
    void ReleaseBlurTexture();
    void CheckToRelease();
    static void RegisterComponent();

    void BaseProxy_Awake() { UIBlur::Awake(); }
    void BaseProxy_OnDestroy() { UIBlur::OnDestroy(); }
    HOTFIX_EXPOSED(UIBlurRawImage);

    engine::Ref<engine::RawImage> rawImage;
    std::shared_ptr<engine::RenderTexture> lastBlurTexture;

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;
    void BackupOriginal() override;
    void RevertToOriginal() override;
    void ApplyBlurTexture(const std::shared_ptr<engine::RenderTexture>& rt) override;
};

}  // namespace client
