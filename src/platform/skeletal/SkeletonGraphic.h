#pragma once
// A skeleton drawn in the UI: a graphic holding the skeleton's animations (its data, from the
// template), their animation state, the atlas texture and a texture override that replaces the
// atlas while set. Headless it draws its rectangle as any graphic; the animation state moves on
// with the scaled frame time times timeScale, after Update of the scripts.
#include <memory>
#include <string>
#include <vector>

#include "engine/rendering/Texture.h"
#include "engine/ui/Graphic.h"
#include "platform/skeletal/AnimationState.h"

namespace platform {

class SkeletonGraphic : public engine::MaskableGraphic {
public:
    // Makes the type known to templates ("SkeletonGraphic": animationNames, animationDurations,
    // startingAnimation, startingLoop, timeScale, skeletonTexture).
    static void RegisterComponent();

    AnimationState& animationState() { return mState; }
    // Replaces the atlas in drawing while set; none gives the atlas back.
    void SetOverrideTexture(std::shared_ptr<engine::Texture> texture);
    const std::shared_ptr<engine::Texture>& overrideTexture() const { return mOverride; }
    std::shared_ptr<engine::Texture> mainTexture() const override;

    std::vector<std::string> animationNames;
    std::vector<float> animationDurations;
    std::string startingAnimation;
    bool startingLoop = true;
    float timeScale = 1;
    std::shared_ptr<engine::Texture> skeletonTexture;

protected:
    void Awake() override;
    void LateUpdate() override;

private:
    AnimationState mState;
    std::shared_ptr<engine::Texture> mOverride;
};

}  // namespace platform
