#pragma once
// The parameter of the dish-upgrade pop-up: the dish row before and after the upgrade, its group,
// and what to do once the pop-up is closed. Stand-in (docs/stand-ins.md): the record only; the
// pop-up itself comes with the kitchen.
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
