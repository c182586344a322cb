/*
 * Feeds wind values to a curtain's shader through its material. Awake fetches the material and the
 * property ids once, and Update pushes fresh values each frame; without a material neither goes
 * further. The ids stay 0 when the material has no shader, and Update skips a property whose id is
 * 0.
 */
#include "ui/tween/CurtainMovement.h"

#include <cmath>

#include "core/Hotfix.h"
#include "engine/base/Mathf.h"
#include "engine/base/Random.h"
#include "engine/base/Time.h"
#include "engine/rendering/Renderer.h"
#include "engine/rendering/Shader.h"
#include "engine/scene/ComponentFactory.h"

namespace client {

CurtainMovement::CurtainMovement() { HOTFIX_CTOR(CurtainMovement, 0); }

void CurtainMovement::RegisterComponent() {
    HOTFIX_STATIC_VOID(CurtainMovement, RegisterComponent, 0);
    engine::ComponentFactory::Register<CurtainMovement>("CurtainMovement")
        .Field("windMain", &CurtainMovement::windMain)
        .Field("windDirBase", &CurtainMovement::windDirBase)
        .Field("windPulseMagnitude", &CurtainMovement::windPulseMagnitude)
        .Field("windPulseFrequency", &CurtainMovement::windPulseFrequency)
        .Field("windDirPulseFrequency", &CurtainMovement::windDirPulseFrequency);
}

void CurtainMovement::Awake() {
    HOTFIX_VOID(CurtainMovement, Awake, 0);
    auto* renderer = GetComponent<engine::MeshRenderer>();
    material = renderer ? renderer->material() : nullptr;
    if (!material) return;
    // The remainder folds a random value of exactly 1 back to 0.
    material->SetFloat("_TimeOffset", std::fmod(engine::Random::value(), 1.0f));  // [0, 1)
    if (material->shader()) {
        windForceId = engine::Shader::PropertyToID("_WindForce");
        windDirId = engine::Shader::PropertyToID("_WindDir");
        windDirPulseFrequencyId = engine::Shader::PropertyToID("_WindPulseFrequency");
    }
}

void CurtainMovement::Update() {
    HOTFIX_VOID(CurtainMovement, Update, 0);
    if (!material) return;
    // The noise is sampled along a line as time passes, so the force drifts without jumps: at 10
    // seconds and frequency 0.2 the sample point is 2. windPulseMagnitude scales what the noise
    // adds to windMain.
    windForce = windMain + engine::Mathf::PerlinNoise(engine::Time::time() * windPulseFrequency, 0) * windPulseMagnitude;
    windDir = windDirBase;
    if (windForceId > 0) material->SetFloat(windForceId, windForce);
    if (windDirId > 0) {
        const float length = std::sqrt(windDir.x * windDir.x + windDir.y * windDir.y + windDir.z * windDir.z);
        // Only the direction is passed on, so a longer windDirBase does not strengthen the wind. A
        // length near zero gives the zero vector instead of a division by zero.
        const engine::Vector3 n = length > 1e-5f ? windDir * (1 / length) : engine::Vector3{};
        material->SetVector(windDirId, {n.x, n.y, n.z, 0});
    }
    if (windDirPulseFrequencyId > 0) material->SetFloat(windDirPulseFrequencyId, windDirPulseFrequency);
}

}  // namespace client
