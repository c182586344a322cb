#pragma once
// One food-tag toggle of the dish filter panel: the tag's name on its "Label", the tag's icon
// tinted in the tag's colour on its "CafeIcon".
#include <cstdint>

#include "engine/ui/Toggle.h"
#include "ui/widgets/GameActor.h"

namespace tvrtemplate {
struct FOODTAG;
}

namespace client {

class CoffeeBuildFoodTagToggleItem : public GameActor {
public:
    CoffeeBuildFoodTagToggleItem(engine::GameObject* toggleObject, uint32_t foodTag);
    ~CoffeeBuildFoodTagToggleItem() override;
    void SetSortType(const tvrtemplate::FOODTAG* row);
    uint32_t GetFootTag();
    void SetIsOn(bool isOn);
    bool GetIsOn();
    // Left empty on purpose: the filter view reads the states itself; a script patch may react here.
    void OnToggleTagValueChanged(engine::GameObject* node, bool isOn);

private:
    engine::Ref<engine::GameObject> button;
    engine::Ref<engine::Toggle> toggle;
    uint32_t foodTagId = 0;
};

}  // namespace client
