/*
 * Runs the play state machine of a particle system and ages its particles. Play, Stop, Pause and
 * Clear gather their targets and apply the same step to each one, while Update does the per-frame
 * work: particles first, then the clock, then the change of state. The normal path is Stopped,
 * Playing, Finishing, Stopped, with Stopping in place of Finishing after a Stop. The state follows
 * timing values rather than the particle list, so a stopped system can still hold particles.
 */
#include "engine/rendering/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/base/Time.h"
#include "engine/scene/GameObject.h"

namespace engine {

// Curves are not sampled: the multiplier stands for the peak, which fits curves whose values lie
// in 0..1.
float MinMaxCurve::Max() const {
    switch (mode) {
        case ParticleSystemCurveMode::Constant:
            return constant;
        case ParticleSystemCurveMode::TwoConstants:
            return std::max(constantMin, constantMax);
        case ParticleSystemCurveMode::Curve:
        case ParticleSystemCurveMode::TwoCurves:
            break;
    }
    return curveMultiplier;
}

float MinMaxCurve::Evaluate(float time, float lerp) const {
    switch (mode) {
        case ParticleSystemCurveMode::Constant:
            return constant;
        case ParticleSystemCurveMode::TwoConstants:
            return constantMin + (constantMax - constantMin) * lerp;
        case ParticleSystemCurveMode::Curve:
            return curveMax.Evaluate(time) * curveMultiplier;
        case ParticleSystemCurveMode::TwoCurves: {
            const float lo = curveMin.Evaluate(time);
            return (lo + (curveMax.Evaluate(time) - lo) * lerp) * curveMultiplier;
        }
    }
    return 0;
}

bool ParticleSystem::Emit(const Particle& particle) {
    // A negative maxParticles counts as 0. The state is not looked at, so a stopped system accepts
    // particles too.
    if (particle.remainingLifetime <= 0 || particleCount() >= std::max(0, main.maxParticles)) return false;
    mParticles.push_back(particle);
    return true;
}

int ParticleSystem::GetParticles(std::vector<Particle>& particles) const {
    // The buffer is never resized: the caller sizes it first, and entries past the returned count
    // keep their old contents.
    const size_t n = std::min(particles.size(), mParticles.size());
    std::copy_n(mParticles.begin(), n, particles.begin());
    return static_cast<int>(n);
}

void ParticleSystem::SetParticles(const std::vector<Particle>& particles, int size) {
    const size_t cap = static_cast<size_t>(std::max(0, main.maxParticles));
    // The smallest limit wins: size 10, a buffer of 8 and a cap of 5 read 5 entries. Dead entries
    // among those are dropped, not replaced by later ones.
    const size_t n = std::min({static_cast<size_t>(std::max(0, size)), particles.size(), cap});
    mParticles.clear();
    for (size_t i = 0; i < n; ++i)
        if (particles[i].remainingLifetime > 0) mParticles.push_back(particles[i]);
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
        // Pausing twice must not store Paused in mPausedFrom, or Play could no longer resume.
        if (p->mState == State::Stopped || p->mState == State::Paused) continue;
        p->mPausedFrom = p->mState;
        p->mState = State::Paused;
    }
}

void ParticleSystem::Clear(bool withChildren) {
    for (ParticleSystem* p : Targets(withChildren)) p->ClearOne();
}

bool ParticleSystem::IsAlive(bool withChildren) const {
    if (mState != State::Stopped) return true;
    if (!withChildren || !gameObject()) return false;
    for (ParticleSystem* p : gameObject()->GetComponentsInChildren<ParticleSystem>(false))
        if (p->mState != State::Stopped) return true;
    return false;
}

void ParticleSystem::PlayOne() {
    // Resuming keeps the clock, but the start frame is renewed so that this frame's delta is not
    // added to it.
    if (mState == State::Paused) {
        mState = mPausedFrom;
        mStartFrame = Time::frameCount();
        return;
    }
    if (mState == State::Playing) return;
    // Also reached from Finishing or Stopping: the clock restarts and the particles already there
    // stay.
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
    // Before the start delay is over there is no lifetime to wait for, so the system stops at
    // once.
    if (behavior == ParticleSystemStopBehavior::StopEmittingAndClear || !mEmissionBegun) {
        if (behavior == ParticleSystemStopBehavior::StopEmittingAndClear) mParticles.clear();
        mState = State::Stopped;
        mTime = 0;
        return;
    }
    // From Finishing the countdown already runs and is kept: with 2 seconds left, Stop does not
    // extend it to a full lifetime.
    if (from == State::Playing) mRemainingLife = main.startLifetime.Max();
    mState = State::Stopping;
}

void ParticleSystem::ClearOne() {
    mParticles.clear();
    // A playing system, or one paused while playing, carries on emitting after a clear.
    if (mState == State::Finishing || mState == State::Stopping ||
        (mState == State::Paused && mPausedFrom != State::Playing)) {
        mState = State::Stopped;
        mTime = 0;
    }
}

void ParticleSystem::OnEnable() {
    if (main.playOnAwake) Play(false);
}

void ParticleSystem::OnDisable() {
    StopOne(ParticleSystemStopBehavior::StopEmittingAndClear);
    // StopOne returns early for a stopped system, so particles emitted into one are removed here.
    mParticles.clear();
}

void ParticleSystem::Update() {
    if (mState == State::Paused) return;
    const float dt = (main.useUnscaledTime ? Time::unscaledDeltaTime() : Time::deltaTime()) *
                     std::max(0.0f, main.simulationSpeed);
    if (!mParticles.empty()) {
        std::erase_if(mParticles, [dt](Particle& p) {
            p.remainingLifetime -= dt;
            p.position = p.position + p.velocity * dt;
            return p.remainingLifetime <= 0;
        });
    }
    // Comes after the ageing, so that particles of a stopped system still move and expire.
    if (mState == State::Stopped) return;
    if (Time::frameCount() == mStartFrame) return;
    mElapsed += dt;
    if (mState == State::Playing) {
        const float delay = std::max(0.0f, main.startDelay.Max());
        if (mElapsed < delay) return;
        mEmissionBegun = true;
        // With delay 1, duration 5 and 7.5 elapsed, t is 6.5: a looping system shows time 1.5.
        // Without loop, emission ended 1.5 seconds ago, so a lifetime of 5 leaves 3.5.
        const float t = mElapsed - delay;
        const float duration = std::max(0.0f, main.duration);
        // A zero duration cannot loop, as fmod by 0 gives NaN; it goes straight on to Finishing.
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
        mRemainingLife = main.startLifetime.Max() - (t - duration);
    } else {
        mRemainingLife -= dt;
    }
    // Checked for both branches: one long frame can take a system from Playing to Stopped.
    if (mRemainingLife <= 0) {
        mState = State::Stopped;
        mTime = 0;
    }
}

}  // namespace engine
