#pragma once
// Plays every sound of the client in its sound groups. Stand-in (docs/stand-ins.md): Init, Final,
// PauseAll and ResumeAll are recorded.
#include "core/SingletonComponent.h"

namespace client {

class AudioManager : public SingletonComponent<AudioManager> {
public:
    AudioManager();
    // Builds the sound groups.
    void Init() override;
    // A second call in a row has no further effect.
    void Final() override;
    // Pauses every sound group, fading out over `fadeOut` seconds.
    void PauseAll(float fadeOut);
    // Resumes every sound group, fading in over `fadeIn` seconds.
    void ResumeAll(float fadeIn);
};

}  // namespace client
