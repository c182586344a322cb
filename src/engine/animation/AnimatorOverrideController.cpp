/*
 * Swaps clips by name at lookup time and leaves the wrapped controller untouched. Resolve does the
 * swapping, and Get and animationClips go through it, while the states come from the innermost
 * controller. Wrappers can be nested: the outer table is asked first, and only names it lacks
 * reach the inner one.
 */
#include "engine/animation/AnimatorOverrideController.h"

#include "engine/animation/AnimatorController.h"

namespace engine {

AnimatorOverrideController::AnimatorOverrideController(std::shared_ptr<RuntimeAnimatorController> controller)
    : mController(std::move(controller)) {
    if (mController) SetName(mController->name());
}

std::shared_ptr<AnimatorOverrideController> AnimatorOverrideController::Create(
    std::shared_ptr<RuntimeAnimatorController> controller) {
    return std::shared_ptr<AnimatorOverrideController>(new AnimatorOverrideController(std::move(controller)));
}

void AnimatorOverrideController::SetRuntimeAnimatorController(std::shared_ptr<RuntimeAnimatorController> controller) {
    mController = std::move(controller);
    // The keys are clip names of the previous controller.
    mOverrides.clear();
}

std::shared_ptr<AnimationClip> AnimatorOverrideController::Get(std::string_view originalClipName) const {
    const AnimatorController* states = stateMachine();
    if (!states) return nullptr;
    for (const auto& clip : states->animationClips())
        if (clip->name() == originalClipName) return Resolve(clip);
    return nullptr;
}

// The name is checked against the innermost controller's own clips, so the name of a replacement
// clip is not accepted unless it is also used there.
void AnimatorOverrideController::Set(std::string_view originalClipName, std::shared_ptr<AnimationClip> clip) {
    if (!mController || !mController->stateMachine()) return;
    bool known = false;
    for (const auto& c : mController->stateMachine()->animationClips())
        if (c->name() == originalClipName) known = true;
    if (!known) return;
    if (clip)
        mOverrides[std::string(originalClipName)] = std::move(clip);
    else if (auto it = mOverrides.find(originalClipName); it != mOverrides.end())
        mOverrides.erase(it);
}

std::vector<std::shared_ptr<AnimationClip>> AnimatorOverrideController::animationClips() const {
    std::vector<std::shared_ptr<AnimationClip>> out;
    if (!mController || !mController->stateMachine()) return out;
    for (const auto& clip : mController->stateMachine()->animationClips()) out.push_back(Resolve(clip));
    return out;
}

const AnimatorController* AnimatorOverrideController::stateMachine() const {
    return mController ? mController->stateMachine() : nullptr;
}

// A replacement is returned as it is, not looked up again: with Walk to Run and Run to Jump, Walk
// gives Run. Clips sharing a name share the override.
std::shared_ptr<AnimationClip> AnimatorOverrideController::Resolve(const std::shared_ptr<AnimationClip>& clip) const {
    if (!clip) return nullptr;
    auto it = mOverrides.find(clip->name());
    if (it != mOverrides.end()) return it->second;
    return mController ? mController->Resolve(clip) : clip;
}

}  // namespace engine
