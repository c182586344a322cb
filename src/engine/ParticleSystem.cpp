/*
 * Runs the timing of a particle system as a small state machine. Play, Stop, Pause and Clear
 * collect their systems through Targets and change the state of each, while Update advances the
 * clock and makes the transitions that time brings. A system goes from Playing to Finishing when
 * its duration ends, or to Stopping when it is stopped, and reaches Stopped once the remaining
 * lifetime is used up.
 */
#include "engine/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/GameObject.h"
#include "engine/Time.h"

namespace engine {

float MinMaxCurve::Max() const {
    switch (mode) {
        case ParticleSystemCurveMode::Constant:
            return constant;
        case ParticleSystemCurveMode::TwoConstants:
            // The pair may be given in either order.
            return std::max(constantMin, constantMax);
        case ParticleSystemCurveMode::Curve:
        case ParticleSystemCurveMode::TwoCurves:
            break;
    }
    return curveMultiplier;
}

std::vector<ParticleSystem*> ParticleSystem::Targets(bool withChildren) {
    if (!withChildren || !gameObject()) return {this};
    // Itself first (also when its object is inactive), then the systems below.
    std::vector<ParticleSystem*> out{this};
    for (ParticleSystem* p : gameObject()->GetComponentsInChildren<ParticleSystem>(false))
        if (p != this) out.push_back(p);
    return out;
}

void ParticleSystem::Play(bool withChildren) {
    for (ParticleSystem* p : Targets(withChildren)) p->PlayOne();
}

void ParticleSystem::Stop(bool withChildren, ParticleSystemStopBehavior stopBehavior) {
    for (ParticleSystem* p : Targets(withChildren)) p->StopOne(stopBehavior);
}

void ParticleSystem::Pause(bool withChildren) {
    for (ParticleSystem* p : Targets(withChildren)) {
        // Pausing twice must not store Paused in mPausedFrom, or Play could never resume the
        // system.
        if (p->mState == State::Stopped || p->mState == State::Paused) continue;
        p->mPausedFrom = p->mState;
        p->mState = State::Paused;
    }
}

void ParticleSystem::Clear(bool withChildren) {
    for (ParticleSystem* p : Targets(withChildren)) p->ClearOne();
}

bool ParticleSystem::IsAlive(bool withChildren) const {
    // A paused system counts as alive too.
    if (mState != State::Stopped) return true;
    if (!withChildren || !gameObject()) return false;
    for (ParticleSystem* p : gameObject()->GetComponentsInChildren<ParticleSystem>(false))
        if (p->mState != State::Stopped) return true;
    return false;
}

void ParticleSystem::PlayOne() {
    // Resuming keeps the elapsed time and the remaining life, but skips the current frame like a
    // fresh start.
    if (mState == State::Paused) {
        mState = mPausedFrom;
        mStartFrame = Time::frameCount();
        return;
    }
    // A system that is Finishing or Stopping gets past this check and starts again from zero.
    if (mState == State::Playing) return;
    mState = State::Playing;
    mElapsed = 0;
    mTime = 0;
    mRemainingLife = 0;
    mEmissionBegun = false;
    mStartFrame = Time::frameCount();
}

void ParticleSystem::StopOne(ParticleSystemStopBehavior behavior) {
    State from = mState == State::Paused ? mPausedFrom : mState;
    if (from == State::Stopped) return;
    // During the start delay there are no particles to wait for, so the system stops at once.
    if (behavior == ParticleSystemStopBehavior::StopEmittingAndClear || !mEmissionBegun) {
        mState = State::Stopped;
        mTime = 0;
        return;
    }
    // The last particle may have just been born, so a full lifetime remains. When Finishing or
    // Stopping, the countdown already running is kept.
    if (from == State::Playing) mRemainingLife = main.startLifetime.Max();
    mState = State::Stopping;
}

void ParticleSystem::ClearOne() {
    if (mState == State::Finishing || mState == State::Stopping ||
        (mState == State::Paused && mPausedFrom != State::Playing)) {
        mState = State::Stopped;
        mTime = 0;
    }
}

void ParticleSystem::OnEnable() {
    if (main.playOnAwake) Play(false);
}

void ParticleSystem::OnDisable() { StopOne(ParticleSystemStopBehavior::StopEmittingAndClear); }

void ParticleSystem::Update() {
    if (mState == State::Stopped || mState == State::Paused) return;
    if (Time::frameCount() == mStartFrame) return;
    // A negative speed counts as 0, so the clock never runs backwards.
    const float dt = (main.useUnscaledTime ? Time::unscaledDeltaTime() : Time::deltaTime()) *
                     std::max(0.0f, main.simulationSpeed);
    mElapsed += dt;
    if (mState == State::Playing) {
        const float delay = std::max(0.0f, main.startDelay.Max());
        if (mElapsed < delay) return;
        mEmissionBegun = true;
        const float t = mElapsed - delay;
        const float duration = std::max(0.0f, main.duration);
        // A looping system with no duration falls through and ends, since fmod by 0 would give
        // NaN. With duration 5 and t = 11.5 the position is 1.5.
        if (main.loop && duration > 0) {
            mTime = std::fmod(t, duration);
            return;
        }
        if (t < duration) {
            mTime = t;
            return;
        }
        mTime = duration;
        mState = State::Finishing;
        // The time past the end already counts against the lifetime: duration 5, lifetime 2 and t
        // = 5.5 leave 1.5. After a long frame this can be 0 or less, and the check below stops the
        // system in the same update.
        mRemainingLife = main.startLifetime.Max() - (t - duration);
    } else {
        mRemainingLife -= dt;
    }
    if (mRemainingLife <= 0) {
        mState = State::Stopped;
        mTime = 0;
    }
}

}  // namespace engine
