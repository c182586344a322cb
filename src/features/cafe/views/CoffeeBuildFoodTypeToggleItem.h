#pragma once
// One food type toggle of the dish filter panel, labelled with its name.
#include "engine/ui/Toggle.h"
#include "features/cafe/model/CoffeeBuildConfig.h"
#include "ui/widgets/GameActor.h"

namespace client {

class CoffeeBuildFoodTypeToggleItem : public GameActor {
public:
    CoffeeBuildFoodTypeToggleItem(engine::GameObject* toggleObject, CoffeeBuildConfig::FoodType value);
    ~CoffeeBuildFoodTypeToggleItem() override;
    void SetSortType(CoffeeBuildConfig::FoodType value);
    CoffeeBuildConfig::FoodType GetFoodType();
    void SetIsOn(bool isOn);
    bool GetIsOn();
    // Left empty on purpose: the filter view reads the states itself; a script patch may react here.
    void OnToggleTypeValueChanged(engine::GameObject* node, bool isOn);

private:
    engine::Ref<engine::GameObject> button;
    engine::Ref<engine::Toggle> toggle;
    CoffeeBuildConfig::FoodType foodType{};
};

}  // namespace client
