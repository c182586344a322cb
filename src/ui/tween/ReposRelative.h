#pragma once
// Places its object at a point given as fractions of the 1125 × 2436 design frame, corrected for
// the part of that frame the screen shows, through the main camera.
#include "engine/scene/GameObject.h"

namespace client {

class ReposRelative : public engine::Behaviour {
public:
    ReposRelative();
    static void RegisterComponent();

    void AutoReposition();

    float width = 1125;
    float height = 2436;
    float rx = 0;
    float ry = 0;

protected:
    void Awake() override;
};

}  // namespace client
