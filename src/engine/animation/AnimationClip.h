#pragma once
// An animation: a name, a length in seconds and how it wraps at its end. Headless: a clip has no
// curves; animators and animation components play it for its length.
#include <memory>
#include <string>

#include "engine/base/Asset.h"

namespace engine {

enum class WrapMode {
    Default = 0,  // as the player says (an animation component: Once)
    Once = 1,
    Loop = 2,
    PingPong = 4,
    ClampForever = 8,
};

class AnimationClip : public Asset {
public:
    static std::shared_ptr<AnimationClip> Create(std::string name, float length = 0,
                                                 WrapMode wrapMode = WrapMode::Default);

    float length() const { return mLength; }
    void SetLength(float seconds) { mLength = seconds < 0 ? 0 : seconds; }
    float frameRate() const { return mFrameRate; }
    void SetFrameRate(float fps) { mFrameRate = fps; }
    WrapMode wrapMode() const { return mWrapMode; }
    void SetWrapMode(WrapMode mode) { mWrapMode = mode; }
    // Whether a state playing it repeats (its loop setting).
    bool isLooping() const { return mLooping; }
    void SetLooping(bool value) { mLooping = value; }
    // A clip played by the legacy animation component (else by animators).
    bool legacy() const { return mLegacy; }
    void SetLegacy(bool value) { mLegacy = value; }

private:
    AnimationClip(std::string name, float length, WrapMode wrapMode);
    float mLength;
    float mFrameRate = 60;
    WrapMode mWrapMode;
    bool mLooping = false;
    bool mLegacy = false;
};

}  // namespace engine
