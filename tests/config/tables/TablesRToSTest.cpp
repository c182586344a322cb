// The byte examples and edge cases of the tables from RGIFT to STORYNPC.

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "config/tables/TableTestUtil.h"

namespace tablestest {
namespace {

using namespace tvrtemplate;
using U = std::vector<uint32_t>;
using Fl = std::vector<float>;

// Runs a list of named lambdas that check how rows turn into bytes and back, one parameterized
// test instance for each. Cases compare whole hex strings, so a change in field number, key order
// or zero handling shows up as a mismatch. Several feed one table's bytes to another, or send
// fields no table member matches, to show that the result depends on field numbers and not on
// member names. The constant here serves the gift rate case, where a value must be written
// although it never equals itself.
constexpr float kRToSNaN = std::numeric_limits<float>::quiet_NaN();

// The fixture adds no setup. A row of the case list is the whole input of a test.
class TablesRToS : public ::testing::TestWithParam<TableCase> {};

TEST_P(TablesRToS, Hold) { GetParam().run(); }

const TableCase R_TO_S_CASES[] = {
    // Card draw shop
    {"ShopOfZerosWritesTypeAndId", [] { EXPECT_EQ(WriteHex(SHOP{}), "08 00 10 00"); }},
    {"ShopListsPackedOrPlain",
     [] {
         // B2 01 is field 22 and DA 01 is field 27, both packed. The plain input below uses the
         // same numbers with wire type 0, so its keys are B0 01 and D8 01.
         auto packed = ReadHex<SHOP>("B2 01 02 01 02 DA 01 01 03");
         auto plain = ReadHex<SHOP>("B0 01 01 B0 01 02 D8 01 03");
         EXPECT_EQ(packed->shop_exh_id, (U{1, 2}));
         EXPECT_EQ(packed->mgiven_cid, (U{3}));
         // Comparing all columns shows that the two encodings give the same row, beyond the two
         // lists checked by hand.
         EXPECT_TRUE(DifferingColumns(*packed, *plain).empty());
         EXPECT_EQ(WriteHex(*packed), "08 00 10 00 B0 01 01 B0 01 02 D8 01 03");
     }},
    {"ShopRepeatedFields",
     [] {
         auto r = ReadHex<SHOP>("B0 01 01 18 05 B0 01 02 18 06");
         EXPECT_EQ(r->shop_exh_id, (U{1, 2}));
         // A single value that occurs twice keeps the last one, here 6, while the list around it
         // collects both of its elements.
         EXPECT_EQ(r->cost_type, 6u);
     }},
    {"ShopFieldAbove33IsUnknown",
     [] { EXPECT_EQ(WriteHex(*ReadHex<SHOP>("90 02 01 88 02 07")), "08 00 10 00 88 02 07 90 02 01"); }},
    // Shop pages
    {"ShopsubscriptionOfZeros", [] { EXPECT_EQ(WriteHex(SHOPSUBSCRIPTION{}), "10 00 18 00 88 01 00"); }},
    {"ShopPagesOfZeros",
     [] {
         // This page writes field 3 at zero and the other two do not.
         EXPECT_EQ(WriteHex(SHOP_YUANBAO{}), "08 00 10 00 18 00");
         EXPECT_EQ(WriteHex(SHOP_TOKEN{}), "08 00 10 00");
         EXPECT_EQ(WriteHex(SHOP_ORNAMENT{}), "08 00 10 00");
     }},
    {"SecondPriceKnownOnlyToTheOrnamentPage",
     [] {
         // These are fields 21 to 24. One table keeps them as raw bytes, the other decodes them
         // into members.
         const char* hex = "A8 01 01 B0 01 02 B8 01 03 C0 01 04";
         auto token = ReadHex<SHOP_TOKEN>(hex);
         EXPECT_EQ(ToHex(*token->GetExtensionObject()), hex);
         EXPECT_EQ(WriteHex(*token), std::string("08 00 10 00 ") + hex);
         auto ornament = ReadHex<SHOP_ORNAMENT>(hex);
         EXPECT_EQ(ornament->is_price_2, 1u);
         EXPECT_EQ(ornament->price_2_count, 4u);
         // With every field of the input recognised, no extension object exists, so callers must
         // check for null before using it.
         EXPECT_EQ(ornament->GetExtensionObject(), nullptr);
     }},
    {"SubscriptionTimesKeepAnyLength",
     [] {
         SHOPSUBSCRIPTION r;
         // The times are plain lists of numbers with no fixed length: two parts and seven parts
         // both pass through unchanged.
         r.start_time = {2026, 1};
         r.end_time = {2026, 2, 1, 0, 0, 0, 9};
         auto back = ReadHex<SHOPSUBSCRIPTION>(WriteHex(r));
         EXPECT_EQ(back->start_time, (U{2026, 1}));
         EXPECT_EQ(back->end_time.size(), 7u);
         EXPECT_EQ(ReadHex<SHOPSUBSCRIPTION>("3A 02 01 02 38 03")->product_type, (U{1, 2, 3}));
     }},
    // Gift pack
    {"RgiftOfZeros", [] { EXPECT_EQ(WriteHex(RGIFT{}), "10 00 28 00"); }},
    {"RgiftRates",
     [] {
         RGIFT r;
         r.item_rate_1 = -0.0f;
         EXPECT_EQ(WriteHex(r), "10 00 28 00");
         EXPECT_EQ(ReadHex<RGIFT>(WriteHex(r))->item_rate_1, 0.0f);
         // NaN is not equal to zero, so the rate is written under key 75, field 14, where negative
         // zero was left out.
         r.item_rate_1 = kRToSNaN;
         EXPECT_EQ(WriteHex(r), "10 00 28 00 75 00 00 C0 7F");
         // NaN compares unequal to itself, so an equality check would fail even on a correct round
         // trip.
         EXPECT_TRUE(std::isnan(ReadHex<RGIFT>(WriteHex(r))->item_rate_1));
         r = RGIFT{};
         r.item_rate_10 = 0.5f;
         // item_rate_10 is field 59: 59 * 8 + 5 = 477, which is 3 * 128 + 93 and so becomes DD 03.
         EXPECT_EQ(WriteHex(r), "10 00 28 00 DD 03 00 00 00 3F");
     }},
    {"RgiftTime",
     [] {
         EXPECT_EQ(ReadHex<RGIFT>("4A 02 01 02")->time, (U{1, 2}));
         EXPECT_EQ(ReadHex<RGIFT>("48 01 48 02")->time, (U{1, 2}));
     }},
    {"RgiftFieldAbove60IsUnknown",
     [] { EXPECT_EQ(WriteHex(*ReadHex<RGIFT>("E8 03 01 E0 03 05")), "10 00 28 00 E0 03 05 E8 03 01"); }},
    // Story lines
    {"StoryRowsOfDefaults",
     [] {
         EXPECT_EQ(WriteHex(STORY{}), "08 00 10 00");
         EXPECT_EQ(WriteHex(STORYDATE{}), "08 00 10 00");
         EXPECT_EQ(WriteHex(STORYCOMPANY{}), "08 00 10 00");
         EXPECT_EQ(WriteHex(STORYNPC{}), "08 00 10 00");
         EXPECT_EQ(WriteHex(STORY_H5{}), "08 00 10 00");
     }},
    {"StoryPlayTimes",
     [] {
         STORY r;
         r.play_time = {1.0f, 2.0f, 3.0f};
         // play_time is field 23 here, with key BD 01, but field 15 in STORY_H5, with key 7D. The
         // shared name doesn't make the bytes interchangeable.
         EXPECT_EQ(WriteHex(r), "08 00 10 00 BD 01 00 00 80 3F BD 01 00 00 00 40 BD 01 00 00 40 40");
         STORY_H5 h;
         h.play_time = {1.0f};
         EXPECT_EQ(WriteHex(h), "08 00 10 00 7D 00 00 80 3F");
         EXPECT_EQ(ReadHex<STORY>("BA 01 0C 00 00 80 3F 00 00 00 40 00 00 40 40")->play_time, (Fl{1.0f, 2.0f, 3.0f}));
         EXPECT_EQ(ReadHex<STORY>("BD 01 00 00 80 3F BA 01 04 00 00 00 40")->play_time, (Fl{1.0f, 2.0f}));
     }},
    {"StoryFloats",
     [] {
         STORY r;
         r.sound_delay = -0.0f;
         EXPECT_EQ(WriteHex(r), "08 00 10 00");
         r.sound_delay = -1.0f;
         // Key ED 01 is 237, field 29 as a four-byte value. Unlike negative zero, -1.0 differs
         // from zero and is written.
         EXPECT_EQ(WriteHex(r), "08 00 10 00 ED 01 00 00 80 BF");
     }},
    {"StoryStrings",
     [] {
         STORY r;
         r.commands = "";
         EXPECT_EQ(WriteHex(r), "08 00 10 00");
         EXPECT_EQ(ReadHex<STORY>("9A 04 00")->commands, "");
         // A repeated string field is replaced by its last value and not joined to the first, so
         // the result is "b", not "ab".
         EXPECT_EQ(ReadHex<STORY>("1A 01 61 1A 01 62")->event_id, "b");
         EXPECT_EQ(ReadHex<STORY>("20 01 20 02")->dialog_id, 2u);
     }},
    {"StoryFieldsAboveTheLastAreUnknown",
     [] {
         // A0 04 is 544, which is field 68, one past the field 67 read from 9A 04 above. It is
         // kept and written back.
         EXPECT_EQ(WriteHex(*ReadHex<STORY>("A0 04 01")), "08 00 10 00 A0 04 01");
         EXPECT_EQ(WriteHex(*ReadHex<STORY_H5>("D8 03 01")), "08 00 10 00 D8 03 01");
     }},
    {"StoryLayoutsAgreeOnlyOnTheFirstNineFields",
     [] {
         STORY_H5 h;
         h.txt_contents = 9;
         h.dlg_window_id = 3;
         auto s = ReadHex<STORY>(WriteHex(h));
         EXPECT_EQ(s->txt_contents, 9u);
         // The number that STORY_H5 uses for dlg_window_id belongs to alignment_type in STORY.
         // Reading a row with the wrong layout raises no error; the value just lands in another
         // column.
         EXPECT_EQ(s->alignment_type, 3u);
         EXPECT_EQ(s->dlg_window_id, 0u);
     }},
    // Cafe seat and visit tables
    {"NewSocialPrize", [] { EXPECT_EQ(WriteHex(SOCIAL_PRIZE{}), "08 00 10 00 18 00 20 00 28 00 30 00"); }},
    {"NewSeat",
     [] {
         EXPECT_EQ(WriteHex(SEAT{}), "08 00 10 00");
         auto r = ReadHex<SEAT>("08 00 10 00");
         EXPECT_EQ(r->node, "");
         EXPECT_EQ(r->seat_type, "");
     }},
    {"SocialUpperbandSourceName",
     [] {
         EXPECT_EQ(WriteHex(SOCIAL_UPPERBAND{}), "08 00 10 00 20 00 28 00");
         // An empty field 3 that was present is kept, as 1A 00, while the default row above writes
         // no field 3 at all.
         EXPECT_EQ(WriteHex(*ReadHex<SOCIAL_UPPERBAND>("1A 00")), "08 00 10 00 1A 00 20 00 28 00");
     }},
    {"SocialLimitcardCards",
     [] {
         auto r = ReadHex<SOCIAL_LIMITCARD>("22 02 05 07 20 08");
         // A packed block of two and one plain element form a single list of three.
         EXPECT_EQ(r->card_id, (U{5, 7, 8}));
         r->card_id = {5, 7};
         EXPECT_EQ(WriteHex(*r), "08 00 10 00 18 00 20 05 20 07 28 00 30 00");
     }},
    {"SocialLimitcardUnknownField",
     [] { EXPECT_EQ(WriteHex(*ReadHex<SOCIAL_LIMITCARD>("38 01")), "08 00 10 00 18 00 28 00 30 00 38 01"); }},
    // Dating section and choice tables
    {"NewSectionAndSelect",
     [] {
         EXPECT_EQ(WriteHex(SECTION{}), "08 00 10 00");
         EXPECT_EQ(WriteHex(SELECT{}), "08 00 10 00");
     }},
    {"SelectOneEvent",
     [] {
         SELECT r;
         r.id = 7;
         r.option_event_2 = 1001;
         // 1001 is 7 * 128 + 105, so the value is E9 07, under key 38 for field 7.
         EXPECT_EQ(WriteHex(r), "08 00 10 07 38 E9 07");
     }},
    {"SectionCards",
     [] {
         SECTION r;
         r.unlock_card = {0};
         r.card_is_awake = {1};
         // A list element of zero is written, so a card id of 0 is not lost and the two lists keep
         // equal lengths.
         EXPECT_EQ(WriteHex(r), "08 00 10 00 28 00 30 01");
         // The encoding switches twice, from packed to plain and back, and the elements still
         // arrive in order.
         EXPECT_EQ(ReadHex<SECTION>("2A 01 01 28 02 2A 01 03")->unlock_card, (U{1, 2, 3}));
     }},
    {"SectionEvents",
     [] {
         SECTION r;
         r.event_id = "a";
         EXPECT_EQ(WriteHex(r), "08 00 10 00 62 01 61");
     }},
    {"SectionRowsWithOneIdBothDecoded",
     [] { EXPECT_EQ(ReadHex<SECTION_ARRAY>("0A 02 10 01 0A 02 10 01")->items.size(), 2u); }},
    {"SelectUnknownField", [] { EXPECT_EQ(WriteHex(*ReadHex<SELECT>("78 01")), "08 00 10 00 78 01"); }},
    // Share and sound tables
    {"Sound",
     [] {
         SOUND r;
         EXPECT_EQ(WriteHex(r), "08 00 10 00 18 00");
         r.id = 22;
         r.assetid = 300;
         // The asset id is written even at zero, as the first check shows. Here 300 takes two
         // bytes, AC 02.
         EXPECT_EQ(WriteHex(r), "08 00 10 16 18 AC 02");
     }},
    {"Share",
     [] {
         SHARE r;
         EXPECT_EQ(WriteHex(r), "08 00 10 00");
         r.id = 3;
         r.gift_type = {1, 2};
         r.gift_id = {5};
         r.limit_count = 2;
         // gift_type has two entries and gift_id has one, and each is written at its own length.
         // The gift numbers are empty, so no key 28 appears.
         EXPECT_EQ(WriteHex(r), "08 00 10 03 18 01 18 02 20 05 40 02");
     }},
    {"ShareGiftNumbers",
     [] {
         // The length 03 counts bytes, not elements: 0A is 10 and AC 02 is 300, so three bytes
         // hold two numbers.
         auto r = ReadHex<SHARE>("2A 03 0A AC 02");
         EXPECT_EQ(r->gift_num, (U{10, 300}));
         EXPECT_EQ(WriteHex(*r), "08 00 10 00 28 0A 28 AC 02");
     }},
    {"SoundUnknownField", [] { EXPECT_EQ(WriteHex(*ReadHex<SOUND>("20 01")), "08 00 10 00 18 00 20 01"); }},
};

INSTANTIATE_TEST_SUITE_P(Rows, TablesRToS, ::testing::ValuesIn(R_TO_S_CASES), CaseName());

}  // namespace
}  // namespace tablestest
