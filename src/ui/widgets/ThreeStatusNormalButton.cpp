/*
 * The component only holds the sprites that a template fills in; the static SetButtonStatus finds
 * it and the image on the given object and swaps the sprite. The chosen status is not stored, so a
 * caller that needs it later must keep it.
 */
#include "ui/widgets/ThreeStatusNormalButton.h"

#include "core/Hotfix.h"
#include "engine/assets/AssetFieldCodec.h"
#include "engine/scene/ComponentFactory.h"
#include "engine/ui/Image.h"

namespace client {

ThreeStatusNormalButton::ThreeStatusNormalButton() { HOTFIX_CTOR(ThreeStatusNormalButton, 0); }

void ThreeStatusNormalButton::RegisterComponent() {
    HOTFIX_STATIC_VOID(ThreeStatusNormalButton, RegisterComponent, 0);
    // These strings are the names under which templates set the sprites, so renaming a member must
    // not change them.
    engine::ComponentFactory::Register<ThreeStatusNormalButton>("ThreeStatusNormalButton")
        .Field("Sprite_UnLock", &ThreeStatusNormalButton::Sprite_UnLock)
        .Field("Sprite_Select", &ThreeStatusNormalButton::Sprite_Select)
        .Field("Sprite_Lock", &ThreeStatusNormalButton::Sprite_Lock);
}

void ThreeStatusNormalButton::SetButtonStatus(engine::GameObject* obj, EnumThreeStatusType status) {
    HOTFIX_STATIC_VOID(ThreeStatusNormalButton, SetButtonStatus, 0, obj, status);
    if (!engine::IsAlive(obj)) return;
    auto* button = obj->GetComponent<ThreeStatusNormalButton>();
    auto* image = obj->GetComponent<engine::Image>();
    if (!button || !image) return;
    switch (status) {
        // The sprite is passed on as it is; a field left unset passes a null pointer.
        case EnumThreeStatusType::Lock: image->SetSprite(button->Sprite_Lock); break;
        case EnumThreeStatusType::Select: image->SetSprite(button->Sprite_Select); break;
        case EnumThreeStatusType::UnLock: image->SetSprite(button->Sprite_UnLock); break;
        // None and values outside the enum leave the present sprite in place.
        default: break;
    }
}

}  // namespace client
