#pragma once
// The parameter of the dish-unlock pop-up: the dish line, the dish shown, and what to do once the
// pop-up is closed. Stand-in (docs/stand-ins.md): the record only; the pop-up itself comes with the
// kitchen.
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
