#pragma once
// Plays a sound in the effect group each time its object becomes active, at once or after
// delayTime seconds. A pending delay survives the object being hidden (each activation adds its
// own timer), but not the component: the timer holds a handle to it.
#include <cstdint>

#include "engine/scene/GameObject.h"

namespace client {

class UISound : public engine::Behaviour {
public:
    UISound();
    // Makes the type known to templates ("UISound", fields soundId, delayTime).
    static void RegisterComponent();

    int32_t GetSoundAssetID();

    uint32_t soundId = 0;
    float delayTime = 0;

protected:
    void OnEnable() override;

private:
    void Play();
};

}  // namespace client
