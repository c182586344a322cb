#pragma once
// Hides the animators and particle systems of its subtree when it is enabled and shows them again
// mDelayTime seconds later.
#include <vector>

#include "core/Hotfix.h"
#include "engine/animation/Animator.h"
#include "engine/rendering/ParticleSystem.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Routine.h"
#include "ui/framework/RoutineResult.h"

namespace client {

class ObjectDelayController : public engine::Behaviour {
public:
    ObjectDelayController();
    static void RegisterComponent();

    void Init();
    // Every entry's scene object, animators first, in array order; the controller's own object
    // is left on.
    void SetActive(bool value);
    engine::Routine PlayTheParticle();
    void SetDelayTime(float value);
    bool IsStartPlay();
    // Writing true starts a delayed show at once (one still waiting is not cancelled).
    void SetIsStartPlay(bool value);
    void GetAnimatorsInChildren(engine::Transform* target);
    void GetPartcileInChildren(engine::Transform* target);

    float mDelayTime = 0;
    bool mIsStartPlay = true;
    std::vector<engine::Ref<engine::Animator>> mAnimators;
    std::vector<engine::Ref<engine::ParticleSystem>> mParticleSystems;
    std::vector<engine::Ref<engine::Animator>> mAnimatorList;
    std::vector<engine::Ref<engine::ParticleSystem>> mParticleSystemList;

    HOTFIX_EXPOSED(ObjectDelayController);

protected:
    void Awake() override;
    void OnEnable() override;
};

}  // namespace client
