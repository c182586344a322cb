#pragma once
// The controller on the root of a particle effect. Stand-in (docs/stand-ins.md): only the list of
// the effect's particle systems and Play; no scaling.
#include <optional>
#include <vector>

#include "core/Hotfix.h"
#include "engine/GameObject.h"
#include "engine/ParticleSystem.h"

namespace client {

class ParticleSystemController : public engine::Behaviour {
public:
    ParticleSystemController();
    // Starts every particle system of the list that is not playing; no list logs "mArray is NULL!!".
    void Play();

    // None until the effect's systems are listed.
    std::optional<std::vector<engine::Ref<engine::ParticleSystem>>> mArray;
};

}  // namespace client
