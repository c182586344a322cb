#include "features/activity/BonusResourceChange.h"

#include "core/Hotfix.h"
#include "engine/scene/ComponentFactory.h"

namespace client {

namespace {

void BonusResourceBarSet(const engine::Ref<ResourceItem>& bar, uint32_t type, uint32_t id) {
    if (!bar || !engine::IsAlive(bar->gameObject())) return;
    const bool named = type != 0 && id != 0;
    if (named) bar->SetBar(type, id);
    bar->gameObject()->SetActive(named);
}

}  // namespace

BonusResourceChange::BonusResourceChange() { HOTFIX_CTOR(BonusResourceChange, 0); }

void BonusResourceChange::RegisterComponent() {
    HOTFIX_STATIC_VOID(BonusResourceChange, RegisterComponent, 0);
    engine::ComponentFactory::Register<BonusResourceChange>("BonusResourceChange")
        .Field("bonus_amount", &BonusResourceChange::bonus_amount)
        .Field("token_amount", &BonusResourceChange::token_amount);
}

void BonusResourceChange::Set(uint32_t tokenResType, uint32_t tokenResId, uint32_t bonusResType, uint32_t bonusResId) {
    HOTFIX_VOID(BonusResourceChange, Set, 0, tokenResType, tokenResId, bonusResType, bonusResId);
    BonusResourceBarSet(bonus_amount, bonusResType, bonusResId);
    BonusResourceBarSet(token_amount, tokenResType, tokenResId);
}

}  // namespace client
