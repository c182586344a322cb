// The byte examples and edge cases of the tables from MAIL to REWARDSRANDOM.

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "config/tables/TableTestUtil.h"

namespace tablestest {
namespace {

using namespace tvrtemplate;
using U = std::vector<uint32_t>;
using Fl = std::vector<float>;
using S = std::vector<std::string>;

// Checks table rows through named lambdas, which the parameterized test body runs one per
// instance. A case sets members and compares the written hex, or parses hex and inspects the
// members, and some do both to prove a round trip. Together they pin which zeros are written, how
// optional strings differ from plain ones, how lists are encoded and what happens to fields a
// table doesn't know. This constant feeds the one case that needs a value unequal to everything,
// itself included.
constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();

// The fixture has no members of its own. Whatever a case needs is created inside its lambda, so
// nothing carries over from one case to the next.
class TablesMToR : public ::testing::TestWithParam<TableCase> {};

TEST_P(TablesMToR, Hold) { GetParam().run(); }

const TableCase M_TO_R_CASES[] = {
    // MAIL to MAKEUPORIGIN
    {"MailRowAndTable",
     [] {
         MAIL r;
         EXPECT_EQ(WriteHex(r), "10 00");
         MAIL_ARRAY a;
         // make_shared copies the row, so the later change to r.type doesn't reach the row held by
         // the array.
         a.items.push_back(std::make_shared<MAIL>(r));
         // The array is a message whose field 1 repeats once per row: 0A is the key, 02 the row's
         // length in bytes, and 10 00 the row itself.
         EXPECT_EQ(WriteHex(a), "0A 02 10 00");
         r.type = 7;
         EXPECT_EQ(WriteHex(r), "08 07 10 00");
     }},
    {"MailAwardTypes",
     [] {
         MAIL r;
         r.award_type = {311, 0};
         // 311 is 2 * 128 + 55. The low seven bits go first with the top bit set, giving B7, and
         // then 02. The zero after it is still written, as 28 00.
         EXPECT_EQ(WriteHex(r), "10 00 28 B7 02 28 00");
         EXPECT_EQ(ReadHex<MAIL>("2A 03 B7 02 00")->award_type, (U{311, 0}));
     }},
    {"MakeupRequiredFieldsAndPath",
     [] {
         MAKEUP r;
         // Fields 1 to 4, 6, 13 and 14 are written at zero. The path is field 15, so once set it
         // lands at the end, as 7A 00.
         EXPECT_EQ(WriteHex(r), "08 00 10 00 18 00 20 00 30 00 68 00 70 00");
         r.path = "";
         EXPECT_EQ(WriteHex(r), "08 00 10 00 18 00 20 00 30 00 68 00 70 00 7A 00");
         MAKEUPDEFAULT d;
         // The same assignment has no effect on the bytes here: this table omits an empty path,
         // whereas MAKEUP writes one that is set.
         d.path = "";
         EXPECT_EQ(WriteHex(d), "08 00 10 00 18 00 20 00 68 00");
     }},
    {"MakeupStyleTakesATwoByteKey",
     [] {
         MAKEUP r;
         r.style_id = 5;
         // The key is 18 * 8 = 144, which no longer fits in seven bits and so becomes 90 01.
         EXPECT_EQ(WriteHex(r), "08 00 10 00 18 00 20 00 30 00 68 00 70 00 90 01 05");
         // Starting from a fresh row clears style_id; otherwise 90 01 05 would appear between the
         // two fields expected below.
         r = MAKEUP{};
         r.companyitem_id = 1;
         r.rec_item_num = {2};
         EXPECT_EQ(WriteHex(r), "08 00 10 00 18 00 20 00 30 00 68 00 70 00 80 01 01 B0 01 02");
     }},
    {"MakeupLabels",
     [] {
         EXPECT_EQ(ReadHex<MAKEUP>("52 02 01 02")->label, (U{1, 2}));
         EXPECT_EQ(ReadHex<MAKEUP>("50 01 50 02")->label, (U{1, 2}));
         // Another field sits between the two parts of the list. The parser has to keep adding to
         // what it has, so a list may not be assumed to be contiguous.
         EXPECT_EQ(ReadHex<MAKEUP>("52 02 01 02 18 00 50 03")->label, (U{1, 2, 3}));
     }},
    {"MakeuporiginStrings",
     [] {
         MAKEUPORIGIN r;
         EXPECT_EQ(WriteHex(r), "08 00 10 00");
         r.right_coord_1 = "0";
         // The text "0" is one character, byte 30, and not an empty value, so it is written.
         EXPECT_EQ(WriteHex(r), "08 00 10 00 4A 01 30");
     }},
    // MAKEUPPART to MARKET
    {"MakeuppartIconAlways", [] { EXPECT_EQ(WriteHex(MAKEUPPART{}), "08 00 10 00 20 00"); }},
    {"MakeupstyleIcon",
     [] {
         MAKEUPSTYLE r;
         r.id = 2;
         // A zero icon is omitted in this table, so the two bytes 18 0C appear only after it is
         // set to 12.
         EXPECT_EQ(WriteHex(r), "08 00 10 02");
         r.icon = 12;
         EXPECT_EQ(WriteHex(r), "08 00 10 02 18 0C");
     }},
    {"MakeuptalkTextures",
     [] {
         MAKEUPTALK r;
         r.id = 7;
         r.textureid = {3, 0};
         EXPECT_EQ(WriteHex(r), "08 00 10 07 18 03 18 00");
         EXPECT_EQ(ReadHex<MAKEUPTALK>("1A 02 03 00")->textureid, (U{3, 0}));
         // A list that never occurs in the input is empty, which differs from the list above that
         // holds a zero.
         EXPECT_TRUE(ReadHex<MAKEUPTALK>("10 07")->textureid.empty());
     }},
    {"MarketPrice",
     [] {
         MARKET r;
         EXPECT_EQ(WriteHex(r), "08 00 10 00 28 00");
         r.price = 300;
         // 300 is 2 * 128 + 44, so the low byte is 44 + 128 = AC and the next is 02. The price is
         // also written at zero, as the first check shows.
         EXPECT_EQ(WriteHex(r), "08 00 10 00 28 AC 02");
     }},
    {"MarketTableOfTwoDefaultRows",
     [] {
         MARKET_ARRAY a;
         a.items = {std::make_shared<MARKET>(), std::make_shared<MARKET>()};
         // Each default row is 6 bytes long, hence 0A 06 twice. Two equal rows stay two rows, on
         // writing and on reading.
         EXPECT_EQ(WriteHex(a), "0A 06 08 00 10 00 28 00 0A 06 08 00 10 00 28 00");
         EXPECT_EQ(ReadHex<MARKET_ARRAY>(WriteHex(a))->items.size(), 2u);
     }},
    // MCARD to OPTION
    {"McardCardTypeAlways",
     [] {
         MCARD r;
         r.type = 1;
         r.id = 2;
         // The trailing 20 00 is field 4, written although the case never sets it.
         EXPECT_EQ(WriteHex(r), "08 01 10 02 20 00");
     }},
    {"McardRewardTypes",
     [] {
         EXPECT_EQ(ReadHex<MCARD>("42 02 01 02")->reward_type, (U{1, 2}));
         EXPECT_EQ(ReadHex<MCARD>("40 01 40 02")->reward_type, (U{1, 2}));
         EXPECT_EQ(ReadHex<MCARD>("42 02 01 02 20 01 40 03")->reward_type, (U{1, 2, 3}));
     }},
    {"MessagePath",
     [] {
         MESSAGE r;
         EXPECT_EQ(WriteHex(r), "08 00 10 00 18 00 20 00 28 00 30 00 40 00");
         r.path = "";
         // Setting an empty path inserts 3A 00 before field 8 rather than appending it, because
         // output follows field numbers and not the order of assignment.
         EXPECT_EQ(WriteHex(r), "08 00 10 00 18 00 20 00 28 00 30 00 3A 00 40 00");
         EXPECT_FALSE(ReadHex<MESSAGE>("10 00")->path.has_value());
     }},
    {"NpcactionModelNames",
     [] {
         NPCACTION r;
         r.modle_id = {"a", ""};
         EXPECT_EQ(WriteHex(r), "08 00 10 00 1A 01 61 1A 00");
         EXPECT_EQ(ReadHex<NPCACTION>("1A 01 61 1A 00")->modle_id, (S{"a", ""}));
     }},
    {"NpcactionWalkSpeed",
     [] {
         NPCACTION r;
         r.walk_speed = 1.5f;
         EXPECT_EQ(WriteHex(r), "08 00 10 00 25 00 00 C0 3F");
         // Negative zero equals zero in the comparison, so the speed disappears from the output
         // just as a positive zero would.
         r.walk_speed = -0.0f;
         EXPECT_EQ(WriteHex(r), "08 00 10 00");
     }},
    {"OperateLevel",
     [] {
         OPERATE r;
         r.level = 3;
         EXPECT_EQ(WriteHex(r), "08 00 10 00 18 03");
     }},
    {"OptionEvents",
     [] {
         OPTION r;
         EXPECT_EQ(WriteHex(r), "08 00 10 00");
         r.option_event_2 = "0";
         // Key 32 is field 6. The other events are empty and add nothing, so the reader must rely
         // on the key to know which one was set.
         EXPECT_EQ(WriteHex(r), "08 00 10 00 32 01 30");
         auto back = ReadHex<OPTION>("08 00 10 00");
         EXPECT_EQ(back->option_event_1, "");
         EXPECT_EQ(back->option_event_5, "");
     }},
    // OPTION_H5 to ORNAMENTTYPE
    {"OrnamentRequiredFields",
     [] {
         ORNAMENT r;
         EXPECT_EQ(WriteHex(r), "08 00 10 00 18 00 30 00 38 00 40 00");
         r.path = "";
         // The path of this table is optional, so the empty value is kept as 4A 00. ORNAMENTPATH
         // below drops an empty path.
         EXPECT_EQ(WriteHex(r), "08 00 10 00 18 00 30 00 38 00 40 00 4A 00");
         EXPECT_FALSE(ReadHex<ORNAMENT>("10 00")->path.has_value());
     }},
    {"OrnamentTwoByteKeys",
     [] {
         ORNAMENT r;
         r.luxury = 300;
         // luxury is field 17, whose key 136 is written as 88 01, and its value 300 as AC 02.
         EXPECT_EQ(WriteHex(r), "08 00 10 00 18 00 30 00 38 00 40 00 88 01 AC 02");
         // A two-byte key carries the wire type in its first byte: A2 01 is field 20 packed, and
         // A0 01 is the same field as single elements.
         EXPECT_EQ(ReadHex<ORNAMENT>("A2 01 02 07 08")->rec_item_type, (U{7, 8}));
         EXPECT_EQ(ReadHex<ORNAMENT>("A0 01 07 A0 01 08")->rec_item_type, (U{7, 8}));
     }},
    {"OrnamentpathPath",
     [] {
         ORNAMENTPATH r;
         r.path = "a";
         EXPECT_EQ(WriteHex(r), "08 00 10 00 1A 01 61");
         r.path = "";
         EXPECT_EQ(WriteHex(r), "08 00 10 00");
         EXPECT_EQ(ReadHex<ORNAMENTPATH>("08 00 10 00")->path, "");
     }},
    {"OrnamenttypeDefault", [] { EXPECT_EQ(WriteHex(ORNAMENTTYPE{}), "08 00 10 00"); }},
    {"OptionH5AddloveIsUnknownToOption",
     [] {
         OPTION_H5 h;
         h.addlove_3 = 2;
         // Key 70 is field 14, which OPTION doesn't have. The next lines use these bytes to show
         // what a table does with a field it can't place.
         EXPECT_EQ(WriteHex(h), "08 00 10 00 70 02");
         auto o = ReadHex<OPTION>("70 02");
         // The unknown field is kept as raw bytes in the extension object, so writing the row
         // again loses nothing.
         EXPECT_EQ(ToHex(*o->GetExtensionObject()), "70 02");
         EXPECT_EQ(WriteHex(*o), "08 00 10 00 70 02");
     }},
    // PATHACTION to PICTURE
    {"PhoneBackgroundAlwaysFields", [] { EXPECT_EQ(WriteHex(PHONE_BACKGROUND{}), "08 00 10 00 18 00"); }},
    {"PeopleOffsetTakesATwoByteKey",
     [] {
         PEOPLE r;
         r.type = 1;
         r.id = 2;
         r.offset_x = 1.5f;
         // Field 21 as a four-byte value has the key 21 * 8 + 5 = 173, or AD 01. The value 1.5 is
         // 0x3FC00000, stored low byte first.
         EXPECT_EQ(WriteHex(r), "08 01 10 02 AD 01 00 00 C0 3F");
         r.offset_x = -0.0f;
         EXPECT_EQ(WriteHex(r), "08 01 10 02");
     }},
    {"PeopleMotionNames",
     [] {
         auto r = ReadHex<PEOPLE>("08 00 10 00");
         EXPECT_EQ(r->l2d_bad_motion, "");
         EXPECT_EQ(r->l2d_great_expr, "");
         EXPECT_EQ(WriteHex(*r), "08 00 10 00");
     }},
    {"PathactionPathName",
     [] {
         PATHACTION r;
         r.path_name = "";
         // The name is optional: set to "" it yields 1A 00, and a row without field 3 reads back
         // with no value.
         EXPECT_EQ(WriteHex(r), "08 00 10 00 1A 00");
         EXPECT_FALSE(ReadHex<PATHACTION>("10 00")->path_name.has_value());
     }},
    {"PathactionWalkActions",
     [] {
         PATHACTION r;
         r.walk_action = {0, 7};
         EXPECT_EQ(WriteHex(r), "08 00 10 00 28 00 28 07");
         EXPECT_EQ(ReadHex<PATHACTION>("22 02 01 02 20 03")->idle_action, (U{1, 2, 3}));
     }},
    {"PeopleUnknownField",
     [] {
         // Both unknown fields survive, after the known ones and sorted by number: the input has
         // 24 before 23, the output 23 before 24. The float keeps its wire type.
         EXPECT_EQ(WriteHex(*ReadHex<PEOPLE>("C0 01 01 BD 01 00 00 80 3F")), "08 00 10 00 BD 01 00 00 80 3F C0 01 01");
     }},
    // PLACE to POPULARITY
    {"PlayerlvExpAlways", [] { EXPECT_EQ(WriteHex(PLAYERLV{}), "08 00 10 00 20 00"); }},
    {"PopularPriceValues",
     [] {
         POPULAR r;
         r.price_regvalue = {0.25f, 0.5f};
         EXPECT_EQ(WriteHex(r), "08 00 10 00 4D 00 00 80 3E 4D 00 00 00 3F");
         EXPECT_EQ(ReadHex<POPULAR>("4A 08 00 00 80 3E 00 00 00 3F")->price_regvalue, (Fl{0.25f, 0.5f}));
         r.price_regvalue = {0.0f};
         // A list holding one zero still writes that zero, so it can be told from an empty list.
         EXPECT_EQ(WriteHex(r), "08 00 10 00 4D 00 00 00 00");
     }},
    {"PlaceCostOfZero",
     [] {
         PLACE r;
         r.cost_type = {0};
         EXPECT_EQ(WriteHex(r), "08 00 10 00 38 00");
     }},
    {"PlaceNode",
     [] {
         EXPECT_EQ(WriteHex(PLACE{}), "08 00 10 00");
         EXPECT_EQ(ReadHex<PLACE>("1A 00")->node, "");
     }},
    {"PlaceInterleavedCosts",
     [] {
         auto r = ReadHex<PLACE>("38 01 40 02 48 03 38 04 40 05 48 06");
         // Three costs arrive interleaved and are written list by list. Position ties the columns
         // together, so the order inside each must hold.
         EXPECT_EQ(WriteHex(*r), "08 00 10 00 38 01 38 04 40 02 40 05 48 03 48 06");
     }},
    {"PopularityValue",
     [] {
         POPULARITY r;
         r.popularity_value = -0.0f;
         EXPECT_EQ(WriteHex(r), "08 00 10 00");
     }},
    // PRIVILEGE to RANK_TAB
    {"PrivilegeDefault", [] { EXPECT_EQ(WriteHex(PRIVILEGE{}), "10 00 18 00 20 00 28 00 30 00"); }},
    {"ProfilePath",
     [] {
         PROFILE r;
         EXPECT_EQ(WriteHex(r), "08 00 10 00 18 00 20 00 28 00 30 00 40 00");
         r.path = "";
         EXPECT_EQ(WriteHex(r), "08 00 10 00 18 00 20 00 28 00 30 00 3A 00 40 00");
     }},
    {"PromotionDefault",
     [] {
         EXPECT_EQ(WriteHex(PROMOTION{}), "10 00 20 00");
         EXPECT_EQ(ReadHex<PROMOTION>("10 00 20 00")->act_link, "");
     }},
    {"PushmessageDefault",
     [] {
         EXPECT_EQ(WriteHex(PUSHMESSAGE{}), "10 00 38 00 40 00");
         // The time is optional and has no value when absent, even though the fields written at
         // zero are all present.
         EXPECT_FALSE(ReadHex<PUSHMESSAGE>("10 00 38 00 40 00")->time.has_value());
     }},
    {"RankTabRanks",
     [] {
         RANK_TAB r;
         r.rank_id = {3, 0};
         EXPECT_EQ(WriteHex(r), "08 00 10 00 20 03 20 00");
         EXPECT_EQ(ReadHex<RANK_TAB>("22 02 03 00")->rank_id, (U{3, 0}));
         EXPECT_EQ(ReadHex<RANK_TAB>("22 02 03 00 20 04")->rank_id, (U{3, 0, 4}));
     }},
    {"PrivilegeUnknownField",
     [] { EXPECT_EQ(WriteHex(*ReadHex<PRIVILEGE>("38 01")), "10 00 18 00 20 00 28 00 30 00 38 01"); }},
    // RANKING to REWARDSRANDOM
    {"RankingDefault", [] { EXPECT_EQ(WriteHex(RANKING{}), "10 00"); }},
    {"RankingRange",
     [] {
         RANKING r;
         r.id = 5;
         r.range = {1, 3};
         // The first byte is 10, the key of field 2, because a zero type is omitted in this table.
         EXPECT_EQ(WriteHex(r), "10 05 18 01 18 03");
         EXPECT_EQ(ReadHex<RANKING>("10 05 1A 02 01 03")->range, (U{1, 3}));
     }},
    {"RankingUnevenLists",
     [] {
         RANKING r;
         // The lists differ in length on purpose. Neither is padded or cut to match the other, so
         // code that pairs them by index must check both sizes.
         r.disp_bonus_type = {1, 2, 3};
         r.disp_amount = {4, 5};
         auto back = ReadHex<RANKING>(WriteHex(r));
         EXPECT_EQ(back->disp_bonus_type, (U{1, 2, 3}));
         EXPECT_EQ(back->disp_amount, (U{4, 5}));
     }},
    {"RankingGroupMembers",
     [] {
         RANKING_GROUP r;
         EXPECT_EQ(WriteHex(r), "10 00 18 00");
         r.ranking_member = {7, 8};
         // Field 3 is written at zero, and the members follow as field 13, whose key is 13 * 8 =
         // 104, or 68.
         EXPECT_EQ(WriteHex(r), "10 00 18 00 68 07 68 08");
     }},
    {"RecipeFoodId",
     [] {
         RECIPE r;
         // This member is a float, so it is written as four bytes under key 25 and not as a
         // varint.
         r.food_id = 1.5f;
         EXPECT_EQ(WriteHex(r), "08 00 10 00 25 00 00 C0 3F");
         r.food_id = -0.0f;
         EXPECT_EQ(WriteHex(r), "08 00 10 00");
         // NaN is unequal to zero, so it is written where both zeros are skipped. The expected
         // bytes are 0x7FC00000 in little-endian order.
         r.food_id = kNaN;
         EXPECT_EQ(WriteHex(r), "08 00 10 00 25 00 00 C0 7F");
     }},
    {"ResourceitemDefault",
     [] { EXPECT_EQ(WriteHex(RESOURCEITEM{}), "08 00 10 00 18 00 20 00 28 00 30 00 40 00"); }},
    {"ReviewDefault", [] { EXPECT_EQ(WriteHex(REVIEW{}), "08 00 10 00"); }},
    {"RewardsrandomDefault",
     [] {
         EXPECT_EQ(WriteHex(REWARDSRANDOM{}), "10 00");
         EXPECT_EQ(ReadHex<REWARDSRANDOM>("10 00")->tm_name, "");
     }},
};

INSTANTIATE_TEST_SUITE_P(Rows, TablesMToR, ::testing::ValuesIn(M_TO_R_CASES), CaseName());

}  // namespace
}  // namespace tablestest
