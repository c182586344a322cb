/*
 * Names the config table types of the schema and fixes the order that gives them their numeric
 * keys. The structs are declared here without being defined, then gathered in the type list
 * TableTypes, where the position of a type, counted from 0, is its key. The explicit instantiation
 * declarations at the end make an including source file rely on a TableOpsOf instantiation made
 * elsewhere in the program instead of generating its own. The three runs hold the same 372 types,
 * 186 rows and 186 containers, and have to change together. Only the order inside TableTypes bears
 * on the keys; the other two runs follow the same order but do not depend on it.
 */
#pragma once
// Every table type of the schema, rows and containers, in key order: the row of table i has
// key 2i, its container 2i + 1. Written from the table schema.

#include "config/tables/FieldList.h"
#include "config/tables/TableOps.h"

namespace tvrtemplate {

// Table 0, so its row has key 0 and its container key 1. A forward declaration is enough here
// because naming a type as a template argument does not need its definition. Including this header
// therefore does not pull in the fields of the tables, and code that reads a field or takes the
// size of a row must also include the header that defines that struct.
struct ACHIEVEMENT;
// The container is a separate struct with its own key, not an alias or a template over the row
// type. Nothing in these declarations ties the two together: the pairing rests on the container
// directly following its row in TableTypes. Separating a pair, or listing a container first, would
// break the rule that an even key is a row and the next odd key its container.
struct ACHIEVEMENT_ARRAY;
struct ACTION;
struct ACTION_ARRAY;
struct ACTIVITY;
struct ACTIVITY_ARRAY;
struct ACTIVITYITEM;
struct ACTIVITYITEM_ARRAY;
struct ACTIVITYPOOL;
struct ACTIVITYPOOL_ARRAY;
struct AFFINITY;
struct AFFINITY_ARRAY;
struct AIR_DROP;
struct AIR_DROP_ARRAY;
struct AUTHERRORCODE;
struct AUTHERRORCODE_ARRAY;
struct BACKGROUNDPIC;
struct BACKGROUNDPIC_ARRAY;
struct BACKGROUNDPICSHOP;
struct BACKGROUNDPICSHOP_ARRAY;
struct BAR;
struct BAR_ARRAY;
struct BATTLE;
struct BATTLE_ARRAY;
// Table 12, keys 24 and 25, ahead of BATTLEUNIT with keys 26 and 27. The tables are sorted as if
// their names were in lower case, where an underscore comes before the letters. Sorting the upper
// case names by their ASCII codes would put the underscore after the letters and swap these two
// tables, and with them their keys. A tool that sorts this list again must compare in the same
// way.
struct BATTLE_STORY;
struct BATTLE_STORY_ARRAY;
struct BATTLEUNIT;
struct BATTLEUNIT_ARRAY;
struct BONUS;
struct BONUS_ARRAY;
struct BONUS_CONTENT;
struct BONUS_CONTENT_ARRAY;
struct BONUS_GROUP;
struct BONUS_GROUP_ARRAY;
struct BONUS_MAIN;
struct BONUS_MAIN_ARRAY;
struct BUILDING;
struct BUILDING_ARRAY;
struct CABINET;
struct CABINET_ARRAY;
struct CAFE;
struct CAFE_ARRAY;
struct CAFEGUEST;
struct CAFEGUEST_ARRAY;
struct CAFELV;
struct CAFELV_ARRAY;
struct CAFEORDER;
struct CAFEORDER_ARRAY;
struct CAMERALENS;
struct CAMERALENS_ARRAY;
struct CARDSTORE;
struct CARDSTORE_ARRAY;
struct CASH;
struct CASH_ARRAY;
struct CCGIFT;
struct CCGIFT_ARRAY;
struct CCPEOPLE;
struct CCPEOPLE_ARRAY;
struct CCPLACE;
struct CCPLACE_ARRAY;
struct CGROUP;
struct CGROUP_ARRAY;
struct CHANNEL_DATA;
struct CHANNEL_DATA_ARRAY;
struct CHANNEL_GIFT;
struct CHANNEL_GIFT_ARRAY;
struct CHAPTER;
struct CHAPTER_ARRAY;
// Table 34, keys 68 and 69. A name that is a prefix of another sorts first, so CHARACTER comes
// before CHARACTER_PIECE at keys 70 and 71. CHARALVCURVE follows at 72 and 73, because the two
// longer names first differ at their sixth letter, where C sorts before L.
struct CHARACTER;
struct CHARACTER_ARRAY;
struct CHARACTER_PIECE;
struct CHARACTER_PIECE_ARRAY;
struct CHARALVCURVE;
struct CHARALVCURVE_ARRAY;
struct CHARM;
struct CHARM_ARRAY;
struct CHAT;
struct CHAT_ARRAY;
struct CHAT_CHANNEL;
struct CHAT_CHANNEL_ARRAY;
struct CHAT_EMOJI;
struct CHAT_EMOJI_ARRAY;
struct CHEST;
struct CHEST_ARRAY;
struct CHOICE;
struct CHOICE_ARRAY;
struct CHOOSE;
struct CHOOSE_ARRAY;
struct COLOR;
struct COLOR_ARRAY;
struct COMMENT;
struct COMMENT_ARRAY;
struct COMPANYEVENT;
struct COMPANYEVENT_ARRAY;
struct COMPANYITEM;
struct COMPANYITEM_ARRAY;
struct CONDITIONS;
struct CONDITIONS_ARRAY;
struct CONTENT;
struct CONTENT_ARRAY;
struct COOKING;
struct COOKING_ARRAY;
struct CUSTOMER;
struct CUSTOMER_ARRAY;
struct DAILYREWARDS;
struct DAILYREWARDS_ARRAY;
// Table 53, keys 106 and 107. Short, general names such as this one are easily used by other
// headers too, and the enclosing namespace keeps these structs distinct from global types of the
// same name. It gives no protection from macros: a macro with one of these names, defined before
// this header is included, would be expanded in the declarations, the list and the instantiations
// alike.
struct DATE;
struct DATE_ARRAY;
struct DELICIOUS;
struct DELICIOUS_ARRAY;
struct DELUXE;
struct DELUXE_ARRAY;
struct DESTROY;
struct DESTROY_ARRAY;
struct DROP;
struct DROP_ARRAY;
// Table 58, keys 116 and 117, which shows what an insertion costs. A new table sorted between DROP
// and DUBBING would take keys 116 and 117, DUBBING would move to 118 and 119, and the tables after
// it would shift by two as well, up to WEIBO at 372 and 373. Keys up to 115 would stay as they
// are. Code or data that holds a key as a plain number has to be brought up to date along with
// such a change.
struct DUBBING;
struct DUBBING_ARRAY;
struct EGROUP;
struct EGROUP_ARRAY;
struct ELOQUENCE;
struct ELOQUENCE_ARRAY;
struct EQUIPMENT;
struct EQUIPMENT_ARRAY;
struct ERROR_CODE;
struct ERROR_CODE_ARRAY;
struct EVENT;
struct EVENT_ARRAY;
struct EXPERIENCEITEM;
struct EXPERIENCEITEM_ARRAY;
struct FGROUP;
struct FGROUP_ARRAY;
struct FOOD;
struct FOOD_ARRAY;
struct FOODGENRE;
struct FOODGENRE_ARRAY;
struct FOODTAG;
struct FOODTAG_ARRAY;
struct FRAME;
struct FRAME_ARRAY;
struct FUNCTIONOPEN;
struct FUNCTIONOPEN_ARRAY;
struct FUNDS;
struct FUNDS_ARRAY;
struct FVISITOR;
struct FVISITOR_ARRAY;
struct GBBINFO;
struct GBBINFO_ARRAY;
// Table 74, keys 148 and 149, next to GBONUS at 150 and 151. The names differ by one letter and
// both are declared, so writing one for the other in TableTypes still names a valid type and only
// the key mapping would be wrong. Compare the pairs letter by letter when editing this stretch.
struct GBBONUS;
struct GBBONUS_ARRAY;
struct GBONUS;
struct GBONUS_ARRAY;
struct GBOSS;
struct GBOSS_ARRAY;
struct GBUFF;
struct GBUFF_ARRAY;
struct GENERALRANK;
struct GENERALRANK_ARRAY;
struct GEVENT;
struct GEVENT_ARRAY;
struct GGUEST;
struct GGUEST_ARRAY;
struct GIFT;
struct GIFT_ARRAY;
struct GIFTCODE;
struct GIFTCODE_ARRAY;
struct GIFTGROUP;
struct GIFTGROUP_ARRAY;
struct GLOBAL;
struct GLOBAL_ARRAY;
struct GSEAT;
struct GSEAT_ARRAY;
struct GSHOP;
struct GSHOP_ARRAY;
struct GSHOPGROUP;
struct GSHOPGROUP_ARRAY;
struct GUEST;
struct GUEST_ARRAY;
// Table 89, keys 178 and 179. Digits sort before letters as well, which puts H5_TASK ahead of HELP
// at 180 and 181. In INTERACTION_H5, OPTION_H5 and STORY_H5 the same two characters stand at the
// end, so those tables sort beside the table whose name they extend and not in this place.
struct H5_TASK;
struct H5_TASK_ARRAY;
struct HELP;
struct HELP_ARRAY;
struct HTML;
struct HTML_ARRAY;
struct INITIAL;
struct INITIAL_ARRAY;
// Table 93, the first of the second half of the 186 tables, with keys 186 and 187. To go from a
// key back to its table, halve it and drop the remainder: 186 / 2 and 187 / 2 both give 93. The
// remainder tells the two types apart, 0 for the row INSTANCE and 1 for the container
// INSTANCE_ARRAY.
struct INSTANCE;
struct INSTANCE_ARRAY;
struct INTERACTION;
struct INTERACTION_ARRAY;
struct INTERACTION_H5;
struct INTERACTION_H5_ARRAY;
struct ITEM;
struct ITEM_ARRAY;
struct JTYPE;
struct JTYPE_ARRAY;
struct JUKEBOS;
struct JUKEBOS_ARRAY;
struct LABEL;
struct LABEL_ARRAY;
struct LANGUAGE;
struct LANGUAGE_ARRAY;
struct LIVE2D;
struct LIVE2D_ARRAY;
struct LOADINGCONFIG;
struct LOADINGCONFIG_ARRAY;
struct LOADINGDATA;
struct LOADINGDATA_ARRAY;
struct LOCALIZE;
struct LOCALIZE_ARRAY;
struct LUA_TASK;
struct LUA_TASK_ARRAY;
struct MAIL;
struct MAIL_ARRAY;
// Table 107, the first of six neighbours that share this prefix and fill keys 214 to 225, after
// which MARKET starts at 226. The shared prefix is only a matter of spelling: each of the six is
// an independent struct with its own container, and the declarations express no inheritance or
// nesting between them.
struct MAKEUP;
struct MAKEUP_ARRAY;
struct MAKEUPDEFAULT;
struct MAKEUPDEFAULT_ARRAY;
struct MAKEUPORIGIN;
struct MAKEUPORIGIN_ARRAY;
struct MAKEUPPART;
struct MAKEUPPART_ARRAY;
struct MAKEUPSTYLE;
struct MAKEUPSTYLE_ARRAY;
struct MAKEUPTALK;
struct MAKEUPTALK_ARRAY;
struct MARKET;
struct MARKET_ARRAY;
struct MCARD;
struct MCARD_ARRAY;
struct MESSAGE;
struct MESSAGE_ARRAY;
struct NPCACTION;
struct NPCACTION_ARRAY;
struct OPERATE;
struct OPERATE_ARRAY;
struct OPTION;
struct OPTION_ARRAY;
struct OPTION_H5;
struct OPTION_H5_ARRAY;
struct ORNAMENT;
struct ORNAMENT_ARRAY;
struct ORNAMENTPATH;
struct ORNAMENTPATH_ARRAY;
struct ORNAMENTTYPE;
struct ORNAMENTTYPE_ARRAY;
struct PATHACTION;
struct PATHACTION_ARRAY;
struct PEOPLE;
struct PEOPLE_ARRAY;
struct PGROUP;
struct PGROUP_ARRAY;
struct PHONE_BACKGROUND;
struct PHONE_BACKGROUND_ARRAY;
struct PICTURE;
struct PICTURE_ARRAY;
struct PLACE;
struct PLACE_ARRAY;
struct PLAYERLV;
struct PLAYERLV_ARRAY;
// Table 130, keys 260 and 261, followed by POPULARITY at 262 and 263. These are two different
// tables, so a search and replace on the shorter name must match whole words, or it will also
// change the longer one in all three runs.
struct POPULAR;
struct POPULAR_ARRAY;
struct POPULARITY;
struct POPULARITY_ARRAY;
struct PRIVILEGE;
struct PRIVILEGE_ARRAY;
struct PROFILE;
struct PROFILE_ARRAY;
struct PROMOTION;
struct PROMOTION_ARRAY;
struct PUSHMESSAGE;
struct PUSHMESSAGE_ARRAY;
struct RANK_TAB;
struct RANK_TAB_ARRAY;
struct RANKING;
struct RANKING_ARRAY;
struct RANKING_GROUP;
struct RANKING_GROUP_ARRAY;
struct RECIPE;
struct RECIPE_ARRAY;
struct RESOURCEITEM;
struct RESOURCEITEM_ARRAY;
struct REVIEW;
struct REVIEW_ARRAY;
struct REWARDSRANDOM;
struct REWARDSRANDOM_ARRAY;
struct RGIFT;
struct RGIFT_ARRAY;
struct SEAT;
struct SEAT_ARRAY;
struct SECTION;
struct SECTION_ARRAY;
struct SELECT;
struct SELECT_ARRAY;
struct SHARE;
struct SHARE_ARRAY;
struct SHOP;
struct SHOP_ARRAY;
// Table 149, keys 298 and 299. The names that continue SHOP with an underscore, tables 149 to 151,
// come before SHOPSUBSCRIPTION, table 152 with keys 304 and 305, under the same underscore rule
// that orders the BATTLE names.
struct SHOP_ORNAMENT;
struct SHOP_ORNAMENT_ARRAY;
struct SHOP_TOKEN;
struct SHOP_TOKEN_ARRAY;
struct SHOP_YUANBAO;
struct SHOP_YUANBAO_ARRAY;
struct SHOPSUBSCRIPTION;
struct SHOPSUBSCRIPTION_ARRAY;
struct SOCIAL_LIMITCARD;
struct SOCIAL_LIMITCARD_ARRAY;
struct SOCIAL_PRIZE;
struct SOCIAL_PRIZE_ARRAY;
struct SOCIAL_UPPERBAND;
struct SOCIAL_UPPERBAND_ARRAY;
struct SOUND;
struct SOUND_ARRAY;
struct STORY;
struct STORY_ARRAY;
struct STORY_H5;
struct STORY_H5_ARRAY;
struct STORYCOMPANY;
struct STORYCOMPANY_ARRAY;
struct STORYDATE;
struct STORYDATE_ARRAY;
struct STORYNPC;
struct STORYNPC_ARRAY;
struct TAG;
struct TAG_ARRAY;
// Table 163, the first of nine in a row whose names start with this prefix. They take keys 326 to
// 343, and TASK follows at 344. Several differ only in a middle or final part, such as
// TALESREWARDS at 338, TALESREWARDSRANDOM at 340 and TALESBOOKREWARDS at 330, so check the whole
// name when looking up a key here.
struct TALES;
struct TALES_ARRAY;
struct TALESBOOK;
struct TALESBOOK_ARRAY;
struct TALESBOOKREWARDS;
struct TALESBOOKREWARDS_ARRAY;
struct TALESCHAR;
struct TALESCHAR_ARRAY;
struct TALESGROUP;
struct TALESGROUP_ARRAY;
struct TALESRANDOM;
struct TALESRANDOM_ARRAY;
struct TALESREWARDS;
struct TALESREWARDS_ARRAY;
struct TALESREWARDSRANDOM;
struct TALESREWARDSRANDOM_ARRAY;
struct TALESSTAMP;
struct TALESSTAMP_ARRAY;
struct TASK;
struct TASK_ARRAY;
struct TELEPHONE;
struct TELEPHONE_ARRAY;
struct TEXT;
struct TEXT_ARRAY;
struct TGIFT;
struct TGIFT_ARRAY;
struct TICKET;
struct TICKET_ARRAY;
struct TIMER;
struct TIMER_ARRAY;
struct TRIGGER;
struct TRIGGER_ARRAY;
struct TUTORIAL;
struct TUTORIAL_ARRAY;
struct TYPESTATUS;
struct TYPESTATUS_ARRAY;
struct UICONFIG;
struct UICONFIG_ARRAY;
struct USERNAME;
struct USERNAME_ARRAY;
struct VIP;
struct VIP_ARRAY;
struct VORDER;
struct VORDER_ARRAY;
// Table 185, the last one, with keys 370 and 371. The number of keys is therefore 372, and valid
// keys run from 0 to 371. A table whose name sorts after this one could be added at the end
// without moving an existing key, while one added anywhere earlier shifts the keys behind it.
struct WEIBO;
// The definitions of these structs must also sit in namespace tvrtemplate. A struct of the same
// name defined in another namespace is a different type, and the one declared here would stay
// incomplete, which shows up as an error about an incomplete type where its members are used. Keep
// the struct keyword in the definitions too, since some compilers warn when a type is declared
// with struct in one place and class in another.
struct WEIBO_ARRAY;

using TableTypes = TypeList<
    ACHIEVEMENT, ACHIEVEMENT_ARRAY,
    ACTION, ACTION_ARRAY,
    ACTIVITY, ACTIVITY_ARRAY,
    ACTIVITYITEM, ACTIVITYITEM_ARRAY,
    ACTIVITYPOOL, ACTIVITYPOOL_ARRAY,
    AFFINITY, AFFINITY_ARRAY,
    AIR_DROP, AIR_DROP_ARRAY,
    AUTHERRORCODE, AUTHERRORCODE_ARRAY,
    BACKGROUNDPIC, BACKGROUNDPIC_ARRAY,
    BACKGROUNDPICSHOP, BACKGROUNDPICSHOP_ARRAY,
    BAR, BAR_ARRAY,
    BATTLE, BATTLE_ARRAY,
    BATTLE_STORY, BATTLE_STORY_ARRAY,
    BATTLEUNIT, BATTLEUNIT_ARRAY,
    BONUS, BONUS_ARRAY,
    BONUS_CONTENT, BONUS_CONTENT_ARRAY,
    BONUS_GROUP, BONUS_GROUP_ARRAY,
    BONUS_MAIN, BONUS_MAIN_ARRAY,
    BUILDING, BUILDING_ARRAY,
    CABINET, CABINET_ARRAY,
    CAFE, CAFE_ARRAY,
    CAFEGUEST, CAFEGUEST_ARRAY,
    CAFELV, CAFELV_ARRAY,
    CAFEORDER, CAFEORDER_ARRAY,
    CAMERALENS, CAMERALENS_ARRAY,
    CARDSTORE, CARDSTORE_ARRAY,
    CASH, CASH_ARRAY,
    CCGIFT, CCGIFT_ARRAY,
    CCPEOPLE, CCPEOPLE_ARRAY,
    CCPLACE, CCPLACE_ARRAY,
    CGROUP, CGROUP_ARRAY,
    CHANNEL_DATA, CHANNEL_DATA_ARRAY,
    CHANNEL_GIFT, CHANNEL_GIFT_ARRAY,
    CHAPTER, CHAPTER_ARRAY,
    CHARACTER, CHARACTER_ARRAY,
    CHARACTER_PIECE, CHARACTER_PIECE_ARRAY,
    CHARALVCURVE, CHARALVCURVE_ARRAY,
    CHARM, CHARM_ARRAY,
    CHAT, CHAT_ARRAY,
    CHAT_CHANNEL, CHAT_CHANNEL_ARRAY,
    CHAT_EMOJI, CHAT_EMOJI_ARRAY,
    CHEST, CHEST_ARRAY,
    CHOICE, CHOICE_ARRAY,
    CHOOSE, CHOOSE_ARRAY,
    COLOR, COLOR_ARRAY,
    COMMENT, COMMENT_ARRAY,
    COMPANYEVENT, COMPANYEVENT_ARRAY,
    COMPANYITEM, COMPANYITEM_ARRAY,
    CONDITIONS, CONDITIONS_ARRAY,
    CONTENT, CONTENT_ARRAY,
    COOKING, COOKING_ARRAY,
    CUSTOMER, CUSTOMER_ARRAY,
    DAILYREWARDS, DAILYREWARDS_ARRAY,
    DATE, DATE_ARRAY,
    DELICIOUS, DELICIOUS_ARRAY,
    DELUXE, DELUXE_ARRAY,
    DESTROY, DESTROY_ARRAY,
    DROP, DROP_ARRAY,
    DUBBING, DUBBING_ARRAY,
    EGROUP, EGROUP_ARRAY,
    ELOQUENCE, ELOQUENCE_ARRAY,
    EQUIPMENT, EQUIPMENT_ARRAY,
    ERROR_CODE, ERROR_CODE_ARRAY,
    EVENT, EVENT_ARRAY,
    EXPERIENCEITEM, EXPERIENCEITEM_ARRAY,
    FGROUP, FGROUP_ARRAY,
    FOOD, FOOD_ARRAY,
    FOODGENRE, FOODGENRE_ARRAY,
    FOODTAG, FOODTAG_ARRAY,
    FRAME, FRAME_ARRAY,
    FUNCTIONOPEN, FUNCTIONOPEN_ARRAY,
    FUNDS, FUNDS_ARRAY,
    FVISITOR, FVISITOR_ARRAY,
    GBBINFO, GBBINFO_ARRAY,
    GBBONUS, GBBONUS_ARRAY,
    GBONUS, GBONUS_ARRAY,
    GBOSS, GBOSS_ARRAY,
    GBUFF, GBUFF_ARRAY,
    GENERALRANK, GENERALRANK_ARRAY,
    GEVENT, GEVENT_ARRAY,
    GGUEST, GGUEST_ARRAY,
    GIFT, GIFT_ARRAY,
    GIFTCODE, GIFTCODE_ARRAY,
    GIFTGROUP, GIFTGROUP_ARRAY,
    GLOBAL, GLOBAL_ARRAY,
    GSEAT, GSEAT_ARRAY,
    GSHOP, GSHOP_ARRAY,
    GSHOPGROUP, GSHOPGROUP_ARRAY,
    GUEST, GUEST_ARRAY,
    H5_TASK, H5_TASK_ARRAY,
    HELP, HELP_ARRAY,
    HTML, HTML_ARRAY,
    INITIAL, INITIAL_ARRAY,
    INSTANCE, INSTANCE_ARRAY,
    INTERACTION, INTERACTION_ARRAY,
    INTERACTION_H5, INTERACTION_H5_ARRAY,
    ITEM, ITEM_ARRAY,
    JTYPE, JTYPE_ARRAY,
    JUKEBOS, JUKEBOS_ARRAY,
    LABEL, LABEL_ARRAY,
    LANGUAGE, LANGUAGE_ARRAY,
    LIVE2D, LIVE2D_ARRAY,
    LOADINGCONFIG, LOADINGCONFIG_ARRAY,
    LOADINGDATA, LOADINGDATA_ARRAY,
    LOCALIZE, LOCALIZE_ARRAY,
    LUA_TASK, LUA_TASK_ARRAY,
    MAIL, MAIL_ARRAY,
    MAKEUP, MAKEUP_ARRAY,
    MAKEUPDEFAULT, MAKEUPDEFAULT_ARRAY,
    MAKEUPORIGIN, MAKEUPORIGIN_ARRAY,
    MAKEUPPART, MAKEUPPART_ARRAY,
    MAKEUPSTYLE, MAKEUPSTYLE_ARRAY,
    MAKEUPTALK, MAKEUPTALK_ARRAY,
    MARKET, MARKET_ARRAY,
    MCARD, MCARD_ARRAY,
    MESSAGE, MESSAGE_ARRAY,
    NPCACTION, NPCACTION_ARRAY,
    OPERATE, OPERATE_ARRAY,
    OPTION, OPTION_ARRAY,
    OPTION_H5, OPTION_H5_ARRAY,
    ORNAMENT, ORNAMENT_ARRAY,
    ORNAMENTPATH, ORNAMENTPATH_ARRAY,
    ORNAMENTTYPE, ORNAMENTTYPE_ARRAY,
    PATHACTION, PATHACTION_ARRAY,
    PEOPLE, PEOPLE_ARRAY,
    PGROUP, PGROUP_ARRAY,
    PHONE_BACKGROUND, PHONE_BACKGROUND_ARRAY,
    PICTURE, PICTURE_ARRAY,
    PLACE, PLACE_ARRAY,
    PLAYERLV, PLAYERLV_ARRAY,
    POPULAR, POPULAR_ARRAY,
    POPULARITY, POPULARITY_ARRAY,
    PRIVILEGE, PRIVILEGE_ARRAY,
    PROFILE, PROFILE_ARRAY,
    PROMOTION, PROMOTION_ARRAY,
    PUSHMESSAGE, PUSHMESSAGE_ARRAY,
    RANK_TAB, RANK_TAB_ARRAY,
    RANKING, RANKING_ARRAY,
    RANKING_GROUP, RANKING_GROUP_ARRAY,
    RECIPE, RECIPE_ARRAY,
    RESOURCEITEM, RESOURCEITEM_ARRAY,
    REVIEW, REVIEW_ARRAY,
    REWARDSRANDOM, REWARDSRANDOM_ARRAY,
    RGIFT, RGIFT_ARRAY,
    SEAT, SEAT_ARRAY,
    SECTION, SECTION_ARRAY,
    SELECT, SELECT_ARRAY,
    SHARE, SHARE_ARRAY,
    SHOP, SHOP_ARRAY,
    SHOP_ORNAMENT, SHOP_ORNAMENT_ARRAY,
    SHOP_TOKEN, SHOP_TOKEN_ARRAY,
    SHOP_YUANBAO, SHOP_YUANBAO_ARRAY,
    SHOPSUBSCRIPTION, SHOPSUBSCRIPTION_ARRAY,
    SOCIAL_LIMITCARD, SOCIAL_LIMITCARD_ARRAY,
    SOCIAL_PRIZE, SOCIAL_PRIZE_ARRAY,
    SOCIAL_UPPERBAND, SOCIAL_UPPERBAND_ARRAY,
    SOUND, SOUND_ARRAY,
    STORY, STORY_ARRAY,
    STORY_H5, STORY_H5_ARRAY,
    STORYCOMPANY, STORYCOMPANY_ARRAY,
    STORYDATE, STORYDATE_ARRAY,
    STORYNPC, STORYNPC_ARRAY,
    TAG, TAG_ARRAY,
    TALES, TALES_ARRAY,
    TALESBOOK, TALESBOOK_ARRAY,
    TALESBOOKREWARDS, TALESBOOKREWARDS_ARRAY,
    TALESCHAR, TALESCHAR_ARRAY,
    TALESGROUP, TALESGROUP_ARRAY,
    TALESRANDOM, TALESRANDOM_ARRAY,
    TALESREWARDS, TALESREWARDS_ARRAY,
    TALESREWARDSRANDOM, TALESREWARDSRANDOM_ARRAY,
    TALESSTAMP, TALESSTAMP_ARRAY,
    TASK, TASK_ARRAY,
    TELEPHONE, TELEPHONE_ARRAY,
    TEXT, TEXT_ARRAY,
    TGIFT, TGIFT_ARRAY,
    TICKET, TICKET_ARRAY,
    TIMER, TIMER_ARRAY,
    TRIGGER, TRIGGER_ARRAY,
    TUTORIAL, TUTORIAL_ARRAY,
    TYPESTATUS, TYPESTATUS_ARRAY,
    UICONFIG, UICONFIG_ARRAY,
    USERNAME, USERNAME_ARRAY,
    VIP, VIP_ARRAY,
    VORDER, VORDER_ARRAY,
    WEIBO, WEIBO_ARRAY>;

// An explicit instantiation declaration: it stops the including source file from implicitly
// generating the non-inline members of TableOpsOf for this type. In return, one source file of the
// program has to hold the matching line without extern, which emits them. If that line is absent,
// code that uses such a member still compiles but fails at link time with an unresolved symbol.
// With 372 types and a header that many files may include, this keeps the same code from being
// generated again in each of them.
extern template struct TableOpsOf<ACHIEVEMENT>;
// Rows and containers are unrelated types to the compiler, so instantiating TableOpsOf for a row
// does nothing for its container. That is why each table needs two lines here and two matching
// definitions.
extern template struct TableOpsOf<ACHIEVEMENT_ARRAY>;
extern template struct TableOpsOf<ACTION>;
extern template struct TableOpsOf<ACTION_ARRAY>;
extern template struct TableOpsOf<ACTIVITY>;
extern template struct TableOpsOf<ACTIVITY_ARRAY>;
extern template struct TableOpsOf<ACTIVITYITEM>;
extern template struct TableOpsOf<ACTIVITYITEM_ARRAY>;
extern template struct TableOpsOf<ACTIVITYPOOL>;
extern template struct TableOpsOf<ACTIVITYPOOL_ARRAY>;
extern template struct TableOpsOf<AFFINITY>;
extern template struct TableOpsOf<AFFINITY_ARRAY>;
extern template struct TableOpsOf<AIR_DROP>;
extern template struct TableOpsOf<AIR_DROP_ARRAY>;
extern template struct TableOpsOf<AUTHERRORCODE>;
extern template struct TableOpsOf<AUTHERRORCODE_ARRAY>;
extern template struct TableOpsOf<BACKGROUNDPIC>;
extern template struct TableOpsOf<BACKGROUNDPIC_ARRAY>;
extern template struct TableOpsOf<BACKGROUNDPICSHOP>;
extern template struct TableOpsOf<BACKGROUNDPICSHOP_ARRAY>;
extern template struct TableOpsOf<BAR>;
extern template struct TableOpsOf<BAR_ARRAY>;
extern template struct TableOpsOf<BATTLE>;
extern template struct TableOpsOf<BATTLE_ARRAY>;
// This run follows the key order, so the distance from its first line equals the key, 24 in this
// case, but no key is computed from it. Moving a line here has no effect on the program; moving
// the same name in TableTypes changes keys.
extern template struct TableOpsOf<BATTLE_STORY>;
extern template struct TableOpsOf<BATTLE_STORY_ARRAY>;
extern template struct TableOpsOf<BATTLEUNIT>;
extern template struct TableOpsOf<BATTLEUNIT_ARRAY>;
extern template struct TableOpsOf<BONUS>;
extern template struct TableOpsOf<BONUS_ARRAY>;
extern template struct TableOpsOf<BONUS_CONTENT>;
extern template struct TableOpsOf<BONUS_CONTENT_ARRAY>;
extern template struct TableOpsOf<BONUS_GROUP>;
extern template struct TableOpsOf<BONUS_GROUP_ARRAY>;
extern template struct TableOpsOf<BONUS_MAIN>;
extern template struct TableOpsOf<BONUS_MAIN_ARRAY>;
extern template struct TableOpsOf<BUILDING>;
extern template struct TableOpsOf<BUILDING_ARRAY>;
extern template struct TableOpsOf<CABINET>;
extern template struct TableOpsOf<CABINET_ARRAY>;
extern template struct TableOpsOf<CAFE>;
extern template struct TableOpsOf<CAFE_ARRAY>;
extern template struct TableOpsOf<CAFEGUEST>;
extern template struct TableOpsOf<CAFEGUEST_ARRAY>;
extern template struct TableOpsOf<CAFELV>;
extern template struct TableOpsOf<CAFELV_ARRAY>;
extern template struct TableOpsOf<CAFEORDER>;
extern template struct TableOpsOf<CAFEORDER_ARRAY>;
extern template struct TableOpsOf<CAMERALENS>;
extern template struct TableOpsOf<CAMERALENS_ARRAY>;
extern template struct TableOpsOf<CARDSTORE>;
extern template struct TableOpsOf<CARDSTORE_ARRAY>;
extern template struct TableOpsOf<CASH>;
extern template struct TableOpsOf<CASH_ARRAY>;
extern template struct TableOpsOf<CCGIFT>;
extern template struct TableOpsOf<CCGIFT_ARRAY>;
extern template struct TableOpsOf<CCPEOPLE>;
extern template struct TableOpsOf<CCPEOPLE_ARRAY>;
extern template struct TableOpsOf<CCPLACE>;
extern template struct TableOpsOf<CCPLACE_ARRAY>;
extern template struct TableOpsOf<CGROUP>;
extern template struct TableOpsOf<CGROUP_ARRAY>;
extern template struct TableOpsOf<CHANNEL_DATA>;
extern template struct TableOpsOf<CHANNEL_DATA_ARRAY>;
extern template struct TableOpsOf<CHANNEL_GIFT>;
extern template struct TableOpsOf<CHANNEL_GIFT_ARRAY>;
extern template struct TableOpsOf<CHAPTER>;
extern template struct TableOpsOf<CHAPTER_ARRAY>;
// The row type is still incomplete at this point unless a header included earlier has defined it.
// The class body of TableOpsOf must therefore not need the size or the members of its argument.
// Function bodies that do need them can wait for the source file that holds the instantiation
// definition, and that file has to see the full struct first.
extern template struct TableOpsOf<CHARACTER>;
extern template struct TableOpsOf<CHARACTER_ARRAY>;
extern template struct TableOpsOf<CHARACTER_PIECE>;
extern template struct TableOpsOf<CHARACTER_PIECE_ARRAY>;
extern template struct TableOpsOf<CHARALVCURVE>;
extern template struct TableOpsOf<CHARALVCURVE_ARRAY>;
extern template struct TableOpsOf<CHARM>;
extern template struct TableOpsOf<CHARM_ARRAY>;
extern template struct TableOpsOf<CHAT>;
extern template struct TableOpsOf<CHAT_ARRAY>;
extern template struct TableOpsOf<CHAT_CHANNEL>;
extern template struct TableOpsOf<CHAT_CHANNEL_ARRAY>;
extern template struct TableOpsOf<CHAT_EMOJI>;
extern template struct TableOpsOf<CHAT_EMOJI_ARRAY>;
extern template struct TableOpsOf<CHEST>;
extern template struct TableOpsOf<CHEST_ARRAY>;
extern template struct TableOpsOf<CHOICE>;
extern template struct TableOpsOf<CHOICE_ARRAY>;
extern template struct TableOpsOf<CHOOSE>;
extern template struct TableOpsOf<CHOOSE_ARRAY>;
extern template struct TableOpsOf<COLOR>;
extern template struct TableOpsOf<COLOR_ARRAY>;
extern template struct TableOpsOf<COMMENT>;
extern template struct TableOpsOf<COMMENT_ARRAY>;
extern template struct TableOpsOf<COMPANYEVENT>;
extern template struct TableOpsOf<COMPANYEVENT_ARRAY>;
extern template struct TableOpsOf<COMPANYITEM>;
extern template struct TableOpsOf<COMPANYITEM_ARRAY>;
extern template struct TableOpsOf<CONDITIONS>;
extern template struct TableOpsOf<CONDITIONS_ARRAY>;
extern template struct TableOpsOf<CONTENT>;
extern template struct TableOpsOf<CONTENT_ARRAY>;
extern template struct TableOpsOf<COOKING>;
extern template struct TableOpsOf<COOKING_ARRAY>;
extern template struct TableOpsOf<CUSTOMER>;
extern template struct TableOpsOf<CUSTOMER_ARRAY>;
extern template struct TableOpsOf<DAILYREWARDS>;
extern template struct TableOpsOf<DAILYREWARDS_ARRAY>;
// If one table ever needs its own version of TableOpsOf, the explicit specialization has to be
// declared before this line. Specializing a template after an instantiation of it for the same
// type has been requested is an error. The primary template must likewise be defined above this
// run, so the includes at the top cannot move below it.
extern template struct TableOpsOf<DATE>;
extern template struct TableOpsOf<DATE_ARRAY>;
extern template struct TableOpsOf<DELICIOUS>;
extern template struct TableOpsOf<DELICIOUS_ARRAY>;
extern template struct TableOpsOf<DELUXE>;
extern template struct TableOpsOf<DELUXE_ARRAY>;
extern template struct TableOpsOf<DESTROY>;
extern template struct TableOpsOf<DESTROY_ARRAY>;
extern template struct TableOpsOf<DROP>;
extern template struct TableOpsOf<DROP_ARRAY>;
extern template struct TableOpsOf<DUBBING>;
extern template struct TableOpsOf<DUBBING_ARRAY>;
extern template struct TableOpsOf<EGROUP>;
extern template struct TableOpsOf<EGROUP_ARRAY>;
extern template struct TableOpsOf<ELOQUENCE>;
extern template struct TableOpsOf<ELOQUENCE_ARRAY>;
extern template struct TableOpsOf<EQUIPMENT>;
extern template struct TableOpsOf<EQUIPMENT_ARRAY>;
extern template struct TableOpsOf<ERROR_CODE>;
extern template struct TableOpsOf<ERROR_CODE_ARRAY>;
extern template struct TableOpsOf<EVENT>;
extern template struct TableOpsOf<EVENT_ARRAY>;
extern template struct TableOpsOf<EXPERIENCEITEM>;
extern template struct TableOpsOf<EXPERIENCEITEM_ARRAY>;
extern template struct TableOpsOf<FGROUP>;
extern template struct TableOpsOf<FGROUP_ARRAY>;
extern template struct TableOpsOf<FOOD>;
extern template struct TableOpsOf<FOOD_ARRAY>;
extern template struct TableOpsOf<FOODGENRE>;
extern template struct TableOpsOf<FOODGENRE_ARRAY>;
extern template struct TableOpsOf<FOODTAG>;
extern template struct TableOpsOf<FOODTAG_ARRAY>;
extern template struct TableOpsOf<FRAME>;
extern template struct TableOpsOf<FRAME_ARRAY>;
extern template struct TableOpsOf<FUNCTIONOPEN>;
extern template struct TableOpsOf<FUNCTIONOPEN_ARRAY>;
extern template struct TableOpsOf<FUNDS>;
extern template struct TableOpsOf<FUNDS_ARRAY>;
extern template struct TableOpsOf<FVISITOR>;
extern template struct TableOpsOf<FVISITOR_ARRAY>;
extern template struct TableOpsOf<GBBINFO>;
extern template struct TableOpsOf<GBBINFO_ARRAY>;
extern template struct TableOpsOf<GBBONUS>;
extern template struct TableOpsOf<GBBONUS_ARRAY>;
extern template struct TableOpsOf<GBONUS>;
extern template struct TableOpsOf<GBONUS_ARRAY>;
extern template struct TableOpsOf<GBOSS>;
extern template struct TableOpsOf<GBOSS_ARRAY>;
extern template struct TableOpsOf<GBUFF>;
extern template struct TableOpsOf<GBUFF_ARRAY>;
extern template struct TableOpsOf<GENERALRANK>;
extern template struct TableOpsOf<GENERALRANK_ARRAY>;
extern template struct TableOpsOf<GEVENT>;
extern template struct TableOpsOf<GEVENT_ARRAY>;
extern template struct TableOpsOf<GGUEST>;
extern template struct TableOpsOf<GGUEST_ARRAY>;
extern template struct TableOpsOf<GIFT>;
extern template struct TableOpsOf<GIFT_ARRAY>;
extern template struct TableOpsOf<GIFTCODE>;
extern template struct TableOpsOf<GIFTCODE_ARRAY>;
extern template struct TableOpsOf<GIFTGROUP>;
extern template struct TableOpsOf<GIFTGROUP_ARRAY>;
extern template struct TableOpsOf<GLOBAL>;
extern template struct TableOpsOf<GLOBAL_ARRAY>;
extern template struct TableOpsOf<GSEAT>;
extern template struct TableOpsOf<GSEAT_ARRAY>;
extern template struct TableOpsOf<GSHOP>;
extern template struct TableOpsOf<GSHOP_ARRAY>;
extern template struct TableOpsOf<GSHOPGROUP>;
extern template struct TableOpsOf<GSHOPGROUP_ARRAY>;
extern template struct TableOpsOf<GUEST>;
extern template struct TableOpsOf<GUEST_ARRAY>;
extern template struct TableOpsOf<H5_TASK>;
extern template struct TableOpsOf<H5_TASK_ARRAY>;
extern template struct TableOpsOf<HELP>;
extern template struct TableOpsOf<HELP_ARRAY>;
extern template struct TableOpsOf<HTML>;
extern template struct TableOpsOf<HTML_ARRAY>;
extern template struct TableOpsOf<INITIAL>;
extern template struct TableOpsOf<INITIAL_ARRAY>;
// Leaving out one of these lines does not break the build by itself. Source files that use
// TableOpsOf for that type then instantiate it implicitly, which needs the member definitions to
// be visible and, where they touch the fields, the complete struct. The linker merges the
// resulting copies, so the cost shows up as compile time and object size and not as an error.
extern template struct TableOpsOf<INSTANCE>;
extern template struct TableOpsOf<INSTANCE_ARRAY>;
extern template struct TableOpsOf<INTERACTION>;
extern template struct TableOpsOf<INTERACTION_ARRAY>;
extern template struct TableOpsOf<INTERACTION_H5>;
extern template struct TableOpsOf<INTERACTION_H5_ARRAY>;
extern template struct TableOpsOf<ITEM>;
extern template struct TableOpsOf<ITEM_ARRAY>;
extern template struct TableOpsOf<JTYPE>;
extern template struct TableOpsOf<JTYPE_ARRAY>;
extern template struct TableOpsOf<JUKEBOS>;
extern template struct TableOpsOf<JUKEBOS_ARRAY>;
extern template struct TableOpsOf<LABEL>;
extern template struct TableOpsOf<LABEL_ARRAY>;
extern template struct TableOpsOf<LANGUAGE>;
extern template struct TableOpsOf<LANGUAGE_ARRAY>;
extern template struct TableOpsOf<LIVE2D>;
extern template struct TableOpsOf<LIVE2D_ARRAY>;
extern template struct TableOpsOf<LOADINGCONFIG>;
extern template struct TableOpsOf<LOADINGCONFIG_ARRAY>;
extern template struct TableOpsOf<LOADINGDATA>;
extern template struct TableOpsOf<LOADINGDATA_ARRAY>;
extern template struct TableOpsOf<LOCALIZE>;
extern template struct TableOpsOf<LOCALIZE_ARRAY>;
extern template struct TableOpsOf<LUA_TASK>;
extern template struct TableOpsOf<LUA_TASK_ARRAY>;
extern template struct TableOpsOf<MAIL>;
extern template struct TableOpsOf<MAIL_ARRAY>;
extern template struct TableOpsOf<MAKEUP>;
extern template struct TableOpsOf<MAKEUP_ARRAY>;
extern template struct TableOpsOf<MAKEUPDEFAULT>;
extern template struct TableOpsOf<MAKEUPDEFAULT_ARRAY>;
extern template struct TableOpsOf<MAKEUPORIGIN>;
extern template struct TableOpsOf<MAKEUPORIGIN_ARRAY>;
extern template struct TableOpsOf<MAKEUPPART>;
extern template struct TableOpsOf<MAKEUPPART_ARRAY>;
extern template struct TableOpsOf<MAKEUPSTYLE>;
extern template struct TableOpsOf<MAKEUPSTYLE_ARRAY>;
extern template struct TableOpsOf<MAKEUPTALK>;
extern template struct TableOpsOf<MAKEUPTALK_ARRAY>;
extern template struct TableOpsOf<MARKET>;
extern template struct TableOpsOf<MARKET_ARRAY>;
extern template struct TableOpsOf<MCARD>;
extern template struct TableOpsOf<MCARD_ARRAY>;
extern template struct TableOpsOf<MESSAGE>;
extern template struct TableOpsOf<MESSAGE_ARRAY>;
extern template struct TableOpsOf<NPCACTION>;
extern template struct TableOpsOf<NPCACTION_ARRAY>;
extern template struct TableOpsOf<OPERATE>;
extern template struct TableOpsOf<OPERATE_ARRAY>;
extern template struct TableOpsOf<OPTION>;
extern template struct TableOpsOf<OPTION_ARRAY>;
extern template struct TableOpsOf<OPTION_H5>;
extern template struct TableOpsOf<OPTION_H5_ARRAY>;
extern template struct TableOpsOf<ORNAMENT>;
extern template struct TableOpsOf<ORNAMENT_ARRAY>;
extern template struct TableOpsOf<ORNAMENTPATH>;
extern template struct TableOpsOf<ORNAMENTPATH_ARRAY>;
extern template struct TableOpsOf<ORNAMENTTYPE>;
extern template struct TableOpsOf<ORNAMENTTYPE_ARRAY>;
extern template struct TableOpsOf<PATHACTION>;
extern template struct TableOpsOf<PATHACTION_ARRAY>;
extern template struct TableOpsOf<PEOPLE>;
extern template struct TableOpsOf<PEOPLE_ARRAY>;
extern template struct TableOpsOf<PGROUP>;
extern template struct TableOpsOf<PGROUP_ARRAY>;
extern template struct TableOpsOf<PHONE_BACKGROUND>;
extern template struct TableOpsOf<PHONE_BACKGROUND_ARRAY>;
extern template struct TableOpsOf<PICTURE>;
extern template struct TableOpsOf<PICTURE_ARRAY>;
extern template struct TableOpsOf<PLACE>;
extern template struct TableOpsOf<PLACE_ARRAY>;
extern template struct TableOpsOf<PLAYERLV>;
extern template struct TableOpsOf<PLAYERLV_ARRAY>;
extern template struct TableOpsOf<POPULAR>;
extern template struct TableOpsOf<POPULAR_ARRAY>;
extern template struct TableOpsOf<POPULARITY>;
extern template struct TableOpsOf<POPULARITY_ARRAY>;
extern template struct TableOpsOf<PRIVILEGE>;
extern template struct TableOpsOf<PRIVILEGE_ARRAY>;
extern template struct TableOpsOf<PROFILE>;
extern template struct TableOpsOf<PROFILE_ARRAY>;
extern template struct TableOpsOf<PROMOTION>;
extern template struct TableOpsOf<PROMOTION_ARRAY>;
extern template struct TableOpsOf<PUSHMESSAGE>;
extern template struct TableOpsOf<PUSHMESSAGE_ARRAY>;
extern template struct TableOpsOf<RANK_TAB>;
extern template struct TableOpsOf<RANK_TAB_ARRAY>;
// The declaration covers the members of TableOpsOf<RANKING> as a group, so members need no lines
// of their own. Functions defined inside the class body are inline, and the compiler may still
// instantiate those in an including file in order to inline them.
extern template struct TableOpsOf<RANKING>;
extern template struct TableOpsOf<RANKING_ARRAY>;
extern template struct TableOpsOf<RANKING_GROUP>;
extern template struct TableOpsOf<RANKING_GROUP_ARRAY>;
extern template struct TableOpsOf<RECIPE>;
extern template struct TableOpsOf<RECIPE_ARRAY>;
extern template struct TableOpsOf<RESOURCEITEM>;
extern template struct TableOpsOf<RESOURCEITEM_ARRAY>;
extern template struct TableOpsOf<REVIEW>;
extern template struct TableOpsOf<REVIEW_ARRAY>;
extern template struct TableOpsOf<REWARDSRANDOM>;
extern template struct TableOpsOf<REWARDSRANDOM_ARRAY>;
extern template struct TableOpsOf<RGIFT>;
extern template struct TableOpsOf<RGIFT_ARRAY>;
extern template struct TableOpsOf<SEAT>;
extern template struct TableOpsOf<SEAT_ARRAY>;
extern template struct TableOpsOf<SECTION>;
extern template struct TableOpsOf<SECTION_ARRAY>;
extern template struct TableOpsOf<SELECT>;
extern template struct TableOpsOf<SELECT_ARRAY>;
extern template struct TableOpsOf<SHARE>;
extern template struct TableOpsOf<SHARE_ARRAY>;
extern template struct TableOpsOf<SHOP>;
extern template struct TableOpsOf<SHOP_ARRAY>;
extern template struct TableOpsOf<SHOP_ORNAMENT>;
extern template struct TableOpsOf<SHOP_ORNAMENT_ARRAY>;
extern template struct TableOpsOf<SHOP_TOKEN>;
extern template struct TableOpsOf<SHOP_TOKEN_ARRAY>;
extern template struct TableOpsOf<SHOP_YUANBAO>;
extern template struct TableOpsOf<SHOP_YUANBAO_ARRAY>;
extern template struct TableOpsOf<SHOPSUBSCRIPTION>;
extern template struct TableOpsOf<SHOPSUBSCRIPTION_ARRAY>;
extern template struct TableOpsOf<SOCIAL_LIMITCARD>;
extern template struct TableOpsOf<SOCIAL_LIMITCARD_ARRAY>;
extern template struct TableOpsOf<SOCIAL_PRIZE>;
extern template struct TableOpsOf<SOCIAL_PRIZE_ARRAY>;
extern template struct TableOpsOf<SOCIAL_UPPERBAND>;
extern template struct TableOpsOf<SOCIAL_UPPERBAND_ARRAY>;
extern template struct TableOpsOf<SOUND>;
extern template struct TableOpsOf<SOUND_ARRAY>;
extern template struct TableOpsOf<STORY>;
extern template struct TableOpsOf<STORY_ARRAY>;
extern template struct TableOpsOf<STORY_H5>;
extern template struct TableOpsOf<STORY_H5_ARRAY>;
extern template struct TableOpsOf<STORYCOMPANY>;
extern template struct TableOpsOf<STORYCOMPANY_ARRAY>;
extern template struct TableOpsOf<STORYDATE>;
extern template struct TableOpsOf<STORYDATE_ARRAY>;
extern template struct TableOpsOf<STORYNPC>;
extern template struct TableOpsOf<STORYNPC_ARRAY>;
extern template struct TableOpsOf<TAG>;
extern template struct TableOpsOf<TAG_ARRAY>;
extern template struct TableOpsOf<TALES>;
extern template struct TableOpsOf<TALES_ARRAY>;
extern template struct TableOpsOf<TALESBOOK>;
extern template struct TableOpsOf<TALESBOOK_ARRAY>;
// As in TableTypes, a near miss such as TALESREWARDS in place of TALESBOOKREWARDS is accepted by
// the compiler here. The declaration would merely be repeated for the one type, which is allowed,
// while the other type would go back to implicit instantiation.
extern template struct TableOpsOf<TALESBOOKREWARDS>;
extern template struct TableOpsOf<TALESBOOKREWARDS_ARRAY>;
extern template struct TableOpsOf<TALESCHAR>;
extern template struct TableOpsOf<TALESCHAR_ARRAY>;
extern template struct TableOpsOf<TALESGROUP>;
extern template struct TableOpsOf<TALESGROUP_ARRAY>;
extern template struct TableOpsOf<TALESRANDOM>;
extern template struct TableOpsOf<TALESRANDOM_ARRAY>;
extern template struct TableOpsOf<TALESREWARDS>;
extern template struct TableOpsOf<TALESREWARDS_ARRAY>;
extern template struct TableOpsOf<TALESREWARDSRANDOM>;
extern template struct TableOpsOf<TALESREWARDSRANDOM_ARRAY>;
extern template struct TableOpsOf<TALESSTAMP>;
extern template struct TableOpsOf<TALESSTAMP_ARRAY>;
extern template struct TableOpsOf<TASK>;
extern template struct TableOpsOf<TASK_ARRAY>;
extern template struct TableOpsOf<TELEPHONE>;
extern template struct TableOpsOf<TELEPHONE_ARRAY>;
extern template struct TableOpsOf<TEXT>;
extern template struct TableOpsOf<TEXT_ARRAY>;
extern template struct TableOpsOf<TGIFT>;
extern template struct TableOpsOf<TGIFT_ARRAY>;
extern template struct TableOpsOf<TICKET>;
extern template struct TableOpsOf<TICKET_ARRAY>;
extern template struct TableOpsOf<TIMER>;
extern template struct TableOpsOf<TIMER_ARRAY>;
extern template struct TableOpsOf<TRIGGER>;
extern template struct TableOpsOf<TRIGGER_ARRAY>;
extern template struct TableOpsOf<TUTORIAL>;
extern template struct TableOpsOf<TUTORIAL_ARRAY>;
extern template struct TableOpsOf<TYPESTATUS>;
extern template struct TableOpsOf<TYPESTATUS_ARRAY>;
extern template struct TableOpsOf<UICONFIG>;
extern template struct TableOpsOf<UICONFIG_ARRAY>;
extern template struct TableOpsOf<USERNAME>;
extern template struct TableOpsOf<USERNAME_ARRAY>;
extern template struct TableOpsOf<VIP>;
extern template struct TableOpsOf<VIP_ARRAY>;
extern template struct TableOpsOf<VORDER>;
extern template struct TableOpsOf<VORDER_ARRAY>;
// Adding a table takes a forward declaration of its row and container, the pair at its sorted
// place in TableTypes, two lines in this run and two instantiation definitions in a source file.
// Removing one takes the same steps in reverse, and the keys behind the gap drop by two: without
// VORDER, now at 368 and 369, WEIBO would move from 370 to 368.
extern template struct TableOpsOf<WEIBO>;
// The source file with the instantiation definitions may include this header, but it must do so
// before those definitions. When both forms appear in one translation unit, the definition has to
// follow the extern declaration. It then takes effect in spite of the declaration, so that file
// still emits the members.
extern template struct TableOpsOf<WEIBO_ARRAY>;

}  // namespace tvrtemplate
