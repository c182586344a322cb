#pragma once
// A particle system's timing, its module values and its live particles. Headless: nothing is
// emitted by rate; the system knows when it waits for its start delay, emits, lets its last
// particles live out their lifetime and stops. Its clock is the frame time (scaled, or unscaled
// with useUnscaledTime) x the simulation speed, from the frame after the one in which it started.
// Particles exist when code emits them (Emit, SetParticles); each frame they age and move by their
// velocity. See docs/engine.md, "Particle systems".
#include <vector>

#include "engine/animation/AnimationCurve.h"
#include "engine/base/Math.h"
#include "engine/scene/Component.h"

namespace engine {

enum class ParticleSystemCurveMode { Constant = 0, Curve = 1, TwoCurves = 2, TwoConstants = 3 };

// A value of a module: a constant, a pair of constants, a curve times a multiplier, or a pair of
// curves times a multiplier (a random pick between them per particle).
struct MinMaxCurve {
    ParticleSystemCurveMode mode = ParticleSystemCurveMode::Constant;
    float constant = 0;
    float constantMin = 0;
    float constantMax = 0;
    float curveMultiplier = 1;
    AnimationCurve curveMin;
    AnimationCurve curveMax;

    MinMaxCurve() = default;
    MinMaxCurve(float value) : constant(value) {}  // NOLINT: a plain number is a constant
    MinMaxCurve(float min, float max) : mode(ParticleSystemCurveMode::TwoConstants), constantMin(min), constantMax(max) {}
    MinMaxCurve(float multiplier, AnimationCurve curve)
        : mode(ParticleSystemCurveMode::Curve), curveMultiplier(multiplier), curveMax(std::move(curve)) {}
    MinMaxCurve(float multiplier, AnimationCurve min, AnimationCurve max)
        : mode(ParticleSystemCurveMode::TwoCurves),
          curveMultiplier(multiplier),
          curveMin(std::move(min)),
          curveMax(std::move(max)) {}
    // The curve of the one-curve mode (the upper curve of two).
    const AnimationCurve& curve() const { return curveMax; }
    // The value at a point of a particle's life (0..1); lerp picks between the two bounds.
    float Evaluate(float time, float lerp = 1) const;
    // The largest value it can take (timing uses it).
    float Max() const;
    bool operator==(const MinMaxCurve&) const = default;
};

// One live particle.
struct Particle {
    Vector3 position{};
    Vector3 velocity{};
    float remainingLifetime = 0;  // seconds; the particle ends at 0 or less
    float startLifetime = 0;
    float startSize = 1;
    float rotation = 0;  // degrees
    Color startColor = Color::white();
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

struct ParticleSystemEmissionModule {
    bool enabled = true;
    MinMaxCurve rateOverTime = 10;
    MinMaxCurve rateOverDistance = 0;
};

struct ParticleSystemSizeOverLifetimeModule {
    bool enabled = false;
    bool separateAxes = false;
    MinMaxCurve size = 1;  // also the x axis's value when the axes are separate
    MinMaxCurve x = 1;
    MinMaxCurve y = 1;
    MinMaxCurve z = 1;
};

struct ParticleSystemVelocityOverLifetimeModule {
    bool enabled = false;
    MinMaxCurve x = 0;
    MinMaxCurve y = 0;
    MinMaxCurve z = 0;
};

struct ParticleSystemLimitVelocityOverLifetimeModule {
    bool enabled = false;
    MinMaxCurve limit = 1;
    float dampen = 0;
};

struct ParticleSystemTextureSheetAnimationModule {
    bool enabled = false;
    int numTilesX = 1;
    int numTilesY = 1;
};

class ParticleSystem : public Behaviour {
public:
    ParticleSystem() = default;

    ParticleSystemMainModule main;
    ParticleSystemEmissionModule emission;
    ParticleSystemSizeOverLifetimeModule sizeOverLifetime;
    ParticleSystemVelocityOverLifetimeModule velocityOverLifetime;
    ParticleSystemLimitVelocityOverLifetimeModule limitVelocityOverLifetime;
    ParticleSystemTextureSheetAnimationModule textureSheetAnimation;

    // Live particles. Emit adds one (refused past main.maxParticles); GetParticles copies at most
    // particles.size() of them into the buffer and gives how many; SetParticles replaces them with
    // the first `size` of the buffer, dropping those whose remaining lifetime is 0 or less. None of
    // the three allocates once the system has held that many.
    int particleCount() const { return static_cast<int>(mParticles.size()); }
    bool Emit(const Particle& particle);
    int GetParticles(std::vector<Particle>& particles) const;
    void SetParticles(const std::vector<Particle>& particles, int size);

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
    std::vector<Particle> mParticles;
};

}  // namespace engine
