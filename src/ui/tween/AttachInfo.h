#pragma once
// A free slot where a view leaves any object on a scene object.
#include <any>

#include "engine/scene/GameObject.h"

namespace client {

class AttachInfo : public engine::Behaviour {
public:
    AttachInfo();

    std::any mParam;
};

}  // namespace client
