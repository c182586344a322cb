#pragma once
// Watches animator states and calls their finish callbacks once they end. Stand-in (docs/stand-ins.md): nothing is watched yet.
#include "core/Singleton.h"

namespace client {

class AnimatorManager : public Singleton<AnimatorManager> {
public:
    AnimatorManager();
    void Init() override;
    void Final() override;
    // Called every frame from the login state on.
    void Update();
};

}  // namespace client
