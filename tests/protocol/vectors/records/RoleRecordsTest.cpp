// Bytes of the role, resource, item, profile, VIP and favor records.

#include "protocol/vectors/RecordVectors.h"

#include "protocol/messages/RoleMessages.h"

using namespace tvrprotocol;
using namespace protocoltest;

namespace recordcases {
namespace role_records {

std::shared_ptr<PBResourceData> Resource(uint32_t id, uint32_t value) {
    auto resource = MakeCleared<PBResourceData>();
    resource->id = id;
    resource->value = value;
    return resource;
}

std::shared_ptr<PBItemDis> Reward(uint32_t category, uint32_t id, uint32_t num) {
    auto item = MakeCleared<PBItemDis>();
    item->category = category;
    item->id = id;
    item->num = num;
    return item;
}

const RecordCase ROLE_VECTORS[] = {
    // The role: levels start at 1 and are left out while they are 1, strings start empty.
    Vector<PBRoleInfoNOTIFY>("fresh_role_writes_nothing", ""),
    Vector<PBRoleInfoNOTIFY>("level_zero_is_written", [](auto& r) { r.level = 0; }, "20 00"),
    Vector<PBRoleInfoNOTIFY>("level_three", [](auto& r) { r.level = 3; }, "20 03"),
    Vector<PBRoleInfoNOTIFY>("attribute_levels_zero_are_written",
                             [](auto& r) {
                                 r.affinityLevel = 0;
                                 r.operationLevel = 0;
                                 r.charmLevel = 0;
                                 r.cookingLevel = 0;
                                 r.eloquenceLevel = 0;
                             },
                             "A8 06 00 B8 06 00 C8 06 00 D8 06 00 E8 06 00"),
    Vector<PBRoleInfoNOTIFY>("attributes_and_their_levels",
                             [](auto& r) {
                                 r.affinity = 10;
                                 r.affinityLevel = 2;
                                 r.operation = 11;
                                 r.charm = 12;
                                 r.charmLevel = 4;
                                 r.cooking = 13;
                                 r.eloquence = 14;
                                 r.eloquenceLevel = 3;
                             },
                             "A0 06 0A A8 06 02 B0 06 0B C0 06 0C C8 06 04 D0 06 0D E0 06 0E E8 06 03"),
    Vector<PBRoleInfoNOTIFY>("named_role",
                             [](auto& r) {
                                 r.uid = "u1";
                                 r.name = "Mia";
                                 r.signature = "hi";
                                 r.area = "A";
                                 r.register_time = "2024";
                             },
                             "0A 02 75 31 12 03 4D 69 61 1A 02 68 69 5A 01 41 62 04 32 30 32 34"),
    Vector<PBRoleInfoNOTIFY>("currencies",
                             [](auto& r) {
                                 r.exp = 5;
                                 r.yuanbao = 6;
                                 r.cash = 300;
                                 r.coin = 8;
                                 r.first_login = true;
                                 r.jiban = 9;
                                 r.wallpaper = 2;
                             },
                             "28 05 30 06 38 AC 02 40 08 68 01 70 09 90 01 02"),
    Vector<PBRoleInfoNOTIFY>("stamina_and_spirit_carry_their_required_zeros",
                             [](auto& r) {
                                 r.stamina = MakeCleared<PBResourceData>();
                                 r.spirit = Resource(2, 40);
                                 r.spirit->today_buy_times = 1;
                             },
                             "4A 06 08 00 10 00 18 00 52 08 08 00 10 02 18 28 28 01"),
    Vector<PBRoleInfoNOTIFY>("avatar_setting_and_album",
                             [](auto& r) {
                                 r.avatar = MakeCleared<PBAvatar>();
                                 r.avatar->type = 233;
                                 r.avatar->id = 5;
                                 r.setting = MakeCleared<PBSettingInfo>();
                                 r.setting->phoneIdentification = true;
                                 r.handbook_setting = {"101,1", "", "7"};
                             },
                             "7A 05 08 E9 01 10 05 82 01 05 31 30 31 2C 31 82 01 00 82 01 01 37 8A 01 02 10 01"),
    Vector<PBRoleInfoNOTIFY>("tutorial_and_orientation",
                             [](auto& r) {
                                 r.tutorial_cur_order = 4;
                                 auto state = MakeCleared<TutorialTriggerState>();
                                 state->trigger_id = 7;
                                 r.tutorial_trigger_state_list = {state, MakeCleared<TutorialTriggerState>()};
                                 r.screenOrientation = 2;
                             },
                             "C0 0C 04 CA 0C 04 08 07 10 00 CA 0C 04 08 00 10 00 D0 0C 02"),
    Vector<PBRoleInfoNOTIFY>("negative_orientation_takes_ten_bytes", [](auto& r) { r.screenOrientation = -1; },
                             "D0 0C FF FF FF FF FF FF FF FF FF 01"),

    // Resources, attributes and the tutorial state: their required numbers are always written.
    Vector<PBResourceData>("fresh_resource", "08 00 10 00 18 00"),
    Vector<PBResourceData>("resource_with_purchases",
                           [](auto& r) {
                               r.type = 6;
                               r.id = 1;
                               r.value = 120;
                               r.timestamp = 1700000000;
                               r.today_buy_times = 3;
                           },
                           "08 06 10 01 18 78 20 80 E2 CF AA 06 28 03"),
    Vector<PBUpdateResourceNOTIFY>("empty_resource_update", ""),
    Vector<PBUpdateResourceNOTIFY>("resource_update_of_two",
                                   [](auto& r) { r.resource = {Resource(3, 50), Resource(7, 0)}; },
                                   "0A 06 08 00 10 03 18 32 0A 06 08 00 10 07 18 00"),
    Vector<PBPlayerLevelNOTIFY>("fresh_player_level", ""),
    Vector<PBPlayerLevelNOTIFY>("player_level", [](auto& r) { r.level = 12; r.exp = 1; }, "08 0C 10 01"),
    Vector<PBPropertyNOTIFY::Property>("fresh_property", "08 00 10 00 18 00"),
    Vector<PBPropertyNOTIFY>("property_change",
                             [](auto& r) {
                                 auto property = MakeCleared<PBPropertyNOTIFY::Property>();
                                 property->type = 84;
                                 property->exp = -3;
                                 property->level = 2;
                                 r.property = {property};
                             },
                             "0A 0F 08 54 10 FD FF FF FF FF FF FF FF FF 01 18 02"),
    Vector<PBPropertyAward>("fresh_property_award", "08 00 10 00 18 00"),
    Vector<PBSettingInfo>("fresh_setting_info", ""),
    Vector<TutorialTriggerState>("fresh_trigger_state", "08 00 10 00"),
    Vector<TutorialTriggerState>("trigger_done", [](auto& r) { r.trigger_id = 300; r.trigger_state = 3; },
                                 "08 AC 02 10 03"),

    // Profile: the name is an optional string, the signature a required one.
    Vector<PBSetRoleNameREQ>("empty_name_is_not_sent", ""),
    Vector<PBSetRoleNameREQ>("name", [](auto& r) { r.name = "Mia"; }, "0A 03 4D 69 61"),
    Vector<PBSetRoleNameACK>("name_reply", [](auto& r) { r.name = "Mia"; }, "0A 03 4D 69 61"),
    Vector<PBSetSignatureREQ>("signature_not_set", ""),
    Vector<PBSetSignatureREQ>("empty_signature_is_sent", [](auto& r) { r.signature = ""; }, "0A 00"),
    Vector<PBSetSignatureREQ>("signature_in_utf8", [](auto& r) { r.signature = "\xE4\xBD\xA0"; }, "0A 03 E4 BD A0"),
    Vector<PBSetSignatureACK>("fresh_signature_reply", "08 00"),
    Vector<PBSetSignatureACK>("signature_reply", [](auto& r) { r.ret = 5; r.signature = "x"; }, "08 05 12 01 78"),
    Vector<PBAvatar>("fresh_avatar", ""),
    Vector<PBAvatar>("candidate_avatar_holds_minus_one",
                     [](auto& r) {
                         r.type = -1;
                         r.id = 3;
                         r.cgId = -1;
                         r.frameId = 234;
                     },
                     "08 FF FF FF FF FF FF FF FF FF 01 10 03 18 FF FF FF FF FF FF FF FF FF 01 20 EA 01"),
    Vector<PBAvatarSetREQ>("avatar_request_without_avatar", ""),
    Vector<PBAvatarSetREQ>("avatar_request_with_empty_avatar",
                           [](auto& r) { r.avatar = MakeCleared<PBAvatar>(); }, "0A 00"),
    Vector<PBAvatarSetACK>("avatar_reply",
                           [](auto& r) {
                               r.avatar = MakeCleared<PBAvatar>();
                               r.avatar->frameId = 2;
                           },
                           "0A 02 20 02"),
    Vector<PBSetWallPaperREQ>("wallpaper_zero_is_sent", "08 00"),
    Vector<PBSetWallPaperACK>("wallpaper_reply", [](auto& r) { r.wallpaper = 4; }, "08 04"),
    Vector<PBSetHandBookREQ>("empty_album", ""),
    Vector<PBSetHandBookACK>("album_entries_in_order", [](auto& r) { r.list = {"2,0", "1,1"}; },
                             "0A 03 32 2C 30 0A 03 31 2C 31"),
    Vector<PBSettingREQ>("both_flags", [](auto& r) { r.nameIdentification = true; r.phoneIdentification = true; },
                         "08 01 10 01"),
    Vector<PBSettingACK>("name_flag", [](auto& r) { r.nameIdentification = true; }, "08 01"),

    // The bag.
    Vector<PBItem>("fresh_item", "08 00 10 00 18 00 20 00"),
    Vector<PBItem>("card_item",
                   [](auto& r) {
                       r.sid = 1001;
                       r.itemType = 1;
                       r.id = 15;
                       r.num = 1;
                       r.itemCard = MakeCleared<PBItemCard>();
                       r.itemCard->level = 20;
                       r.itemCard->locked = true;
                   },
                   "08 E9 07 10 01 18 0F 20 01 2A 0A 08 00 10 00 18 14 20 00 28 01"),
    Vector<PBItemCard>("fresh_card_writes_false_lock", "08 00 10 00 18 00 20 00 28 00"),
    Vector<PBItemBagNOTIFY>("bag_of_two",
                            [](auto& r) {
                                auto item = MakeCleared<PBItem>();
                                item->sid = 1;
                                r.items = {item, MakeCleared<PBItem>()};
                            },
                            "0A 08 08 01 10 00 18 00 20 00 0A 08 08 00 10 00 18 00 20 00"),
    Vector<PBItemAddNOTIFY>("empty_add", ""),
    Vector<PBItemModifyNOTIFY>("modify_one",
                               [](auto& r) {
                                   auto item = MakeCleared<PBItem>();
                                   item->num = 3;
                                   r.items = {item};
                               },
                               "0A 08 08 00 10 00 18 00 20 03"),
    Vector<PBItemRemoveNOTIFY>("remove_two", [](auto& r) { r.sids = {7, 300}; }, "08 07 08 AC 02"),
    Vector<PBItemSetAttrACK>("fresh_lock_reply_writes_lock", "08 00 10 00"),
    Vector<PBItemSetAttrREQ>("unlock_request", [](auto& r) { r.operType = PBE_CardOperation::UNLOCK; r.sid = 9; },
                             "08 01 10 09"),
    Vector<PBItemDestroyREQ>("destroy_two", [](auto& r) { r.sids = {1, 2}; }, "08 01 08 02"),
    Vector<PBItemDestroyACK>("destroy_gives",
                             [](auto& r) { r.items = {Reward(6, 4, 100)}; }, "0A 06 08 06 10 04 18 64"),
    Vector<PBItemDis>("fresh_reward_entry", "08 00 10 00 18 00"),
    Vector<PBItemDis>("new_card", [](auto& r) { r.category = 1; r.id = 15; r.num = 1; r.new_item = true; },
                      "08 01 10 0F 18 01 20 01"),
    Vector<PBSubItem>("fresh_sub_item", "08 00 10 00"),
    Vector<PBGainItemNotify>("empty_gain", ""),
    Vector<PBGainItemNotify>("gain_two", [](auto& r) { r.items = {Reward(6, 3, 10), Reward(2, 1, 1)}; },
                             "0A 06 08 06 10 03 18 0A 0A 06 08 02 10 01 18 01"),
    Vector<PBItemLackNotify>("fresh_lack", "08 00 10 00 18 00"),
    Vector<PBHistoryCardsNOTIFY>("history", [](auto& r) { r.ids = {1, 2}; r.starIds = {2}; }, "08 01 08 02 10 02"),

    // Stamina, spirit, VIP and favor.
    Vector<PBBuyStaminaREQ>("buy_stamina", ""),
    Vector<PBBuyStaminaACK>("bought_stamina",
                            [](auto& r) {
                                r.stamina = Resource(1, 0);
                                r.stamina->today_buy_times = 2;
                            },
                            "0A 08 08 00 10 01 18 00 28 02"),
    Vector<PBBuySpiritREQ>("buy_spirit", ""),
    Vector<PBBuySpiritACK>("spirit_reply_without_resource", ""),
    Vector<PBConsumeStaminaToolREQ>("use_zero_tools", "08 00"),
    Vector<PBConsumeStaminaToolREQ>("use_three_tools", [](auto& r) { r.num = 3; }, "08 03"),
    Vector<PBConsumeStaminaToolACK>("tools_used", ""),
    Vector<PBVipDataNOTIFY>("fresh_vip", "08 00 10 00"),
    Vector<PBVipDataNOTIFY>("vip_with_claims", [](auto& r) { r.level = 3; r.money = 600; r.rewarded_levels = {1, 2}; },
                            "08 03 10 D8 04 18 01 18 02"),
    Vector<PBVipRewardREQ>("vip_reward_level_zero", "08 00"),
    Vector<PBVipRewardACK>("vip_reward",
                           [](auto& r) {
                               r.level = 2;
                               r.rewarded_levels = {1, 2};
                               r.items = {Reward(6, 5, 20)};
                           },
                           "08 02 10 01 10 02 1A 06 08 06 10 05 18 14"),
    Vector<PBFavor>("fresh_favor", "08 00 10 00"),
    Vector<PBFavor>("favor_lost", [](auto& r) { r.id = 3; r.val = -2; }, "08 03 10 FE FF FF FF FF FF FF FF FF 01"),
    Vector<PBFavorNOTIFY>("no_favor", ""),
    Vector<PBAddFavorNOTIFY>("gain_of_empty_favor", [](auto& r) { r.favor = MakeCleared<PBFavor>(); },
                             "0A 04 08 00 10 00"),
};
RECORD_CASES(RoleRecords, RecordVectors, ROLE_VECTORS);

const RecordCase ROLE_READS[] = {
    // Absent fields read as their initial values: level 1, empty strings, not null.
    Read<PBRoleInfoNOTIFY>("absent_fields_give_level_one_and_empty_strings", "28 05", [](auto& r) { r.exp = 5; },
                           "28 05").KeepsUnknown(""),
    Read<PBRoleInfoNOTIFY>("numbers_between_the_known_ranges_are_kept",
                           "98 01 05 20 03 F0 06 01 92 03 02 61 62 D0 0C 02 B8 0C 09 98 06 07",
                           [](auto& r) {
                               r.level = 3;
                               r.screenOrientation = 2;
                           },
                           "20 03 D0 0C 02 98 01 05 F0 06 01 92 03 02 61 62 B8 0C 09 98 06 07")
        .KeepsUnknown("98 01 05 F0 06 01 92 03 02 61 62 B8 0C 09 98 06 07"),
    Read<PBRoleInfoNOTIFY>("last_value_of_a_repeated_scalar_wins", "20 02 20 05", [](auto& r) { r.level = 5; },
                           "20 05").KeepsUnknown(""),
    Read<PBRoleInfoNOTIFY>("a_level_of_one_sent_is_not_written_again", "20 01 A8 06 01", [](auto&) {}, "")
        .KeepsUnknown(""),
    Read<PBRoleInfoNOTIFY>("two_stamina_fields_merge", "4A 02 18 05 4A 02 28 01",
                           [](auto& r) {
                               r.stamina = Resource(0, 5);
                               r.stamina->today_buy_times = 1;
                           }, "4A 08 08 00 10 00 18 05 28 01").KeepsUnknown(""),
    Read<PBItemRemoveNOTIFY>("packed_sids", "0A 03 07 AC 02", [](auto& r) { r.sids = {7, 300}; },
                             "08 07 08 AC 02").KeepsUnknown(""),
    Read<PBHistoryCardsNOTIFY>("packed_and_unpacked_lists", "0A 02 01 02 10 03 12 01 04",
                               [](auto& r) {
                                   r.ids = {1, 2};
                                   r.starIds = {3, 4};
                               }, "08 01 08 02 10 03 10 04").KeepsUnknown(""),
    Read<PBItemDis>("an_entry_without_its_required_fields_reads_zeros", "20 01", [](auto& r) { r.new_item = true; },
                    "08 00 10 00 18 00 20 01")
        .KeepsUnknown(""),
    Read<PBBuyStaminaREQ>("a_record_without_fields_keeps_what_it_gets", "08 01", [](auto&) {}, "08 01")
        .KeepsUnknown("08 01"),
    Read<PBItem>("unknown_field_of_a_nested_card_stays_with_the_card", "2A 02 38 01",
                 [](auto& r) {
                     r.itemCard = MakeCleared<PBItemCard>();
                     Retain(*r.itemCard, "38 01");
                 },
                 "08 00 10 00 18 00 20 00 2A 0C 08 00 10 00 18 00 20 00 28 00 38 01").KeepsUnknown(""),
};
RECORD_CASES(RoleRecords, RecordReads, ROLE_READS);

const RecordCase ROLE_WRITE_FAILURES[] = {
    WriteFails<PBItemSetAttrREQ>("card_operation_two", [](auto& r) { r.operType = PBE_CardOperation{2}; },
                                 WireErrorCode::Enumeration),
    WriteFails<PBItemSetAttrACK>("card_operation_minus_one", [](auto& r) { r.operType = PBE_CardOperation{-1}; },
                                 WireErrorCode::Enumeration),
    WriteFails<PBRoleInfoNOTIFY>("null_trigger_state_in_the_list",
                                 [](auto& r) { r.tutorial_trigger_state_list = {nullptr}; },
                                 WireErrorCode::NullReference),
};
RECORD_CASES(RoleRecords, RecordWriteFailures, ROLE_WRITE_FAILURES);

const RecordCase ROLE_READ_FAILURES[] = {
    ReadFails<PBItemSetAttrACK>("card_operation_two", "08 02 10 01", WireErrorCode::Enumeration),
    ReadFails<PBItemCard>("lock_flag_of_two", "28 02", WireErrorCode::InvalidBoolean),
    ReadFails<PBRoleInfoNOTIFY>("name_as_a_number", "10 05", WireErrorCode::WrongWireType),
    ReadFails<PBRoleInfoNOTIFY>("level_beyond_32_bits", "20 80 80 80 80 10", WireErrorCode::Overflow),
};
RECORD_CASES(RoleRecords, RecordReadFailures, ROLE_READ_FAILURES);

}  // namespace role_records
}  // namespace recordcases
