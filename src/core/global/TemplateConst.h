/*
 * Gives names to plain uint32_t numbers, grouped by what they are compared with. Each group is a
 * number space of its own, and values repeat between them: 2 is EXPERIENCEITEM,
 * RESOURCE_SPIRIT_ID, MODULE_WEIBO and MONTH_CARD_1_SHOP_ID. As they share one type, the compiler
 * does not notice a constant used against a value of another group.
 */
#pragma once
// Shared numbers of configuration-table kinds (the first half of an item reference), resource
// ids, feature modules, fixed shop entries and global values, so that no feature writes a bare
// number.
#include <cstdint>

namespace client {

// Has only static constexpr members, so they are used as TemplateConst::NAME without an object.
class TemplateConst {
public:
    // ---- template kinds
    static constexpr uint32_t CHARACTER = 1;
    static constexpr uint32_t EXPERIENCEITEM = 2;
    // The kinds have gaps (1, 2, 6, 9, 23), so a new one needs its number written out rather than
    // counted on from its neighbour.
    static constexpr uint32_t RESOURCEITEM = 6;
    static constexpr uint32_t ORNAMENT = 9;
    static constexpr uint32_t FGROUP = 23;
    static constexpr uint32_t MARKET = 30;
    static constexpr uint32_t EQUIPMENT = 35;
    static constexpr uint32_t TELEPHONE = 52;
    static constexpr uint32_t MESSAGE = 55;
    static constexpr uint32_t WEIBO = 61;
    // A kind, not an entry: the SHOP_CASH_ID_ constants further down are the entry ids.
    static constexpr uint32_t SHOP_CASH = 65;
    static constexpr uint32_t SHOP_YUANBAO = 66;
    static constexpr uint32_t SHOP_TOKEN = 67;
    static constexpr uint32_t CHARACTER_PIECE = 71;
    static constexpr uint32_t ITEM = 74;
    static constexpr uint32_t RGIFT = 75;
    static constexpr uint32_t TICKETTEMPLATE = 78;
    static constexpr uint32_t BATTLEKEY = 83;
    static constexpr uint32_t SHOP_SUBSCRIPTION = 93;
    static constexpr uint32_t CHANNEL_DATA = 96;
    static constexpr uint32_t COMPANY_ITEM = 118;
    // Despite its prefix this is a template kind; the feature modules have their own numbers, from
    // 1 to 12.
    static constexpr uint32_t MODULE_OPEN = 121;
    static constexpr uint32_t MONTHCARD = 132;
    static constexpr uint32_t FVISITOR = 135;
    static constexpr uint32_t SHOP_ORNAMENT = 142;
    static constexpr uint32_t ACTIVITYITEM = 205;
    static constexpr uint32_t PROFILE = 233;
    static constexpr uint32_t FRAME = 234;
    static constexpr uint32_t MAKEUPITEM = 311;

    // ---- resource ids
    static constexpr uint32_t RESOURCE_STAMINA_ID = 1;
    static constexpr uint32_t RESOURCE_SPIRIT_ID = 2;
    static constexpr uint32_t RESOURCE_CASH_ID = 3;
    static constexpr uint32_t RESOURCE_COIN_ID = 4;
    static constexpr uint32_t RESOURCE_YUANBAO_ID = 5;
    static constexpr uint32_t RESOURCE_JIBAN_ID = 6;

    // ---- feature modules
    static constexpr uint32_t MODULE_CAFE_SHOP = 1;
    static constexpr uint32_t MODULE_WEIBO = 2;
    static constexpr uint32_t MODULE_ACHIEVEMENT = 3;
    static constexpr uint32_t MODUEL_MAKEUP = 4;
    static constexpr uint32_t MODULE_DATE = 5;
    static constexpr uint32_t MODULE_EVENT = 6;
    static constexpr uint32_t MODULE_COMPANY_ALBUM = 7;
    static constexpr uint32_t MODULE_CHARACTER = 8;
    static constexpr uint32_t MODULE_ACVITITY = 9;
    static constexpr uint32_t MODULE_DRAWCARD = 10;
    // These two carry on the module numbering after 10, though their names lack the MODULE_
    // prefix.
    static constexpr uint32_t COFFEE_HANGUP = 11;
    static constexpr uint32_t COFFEE_ORDER = 12;

    // ---- story options with special handling
    static constexpr uint32_t STORY_OPTION_RENAME = 999;
    static constexpr uint32_t STORY_OPTION_MAKEUP_ = 1000;

    // ---- fixed shop entries
    static constexpr uint32_t SHOP_CASH_ID_ONE_YUAN = 8;
    static constexpr uint32_t SHOP_CASH_ID_FUND_LOGIN = 9;
    static constexpr uint32_t SHOP_CASH_ID_FUND_LEVEL = 10;
    // The number in the name is not the id: card 1 is entry 2 and card 2 is entry 3.
    static constexpr uint32_t MONTH_CARD_1_SHOP_ID = 2;
    static constexpr uint32_t MONTH_CARD_2_SHOP_ID = 3;

    // ---- global values and notification kinds
    static constexpr uint32_t GLOBAL_STAMINA_RECOVERY_TIME = 10;
    static constexpr uint32_t GLOBAL_ACCOMPANY_COST = 200;
    // The notification kinds start again at 1 and are unrelated to the GLOBAL_ numbers above.
    static constexpr uint32_t PUSH_STAMINA_MAX = 1;
    static constexpr uint32_t PUSH_CAFE_COIN_MAX = 2;

    // ---- special gifts
    static constexpr uint32_t RGIFT_USER_CERT = 2;
    // Gift ids, not to be mixed up with RGIFT, the template kind 75.
    static constexpr uint32_t RGIFT_PHONE_BIND = 3;
};

}  // namespace client
