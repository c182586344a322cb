#pragma once
// Plays every sound of the client in its sound groups. Stand-in (docs/stand-ins.md): Init and
// Final only.
#include "core/SingletonComponent.h"

namespace client {

class AudioManager : public SingletonComponent<AudioManager> {
public:
    AudioManager();
    // Builds the sound groups.
    void Init() override;
    // A second call in a row has no further effect.
    void Final() override;
};

}  // namespace client
