#pragma once
// Plays the packaged start movie full screen on black when the game starts, when the package has
// one; a touch cancels it.
#include "engine/scene/GameObject.h"

namespace client {

class PlayStartMovie : public engine::Behaviour {
public:
    PlayStartMovie();

protected:
    void Start() override;
};

}  // namespace client
