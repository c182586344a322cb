#pragma once
// A sort button of a dish list and the sort type it stands for; its direct child "Text" carries
// the sort type's label.
#include "engine/scene/GameObject.h"
#include "features/cafe/model/CoffeeBuildConfig.h"

namespace client {

class CoffeeBuildSortButtonData {
public:
    CoffeeBuildSortButtonData(engine::GameObject* button, CoffeeBuildConfig::SortType sortType);
    // Labels exist for 0 to 6; another type keeps the label and only changes the stored type.
    void SetSortType(CoffeeBuildConfig::SortType sortType);
    CoffeeBuildConfig::SortType GetSortType();

    engine::Ref<engine::GameObject> button;

private:
    CoffeeBuildConfig::SortType sortType = CoffeeBuildConfig::SortType::NONE;
};

}  // namespace client
