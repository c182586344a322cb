#pragma once
// The screen of the lobby's TV: on start it shows a 2D character model rendered into a texture of
// its own (1027 x 768, model asset 465) as the main texture of its mesh's material.
#include <cstdint>

#include "engine/scene/Component.h"

namespace client {

class TVComp : public engine::Behaviour {
public:
    static constexpr int kTextureWidth = 1027;
    static constexpr int kTextureHeight = 768;
    static constexpr uint32_t kModelAsset = 465;

    TVComp();
    static void RegisterComponent();

protected:
    void Start() override;
};

}  // namespace client
