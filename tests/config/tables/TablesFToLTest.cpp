// The byte examples and edge cases of the tables from FRAME to LUA_TASK.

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


// Runs a table of named cases, each a lambda that builds rows in memory or parses them from hex
// and then compares exact bytes or member values. One parameterized test body serves all of them:
// the suite passes in a row and the body calls its function. The expected bytes are protobuf wire
// format, where a key is the field number times 8 plus the wire type, so 08 is field 1 as a varint
// and 1A is field 3 with a length. The lambdas share no state, so they can run in any order.
class TablesFToL : public ::testing::TestWithParam<TableCase> {};

// EXPECT checks record a failure and carry on, so one case can report several mismatches in a
// single run.
TEST_P(TablesFToL, Hold) { GetParam().run(); }

const TableCase F_TO_L_CASES[] = {
    // FRAME to FVISITOR
    {"FramePathParam",
     [] {
         // The input holds field 2 alone, so the value read for this member is its default and not
         // something taken from the bytes.
         EXPECT_EQ(ReadHex<FRAME>("10 00")->txt_path_param, 0u);
         // Fields 1 to 6 and 9 are written even at zero. The gap at 7 and 8 matters as much as the
         // zeros that are present.
         EXPECT_EQ(WriteHex(FRAME{}), "08 00 10 00 18 00 20 00 28 00 30 00 48 00");
     }},
    {"FrameAndFvisitorPathUnset",
     [] {
         auto f = ReadHex<FRAME>("10 00");
         // An absent path has no value, which differs from an empty one. Writing the parsed row
         // back must not turn the first into the second.
         EXPECT_FALSE(f->path.has_value());
         EXPECT_EQ(WriteHex(*f), "08 00 10 00 18 00 20 00 28 00 30 00 48 00");
         auto v = ReadHex<FVISITOR>("10 00");
         EXPECT_FALSE(v->path.has_value());
         // Field numbers from 16 up need a two-byte key: 16 * 8 = 128, which as a varint is 80 01.
         // The last key, A8 01, is 168 and so field 21.
         EXPECT_EQ(WriteHex(*v), "08 00 10 00 80 01 00 88 01 00 90 01 00 98 01 00 A8 01 00");
     }},
    {"FunctionopenExplain",
     [] {
         FUNCTIONOPEN r;
         EXPECT_EQ(WriteHex(r), "08 00 10 00 18 00");
         EXPECT_EQ(ReadHex<FUNCTIONOPEN>("32 00")->explain, "");
     }},
    {"FundsStepsListAfterList",
     [] {
         FUNDS r;
         r.gear = {1, 2};
         r.product_type = {3, 4};
         r.product_item = {5, 6};
         r.product_count = {7, 8};
         // These are the six fields written at zero. The four lists follow as fields 8 to 11, each
         // finished before the next begins.
         const std::string head = "08 00 10 00 20 00 28 00 30 00 38 00 ";
         EXPECT_EQ(WriteHex(r), head + "40 01 40 02 48 03 48 04 50 05 50 06 58 07 58 08");
         // Both list encodings appear in one input. 40 01 adds a single element to field 8, and 42
         // 01 02 later adds a packed block of one byte, so gear becomes 1, 2. The other three
         // lists fill the same way.
         auto back = ReadHex<FUNDS>("40 01 48 03 50 05 58 07 42 01 02 4A 01 04 52 01 06 5A 01 08");
         EXPECT_TRUE(DifferingColumns(*back, r).empty());
     }},
    {"FvisitorEmptyStoryKept",
     [] {
         FVISITOR r;
         r.unlock_story = {"a", ""};
         auto back = ReadHex<FVISITOR>(WriteHex(r));
         EXPECT_EQ(back->unlock_story, (S{"a", ""}));
         // The empty second string keeps its own key and zero length, 3A 00. If it were skipped,
         // the list would come back one element short.
         EXPECT_NE(WriteHex(r).find("3A 01 61 3A 00"), std::string::npos);
     }},
    {"EmptyFoodtagFile", [] { EXPECT_TRUE(ReadHex<FOODTAG_ARRAY>("")->items.empty()); }},
    // GBBINFO to GBOSS
    {"BossTablesWriteTypeOnlyWhenSet",
     [] {
         // In these four tables a zero type leaves no bytes, while field 2 is written at zero. A
         // row read without field 1 still reports type 0.
         EXPECT_EQ(WriteHex(GBBINFO{}), "10 00");
         EXPECT_EQ(WriteHex(GBBONUS{}), "10 00");
         EXPECT_EQ(WriteHex(GBONUS{}), "10 00");
         EXPECT_EQ(WriteHex(GBOSS{}), "10 00");
         EXPECT_EQ(ReadHex<GBOSS>("10 00")->type, 0u);
         EXPECT_EQ(ReadHex<GBOSS>("10 00")->tm_name, "");
     }},
    {"BossBonusListsInterleavedOrPacked",
     [] {
         // Elements of three lists alternate on the wire, and 2A 01 04 is a packed block for the
         // first. Each value goes to the list its key names, so the n-th entries still line up.
         auto r = ReadHex<GBBINFO>("28 01 30 02 38 03 2A 01 04 30 05 38 06");
         EXPECT_EQ(r->bonus_type, (U{1, 4}));
         EXPECT_EQ(r->bonus_id, (U{2, 5}));
         EXPECT_EQ(r->bonus_value, (U{3, 6}));
         // Writing groups the elements by field, so the interleaving of the input is lost but the
         // order inside each list is not.
         EXPECT_EQ(WriteHex(*r), "10 00 28 01 28 04 30 02 30 05 38 03 38 06");
         auto g = ReadHex<GBONUS>("28 01 32 02 02 05 38 03");
         // The packed pair 32 02 02 05 comes out as two plain elements, 30 02 30 05. The writer
         // uses the plain form whichever form was read.
         EXPECT_EQ(WriteHex(*g), "10 00 28 01 30 02 30 05 38 03");
     }},
    {"GbbonusIdAlone",
     [] {
         GBBONUS r;
         EXPECT_EQ(WriteHex(r), "10 00");
         r.type = 1;
         r.tm_name = "a";
         r.ranking = 2;
         EXPECT_EQ(WriteHex(r), "08 01 10 00 1A 01 61 20 02");
     }},
    // GBUFF to GIFT
    {"GbuffTypeAndName",
     [] {
         EXPECT_EQ(WriteHex(GBUFF{}), "10 00");
         EXPECT_EQ(ReadHex<GBUFF>("10 00")->tm_name, "");
     }},
    {"GeneralrankRequiredFields", [] { EXPECT_EQ(WriteHex(GENERALRANK{}), "08 00 10 00 20 00 28 00"); }},
    {"GguestEmptyModelName",
     [] {
         GGUEST r;
         r.modle_id = {"", "m"};
         // An empty string at the front of the list is written as 22 00, so "m" stays at index 1
         // after a round trip.
         EXPECT_EQ(WriteHex(r), "08 00 10 00 22 00 22 01 6D");
         EXPECT_EQ(ReadHex<GGUEST>(WriteHex(r))->modle_id, (S{"", "m"}));
     }},
    {"GeventListsKeepTheirOwnOrder",
     [] {
         auto r = ReadHex<GEVENT>("28 01 30 02 38 03 40 04 28 05 30 06 38 07 40 08");
         EXPECT_EQ(r->event_id, (U{1, 5}));
         EXPECT_EQ(r->done_add_weight, (U{4, 8}));
         EXPECT_EQ(WriteHex(*r), "08 00 10 00 28 01 28 05 30 02 30 06 38 03 38 07 40 04 40 08");
     }},
    {"GiftOptionalNumbers", [] { EXPECT_EQ(WriteHex(GIFT{}), "08 00 10 00"); }},
    // GIFTCODE to GSHOP
    {"GshopTypeAndName",
     [] {
         EXPECT_EQ(WriteHex(GSHOP{}), "10 00");
         EXPECT_EQ(ReadHex<GSHOP>("10 00")->tm_name, "");
     }},
    {"GiftcodeTypeAndIdOnly",
     [] {
         EXPECT_EQ(WriteHex(GIFTCODE{}), "08 00 10 00");
         // The input has field 3 before field 2 and no field 1. The output is in ascending field
         // order, with the zero type added.
         EXPECT_EQ(WriteHex(*ReadHex<GIFTCODE>("18 05 10 01")), "08 00 10 01 18 05");
     }},
    {"GlobalFloatValue",
     [] {
         GLOBAL r;
         // Negative zero compares equal to zero, so the field is left out although its sign bit is
         // set. The sign does not survive a round trip.
         r.floatvalue = -0.0f;
         EXPECT_EQ(WriteHex(r), "08 00 10 00");
         EXPECT_EQ(ReadHex<GLOBAL>("10 00")->floatvalue, 0.0f);
     }},
    {"GlobalEmptyLists",
     [] {
         auto r = ReadHex<GLOBAL>("08 00 10 00");
         EXPECT_TRUE(r->repeatedvalue.empty());
         EXPECT_TRUE(r->repeatedfloatvalue.empty());
     }},
    {"GlobalPackedFloats",
     [] {
         // The length 0C is 12 bytes, or three floats of four bytes each. They are little-endian,
         // so 00 00 80 3F is 0x3F800000, which is 1.0.
         auto packed = ReadHex<GLOBAL>("32 0C 00 00 80 3F 00 00 00 40 00 00 40 40");
         auto single = ReadHex<GLOBAL>("35 00 00 80 3F 35 00 00 00 40 35 00 00 40 40");
         EXPECT_EQ(packed->repeatedfloatvalue, (Fl{1.0f, 2.0f, 3.0f}));
         EXPECT_EQ(single->repeatedfloatvalue, (Fl{1.0f, 2.0f, 3.0f}));
         // A plain element followed by a packed block gives one list in wire order; the block does
         // not replace what was read before it.
         EXPECT_EQ(ReadHex<GLOBAL>("35 00 00 80 3F 32 04 00 00 00 40")->repeatedfloatvalue, (Fl{1.0f, 2.0f}));
     }},
    {"GseatWithoutSeats",
     [] {
         GSEAT r;
         r.area_id = 3;
         r.gguest_id = {4, 5};
         r.server_id = 6;
         EXPECT_EQ(WriteHex(r), "08 00 10 00 18 03 28 04 28 05 30 06");
     }},
    // GSHOPGROUP to HELP
    {"TypeRulesOfGshopgroupHelpGuestAndH5Task",
     [] {
         // The first two tables omit a zero type and the next two write it, so the rule has to be
         // checked for each table.
         EXPECT_EQ(WriteHex(GSHOPGROUP{}), "10 00");
         EXPECT_EQ(WriteHex(HELP{}), "10 00");
         EXPECT_EQ(WriteHex(GUEST{}), "08 00 10 00");
         EXPECT_EQ(WriteHex(H5_TASK{}), "08 00 10 00");
         EXPECT_EQ(ReadHex<GSHOPGROUP>("10 00")->tm_name, "");
     }},
    {"GuestOrderProbabilities",
     [] {
         GUEST r;
         r.order_prob = {0.5f, 0.0f, 2.0f};
         // The zero in the middle is written in full. Leaving out zeros applies to single values;
         // in a list it would move 2.0 to index 1.
         EXPECT_EQ(WriteHex(r), "08 00 10 00 25 00 00 00 3F 25 00 00 00 00 25 00 00 00 40");
         EXPECT_EQ(ReadHex<GUEST>(WriteHex(r))->order_prob, (Fl{0.5f, 0.0f, 2.0f}));
         EXPECT_EQ(ReadHex<GUEST>("22 08 00 00 00 3F 00 00 80 3F 25 00 00 00 40")->order_prob,
                   (Fl{0.5f, 1.0f, 2.0f}));
     }},
    {"HelpEmptyStyle",
     [] {
         HELP r;
         r.style_title = {""};
         EXPECT_EQ(WriteHex(r), "10 00 22 00");
         EXPECT_EQ(ReadHex<HELP>("22 00")->style_title, (S{""}));
     }},
    // HTML to INTERACTION
    {"TypeRulesOfHtmlInitialInstanceInteraction",
     [] {
         EXPECT_EQ(WriteHex(HTML{}), "10 00");
         EXPECT_EQ(WriteHex(INITIAL{}), "08 00 10 00");
         EXPECT_EQ(WriteHex(INSTANCE{}), "08 00 10 00");
         EXPECT_EQ(WriteHex(INTERACTION{}), "08 00 10 00");
     }},
    {"HtmlFirstAndLastParams",
     [] {
         HTML r;
         r.param_1 = {1, 2};
         r.param_7 = {3};
         // param_1 is field 4 (key 20) and param_7 is field 10 (key 50). The empty lists add no
         // bytes.
         EXPECT_EQ(WriteHex(r), "10 00 20 01 20 02 50 03");
     }},
    {"InteractionRemindPosition",
     [] {
         INTERACTION r;
         r.remind_effect_pos_y = -1.5f;
         // Key 45 is 8 * 8 + 5, field 8 as a four-byte value. The x position is zero and leaves no
         // trace, so y must be recognised by its key alone.
         EXPECT_EQ(WriteHex(r), "08 00 10 00 45 00 00 C0 BF");
         auto back = ReadHex<INTERACTION>(WriteHex(r));
         EXPECT_EQ(back->remind_effect_pos_x, 0.0f);
         EXPECT_EQ(back->remind_effect_pos_y, -1.5f);
     }},
    {"InstanceSectionsKeepOrderAndRepeats",
     [] {
         INSTANCE r;
         r.section_id = {4, 2, 4};
         // The repeated 4 and the unsorted order must both survive, so the list can't be treated
         // as a set.
         EXPECT_EQ(ReadHex<INSTANCE>(WriteHex(r))->section_id, (U{4, 2, 4}));
         EXPECT_EQ(ReadHex<INSTANCE>("3A 02 04 02 38 04")->section_id, (U{4, 2, 4}));
     }},
    // INTERACTION_H5 to LANGUAGE
    {"ItemPath",
     [] {
         ITEM r;
         EXPECT_EQ(WriteHex(r), "08 00 10 00 18 00 20 00 28 00 30 00 40 00");
         EXPECT_FALSE(ReadHex<ITEM>(WriteHex(r))->path.has_value());
         r.path = "";
         // An empty path that has been set is written as 3A 00, in its place between fields 6 and
         // 8. Unset, it writes nothing, as the check above shows.
         EXPECT_EQ(WriteHex(r), "08 00 10 00 18 00 20 00 28 00 30 00 3A 00 40 00");
         EXPECT_EQ(ReadHex<ITEM>(WriteHex(r))->path, std::optional<std::string>(""));
         JUKEBOS j;
         // Here path is a plain string, for which empty is the default, so assigning "" changes
         // nothing in the output.
         j.path = "";
         EXPECT_EQ(WriteHex(j), "10 00");
         EXPECT_EQ(ReadHex<JUKEBOS>("10 00")->path, "");
     }},
    {"TypeRulesOfJtypeJukebosLanguageAndOthers",
     [] {
         EXPECT_EQ(WriteHex(JTYPE{}), "10 00");
         EXPECT_EQ(WriteHex(JUKEBOS{}), "10 00");
         EXPECT_EQ(WriteHex(LANGUAGE{}), "10 00");
         EXPECT_EQ(WriteHex(INTERACTION_H5{}), "08 00 10 00");
         EXPECT_EQ(WriteHex(LABEL{}), "08 00 10 00");
     }},
    {"LanguageTexts",
     [] {
         LANGUAGE r;
         r.CHINESE = "a";
         r.ENGLISH = "b";
         // CHINESE is field 3 and ENGLISH is field 6. Languages left empty are omitted and read
         // back as "".
         EXPECT_EQ(WriteHex(r), "10 00 1A 01 61 32 01 62");
         auto back = ReadHex<LANGUAGE>(WriteHex(r));
         EXPECT_EQ(back->JAPANESE, "");
         EXPECT_EQ(back->TRADITIONAL, "");
     }},
    {"LabelColour",
     [] {
         LABEL r;
         r.color = "";
         EXPECT_EQ(WriteHex(r), "08 00 10 00");
     }},
    {"InteractionH5RemindPosition",
     [] {
         INTERACTION_H5 r;
         r.remind_effect_pos_y = -1.5f;
         EXPECT_EQ(WriteHex(r), "08 00 10 00 45 00 00 C0 BF");
         EXPECT_EQ(ReadHex<INTERACTION_H5>(WriteHex(r))->remind_effect_pos_y, -1.5f);
     }},
    // LIVE2D to LUA_TASK
    {"Live2dAlwaysWritesItsFloats",
     [] {
         std::string expected = "08 00 10 00 18 00";
         // The keys run from field 4 to field 16 as four-byte values. The last needs two bytes: 16
         // * 8 + 5 = 133, or 85 01.
         for (const char* key : {"25", "2D", "35", "3D", "45", "4D", "55", "5D", "65", "6D", "75", "7D", "85 01"}) {
             expected += std::string(" ") + key + " 00 00 00 00";
         }
         const auto bytes = FromHex(WriteHex(LIVE2D{}));
         // Three varint fields take 6 bytes, twelve floats with one-byte keys take 60, and the
         // float with the two-byte key takes 6, which makes 72.
         EXPECT_EQ(bytes.size(), 72u);
         EXPECT_EQ(WriteHex(LIVE2D{}), expected);
         EXPECT_TRUE(DifferingColumns(*ReadHex<LIVE2D>(expected), LIVE2D{}).empty());
     }},
    {"Live2dMutexParts",
     [] {
         LIVE2D r;
         r.mutex_parts = {"0", ""};
         const std::string hex = WriteHex(r);
         // Only the tail is compared, because the list comes after the floats. The lengths are
         // counted in characters of hex text, not in bytes.
         EXPECT_EQ(hex.substr(hex.size() - std::string("8A 01 01 30 8A 01 00").size()), "8A 01 01 30 8A 01 00");
         EXPECT_EQ(ReadHex<LIVE2D>(hex)->mutex_parts, (S{"0", ""}));
     }},
    {"LocalizeText",
     [] {
         LOCALIZE r;
         r.id = 5;
         r.text = "";
         // The text is optional, so "" is written as 12 00, and only reset() removes the field.
         EXPECT_EQ(WriteHex(r), "08 05 12 00");
         EXPECT_EQ(ReadHex<LOCALIZE>("08 05 12 00")->text, std::optional<std::string>(""));
         r.text.reset();
         EXPECT_EQ(WriteHex(r), "08 05");
         EXPECT_FALSE(ReadHex<LOCALIZE>("08 05")->text.has_value());
     }},
    {"LocalizeUnknownField", [] { EXPECT_EQ(WriteHex(*ReadHex<LOCALIZE>("18 01 08 05")), "08 05 18 01"); }},
    {"LoadingconfigRequiredFields", [] { EXPECT_EQ(WriteHex(LOADINGCONFIG{}), "10 00 20 00 28 00 30 00"); }},
    {"TypeRulesOfLoadingAndLuaTables",
     [] {
         EXPECT_EQ(WriteHex(LOADINGDATA{}), "10 00");
         EXPECT_EQ(ReadHex<LOADINGDATA>("10 00")->type, 0u);
         EXPECT_EQ(WriteHex(LUA_TASK{}), "08 00 10 00");
     }},
};

INSTANTIATE_TEST_SUITE_P(Rows, TablesFToL, ::testing::ValuesIn(F_TO_L_CASES), CaseName());

}  // namespace
}  // namespace tablestest
