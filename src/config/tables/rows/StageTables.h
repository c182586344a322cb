/*
 * Keeps stage data in plain structs whose Fields alias states, at compile time, which member each
 * column maps to. Numbers use Always or NonZero, vectors use Each and the two std::string members
 * use NonEmpty, so changing a member's type means choosing its policy again. Each row type is
 * paired with an array type derived from TableArray. Rows hold no pointers to one another: they
 * carry ids and lists of ids as numbers, and joining them is left to the code that reads the
 * tables. Nothing here checks lengths, ranges or ids.
 */
#pragma once
// Stages, chapters, drops, chests, and the serving contest's customers, talk and events.
// Written from the table schema; each row lists its columns in field order.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "config/tables/FieldList.h"
#include "config/tables/TableRecord.h"

namespace tvrtemplate {

// One stage.
struct BATTLE : TableRecord {
    // Only type and id are Always. Nine of the 32 columns are vectors listed as Each, and the
    // other 21 are NonZero.
    static constexpr std::string_view kTableName = "BATTLE";

    uint32_t type = 0;
    uint32_t id = 0;
    uint32_t battle_order = 0;
    // Starts at 0, so a stage that names no earlier one cannot be told apart from one that stores
    // 0.
    uint32_t pre_battle_id = 0;
    uint32_t txt_language_list = 0;
    uint32_t txt_story_name = 0;
    uint32_t battle_type = 0;
    uint32_t event_id = 0;
    uint32_t if_story_UI = 0;
    // The three cost lists are matched by position alone. The struct lets their sizes differ, so a
    // loop over one of them has to check the other two.
    std::vector<uint32_t> cost_item_type;
    std::vector<uint32_t> cost_item_id;
    std::vector<uint32_t> cost_item_num;
    uint32_t entry_bkg = 0;
    uint32_t music_battle = 0;
    uint32_t battle_times = 0;
    uint32_t battle_reset = 0;
    uint32_t win_condition = 0;
    // Nothing here keeps the three scores in rising order. With 100, 300 and 200, a score of 250
    // passes the first and third but not the second, so the result depends on the order in which a
    // reader tests them.
    uint32_t lv1_star_score = 0;
    uint32_t lv2_star_score = 0;
    uint32_t lv3_star_score = 0;
    uint32_t timer_id = 0;
    uint32_t open_level = 0;
    std::vector<uint32_t> show_type;
    // A different column from txt_language_list, which is 5 while this is 24. Both are uint32_t,
    // so swapping the two names by mistake still compiles.
    uint32_t txt_languege_id = 0;
    uint32_t drop_id = 0;
    // Five lists in two groups: item id and times at columns 26 and 27, then exb type, id and num
    // at 28 to 30. An index from one group says nothing about the other.
    std::vector<uint32_t> s_drop_item_id;
    std::vector<uint32_t> s_drop_item_times;
    std::vector<uint32_t> s_drop_exb_type;
    std::vector<uint32_t> s_drop_exb_id;
    std::vector<uint32_t> s_drop_exb_num;
    uint32_t auto_next = 0;
    uint32_t attri_info = 0;

    using Fields = FieldList<
        Field<1, &BATTLE::type, Always, "type">,
        Field<2, &BATTLE::id, Always, "id">,
        Field<3, &BATTLE::battle_order, NonZero, "battle_order">,
        Field<4, &BATTLE::pre_battle_id, NonZero, "pre_battle_id">,
        Field<5, &BATTLE::txt_language_list, NonZero, "txt_language_list">,
        Field<6, &BATTLE::txt_story_name, NonZero, "txt_story_name">,
        Field<7, &BATTLE::battle_type, NonZero, "battle_type">,
        Field<8, &BATTLE::event_id, NonZero, "event_id">,
        Field<9, &BATTLE::if_story_UI, NonZero, "if_story_UI">,
        Field<10, &BATTLE::cost_item_type, Each, "cost_item_type">,
        Field<11, &BATTLE::cost_item_id, Each, "cost_item_id">,
        Field<12, &BATTLE::cost_item_num, Each, "cost_item_num">,
        Field<13, &BATTLE::entry_bkg, NonZero, "entry_bkg">,
        Field<14, &BATTLE::music_battle, NonZero, "music_battle">,
        Field<15, &BATTLE::battle_times, NonZero, "battle_times">,
        Field<16, &BATTLE::battle_reset, NonZero, "battle_reset">,
        Field<17, &BATTLE::win_condition, NonZero, "win_condition">,
        Field<18, &BATTLE::lv1_star_score, NonZero, "lv1_star_score">,
        Field<19, &BATTLE::lv2_star_score, NonZero, "lv2_star_score">,
        Field<20, &BATTLE::lv3_star_score, NonZero, "lv3_star_score">,
        Field<21, &BATTLE::timer_id, NonZero, "timer_id">,
        Field<22, &BATTLE::open_level, NonZero, "open_level">,
        Field<23, &BATTLE::show_type, Each, "show_type">,
        Field<24, &BATTLE::txt_languege_id, NonZero, "txt_languege_id">,
        Field<25, &BATTLE::drop_id, NonZero, "drop_id">,
        Field<26, &BATTLE::s_drop_item_id, Each, "s_drop_item_id">,
        Field<27, &BATTLE::s_drop_item_times, Each, "s_drop_item_times">,
        Field<28, &BATTLE::s_drop_exb_type, Each, "s_drop_exb_type">,
        Field<29, &BATTLE::s_drop_exb_id, Each, "s_drop_exb_id">,
        Field<30, &BATTLE::s_drop_exb_num, Each, "s_drop_exb_num">,
        Field<31, &BATTLE::auto_next, NonZero, "auto_next">,
        Field<32, &BATTLE::attri_info, NonZero, "attri_info">>;
};

struct BATTLE_ARRAY : TableArray<BATTLE> {
    static constexpr std::string_view kTableName = "BATTLE_ARRAY";
};

// One line of a customer's talk.
struct BATTLE_STORY : TableRecord {
    // Nothing makes battle_story_group unique, so several rows can share a value. The row has no
    // column for its place within the group, so a reader has to take the order from elsewhere,
    // such as id or row order.
    static constexpr std::string_view kTableName = "BATTLE_STORY";

    uint32_t type = 0;
    uint32_t id = 0;
    uint32_t battle_story_group = 0;
    uint32_t txt_speaker = 0;
    uint32_t txt_battle_story = 0;
    std::vector<uint32_t> attr_colors;
    // A plain std::string, so a motion that was not set and one set to empty text look the same to
    // a reader. l2d_expression works the same way.
    std::string l2d_motion;
    std::string l2d_expression;

    using Fields = FieldList<
        Field<1, &BATTLE_STORY::type, Always, "type">,
        Field<2, &BATTLE_STORY::id, Always, "id">,
        Field<3, &BATTLE_STORY::battle_story_group, Always, "battle_story_group">,
        Field<4, &BATTLE_STORY::txt_speaker, NonZero, "txt_speaker">,
        Field<5, &BATTLE_STORY::txt_battle_story, Always, "txt_battle_story">,
        Field<6, &BATTLE_STORY::attr_colors, Each, "attr_colors">,
        Field<7, &BATTLE_STORY::l2d_motion, NonEmpty, "l2d_motion">,
        Field<8, &BATTLE_STORY::l2d_expression, NonEmpty, "l2d_expression">>;
};

struct BATTLE_STORY_ARRAY : TableArray<BATTLE_STORY> {
    static constexpr std::string_view kTableName = "BATTLE_STORY_ARRAY";
};

// One customer to serve.
struct BATTLEUNIT : TableRecord {
    // type, id, event_type, if_live2d and customer_id are Always. The five form columns 1 to 6
    // together with txt_customer_name, which is NonZero.
    static constexpr std::string_view kTableName = "BATTLEUNIT";

    uint32_t type = 0;
    uint32_t id = 0;
    uint32_t event_type = 0;
    uint32_t txt_customer_name = 0;
    uint32_t if_live2d = 0;
    uint32_t customer_id = 0;
    uint32_t bg_pic = 0;
    std::vector<uint32_t> battle_story_ids;
    std::vector<uint32_t> req_attributes;
    uint32_t req_food_genre = 0;
    uint32_t req_food_tag = 0;
    // This list can have any length, whereas the score and comment texts are fixed at low, mid and
    // high. Check its size before indexing by level.
    std::vector<uint32_t> threshold_values;
    // Two sets of three texts, both in low, mid, high order. The comment for a level is three
    // columns after its score text: low is 13 and 16, mid 14 and 17, high 15 and 18.
    uint32_t txt_low_score = 0;
    uint32_t txt_mid_score = 0;
    uint32_t txt_high_score = 0;
    uint32_t txt_low_comment = 0;
    uint32_t txt_mid_comment = 0;
    uint32_t txt_high_comment = 0;

    using Fields = FieldList<
        Field<1, &BATTLEUNIT::type, Always, "type">,
        Field<2, &BATTLEUNIT::id, Always, "id">,
        Field<3, &BATTLEUNIT::event_type, Always, "event_type">,
        Field<4, &BATTLEUNIT::txt_customer_name, NonZero, "txt_customer_name">,
        Field<5, &BATTLEUNIT::if_live2d, Always, "if_live2d">,
        Field<6, &BATTLEUNIT::customer_id, Always, "customer_id">,
        Field<7, &BATTLEUNIT::bg_pic, NonZero, "bg_pic">,
        Field<8, &BATTLEUNIT::battle_story_ids, Each, "battle_story_ids">,
        Field<9, &BATTLEUNIT::req_attributes, Each, "req_attributes">,
        Field<10, &BATTLEUNIT::req_food_genre, NonZero, "req_food_genre">,
        Field<11, &BATTLEUNIT::req_food_tag, NonZero, "req_food_tag">,
        Field<12, &BATTLEUNIT::threshold_values, Each, "threshold_values">,
        Field<13, &BATTLEUNIT::txt_low_score, NonZero, "txt_low_score">,
        Field<14, &BATTLEUNIT::txt_mid_score, NonZero, "txt_mid_score">,
        Field<15, &BATTLEUNIT::txt_high_score, NonZero, "txt_high_score">,
        Field<16, &BATTLEUNIT::txt_low_comment, NonZero, "txt_low_comment">,
        Field<17, &BATTLEUNIT::txt_mid_comment, NonZero, "txt_mid_comment">,
        Field<18, &BATTLEUNIT::txt_high_comment, NonZero, "txt_high_comment">>;
};

struct BATTLEUNIT_ARRAY : TableArray<BATTLEUNIT> {
    static constexpr std::string_view kTableName = "BATTLEUNIT_ARRAY";
};

// One chapter.
struct CHAPTER : TableRecord {
    // scene_id is Always along with type and id; the other numbers are NonZero.
    static constexpr std::string_view kTableName = "CHAPTER";

    uint32_t type = 0;
    uint32_t id = 0;
    uint32_t scenario_order = 0;
    uint32_t chapter_type = 0;
    uint32_t txt_scenario_title = 0;
    uint32_t txt_scenario_title_name = 0;
    // The link between chapter and stages is stored on this side. BATTLE has no chapter column, so
    // finding the chapter of a stage means searching these lists.
    std::vector<uint32_t> battle_list;
    // BATTLE has its own timer_id and open_level at columns 21 and 22, against 8 and 9 here. The
    // values are independent, and nothing here combines them.
    uint32_t timer_id = 0;
    uint32_t open_level = 0;
    uint32_t scene_id = 0;
    uint32_t map_id = 0;
    uint32_t music_id = 0;
    uint32_t loading_pic_id = 0;
    uint32_t battle_model = 0;
    uint32_t story_model = 0;
    // chapter_reward and open_starnum are separate lists whose sizes may differ, so pairing them
    // by index needs a check on both.
    std::vector<uint32_t> chapter_reward;
    std::vector<uint32_t> open_starnum;

    using Fields = FieldList<
        Field<1, &CHAPTER::type, Always, "type">,
        Field<2, &CHAPTER::id, Always, "id">,
        Field<3, &CHAPTER::scenario_order, NonZero, "scenario_order">,
        Field<4, &CHAPTER::chapter_type, NonZero, "chapter_type">,
        Field<5, &CHAPTER::txt_scenario_title, NonZero, "txt_scenario_title">,
        Field<6, &CHAPTER::txt_scenario_title_name, NonZero, "txt_scenario_title_name">,
        Field<7, &CHAPTER::battle_list, Each, "battle_list">,
        Field<8, &CHAPTER::timer_id, NonZero, "timer_id">,
        Field<9, &CHAPTER::open_level, NonZero, "open_level">,
        Field<10, &CHAPTER::scene_id, Always, "scene_id">,
        Field<11, &CHAPTER::map_id, NonZero, "map_id">,
        Field<12, &CHAPTER::music_id, NonZero, "music_id">,
        Field<13, &CHAPTER::loading_pic_id, NonZero, "loading_pic_id">,
        Field<14, &CHAPTER::battle_model, NonZero, "battle_model">,
        Field<15, &CHAPTER::story_model, NonZero, "story_model">,
        Field<16, &CHAPTER::chapter_reward, Each, "chapter_reward">,
        Field<17, &CHAPTER::open_starnum, Each, "open_starnum">>;
};

struct CHAPTER_ARRAY : TableArray<CHAPTER> {
    static constexpr std::string_view kTableName = "CHAPTER_ARRAY";
};

// One reward box.
struct CHEST : TableRecord {
    // One box can hold several rewards, each spread over three lists at the same index. For
    // example, index 1 of reward_type, reward_id and reward_num together gives the second reward.
    static constexpr std::string_view kTableName = "CHEST";

    uint32_t type = 0;
    uint32_t id = 0;
    uint32_t icon = 0;
    std::vector<uint32_t> reward_type;
    std::vector<uint32_t> reward_id;
    std::vector<uint32_t> reward_num;

    using Fields = FieldList<
        Field<1, &CHEST::type, Always, "type">,
        Field<2, &CHEST::id, Always, "id">,
        Field<3, &CHEST::icon, NonZero, "icon">,
        Field<4, &CHEST::reward_type, Each, "reward_type">,
        Field<5, &CHEST::reward_id, Each, "reward_id">,
        Field<6, &CHEST::reward_num, Each, "reward_num">>;
};

struct CHEST_ARRAY : TableArray<CHEST> {
    static constexpr std::string_view kTableName = "CHEST_ARRAY";
};

// Eleven of the sixteen columns are lists, in four groups: 3 to 5, 6 and 7, 8 to 10, and 14 to 16.
// Positions match within a group only, so each group needs its own loop and its own size check.
struct DROP : TableRecord {
    static constexpr std::string_view kTableName = "DROP";

    uint32_t type = 0;
    uint32_t id = 0;
    std::vector<uint32_t> f_drop_type;
    std::vector<uint32_t> f_drop_id;
    std::vector<uint32_t> f_drop_num;
    std::vector<uint32_t> drop_item_id;
    std::vector<uint32_t> drop_item_times;
    std::vector<uint32_t> drop_exb_type;
    std::vector<uint32_t> drop_exb_id;
    std::vector<uint32_t> drop_exb_num;
    uint32_t heroine_exp = 0;
    uint32_t card_exp = 0;
    // A number stored beside the q_exp_item lists. Setting it to 0 does not empty them, so a
    // reader has to test both.
    uint32_t is_quick = 0;
    std::vector<uint32_t> q_exp_item_type;
    std::vector<uint32_t> q_exp_item_id;
    std::vector<uint32_t> q_exp_item_num;

    using Fields = FieldList<
        Field<1, &DROP::type, Always, "type">,
        Field<2, &DROP::id, Always, "id">,
        Field<3, &DROP::f_drop_type, Each, "f_drop_type">,
        Field<4, &DROP::f_drop_id, Each, "f_drop_id">,
        Field<5, &DROP::f_drop_num, Each, "f_drop_num">,
        Field<6, &DROP::drop_item_id, Each, "drop_item_id">,
        Field<7, &DROP::drop_item_times, Each, "drop_item_times">,
        Field<8, &DROP::drop_exb_type, Each, "drop_exb_type">,
        Field<9, &DROP::drop_exb_id, Each, "drop_exb_id">,
        Field<10, &DROP::drop_exb_num, Each, "drop_exb_num">,
        Field<11, &DROP::heroine_exp, NonZero, "heroine_exp">,
        Field<12, &DROP::card_exp, NonZero, "card_exp">,
        Field<13, &DROP::is_quick, NonZero, "is_quick">,
        Field<14, &DROP::q_exp_item_type, Each, "q_exp_item_type">,
        Field<15, &DROP::q_exp_item_id, Each, "q_exp_item_id">,
        Field<16, &DROP::q_exp_item_num, Each, "q_exp_item_num">>;
};

struct DROP_ARRAY : TableArray<DROP> {
    static constexpr std::string_view kTableName = "DROP_ARRAY";
};

// Only id is Always; type is NonZero here, unlike in the other stage rows. event_type is a list,
// while BATTLEUNIT has a single number of the same name, so the two cannot be compared directly.
struct EVENT : TableRecord {
    static constexpr std::string_view kTableName = "EVENT";

    uint32_t type = 0;
    uint32_t id = 0;
    // event_type and event_value are matched by position, so an extra entry in either one has no
    // partner.
    std::vector<uint32_t> event_type;
    std::vector<uint32_t> event_value;
    uint32_t customer_id = 0;

    using Fields = FieldList<
        Field<1, &EVENT::type, NonZero, "type">,
        Field<2, &EVENT::id, Always, "id">,
        Field<3, &EVENT::event_type, Each, "event_type">,
        Field<4, &EVENT::event_value, Each, "event_value">,
        Field<5, &EVENT::customer_id, NonZero, "customer_id">>;
};

// Adds only the table name to TableArray<EVENT>; the column list stays with EVENT.
struct EVENT_ARRAY : TableArray<EVENT> {
    static constexpr std::string_view kTableName = "EVENT_ARRAY";
};

}  // namespace tvrtemplate
