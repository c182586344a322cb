#pragma once
// The token and bonus resource bars of the bonus views. Stand-in (docs/stand-ins.md): Set shows or
// hides each bar and is recorded; the bars show no resource yet.
#include <cstdint>

#include "engine/scene/GameObject.h"

namespace client {

class BonusResourceChange : public engine::Behaviour {
public:
    BonusResourceChange();
    // Makes the type known to templates ("BonusResourceChange", fields mTokenResource, mBonusResource).
    static void RegisterComponent();

    // Each bar shows when both of its values are not 0, and hides otherwise.
    void Set(uint32_t tokenResType, uint32_t tokenResId, uint32_t bonusResType, uint32_t bonusResId);

    engine::Ref<engine::GameObject> mTokenResource;
    engine::Ref<engine::GameObject> mBonusResource;
};

}  // namespace client
