#pragma once
// The background picture a scene names for the views that read it.
#include <memory>

#include "engine/rendering/Texture.h"
#include "engine/scene/GameObject.h"

namespace client {

class BackGroundConfig : public engine::Behaviour {
public:
    BackGroundConfig();
    static void RegisterComponent();

    std::shared_ptr<engine::Texture> mImage;
};

}  // namespace client
