#pragma once
// The points and tokens bars of the points shop: each bar, set in the template, is pointed at its
// item and shows only while the item is named.
#include <cstdint>

#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "features/player/ResourceItem.h"

namespace client {

class BonusResourceChange : public engine::Behaviour {
public:
    BonusResourceChange();
    // Makes the type known to templates ("BonusResourceChange", fields bonus_amount, token_amount).
    static void RegisterComponent();
    // Each bar (when it and its object exist) is pointed at its item when both values are not 0,
    // and shows exactly then.
    void Set(uint32_t tokenResType, uint32_t tokenResId, uint32_t bonusResType, uint32_t bonusResId);

    engine::Ref<ResourceItem> bonus_amount;
    engine::Ref<ResourceItem> token_amount;
};

}  // namespace client
