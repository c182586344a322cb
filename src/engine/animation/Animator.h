#pragma once
// Plays the states of a controller, one current state per layer. Headless: no property is
// animated; a state's time advances with the frame time (scaled, or unscaled with
// AnimatorUpdateMode::UnscaledTime) x the animator's speed x the state's speed, from the frame
// after the one in which it was entered. Normalized time is time / the length of the state's
// clip (after the overrides) and grows past 1 whether the clip loops or not; a state of length
// 0 reads 0 until time has passed in it, then 1. Transitions are checked once per layer and frame
// after the time step; one with a duration enters its destination at once and keeps the layer in
// transition for that long, no other transition being taken meanwhile. See docs/engine.md,
// "Animators".
#include <cstdint>
#include <limits>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/AnimatorController.h"
#include "engine/scene/Component.h"

namespace engine {

enum class AnimatorUpdateMode { Normal = 0, AnimatePhysics = 1, UnscaledTime = 2 };
enum class AnimatorCullingMode { AlwaysAnimate = 0, CullUpdateTransforms = 1, CullCompletely = 2 };

struct AnimatorStateInfo {
    int fullPathHash = 0;   // hash of "<layer name>.<state name>"
    int shortNameHash = 0;  // hash of the state name
    int tagHash = 0;
    std::string name;       // the state name ("" when there is no state)
    std::string fullPath;
    float normalizedTime = 0;
    float length = 0;
    float speed = 1;
    float speedMultiplier = 1;
    bool loop = false;
    // The state name or its full path.
    bool IsName(std::string_view n) const { return !name.empty() && (n == name || n == fullPath); }
    bool IsTag(std::string_view t) const;
};

struct AnimatorClipInfo {
    std::shared_ptr<AnimationClip> clip;
    float weight = 1;
};

class Animator : public Behaviour {
public:
    Animator() = default;

    // A 32-bit hash of a name (FNV-1a), as state and parameter hashes use.
    static int StringToHash(std::string_view name);

    const std::shared_ptr<RuntimeAnimatorController>& runtimeAnimatorController() const { return mController; }
    // A new controller rebinds the animator (every layer to its default state, parameters to their
    // defaults).
    void SetRuntimeAnimatorController(std::shared_ptr<RuntimeAnimatorController> controller);

    float speed() const { return mSpeed; }
    void SetSpeed(float value) { mSpeed = value; }
    AnimatorUpdateMode updateMode() const { return mUpdateMode; }
    void SetUpdateMode(AnimatorUpdateMode mode) { mUpdateMode = mode; }
    AnimatorCullingMode cullingMode() const { return mCullingMode; }
    void SetCullingMode(AnimatorCullingMode mode) { mCullingMode = mode; }
    // Keep the states when the animator is disabled; otherwise enabling rebinds it.
    bool keepAnimatorStateOnDisable() const { return mKeepStateOnDisable; }
    void SetKeepAnimatorStateOnDisable(bool value) { mKeepStateOnDisable = value; }

    int layerCount() const;
    std::string GetLayerName(int layer) const;
    int GetLayerIndex(std::string_view name) const;
    bool HasState(int layer, int stateHash) const;

    // Enters the state (by name or full path; layer -1: the first layer that has it) at
    // normalizedTime; the default, -infinity, goes on where the state is when it is already the
    // current one, and starts at 0 otherwise. An unknown state is a logged warning.
    void Play(std::string_view stateName, int layer = -1,
              float normalizedTime = -std::numeric_limits<float>::infinity());
    void Play(int stateHash, int layer = -1, float normalizedTime = -std::numeric_limits<float>::infinity());
    // Every layer to its default state at time 0, parameters to their defaults, triggers off.
    void Rebind();

    AnimatorStateInfo GetCurrentAnimatorStateInfo(int layer) const;
    std::vector<AnimatorClipInfo> GetCurrentAnimatorClipInfo(int layer) const;
    // True while a transition with a duration is running on the layer.
    bool IsInTransition(int layer) const;

    // Playback of a recording: while on, states do not advance.
    void StartPlayback() { mPlayback = true; }
    void StopPlayback() { mPlayback = false; }
    bool isInPlayback() const { return mPlayback; }

    // Parameters. An unknown name (or one of another type) is a logged warning and changes
    // nothing; reading it gives 0 / false.
    void SetTrigger(std::string_view name);
    void ResetTrigger(std::string_view name);
    void SetBool(std::string_view name, bool value);
    bool GetBool(std::string_view name) const;
    void SetInteger(std::string_view name, int value);
    int GetInteger(std::string_view name) const;
    void SetFloat(std::string_view name, float value);
    float GetFloat(std::string_view name) const;
    // A trigger set and not yet used by a transition.
    bool IsTriggerSet(std::string_view name) const;

    // Steps every layer by `seconds` at once (as a frame would, without the frame-start rule).
    void StepTime(float seconds);

protected:
    void OnEnable() override;
    void Update() override;

private:
    struct LayerState {
        int state = -1;  // index into the layer's states
        float time = 0;  // seconds in the state
        int enteredFrame = -1;
        float transitionLeft = 0;  // seconds of the running transition
    };
    struct Param {
        AnimatorControllerParameterType type;
        float f = 0;
        int i = 0;
        bool b = false;
    };
    const AnimatorController* Machine() const { return mController ? mController->stateMachine() : nullptr; }
    float StateLength(const AnimatorStateDesc& s) const;
    float Normalized(int layer) const;
    void Enter(int layer, int state, float normalizedTime, float transition = 0);
    bool Holds(const AnimatorStateTransition& t, int layer) const;
    void Advance(float seconds, bool frameRule);
    Param* FindParam(std::string_view name, AnimatorControllerParameterType type, const char* op);
    const Param* FindParam(std::string_view name, AnimatorControllerParameterType type, const char* op) const;

    std::shared_ptr<RuntimeAnimatorController> mController;
    std::vector<LayerState> mLayers;
    std::map<std::string, Param, std::less<>> mParams;
    float mSpeed = 1;
    AnimatorUpdateMode mUpdateMode = AnimatorUpdateMode::Normal;
    AnimatorCullingMode mCullingMode = AnimatorCullingMode::AlwaysAnimate;
    bool mKeepStateOnDisable = false;
    bool mPlayback = false;
};

}  // namespace engine
