#pragma once
// An override table around a controller: for each clip name of the controller, the clip to play
// instead (none: the controller's own clip).
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/RuntimeAnimatorController.h"

namespace engine {

class AnimatorOverrideController : public RuntimeAnimatorController {
public:
    static std::shared_ptr<AnimatorOverrideController> Create(std::shared_ptr<RuntimeAnimatorController> controller);

    const std::shared_ptr<RuntimeAnimatorController>& runtimeAnimatorController() const { return mController; }
    // A new controller drops the overrides.
    void SetRuntimeAnimatorController(std::shared_ptr<RuntimeAnimatorController> controller);

    // The clip played for the controller's clip of that name: the override, else the original;
    // none when the controller has no clip of that name.
    std::shared_ptr<AnimationClip> Get(std::string_view originalClipName) const;
    // Sets (none: clears) the override of the controller's clip of that name; a name the
    // controller does not use is ignored.
    void Set(std::string_view originalClipName, std::shared_ptr<AnimationClip> clip);
    int overridesCount() const { return static_cast<int>(mOverrides.size()); }

    std::vector<std::shared_ptr<AnimationClip>> animationClips() const override;
    const AnimatorController* stateMachine() const override;
    std::shared_ptr<AnimationClip> Resolve(const std::shared_ptr<AnimationClip>& clip) const override;

private:
    explicit AnimatorOverrideController(std::shared_ptr<RuntimeAnimatorController> controller);
    std::shared_ptr<RuntimeAnimatorController> mController;
    std::map<std::string, std::shared_ptr<AnimationClip>, std::less<>> mOverrides;
};

}  // namespace engine
