#include "features/activity/BonusResourceChange.h"

#include <string>

#include "core/Hotfix.h"
#include "core/standin/StandIn.h"
#include "engine/scene/ComponentFactory.h"

namespace client {

BonusResourceChange::BonusResourceChange() { HOTFIX_CTOR(BonusResourceChange, 0); }

void BonusResourceChange::RegisterComponent() {
    HOTFIX_STATIC_VOID(BonusResourceChange, RegisterComponent, 0);
    engine::ComponentFactory::Register<BonusResourceChange>("BonusResourceChange")
        .Field("mTokenResource", &BonusResourceChange::mTokenResource)
        .Field("mBonusResource", &BonusResourceChange::mBonusResource);
}

void BonusResourceChange::Set(uint32_t tokenResType, uint32_t tokenResId, uint32_t bonusResType, uint32_t bonusResId) {
    HOTFIX_VOID(BonusResourceChange, Set, 0, tokenResType, tokenResId, bonusResType, bonusResId);
    StandIn::Record("BonusResourceChange.Set(" + std::to_string(tokenResType) + ", " + std::to_string(tokenResId) + ", " +
                    std::to_string(bonusResType) + ", " + std::to_string(bonusResId) + ")");
    if (mBonusResource) mBonusResource->SetActive(bonusResType != 0 && bonusResId != 0);
    if (mTokenResource) mTokenResource->SetActive(tokenResType != 0 && tokenResId != 0);
}

}  // namespace client
