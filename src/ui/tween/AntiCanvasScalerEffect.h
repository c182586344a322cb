#pragma once
// Shrinks its object on screens squatter than 9:16: full size at 9:16, RefrenceScale_3x4 at 3:4,
// linear in between and beyond.
#include "engine/scene/GameObject.h"

namespace client {

class AntiCanvasScalerEffect : public engine::Behaviour {
public:
    AntiCanvasScalerEffect();
    static void RegisterComponent();

    float RefrenceScale_3x4 = 0.9f;

protected:
    void Awake() override;
};

}  // namespace client
