#pragma once
// Sways a curtain mesh: every frame its material gets a wind force that pulses with smooth noise
// and a wind direction; each curtain starts at a random moment of the sway.
#include <memory>

#include "engine/rendering/Material.h"
#include "engine/scene/GameObject.h"

namespace client {

class CurtainMovement : public engine::Behaviour {
public:
    CurtainMovement();
    static void RegisterComponent();

    float windMain = 0.5f;
    engine::Vector3 windDirBase{-1, 0, 0};
    float windPulseMagnitude = 1;
    float windPulseFrequency = 0.2f;
    float windForce = 0;
    engine::Vector3 windDir;
    float windDirPulseFrequency = 1;
    std::shared_ptr<engine::Material> material;
    int windForceId = 0;
    int windDirId = 0;
    int windDirPulseFrequencyId = 0;

protected:
    void Awake() override;
    void Update() override;
};

}  // namespace client
