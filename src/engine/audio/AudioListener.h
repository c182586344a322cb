#pragma once
// Where the scene's sounds are heard from; a scene wants exactly one. Headless: a marker.
#include "engine/scene/Component.h"

namespace engine {

class AudioListener : public Behaviour {
public:
    AudioListener() = default;
};

}  // namespace engine
