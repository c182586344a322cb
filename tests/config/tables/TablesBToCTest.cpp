// The byte examples and edge cases of the tables from BONUS_MAIN to CUSTOMER.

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

// Pins the exact bytes of the tables from BONUS_MAIN to CUSTOMER, as a list of named cases that
// one parameterised test runs. A case fills a row and compares its hex, or decodes hex and checks
// the columns, often writing the row again. Together the cases fix which fields are written even
// at zero, how absent and empty strings differ, and that known fields come out in field order with
// unknown ones after them. A key is the field number times eight plus the wire type, so 10 is
// field 2 as a varint.
constexpr float NaN = std::numeric_limits<float>::quiet_NaN();

class TablesBToC : public ::testing::TestWithParam<TableCase> {};

// A fatal assertion inside a case returns only from its lambda; nothing follows the call here, so
// the test ends as well.
TEST_P(TablesBToC, Hold) { GetParam().run(); }

// Adding an entry adds a test. Its name becomes part of the test name, so it must be unique and
// use only letters, digits and underscores.
const TableCase B_TO_C_CASES[] = {
    // Cafe building, level and camera tables
    {"BuildingWritesTypeOnlyWhenSet",
     [] {
         // Only field 2 is written at zero here; field 1 and the empty tm_name leave no bytes.
         BUILDING b;
         b.tm_name = "";
         EXPECT_EQ(WriteHex(b), "10 00");
     }},
    {"OtherCafeTablesWriteTypeAlways",
     [] {
         EXPECT_EQ(WriteHex(CABINET{}), "08 00 10 00");
         EXPECT_EQ(WriteHex(CAFE{}), "08 00 10 00");
         EXPECT_EQ(WriteHex(CAFELV{}), "08 00 10 00");
         EXPECT_EQ(WriteHex(CAMERALENS{}), "08 00 10 00");
         EXPECT_EQ(WriteHex(CGROUP{}), "08 00 10 00");
     }},
    {"CabinetIdAndLevel",
     [] {
         CABINET r;
         r.id = 7;
         r.lv = 3;
         EXPECT_EQ(WriteHex(r), "08 00 10 07 18 03");
     }},
    {"CgroupRefreshCycle",
     [] {
         CGROUP r;
         // The default is recognised by value, not by bits: -0.0 equals 0 and is left out, while
         // NaN equals nothing and is written.
         r.refresh_cycle = -0.0f;
         EXPECT_EQ(WriteHex(r), "08 00 10 00");
         r.refresh_cycle = 1.5f;
         EXPECT_EQ(WriteHex(r), "08 00 10 00 1D 00 00 C0 3F");
         r.refresh_cycle = NaN;
         EXPECT_EQ(WriteHex(r), "08 00 10 00 1D 00 00 C0 7F");
     }},
    {"CafelvOrderIdsTakeTwoByteKeys",
     [] {
         CAFELV r;
         // Field 16 is the first whose key needs two bytes: 16 times 8 is 128, or 80 01. Lists are
         // written one entry per value, but a packed block (82 01) reads to the same list.
         r.order_id = {3, 5};
         EXPECT_EQ(WriteHex(r), "08 00 10 00 80 01 03 80 01 05");
         EXPECT_EQ(ReadHex<CAFELV>("80 01 03 80 01 05")->order_id, (U{3, 5}));
         EXPECT_EQ(ReadHex<CAFELV>("82 01 02 03 05")->order_id, (U{3, 5}));
     }},
    {"CameralensNode",
     [] {
         CAMERALENS r;
         EXPECT_EQ(WriteHex(r), "08 00 10 00");
         r.node = "A";
         EXPECT_EQ(WriteHex(r), "08 00 10 00 4A 01 41");
     }},
    {"CameralensKeepsUnknownFieldBehindItsLast",
     [] {
         // Field 15 is unknown and arrives before field 14. On writing, the known field goes first
         // and the unknown bytes follow, so the input order is not kept.
         auto r = ReadHex<CAMERALENS>("08 00 10 00 78 09 70 01");
         EXPECT_EQ(r->is_hscreen, 1u);
         EXPECT_EQ(WriteHex(*r), "08 00 10 00 70 01 78 09");
     }},
    {"CafeTableOfTwoEmptyRows",
     [] {
         CAFE_ARRAY a;
         a.items = {std::make_shared<CAFE>(), std::make_shared<CAFE>()};
         // Two rows with equal contents are both written, each with its own length.
         EXPECT_EQ(WriteHex(a), "0A 04 08 00 10 00 0A 04 08 00 10 00");
         auto back = ReadHex<CAFE_ARRAY>("0A 04 08 00 10 00 0A 04 08 00 10 07");
         ASSERT_EQ(back->items.size(), 2u);
         EXPECT_EQ(back->items[1]->id, 7u);
     }},
    // Cafe guest, order and customer tables
    {"CustomerRowAndTable",
     [] {
         CUSTOMER r;
         r.id = 7;
         EXPECT_EQ(WriteHex(r), "08 00 10 07");
         CUSTOMER_ARRAY a;
         a.items.push_back(std::make_shared<CUSTOMER>(r));
         EXPECT_EQ(WriteHex(a), "0A 04 08 00 10 07");
     }},
    {"CafeorderGuestList",
     [] {
         CAFEORDER r;
         r.type = 1;
         r.id = 2;
         r.cafeguset_id = {3, 5};
         EXPECT_EQ(WriteHex(r), "08 01 10 02 20 03 20 05");
         auto back = ReadHex<CAFEORDER>("08 01 10 02 22 02 03 05");
         // Comparing every column also shows that the packed read set nothing else.
         EXPECT_TRUE(DifferingColumns(*back, r).empty());
     }},
    {"CafeorderMidRewardTime",
     [] {
         CAFEORDER r;
         // 300 is 2 times 128 plus 44, so the low byte is 44 with the continuation bit (AC),
         // followed by 02.
         r.mid_reward_time = 300;
         EXPECT_EQ(WriteHex(r), "08 00 10 00 30 AC 02");
     }},
    {"CafeguestServerIdTakesTwoByteKeys",
     [] {
         CAFEGUEST r;
         r.server_id = {4};
         EXPECT_EQ(WriteHex(r), "08 00 10 00 E8 01 04");
         EXPECT_EQ(ReadHex<CAFEGUEST>("EA 01 02 04 05")->server_id, (U{4, 5}));
     }},
    {"CafeguestListsGatheredAndWrittenInFieldOrder",
     [] {
         // Entries of fields 6 and 7 alternate in the input. Each list keeps its own arrival
         // order, and the writer finishes one list before starting the next.
         auto r = ReadHex<CAFEGUEST>("08 00 10 00 30 01 38 02 30 03");
         EXPECT_EQ(r->h_dropitem_id, (U{1, 3}));
         EXPECT_EQ(r->h_dropitem_times, (U{2}));
         EXPECT_EQ(WriteHex(*r), "08 00 10 00 30 01 30 03 38 02");
     }},
    {"OptionalZeroReadIsNotWrittenBack",
     [] {
         // A zero in field 3 reads as a plain 0, the same as an absent field, so rewriting the row
         // shortens it.
         auto r = ReadHex<CAFEGUEST>("08 00 10 00 18 00");
         EXPECT_EQ(r->people_id, 0u);
         EXPECT_EQ(WriteHex(*r), "08 00 10 00");
     }},
    {"CafeguestUnknownFieldAfterLastKnown",
     [] {
         // Unknown field 33 comes first in the input, ahead of every known field, and still ends
         // up last.
         auto r = ReadHex<CAFEGUEST>("88 02 01 08 00 10 00 80 02 05");
         EXPECT_EQ(r->txt_complete, 5u);
         EXPECT_EQ(WriteHex(*r), "08 00 10 00 80 02 05 88 02 01");
     }},
    {"CafeorderRowsWithOneIdBothKept",
     [] {
         // The container is a list, not a map by id: two rows with id 5 stay separate and in
         // order.
         auto a = ReadHex<CAFEORDER_ARRAY>("0A 04 08 00 10 05 0A 06 08 00 10 05 18 01");
         ASSERT_EQ(a->items.size(), 2u);
         EXPECT_EQ(a->items[0]->lv, 0u);
         EXPECT_EQ(a->items[1]->lv, 1u);
     }},
    // Character card and attribute level tables
    {"NewCharacter", [] { EXPECT_EQ(WriteHex(CHARACTER{}), "10 00 A8 03 00 B0 03 00"); }},
    {"NewCharacterPieceAndLevelTables",
     [] {
         EXPECT_EQ(WriteHex(CHARACTER_PIECE{}), "08 00 10 00 38 00 40 00 48 00 50 00");
         EXPECT_EQ(WriteHex(CHARALVCURVE{}), "08 00 10 00");
         EXPECT_EQ(WriteHex(CHARM{}), "08 00 10 00");
         EXPECT_EQ(WriteHex(COOKING{}), "08 00 10 00");
     }},
    {"CharacterGrowthFloats",
     [] {
         // Field 17 falls between field 2 and fields 53 and 54, which are written even at zero.
         // Negative zero is dropped and NaN kept, as for any single float column tested here.
         CHARACTER r;
         r.se_up1 = -0.0f;
         EXPECT_EQ(WriteHex(r), "10 00 A8 03 00 B0 03 00");
         r.se_up1 = NaN;
         EXPECT_EQ(WriteHex(r), "10 00 8D 01 00 00 C0 7F A8 03 00 B0 03 00");
         r.se_up1 = 1.5f;
         EXPECT_EQ(WriteHex(r), "10 00 8D 01 00 00 C0 3F A8 03 00 B0 03 00");
     }},
    {"CharacterBreakListWritesZeroElements",
     [] {
         CHARACTER r;
         // Inside a list a zero is a real element. Dropping it would shorten the list and move
         // later elements to other positions.
         r.break3 = {1.5f, 0.0f};
         EXPECT_EQ(WriteHex(r), "10 00 65 00 00 C0 3F 65 00 00 00 00 A8 03 00 B0 03 00");
     }},
    {"CharacterListsFromPackedAndSingleEntries",
     [] {
         // Field 10 arrives as a packed block of 1.0 and 2.0, then as a single 3.0; both forms
         // append to one list. Field 55 is a packed pair of varints.
         auto r = ReadHex<CHARACTER>("52 08 00 00 80 3F 00 00 00 40 55 00 00 40 40 BA 03 02 01 02");
         EXPECT_EQ(r->break1, (Fl{1.0f, 2.0f, 3.0f}));
         EXPECT_EQ(r->reward_param, (U{1, 2}));
     }},
    {"CurveStep209IsField211",
     [] {
         CHARALVCURVE r;
         // The field number is the step plus two at both ends tested: step 1 is field 3 (key 18)
         // and step 209 is field 211 (211 times 8 is 1688, or 98 0D).
         r.character_exp_level_209 = 5;
         EXPECT_EQ(WriteHex(r), "08 00 10 00 98 0D 05");
         EXPECT_EQ(ReadHex<CHARALVCURVE>("98 0D 05")->character_exp_level_209, 5u);
         EXPECT_EQ(ReadHex<CHARALVCURVE>("18 05")->character_exp_level_1, 5u);
     }},
    {"CharacterPath",
     [] {
         CHARACTER r;
         // This path can be absent or empty. Empty is written as A2 03 with length 0, absent
         // leaves no bytes, and the two must stay distinct after reading.
         r.path = "";
         EXPECT_EQ(WriteHex(r), "10 00 A2 03 00 A8 03 00 B0 03 00");
         EXPECT_FALSE(ReadHex<CHARACTER>("10 00")->path.has_value());
     }},
    {"LevelTablesKeepUnknownFields",
     [] {
         // Field 212 lies just past the last curve step, so it is kept as unknown and written
         // after field 211.
         EXPECT_EQ(WriteHex(*ReadHex<CHARALVCURVE>("A0 0D 01 98 0D 05")), "08 00 10 00 98 0D 05 A0 0D 01");
         EXPECT_EQ(WriteHex(*ReadHex<CHARM>("38 01 30 02")), "08 00 10 00 30 02 38 01");
     }},
    // Companion album and outing tables
    {"NewCompanyeventAndCcgift",
     [] {
         EXPECT_EQ(WriteHex(COMPANYEVENT{}), "08 00 10 00");
         EXPECT_EQ(WriteHex(CCGIFT{}), "08 00 10 00");
     }},
    {"CompanyeventFloats",
     [] {
         COMPANYEVENT r;
         r.makeup_lable_attr = -0.0f;
         r.charm_attr = 0.0f;
         EXPECT_EQ(WriteHex(r), "08 00 10 00");
         r.makeup_lable_attr = NaN;
         r.charm_attr = 2.0f;
         EXPECT_EQ(WriteHex(r), "08 00 10 00 8D 02 00 00 C0 7F 95 02 00 00 00 40");
     }},
    {"CompanyeventEndStoriesKeepAnEmptyOne",
     [] {
         COMPANYEVENT r;
         // The empty string in the middle takes an entry of length 0, so "b" is still third after
         // reading back.
         r.end_story_id = {"a", "", "b"};
         EXPECT_EQ(WriteHex(r), "08 00 10 00 A2 01 01 61 A2 01 00 A2 01 01 62");
         EXPECT_EQ(ReadHex<COMPANYEVENT>(WriteHex(r))->end_story_id, (S{"a", "", "b"}));
     }},
    {"CompanyeventPreStory",
     [] {
         COMPANYEVENT r;
         // Unlike the path columns, this one has no absent state: empty is not written, and a
         // missing field reads as empty.
         r.pre_story_id = "";
         EXPECT_EQ(WriteHex(r), "08 00 10 00");
         EXPECT_EQ(ReadHex<COMPANYEVENT>("10 00")->pre_story_id, "");
     }},
    {"CompanyitemRequiredFields",
     [] {
         COMPANYITEM r;
         EXPECT_EQ(WriteHex(r), "08 00 10 00 18 00 20 00 28 00 30 00 40 00");
         // Setting the path to empty puts 3A 00 between fields 6 and 8, which are written even at
         // zero.
         r.path = "";
         EXPECT_EQ(WriteHex(r), "08 00 10 00 18 00 20 00 28 00 30 00 3A 00 40 00");
     }},
    {"ListOfSingleZero",
     [] {
         CCGIFT g;
         // A list holding one zero differs from an empty list, so the zero is written, although a
         // single optional column would drop it.
         g.gift_type = {0};
         EXPECT_EQ(WriteHex(g), "08 00 10 00 18 00");
         EXPECT_EQ(ReadHex<CCGIFT>("18 00")->gift_type, (U{0}));
         COMPANYEVENT e;
         e.cost_item_type = {0};
         e.holiday_makeup_id = {0};
         EXPECT_EQ(WriteHex(e), "08 00 10 00 48 00 D8 02 00");
     }},
    {"CompanyeventPlacesFromPackedAndSingle",
     [] { EXPECT_EQ(ReadHex<COMPANYEVENT>("32 03 01 02 03 30 04")->place, (U{1, 2, 3, 4})); }},
    {"CompanyTablesKeepUnknownFields",
     [] {
         EXPECT_EQ(WriteHex(*ReadHex<COMPANYEVENT>("F8 02 01")), "08 00 10 00 F8 02 01");
         EXPECT_EQ(WriteHex(*ReadHex<COMPANYITEM>("60 01")), "08 00 10 00 18 00 20 00 28 00 30 00 40 00 60 01");
     }},
    // Phone, chat and story content tables
    {"NewChatTablesWriteIdAlone",
     [] {
         // The three chat tables leave out field 1 at zero, while the other four write both of the
         // first two fields.
         EXPECT_EQ(WriteHex(CHAT{}), "10 00");
         EXPECT_EQ(WriteHex(CHAT_CHANNEL{}), "10 00");
         EXPECT_EQ(WriteHex(CHAT_EMOJI{}), "10 00");
         EXPECT_EQ(WriteHex(CHOICE{}), "08 00 10 00");
         EXPECT_EQ(WriteHex(CHOOSE{}), "08 00 10 00");
         EXPECT_EQ(WriteHex(COMMENT{}), "08 00 10 00");
         EXPECT_EQ(WriteHex(CONTENT{}), "08 00 10 00");
     }},
    {"ContentLive2dScale",
     [] {
         CONTENT r;
         r.live2d_scale = -0.0f;
         EXPECT_EQ(WriteHex(r), "08 00 10 00");
         r.live2d_scale = 2.0f;
         EXPECT_EQ(WriteHex(r), "08 00 10 00 4D 00 00 00 40");
     }},
    {"ContentMoveIdZeroIsNotEmpty",
     [] {
         CONTENT r;
         // Emptiness goes by length, not by numeric value: "0" is one byte (30) and is written.
         r.live2d_move_id = "0";
         EXPECT_EQ(WriteHex(r), "08 00 10 00 5A 01 30");
         EXPECT_EQ(ReadHex<CONTENT>("5A 01 30")->live2d_move_id, "0");
         EXPECT_EQ(ReadHex<CONTENT>("10 00")->live2d_move_id, "");
     }},
    {"ChatEmojiPictures",
     [] {
         CHAT_EMOJI r;
         r.emoji_pic = {5, 0, 7};
         EXPECT_EQ(WriteHex(r), "10 00 38 05 38 00 38 07");
         EXPECT_EQ(ReadHex<CHAT_EMOJI>("3A 03 05 00 07")->emoji_pic, (U{5, 0, 7}));
         // A packed block followed by a single entry continues the same list.
         EXPECT_EQ(ReadHex<CHAT_EMOJI>("3A 02 05 00 38 07")->emoji_pic, (U{5, 0, 7}));
     }},
    {"ChooseOneOptionLove",
     [] {
         CHOOSE r;
         r.option_love_3 = 2;
         EXPECT_EQ(WriteHex(r), "08 00 10 00 70 02");
     }},
    {"ChatChannelAndContentKeepUnknownFields",
     [] {
         EXPECT_EQ(WriteHex(*ReadHex<CHAT_CHANNEL>("60 01 58 02")), "10 00 58 02 60 01");
         EXPECT_EQ(WriteHex(*ReadHex<CONTENT>("80 01 01 78 02")), "08 00 10 00 78 02 80 01 01");
     }},
    // Shop, purchase and exchange tables
    {"BonusMainTypeAndMembers",
     [] {
         EXPECT_EQ(WriteHex(BONUS_MAIN{}), "10 00");
         // Field 8 is read from a packed block (42) but written back as single entries (40), so
         // the bytes change while the values stay.
         auto r = ReadHex<BONUS_MAIN>("42 02 04 05");
         EXPECT_EQ(r->bonus_member, (U{4, 5}));
         EXPECT_EQ(WriteHex(*r), "10 00 40 04 40 05");
     }},
    {"CashRequiredFields", [] { EXPECT_EQ(WriteHex(CASH{}), "08 00 10 00 30 00 48 00 60 00"); }},
    {"ChannelDataProductIds",
     [] {
         auto r = ReadHex<CHANNEL_DATA>("10 00");
         // Reading leaves the product id absent, and rewriting keeps it so. Assigning an empty
         // string adds 5A 00 at the end.
         EXPECT_FALSE(r->product_id_lenovo.has_value());
         EXPECT_EQ(WriteHex(*r), "10 00 18 00 20 00 30 00 48 00");
         r->product_id_lenovo = "";
         EXPECT_EQ(WriteHex(*r), "10 00 18 00 20 00 30 00 48 00 5A 00");
     }},
    {"ChannelGiftInterleavedItems",
     [] {
         // The input holds two gifts as type, id and amount: 1, 5, 2 and 2, 6, 3. Each column goes
         // to its own list, so one gift is found at the same index in all three, and order within
         // a list must be kept.
         auto r = ReadHex<CHANNEL_GIFT>("38 01 40 05 48 02 38 02 40 06 48 03");
         EXPECT_EQ(r->gift_type, (U{1, 2}));
         EXPECT_EQ(r->gift_id, (U{5, 6}));
         EXPECT_EQ(r->gift_amount, (U{2, 3}));
         EXPECT_EQ(WriteHex(*r), "08 00 10 00 20 00 28 00 30 00 38 01 38 02 40 05 40 06 48 02 48 03 50 00");
         EXPECT_EQ(ReadHex<CHANNEL_GIFT>("4A 02 02 03")->gift_amount, (U{2, 3}));
     }},
    // Chapter, chest, condition and colour tables
    {"ChapterSceneAndLists",
     [] {
         EXPECT_EQ(WriteHex(CHAPTER{}), "08 00 10 00 50 00");
         // Each of the three lists gets a packed block and then a single entry. Field 10 is
         // missing from the input but appears as 50 00 in the output, between fields 7 and 16.
         auto r = ReadHex<CHAPTER>("3A 01 04 38 05 82 01 01 06 80 01 07 8A 01 01 08 88 01 09");
         EXPECT_EQ(r->battle_list, (U{4, 5}));
         EXPECT_EQ(r->chapter_reward, (U{6, 7}));
         EXPECT_EQ(r->open_starnum, (U{8, 9}));
         EXPECT_EQ(WriteHex(*r), "08 00 10 00 38 04 38 05 50 00 80 01 06 80 01 07 88 01 08 88 01 09");
     }},
    {"ChestInterleavedRewards",
     [] {
         auto r = ReadHex<CHEST>("20 01 28 02 30 03 20 04 28 05 30 06");
         // The columns are regrouped by field, but first entries still belong together: 1, 2, 3,
         // then 4, 5, 6.
         EXPECT_EQ(WriteHex(*r), "08 00 10 00 20 01 20 04 28 02 28 05 30 03 30 06");
     }},
    {"ConditionsStrings",
     [] {
         CONDITIONS r;
         EXPECT_EQ(WriteHex(r), "10 00 20 00");
         r.param_1 = {""};
         EXPECT_EQ(WriteHex(r), "10 00 20 00 2A 00");
         EXPECT_EQ(ReadHex<CONDITIONS>("2A 00")->param_1, (S{""}));
         // Strings and packed numbers share wire type 2, so the column's type decides: here 01 02
         // is one string of two bytes, not two values.
         EXPECT_EQ(ReadHex<CONDITIONS>("32 02 01 02")->param_2, (S{"\x01\x02"}));
     }},
    {"ColorHexValue",
     [] {
         auto r = ReadHex<COLOR>("10 00");
         EXPECT_FALSE(r->hex_value.has_value());
         EXPECT_EQ(WriteHex(*r), "08 00 10 00 20 00");
         // Seven characters give length 07. Clearing the value to empty later still writes 2A 00,
         // unlike the absent value above.
         r->hex_value = "#FF00AA";
         EXPECT_EQ(WriteHex(*r), "08 00 10 00 20 00 2A 07 23 46 46 30 30 41 41");
         r->hex_value = "";
         EXPECT_EQ(WriteHex(*r), "08 00 10 00 20 00 2A 00");
     }},
};

// The cases are plain data until this line; without it the parameterised test would have nothing
// to run.
INSTANTIATE_TEST_SUITE_P(Rows, TablesBToC, ::testing::ValuesIn(B_TO_C_CASES), CaseName());

}  // namespace
}  // namespace tablestest
