/*
 * Swaps the sprite of the Image on its own object according to a status number. OnEnable looks the
 * Image up and SetStatus uses it, looking it up again if the reference is empty.
 */
#include "ui/tween/RewardBoxBgStatus.h"

#include "core/Hotfix.h"
#include "engine/assets/AssetFieldCodec.h"
#include "engine/scene/ComponentFactory.h"

namespace client {

RewardBoxBgStatus::RewardBoxBgStatus() { HOTFIX_CTOR(RewardBoxBgStatus, 0); }

void RewardBoxBgStatus::RegisterComponent() {
    HOTFIX_STATIC_VOID(RewardBoxBgStatus, RegisterComponent, 0);
    engine::ComponentFactory::Register<RewardBoxBgStatus>("RewardBoxBgStatus")
        .Field("canReceiveSprite", &RewardBoxBgStatus::canReceiveSprite)
        .Field("alreadyReceiveSprite", &RewardBoxBgStatus::alreadyReceiveSprite)
        .Field("cannotReceiveSprite", &RewardBoxBgStatus::cannotReceiveSprite);
}

void RewardBoxBgStatus::OnEnable() {
    HOTFIX_VOID(RewardBoxBgStatus, OnEnable, 0);
    image = GetComponent<engine::Image>();
}

void RewardBoxBgStatus::SetStatus(int32_t value) {
    HOTFIX_VOID(RewardBoxBgStatus, SetStatus, 0, value);
    // All three sprites must be assigned, even though one call uses one of them; a box with a
    // single sprite missing keeps its present picture in every state.
    if (!canReceiveSprite || !alreadyReceiveSprite || !cannotReceiveSprite) return;
    // Covers a call made before the first OnEnable, or after the Image found there was destroyed.
    if (!image) image = GetComponent<engine::Image>();
    engine::Image* target = image.get();
    if (!target) return;
    switch (value) {
        case 0: target->SetSprite(cannotReceiveSprite); break;
        case 1: target->SetSprite(canReceiveSprite); break;
        case 2: target->SetSprite(alreadyReceiveSprite); break;
        default: break;
    }
}

}  // namespace client
