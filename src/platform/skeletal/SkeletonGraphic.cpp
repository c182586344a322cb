/*
 * Connects an AnimationState to a UI graphic. Registration binds the template's field names to the
 * public members, Awake builds the animation list from them and starts track 0, and LateUpdate
 * drives the clock. Changing those animation fields after Awake has no effect on the state already
 * built.
 */
#include "platform/skeletal/SkeletonGraphic.h"

#include <algorithm>

#include "engine/assets/AssetFieldCodec.h"
#include "engine/base/Debug.h"
#include "engine/base/Time.h"
#include "engine/scene/ComponentFactory.h"
#include "engine/scene/GameObject.h"

namespace platform {

void SkeletonGraphic::RegisterComponent() {
    engine::ComponentFactory::Register<SkeletonGraphic>("SkeletonGraphic")
        .Base<engine::MaskableGraphic>()
        .Field("animationNames", &SkeletonGraphic::animationNames)
        .Field("animationDurations", &SkeletonGraphic::animationDurations)
        .Field("startingAnimation", &SkeletonGraphic::startingAnimation)
        .Field("startingLoop", &SkeletonGraphic::startingLoop)
        .Field("timeScale", &SkeletonGraphic::timeScale)
        .Field("skeletonTexture", &SkeletonGraphic::skeletonTexture);
}

void SkeletonGraphic::Awake() {
    if (animationNames.size() != animationDurations.size())
        engine::Debug::LogError("SkeletonGraphic " + gameObject()->name() +
                                ": animation names and durations differ in number; the extra ones are left out");
    std::vector<SkeletonAnimation> animations;
    // The two lists are paired by index up to the shorter one: three names with two durations give
    // two animations, and a starting animation that is the third name is then reported as not
    // found.
    for (size_t i = 0; i < std::min(animationNames.size(), animationDurations.size()); ++i)
        animations.push_back({animationNames[i], animationDurations[i]});
    mState.SetAnimations(std::move(animations));
    if (!startingAnimation.empty() && !mState.SetAnimation(0, startingAnimation, startingLoop))
        engine::Debug::LogError("SkeletonGraphic " + gameObject()->name() + ": no animation " + startingAnimation);
}

// A timeScale of zero or below freezes the animation, since AnimationState::Update ignores steps
// that are not positive.
void SkeletonGraphic::LateUpdate() { mState.Update(engine::Time::deltaTime() * timeScale); }

void SkeletonGraphic::SetOverrideTexture(std::shared_ptr<engine::Texture> texture) {
    mOverride = std::move(texture);
    // The override changes what mainTexture returns, so the graphic has to be told to refresh its
    // material.
    SetMaterialDirty();
}

std::shared_ptr<engine::Texture> SkeletonGraphic::mainTexture() const {
    if (mOverride) return mOverride;
    if (skeletonTexture) return skeletonTexture;
    return engine::Graphic::mainTexture();
}

}  // namespace platform
