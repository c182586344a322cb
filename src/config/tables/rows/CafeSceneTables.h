/*
 * Gives each cafe scene table a row struct of typed members and a Fields list that binds a column
 * number, a member pointer, a tag and a column name. Generic table code can walk Fields at compile
 * time and reach the data through the pointers, while the matching _ARRAY struct wraps the row
 * through TableArray. Members must stand above Fields, because an alias inside a class body sees
 * only the members already declared. Column numbers start at 1 and rise by one in member order.
 * The tag goes with the member type: std::string takes NonEmpty, vectors take Each, NullableString
 * takes Present, and numbers take either Always or NonZero.
 */
#pragma once
// Cafe areas, decoration places, camera lenses, ornaments and seats.
// Written from the table schema; each row lists its columns in field order.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "config/tables/FieldList.h"
#include "config/tables/TableRecord.h"

namespace tvrtemplate {

// The only row in this header whose type column is tagged NonZero instead of Always. Its id column
// is still Always, as in the other rows.
struct BUILDING : TableRecord {
    static constexpr std::string_view kTableName = "BUILDING";

    uint32_t type = 0;
    uint32_t id = 0;
    // Holds the text itself, unlike the uint32_t txt_name columns of CAFE, ORNAMENT and
    // ORNAMENTTYPE.
    std::string tm_name;
    // First of four separate vectors in columns 4 to 7. The struct sets no common length for them,
    // so code that pairs entries by index has to check each size.
    std::vector<uint32_t> building_level;
    std::vector<uint32_t> level_cost;
    std::vector<uint32_t> building_icon;
    std::vector<uint32_t> level_info;

    using Fields = FieldList<
        Field<1, &BUILDING::type, NonZero, "type">,
        Field<2, &BUILDING::id, Always, "id">,
        Field<3, &BUILDING::tm_name, NonEmpty, "tm_name">,
        Field<4, &BUILDING::building_level, Each, "building_level">,
        Field<5, &BUILDING::level_cost, Each, "level_cost">,
        Field<6, &BUILDING::building_icon, Each, "building_icon">,
        Field<7, &BUILDING::level_info, Each, "level_info">>;
};

// BUILDING has to be defined above this line, because naming TableArray<BUILDING> as a base
// instantiates that template here.
struct BUILDING_ARRAY : TableArray<BUILDING> {
    static constexpr std::string_view kTableName = "BUILDING_ARRAY";
};

// One area of the cafe.
struct CAFE : TableRecord {
    static constexpr std::string_view kTableName = "CAFE";

    uint32_t type = 0;
    uint32_t id = 0;
    uint32_t txt_name = 0;
    uint32_t icon = 0;
    uint32_t unlock_cafe_level = 0;
    uint32_t most_guest = 0;
    // Kept as three separate vectors with cost_id and cost_num, not as one vector of triples, so
    // equal lengths are not guaranteed by the struct.
    std::vector<uint32_t> cost_type;
    std::vector<uint32_t> cost_id;
    std::vector<uint32_t> cost_num;
    // A string, while lock_model next to it is a number. The two therefore carry different tags,
    // NonEmpty and NonZero.
    std::string lock_place;
    uint32_t lock_model = 0;

    using Fields = FieldList<
        Field<1, &CAFE::type, Always, "type">,
        Field<2, &CAFE::id, Always, "id">,
        Field<3, &CAFE::txt_name, NonZero, "txt_name">,
        Field<4, &CAFE::icon, NonZero, "icon">,
        Field<5, &CAFE::unlock_cafe_level, NonZero, "unlock_cafe_level">,
        Field<6, &CAFE::most_guest, NonZero, "most_guest">,
        Field<7, &CAFE::cost_type, Each, "cost_type">,
        Field<8, &CAFE::cost_id, Each, "cost_id">,
        Field<9, &CAFE::cost_num, Each, "cost_num">,
        Field<10, &CAFE::lock_place, NonEmpty, "lock_place">,
        Field<11, &CAFE::lock_model, NonZero, "lock_model">>;
};

struct CAFE_ARRAY : TableArray<CAFE> {
    static constexpr std::string_view kTableName = "CAFE_ARRAY";
};

// One camera lens of the scene.
struct CAMERALENS : TableRecord {
    static constexpr std::string_view kTableName = "CAMERALENS";

    uint32_t type = 0;
    uint32_t id = 0;
    uint32_t lens_type = 0;
    // Both include lists start empty and grow independently, so an empty include_lens says nothing
    // about include_place.
    std::vector<uint32_t> include_lens;
    std::vector<uint32_t> include_place;
    // Stored as uint32_t and not bool, so the type allows values other than 0 and 1. Test it
    // against zero.
    uint32_t is_spin = 0;
    // Unsigned, as is spin_right, so neither can hold a negative value. Convert to a signed type
    // before negating or subtracting.
    uint32_t spin_left = 0;
    uint32_t spin_right = 0;
    std::string node;
    uint32_t region = 0;
    uint32_t txt_region_name = 0;
    // Both next and before start at 0, so a default-built row cannot be told apart from one that
    // was given 0 in these columns.
    uint32_t next = 0;
    uint32_t before = 0;
    uint32_t is_hscreen = 0;

    using Fields = FieldList<
        Field<1, &CAMERALENS::type, Always, "type">,
        Field<2, &CAMERALENS::id, Always, "id">,
        Field<3, &CAMERALENS::lens_type, NonZero, "lens_type">,
        Field<4, &CAMERALENS::include_lens, Each, "include_lens">,
        Field<5, &CAMERALENS::include_place, Each, "include_place">,
        Field<6, &CAMERALENS::is_spin, NonZero, "is_spin">,
        Field<7, &CAMERALENS::spin_left, NonZero, "spin_left">,
        Field<8, &CAMERALENS::spin_right, NonZero, "spin_right">,
        Field<9, &CAMERALENS::node, NonEmpty, "node">,
        Field<10, &CAMERALENS::region, NonZero, "region">,
        Field<11, &CAMERALENS::txt_region_name, NonZero, "txt_region_name">,
        Field<12, &CAMERALENS::next, NonZero, "next">,
        Field<13, &CAMERALENS::before, NonZero, "before">,
        Field<14, &CAMERALENS::is_hscreen, NonZero, "is_hscreen">>;
};

struct CAMERALENS_ARRAY : TableArray<CAMERALENS> {
    static constexpr std::string_view kTableName = "CAMERALENS_ARRAY";
};

// One seat group, a set of seats filled together by one group of background guests.
struct GSEAT : TableRecord {
    static constexpr std::string_view kTableName = "GSEAT";

    uint32_t type = 0;
    uint32_t id = 0;
    uint32_t area_id = 0;
    // Its length is independent of gguest_id below, so one index is not known to be valid in both
    // vectors.
    std::vector<uint32_t> seat_id;
    std::vector<uint32_t> gguest_id;
    uint32_t server_id = 0;

    using Fields = FieldList<
        Field<1, &GSEAT::type, Always, "type">,
        Field<2, &GSEAT::id, Always, "id">,
        Field<3, &GSEAT::area_id, NonZero, "area_id">,
        Field<4, &GSEAT::seat_id, Each, "seat_id">,
        Field<5, &GSEAT::gguest_id, Each, "gguest_id">,
        Field<6, &GSEAT::server_id, NonZero, "server_id">>;
};

struct GSEAT_ARRAY : TableArray<GSEAT> {
    static constexpr std::string_view kTableName = "GSEAT_ARRAY";
};

// One ornament.
struct ORNAMENT : TableRecord {
    static constexpr std::string_view kTableName = "ORNAMENT";

    // Six number columns of this row are tagged Always: type, id, txt_name, icon, txt_desc_type
    // and txt_desc. The other numbers are tagged NonZero.
    uint32_t type = 0;
    uint32_t id = 0;
    uint32_t txt_name = 0;
    uint32_t style = 0;
    std::string search_name;
    uint32_t icon = 0;
    uint32_t txt_desc_type = 0;
    uint32_t txt_desc = 0;
    // A NullableString tagged Present, whereas path in ORNAMENTPATH is a std::string tagged
    // NonEmpty. The two members share a name but not a type, so code written for one may not fit
    // the other.
    NullableString path;
    uint32_t ornament_type = 0;
    uint32_t quality = 0;
    uint32_t order = 0;
    uint32_t resource_type = 0;
    uint32_t show_type = 0;
    uint32_t is_spin = 0;
    uint32_t resource_id = 0;
    uint32_t luxury = 0;
    // A plain number beside the path string of the same row. Nothing in this struct keeps the two
    // consistent.
    uint32_t path_id = 0;
    uint32_t maxcount = 0;
    // Columns 20 to 22 form three separate vectors. Check all three sizes before reading them with
    // one index.
    std::vector<uint32_t> rec_item_type;
    std::vector<uint32_t> rec_item_id;
    std::vector<uint32_t> rec_item_num;
    uint32_t style_id = 0;
    // Starts at 0, so a default-built ornament has this flag off.
    uint32_t is_show = 0;

    using Fields = FieldList<
        Field<1, &ORNAMENT::type, Always, "type">,
        Field<2, &ORNAMENT::id, Always, "id">,
        Field<3, &ORNAMENT::txt_name, Always, "txt_name">,
        Field<4, &ORNAMENT::style, NonZero, "style">,
        Field<5, &ORNAMENT::search_name, NonEmpty, "search_name">,
        Field<6, &ORNAMENT::icon, Always, "icon">,
        Field<7, &ORNAMENT::txt_desc_type, Always, "txt_desc_type">,
        Field<8, &ORNAMENT::txt_desc, Always, "txt_desc">,
        Field<9, &ORNAMENT::path, Present, "path">,
        Field<10, &ORNAMENT::ornament_type, NonZero, "ornament_type">,
        Field<11, &ORNAMENT::quality, NonZero, "quality">,
        Field<12, &ORNAMENT::order, NonZero, "order">,
        Field<13, &ORNAMENT::resource_type, NonZero, "resource_type">,
        Field<14, &ORNAMENT::show_type, NonZero, "show_type">,
        Field<15, &ORNAMENT::is_spin, NonZero, "is_spin">,
        Field<16, &ORNAMENT::resource_id, NonZero, "resource_id">,
        Field<17, &ORNAMENT::luxury, NonZero, "luxury">,
        Field<18, &ORNAMENT::path_id, NonZero, "path_id">,
        Field<19, &ORNAMENT::maxcount, NonZero, "maxcount">,
        Field<20, &ORNAMENT::rec_item_type, Each, "rec_item_type">,
        Field<21, &ORNAMENT::rec_item_id, Each, "rec_item_id">,
        Field<22, &ORNAMENT::rec_item_num, Each, "rec_item_num">,
        Field<23, &ORNAMENT::style_id, NonZero, "style_id">,
        Field<24, &ORNAMENT::is_show, NonZero, "is_show">>;
};

struct ORNAMENT_ARRAY : TableArray<ORNAMENT> {
    static constexpr std::string_view kTableName = "ORNAMENT_ARRAY";
};

struct ORNAMENTPATH : TableRecord {
    static constexpr std::string_view kTableName = "ORNAMENTPATH";

    uint32_t type = 0;
    uint32_t id = 0;
    // The sole column besides type and id, and the only one of the three not tagged Always.
    std::string path;

    using Fields = FieldList<
        Field<1, &ORNAMENTPATH::type, Always, "type">,
        Field<2, &ORNAMENTPATH::id, Always, "id">,
        Field<3, &ORNAMENTPATH::path, NonEmpty, "path">>;
};

struct ORNAMENTPATH_ARRAY : TableArray<ORNAMENTPATH> {
    static constexpr std::string_view kTableName = "ORNAMENTPATH_ARRAY";
};

// One ornament category.
struct ORNAMENTTYPE : TableRecord {
    static constexpr std::string_view kTableName = "ORNAMENTTYPE";

    uint32_t type = 0;
    uint32_t id = 0;
    uint32_t txt_name = 0;
    uint32_t icon = 0;
    // A second icon number with its own column, 5. It starts at 0 and does not fall back to icon
    // by itself.
    uint32_t icon2 = 0;

    using Fields = FieldList<
        Field<1, &ORNAMENTTYPE::type, Always, "type">,
        Field<2, &ORNAMENTTYPE::id, Always, "id">,
        Field<3, &ORNAMENTTYPE::txt_name, NonZero, "txt_name">,
        Field<4, &ORNAMENTTYPE::icon, NonZero, "icon">,
        Field<5, &ORNAMENTTYPE::icon2, NonZero, "icon2">>;
};

struct ORNAMENTTYPE_ARRAY : TableArray<ORNAMENTTYPE> {
    static constexpr std::string_view kTableName = "ORNAMENTTYPE_ARRAY";
};

// One spot in the scene where one ornament stands.
struct PLACE : TableRecord {
    static constexpr std::string_view kTableName = "PLACE";

    uint32_t type = 0;
    uint32_t id = 0;
    std::string node;
    // A vector, not to be confused with the single type number above. One place can hold several
    // entries here, or none.
    std::vector<uint32_t> type_id;
    uint32_t area = 0;
    uint32_t unlock_cafe_level = 0;
    // Same three cost columns as in CAFE, with the same numbers 7 to 9 and the same lack of a
    // shared length.
    std::vector<uint32_t> cost_type;
    std::vector<uint32_t> cost_id;
    std::vector<uint32_t> cost_num;
    uint32_t initial_model = 0;
    uint32_t lock_model = 0;
    // Pairs with channel_model only by position, if at all. The two vectors are sized separately.
    std::vector<uint32_t> channel_id;
    std::vector<uint32_t> channel_model;

    using Fields = FieldList<
        Field<1, &PLACE::type, Always, "type">,
        Field<2, &PLACE::id, Always, "id">,
        Field<3, &PLACE::node, NonEmpty, "node">,
        Field<4, &PLACE::type_id, Each, "type_id">,
        Field<5, &PLACE::area, NonZero, "area">,
        Field<6, &PLACE::unlock_cafe_level, NonZero, "unlock_cafe_level">,
        Field<7, &PLACE::cost_type, Each, "cost_type">,
        Field<8, &PLACE::cost_id, Each, "cost_id">,
        Field<9, &PLACE::cost_num, Each, "cost_num">,
        Field<10, &PLACE::initial_model, NonZero, "initial_model">,
        Field<11, &PLACE::lock_model, NonZero, "lock_model">,
        Field<12, &PLACE::channel_id, Each, "channel_id">,
        Field<13, &PLACE::channel_model, Each, "channel_model">>;
};

struct PLACE_ARRAY : TableArray<PLACE> {
    static constexpr std::string_view kTableName = "PLACE_ARRAY";
};

// One seat of a background guest.
struct SEAT : TableRecord {
    static constexpr std::string_view kTableName = "SEAT";

    uint32_t type = 0;
    uint32_t id = 0;
    std::string node;
    // A string, unlike type above, so the two cannot be compared or switched on in the same way.
    std::string seat_type;
    uint32_t place_id = 0;
    uint32_t is_shadow = 0;

    using Fields = FieldList<
        Field<1, &SEAT::type, Always, "type">,
        Field<2, &SEAT::id, Always, "id">,
        Field<3, &SEAT::node, NonEmpty, "node">,
        Field<4, &SEAT::seat_type, NonEmpty, "seat_type">,
        Field<5, &SEAT::place_id, NonZero, "place_id">,
        Field<6, &SEAT::is_shadow, NonZero, "is_shadow">>;
};

// Ends the header with the same pattern as the other arrays: a new row needs its own array struct
// and its own kTableName.
struct SEAT_ARRAY : TableArray<SEAT> {
    static constexpr std::string_view kTableName = "SEAT_ARRAY";
};

}  // namespace tvrtemplate
