#pragma once
// One food-tag toggle of the dish filter panel, labelled with the tag's name. Stand-in
// (docs/stand-ins.md): no icon or tint on "CafeIcon" yet.
#include <cstdint>

#include "engine/ui/Toggle.h"
#include "ui/widgets/GameActor.h"

namespace client {

class CoffeeBuildFoodTagToggleItem : public GameActor {
public:
    CoffeeBuildFoodTagToggleItem(engine::GameObject* toggleObject, uint32_t foodTag);
    uint32_t GetFootTag();
    void SetIsOn(bool isOn);
    bool GetIsOn();

private:
    engine::Ref<engine::Toggle> toggle;
    uint32_t foodTagId = 0;
};

}  // namespace client
