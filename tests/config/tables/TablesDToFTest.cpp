// The byte examples and edge cases of the tables from DAILYREWARDS to FOODTAG.

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "config/tables/TableTestUtil.h"

namespace tablestest {
namespace {

using namespace tvrtemplate;
using U = std::vector<uint32_t>;


// Pins the exact bytes of the tables from DAILYREWARDS to FOODTAG, again as named cases run by one
// parameterised test. Rows are built in code or decoded from hex, then compared as bytes or column
// by column. The cases cover fields written even at zero, absent against empty strings, lists in
// packed and single form, and unknown fields kept behind the known ones. The cases share no state,
// so their order does not matter.
class TablesDToF : public ::testing::TestWithParam<TableCase> {};

TEST_P(TablesDToF, Hold) { GetParam().run(); }

// Expected bytes in lower case go through Hx, because the comparison is on text and WriteHex gives
// upper case.
const TableCase D_TO_F_CASES[] = {
    // Food and equipment tables
    {"FoodRequiredFields",
     [] {
         FOOD r;
         r.id = 7;
         // Fields 27, 28 and 29 are written even at zero. Their keys take two bytes: 27 times 8 is
         // 216, or D8 01.
         EXPECT_EQ(WriteHex(r), Hx("08 00 10 07 d8 01 00 e0 01 00 e8 01 00"));
     }},
    {"FoodAndFgroupCookTime",
     [] {
         FOOD f;
         // The same column name has a different field number in each table: field 6 in FOOD (key
         // 35), field 20 in FGROUP (key A5 01). Neither number can be inferred from the other.
         f.cook_time = 2.5f;
         EXPECT_EQ(WriteHex(f), "08 00 10 00 35 00 00 20 40 D8 01 00 E0 01 00 E8 01 00");
         FGROUP g;
         g.cook_time = 1.5f;
         EXPECT_EQ(WriteHex(g), Hx("08 00 10 00 48 00 a5 01 00 00 c0 3f"));
     }},
    {"FoodPath",
     [] {
         FOOD r;
         // An empty path is written as field 30 with length 0; the first case, with no path set,
         // shows no such entry.
         r.path = "";
         EXPECT_EQ(WriteHex(r), Hx("08 00 10 00 d8 01 00 e0 01 00 e8 01 00 f2 01 00"));
         r.path = "abc";
         EXPECT_EQ(WriteHex(r), Hx("08 00 10 00 d8 01 00 e0 01 00 e8 01 00 f2 01 03 61 62 63"));
     }},
    {"FgroupGenreAlways", [] { EXPECT_EQ(WriteHex(FGROUP{}), "08 00 10 00 48 00"); }},
    {"FgroupFoodIds",
     [] {
         FGROUP r;
         r.food_id = {101, 102, 103};
         EXPECT_EQ(WriteHex(r), Hx("08 00 10 00 18 65 18 66 18 67 48 00"));
         EXPECT_EQ(ReadHex<FGROUP>("18 65 18 66 18 67")->food_id, (U{101, 102, 103}));
         EXPECT_EQ(ReadHex<FGROUP>(Hx("1a 03 65 66 67"))->food_id, (U{101, 102, 103}));
     }},
    {"FgroupUnevenCostLists",
     [] {
         // The two lists are independent: lengths 2 and 1 survive the round trip, with no padding
         // and no cut to the shorter one.
         FGROUP r;
         r.cook_cost_type = {1, 2};
         r.cook_cost_id = {3};
         auto back = ReadHex<FGROUP>(WriteHex(r));
         EXPECT_EQ(back->cook_cost_type, (U{1, 2}));
         EXPECT_EQ(back->cook_cost_id, (U{3}));
     }},
    {"EquipmentUnknownField",
     [] { EXPECT_EQ(WriteHex(*ReadHex<EQUIPMENT>("58 05 50 01")), "08 00 10 00 50 01 58 05"); }},
    {"FoodtagFieldOrderDoesNotMatter",
     [] {
         // The same two fields in either order give equal rows.
         EXPECT_TRUE(DifferingColumns(*ReadHex<FOODTAG>("10 02 08 01"), *ReadHex<FOODTAG>("08 01 10 02")).empty());
     }},
    // Cafe attribute and eloquence level tables
    {"DeluxeValue",
     [] {
         DELUXE r;
         r.type = 1;
         r.id = 2;
         r.deluxe_level = 2;
         r.deluxe_value = 0.05f;
         EXPECT_EQ(WriteHex(r), "08 01 10 02 18 02 2D CD CC 4C 3D");
         // Negative zero equals the default, so the field disappears and reads back as 0.
         r.deluxe_value = -0.0f;
         EXPECT_EQ(WriteHex(r), "08 01 10 02 18 02");
         EXPECT_EQ(ReadHex<DELUXE>("10 02")->deluxe_value, 0.0f);
     }},
    {"DeliciousValueIsAVarint",
     [] {
         DELICIOUS d;
         // Both tables use field 5, but with different wire types: 28 is a varint, 2D a four-byte
         // float. Swapping the column types would change both key and value.
         d.delicious_value = 5;
         EXPECT_EQ(WriteHex(d), "08 00 10 00 28 05");
         DELUXE x;
         x.deluxe_value = 5.0f;
         EXPECT_EQ(WriteHex(x), "08 00 10 00 2D 00 00 A0 40");
     }},
    {"EloquenceInfo",
     [] {
         EXPECT_EQ(WriteHex(ELOQUENCE{}), "08 00 10 00");
         // The zero in field 6 is dropped on writing, while field 7 keeps its 3.
         EXPECT_EQ(WriteHex(*ReadHex<ELOQUENCE>("38 03 30 00")), "08 00 10 00 38 03");
     }},
    // Drop, reward and card-growth tables
    {"DailyRewardsRequiredScore", [] { EXPECT_EQ(WriteHex(DAILYREWARDS{}), "08 00 10 00 18 00"); }},
    {"DailyRewardsListsOneAfterAnother",
     [] {
         DAILYREWARDS r;
         // Equal neighbours are not merged: two entries of 2 are written as two.
         r.reward_type = {2, 2};
         r.reward_id = {101, 102};
         r.reward_num = {5, 1};
         EXPECT_EQ(WriteHex(r), "08 00 10 00 18 00 20 02 20 02 28 65 28 66 30 05 30 01");
         // Single, packed and single entries join in arrival order: 1, then 2 and 2, then 3.
         EXPECT_EQ(ReadHex<DAILYREWARDS>("20 01 22 02 02 02 20 03")->reward_type, (U{1, 2, 2, 3}));
     }},
    {"DropTwoByteKeyOfField16",
     [] {
         DROP r;
         r.q_exp_item_type = {1};
         r.q_exp_item_id = {2};
         r.q_exp_item_num = {3};
         // Keys grow from one byte to two between field 15 (78) and field 16 (80 01).
         EXPECT_EQ(WriteHex(r), "08 00 10 00 70 01 78 02 80 01 03");
         EXPECT_EQ(ReadHex<DROP>("82 01 02 03 04")->q_exp_item_num, (U{3, 4}));
     }},
    {"DropAndDestroyOptionalZeros",
     [] {
         EXPECT_EQ(WriteHex(DROP{}), "08 00 10 00");
         EXPECT_EQ(WriteHex(DESTROY{}), "08 00 10 00");
     }},
    {"ExperienceItemPath",
     [] {
         EXPERIENCEITEM r;
         EXPECT_EQ(WriteHex(r), "08 00 10 00 18 00 20 00 28 00 30 00 48 00");
         r.path = "";
         EXPECT_EQ(WriteHex(r), "08 00 10 00 18 00 20 00 28 00 30 00 3A 00 48 00");
         // A path missing from the input stays absent through a rewrite, rather than turning into
         // the 3A 00 of an empty one.
         auto back = ReadHex<EXPERIENCEITEM>("10 00");
         EXPECT_FALSE(back->path.has_value());
         EXPECT_EQ(WriteHex(*back), "08 00 10 00 18 00 20 00 28 00 30 00 48 00");
     }},
    {"DropUnknownField", [] { EXPECT_EQ(WriteHex(*ReadHex<DROP>("88 01 01")), "08 00 10 00 88 01 01"); }},
    // Date, dubbing, error-code and event tables
    {"NewDubbingErrorCodeEventAndDate",
     [] {
         EXPECT_EQ(WriteHex(DUBBING{}), "10 00");
         EXPECT_EQ(WriteHex(ERROR_CODE{}), "10 00");
         EXPECT_EQ(WriteHex(EVENT{}), "10 00");
         EXPECT_EQ(WriteHex(DATE{}), "08 00 10 00");
     }},
    {"ErrorCodeIdZero", [] { EXPECT_EQ(ReadHex<ERROR_CODE>("18 00")->error_id, 0u); }},
    {"EventSteps",
     [] {
         EVENT r;
         r.event_type = {111, 4};
         r.event_value = {7, 9};
         EXPECT_EQ(WriteHex(r), "10 00 18 6F 18 04 20 07 20 09");
         // Steps arrive as type and value pairs, the last value in a packed block of one. The
         // lists must line up by index: 111 with 7, and 4 with 9.
         auto back = ReadHex<EVENT>("18 6F 20 07 18 04 22 01 09");
         EXPECT_EQ(back->event_type, (U{111, 4}));
         EXPECT_EQ(back->event_value, (U{7, 9}));
     }},
    {"DateInstances",
     [] {
         DATE r;
         // The zero in the middle is written, so 5 stays third.
         r.instance_id = {3, 0, 5};
         EXPECT_EQ(WriteHex(r), "08 00 10 00 50 03 50 00 50 05");
         EXPECT_EQ(ReadHex<DATE>(WriteHex(r))->instance_id, (U{3, 0, 5}));
     }},
    {"DubbingText",
     [] {
         DUBBING r;
         // Text has no absent state in the output: empty leaves no bytes, while "0" is a one-byte
         // string and is written.
         r.text = "";
         EXPECT_EQ(WriteHex(r), "10 00");
         r.text = "0";
         EXPECT_EQ(WriteHex(r), "10 00 3A 01 30");
     }},
    {"DateAndEventKeepUnknownFields",
     [] {
         EXPECT_EQ(WriteHex(*ReadHex<DATE>("58 01")), "08 00 10 00 58 01");
         // Field 6 is unknown and comes first in the input, but is written after field 5.
         EXPECT_EQ(WriteHex(*ReadHex<EVENT>("30 01 28 02")), "10 00 28 02 30 01");
     }},
};

// Registers one test per entry, so a new case needs no other change.
INSTANTIATE_TEST_SUITE_P(Rows, TablesDToF, ::testing::ValuesIn(D_TO_F_CASES), CaseName());

}  // namespace
}  // namespace tablestest
