#pragma once
// A UI mask that hands its world rectangle to the materials of the particle systems below it
// ("_MinX", "_MinY", "_MaxX", "_MaxY"), whose shader hides the particles outside it.
#include "core/Hotfix.h"
#include "engine/ui/Mask.h"

namespace client {

class ParticleMask : public engine::Mask {
public:
    ParticleMask();
    static void RegisterComponent();

    // Runs when the mask starts; a mask that moves later keeps the old rectangle until run again.
    void RefreshCullMaskRange();
    void BaseProxy_Start() { engine::Mask::Start(); }

    HOTFIX_EXPOSED(ParticleMask);

protected:
    void Start() override;
};

}  // namespace client
