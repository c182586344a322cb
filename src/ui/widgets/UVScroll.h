#pragma once
// Scrolls the main texture of its mesh renderer's own material at a constant speed; each
// component of the offset stays within (-1, 1), keeping the sign of the speed.
#include <memory>

#include "core/Hotfix.h"
#include "engine/base/Math.h"
#include "engine/rendering/Material.h"
#include "engine/scene/GameObject.h"

namespace client {

class UVScroll : public engine::Behaviour {
public:
    UVScroll();
    static void RegisterComponent();

    engine::Vector2 scrollSpeed{0, 0};
    engine::Vector2 uvOffset{0, 0};
    std::shared_ptr<engine::Material> material;

protected:
    void Awake() override;
    void Update() override;
};

}  // namespace client
