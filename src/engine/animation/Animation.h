#pragma once
// The legacy animation component: named clips, one playing at a time. A playing clip's time
// advances with the scaled frame time x its speed, from the frame after the one in which it
// started. A clip that wraps Once (also Default) stops at its end (at its start when its speed is
// negative); Loop and PingPong go on; ClampForever stays playing at its end.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/AnimationClip.h"
#include "engine/scene/Component.h"

namespace engine {

enum class AnimationCullingType { AlwaysAnimate = 0, BasedOnRenderers = 1 };

struct AnimationState {
    std::string name;
    std::shared_ptr<AnimationClip> clip;
    float time = 0;
    float speed = 1;
    WrapMode wrapMode = WrapMode::Default;
    bool enabled = false;  // playing
    int startFrame = -1;
    float length() const { return clip ? clip->length() : 0.0f; }
    float normalizedTime() const { return length() > 0 ? time / length() : 0.0f; }
};

class Animation : public Behaviour {
public:
    Animation() = default;

    // The clip played by Play() and, with playAutomatically, when the component is enabled.
    const std::shared_ptr<AnimationClip>& clip() const { return mDefault; }
    void SetClip(std::shared_ptr<AnimationClip> clip);
    bool playAutomatically() const { return mPlayAutomatically; }
    void SetPlayAutomatically(bool value) { mPlayAutomatically = value; }
    WrapMode wrapMode() const { return mWrapMode; }
    void SetWrapMode(WrapMode mode) { mWrapMode = mode; }
    AnimationCullingType cullingType() const { return mCullingType; }
    void SetCullingType(AnimationCullingType type) { mCullingType = type; }

    // Adds (or replaces) the clip under `name`.
    void AddClip(std::shared_ptr<AnimationClip> clip, std::string name);
    void RemoveClip(std::string_view name);
    std::shared_ptr<AnimationClip> GetClip(std::string_view name) const;
    int GetClipCount() const { return static_cast<int>(mStates.size()); }
    // The clips in the order they were added.
    std::vector<std::shared_ptr<AnimationClip>> clips() const {
        std::vector<std::shared_ptr<AnimationClip>> out;
        for (const AnimationState& s : mStates) out.push_back(s.clip);
        return out;
    }
    // The state of a named clip, or none.
    AnimationState* GetState(std::string_view name);

    // Plays the default clip / the named clip and stops every other; a clip already playing goes
    // on where it is, a stopped one starts at its state's time (0 unless set before the call).
    // False when there is no such clip.
    bool Play();
    bool Play(std::string_view name);
    void Stop();
    void Stop(std::string_view name);
    void Rewind(std::string_view name);
    bool isPlaying() const;
    bool IsPlaying(std::string_view name) const;

protected:
    void OnEnable() override;
    void Update() override;

private:
    std::shared_ptr<AnimationClip> mDefault;
    std::vector<AnimationState> mStates;
    bool mPlayAutomatically = true;
    WrapMode mWrapMode = WrapMode::Default;
    AnimationCullingType mCullingType = AnimationCullingType::BasedOnRenderers;
};

}  // namespace engine
