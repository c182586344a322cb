/*
 * Creates clips as shared pointers, with a negative length raised to 0 and the looping flag
 * derived once from the wrap mode, so a later SetWrapMode leaves that flag as it is.
 */
#include "engine/animation/AnimationClip.h"

namespace engine {

AnimationClip::AnimationClip(std::string name, float length, WrapMode wrapMode)
    : Asset(std::move(name)), mLength(length < 0 ? 0 : length), mWrapMode(wrapMode),
      mLooping(wrapMode == WrapMode::Loop || wrapMode == WrapMode::PingPong) {}

std::shared_ptr<AnimationClip> AnimationClip::Create(std::string name, float length, WrapMode wrapMode) {
    return std::shared_ptr<AnimationClip>(new AnimationClip(std::move(name), length, wrapMode));
}

}  // namespace engine
