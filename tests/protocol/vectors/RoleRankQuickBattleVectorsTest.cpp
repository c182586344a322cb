// Byte vectors of the role record and its updates, quick battles, rankings, rebate and pay-gift
// pushes, outing event refresh and friend lists, and of the bare play mode value.

#include "protocol/messages/CafeMessages.h"
#include "protocol/messages/CardMessages.h"
#include "protocol/messages/FriendMessages.h"
#include "protocol/messages/PhoneMessages.h"
#include "protocol/messages/RoleMessages.h"
#include "protocol/messages/ShopMessages.h"
#include "protocol/vectors/GainedItems.h"
#include "protocol/vectors/RecordVectors.h"

using namespace tvrprotocol;
using namespace protocoltest;

namespace role_rank_quick_battle_vectors {

// Four tables cover records whose defaults, nesting and field numbers vary widely. VECTORS checks
// writing and reading back, MERGES reads input into records that already hold values, ENUM_PAIRS
// passes bare numbers through the dispatch, and READ_FAILURES expects errors. Trigger, Rank and
// QuickItem start from a cleared record and set a few members, so the bytes in a case come from
// those members and from the fields a record writes even at zero.
std::shared_ptr<TutorialTriggerState> Trigger(uint32_t id, uint32_t state) {
    auto trigger = MakeCleared<TutorialTriggerState>();
    trigger->trigger_id = id;
    trigger->trigger_state = state;
    return trigger;
}

// Only these two members are set, and they are fields 2 and 3: Rank(6, 30) writes 10 06 18 1E.
std::shared_ptr<PBRoleRank> Rank(uint32_t rank, uint32_t score) {
    auto entry = MakeCleared<PBRoleRank>();
    entry->rank = rank;
    entry->score = score;
    return entry;
}

// The exp is field 4, so QuickItem(10) writes 20 0A and nothing else.
std::shared_ptr<PBQuickBattleItem> QuickItem(uint32_t exp) {
    auto item = MakeCleared<PBQuickBattleItem>();
    item->exp = exp;
    return item;
}

// Field numbers from 16 up need a key of two bytes or more. D0 0C is 0x50 + 12 * 128 = 1616, which
// is field 202 * 8 plus wire type 0; CA 0C is 1610, field 201 with wire type 2.
const RecordCase VECTORS[] = {
    // The role record: strings empty and levels 1 are left out.
    Vector<PBRoleInfoNOTIFY>("role_fresh_writes_nothing", ""),
    Vector<PBRoleInfoNOTIFY>("role_level_zero", [](auto& r) { r.level = 0; }, "20 00"),
    Vector<PBRoleInfoNOTIFY>("role_first_login", [](auto& r) { r.first_login = true; }, "68 01"),
    Vector<PBRoleInfoNOTIFY>("role_screen_orientation", [](auto& r) { r.screenOrientation = 1; }, "D0 0C 01"),
    Vector<PBRoleInfoNOTIFY>("role_affinity_level", [](auto& r) { r.affinityLevel = 3; }, "A8 06 03"),
    Vector<PBRoleInfoNOTIFY>("role_one_trigger", [](auto& r) { r.tutorial_trigger_state_list = {Trigger(5, 1)}; },
                             "CA 0C 04 08 05 10 01"),
    Vector<PBRoleInfoNOTIFY>("role_handbook_setting", [](auto& r) { r.handbook_setting = {"a", ""}; },
                             "82 01 01 61 82 01 00"),
    Vector<PBRoleInfoNOTIFY>("role_null_strings_left_out", [](auto& r) {
        // Null strings write nothing, and reading nothing gives the strings of a fresh record, so
        // ReadsAs names a fresh record as the result.
        r.uid.reset();
        r.name.reset();
        r.signature.reset();
        r.area.reset();
        r.register_time.reset();
    }, "").ReadsAs([](auto&) {}),
    Vector<PBRoleInfoNOTIFY>("role_first_eighteen_fields", [](auto& r) {
        r.uid = "u";
        r.name = "n";
        r.signature = "s";
        // A level of 1 would be left out of the bytes, so the case uses 2.
        r.level = 2;
        // From here the plain numbers equal their field numbers (exp 5 is 28 05, wallpaper 18 is
        // 90 01 12), so a member written under another's number would show.
        r.exp = 5;
        r.yuanbao = 6;
        r.cash = 7;
        r.coin = 8;
        // Fresh resource data is not empty on the wire: its three fields are written as zeros, six
        // bytes in all. The fresh avatar and setting below have length 0.
        r.stamina = MakeCleared<PBResourceData>();
        r.spirit = MakeCleared<PBResourceData>();
        r.area = "a";
        r.register_time = "r";
        r.first_login = true;
        r.jiban = 14;
        r.avatar = MakeCleared<PBAvatar>();
        r.handbook_setting = {"h"};
        r.setting = MakeCleared<PBSettingInfo>();
        r.wallpaper = 18;
    }, "0A 01 75 12 01 6E 1A 01 73 20 02 28 05 30 06 38 07 40 08 4A 06 08 00 10 00 18 00 52 06 08 00 10 00 18 00 "
       "5A 01 61 62 01 72 68 01 70 0E 7A 00 82 01 01 68 8A 01 00 90 01 12"),
    Vector<PBRoleInfoNOTIFY>("role_attributes_and_tutorial", [](auto& r) {
        // The ten values count up through fields 100 to 109. The levels fall on even numbers, so
        // none of them is 1 and left out.
        r.affinity = 1;
        r.affinityLevel = 2;
        r.operation = 3;
        r.operationLevel = 4;
        r.charm = 5;
        r.charmLevel = 6;
        r.cooking = 7;
        r.cookingLevel = 8;
        r.eloquence = 9;
        r.eloquenceLevel = 10;
        r.tutorial_cur_order = 11;
        // Both trigger fields are written at zero, giving a body of 08 00 10 00.
        r.tutorial_trigger_state_list = {Trigger(0, 0)};
        // A negative number is sign-extended to 64 bits before encoding, so -1 takes ten varint
        // bytes: nine FF and a final 01.
        r.screenOrientation = -1;
    }, "A0 06 01 A8 06 02 B0 06 03 B8 06 04 C0 06 05 C8 06 06 D0 06 07 D8 06 08 E0 06 09 E8 06 0A C0 0C 0B "
       "CA 0C 04 08 00 10 00 D0 0C FF FF FF FF FF FF FF FF FF 01"),
    Vector<PBRoleInfoNOTIFY>("role_unknown_numbers_between_the_ranges_retained", [](auto& r) {
        r.wallpaper = 1;
        // 98 01 is field 19 and F0 06 is field 110, neither known to the record. They are written
        // after the known fields, so input with field 19 ahead of field 18 reads to the same
        // record and comes out in this order.
        Retain(r, "98 01 02 F0 06 03");
    }, "90 01 01 98 01 02 F0 06 03").AlsoReads("98 01 02 90 01 01 F0 06 03"),
    Vector<PBSettingInfo>("setting_fresh", ""),
    Vector<PBSettingInfo>("setting_both", [](auto& r) {
        r.nameIdentification = true;
        r.phoneIdentification = true;
    }, "08 01 10 01"),
    Vector<TutorialTriggerState>("trigger_fresh", "08 00 10 00"),
    // Level, property and recipe pushes.
    Vector<PBPlayerLevelNOTIFY>("player_level_fresh", ""),
    Vector<PBPlayerLevelNOTIFY>("player_level", [](auto& r) {
        // Unlike the role record, this one writes a level of 1, as 08 01.
        r.level = 1;
        r.exp = 300;
    }, "08 01 10 AC 02"),
    Vector<PBPropertyNOTIFY::Property>("property_fresh", "08 00 10 00 18 00"),
    Vector<PBPropertyNOTIFY>("property_two", [](auto& r) {
        // Two separate records are needed, as the lines below fill the first and last on their
        // own.
        r.property = {MakeCleared<PBPropertyNOTIFY::Property>(), MakeCleared<PBPropertyNOTIFY::Property>()};
        r.property.front()->type = 82;
        r.property.front()->exp = 40;
        r.property.front()->level = 2;
        // The exp and level left at zero are still written, so this body is also six bytes: 08 57
        // 10 00 18 00.
        r.property.back()->type = 87;
    }, "0A 06 08 52 10 28 18 02 0A 06 08 57 10 00 18 00"),
    Vector<PBRecipeAddNOTIFY>("recipe_add_fresh", "08 00"),
    Vector<PBRecipeAddNOTIFY>("recipe_add_tip", [](auto& r) {
        r.id = 7;
        r.tipFlag = true;
    }, "08 07 10 01"),
    Vector<PBRecipeRemoveNOTIFY>("recipe_remove_field_two", [](auto& r) { r.id = 7; }, "10 07"),
    Vector<PBRecipeRemoveNOTIFY>("recipe_remove_field_one_retained", [](auto& r) { Retain(r, "08 07"); },
                                 "10 00 08 07")
        .AlsoReads("08 07"),
    // Quick battles.
    Vector<PBQuickBattleItem>("quick_item_exp_only", [](auto& r) { r.exp = 10; }, "20 0A"),
    Vector<PBQuickBattleItem>("quick_item_with_items", [](auto& r) {
        // The item's body is 08 01 10 02 18 03, one field for each argument in order.
        r.items = {GainedItem(1, 2, 3)};
        r.exp = 10;
    }, "1A 06 08 01 10 02 18 03 20 0A"),
    Vector<PBQuickBattleItem>("quick_item_fields_one_and_two_retained", [](auto& r) { Retain(r, "08 01 10 02"); },
                              "08 01 10 02"),
    Vector<PBQuickBattleACK>("quick_ack_one_item", [](auto& r) { r.list = {QuickItem(10)}; },
                             "08 00 10 00 1A 02 20 0A"),
    Vector<PBQuickBattleREQ>("quick_req", [](auto& r) {
        r.tollgate_id = 101;
        r.num = 5;
    }, "08 65 10 05"),
    // Rankings.
    Vector<PBRankInfoACK>("rank_info_fresh", "08 00"),
    Vector<PBRankInfoACK>("rank_info_reward", [](auto& r) { r.reward = true; }, "08 00 20 01"),
    Vector<PBRankInfoACK>("rank_info_full", [](auto& r) {
        r.id = 2;
        r.top = {Rank(1, 90)};
        // Entries of one list repeat the key 1A, and their order in the list is their order in the
        // bytes.
        r.side = {Rank(5, 40), Rank(6, 30)};
        r.reward = true;
        // The same numbers as the last side entry, but under key 2A. This field holds one record,
        // so a second occurrence merges into it, as the next case's AlsoReads input shows.
        r.my_rank = Rank(6, 30);
    }, "08 02 12 04 10 01 18 5A 1A 04 10 05 18 28 1A 04 10 06 18 1E 20 01 2A 04 10 06 18 1E"),
    Vector<PBRankInfoACK>("rank_info_my_rank_twice_merges", [](auto& r) { r.my_rank = Rank(6, 30); },
                          "08 00 2A 04 10 06 18 1E").AlsoReads("2A 02 10 06 2A 02 18 1E"),
    Vector<PBRankInfoREQ>("rank_info_req_zero", "08 00"),
    Vector<PBRankRewardREQ>("rank_reward_req_zero", "08 00"),
    Vector<PBRankRewardACK>("rank_reward_ack", [](auto& r) {
        r.id = 2;
        r.items = {GainedItem(1, 2, 3)};
    }, "08 02 12 06 08 01 10 02 18 03"),
    // Rebate, pay gifts, outing events and friend lists.
    Vector<PBRebateDataNOTIFY>("rebate_zero", "08 00"),
    Vector<PBPayGiftNotify>("pay_gift", [](auto& r) {
        r.id = 1;
        r.items = {GainedItem(1, 2, 3)};
    }, "08 01 12 06 08 01 10 02 18 03"),
    Vector<PBRefreshEventACK>("refresh_event_unpacked", [](auto& r) { r.event_list = {3, 4}; }, "08 00 10 03 10 04")
        .AlsoReads("08 00 12 02 03 04"),
    Vector<PBRefreshEventACK>("refresh_event_fresh", "08 00"),
    Vector<PBRefreshEventREQ>("refresh_event_req_fresh", ""),
    Vector<PBRequestFriendDataREQ>("friend_data_req_fresh", ""),
    Vector<PBRequestFriendDataACK>("friend_data_ack", [](auto& r) {
        // The friend is added cleared and then named through back(). Only its uid is written, so
        // each entry's body is the three bytes 0A 01 61 or 0A 01 62.
        r.friendList = {MakeCleared<PBFriend>()};
        r.friendList.back()->uid = "a";
        r.applyList = {MakeCleared<PBFriend>()};
        r.applyList.back()->uid = "b";
    }, "0A 03 0A 01 61 12 03 0A 01 62"),
};

RECORD_CASES(RoleRankQuickBattle, RoleRankQuickBattleVectors, VECTORS);

// These cases give no rewritten bytes, so only the resulting record is compared. Single nested
// records merge and lists grow: the packed input 12 02 03 04 adds 3 and 4 after the 1 already
// held.
const RecordCase MERGES[] = {
    Into<PBRoleInfoNOTIFY>("stamina_into_the_one_held", [](auto& r) {
        // The input 4A 02 18 3C sets field 3, the value, to 60. The type is not in the input and
        // must stay 1.
        r.stamina = MakeCleared<PBResourceData>();
        r.stamina->type = 1;
        r.stamina->value = 50;
    }, "4A 02 18 3C", [](auto& r) {
        r.stamina = MakeCleared<PBResourceData>();
        r.stamina->type = 1;
        r.stamina->value = 60;
    }),
    Into<PBRoleInfoNOTIFY>("avatar_and_setting_into_the_ones_held", [](auto& r) {
        // Each held record has one member set and the input brings a different one, so a replaced
        // record would lose the id or the first flag.
        r.avatar = MakeCleared<PBAvatar>();
        r.avatar->id = 3;
        r.setting = MakeCleared<PBSettingInfo>();
        r.setting->nameIdentification = true;
    }, "7A 02 18 04 8A 01 02 10 01", [](auto& r) {
        r.avatar = MakeCleared<PBAvatar>();
        r.avatar->id = 3;
        r.avatar->cgId = 4;
        r.setting = MakeCleared<PBSettingInfo>();
        r.setting->nameIdentification = true;
        r.setting->phoneIdentification = true;
    }),
    Into<PBRoleInfoNOTIFY>("handbook_and_triggers_append", [](auto& r) {
        // One element is held in each list, so the result shows that reading adds after it and
        // does not clear the list.
        r.handbook_setting = {"x"};
        r.tutorial_trigger_state_list = {Trigger(1, 1)};
    }, "82 01 01 61 CA 0C 02 08 02", [](auto& r) {
        r.handbook_setting = {"x", "a"};
        // The input's trigger is 08 02 alone, so its missing state stays 0.
        r.tutorial_trigger_state_list = {Trigger(1, 1), Trigger(2, 0)};
    }),
    Into<PBRefreshEventACK>("events_append", [](auto& r) { r.event_list = {1}; }, "12 02 03 04",
                            [](auto& r) { r.event_list = {1, 3, 4}; }),
};

RECORD_CASES(RoleRankQuickBattle, RoleRankQuickBattleMerges, MERGES);

// 0 and 3 lie just outside the two members on either side. Writing them stops after the key 08,
// and reading them gives an error and no value.
const RecordCase ENUM_PAIRS[] = {
    Member("order", PBPlayMode::ORDER, "08 01"),
    Member("shuffle", PBPlayMode::SHUFFLE, "08 02"),
    NoMember<PBPlayMode>("zero", 0),
    NoMember<PBPlayMode>("three", 3),
};

RECORD_CASES(RoleRankQuickBattle, RoleRankQuickBattleEnumPairs, ENUM_PAIRS);

// 80 01 is field 16 as a varint, where the handbook strings need 82 01. A lone CA has its high bit
// set, which promises another key byte, so the input ends in the middle of a key.
const RecordCase READ_FAILURES[] = {
    ReadFails<PBRoleInfoNOTIFY>("handbook_as_varint", "80 01 01", WireErrorCode::WrongWireType),
    ReadFails<PBRoleInfoNOTIFY>("first_login_two", "68 02", WireErrorCode::InvalidBoolean),
    ReadFails<PBRoleInfoNOTIFY>("two_byte_key_cut", "CA", WireErrorCode::Truncated),
};

RECORD_CASES(RoleRankQuickBattle, RoleRankQuickBattleReadFailures, READ_FAILURES);

}  // namespace role_rank_quick_battle_vectors
