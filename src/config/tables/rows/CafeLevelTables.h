/*
 * Declares the records for cafe and attribute levels, cabinets, equipment and popularity trends,
 * each row with its container. Every row begins with type and id as fields 1 and 2, both listed as
 * Always; the scalar columns after them are NonZero and the vectors Each. Three rows, DELICIOUS,
 * DELUXE and POPULARITY, share one five-column shape but not one value type. The rows hold plain
 * data, so ranges, links between rows and the lengths of parallel vectors are not checked here.
 */
#pragma once
// Cafe levels, business attribute levels, popularity periods, cabinets and equipment.
// Written from the table schema; each row lists its columns in field order.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "config/tables/FieldList.h"
#include "config/tables/TableRecord.h"

namespace tvrtemplate {

// Four of the six columns are NonZero and start at 0, so in a new record lv 0 means no more than
// that nobody has set it.
struct CABINET : TableRecord {
    static constexpr std::string_view kTableName = "CABINET";

    uint32_t type = 0;
    uint32_t id = 0;
    uint32_t lv = 0;
    uint32_t place_amount = 0;
    uint32_t upgrade_cost = 0;
    uint32_t pic = 0;

    using Fields = FieldList<
        Field<1, &CABINET::type, Always, "type">,
        Field<2, &CABINET::id, Always, "id">,
        Field<3, &CABINET::lv, NonZero, "lv">,
        Field<4, &CABINET::place_amount, NonZero, "place_amount">,
        Field<5, &CABINET::upgrade_cost, NonZero, "upgrade_cost">,
        Field<6, &CABINET::pic, NonZero, "pic">>;
};

struct CABINET_ARRAY : TableArray<CABINET> {
    static constexpr std::string_view kTableName = "CABINET_ARRAY";
};

// Names repeated from other rows keep neither number nor neighbours: cgroup_id is field 9 here and
// field 6 in POPULAR. Use the member or the column name, not a number taken from another row.
struct CAFELV : TableRecord {
    static constexpr std::string_view kTableName = "CAFELV";

    uint32_t type = 0;
    uint32_t id = 0;
    uint32_t cafe_level = 0;
    uint32_t cafe_exp = 0;
    uint32_t delicious_up = 0;
    uint32_t deluxe_up = 0;
    uint32_t popularity_up = 0;
    uint32_t coin_max = 0;
    uint32_t cgroup_id = 0;
    // A different column from total_order_amount: field 10 against field 11. The row does not
    // enforce that one is at most the other.
    uint32_t order_amount = 0;
    uint32_t total_order_amount = 0;
    uint32_t total_sellorder_count = 0;
    uint32_t sellequip_amount = 0;
    uint32_t order_lv = 0;
    uint32_t cabinet_lv = 0;
    // Goes with order_weight by index only as far as the data keeps both lengths equal. With three
    // ids and two weights, the third id has no weight, so a loop over one vector must check the
    // other's size.
    std::vector<uint32_t> order_id;
    std::vector<uint32_t> order_weight;

    using Fields = FieldList<
        Field<1, &CAFELV::type, Always, "type">,
        Field<2, &CAFELV::id, Always, "id">,
        Field<3, &CAFELV::cafe_level, NonZero, "cafe_level">,
        Field<4, &CAFELV::cafe_exp, NonZero, "cafe_exp">,
        Field<5, &CAFELV::delicious_up, NonZero, "delicious_up">,
        Field<6, &CAFELV::deluxe_up, NonZero, "deluxe_up">,
        Field<7, &CAFELV::popularity_up, NonZero, "popularity_up">,
        Field<8, &CAFELV::coin_max, NonZero, "coin_max">,
        Field<9, &CAFELV::cgroup_id, NonZero, "cgroup_id">,
        Field<10, &CAFELV::order_amount, NonZero, "order_amount">,
        Field<11, &CAFELV::total_order_amount, NonZero, "total_order_amount">,
        Field<12, &CAFELV::total_sellorder_count, NonZero, "total_sellorder_count">,
        Field<13, &CAFELV::sellequip_amount, NonZero, "sellequip_amount">,
        Field<14, &CAFELV::order_lv, NonZero, "order_lv">,
        Field<15, &CAFELV::cabinet_lv, NonZero, "cabinet_lv">,
        Field<16, &CAFELV::order_id, Each, "order_id">,
        Field<17, &CAFELV::order_weight, Each, "order_weight">>;
};

// DecodeTable<CAFELV_ARRAY> casts the decoded record without a run-time check. The cast holds
// because the key was looked up from the same type, so the record was built as that type.
struct CAFELV_ARRAY : TableArray<CAFELV> {
    static constexpr std::string_view kTableName = "CAFELV_ARRAY";
};

struct DELICIOUS : TableRecord {
    static constexpr std::string_view kTableName = "DELICIOUS";

    uint32_t type = 0;
    uint32_t id = 0;
    uint32_t delicious_level = 0;
    uint32_t delicious_exp = 0;
    // An integer, while the matching columns of DELUXE and POPULARITY are floats. Assigning 1.5
    // here would store 1, so code shared by the three rows must not treat the values alike.
    uint32_t delicious_value = 0;

    using Fields = FieldList<
        Field<1, &DELICIOUS::type, Always, "type">,
        Field<2, &DELICIOUS::id, Always, "id">,
        Field<3, &DELICIOUS::delicious_level, NonZero, "delicious_level">,
        Field<4, &DELICIOUS::delicious_exp, NonZero, "delicious_exp">,
        Field<5, &DELICIOUS::delicious_value, NonZero, "delicious_value">>;
};

struct DELICIOUS_ARRAY : TableArray<DELICIOUS> {
    static constexpr std::string_view kTableName = "DELICIOUS_ARRAY";
};

// Has the same layout as DELICIOUS, field for field, apart from the float in field 5. The two are
// unrelated classes, so a record of one is refused under the key of the other.
struct DELUXE : TableRecord {
    static constexpr std::string_view kTableName = "DELUXE";

    uint32_t type = 0;
    uint32_t id = 0;
    uint32_t deluxe_level = 0;
    uint32_t deluxe_exp = 0;
    // As a float it may be only close to the decimal in the source: 0.1 has no exact binary form,
    // so compare with a tolerance and not with ==.
    float deluxe_value = 0.0f;

    using Fields = FieldList<
        Field<1, &DELUXE::type, Always, "type">,
        Field<2, &DELUXE::id, Always, "id">,
        Field<3, &DELUXE::deluxe_level, NonZero, "deluxe_level">,
        Field<4, &DELUXE::deluxe_exp, NonZero, "deluxe_exp">,
        Field<5, &DELUXE::deluxe_value, NonZero, "deluxe_value">>;
};

struct DELUXE_ARRAY : TableArray<DELUXE> {
    static constexpr std::string_view kTableName = "DELUXE_ARRAY";
};

// One equipment line, the levels of one piece of equipment.
struct EGROUP : TableRecord {
    static constexpr std::string_view kTableName = "EGROUP";

    uint32_t type = 0;
    uint32_t id = 0;
    // A vector standing before the integer columns, so unlock_cash is field 4 although it is the
    // third integer. The elements are bare numbers, and neither their existence as rows nor their
    // order is checked here.
    std::vector<uint32_t> equipment_id;
    uint32_t unlock_cash = 0;
    uint32_t unlock_level = 0;
    uint32_t txt_name = 0;
    uint32_t type_icon = 0;
    uint32_t icon_id = 0;
    // Independent of equipment_id: the two vectors may differ in length, and either may be empty.
    std::vector<uint32_t> fgroup_group;
    uint32_t order = 0;

    using Fields = FieldList<
        Field<1, &EGROUP::type, Always, "type">,
        Field<2, &EGROUP::id, Always, "id">,
        Field<3, &EGROUP::equipment_id, Each, "equipment_id">,
        Field<4, &EGROUP::unlock_cash, NonZero, "unlock_cash">,
        Field<5, &EGROUP::unlock_level, NonZero, "unlock_level">,
        Field<6, &EGROUP::txt_name, NonZero, "txt_name">,
        Field<7, &EGROUP::type_icon, NonZero, "type_icon">,
        Field<8, &EGROUP::icon_id, NonZero, "icon_id">,
        Field<9, &EGROUP::fgroup_group, Each, "fgroup_group">,
        Field<10, &EGROUP::order, NonZero, "order">>;
};

struct EGROUP_ARRAY : TableArray<EGROUP> {
    static constexpr std::string_view kTableName = "EGROUP_ARRAY";
};

// One level of one piece of kitchen equipment.
struct EQUIPMENT : TableRecord {
    // The level is data and not part of the type: each record stands for one level, and level,
    // field 4, tells records of the same piece apart.
    static constexpr std::string_view kTableName = "EQUIPMENT";

    uint32_t type = 0;
    uint32_t id = 0;
    uint32_t txt_name = 0;
    uint32_t level = 0;
    uint32_t icon_id = 0;
    uint32_t model_id = 0;
    uint32_t unlock_cafe_lv = 0;
    uint32_t levelup_cash = 0;
    uint32_t txt_equipment_info = 0;
    // Starts at 0 and is NonZero in Fields, so a row without a next value and a row whose value is
    // 0 look the same. Code that follows it from row to row should stop at 0 or at a failed
    // lookup.
    uint32_t next = 0;

    using Fields = FieldList<
        Field<1, &EQUIPMENT::type, Always, "type">,
        Field<2, &EQUIPMENT::id, Always, "id">,
        Field<3, &EQUIPMENT::txt_name, NonZero, "txt_name">,
        Field<4, &EQUIPMENT::level, NonZero, "level">,
        Field<5, &EQUIPMENT::icon_id, NonZero, "icon_id">,
        Field<6, &EQUIPMENT::model_id, NonZero, "model_id">,
        Field<7, &EQUIPMENT::unlock_cafe_lv, NonZero, "unlock_cafe_lv">,
        Field<8, &EQUIPMENT::levelup_cash, NonZero, "levelup_cash">,
        Field<9, &EQUIPMENT::txt_equipment_info, NonZero, "txt_equipment_info">,
        Field<10, &EQUIPMENT::next, NonZero, "next">>;
};

struct EQUIPMENT_ARRAY : TableArray<EQUIPMENT> {
    static constexpr std::string_view kTableName = "EQUIPMENT_ARRAY";
};

// One popularity trend.
struct POPULAR : TableRecord {
    static constexpr std::string_view kTableName = "POPULAR";

    uint32_t type = 0;
    uint32_t id = 0;
    uint32_t txt_popular_name = 0;
    uint32_t txt_popular_info = 0;
    uint32_t txt_popular_hint = 0;
    uint32_t cgroup_id = 0;
    // price_regtype, price_regid and price_regvalue are parallel vectors with different element
    // types, the last one float. An entry added to one has to be added to all three, or the
    // indexes stop matching.
    std::vector<uint32_t> price_regtype;
    std::vector<uint32_t> price_regid;
    std::vector<float> price_regvalue;

    using Fields = FieldList<
        Field<1, &POPULAR::type, Always, "type">,
        Field<2, &POPULAR::id, Always, "id">,
        Field<3, &POPULAR::txt_popular_name, NonZero, "txt_popular_name">,
        Field<4, &POPULAR::txt_popular_info, NonZero, "txt_popular_info">,
        Field<5, &POPULAR::txt_popular_hint, NonZero, "txt_popular_hint">,
        Field<6, &POPULAR::cgroup_id, NonZero, "cgroup_id">,
        Field<7, &POPULAR::price_regtype, Each, "price_regtype">,
        Field<8, &POPULAR::price_regid, Each, "price_regid">,
        Field<9, &POPULAR::price_regvalue, Each, "price_regvalue">>;
};

struct POPULAR_ARRAY : TableArray<POPULAR> {
    static constexpr std::string_view kTableName = "POPULAR_ARRAY";
};

// Close in name to POPULAR but a different table with its own keys: this row has a level, an exp
// and a value, that one has texts and price entries.
struct POPULARITY : TableRecord {
    static constexpr std::string_view kTableName = "POPULARITY";

    uint32_t type = 0;
    uint32_t id = 0;
    uint32_t popularity_level = 0;
    uint32_t popularity_exp = 0;
    // Float as in DELUXE, so a fraction such as 0.25 is kept here, whereas delicious_value would
    // drop it to 0.
    float popularity_value = 0.0f;

    using Fields = FieldList<
        Field<1, &POPULARITY::type, Always, "type">,
        Field<2, &POPULARITY::id, Always, "id">,
        Field<3, &POPULARITY::popularity_level, NonZero, "popularity_level">,
        Field<4, &POPULARITY::popularity_exp, NonZero, "popularity_exp">,
        Field<5, &POPULARITY::popularity_value, NonZero, "popularity_value">>;
};

// Its name must stay distinct from POPULAR_ARRAY, since KeyOfName compares whole names and does
// not match prefixes.
struct POPULARITY_ARRAY : TableArray<POPULARITY> {
    static constexpr std::string_view kTableName = "POPULARITY_ARRAY";
};

}  // namespace tvrtemplate
