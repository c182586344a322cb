/*
 * Swaps the image on its own object between two sprites according to a flag. The image is looked
 * up on enable, or by SetStatus itself when that is called first.
 */
#include "features/activity/ActivityInnerLinkButtonStatus.h"

#include "core/Hotfix.h"
#include "engine/assets/AssetFieldCodec.h"
#include "engine/scene/ComponentFactory.h"

namespace client {

ActivityInnerLinkButtonStatus::ActivityInnerLinkButtonStatus() { HOTFIX_CTOR(ActivityInnerLinkButtonStatus, 0); }

void ActivityInnerLinkButtonStatus::RegisterComponent() {
    HOTFIX_STATIC_VOID(ActivityInnerLinkButtonStatus, RegisterComponent, 0);
    engine::ComponentFactory::Register<ActivityInnerLinkButtonStatus>("ActivityInnerLinkButtonStatus")
        .Base<engine::Behaviour>()
        .Field("trueSprite", &ActivityInnerLinkButtonStatus::trueSprite)
        .Field("falseSprite", &ActivityInnerLinkButtonStatus::falseSprite);
}

void ActivityInnerLinkButtonStatus::OnEnable() {
    HOTFIX_VOID(ActivityInnerLinkButtonStatus, OnEnable, 0);
    image = gameObject()->GetComponent<engine::Image>();
}

void ActivityInnerLinkButtonStatus::SetStatus(bool status) {
    HOTFIX_VOID(ActivityInnerLinkButtonStatus, SetStatus, 0, status);
    if (!trueSprite || !falseSprite) return;
    // A page may set the status before OnEnable has run, for instance while the object is
    // inactive, so the lookup is repeated here instead of relying on the call order.
    if (!image) image = gameObject()->GetComponent<engine::Image>();  // not enabled yet
    if (!image) return;
    image->SetSprite(status ? trueSprite : falseSprite);
}

}  // namespace client
