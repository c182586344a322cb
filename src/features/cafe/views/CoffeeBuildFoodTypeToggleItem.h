#pragma once
// One food type toggle of the dish filter panel, labelled with its name. Stand-in (docs/stand-ins.md).
#include "engine/ui/Toggle.h"
#include "features/cafe/model/CoffeeBuildConfig.h"
#include "ui/widgets/GameActor.h"

namespace client {

class CoffeeBuildFoodTypeToggleItem : public GameActor {
public:
    CoffeeBuildFoodTypeToggleItem(engine::GameObject* toggleObject, CoffeeBuildConfig::FoodType value);
    CoffeeBuildConfig::FoodType GetFoodType();
    void SetIsOn(bool isOn);
    bool GetIsOn();

private:
    engine::Ref<engine::Toggle> toggle;
    CoffeeBuildConfig::FoodType foodType{};
};

}  // namespace client
