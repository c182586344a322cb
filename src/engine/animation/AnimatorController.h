#pragma once
// A controller: parameters and layers of named states, each playing a clip, with transitions
// between them. A transition may last a while (its duration). Built in code or read from a controller description
// (JSON, docs/engine.md "Animators").
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/RuntimeAnimatorController.h"

namespace engine {

enum class AnimatorControllerParameterType { Float = 1, Int = 3, Bool = 4, Trigger = 9 };

struct AnimatorControllerParameter {
    std::string name;
    AnimatorControllerParameterType type = AnimatorControllerParameterType::Float;
    float defaultFloat = 0;
    int defaultInt = 0;
    bool defaultBool = false;
};

enum class AnimatorConditionMode { If = 1, IfNot = 2, Greater = 3, Less = 4, Equals = 6, NotEqual = 7 };

struct AnimatorCondition {
    AnimatorConditionMode mode = AnimatorConditionMode::If;
    std::string parameter;
    float threshold = 0;
};

struct AnimatorStateTransition {
    std::string from;  // empty: from any state
    std::string to;
    std::vector<AnimatorCondition> conditions;
    bool hasExitTime = false;
    float exitTime = 1;  // normalized time of the source state
    // Seconds (scaled by the animator's speed) the layer stays in transition after it is taken;
    // the destination is the current state from the start.
    float duration = 0;
};

struct AnimatorStateDesc {
    std::string name;
    std::shared_ptr<AnimationClip> clip;  // none: an empty state of length 0
    float speed = 1;
    std::string tag;
};

struct AnimatorControllerLayer {
    std::string name;
    std::string defaultState;  // empty: the first state
    std::vector<AnimatorStateDesc> states;
    std::vector<AnimatorStateTransition> transitions;
};

class AnimatorController : public RuntimeAnimatorController {
public:
    static std::shared_ptr<AnimatorController> Create(std::string name);
    // Reads a controller description; a malformed one is a logged error naming `source` and the
    // field, and gives none.
    static std::shared_ptr<AnimatorController> FromJson(std::string_view json, std::string_view source);

    std::vector<AnimatorControllerParameter>& parameters() { return mParameters; }
    const std::vector<AnimatorControllerParameter>& parameters() const { return mParameters; }
    std::vector<AnimatorControllerLayer>& layers() { return mLayers; }
    const std::vector<AnimatorControllerLayer>& layers() const { return mLayers; }

    // Building in code: the layer is created when missing ("Base Layer" for the first).
    AnimatorStateDesc& AddState(std::string name, std::shared_ptr<AnimationClip> clip, int layer = 0);
    void AddParameter(std::string name, AnimatorControllerParameterType type);
    void AddTransition(AnimatorStateTransition transition, int layer = 0);

    std::vector<std::shared_ptr<AnimationClip>> animationClips() const override;
    const AnimatorController* stateMachine() const override { return this; }
    std::shared_ptr<AnimationClip> Resolve(const std::shared_ptr<AnimationClip>& clip) const override { return clip; }

private:
    explicit AnimatorController(std::string name) : RuntimeAnimatorController(std::move(name)) {}
    AnimatorControllerLayer& Layer(int index);
    std::vector<AnimatorControllerParameter> mParameters;
    std::vector<AnimatorControllerLayer> mLayers;
};

}  // namespace engine
