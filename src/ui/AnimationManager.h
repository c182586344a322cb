#pragma once
// Watches legacy animations and calls their finish callbacks once they stop. Stand-in (docs/stand-ins.md): nothing is watched yet.
#include "core/Singleton.h"

namespace client {

class AnimationManager : public Singleton<AnimationManager> {
public:
    AnimationManager();
    void Init() override;
    void Final() override;
    // Called every frame from the login state on.
    void Update();
};

}  // namespace client
