#pragma once
// A self-running effect: from its start it scatters sword strokes (copies of `line`) around its
// own position at random angles, first time1 strokes interval1 seconds apart, then time2 strokes
// interval2 seconds apart, then spawns the closing effect (for 3 seconds) and destroys its tree:
// the highest ancestor below the scene root it sits under, so that a root such as "UI" or "Game"
// stays. Development builds show a "play" button that lets a held closing go on.
#include "core/Hotfix.h"
#include "engine/animation/Animator.h"
#include "engine/scene/GameObject.h"
#include "ui/framework/RoutineResult.h"

namespace client {

class SwordEffect : public engine::Behaviour {
public:
    SwordEffect();

    // The drawing routine (started with interval1 and interval2 when the component starts).
    engine::Routine draw(float firstInterval, float secondInterval);
    static void RegisterComponent();

    engine::Ref<engine::Animator> myAnimator;
    engine::Ref<engine::GameObject> line;
    float interval1 = 0.5f;
    int time1 = 2;
    float interval2 = 0.1f;
    int time2 = 15;
    engine::Ref<engine::GameObject> effect;
    // The closing step may run.
    static inline bool boolTest = true;

protected:
    void Awake() override;
    void Start() override;
    void OnGUI() override;
};

}  // namespace client
