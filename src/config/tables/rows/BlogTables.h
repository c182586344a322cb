/*
 * Declares the records for chat settings, reply options, comments, mails and blog posts, each row
 * with a container type beside it. A row keeps its values in public members, and its Fields list
 * gives every member a number, a rule and a column name. Numbers start again at 1 in each row and
 * follow the declaration order. Links between tables are bare integers, and several rows spread
 * one list of entries over parallel vectors, so matching ids and lengths is left to the code that
 * uses the rows.
 */
#pragma once
// Blog posts, comments and reply options, mails and chat.
// Written from the table schema; each row lists its columns in field order.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "config/tables/FieldList.h"
#include "config/tables/TableRecord.h"

namespace tvrtemplate {

// The column id is listed as Always but type as NonZero, and the same holds for CHAT_CHANNEL,
// CHAT_EMOJI and MAIL. CHOOSE, COMMENT and WEIBO list both as Always, so an entry copied from one
// row to another may carry the wrong rule.
struct CHAT : TableRecord {
    static constexpr std::string_view kTableName = "CHAT";

    uint32_t type = 0;
    uint32_t id = 0;
    std::string tm_name;
    std::vector<uint32_t> channel;
    // A single value beside the vector above. The row does not require it to occur in channel, and
    // channel may be empty while this is set.
    uint32_t channel_default = 0;

    using Fields = FieldList<
        Field<1, &CHAT::type, NonZero, "type">,
        Field<2, &CHAT::id, Always, "id">,
        Field<3, &CHAT::tm_name, NonEmpty, "tm_name">,
        Field<4, &CHAT::channel, Each, "channel">,
        Field<5, &CHAT::channel_default, NonZero, "channel_default">>;
};

struct CHAT_ARRAY : TableArray<CHAT> {
    static constexpr std::string_view kTableName = "CHAT_ARRAY";
};

struct CHAT_CHANNEL : TableRecord {
    static constexpr std::string_view kTableName = "CHAT_CHANNEL";

    uint32_t type = 0;
    uint32_t id = 0;
    std::string tm_name;
    // A number, although tm_name just above is text; the two cannot be exchanged without changing
    // both the member type and the rule, NonZero here and NonEmpty there.
    uint32_t channel_name = 0;
    uint32_t channel_member = 0;
    uint32_t channel_order = 0;
    // Independent of record_rollmax, the next field: the row puts no order between the two values.
    uint32_t record_max = 0;
    uint32_t record_rollmax = 0;
    uint32_t point_pass = 0;
    uint32_t channel_cd = 0;
    uint32_t input_upper = 0;

    using Fields = FieldList<
        Field<1, &CHAT_CHANNEL::type, NonZero, "type">,
        Field<2, &CHAT_CHANNEL::id, Always, "id">,
        Field<3, &CHAT_CHANNEL::tm_name, NonEmpty, "tm_name">,
        Field<4, &CHAT_CHANNEL::channel_name, NonZero, "channel_name">,
        Field<5, &CHAT_CHANNEL::channel_member, NonZero, "channel_member">,
        Field<6, &CHAT_CHANNEL::channel_order, NonZero, "channel_order">,
        Field<7, &CHAT_CHANNEL::record_max, NonZero, "record_max">,
        Field<8, &CHAT_CHANNEL::record_rollmax, NonZero, "record_rollmax">,
        Field<9, &CHAT_CHANNEL::point_pass, NonZero, "point_pass">,
        Field<10, &CHAT_CHANNEL::channel_cd, NonZero, "channel_cd">,
        Field<11, &CHAT_CHANNEL::input_upper, NonZero, "input_upper">>;
};

struct CHAT_CHANNEL_ARRAY : TableArray<CHAT_CHANNEL> {
    static constexpr std::string_view kTableName = "CHAT_CHANNEL_ARRAY";
};

struct CHAT_EMOJI : TableRecord {
    static constexpr std::string_view kTableName = "CHAT_EMOJI";

    uint32_t type = 0;
    uint32_t id = 0;
    std::string tm_name;
    uint32_t label_icon = 0;
    // An integer like channel_name in CHAT_CHANNEL, not a string.
    uint32_t label_name = 0;
    uint32_t label_order = 0;
    // The only repeated column of the row and the last one, field 7. The order of the elements is
    // the vector's own; nothing here sorts them or removes duplicates.
    std::vector<uint32_t> emoji_pic;

    using Fields = FieldList<
        Field<1, &CHAT_EMOJI::type, NonZero, "type">,
        Field<2, &CHAT_EMOJI::id, Always, "id">,
        Field<3, &CHAT_EMOJI::tm_name, NonEmpty, "tm_name">,
        Field<4, &CHAT_EMOJI::label_icon, NonZero, "label_icon">,
        Field<5, &CHAT_EMOJI::label_name, NonZero, "label_name">,
        Field<6, &CHAT_EMOJI::label_order, NonZero, "label_order">,
        Field<7, &CHAT_EMOJI::emoji_pic, Each, "emoji_pic">>;
};

struct CHAT_EMOJI_ARRAY : TableArray<CHAT_EMOJI> {
    static constexpr std::string_view kTableName = "CHAT_EMOJI_ARRAY";
};

// Holds four options of four columns each, flattened into single members instead of a vector. The
// columns of option n start at field 3 + 4(n - 1): option 2 starts at 7, and option_love_4 is 15 +
// 3 = 18. A fifth option would take fields 19 to 22.
struct CHOOSE : TableRecord {
    static constexpr std::string_view kTableName = "CHOOSE";

    uint32_t type = 0;
    uint32_t id = 0;
    // Each option has two separate text columns, this one and txt_option_general_1. Both start at
    // 0 and are NonZero in Fields, so either can be left unset without the other.
    uint32_t txt_option_1 = 0;
    uint32_t txt_option_general_1 = 0;
    uint32_t option_event_1 = 0;
    uint32_t option_love_1 = 0;
    uint32_t txt_option_2 = 0;
    uint32_t txt_option_general_2 = 0;
    uint32_t option_event_2 = 0;
    uint32_t option_love_2 = 0;
    uint32_t txt_option_3 = 0;
    uint32_t txt_option_general_3 = 0;
    uint32_t option_event_3 = 0;
    uint32_t option_love_3 = 0;
    uint32_t txt_option_4 = 0;
    uint32_t txt_option_general_4 = 0;
    uint32_t option_event_4 = 0;
    uint32_t option_love_4 = 0;

    using Fields = FieldList<
        Field<1, &CHOOSE::type, Always, "type">,
        Field<2, &CHOOSE::id, Always, "id">,
        Field<3, &CHOOSE::txt_option_1, NonZero, "txt_option_1">,
        Field<4, &CHOOSE::txt_option_general_1, NonZero, "txt_option_general_1">,
        Field<5, &CHOOSE::option_event_1, NonZero, "option_event_1">,
        Field<6, &CHOOSE::option_love_1, NonZero, "option_love_1">,
        Field<7, &CHOOSE::txt_option_2, NonZero, "txt_option_2">,
        Field<8, &CHOOSE::txt_option_general_2, NonZero, "txt_option_general_2">,
        Field<9, &CHOOSE::option_event_2, NonZero, "option_event_2">,
        Field<10, &CHOOSE::option_love_2, NonZero, "option_love_2">,
        Field<11, &CHOOSE::txt_option_3, NonZero, "txt_option_3">,
        Field<12, &CHOOSE::txt_option_general_3, NonZero, "txt_option_general_3">,
        Field<13, &CHOOSE::option_event_3, NonZero, "option_event_3">,
        Field<14, &CHOOSE::option_love_3, NonZero, "option_love_3">,
        Field<15, &CHOOSE::txt_option_4, NonZero, "txt_option_4">,
        Field<16, &CHOOSE::txt_option_general_4, NonZero, "txt_option_general_4">,
        Field<17, &CHOOSE::option_event_4, NonZero, "option_event_4">,
        Field<18, &CHOOSE::option_love_4, NonZero, "option_love_4">>;
};

// Its typeid is distinct from that of CHOOSE, so passing a container where the key of the row is
// used fails the isInstance test in Serialize.
struct CHOOSE_ARRAY : TableArray<CHOOSE> {
    static constexpr std::string_view kTableName = "CHOOSE_ARRAY";
};

// One comment.
struct COMMENT : TableRecord {
    static constexpr std::string_view kTableName = "COMMENT";

    // Listed as Always together with id, while txt_contents and people are NonZero.
    uint32_t type = 0;
    uint32_t id = 0;
    uint32_t txt_contents = 0;
    uint32_t people = 0;

    using Fields = FieldList<
        Field<1, &COMMENT::type, Always, "type">,
        Field<2, &COMMENT::id, Always, "id">,
        Field<3, &COMMENT::txt_contents, NonZero, "txt_contents">,
        Field<4, &COMMENT::people, NonZero, "people">>;
};

struct COMMENT_ARRAY : TableArray<COMMENT> {
    static constexpr std::string_view kTableName = "COMMENT_ARRAY";
};

// One mail template.
struct MAIL : TableRecord {
    static constexpr std::string_view kTableName = "MAIL";

    uint32_t type = 0;
    uint32_t id = 0;
    uint32_t txt_title = 0;
    uint32_t txt_text = 0;
    // award_type, award_id and award_count are separate vectors, and nothing in the row keeps
    // their lengths equal. Code that pairs them by index must compare the sizes first: with sizes
    // 2, 2 and 1, index 1 is past the end of the third.
    std::vector<uint32_t> award_type;
    std::vector<uint32_t> award_id;
    std::vector<uint32_t> award_count;
    uint32_t expiry_date = 0;

    using Fields = FieldList<
        Field<1, &MAIL::type, NonZero, "type">,
        Field<2, &MAIL::id, Always, "id">,
        Field<3, &MAIL::txt_title, NonZero, "txt_title">,
        Field<4, &MAIL::txt_text, NonZero, "txt_text">,
        Field<5, &MAIL::award_type, Each, "award_type">,
        Field<6, &MAIL::award_id, Each, "award_id">,
        Field<7, &MAIL::award_count, Each, "award_count">,
        Field<8, &MAIL::expiry_date, NonZero, "expiry_date">>;
};

struct MAIL_ARRAY : TableArray<MAIL> {
    static constexpr std::string_view kTableName = "MAIL_ARRAY";
};

// One blog post.
struct WEIBO : TableRecord {
    // The largest row here, with 24 fields. It has columns in common with ACTIVITYITEM but under
    // other numbers: quality is field 5 there and 8 here, path is 8 there and 7 here.
    static constexpr std::string_view kTableName = "WEIBO";

    uint32_t type = 0;
    uint32_t id = 0;
    uint32_t txt_name = 0;
    uint32_t icon = 0;
    uint32_t txt_desc_type = 0;
    uint32_t txt_desc = 0;
    // The one string column in these tables held as NullableString and listed as Present; the
    // others are std::string with NonEmpty. Type and rule belong together, so change both or
    // neither.
    NullableString path;
    uint32_t quality = 0;
    uint32_t people = 0;
    uint32_t show = 0;
    uint32_t txt_contents = 0;
    uint32_t at = 0;
    std::vector<uint32_t> picture;
    uint32_t choose_id = 0;
    std::vector<uint32_t> comment_id;
    // A float among integer columns. Whole numbers are exact only up to 16777216; 16777217 would
    // be stored as 16777216.
    float fans = 0.0f;
    uint32_t thumb = 0;
    uint32_t popular = 0;
    // Not to be confused with its neighbours: thumb is field 17, this one 19, and thumb_people, a
    // vector, 20.
    uint32_t txt_thumb = 0;
    std::vector<uint32_t> thumb_people;
    uint32_t fan_constant = 0;
    // Fields 22 to 24 are parallel vectors like the awards in MAIL, with the same need to compare
    // sizes before indexing.
    std::vector<uint32_t> unlock_type;
    std::vector<uint32_t> unlock_id;
    std::vector<uint32_t> unlock_amount;

    using Fields = FieldList<
        Field<1, &WEIBO::type, Always, "type">,
        Field<2, &WEIBO::id, Always, "id">,
        Field<3, &WEIBO::txt_name, Always, "txt_name">,
        Field<4, &WEIBO::icon, Always, "icon">,
        Field<5, &WEIBO::txt_desc_type, Always, "txt_desc_type">,
        Field<6, &WEIBO::txt_desc, Always, "txt_desc">,
        Field<7, &WEIBO::path, Present, "path">,
        Field<8, &WEIBO::quality, Always, "quality">,
        Field<9, &WEIBO::people, NonZero, "people">,
        Field<10, &WEIBO::show, NonZero, "show">,
        Field<11, &WEIBO::txt_contents, NonZero, "txt_contents">,
        Field<12, &WEIBO::at, NonZero, "at">,
        Field<13, &WEIBO::picture, Each, "picture">,
        Field<14, &WEIBO::choose_id, NonZero, "choose_id">,
        Field<15, &WEIBO::comment_id, Each, "comment_id">,
        Field<16, &WEIBO::fans, NonZero, "fans">,
        Field<17, &WEIBO::thumb, NonZero, "thumb">,
        Field<18, &WEIBO::popular, NonZero, "popular">,
        Field<19, &WEIBO::txt_thumb, NonZero, "txt_thumb">,
        Field<20, &WEIBO::thumb_people, Each, "thumb_people">,
        Field<21, &WEIBO::fan_constant, NonZero, "fan_constant">,
        Field<22, &WEIBO::unlock_type, Each, "unlock_type">,
        Field<23, &WEIBO::unlock_id, Each, "unlock_id">,
        Field<24, &WEIBO::unlock_amount, Each, "unlock_amount">>;
};

// EncodeTable derives the key from the static type of its argument. A container passed as a
// TableRecord reference would be looked up as TableRecord, get key -1 and end in the unknown-type
// error.
struct WEIBO_ARRAY : TableArray<WEIBO> {
    static constexpr std::string_view kTableName = "WEIBO_ARRAY";
};

}  // namespace tvrtemplate
