#pragma once
// The parameter of the dish-upgrade card (FoodUpgradeSuccessUI): the dish row before and after the
// upgrade, its group, and what to do once the card is closed.
#include <cstdint>

#include "core/global/DelegateUtils.h"

namespace client {

class FoodUpgradeSuccessUIParamData {
public:
    int32_t oldFoodId = 0;
    int32_t newFoodId = 0;
    int32_t foodGroupId = 0;
    DelegateUtils::VoidDelegate callback;
};

}  // namespace client
