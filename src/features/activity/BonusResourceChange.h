#pragma once
// The token and bonus resource bars of the bonus views, each a resource bar set in the template.
#include <cstdint>

#include "engine/scene/GameObject.h"

namespace client {

class ResourceItem;

class BonusResourceChange : public engine::Behaviour {
public:
    BonusResourceChange();
    // Makes the type known to templates ("BonusResourceChange", fields mTokenResource, mBonusResource).
    static void RegisterComponent();

    // Each bar shows the item when both of its values are not 0, and hides otherwise.
    void Set(uint32_t tokenResType, uint32_t tokenResId, uint32_t bonusResType, uint32_t bonusResId);

    engine::Ref<ResourceItem> mTokenResource;
    engine::Ref<ResourceItem> mBonusResource;
};

}  // namespace client
