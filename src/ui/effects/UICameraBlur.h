#pragma once
// The full-screen blur of the UI camera, behind views that blur what lies under them. The view
// manager only switches it on and off (`enabled`); headless, it draws nothing. Templates and the
// start-up scene carry it as "UICameraBlur" once RegisterComponent has run.
#include "engine/scene/GameObject.h"

namespace client {

class UICameraBlur : public engine::Behaviour {
public:
    UICameraBlur();
    // Makes the type known to templates; again does no harm.
    static void RegisterComponent();
};

}  // namespace client
