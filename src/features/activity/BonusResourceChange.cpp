/*
 * Points two resource bars at the items of the chosen bonus group and hides a bar that has no
 * item. Set can be called again for each group, as it decides the visibility of both bars anew.
 */
#include "features/activity/BonusResourceChange.h"

#include "core/Hotfix.h"
#include "engine/scene/ComponentFactory.h"
#include "features/player/ResourceItem.h"

namespace client {

namespace {

// A bar not linked in the template is skipped. Type 205 with id 0 hides the bar, and its former
// item stays set but unseen.
void PointBonusBar(const engine::Ref<ResourceItem>& bar, uint32_t type, uint32_t id) {
    if (!bar || !bar->gameObject()) return;
    const bool shown = type != 0 && id != 0;
    if (shown) bar->SetBar(type, id);
    // The item is set before the bar is shown, so a bar coming back does not appear with its
    // former item.
    bar->gameObject()->SetActive(shown);
}

}  // namespace

BonusResourceChange::BonusResourceChange() { HOTFIX_CTOR(BonusResourceChange, 0); }

void BonusResourceChange::RegisterComponent() {
    HOTFIX_STATIC_VOID(BonusResourceChange, RegisterComponent, 0);
    engine::ComponentFactory::Register<BonusResourceChange>("BonusResourceChange")
        .Field("mTokenResource", &BonusResourceChange::mTokenResource)
        .Field("mBonusResource", &BonusResourceChange::mBonusResource);
}

void BonusResourceChange::Set(uint32_t tokenResType, uint32_t tokenResId, uint32_t bonusResType, uint32_t bonusResId) {
    HOTFIX_VOID(BonusResourceChange, Set, 0, tokenResType, tokenResId, bonusResType, bonusResId);
    PointBonusBar(mBonusResource, bonusResType, bonusResId);
    PointBonusBar(mTokenResource, tokenResType, tokenResId);
}

}  // namespace client
