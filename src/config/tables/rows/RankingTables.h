/*
 * Holds the ranking rows as plain structs that carry their own column lists. Each list entry joins
 * a number, a member pointer, a rule and a name, so generic code can visit the columns in order.
 * Much of the data sits in repeated columns, stored as separate vectors with no length check
 * between them. Rows refer to other data through bare integers, and nothing in the structs
 * verifies that such an id exists.
 */
#pragma once
// Rankings, their reward tiers, tabs and general ranks.
// Written from the table schema; each row lists its columns in field order.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "config/tables/FieldList.h"
#include "config/tables/TableRecord.h"

namespace tvrtemplate {

// One entry of the general ranking view.
struct GENERALRANK : TableRecord {
    // Listed as Always except for the two txt_ columns, txt_name and txt_assist_name, which are
    // NonZero.
    static constexpr std::string_view kTableName = "GENERALRANK";

    uint32_t type = 0;
    uint32_t id = 0;
    uint32_t txt_name = 0;
    // Kept apart from ranking_id, the next column, and listed under the same Always rule, so both
    // belong to the row's basic data.
    uint32_t rank_assist = 0;
    uint32_t ranking_id = 0;
    uint32_t txt_assist_name = 0;

    using Fields = FieldList<
        Field<1, &GENERALRANK::type, Always, "type">,
        Field<2, &GENERALRANK::id, Always, "id">,
        Field<3, &GENERALRANK::txt_name, NonZero, "txt_name">,
        Field<4, &GENERALRANK::rank_assist, Always, "rank_assist">,
        Field<5, &GENERALRANK::ranking_id, Always, "ranking_id">,
        Field<6, &GENERALRANK::txt_assist_name, NonZero, "txt_assist_name">>;
};

// The base is instantiated with a complete row type because GENERALRANK is defined just above.
struct GENERALRANK_ARRAY : TableArray<GENERALRANK> {
    static constexpr std::string_view kTableName = "GENERALRANK_ARRAY";
};

// One tab of the general ranking view.
struct RANK_TAB : TableRecord {
    static constexpr std::string_view kTableName = "RANK_TAB";

    uint32_t type = 0;
    uint32_t id = 0;
    uint32_t txt_name = 0;
    // One tab can hold several ids, so this is a vector under Each; an empty vector means that the
    // tab lists none.
    std::vector<uint32_t> rank_id;

    using Fields = FieldList<
        Field<1, &RANK_TAB::type, Always, "type">,
        Field<2, &RANK_TAB::id, Always, "id">,
        Field<3, &RANK_TAB::txt_name, NonZero, "txt_name">,
        Field<4, &RANK_TAB::rank_id, Each, "rank_id">>;
};

struct RANK_TAB_ARRAY : TableArray<RANK_TAB> {
    static constexpr std::string_view kTableName = "RANK_TAB_ARRAY";
};

// One reward tier.
struct RANKING : TableRecord {
    // Seven of the ten columns are repeated, numbers 3 to 9, between the two ids and mail_id.
    static constexpr std::string_view kTableName = "RANKING";

    uint32_t type = 0;
    uint32_t id = 0;
    // A vector and not a pair of members, so the struct does not guarantee how many bounds there
    // are. Check the size before reading an element.
    std::vector<uint32_t> range;
    // Type, parameter and amount of a bonus share an index across three vectors only by
    // convention. For example, entry 0 would be bonus_type[0], bonus_parameter[0] and amount[0],
    // and the struct does not enforce equal lengths.
    std::vector<uint32_t> bonus_type;
    std::vector<uint32_t> bonus_parameter;
    std::vector<uint32_t> amount;
    // A second set of three vectors, columns 7 to 9, stored separately from columns 4 to 6. Its
    // length may differ from theirs, so an index into one set is not valid for the other.
    std::vector<uint32_t> disp_bonus_type;
    std::vector<uint32_t> disp_bonus_parameter;
    std::vector<uint32_t> disp_amount;
    uint32_t mail_id = 0;

    using Fields = FieldList<
        Field<1, &RANKING::type, NonZero, "type">,
        Field<2, &RANKING::id, Always, "id">,
        Field<3, &RANKING::range, Each, "range">,
        Field<4, &RANKING::bonus_type, Each, "bonus_type">,
        Field<5, &RANKING::bonus_parameter, Each, "bonus_parameter">,
        Field<6, &RANKING::amount, Each, "amount">,
        Field<7, &RANKING::disp_bonus_type, Each, "disp_bonus_type">,
        Field<8, &RANKING::disp_bonus_parameter, Each, "disp_bonus_parameter">,
        Field<9, &RANKING::disp_amount, Each, "disp_amount">,
        Field<10, &RANKING::mail_id, NonZero, "mail_id">>;
};

struct RANKING_ARRAY : TableArray<RANKING> {
    static constexpr std::string_view kTableName = "RANKING_ARRAY";
};

// One ranking.
struct RANKING_GROUP : TableRecord {
    // Thirteen columns, of which only id and ranking_type are listed as Always. The remaining
    // scalars are NonZero.
    static constexpr std::string_view kTableName = "RANKING_GROUP";

    uint32_t type = 0;
    uint32_t id = 0;
    uint32_t ranking_type = 0;
    uint32_t txt_ranking_name = 0;
    uint32_t activity_item = 0;
    uint32_t refresh_time = 0;
    // The four amounts are independent columns, numbers 7 to 10, each zero by default. The row
    // does not compare them with one another.
    uint32_t default_amount = 0;
    uint32_t rank_amount = 0;
    uint32_t pre_amount = 0;
    uint32_t post_amount = 0;
    uint32_t reward_time = 0;
    uint32_t reward_time_param = 0;
    // The only repeated column, listed last with Each; a default-built ranking has no members.
    std::vector<uint32_t> ranking_member;

    using Fields = FieldList<
        Field<1, &RANKING_GROUP::type, NonZero, "type">,
        Field<2, &RANKING_GROUP::id, Always, "id">,
        Field<3, &RANKING_GROUP::ranking_type, Always, "ranking_type">,
        Field<4, &RANKING_GROUP::txt_ranking_name, NonZero, "txt_ranking_name">,
        Field<5, &RANKING_GROUP::activity_item, NonZero, "activity_item">,
        Field<6, &RANKING_GROUP::refresh_time, NonZero, "refresh_time">,
        Field<7, &RANKING_GROUP::default_amount, NonZero, "default_amount">,
        Field<8, &RANKING_GROUP::rank_amount, NonZero, "rank_amount">,
        Field<9, &RANKING_GROUP::pre_amount, NonZero, "pre_amount">,
        Field<10, &RANKING_GROUP::post_amount, NonZero, "post_amount">,
        Field<11, &RANKING_GROUP::reward_time, NonZero, "reward_time">,
        Field<12, &RANKING_GROUP::reward_time_param, NonZero, "reward_time_param">,
        Field<13, &RANKING_GROUP::ranking_member, Each, "ranking_member">>;
};

struct RANKING_GROUP_ARRAY : TableArray<RANKING_GROUP> {
    static constexpr std::string_view kTableName = "RANKING_GROUP_ARRAY";
};

}  // namespace tvrtemplate
