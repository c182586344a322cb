#pragma once
// One sort order toggle of the dish filter panel, labelled with its name. Stand-in (docs/stand-ins.md).
#include "engine/ui/Toggle.h"
#include "features/cafe/model/CoffeeBuildConfig.h"
#include "ui/widgets/GameActor.h"

namespace client {

class CoffeeBuildFoodSortTypeToggleItem : public GameActor {
public:
    CoffeeBuildFoodSortTypeToggleItem(engine::GameObject* toggleObject, CoffeeBuildConfig::SortType value);
    CoffeeBuildConfig::SortType GetSortType();
    void SetIsOn(bool isOn);
    bool GetIsOn();

private:
    engine::Ref<engine::Toggle> toggle;
    CoffeeBuildConfig::SortType sortType{};
};

}  // namespace client
