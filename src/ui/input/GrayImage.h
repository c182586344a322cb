#pragma once
// Swaps the template's gray material in and out of one graphic.
#include <memory>

#include "core/Hotfix.h"
#include "engine/rendering/Material.h"
#include "engine/ui/Graphic.h"

namespace client {

class GrayImage : public engine::Behaviour {
public:
    GrayImage();
    static void RegisterComponent();

    // The gray material for true, the default one for false.
    void SetGray(bool value);

    std::shared_ptr<engine::Material> grayMaterial;
    engine::Ref<engine::Graphic> image;
    bool GrayOnAwake = false;

protected:
    void Awake() override;
};

}  // namespace client
