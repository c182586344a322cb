/*
 * Turns a particle effect about an axis each frame and draws its particles in to a centre. Update
 * fixes the order: UpdateData makes this frame's steps from the rates, Revolution spends the angle
 * step as the mode asks, and MoveToTarget spends the pull. The per-particle passes share one
 * buffer: each reads the live particles into it, changes them and writes the same number back.
 * Start must have sized that buffer, or HasParticles stops both the turning and the pull.
 */
#include "ui/effects/ParticleRevolution.h"

#include <cmath>

#include "engine/base/Time.h"
#include "engine/scene/ComponentFactory.h"

namespace client {

ParticleRevolution::ParticleRevolution() { HOTFIX_CTOR(ParticleRevolution, 0); }

void ParticleRevolution::RegisterComponent() {
    HOTFIX_STATIC_VOID(ParticleRevolution, RegisterComponent, 0);
    engine::ComponentFactory::RegisterEnum<RevolutionModeEnum>(
        {{"Mode1", RevolutionModeEnum::Mode1}, {"Mode2", RevolutionModeEnum::Mode2}, {"Mode3", RevolutionModeEnum::Mode3}});
    engine::ComponentFactory::Register<ParticleRevolution>("ParticleRevolution")
        .Field("m_RevolutionMode", &ParticleRevolution::m_RevolutionMode)
        .Field("m_Mode1IsWorldAxis", &ParticleRevolution::m_Mode1IsWorldAxis)
        .Field("m_AxisLocal", &ParticleRevolution::m_AxisLocal)
        .Field("m_RevolutionSpeed", &ParticleRevolution::m_RevolutionSpeed)
        .Field("m_RevolutionAcceleration", &ParticleRevolution::m_RevolutionAcceleration)
        .Field("m_Center", &ParticleRevolution::m_Center)
        .Field("m_SpeedToCenter", &ParticleRevolution::m_SpeedToCenter)
        .Field("m_CentripetalAcceleration", &ParticleRevolution::m_CentripetalAcceleration);
}

void ParticleRevolution::Start() {
    HOTFIX_VOID(ParticleRevolution, Start, 0);
    _particleSys = gameObject()->GetComponent<engine::ParticleSystem>();
    // The maximum is cut off at 0 before the cast, since a negative count would become a huge
    // size_t. With a maximum of 0 the buffer stays empty, and then even Mode1, which reads no
    // particle, does not turn.
    if (_particleSys) _particles.assign(static_cast<size_t>(std::max(0, _particleSys->main.maxParticles)), {});
}

void ParticleRevolution::Update() {
    HOTFIX_VOID(ParticleRevolution, Update, 0);
    UpdateData(engine::Time::deltaTime());
    Revolution();
    MoveToTarget();
}

void ParticleRevolution::OnDestroy() {
    HOTFIX_VOID(ParticleRevolution, OnDestroy, 0);
    _particleSys = nullptr;
    _particles.clear();
    _particles.shrink_to_fit();
}

bool ParticleRevolution::HasParticles() {
    HOTFIX_FN(ParticleRevolution, HasParticles, 0);
    return _particleSys && !_particles.empty();
}

void ParticleRevolution::UpdateData(float deltaTime) {
    HOTFIX_VOID(ParticleRevolution, UpdateData, 0, deltaTime);
    // The speed rises before the step is taken, so the new speed counts in the same frame: speed
    // 90, acceleration 10 and 0.1 seconds give speed 91 and a step of 9.1 degrees.
    m_RevolutionSpeed += m_RevolutionAcceleration * deltaTime;
    _angleStep = m_RevolutionSpeed * deltaTime;
    _centripetalStep = m_SpeedToCenter * deltaTime;
    _centripetalAcceleration = m_CentripetalAcceleration * deltaTime;
    // Normalized again each frame, so a change to m_AxisLocal takes effect at the next update.
    _axisNormalized = m_AxisLocal.normalized();
}

void ParticleRevolution::Revolution() {
    HOTFIX_VOID(ParticleRevolution, Revolution, 0);
    if (!HasParticles()) return;
    switch (m_RevolutionMode) {
        case RevolutionModeEnum::Mode1:
            RotationEmitter();
            break;
        case RevolutionModeEnum::Mode2:
            RevolutionTrails();
            break;
        default:
            RevolutionByVelocity();
            break;
    }
}

void ParticleRevolution::RotationEmitter() {
    HOTFIX_VOID(ParticleRevolution, RotationEmitter, 0);
    const engine::Quaternion q = engine::Quaternion::AngleAxis(_angleStep, _axisNormalized);
    engine::Transform* t = transform();
    // The order of the product picks the axis: the step on the left turns about a world axis, the
    // step on the right about the emitter's own axis.
    if (m_Mode1IsWorldAxis)
        t->SetRotation(q * t->rotation());
    else
        t->SetLocalRotation(t->localRotation() * q);
}

void ParticleRevolution::RevolutionTrails() {
    HOTFIX_VOID(ParticleRevolution, RevolutionTrails, 0);
    if (!HasParticles()) return;
    _numParticlesAlive = _particleSys->GetParticles(_particles);
    // A pure rotation: the position turns about the origin of the simulation space.
    const engine::Quaternion q = engine::Quaternion::AngleAxis(_angleStep, _axisNormalized);
    for (int i = 0; i < _numParticlesAlive; ++i) _particles[i].position = q * _particles[i].position;
    _particleSys->SetParticles(_particles, _numParticlesAlive);
}

void ParticleRevolution::RevolutionByVelocity() {
    HOTFIX_VOID(ParticleRevolution, RevolutionByVelocity, 0);
    if (!HasParticles()) return;
    _numParticlesAlive = _particleSys->GetParticles(_particles);
    for (int i = 0; i < _numParticlesAlive; ++i) {
        engine::Particle& p = _particles[i];
        // Replaces the velocity the particle had. The cross product is at right angles to the axis
        // and grows with the distance from it: offset (1, 0, 0), axis (0, 0, 1) and step 9.1 give
        // (0, -9.1, 0).
        p.velocity = engine::Vector3::Cross(p.position - m_Center, _axisNormalized) * _angleStep;
    }
    _particleSys->SetParticles(_particles, _numParticlesAlive);
}

void ParticleRevolution::MoveToTarget() {
    HOTFIX_VOID(ParticleRevolution, MoveToTarget, 0);
    if (!HasParticles()) return;
    // Read again because Mode2 and Mode3 have just written their changes back; the pull starts
    // from those.
    _numParticlesAlive = _particleSys->GetParticles(_particles);
    for (int i = 0; i < _numParticlesAlive; ++i) {
        engine::Particle& p = _particles[i];
        const engine::Vector3 d = m_Center - p.position;
        const double length = std::sqrt(static_cast<double>(d.x) * d.x + static_cast<double>(d.y) * d.y +
                                        static_cast<double>(d.z) * d.z);
        // An arrived particle is ended and not moved, which also keeps a near-zero direction from
        // being normalized below.
        if (length < 0.2) {
            p.remainingLifetime = 0;
            continue;
        }
        // A particle without a start lifetime has no life ratio: it is pulled at the full rate.
        const float lived = p.startLifetime > 0 ? 1 - p.remainingLifetime / p.startLifetime : 1;
        // The extra pull grows with the share of life used: with steps 0.2 and 0.4 and 1 of 4
        // seconds left, lived is 0.75 and the particle moves 0.2 + 0.3 = 0.5.
        const float step = _centripetalStep + _centripetalAcceleration * lived;
        p.position = p.position + d.normalized() * step;
    }
    _particleSys->SetParticles(_particles, _numParticlesAlive);
}

HOTFIX_EXPOSE(ParticleRevolution, m_RevolutionSpeed, m_RevolutionAcceleration, m_Center, m_SpeedToCenter,
              m_CentripetalAcceleration, UpdateData, Revolution, MoveToTarget);

}  // namespace client
