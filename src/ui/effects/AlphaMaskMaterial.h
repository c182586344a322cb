#pragma once
// Two materials an effect template hands to the code that draws its alpha mask; nothing of its
// own happens.
#include <memory>

#include "engine/rendering/Material.h"
#include "engine/scene/Component.h"

namespace client {

class AlphaMaskMaterial : public engine::Behaviour {
public:
    AlphaMaskMaterial();
    // Makes the type known to templates ("AlphaMaskMaterial", fields Material1 and Material2).
    static void RegisterComponent();

    std::shared_ptr<engine::Material> Material1;
    std::shared_ptr<engine::Material> Material2;
};

}  // namespace client
