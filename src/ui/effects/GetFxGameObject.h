#pragma once
// The parts of the card-draw show's effect root ("root_01") that its view drives: the card and
// sky animators and the effect objects of levels 1 and 4, as the template names them.
#include "engine/animation/Animator.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"

namespace client {

class GetFxGameObject : public engine::Behaviour {
public:
    GetFxGameObject();
    // Makes the type known to templates ("GetFxGameObject", its five references).
    static void RegisterComponent();

    engine::Ref<engine::Animator> CardAnimator;
    engine::Ref<engine::Animator> SkyAnimatorLevel1;
    engine::Ref<engine::Animator> SkyAnimatorLevel4;
    engine::Ref<engine::GameObject> FX_level_01;
    engine::Ref<engine::GameObject> FX_level_04;
};

}  // namespace client
