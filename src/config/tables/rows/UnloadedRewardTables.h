/*
 * Defines four row types and their array types for generic table code. Values live in ordinary
 * members with defaults of zero or empty, and each Fields list gives the number, member, rule tag
 * and name of every column. The number and the name are written out by hand, so renaming a member
 * or moving an entry leaves both unchanged.
 */
#pragma once
// Reward, status and popularity-group tables that the client never loads.
// Written from the table schema; each row lists its columns in field order.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "config/tables/FieldList.h"
#include "config/tables/TableRecord.h"

namespace tvrtemplate {

struct AIR_DROP : TableRecord {
    static constexpr std::string_view kTableName = "AIR_DROP";

    uint32_t type = 0;
    uint32_t id = 0;
    // Three independent lists, filled from columns 3, 4 and 5. Their sizes can differ as far as
    // this struct is concerned.
    std::vector<uint32_t> drop_type;
    std::vector<uint32_t> drop_item;
    std::vector<uint32_t> drop_amount;
    uint32_t timer_id = 0;

    using Fields = FieldList<
        Field<1, &AIR_DROP::type, NonZero, "type">,
        Field<2, &AIR_DROP::id, Always, "id">,
        Field<3, &AIR_DROP::drop_type, Each, "drop_type">,
        Field<4, &AIR_DROP::drop_item, Each, "drop_item">,
        Field<5, &AIR_DROP::drop_amount, Each, "drop_amount">,
        Field<6, &AIR_DROP::timer_id, NonZero, "timer_id">>;
};

// Differs from the row type in having no Fields alias of its own; its base receives AIR_DROP as
// the element type.
struct AIR_DROP_ARRAY : TableArray<AIR_DROP> {
    static constexpr std::string_view kTableName = "AIR_DROP_ARRAY";
};

struct PGROUP : TableRecord {
    static constexpr std::string_view kTableName = "PGROUP";

    uint32_t type = 0;
    uint32_t id = 0;
    std::vector<uint32_t> popular_id;
    // Kept apart from popular_id, so an id has no weight attached to it in the type. Summing the
    // weights in a uint32_t wraps at 4294967296.
    std::vector<uint32_t> popular_weight;
    uint32_t popular_type = 0;
    uint32_t timer_id = 0;

    using Fields = FieldList<
        Field<1, &PGROUP::type, Always, "type">,
        Field<2, &PGROUP::id, Always, "id">,
        Field<3, &PGROUP::popular_id, Each, "popular_id">,
        Field<4, &PGROUP::popular_weight, Each, "popular_weight">,
        Field<5, &PGROUP::popular_type, NonZero, "popular_type">,
        Field<6, &PGROUP::timer_id, NonZero, "timer_id">>;
};

struct PGROUP_ARRAY : TableArray<PGROUP> {
    static constexpr std::string_view kTableName = "PGROUP_ARRAY";
};

// Four columns, of which only id is tagged Always. The list is the last one and may be empty.
struct REWARDSRANDOM : TableRecord {
    static constexpr std::string_view kTableName = "REWARDSRANDOM";

    uint32_t type = 0;
    uint32_t id = 0;
    std::string tm_name;
    std::vector<uint32_t> talesbook_rewardid;

    using Fields = FieldList<
        Field<1, &REWARDSRANDOM::type, NonZero, "type">,
        Field<2, &REWARDSRANDOM::id, Always, "id">,
        Field<3, &REWARDSRANDOM::tm_name, NonEmpty, "tm_name">,
        Field<4, &REWARDSRANDOM::talesbook_rewardid, Each, "talesbook_rewardid">>;
};

struct REWARDSRANDOM_ARRAY : TableArray<REWARDSRANDOM> {
    static constexpr std::string_view kTableName = "REWARDSRANDOM_ARRAY";
};

// A row of numbers only, with type and id tagged Always and the remaining three tagged NonZero.
struct TYPESTATUS : TableRecord {
    static constexpr std::string_view kTableName = "TYPESTATUS";

    uint32_t type = 0;
    uint32_t id = 0;
    // The trailing underscore is needed because typeid is a C++ keyword. The column name in Fields
    // stays "typeid", so member and column differ here and lookups by name must use the form
    // without the underscore.
    uint32_t typeid_ = 0;
    // Held as a full uint32_t rather than a bool, as enablepile is, so the type itself admits
    // values other than 0 and 1.
    uint32_t isitem = 0;
    uint32_t enablepile = 0;

    using Fields = FieldList<
        Field<1, &TYPESTATUS::type, Always, "type">,
        Field<2, &TYPESTATUS::id, Always, "id">,
        Field<3, &TYPESTATUS::typeid_, NonZero, "typeid">,
        Field<4, &TYPESTATUS::isitem, NonZero, "isitem">,
        Field<5, &TYPESTATUS::enablepile, NonZero, "enablepile">>;
};

struct TYPESTATUS_ARRAY : TableArray<TYPESTATUS> {
    static constexpr std::string_view kTableName = "TYPESTATUS_ARRAY";
};

}  // namespace tvrtemplate
