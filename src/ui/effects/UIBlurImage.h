#pragma once
// The blur of an image control: the blurred copy of the sprite's whole texture (often an atlas)
// becomes a sprite of the same rectangle, so the image shows the blurred version of its region.
// The 2D texture made for a blur sprite goes with that sprite.
#include <memory>

#include "core/Hotfix.h"
#include "engine/rendering/Sprite.h"
#include "engine/ui/Image.h"
#include "ui/effects/UIBlur.h"

namespace client {

class UIBlurImage : public UIBlur {
public:
    static constexpr const char* GENERATED_SPRITE_NAME = "ui_blur_image_genrated_blur_sprite";

    UIBlurImage();

    bool IsUsingBlurSprite();
    static void RegisterComponent();

    void BaseProxy_Awake() { UIBlur::Awake(); }
    HOTFIX_EXPOSED(UIBlurImage);

    engine::Ref<engine::Image> image;
    std::shared_ptr<engine::Sprite> originalSprite;
    std::shared_ptr<engine::Sprite> blurSprite;

protected:
    void Awake() override;
    void Update() override;
    void BackupOriginal() override;
    void RevertToOriginal() override;
    void ApplyBlurTexture(const std::shared_ptr<engine::RenderTexture>& rt) override;

private:
    // Ends the blur sprite and the texture made for it.
    void DestroyBlurSprite();
};

}  // namespace client
