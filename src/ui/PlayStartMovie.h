#pragma once
// Plays the packaged start movie full screen on black before the first frame, when the package
// has one. Stand-in (docs/stand-ins.md): there is no video player; it records that it would play.
#include "engine/GameObject.h"

namespace client {

class PlayStartMovie : public engine::Behaviour {
public:
    PlayStartMovie();

protected:
    void Start() override;
};

}  // namespace client
