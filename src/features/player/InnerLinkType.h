#pragma once
#include <cstdint>

namespace client {

// Where an inner link leads; the parameter's meaning depends on the type. 13 is not used.
enum class InnerLinkType : int32_t {
    NONE = 0,
    BATTLE_MAIN = 1,
    BATTLE_PERSONAL = 2,
    SHOP_LUCKY = 3,
    SHOP_TOKEN = 4,
    SHOP_YUANBAO = 5,
    SHOP_MARKET = 6,
    COFFEE_SHOP = 7,
    ACCOMPANY = 8,
    CARDBAG = 9,
    TASK_DAILY = 10,
    TASK_ACHIEVEMENT = 11,
    WEIBO = 12,
    ALBUM = 14,
    FACETIME = 15,
    IMESSAGE = 16,
    MAKEUP = 17,
    BATTLE_SCEID = 18,
    BONUS_SHOP = 19,
    BONUS_RANK = 20,
    ACTIVITY_ByACTIVITYID = 21,
    SHOP_ORNAMENT = 22,
    Tales = 23,
    DrawCard = 24,
    Album = 25,
    SpecialList = 26,
    ACTIVITY_MAIN = 1000,
    UICafe_HangUp = 1001,
};

}  // namespace client
