#pragma once
// The renderer of a particle system, with its render mode.
#include "engine/rendering/Renderer.h"

namespace engine {

enum class ParticleSystemRenderMode {
    Billboard = 0,
    Stretch = 1,
    HorizontalBillboard = 2,
    VerticalBillboard = 3,
    Mesh = 4,
    None = 5,
};

class ParticleSystemRenderer : public Renderer {
public:
    ParticleSystemRenderer() = default;
    ParticleSystemRenderMode renderMode = ParticleSystemRenderMode::Billboard;
};

}  // namespace engine
