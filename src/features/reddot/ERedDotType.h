#pragma once
// The red dots the client works out itself, shared by the badges and the red-dot model. Each kind
// is answered by its feature's model (RedDotModel::GetRedDot).
#include <cstdint>

namespace client {

enum class ERedDotType : int32_t {
    TASK_DAILY = 100,                // daily tasks to claim (a count)
    TASK_ACHIEVEMENT = 101,          // achievements to claim (a count)
    CARD_UPSTAR_UPGRADE = 102,       // a card of the bag can be starred or levelled up
    CHANNEL_GIFT = 103,              // channel gifts to claim (a count)
    FRIEND = 104,                    // friend chat or a friend request
    BLOG = 107,                      // posts and messages waiting (a count)
    DATE_ENTRY = 108,                // a dating section to unlock
    SHOP_ENTRY = 109,                // a shop category's dot
    DRAWCARD_ENTRY = 110,            // a card-draw pool opened since last looked
    STAGE_ENTRY = 111,               // a chapter's star box to claim
    CAFE_NEW_EQUIPMENT = 112,        // cafe equipment to unlock or upgrade
    ACTIVITY_ENTRY = 113,            // the activity entry
    CARD_FRAGMENT_TAB = 114,         // fragments to compound
    BONUSSHOP = 115,                 // an activity's points shop (the activity id)
    ACTIVITY_TOGGLE = 116,           // an activity tab (the tab id)
    ACTIVITY_BANNER = 117,           // an activity banner (the activity id)
    BONUSSHOP_TOGGLE = 118,          // one exchange-group tab of the points shop (a bundle)
    FUND_LEVEL = 119,                // a level-fund reward
    VIP_REWARD = 120,                // a VIP reward to collect
    Company_Album_ShowPointByAllCCPeople = 121,             // any companion of the album
    Company_Album_ShowPointByCCPeopleId = 122,              // one companion (its album id)
    Company_Album_ShowPointByCCPeopleIdAndCCPlaceId = 123,  // one place of a companion (a bundle)
    FirstPurchase_Reward = 124,      // the first-purchase reward
    MakeUp_NewItemLobby = 125,       // new dress-up items
    Mail_Unread = 126,               // unread mail
    FUND_LOGIN = 200,                // a login-fund reward
    FACETIME_TELEPHONE = 201,        // new calls (a count)
    FACETIME_MESSAGE = 202,          // new text threads (a count)
    REWARD_USER_REALINFO_CERT = 301, // the real-name certification reward
    REWARD_USER_PHONE_BIND = 302,    // the phone-binding reward
    STAGE_ENTRY_Toggle = 303,        // a chapter (its id)
    STAGE_ENTRY_SingleBoxReward = 304,  // one star box of a chapter (a bundle of "sceId" and "index")
    Tales_BoxReward = 305,           // never shown
    Tales_TaskReward = 306,          // never shown
    Tales_Reward = 307,              // the tale book
    CAFE_DISHANDEQUIPMENT = 401,     // dishes and equipment to unlock (a count, cafe open only)
    CAFE_VISIT_REWARD = 402,         // a visit reward
    CAFE_ORDER = 403,                // an order to finish
    CAFE_MAKEFOODFINISH = 404,       // a batch in the food cabinet is cooked
    CAFE_CAPBOARDUPLEVEL = 405,      // a cabinet upgrade is within reach
};

}  // namespace client
