#pragma once
// A transition on a mesh renderer from a before texture to an after texture, driven by the
// shader value "_Progress" tweened from 0 to 1. The template's material is replaced by the
// component's own copy when it is created.
#include <memory>

#include "core/Hotfix.h"
#include "core/global/DelegateUtils.h"
#include "engine/rendering/Material.h"
#include "engine/rendering/Texture.h"
#include "engine/scene/GameObject.h"

namespace client {

class MeshTextureScrollSwitch : public engine::Behaviour {
public:
    MeshTextureScrollSwitch();

    // Without both textures and the material it only calls back, at once.
    void StartEffect(const std::shared_ptr<engine::Texture>& before, const std::shared_ptr<engine::Texture>& after,
                     float outDuration, const DelegateUtils::VoidDelegate& callback);
    static void RegisterComponent();

    std::shared_ptr<engine::Material> material;

protected:
    void Awake() override;
    void OnDestroy() override;
};

}  // namespace client
