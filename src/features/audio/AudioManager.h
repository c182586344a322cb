#pragma once
// Plays every sound of the client in its sound groups. Stand-in (docs/stand-ins.md): Init, Final,
// PauseAll, ResumeAll and Play are recorded; every group is at full volume.
#include <cstdint>

#include "core/SingletonComponent.h"
#include "core/SoundUtil.h"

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
    // Plays the sound asset in the group with the fades; nothing for an asset id of 0 or less or
    // an unknown group.
    void Play(SoundGroupType group, int32_t assetId, float fadeIn, float fadeOut);
    // 0 for an unknown group.
    float GetVolume(SoundGroupType group);
};

}  // namespace client
