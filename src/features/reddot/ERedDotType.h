#pragma once
// The red dots the client works out itself, shared by the badges and the red-dot model.
#include <cstdint>

namespace client {

enum class ERedDotType : int32_t {
    BONUSSHOP = 115,             // an activity's points shop
    BONUSSHOP_TOGGLE = 118,      // one exchange-group tab of the points shop
    Company_Album_ShowPointByAllCCPeople = 121,             // any companion of the album
    Company_Album_ShowPointByCCPeopleId = 122,              // one companion (its album id)
    Company_Album_ShowPointByCCPeopleIdAndCCPlaceId = 123,  // one place of a companion
    CAFE_MAKEFOODFINISH = 404,   // a batch in the food cabinet is cooked
    CAFE_CAPBOARDUPLEVEL = 405,  // a cabinet upgrade is within reach
};

}  // namespace client
