// The byte examples and edge cases of the tables from TAG to WEIBO.

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "config/tables/TableTestUtil.h"

namespace tablestest {
namespace {

using namespace tvrtemplate;
using U = std::vector<uint32_t>;
using Fl = std::vector<float>;


// The fixture keeps no state. The expectations sit in the callback of the TableCase it gets as
// parameter, and the callbacks build their own records, so cases can be added or reordered freely.
class TablesTToW : public ::testing::TestWithParam<TableCase> {};

// The checks in the callbacks are EXPECT ones, so a case goes on after a mismatch and can report
// several differences at once.
TEST_P(TablesTToW, Hold) { GetParam().run(); }

// Names go into the gtest test names, which have to be unique within the suite. To read the hex,
// take a key as field number times 8 plus wire type: 10 is 16, so field 2 as a varint, and 1A is
// 26, so field 3 with a length. From field 16 on a key needs two bytes.
const TableCase T_TO_W_CASES[] = {
    // Tales book tables
    {"TalesDefault", [] { EXPECT_EQ(WriteHex(TALES{}), "10 00"); }},
    {"TalesStringsStartEmpty",
     [] {
         // An optional string without a value compares unequal to "", so these lines show that the
         // columns hold an empty text, not an absent one, when the input has no bytes.
         EXPECT_EQ(ReadHex<TALES>("")->tales_path, "");
         EXPECT_EQ(ReadHex<TALESCHAR>("")->tm_name, "");
         EXPECT_EQ(ReadHex<TALESRANDOM>("")->tm_name, "");
         EXPECT_EQ(ReadHex<TALESBOOKREWARDS>("")->tm_name, "");
     }},
    {"TalesListsPartlyPacked",
     [] {
         // 22 02 01 00 is field 4 as a packed block of two bytes, and 20 03 is one more element of
         // field 4 with its own key. Both forms append to the same list, and the zero inside the
         // block counts as an element.
         auto g = ReadHex<TALESGROUP>("22 02 01 00 20 03");
         EXPECT_EQ(g->stampid, (U{1, 0, 3}));
         // Writing drops the packing: each element gets its own key 20. The leading 10 00 is field
         // 2, written although the input never had it.
         EXPECT_EQ(WriteHex(*g), "10 00 20 01 20 00 20 03");
         EXPECT_EQ(ReadHex<TALESBOOK>("18 01 1A 01 02")->random_tales, (U{1, 2}));
     }},
    {"TalesUnknownFields",
     [] {
         // 50 is field 10, which this table does not define. The pair is kept through decoding and
         // comes out behind the default field.
         EXPECT_EQ(WriteHex(*ReadHex<TALES>("50 01")), "10 00 50 01");
         EXPECT_EQ(WriteHex(*ReadHex<TALESGROUP>("30 01")), "10 00 30 01");
         EXPECT_EQ(WriteHex(*ReadHex<TALESREWARDSRANDOM>("20 01")), "10 00 20 01");
     }},
    {"TalesgroupAddloveAfterItsLists",
     [] {
         TALESGROUP g;
         g.addlove = 2;
         g.talesid = {4};
         // Output follows field numbers, not the order of assignment: talesid is field 3 (18) and
         // addlove is field 5 (28), so the list comes first.
         EXPECT_EQ(WriteHex(g), "10 00 18 04 28 02");
     }},
    {"TalesstampRowsWithOneIdBothDecoded",
     [] { EXPECT_EQ(ReadHex<TALESSTAMP_ARRAY>("0A 02 10 01 0A 02 10 01")->items.size(), 2u); }},
    // Task table
    {"TaskRowAndTable",
     [] {
         EXPECT_EQ(WriteHex(TASK{}), "08 00 10 00");
         TASK_ARRAY a;
         a.items.push_back(std::make_shared<TASK>());
         // 0A opens field 1 of the container and 04 is the byte length of the row, whose two zero
         // fields are written out.
         EXPECT_EQ(WriteHex(a), "0A 04 08 00 10 00");
     }},
    {"TaskPath",
     [] {
         TASK r;
         r.path = "";
         // An empty path leaves no trace here, unlike the path of TELEPHONE and TICKET, where a
         // set but empty text is written.
         EXPECT_EQ(WriteHex(r), "08 00 10 00");
         r.path = "a";
         r.award_num = 1;
         r.reset = 2;
         // These keys take two bytes: A0 01 is 32 + 128 = 160, so field 20 as a varint. AA 01 is
         // 170, field 21 with a length, and B0 01 is 176, field 22.
         EXPECT_EQ(WriteHex(r), "08 00 10 00 A0 01 01 AA 01 01 61 B0 01 02");
     }},
    {"TaskFollowTasks",
     [] {
         EXPECT_EQ(ReadHex<TASK>("5A 03 01 02 03")->follow_task, (U{1, 2, 3}));
         auto r = ReadHex<TASK>("58 01 58 02 58 03");
         EXPECT_EQ(r->follow_task, (U{1, 2, 3}));
         EXPECT_EQ(WriteHex(*r), "08 00 10 00 58 01 58 02 58 03");
     }},
    {"TaskDailyReward",
     [] {
         TASK r;
         r.daily_reward = 300;
         // 300 does not fit in seven bits, so it becomes AC 02: 44 in the low bits plus 2 times
         // 128. The key C8 01 is 200, which is field 25.
         EXPECT_EQ(WriteHex(r), "08 00 10 00 C8 01 AC 02");
     }},
    {"TaskFieldAbove25IsUnknown",
     [] { EXPECT_EQ(WriteHex(*ReadHex<TASK>("D0 01 01 C8 01 01")), "08 00 10 00 C8 01 01 D0 01 01"); }},
    // Timer table
    {"TimerRowAndTable",
     [] {
         EXPECT_EQ(WriteHex(TIMER{}), "10 00");
         TIMER_ARRAY a;
         a.items.push_back(std::make_shared<TIMER>());
         EXPECT_EQ(WriteHex(a), "0A 02 10 00");
     }},
    {"TimerStart",
     [] {
         TIMER r;
         r.id = 7;
         r.start_time = {2026, 1, 1, 0, 0, 0};
         // 2026 is written as EA 0F (106 + 15 times 128). The zero hour, minute and second
         // elements still get a key and a byte, since dropping them would shorten the list.
         EXPECT_EQ(WriteHex(r), "10 07 20 EA 0F 20 01 20 01 20 00 20 00 20 00");
         // The block length counts bytes, not elements: seven bytes hold six values because 2026
         // takes two of them.
         EXPECT_EQ(ReadHex<TIMER>("22 07 EA 0F 01 01 00 00 00")->start_time, (U{2026, 1, 1, 0, 0, 0}));
     }},
    // Tutorial and trigger tables
    {"NewTrigger", [] { EXPECT_EQ(WriteHex(TRIGGER{}), "10 00 20 00 28 00 30 00 38 00 40 00 48 00 50 00 58 00 60 00"); }},
    {"NewTutorial",
     [] {
         const auto hex = WriteHex(TUTORIAL{});
         // 2D is field 5 as a 32-bit float, so its zero takes four bytes. The keys from B8 01 on
         // belong to fields 23 and up and take two bytes each.
         EXPECT_EQ(hex, "10 00 20 00 2D 00 00 00 00 30 00 38 00 48 00 58 00 60 00 68 00 70 00 B8 01 00 C0 01 00 "
                        "C8 01 00 D8 01 00");
         // Nine varint fields of 2 bytes, one float of 5 and four fields of 3 add up to 35.
         // Another field written by default changes this sum.
         EXPECT_EQ(FromHex(hex).size(), 35u);
     }},
    {"TutorialParamSingle",
     [] {
         TUTORIAL r;
         r.param_single = "";
         // A set but empty text is written as 82 01 00: field 16 with length zero, placed between
         // fields 14 and 23.
         EXPECT_EQ(WriteHex(r), "10 00 20 00 2D 00 00 00 00 30 00 38 00 48 00 58 00 60 00 68 00 70 00 82 01 00 B8 01 00 "
                                "C0 01 00 C8 01 00 D8 01 00");
         // A text that was never read stays without a value, so absent and empty remain distinct.
         EXPECT_FALSE(ReadHex<TUTORIAL>("10 00")->param_single.has_value());
     }},
    {"TutorialTimeDelay",
     [] {
         TUTORIAL r;
         r.time_delay = 1.5f;
         // 1.5f is 3F C0 00 00 in bits and is stored low byte first. Searching with the
         // neighbouring fields 4 and 6 also pins its place in the row.
         EXPECT_NE(WriteHex(r).find("20 00 2D 00 00 C0 3F 30 00"), std::string::npos);
     }},
    {"TutorialNextParams",
     [] {
         TUTORIAL r;
         r.next_param = {"1", "1"};
         // Equal strings are not merged: each one gets its own key 42 and length, between fields 7
         // and 9.
         EXPECT_NE(WriteHex(r).find("38 00 42 01 31 42 01 31 48 00"), std::string::npos);
     }},
    {"TutorialParamMany",
     [] {
         auto r = ReadHex<TUTORIAL>("8A 01 02 05 06");
         EXPECT_EQ(r->param_many, (U{5, 6}));
         EXPECT_NE(WriteHex(*r).find("88 01 05 88 01 06"), std::string::npos);
     }},
    // UI configuration and type status tables
    {"UiconfigRowAndTable",
     [] {
         EXPECT_EQ(WriteHex(UICONFIG{}), "10 00");
         UICONFIG_ARRAY a;
         a.items.push_back(std::make_shared<UICONFIG>());
         EXPECT_EQ(WriteHex(a), "0A 02 10 00");
     }},
    {"UiconfigKey",
     [] {
         UICONFIG r;
         r.ui_key = "ui_lobby";
         EXPECT_EQ(WriteHex(r), "10 00 1A 08 75 69 5F 6C 6F 62 62 79");
     }},
    {"NewTypestatus", [] { EXPECT_EQ(WriteHex(TYPESTATUS{}), "08 00 10 00"); }},
    {"UiconfigRequiredViews",
     [] {
         EXPECT_EQ(ReadHex<UICONFIG>("7A 02 05 06")->required_views, (U{5, 6}));
         auto r = ReadHex<UICONFIG>("78 05 78 06");
         EXPECT_EQ(r->required_views, (U{5, 6}));
         EXPECT_EQ(WriteHex(*r), "10 00 78 05 78 06");
     }},
    // Phone call and text tables
    {"NewTelephone",
     [] {
         TELEPHONE r;
         EXPECT_EQ(WriteHex(r), "08 00 10 00 18 00 20 00 28 00 30 00 40 00");
         r.path = "";
         EXPECT_EQ(WriteHex(r), "08 00 10 00 18 00 20 00 28 00 30 00 3A 00 40 00");
     }},
    {"NewText", [] { EXPECT_EQ(WriteHex(TEXT{}), "08 00 10 00"); }},
    {"TextDeleteTimes",
     [] {
         TEXT r;
         r.delete_time_1 = {0.0f, 1.5f};
         // A zero in a float list is written in full, because leaving it out would change the
         // number of elements.
         EXPECT_EQ(WriteHex(r), "08 00 10 00 5D 00 00 00 00 5D 00 00 C0 3F");
         // 62 04 is field 12 packed with one float of four bytes, and 65 is the same field with a
         // single float. They join in input order.
         EXPECT_EQ(ReadHex<TEXT>("62 04 00 00 80 3F 65 00 00 00 40")->delete_time_2, (Fl{1.0f, 2.0f}));
     }},
    {"TextCancelTime",
     [] {
         TEXT r;
         r.cancel_time = -0.0f;
         // Negative zero compares equal to zero, so the column counts as unset, and its sign does
         // not survive a write.
         EXPECT_EQ(WriteHex(r), "08 00 10 00");
     }},
    {"PhoneUnknownFields",
     [] {
         EXPECT_EQ(WriteHex(*ReadHex<TELEPHONE>("70 01")), "08 00 10 00 18 00 20 00 28 00 30 00 40 00 70 01");
         EXPECT_EQ(WriteHex(*ReadHex<TEXT>("80 01 01")), "08 00 10 00 80 01 01");
     }},
    {"TextRowsWithOneIdBothDecoded",
     [] { EXPECT_EQ(ReadHex<TEXT_ARRAY>("0A 02 10 01 0A 02 10 01")->items.size(), 2u); }},
    {"TextDeleteColumnKeepsItsName",
     [] {
         TEXT r;
         // The name delete is a C++ keyword, hence the trailing underscore. On the wire the column
         // is only field 10 (50), so its name has no effect on the bytes.
         r.delete_ = 2;
         EXPECT_EQ(WriteHex(r), "08 00 10 00 50 02");
     }},
    // Blog post table
    {"NewWeibo", [] { EXPECT_EQ(WriteHex(WEIBO{}), "08 00 10 00 18 00 20 00 28 00 30 00 40 00"); }},
    {"WeiboPictures",
     [] {
         WEIBO r;
         r.picture = {0, 7};
         EXPECT_EQ(WriteHex(r), "08 00 10 00 18 00 20 00 28 00 30 00 40 00 68 00 68 07");
     }},
    {"WeiboFans",
     [] {
         WEIBO r;
         r.fans = 0.5f;
         EXPECT_EQ(WriteHex(r), "08 00 10 00 18 00 20 00 28 00 30 00 40 00 85 01 00 00 00 3F");
     }},
    {"WeiboCommentsPartlyPacked", [] { EXPECT_EQ(ReadHex<WEIBO>("7A 02 01 02 78 03")->comment_id, (U{1, 2, 3})); }},
    {"WeiboFieldAbove24IsUnknown",
     [] {
         // C0 01 is field 24, still a column, and C8 01 is field 25, which is unknown. Though read
         // second, field 24 is written first, because unknown fields go behind the known ones.
         EXPECT_EQ(WriteHex(*ReadHex<WEIBO>("C8 01 01 C0 01 02")),
                   "08 00 10 00 18 00 20 00 28 00 30 00 40 00 C0 01 02 C8 01 01");
     }},
    // Random name table
    {"NewUsername", [] { EXPECT_EQ(WriteHex(USERNAME{}), "10 00"); }},
    {"Username",
     [] {
         USERNAME r;
         r.type = 5;
         r.id = 3;
         r.name_type = 1;
         r.txt_name = 300;
         EXPECT_EQ(WriteHex(r), "08 05 10 03 18 01 20 AC 02");
         EXPECT_EQ(WriteHex(*ReadHex<USERNAME>("28 01")), "10 00 28 01");
     }},
    // Trigger gift and ticket tables
    {"TgiftRowAndTable",
     [] {
         EXPECT_EQ(WriteHex(TGIFT{}), "08 00 10 00");
         TGIFT_ARRAY a;
         a.items.push_back(std::make_shared<TGIFT>());
         EXPECT_EQ(WriteHex(a), "0A 04 08 00 10 00");
     }},
    {"TicketPath",
     [] {
         TICKET r;
         EXPECT_EQ(WriteHex(r), "08 00 10 00 28 00 30 00 40 00");
         r.path = "";
         EXPECT_EQ(WriteHex(r), "08 00 10 00 28 00 30 00 3A 00 40 00");
         auto back = ReadHex<TICKET>("10 00");
         EXPECT_FALSE(back->path.has_value());
         EXPECT_EQ(WriteHex(*back), "08 00 10 00 28 00 30 00 40 00");
     }},
    {"TgiftProducts",
     [] {
         auto r = ReadHex<TGIFT>("5A 04 01 02 AC 02");
         // Four bytes give three values, since AC 02 together is 300.
         EXPECT_EQ(r->product_type, (U{1, 2, 300}));
         EXPECT_EQ(WriteHex(*r), "08 00 10 00 58 01 58 02 58 AC 02");
     }},
    {"GiftAndTicketUnknownFields",
     [] {
         EXPECT_EQ(WriteHex(*ReadHex<TGIFT>("70 01")), "08 00 10 00 70 01");
         EXPECT_EQ(WriteHex(*ReadHex<TICKET>("48 01")), "08 00 10 00 28 00 30 00 40 00 48 01");
     }},
    // VIP table
    {"NewVip", [] { EXPECT_EQ(WriteHex(VIP{}), "10 00 28 00 30 00 60 00"); }},
    {"VipTypeAndLevelLeftOut",
     [] {
         auto r = ReadHex<VIP>("08 00 20 00");
         EXPECT_EQ(r->type, 0u);
         EXPECT_EQ(r->level, 0u);
         // The input spelled out fields 1 and 4 as zero, yet neither is written back. A zero that
         // was given cannot be told from one that was missing.
         EXPECT_EQ(WriteHex(*r), "10 00 28 00 30 00 60 00");
     }},
    {"VipPrivileges", [] { EXPECT_EQ(ReadHex<VIP>("42 02 01 02 40 03")->privilege_id, (U{1, 2, 3})); }},
    {"VipFieldAbove12IsUnknown",
     [] { EXPECT_EQ(WriteHex(*ReadHex<VIP>("68 01")), "10 00 28 00 30 00 60 00 68 01"); }},
    // Familiar guest order table
    {"Vorder",
     [] {
         VORDER r;
         EXPECT_EQ(WriteHex(r), "08 00 10 00");
         r.id = 7;
         r.food5_num = 3;
         EXPECT_EQ(WriteHex(r), "08 00 10 07 90 01 03");
     }},
    {"VorderDrops", [] { EXPECT_EQ(ReadHex<VORDER>("22 03 01 02 03 20 04")->l_dropitem_id, (U{1, 2, 3, 4})); }},
    {"VorderFieldAbove18IsUnknown",
     [] { EXPECT_EQ(WriteHex(*ReadHex<VORDER>("98 01 01")), "08 00 10 00 98 01 01"); }},
    // Tag table
    {"TagUnknownFieldAndContainerField",
     [] {
         EXPECT_EQ(WriteHex(*ReadHex<TAG>("40 05")), "08 00 10 00 20 00 28 00 40 05");
         auto a = ReadHex<TAG_ARRAY>("10 01 0A 00");
         // The container has its own unknown field, 10 01. It stood before the row and is written
         // after it. The row of length zero grows to eight bytes, since its defaults are now
         // written out.
         EXPECT_EQ(WriteHex(*a), "0A 08 08 00 10 00 20 00 28 00 10 01");
     }},
    {"ListAtFieldThreePackedOrSingle",
     [] {
         EXPECT_EQ(ReadHex<TALESBOOK>("1A 03 01 02 03")->random_tales, (U{1, 2, 3}));
         EXPECT_EQ(ReadHex<TALESBOOK>("18 01 18 02 18 03")->random_tales, (U{1, 2, 3}));
         EXPECT_EQ(ReadHex<TALESBOOK>("1A 02 01 02 18 03")->random_tales, (U{1, 2, 3}));
     }},
};

INSTANTIATE_TEST_SUITE_P(Rows, TablesTToW, ::testing::ValuesIn(T_TO_W_CASES), CaseName());

}  // namespace
}  // namespace tablestest
