#pragma once
// The parameter of the dish-unlock card (FoodUnlockUI): the dish line, the dish shown, and what to
// do once the card is closed.
#include <cstdint>

#include "core/global/DelegateUtils.h"

namespace client {

class FoodUnlockUIParamData {
public:
    int32_t foodGroupId = 0;
    int32_t newFoodId = 0;
    DelegateUtils::VoidDelegate callback;
};

}  // namespace client
