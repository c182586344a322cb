/*
 * Keeps a clock for each track and turns its movement into completion events. SetAnimation looks
 * the name up and puts a fresh track in place of the old one; Update advances the tracks in
 * ascending index order, gathers what completed, and only then calls the handlers through
 * RaiseComplete.
 */
#include "platform/skeletal/AnimationState.h"

#include <cmath>

namespace platform {

void AnimationState::SetAnimations(std::vector<SkeletonAnimation> animations) { mAnimations = std::move(animations); }

const SkeletonAnimation* AnimationState::Find(const std::string& name) const {
    for (const SkeletonAnimation& a : mAnimations)
        if (a.name == name) return &a;
    return nullptr;
}

bool AnimationState::SetAnimation(int track, const std::string& name, bool loop) {
    const SkeletonAnimation* animation = Find(name);
    if (!animation) return false;
    // The track holds its own copy of the animation, so a later SetAnimations does not disturb
    // what is playing. Whatever played here before is replaced without a completion.
    mTracks[track] = Track{*animation, loop, 0, false};
    return true;
}

void AnimationState::ClearTrack(int track) { mTracks.erase(track); }

std::string AnimationState::CurrentAnimation(int track) const {
    auto it = mTracks.find(track);
    return it == mTracks.end() ? std::string() : it->second.animation.name;
}

float AnimationState::TrackTime(int track) const {
    auto it = mTracks.find(track);
    return it == mTracks.end() ? 0 : it->second.time;
}

int AnimationState::AddComplete(CompleteHandler handler) {
    const int handle = mNextHandle++;
    mHandlers.emplace_back(handle, std::move(handler));
    return handle;
}

void AnimationState::RemoveComplete(int handle) {
    for (auto it = mHandlers.begin(); it != mHandlers.end(); ++it)
        if (it->first == handle) {
            mHandlers.erase(it);
            return;
        }
}

void AnimationState::RaiseComplete(const std::string& name, int track) {
    // A copy: handlers may add or remove handlers.
    const std::vector<std::pair<int, CompleteHandler>> handlers = mHandlers;
    for (const auto& [handle, handler] : handlers)
        if (handler) handler(name, track);
}

void AnimationState::Update(float deltaTime) {
    if (deltaTime <= 0) return;
    // The completions of this step, raised after every track has moved.
    std::vector<std::pair<std::string, int>> completed;
    for (auto& [index, track] : mTracks) {
        const float before = track.time;
        track.time += deltaTime;
        const float duration = track.animation.duration;
        if (duration <= 0) {
            // A pose without time completes at once, every step while it loops.
            if (track.loop || !track.completed) completed.emplace_back(track.animation.name, index);
            track.completed = true;
            continue;
        }
        if (track.loop) {
            // The time of a looping track is not wrapped, so the passes are the whole durations
            // crossed in this step. With a duration of 2, a step from 1.5 to 4.5 gives floor(2.25)
            // - floor(0.75) = 2 completions.
            const auto passes = static_cast<long>(std::floor(track.time / duration)) -
                                static_cast<long>(std::floor(before / duration));
            for (long i = 0; i < passes; ++i) completed.emplace_back(track.animation.name, index);
        } else if (!track.completed && track.time >= duration) {
            track.completed = true;
            track.time = duration;
            completed.emplace_back(track.animation.name, index);
        } else if (track.completed) {
            // The step was already added above; setting the time back to the duration holds the
            // last pose.
            track.time = duration;
        }
    }
    // Raised outside the loop over mTracks because a handler may call SetAnimation or ClearTrack,
    // which change that map. Completions already gathered are still raised after such a change.
    for (const auto& [name, index] : completed) RaiseComplete(name, index);
}

}  // namespace platform
