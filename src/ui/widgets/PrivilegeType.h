#pragma once
// The kinds of player privileges, as the privilege table stores them; 0 stands for none. Icons
// show their labels, the privilege model adds their parameters up.
#include <cstdint>

namespace client {

enum class PrivilegeType : int32_t {
    None = 0,
    SaoDangQuanCount = 1,
    BuyStaminaTimes = 2,
    StaminaMax = 3,
    ShopPrivilegeGift = 4,
    SignInReward = 5,
    BattleExp = 6,
    BattleCoin = 7,
};

}  // namespace client
