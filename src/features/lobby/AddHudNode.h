#pragma once
// On the root of a 3D scene's places: when created, gives every place its two empty anchors for
// floating interface, "<place>_Hud" (portrait) and "<place>_HudLandscape", unless the place
// already holds them somewhere below it.
#include "engine/scene/Component.h"

namespace client {

class AddHudNode : public engine::Behaviour {
public:
    AddHudNode();
    // "AddHudNode".
    static void RegisterComponent();

protected:
    void Awake() override;
};

}  // namespace client
