#pragma once
// Makes a particle effect swirl: each frame it turns the emitter, the particles' positions or
// their velocities about an axis (by m_RevolutionMode), then pulls every live particle toward
// m_Center and ends those that came within 0.2 of it.
#include <vector>

#include "core/Hotfix.h"
#include "engine/rendering/ParticleSystem.h"
#include "engine/scene/GameObject.h"

namespace client {

class ParticleRevolution : public engine::Behaviour {
public:
    // Any value other than Mode1 and Mode2 behaves as Mode3.
    enum class RevolutionModeEnum { Mode1 = 0, Mode2 = 1, Mode3 = 2 };

    ParticleRevolution();
    static void RegisterComponent();

    void UpdateData(float deltaTime);
    void Revolution();
    void MoveToTarget();
    void RotationEmitter();
    void RevolutionTrails();
    void RevolutionByVelocity();

    RevolutionModeEnum m_RevolutionMode = RevolutionModeEnum::Mode1;
    bool m_Mode1IsWorldAxis = false;
    engine::Vector3 m_AxisLocal;
    float m_RevolutionSpeed = 0;         // degrees per second, raised by the acceleration every frame
    float m_RevolutionAcceleration = 0;  // per second
    engine::Vector3 m_Center;            // in the particle simulation space
    float m_SpeedToCenter = 0;           // units per second
    float m_CentripetalAcceleration = 0;  // extra pull reached at the end of a particle's life

    engine::Ref<engine::ParticleSystem> _particleSys;
    std::vector<engine::Particle> _particles;  // sized once, when the component starts
    int _numParticlesAlive = 0;
    float _angleStep = 0;
    float _centripetalStep = 0;
    float _centripetalAcceleration = 0;
    engine::Vector3 _axisNormalized;

    HOTFIX_EXPOSED(ParticleRevolution);

protected:
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    bool HasParticles();
};

}  // namespace client
