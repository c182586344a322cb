/*
 * Drives a reward cell through static calls that take the cell's object, find the component on it
 * and change its three state nodes. The nodes come from the registered template fields or from
 * Reset, which looks them up by name. Status only switches which node is active, while icon and
 * count go to all the bound nodes, hidden ones included, so the calls may come in any order.
 */
#include "features/activity/ThreeStatusButton.h"

#include <string>

#include "core/Hotfix.h"
#include "core/global/Global.h"
#include "engine/scene/ComponentFactory.h"
#include "ui/framework/UIAssetSpecify.h"

namespace client {

ThreeStatusButton::ThreeStatusButton() { HOTFIX_CTOR(ThreeStatusButton, 0); }

void ThreeStatusButton::RegisterComponent() {
    HOTFIX_STATIC_VOID(ThreeStatusButton, RegisterComponent, 0);
    engine::ComponentFactory::Register<ThreeStatusButton>("ThreeStatusButton")
        .Field("CanNotReceive", &ThreeStatusButton::CanNotReceive)
        .Field("CanReceive", &ThreeStatusButton::CanReceive)
        .Field("AlreadyReceive", &ThreeStatusButton::AlreadyReceive);
}

// A name that is not found leaves its field as it was, so a reference set earlier under another
// node name survives.
void ThreeStatusButton::Reset() {
    HOTFIX_VOID(ThreeStatusButton, Reset, 0);
    engine::GameObject* root = gameObject();
    if (engine::GameObject* go = Global::GetGameObjectNoErrorLog(root, "CanReceive")) CanReceive = go;
    if (engine::GameObject* go = Global::GetGameObjectNoErrorLog(root, "CanNotReceive")) CanNotReceive = go;
    if (engine::GameObject* go = Global::GetGameObjectNoErrorLog(root, "AlreadyReceive")) AlreadyReceive = go;
}

void ThreeStatusButton::SetButtonStatus(engine::GameObject* obj, ThreeStatusType status) {
    HOTFIX_STATIC_VOID(ThreeStatusButton, SetButtonStatus, 0, obj, status);
    auto* button = engine::IsAlive(obj) ? obj->GetComponent<ThreeStatusButton>() : nullptr;
    if (!button) return;
    // The comparisons are independent, so at most one node ends up active. CanReceive (1) turns
    // the second on and the other two off; None (-1) matches nothing and hides all three.
    if (button->CanNotReceive) button->CanNotReceive->SetActive(status == ThreeStatusType::CanNotReceive);
    if (button->CanReceive) button->CanReceive->SetActive(status == ThreeStatusType::CanReceive);
    if (button->AlreadyReceive) button->AlreadyReceive->SetActive(status == ThreeStatusType::AlreadyReceive);
}

void ThreeStatusButton::SetIcon(engine::GameObject* obj, uint32_t iconId) {
    HOTFIX_STATIC_VOID(ThreeStatusButton, SetIcon, 0, obj, iconId);
    auto* button = engine::IsAlive(obj) ? obj->GetComponent<ThreeStatusButton>() : nullptr;
    if (!button) return;
    // Goes through pointers to the fields, so no reference is copied. An unbound state, or one
    // without an "Icon" below it, is skipped and the rest are still set.
    for (const auto* state : {&button->CanNotReceive, &button->CanReceive, &button->AlreadyReceive})
        if (*state)
            if (engine::GameObject* icon = Global::GetGameObjectNoErrorLog(state->get(), "Icon"))
                UIAssetSpecify::LoadAndSetSprite(icon, static_cast<int32_t>(iconId), false, {});
}

void ThreeStatusButton::SetCount(engine::GameObject* obj, uint32_t count) {
    HOTFIX_STATIC_VOID(ThreeStatusButton, SetCount, 0, obj, count);
    auto* button = engine::IsAlive(obj) ? obj->GetComponent<ThreeStatusButton>() : nullptr;
    if (!button) return;
    // Writes the number into hidden states as well, so a later SetButtonStatus shows the right
    // count without another call here.
    for (const auto* state : {&button->CanNotReceive, &button->CanReceive, &button->AlreadyReceive})
        if (*state)
            if (engine::GameObject* text = Global::GetGameObjectNoErrorLog(state->get(), "TextCount"))
                Global::SetItemText(text, std::to_string(count));
}

}  // namespace client
