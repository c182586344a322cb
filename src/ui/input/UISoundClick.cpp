/*
 * Attaches a click sound to a control and plays it when that control asks for it. Awake decides by
 * the presence of a Toggle which component receives PlaySound as its callback, and from then on
 * this component just waits. PlaySound takes a sound id from the table or from the field and has
 * it translated into an asset id.
 */
#include "ui/input/UISoundClick.h"

#include "core/Hotfix.h"
#include "core/SoundUtil.h"
#include "engine/scene/ComponentFactory.h"
#include "engine/ui/Toggle.h"
#include "ui/framework/UIAudio.h"
#include "ui/input/EventTriggerClick.h"
#include "ui/input/ToggleComp.h"

namespace client {

// The values are sound ids and still go through SoundUtil; Toggle and Page share id 2.
const std::map<UISoundClick::ClickType, uint32_t> UISoundClick::soundAssetDic = {
    {ClickType::Button, 1}, {ClickType::Toggle, 2}, {ClickType::Page, 2},   {ClickType::OK, 50},
    {ClickType::Cancel, 51}, {ClickType::Return, 48}, {ClickType::Close, 49}, {ClickType::Select, 55},
    {ClickType::Switch, 58}, {ClickType::Entry, 59},
};

UISoundClick::UISoundClick() { HOTFIX_CTOR(UISoundClick, 0); }

void UISoundClick::RegisterComponent() {
    HOTFIX_STATIC_VOID(UISoundClick, RegisterComponent, 0);
    engine::ComponentFactory::RegisterEnum<ClickType>(
        {{"Button", ClickType::Button}, {"Toggle", ClickType::Toggle}, {"Page", ClickType::Page}, {"OK", ClickType::OK},
         {"Cancel", ClickType::Cancel}, {"Return", ClickType::Return}, {"Close", ClickType::Close},
         {"Select", ClickType::Select}, {"Switch", ClickType::Switch}, {"Entry", ClickType::Entry},
         {"UserDefine", ClickType::UserDefine}});
    engine::ComponentFactory::Register<UISoundClick>("UISoundClick")
        .Field("clickType", &UISoundClick::clickType)
        .Field("soundId", &UISoundClick::soundId);
}

void UISoundClick::Awake() {
    HOTFIX_VOID(UISoundClick, Awake, 0);
    auto play = DelegateUtils::VoidDelegate::Method(this, &UISoundClick::PlaySound);
    // A toggle gets this hook alone; hooking its click component as well would give the same sound
    // a second source.
    if (GetComponent<engine::Toggle>()) {
        ToggleComp* comp = GetComponent<ToggleComp>();
        if (!comp) comp = gameObject()->AddComponent<ToggleComp>();
        comp->OnPlayToggleSound = play;
        return;
    }
    if (EventTriggerClick* click = EventTriggerClick::GetEventTrigger(gameObject(), true)) click->onPlayClickSound = play;
}

int32_t UISoundClick::GetSoundAssetID(ClickType clickType) {
    HOTFIX_STATIC_FN(UISoundClick, GetSoundAssetID, 0, clickType);
    auto it = soundAssetDic.find(clickType);
    // UserDefine has no entry, and at() would throw for it, so the lookup tests for a miss.
    return it == soundAssetDic.end() ? 0 : SoundUtil::GetSoundAssetID(it->second);
}

void UISoundClick::PlaySound() {
    HOTFIX_VOID(UISoundClick, PlaySound, 0);
    // soundId counts only for UserDefine: with clickType Button and soundId 7, sound 1 from the
    // table is played.
    int32_t assetId = clickType == ClickType::UserDefine ? SoundUtil::GetSoundAssetID(static_cast<uint32_t>(soundId))
                                                         : GetSoundAssetID(clickType);
    UIAudio::Play(SoundGroupType::Click, assetId);
}

}  // namespace client
