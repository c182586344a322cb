#pragma once
// What the ringing and call views share: the caller's portrait preload, the ring tone of a call's
// caller, the hang-up request for a call's person, and the vibration pulse of a ringing screen.
#include <cstdint>
#include <vector>

#include "config/TemplateManager.h"
#include "config/tables/rows/CharacterTables.h"
#include "config/tables/rows/CoreTables.h"
#include "config/tables/rows/PhoneTables.h"
#include "features/audio/AudioManager.h"
#include "features/phone/FaceTimeMsgProxy.h"
#include "net/MsgProxyManager.h"
#include "net/sdk/KestrelSDKAgent.h"
#include "ui/framework/UIDialog.h"

namespace client::phonecall {

// The caller's portrait of a call id parameter; none for another parameter or a missing row.
inline std::vector<LoadAssetDesc> CallerPreload(const std::any& param) {
    std::vector<LoadAssetDesc> list;
    const auto* id = std::any_cast<uint32_t>(&param);
    TemplateManager* tables = TemplateManager::GetInstance();
    const tvrtemplate::TELEPHONE* call = id ? tables->GetTELEPHONEById(*id) : nullptr;
    const tvrtemplate::PEOPLE* people = call ? tables->GetPeople(call->people) : nullptr;
    if (people && people->icon != 0) list.emplace_back(static_cast<int32_t>(people->icon), engine::AssetKind::Sprite);
    return list;
}

// The caller's ring tone on the music group; a missing TELEPHONE, PEOPLE or SOUND row rings silently.
inline void PlayRingTone(uint32_t telephoneId) {
    TemplateManager* tables = TemplateManager::GetInstance();
    const tvrtemplate::TELEPHONE* call = tables->GetTELEPHONEById(telephoneId);
    const tvrtemplate::PEOPLE* people = call ? tables->GetPeople(call->people) : nullptr;
    const tvrtemplate::SOUND* sound = people ? tables->GetSoundById(people->ring_phone) : nullptr;
    AudioManager* audio = AudioManager::GetInstance();
    if (sound && audio) audio->Play(SoundGroupType::BGM, static_cast<int32_t>(sound->assetid), 0, 0);
}

// The hang-up request for the call's person; nothing without the call's row.
inline void HangUp(uint32_t telephoneId) {
    if (const tvrtemplate::TELEPHONE* call = TemplateManager::GetInstance()->GetTELEPHONEById(telephoneId))
        MsgProxyManager::GetRequired<FaceTimeMsgProxy>()->SendPBFMHungupREQ(call->people);
}

// One frame of the ringing rhythm: a pulse when the timer has run out, then half a second more
// (the overshoot of the frame is not carried over).
inline void VibrationStep(float& timer, float frameSeconds, float period) {
    if (timer > 0) {
        timer -= frameSeconds;
        return;
    }
    timer = period;
    if (KestrelSDKAgent* sdk = KestrelSDKAgent::GetInstance()) sdk->HandheldVibrate();
}

}  // namespace client::phonecall
