#pragma once
// A reference to another object of the template, kept for the template's authors.
#include "engine/scene/GameObject.h"

namespace client {

class SerializedInfo : public engine::Behaviour {
public:
    SerializedInfo();
    static void RegisterComponent();

    engine::Ref<engine::GameObject> uobj;
};

}  // namespace client
