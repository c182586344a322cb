/*
 * Gives names to the numeric ids by which code asks for localized texts, and holds a small table
 * of sort labels. The ids are compile-time constants, while the label table is an object with
 * strings that is built at program start. Nothing here looks a text up: a caller passes an id on
 * to whatever holds the texts, so a number is right only as long as it matches the entry there.
 * Nothing in the class changes at run time.
 */
#pragma once
// Ids of localized texts that code shows directly, and the labels of the sort types. Several
// names share a text (271, 323): each is its own name for the same text.
#include <array>
#include <cstdint>
#include <string>

namespace client {

// Serves as a named scope: the members are public and static, so callers write TextConst::LEVEL
// without an object. Static constexpr members are implicitly inline from C++17 on, so an id can be
// bound to a const reference, as std::min does, without a definition in a .cpp file. The sort
// labels are indexed 0 to 6, and operator[] of std::array does not check the index, so a sort type
// from outside has to be checked by the caller.
class TextConst {
public:
    // ---- general
    static constexpr uint32_t GO = 47;
    static constexpr uint32_t MAKEUP_CONFIRM = 49;
    static constexpr uint32_t MAKEUP_CANCEL = 50;
    static constexpr uint32_t LEVEL = 106;
    static constexpr uint32_t LANGUAGE_GOLD = 113;
    static constexpr uint32_t GET = 179;
    static constexpr uint32_t GIFT_CODE_ERR = 185;
    // Same value as FRIEND_LEVEL. A change to text 271 shows up under both names; to word one of
    // them differently, give it an id of its own.
    static constexpr uint32_t LEVEL_COLON = 271;
    static constexpr uint32_t GOLD_TEXT = 346;
    static constexpr uint32_t CANNOT_MAKE_FOOD = 347;
    static constexpr uint32_t DEFAULT_ROLENAME = 386;
    static constexpr uint32_t LOBBY_EXP = 403;
    static constexpr uint32_t TIME_SPAN_FORMAT = 408;
    static constexpr uint32_t MY_ROLE_LABEL = 564;
    static constexpr uint32_t LV_TEXT = 567;

    // ---- dates and units
    static constexpr uint32_t LANGUAGE_YEAR = 135;
    static constexpr uint32_t LANGUAGE_MONTH = 136;
    static constexpr uint32_t LANGUAGE_DAY = 137;
    // LANGUAGE_DAY and LANGUAGE_DAY2 are two separate texts, 137 and 138, so one does not stand in
    // for the other.
    static constexpr uint32_t LANGUAGE_DAY2 = 138;
    static constexpr uint32_t LANGUAGE_HOUR = 139;
    static constexpr uint32_t LANGUAGE_MINUTE = 140;
    static constexpr uint32_t LANGUAGE_SECOND = 141;
    static constexpr uint32_t LANGUAGE_PERSON = 142;
    static constexpr uint32_t LANGUAGE_LEVEL = 143;
    static constexpr uint32_t DATETIME_FULL = 278;
    static constexpr uint32_t DATETIME_YMD = 279;
    static constexpr uint32_t DATETIME_HMS = 280;

    // ---- charging
    static constexpr uint32_t CZ_PARAMS_ERROR = 310;
    static constexpr uint32_t CZ_SERVER_INVALID = 311;
    static constexpr uint32_t CZ_BLOCK = 312;
    static constexpr uint32_t CZ_TPL_ERROR = 313;
    static constexpr uint32_t Charge_Success = 558;
    static constexpr uint32_t Charge_Failure = 559;
    static constexpr uint32_t VIP_COLLECT = 455;
    static constexpr uint32_t VIP_HASCOLLECTED = 456;
    static constexpr uint32_t VIP_CHARGEHINT = 469;
    static constexpr uint32_t PLATFORM_IOS = 561;
    static constexpr uint32_t PLATFORM_ANDROID = 562;
    static constexpr uint32_t PLATFORM_BOTH = 563;

    // ---- links to screens
    static constexpr uint32_t LINK_BATTLE_SCEID = 155;
    // The link ids do not form one range: 201 to 216 run on, but 155, 223, 224, 242, 323, 324 and
    // 631 lie outside. A test such as "between 201 and 216" would miss those, so compare with the
    // names.
    static constexpr uint32_t LINK_BATTLE_MAIN = 201;
    static constexpr uint32_t LINK_BATTLE_MAIN_X = 202;
    static constexpr uint32_t LINK_BATTLE_PERSONAL = 203;
    static constexpr uint32_t LINK_SHOP_LUCKY = 204;
    static constexpr uint32_t LINK_SHOP_LUCKY_X = 205;
    static constexpr uint32_t LINK_SHOP_TOKEN = 206;
    static constexpr uint32_t LINK_SHOP_YUANBAO = 207;
    static constexpr uint32_t LINK_SHOP_MARKET = 208;
    static constexpr uint32_t LINK_COFFEE_SHOP = 209;
    static constexpr uint32_t LINK_ACCOMPANY = 210;
    static constexpr uint32_t LINK_CARDBAG = 211;
    static constexpr uint32_t LINK_TASK_DAILY = 212;
    static constexpr uint32_t LINK_TASK_ACHIEVEMENT = 213;
    static constexpr uint32_t LINK_WEIBO = 214;
    static constexpr uint32_t LINK_ALBUM = 215;
    static constexpr uint32_t LINK_ALBUM_X = 216;
    static constexpr uint32_t LINK_IMESSAGE = 223;
    static constexpr uint32_t LINK_MAKEUP = 224;
    static constexpr uint32_t LINK_FACETIME = 242;
    // Shares 323 with FRIEND_ERRORCODE_APPLYLISTFULL and WEB_QUESTIONNAIRE. The value alone does
    // not tell which of the three was meant, and a switch with two of them as case labels does not
    // compile.
    static constexpr uint32_t LINK_BONUS_SHOP = 323;
    static constexpr uint32_t LINK_BONUS_RANK = 324;
    static constexpr uint32_t LINK_SHOP_ORNAMENT = 631;
    static constexpr uint32_t InnerLink_Battle_SCENotOpen = 302;
    static constexpr uint32_t InnerLink_Battle_StageNotOpen = 303;
    static constexpr uint32_t InnerLink_DrawCard = 304;
    static constexpr uint32_t InnerLink_Shop = 305;
    static constexpr uint32_t InnerLink_ShopLift = 306;
    static constexpr uint32_t InnerLink_Activity = 566;

    // ---- shop
    static constexpr int32_t SaleLimit_Type_Life = 244;
    // The sale limit ids are int32_t, while most ids in the class are uint32_t. Mixing the two in
    // a comparison converts the signed side to unsigned, which changes nothing for these small
    // positive values but can raise a compiler warning. The six run without a gap from 244 to 249,
    // so code that adds an offset to the first one depends on this order.
    static constexpr int32_t SaleLimit_Type_GetCard = 245;
    static constexpr int32_t SaleLimit_Type_Day = 246;
    static constexpr int32_t SaleLimit_Type_Week = 247;
    static constexpr int32_t SaleLimit_Type_Month = 248;
    static constexpr int32_t SaleLimit_Type_Des = 249;
    static constexpr uint32_t ShopBuyItemCountDown = 250;
    static constexpr int32_t ShopBuySuccess = 251;
    static constexpr int32_t ShopHotTypeNewAdd = 253;
    static constexpr int32_t ShopHotTypeHot = 254;

    // ---- renaming and words
    static constexpr uint32_t RENAME_TIPS = 292;
    static constexpr uint32_t RENAME_CONFIRM = 298;
    static constexpr uint32_t RENAME_CONFIRM2 = 299;
    static constexpr uint32_t BAD_WORDS_TIPS = 318;
    static constexpr uint32_t RENAME_NOCHANGE = 321;
    static constexpr uint32_t RENAME_INVALID_CHAR = 322;

    // ---- make-up
    static constexpr uint32_t MAKEUP_SAVEBACKHINT = 145;
    static constexpr uint32_t MAKEUP_SAVESUCCESS = 153;
    static constexpr uint32_t MAKEUP_CHANGEANOTHER = 350;
    static constexpr uint32_t MAKEUP_ACCOMPANY_OK = 394;
    static constexpr uint32_t MAKEUP_ITEM_RECYCLE = 441;

    // ---- mail
    static constexpr uint32_t MAIL_MAILBOXFULL = 395;
    static constexpr uint32_t MAIL_MAILINVALID = 396;
    static constexpr uint32_t MAIL_VALIDTIME = 397;
    static constexpr uint32_t MAIL_MAILDELETE = 398;
    static constexpr uint32_t MAIL_MAILCOLLECT = 399;

    // ---- friends and chat
    static constexpr uint32_t FRIEND_ERRORCODE_SELFLISTFULL = 257;
    static constexpr uint32_t FRIEND_ERRORCODE_SEARCHNORESULT = 264;
    static constexpr uint32_t FRIEND_CHAT_ERRORCODE_BANNED = 268;
    static constexpr uint32_t FRIEND_LEVEL = 271;
    static constexpr uint32_t FRIEND_ERRORCODE_APPLYLISTFULL = 323;
    // The value 353 is the id of a text, not a number of words.
    static constexpr uint32_t FRIEND_CHAT_MAXWORDS = 353;
    static constexpr uint32_t FRIEND_CHAT_BADWORDS = 355;
    static constexpr uint32_t FRIEND_DELETECONFIRM = 356;
    static constexpr uint32_t FRIEND_COPYSUCCESS = 357;
    static constexpr uint32_t FRIEND_REQUESTSENDSUCCESS = 358;
    static constexpr uint32_t FRIEND_REQUESTPOPUPMSG = 360;
    static constexpr uint32_t FRIEND_CANNOTADDYOURSELF = 361;
    static constexpr uint32_t FRIEND_THISUSERISYOURFRIEND = 362;
    static constexpr uint32_t FRIEND_LISTFULL = 363;
    static constexpr uint32_t FRIEND_CHAT_LEVEL = 369;
    static constexpr uint32_t FRIEND_RECOMMENDREQUESTSENDED = 385;
    static constexpr uint32_t FRIEND_RECOMMENDREQUESTSENDED_NOT = 393;
    static constexpr uint32_t FRIEND_CHAT_NOTYOURFRIEND = 576;
    static constexpr uint32_t FRIEND_ONLINE = 608;
    static constexpr uint32_t FRIEND_LASTLOGOUT_MINUTES = 609;
    static constexpr uint32_t FRIEND_LASTLOGOUT_HOURS = 610;
    static constexpr uint32_t FRIEND_LASTLOGOUT_DAYS = 611;
    static constexpr uint32_t FRIEND_CAFELEVEL = 612;
    static constexpr uint32_t FRIEND_DELILEVEL = 613;
    static constexpr uint32_t FRIEND_LUXLEVEL = 614;

    // ---- feature gates and rewards
    static constexpr uint32_t Function_Limit_By_Level = 440;
    static constexpr uint32_t Function_Limit_By_Battle = 448;
    static constexpr uint32_t Function_Limit_Tips_Open = 633;
    static constexpr uint32_t Company_Reward_Double_Des = 465;
    static constexpr uint32_t WEB_QUESTIONNAIRE = 323;

    // ---- companion outings
    static constexpr uint32_t ACCOMPANY_CUR_EXP = 569;
    static constexpr uint32_t ACCOMPANY_ADD_EXP = 570;
    static constexpr uint32_t ACCOMPANY_BUY_TIMES_TIPS = 1106;
    static constexpr uint32_t ACCOMPANY_BUY_TIMES_TITLE = 1110;
    // Like the rest, 1111 and 1112 are text ids; the smallest and largest number of purchases are
    // not stored here.
    static constexpr uint32_t ACCOMPANY_BUY_TIMES_MIN = 1111;
    static constexpr uint32_t ACCOMPANY_BUY_TIMES_MAX = 1112;
    static constexpr uint32_t ACCOMPANY_BUY_TIMES_LIMIT = 1113;
    static constexpr uint32_t ACCOMPANY_TIMES_NONE = 1114;

    // ---- phone
    static constexpr uint32_t PHONE_WALLPAPER_SET_SUCCESS = 1104;
    static constexpr uint32_t PHONE_WALLPAPER_SET_MSGTIP = 1105;
    static constexpr uint32_t PHONE_WALLPAPER_SET_ALREADY = 1133;

    // Labels of the sort types, by sort type.
    static inline const std::array<std::string, 7> sortTypeText = {
        "None", "稀有度", "出售价格", "制作时间", "等级", "类别", "Num"};
};

}  // namespace client
