#pragma once
// Swaps the template's gray material in and out of every active graphic of a subtree; graphics
// on a mask keep theirs (the mask draws with its own).
#include <memory>

#include "core/Hotfix.h"
#include "engine/rendering/Material.h"
#include "engine/scene/GameObject.h"

namespace client {

class GrayRecursive : public engine::Behaviour {
public:
    GrayRecursive();
    static void RegisterComponent();

    void SetGray(bool value);

    std::shared_ptr<engine::Material> grayMaterial;
    bool grayOnAwake = false;

protected:
    void Awake() override;
};

}  // namespace client
