#pragma once
// Blinks a prompt picture of a story screen: the target flips between shown and hidden each time
// more than m_duration seconds have gathered. Without a target set by the layout it takes the
// child "Image"; with neither it does nothing.
#include "core/Hotfix.h"
#include "engine/scene/GameObject.h"

namespace client {

class StoryInputBlink : public engine::Behaviour {
public:
    StoryInputBlink();
    static void RegisterComponent();

    float m_duration = 1;
    engine::Ref<engine::GameObject> m_target;
    float m_delta = 0;

    HOTFIX_EXPOSED(StoryInputBlink);

protected:
    void Awake() override;
    void OnEnable() override;
    void Update() override;
};

}  // namespace client
