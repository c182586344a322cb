#include "ui/effects/ParticleSystemController.h"

#include "core/Log.h"

namespace client {

ParticleSystemController::ParticleSystemController() { HOTFIX_CTOR(ParticleSystemController, 0); }

void ParticleSystemController::Play() {
    HOTFIX_VOID(ParticleSystemController, Play, 0);
    if (!mArray) {
        Log::LogError("mArray is NULL!!");
        return;
    }
    for (const auto& system : *mArray)
        if (system && !system->isPlaying()) system->Play();
}

}  // namespace client
