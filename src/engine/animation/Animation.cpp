/*
 * Keeps a list of named states and moves the time of the enabled ones in Update; no clip is
 * sampled here. Play enables one state and resets the others, and a state that ends or is stopped
 * goes back to time 0. The states lie in a vector, so a pointer from GetState may dangle after a
 * clip is added or removed.
 */
#include "engine/animation/Animation.h"

#include "engine/base/Time.h"

namespace engine {

void Animation::SetClip(std::shared_ptr<AnimationClip> clip) {
    mDefault = std::move(clip);
    if (mDefault && !GetClip(mDefault->name())) AddClip(mDefault, mDefault->name());
}

void Animation::AddClip(std::shared_ptr<AnimationClip> clip, std::string name) {
    for (AnimationState& s : mStates)
        if (s.name == name) {
            // A replaced clip stops and rewinds, but the state keeps its speed and wrap mode.
            s.clip = std::move(clip);
            s.time = 0;
            s.enabled = false;
            return;
        }
    AnimationState s;
    s.name = std::move(name);
    // The wrap mode has to be read before the next line moves the clip away.
    s.wrapMode = clip ? clip->wrapMode() : WrapMode::Default;
    s.clip = std::move(clip);
    mStates.push_back(std::move(s));
}

void Animation::RemoveClip(std::string_view name) {
    std::erase_if(mStates, [&](const AnimationState& s) { return s.name == name; });
}

std::shared_ptr<AnimationClip> Animation::GetClip(std::string_view name) const {
    for (const AnimationState& s : mStates)
        if (s.name == name) return s.clip;
    return nullptr;
}

AnimationState* Animation::GetState(std::string_view name) {
    for (AnimationState& s : mStates)
        if (s.name == name) return &s;
    return nullptr;
}

bool Animation::Play() {
    if (!mDefault) return false;
    // The default is matched by clip pointer, so it is also found under a name other than its own.
    for (const AnimationState& s : mStates)
        if (s.clip == mDefault) return Play(s.name);
    return false;
}

bool Animation::Play(std::string_view name) {
    AnimationState* target = GetState(name);
    if (!target || !target->clip) return false;
    for (AnimationState& s : mStates)
        if (&s != target && s.enabled) {
            s.enabled = false;
            s.time = 0;
        }
    if (!target->enabled) {
        // A stopped clip sits at 0; a time set before the call (its end, for a clip played
        // backwards) is where it starts.
        target->enabled = true;
        // Update skips a state in its start frame: one started in frame 10 first advances in frame
        // 11.
        target->startFrame = Time::frameCount();
    }
    return true;
}

void Animation::Stop() {
    for (AnimationState& s : mStates) {
        s.enabled = false;
        s.time = 0;
    }
}

void Animation::Stop(std::string_view name) {
    if (AnimationState* s = GetState(name)) {
        s->enabled = false;
        s->time = 0;
    }
}

void Animation::Rewind(std::string_view name) {
    if (AnimationState* s = GetState(name)) s->time = 0;
}

bool Animation::isPlaying() const {
    for (const AnimationState& s : mStates)
        if (s.enabled) return true;
    return false;
}

bool Animation::IsPlaying(std::string_view name) const {
    for (const AnimationState& s : mStates)
        if (s.name == name) return s.enabled;
    return false;
}

void Animation::OnEnable() {
    if (mPlayAutomatically) Play();
}

void Animation::Update() {
    const int frame = Time::frameCount();
    for (AnimationState& s : mStates) {
        if (!s.enabled || s.startFrame == frame) continue;
        s.time += Time::deltaTime() * s.speed;
        // The state's mode wins over the component's. If both are Default, the clip plays once.
        WrapMode mode = s.wrapMode != WrapMode::Default ? s.wrapMode : mWrapMode;
        const bool once = mode == WrapMode::Default || mode == WrapMode::Once;
        // With length 2, speed -1 and time set to 2 before Play, the clip stops after two seconds.
        // Without the speed test, a forward clip still at 0 would stop here too.
        if (once && s.speed < 0 && s.time <= 0) {
            s.enabled = false;
            s.time = 0;
        } else if (once && s.time >= s.length()) {
            s.enabled = false;
            s.time = 0;
        }
    }
}

}  // namespace engine
