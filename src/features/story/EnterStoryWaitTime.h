#pragma once
// Carries, on the root of a stage's story-title view, the seconds before that stage's story starts.
#include "core/Hotfix.h"
#include "engine/scene/GameObject.h"

namespace client {

class EnterStoryWaitTime : public engine::Behaviour {
public:
    EnterStoryWaitTime();
    static void RegisterComponent();

    float waitTime = 2;

    HOTFIX_EXPOSED(EnterStoryWaitTime);
};

}  // namespace client
