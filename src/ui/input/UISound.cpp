/*
 * Plays one effect sound per activation, directly or through a timer. The sound id is turned into
 * an asset id only when the sound is played.
 */
#include "ui/input/UISound.h"

#include "core/Hotfix.h"
#include "core/SoundUtil.h"
#include "core/TimerManager.h"
#include "engine/scene/ComponentFactory.h"
#include "ui/framework/UIAudio.h"

namespace client {

UISound::UISound() { HOTFIX_CTOR(UISound, 0); }

void UISound::RegisterComponent() {
    HOTFIX_STATIC_VOID(UISound, RegisterComponent, 0);
    engine::ComponentFactory::Register<UISound>("UISound")
        .Field("soundId", &UISound::soundId)
        .Field("delayTime", &UISound::delayTime);
}

int32_t UISound::GetSoundAssetID() {
    HOTFIX_FN(UISound, GetSoundAssetID, 0);
    return SoundUtil::GetSoundAssetID(soundId);
}

void UISound::OnEnable() {
    HOTFIX_VOID(UISound, OnEnable, 0);
    // Only exactly zero, the default, plays within OnEnable itself; any other value, even 0.01,
    // goes through the timer.
    if (delayTime == 0) {
        Play();
        return;
    }
    TimerManager::GetInstance()->AddTimer(delayTime, DelegateUtils::VoidDelegate::Method(this, &UISound::Play), {});
}

void UISound::Play() {
    HOTFIX_VOID(UISound, Play, 0);
    UIAudio::Play(SoundGroupType::Effect, GetSoundAssetID());
}

}  // namespace client
