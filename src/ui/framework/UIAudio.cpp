/*
 * Forwards sound requests from views to the installed hooks, handing over ownership of the
 * callbacks.
 */
#include "ui/framework/UIAudio.h"

#include "core/Hotfix.h"

namespace client {

void UIAudio::Play(SoundGroupType group, int32_t assetId, OnSoundStartCallback startCallback,
                   OnSoundCompleteCallback completeCallback) {
    HOTFIX_STATIC_VOID(UIAudio, Play, 0, group, assetId, startCallback, completeCallback);
    // Ids of zero or less end here, before the hook, so neither callback is run.
    if (assetId <= 0) return;
    sPlayHook(group, assetId, std::move(startCallback), std::move(completeCallback));
}

void UIAudio::Stop(int32_t handle, float fadeOutSeconds) {
    HOTFIX_STATIC_VOID(UIAudio, Stop, 0, handle, fadeOutSeconds);
    sStopHook(handle, fadeOutSeconds);
}

}  // namespace client
