/*
 * Defines nine small row types for tasks, groups, stamps, rewards and the lists that select among
 * them, each with an array type. Rows point to each other through plain numbers or vectors of
 * numbers, so following a reference means a lookup that can fail. In all nine, type is tagged
 * NonZero and id is tagged Always, unlike the rows of StoryTables.h, where both are Always.
 */
#pragma once
// The tales book: tasks, groups of tasks, stamps and rewards.
// Written from the table schema; each row lists its columns in field order.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "config/tables/FieldList.h"
#include "config/tables/TableRecord.h"

namespace tvrtemplate {

// One task of the book.
struct TALES : TableRecord {
    // Belongs to the row type; TALES_ARRAY declares a separate name, so the two are never
    // interchangeable in a lookup by name.
    static constexpr std::string_view kTableName = "TALES";

    uint32_t type = 0;
    uint32_t id = 0;
    // A number, not the description itself; tales_path is the only string in this row.
    uint32_t txt_tales_des = 0;
    uint32_t tales_target_type = 0;
    uint32_t tales_target_param = 0;
    // Unsigned, so take care with differences: if this is 2 and the count subtracted from it is 3,
    // the result is 4294967295 and not -1.
    uint32_t tales_require_num = 0;
    std::string tales_path;
    // Stored as a full number and not as a bool, so more than two values are possible.
    uint32_t reset = 0;
    // Weights are 32-bit and unsigned. A sum kept in the same type wraps past 4294967295, so add
    // many large ones in 64 bits.
    uint32_t tales_weight = 0;

    using Fields = FieldList<
        Field<1, &TALES::type, NonZero, "type">,
        Field<2, &TALES::id, Always, "id">,
        Field<3, &TALES::txt_tales_des, NonZero, "txt_tales_des">,
        Field<4, &TALES::tales_target_type, NonZero, "tales_target_type">,
        Field<5, &TALES::tales_target_param, NonZero, "tales_target_param">,
        Field<6, &TALES::tales_require_num, NonZero, "tales_require_num">,
        Field<7, &TALES::tales_path, NonEmpty, "tales_path">,
        Field<8, &TALES::reset, NonZero, "reset">,
        Field<9, &TALES::tales_weight, NonZero, "tales_weight">>;
};

struct TALES_ARRAY : TableArray<TALES> {
    static constexpr std::string_view kTableName = "TALES_ARRAY";
};

// Apart from type and id, this row consists of six vectors, all tagged Each and all empty by
// default. Their sizes are independent of each other.
struct TALESBOOK : TableRecord {
    static constexpr std::string_view kTableName = "TALESBOOK";

    uint32_t type = 0;
    uint32_t id = 0;
    std::vector<uint32_t> random_tales;
    std::vector<uint32_t> random_rewards;
    // Stored apart from char_num, as stamp_group is from stamp_num. If the two are read in step,
    // for example char_group[1] with char_num[1], both sizes have to be checked, because a shorter
    // second list is possible.
    std::vector<uint32_t> char_group;
    std::vector<uint32_t> char_num;
    std::vector<uint32_t> stamp_group;
    std::vector<uint32_t> stamp_num;

    using Fields = FieldList<
        Field<1, &TALESBOOK::type, NonZero, "type">,
        Field<2, &TALESBOOK::id, Always, "id">,
        Field<3, &TALESBOOK::random_tales, Each, "random_tales">,
        Field<4, &TALESBOOK::random_rewards, Each, "random_rewards">,
        Field<5, &TALESBOOK::char_group, Each, "char_group">,
        Field<6, &TALESBOOK::char_num, Each, "char_num">,
        Field<7, &TALESBOOK::stamp_group, Each, "stamp_group">,
        Field<8, &TALESBOOK::stamp_num, Each, "stamp_num">>;
};

struct TALESBOOK_ARRAY : TableArray<TALESBOOK> {
    static constexpr std::string_view kTableName = "TALESBOOK_ARRAY";
};

// Close to TALESREWARDS but not numbered alike: tm_name takes field 3 here, so item type, id and
// amount are 4, 5 and 6 and weight is 7, against 3, 4, 5 and 6 there.
struct TALESBOOKREWARDS : TableRecord {
    static constexpr std::string_view kTableName = "TALESBOOKREWARDS";

    uint32_t type = 0;
    uint32_t id = 0;
    std::string tm_name;
    // Read together with drop_item_id; the members are separate, so a row can have one set and the
    // other still zero.
    uint32_t drop_item_type = 0;
    uint32_t drop_item_id = 0;
    uint32_t drop_item_num = 0;
    uint32_t weight = 0;

    using Fields = FieldList<
        Field<1, &TALESBOOKREWARDS::type, NonZero, "type">,
        Field<2, &TALESBOOKREWARDS::id, Always, "id">,
        Field<3, &TALESBOOKREWARDS::tm_name, NonEmpty, "tm_name">,
        Field<4, &TALESBOOKREWARDS::drop_item_type, NonZero, "drop_item_type">,
        Field<5, &TALESBOOKREWARDS::drop_item_id, NonZero, "drop_item_id">,
        Field<6, &TALESBOOKREWARDS::drop_item_num, NonZero, "drop_item_num">,
        Field<7, &TALESBOOKREWARDS::weight, NonZero, "weight">>;
};

struct TALESBOOKREWARDS_ARRAY : TableArray<TALESBOOKREWARDS> {
    static constexpr std::string_view kTableName = "TALESBOOKREWARDS_ARRAY";
};

// Has two icon columns, as TALESSTAMP does, but tm_name pushes them to fields 4 and 5, where the
// stamp has 3 and 4.
struct TALESCHAR : TableRecord {
    static constexpr std::string_view kTableName = "TALESCHAR";

    uint32_t type = 0;
    uint32_t id = 0;
    std::string tm_name;
    uint32_t taleschar_icon = 0;
    uint32_t taleschar_no_icon = 0;

    using Fields = FieldList<
        Field<1, &TALESCHAR::type, NonZero, "type">,
        Field<2, &TALESCHAR::id, Always, "id">,
        Field<3, &TALESCHAR::tm_name, NonEmpty, "tm_name">,
        Field<4, &TALESCHAR::taleschar_icon, NonZero, "taleschar_icon">,
        Field<5, &TALESCHAR::taleschar_no_icon, NonZero, "taleschar_no_icon">>;
};

struct TALESCHAR_ARRAY : TableArray<TALESCHAR> {
    static constexpr std::string_view kTableName = "TALESCHAR_ARRAY";
};

// Gathers tasks and stamps in two lists that may be empty and may differ in length. The same id
// can occur twice, since a vector does not prevent duplicates.
struct TALESGROUP : TableRecord {
    static constexpr std::string_view kTableName = "TALESGROUP";

    uint32_t type = 0;
    uint32_t id = 0;
    std::vector<uint32_t> talesid;
    std::vector<uint32_t> stampid;
    // Applies to the row as a whole and not to an entry of the lists; being unsigned, it can't
    // hold a negative amount.
    uint32_t addlove = 0;

    using Fields = FieldList<
        Field<1, &TALESGROUP::type, NonZero, "type">,
        Field<2, &TALESGROUP::id, Always, "id">,
        Field<3, &TALESGROUP::talesid, Each, "talesid">,
        Field<4, &TALESGROUP::stampid, Each, "stampid">,
        Field<5, &TALESGROUP::addlove, NonZero, "addlove">>;
};

struct TALESGROUP_ARRAY : TableArray<TALESGROUP> {
    static constexpr std::string_view kTableName = "TALESGROUP_ARRAY";
};

// Holds a list of numbers to choose from. With an empty list there is nothing to pick, and a
// remainder by its size would divide by zero, so check for that first.
struct TALESRANDOM : TableRecord {
    static constexpr std::string_view kTableName = "TALESRANDOM";

    uint32_t type = 0;
    uint32_t id = 0;
    std::string tm_name;
    std::vector<uint32_t> talesgroupid;

    using Fields = FieldList<
        Field<1, &TALESRANDOM::type, NonZero, "type">,
        Field<2, &TALESRANDOM::id, Always, "id">,
        Field<3, &TALESRANDOM::tm_name, NonEmpty, "tm_name">,
        Field<4, &TALESRANDOM::talesgroupid, Each, "talesgroupid">>;
};

struct TALESRANDOM_ARRAY : TableArray<TALESRANDOM> {
    static constexpr std::string_view kTableName = "TALESRANDOM_ARRAY";
};

// One reward.
struct TALESREWARDS : TableRecord {
    // The row's name without the suffix; TALESREWARDSRANDOM and TALESBOOKREWARDS begin alike but
    // are different tables.
    static constexpr std::string_view kTableName = "TALESREWARDS";

    uint32_t type = 0;
    uint32_t id = 0;
    uint32_t item_type = 0;
    uint32_t item_id = 0;
    uint32_t item_num = 0;
    uint32_t weight = 0;

    using Fields = FieldList<
        Field<1, &TALESREWARDS::type, NonZero, "type">,
        Field<2, &TALESREWARDS::id, Always, "id">,
        Field<3, &TALESREWARDS::item_type, NonZero, "item_type">,
        Field<4, &TALESREWARDS::item_id, NonZero, "item_id">,
        Field<5, &TALESREWARDS::item_num, NonZero, "item_num">,
        Field<6, &TALESREWARDS::weight, NonZero, "weight">>;
};

struct TALESREWARDS_ARRAY : TableArray<TALESREWARDS> {
    static constexpr std::string_view kTableName = "TALESREWARDS_ARRAY";
};

// The list has no weights beside it; the weight columns are in the TALESREWARDS and
// TALESBOOKREWARDS rows.
struct TALESREWARDSRANDOM : TableRecord {
    static constexpr std::string_view kTableName = "TALESREWARDSRANDOM";

    uint32_t type = 0;
    uint32_t id = 0;
    // The column type says only that these are numbers, not which reward table they refer to, so
    // check the code that reads them before changing either table.
    std::vector<uint32_t> talesbook_rewardid;

    using Fields = FieldList<
        Field<1, &TALESREWARDSRANDOM::type, NonZero, "type">,
        Field<2, &TALESREWARDSRANDOM::id, Always, "id">,
        Field<3, &TALESREWARDSRANDOM::talesbook_rewardid, Each, "talesbook_rewardid">>;
};

struct TALESREWARDSRANDOM_ARRAY : TableArray<TALESREWARDSRANDOM> {
    static constexpr std::string_view kTableName = "TALESREWARDSRANDOM_ARRAY";
};

// One stamp of the grid.
struct TALESSTAMP : TableRecord {
    static constexpr std::string_view kTableName = "TALESSTAMP";

    uint32_t type = 0;
    uint32_t id = 0;
    // Both icons are numbers and start at zero, so a row that was never filled has neither.
    uint32_t icon = 0;
    uint32_t gray_icon = 0;

    using Fields = FieldList<
        Field<1, &TALESSTAMP::type, NonZero, "type">,
        Field<2, &TALESSTAMP::id, Always, "id">,
        Field<3, &TALESSTAMP::icon, NonZero, "icon">,
        Field<4, &TALESSTAMP::gray_icon, NonZero, "gray_icon">>;
};

// Like the other array types here, it adds only a name to TableArray.
struct TALESSTAMP_ARRAY : TableArray<TALESSTAMP> {
    static constexpr std::string_view kTableName = "TALESSTAMP_ARRAY";
};

}  // namespace tvrtemplate
