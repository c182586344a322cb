#pragma once
// A particle system's timing and its main-module values. Headless: no particle is simulated; the
// system knows when it waits for its start delay, emits, lets its last particles live out their
// lifetime and stops. Its clock is the frame time (scaled, or unscaled with useUnscaledTime) x
// the simulation speed, from the frame after the one in which it started. See docs/engine.md,
// "Particle systems".
#include <vector>

#include "engine/Component.h"
#include "engine/Math.h"

namespace engine {

enum class ParticleSystemCurveMode { Constant = 0, Curve = 1, TwoCurves = 2, TwoConstants = 3 };

// A value of the main module: a constant or a pair of constants (the curve modes keep only their
// multiplier here).
struct MinMaxCurve {
    ParticleSystemCurveMode mode = ParticleSystemCurveMode::Constant;
    float constant = 0;
    float constantMin = 0;
    float constantMax = 0;
    float curveMultiplier = 1;

    MinMaxCurve() = default;
    MinMaxCurve(float value) : constant(value) {}  // NOLINT: a plain number is a constant
    MinMaxCurve(float min, float max) : mode(ParticleSystemCurveMode::TwoConstants), constantMin(min), constantMax(max) {}
    // The largest value it can take (timing uses it).
    float Max() const;
    bool operator==(const MinMaxCurve&) const = default;
};

enum class ParticleSystemScalingMode { Hierarchy = 0, Local = 1, Shape = 2 };
enum class ParticleSystemSimulationSpace { Local = 0, World = 1, Custom = 2 };
enum class ParticleSystemStopBehavior { StopEmittingAndClear = 0, StopEmitting = 1 };

struct ParticleSystemMainModule {
    float duration = 5;
    bool loop = true;
    bool prewarm = false;
    MinMaxCurve startDelay = 0;
    MinMaxCurve startLifetime = 5;
    MinMaxCurve startSpeed = 5;
    MinMaxCurve startSize = 1;
    MinMaxCurve startRotation = 0;
    MinMaxCurve gravityModifier = 0;
    Color startColor = Color::white();
    float simulationSpeed = 1;
    bool useUnscaledTime = false;
    ParticleSystemScalingMode scalingMode = ParticleSystemScalingMode::Local;
    ParticleSystemSimulationSpace simulationSpace = ParticleSystemSimulationSpace::Local;
    bool playOnAwake = true;
    int maxParticles = 1000;
};

class ParticleSystem : public Behaviour {
public:
    ParticleSystem() = default;

    ParticleSystemMainModule main;

    // withChildren: also every particle system on the active objects below this one.
    void Play(bool withChildren = true);
    void Stop(bool withChildren = true,
              ParticleSystemStopBehavior stopBehavior = ParticleSystemStopBehavior::StopEmitting);
    void Pause(bool withChildren = true);
    // Removes the particles: a system that no longer emits is stopped at once.
    void Clear(bool withChildren = true);

    // From Play until its particles are gone, unless Stop was called.
    bool isPlaying() const { return mState == State::Playing || mState == State::Finishing; }
    bool isEmitting() const { return mState == State::Playing; }
    bool isPaused() const { return mState == State::Paused; }
    bool isStopped() const { return mState == State::Stopped; }
    // Playing, paused, or with particles still alive.
    bool IsAlive(bool withChildren = true) const;
    // Position within the duration: 0 during the start delay, the duration once a system that
    // does not loop has ended its emission.
    float time() const { return mTime; }
    // Seconds of the system's clock since Play.
    float totalTime() const { return mElapsed; }

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    enum class State { Stopped, Playing, Finishing, Stopping, Paused };
    std::vector<ParticleSystem*> Targets(bool withChildren);
    void PlayOne();
    void StopOne(ParticleSystemStopBehavior behavior);
    void ClearOne();

    State mState = State::Stopped;
    State mPausedFrom = State::Stopped;
    float mElapsed = 0;
    float mTime = 0;
    float mRemainingLife = 0;
    bool mEmissionBegun = false;
    int mStartFrame = -1;
};

}  // namespace engine
