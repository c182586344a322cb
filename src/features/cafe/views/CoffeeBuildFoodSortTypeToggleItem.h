#pragma once
// One sort order toggle of the dish filter panel, labelled with its name.
#include "engine/ui/Toggle.h"
#include "features/cafe/model/CoffeeBuildConfig.h"
#include "ui/widgets/GameActor.h"

namespace client {

class CoffeeBuildFoodSortTypeToggleItem : public GameActor {
public:
    CoffeeBuildFoodSortTypeToggleItem(engine::GameObject* toggleObject, CoffeeBuildConfig::SortType value);
    ~CoffeeBuildFoodSortTypeToggleItem() override;
    void SetSortType(CoffeeBuildConfig::SortType value);
    CoffeeBuildConfig::SortType GetSortType();
    void SetIsOn(bool isOn);
    bool GetIsOn();
    // Left empty on purpose: the filter view reads the states itself; a script patch may react here.
    void OnToggleSortTypeValueChanged(engine::GameObject* node, bool isOn);

private:
    engine::Ref<engine::GameObject> button;
    engine::Ref<engine::Toggle> toggle;
    CoffeeBuildConfig::SortType sortType{};
};

}  // namespace client
