#pragma once
// What an animator plays: an animator controller, or an override table wrapped around one.
#include <memory>
#include <string>
#include <vector>

#include "engine/animation/AnimationClip.h"
#include "engine/base/Asset.h"

namespace engine {

class AnimatorController;

class RuntimeAnimatorController : public Asset {
public:
    // Every clip its states play, in layer and state order (a clip used twice is listed twice);
    // through an override table, with the overrides applied.
    virtual std::vector<std::shared_ptr<AnimationClip>> animationClips() const = 0;
    // The controller with the states (an override table's innermost controller).
    virtual const AnimatorController* stateMachine() const = 0;
    // The clip to play for a state's own clip, after the overrides.
    virtual std::shared_ptr<AnimationClip> Resolve(const std::shared_ptr<AnimationClip>& clip) const = 0;

protected:
    RuntimeAnimatorController() = default;
    explicit RuntimeAnimatorController(std::string name) : Asset(std::move(name)) {}
};

}  // namespace engine
