#pragma once
// The value step shared by the sound-linked fill and slider: the changing sound runs while the
// value moves, restarts (after a short fade-out) when the movement reverses, and the full sound
// plays once on reaching 1. The playing flags follow the audio callbacks, not the requests.
#include <cstdint>

#include "core/SoundUtil.h"
#include "engine/base/Mathf.h"
#include "ui/framework/UIAudio.h"

namespace client::detail {

constexpr float kReverseFadeOutSeconds = 0.05f;

template <class C>
void StepFillSound(C& c, float value, uint32_t changeSound, uint32_t maxSound) {
    if (engine::Mathf::Approximately(value, c.lastFillAmount)) return;
    bool up = c.lastFillAmount < value;
    bool reversed = up != c.isProgressingUp;
    c.isProgressingUp = up;
    c.lastFillAmount = value;
    if (engine::Mathf::Approximately(value, 1.0f)) {
        if (maxSound != 0 && !c.isPlayingSoundMax)
            UIAudio::Play(SoundGroupType::Effect, SoundUtil::GetSoundAssetID(maxSound),
                          OnSoundStartCallback::Method(&c, &C::OnSoundMaxStart),
                          OnSoundCompleteCallback::Method(&c, &C::OnSoundMaxCompleteCallback));
        return;
    }
    if (changeSound == 0) return;
    if (reversed && c.isPlayingSound) UIAudio::Stop(c.soundHandle, kReverseFadeOutSeconds);
    if (reversed || !c.isPlayingSound)
        UIAudio::Play(SoundGroupType::Effect, SoundUtil::GetSoundAssetID(changeSound),
                      OnSoundStartCallback::Method(&c, &C::OnSoundStart),
                      OnSoundCompleteCallback::Method(&c, &C::OnSoundCompleteCallback));
}

}  // namespace client::detail
