#pragma once
// Gives the image control of its object its own copy of an effect material and animates one of
// the material's four alpha properties, whose names are those of EAlphaChangeFrom's values.
#include <memory>

#include "core/Hotfix.h"
#include "core/global/DelegateUtils.h"
#include "engine/rendering/Material.h"
#include "engine/scene/GameObject.h"

namespace client {

class TextureEffect : public engine::Behaviour {
public:
    enum class EAlphaChangeFrom { None = 0, _AlphaLX = 1, _AlphaRX = 2, _AlphaTY = 3, _AlphaBY = 4 };

    TextureEffect();

    // m_InsMat = a copy of mat, used by the image on the same object.
    void InitMaterial(const std::shared_ptr<engine::Material>& mat);
    // Sets "_BgBrightness" and tweens the property named after `from` to targetValue over
    // duration, then calls the action; without a material copy the action comes at once.
    void SetAnimation(EAlphaChangeFrom from, float bgBrightness, float targetValue, float duration,
                      const DelegateUtils::VoidDelegate& action);
    static void RegisterComponent();

    std::shared_ptr<engine::Material> m_InsMat;
};

}  // namespace client
