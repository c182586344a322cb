#pragma once
// Ids of rows of the global configuration table (GLOBAL) that features read through the table
// manager's global-row getters.
#include <cstdint>

namespace client {

class GlobalTPLConst {
public:
    static constexpr int32_t HTML_ACTIVITYID = 88976;
    static constexpr uint32_t GLOBAL_FAVOR_LEVEL = 14;
    static constexpr uint32_t NAME_COST = 66;
    static constexpr uint32_t NAME_LENGTH = 67;
    // The longest time of each timed make-up step: eyeliner, eye shadow, eyebrows, blush, lip
    // colour, hair colour.
    static constexpr uint32_t MAKEUP_YANXIAN_MAXTIME = 32;
    static constexpr uint32_t MAKEUP_YANYING_MAXTIME = 33;
    static constexpr uint32_t MAKEUP_MEIXING_MAXTIME = 34;
    static constexpr uint32_t MAKEUP_SAIHONG_MAXTIME = 35;
    static constexpr uint32_t MAKEUP_CHUNSE_MAXTIME = 36;
    static constexpr uint32_t MAKEUP_FASE_MAXTIME = 37;
    // Camera size and character-model height during make-up, and the same for a necklace.
    static constexpr uint32_t MAKEUP_CAMERASIZE_ON = 92;
    static constexpr uint32_t MAKEUP_LIVE2DGO_Y = 91;
    static constexpr uint32_t MAKEUP_CAMERASIZE_ON_NECKLACE = 126;
    static constexpr uint32_t MAKEUP_LIVE2DGO_Y_NECKLACE = 125;
    static constexpr uint32_t FRIENDCHAT_MSGEXCEPTIONLIST = 103;
    static constexpr uint32_t FRIEND_RECOMMENDRGB = 104;
    static constexpr uint32_t FRIENDCHAT_MSGSOUNDID = 22;
    static constexpr uint32_t FIRSTPURCHASE_REWARD_1 = 120;
    static constexpr uint32_t FIRSTPURCHASE_REWARD_2 = 121;
    static constexpr uint32_t ONEYUAN_CASH_ID = 8;
    static constexpr uint32_t CASH_TEMPLATE_TYPE = 65;
    static constexpr uint32_t MAKEUP_ITEM_CATEGORY = 311;
    static constexpr uint32_t LEVEL_LIMIT_QUESTIONNAIRE = 101;
    static constexpr uint32_t FUNCTION_EFFECT_LIMIT_BY_BATTLE = 123;
    static constexpr uint32_t TIME_REBATE = 141;
};

}  // namespace client
