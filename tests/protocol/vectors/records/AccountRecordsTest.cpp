// Bytes of the card, item, xinfa, group, team, resource, reward, public data, login, tutorial,
// month card, gift bag and GM records without the PB prefix.

#include "protocol/vectors/RecordVectors.h"

#include "protocol/messages/AccountMessages.h"

using namespace tvrprotocol;
using namespace protocoltest;

namespace recordcases {
namespace account_records {

using CardParam = CardData::Param;

// A record without fields: whatever its payload holds is kept as it came.
template <class T>
RecordCase KeepsEverything(std::string name) {
    // The same five bytes are given three times: as input, as the bytes written back and as the
    // unknown data held. They contain a varint field and a length-delimited one, so both ways of
    // skipping a field are exercised. The empty lambda says that no known field may change. T must
    // be a type without fields, or field 1 or 2 could be taken as known.
    return Read<T>(std::move(name), "08 01 12 01 61", [](auto&) {}, "08 01 12 01 61").KeepsUnknown("08 01 12 01 61");
}

// Rows with two arguments describe a freshly made record, and their bytes show which fields are
// written even at zero: both ids of a card, but none of its parameters. Rows with a lambda fill
// the record first. Fields set to distinct values make a swap of two field numbers visible in the
// bytes.
const RecordCase ACCOUNT_VECTORS[] = {
    // Cards.
    Vector<CardData>("fresh_card_writes_its_two_ids", "08 00 10 00"),
    Vector<CardData>("card_with_every_field",
                     [](auto& r) {
                         // 1001 is 7 * 128 + 105, so it goes out as E9 07: 105 with the
                         // continuation bit, then 7.
                         r.sid = 1001;
                         r.id = 15;
                         r.num = 1;
                         // The nested record has to exist before its fields are set below. It goes
                         // out as field 4, tag 22, with length 25 in hex, which is 37 bytes
                         // covering everything down to aid_exp.
                         r.param = MakeCleared<CardParam>();
                         r.param->level = 20;
                         r.param->exp = 5;
                         // Two elements, each with its own tag: 18 01 18 02.
                         r.param->team = {1, 2};
                         r.param->locked = true;
                         r.param->cruised = true;
                         // The innermost of four levels: card, parameters, suit, position. It is
                         // built first and then handed to the suit.
                         auto pos = MakeCleared<CardParam::XinfaPos>();
                         pos->pos = 1;
                         pos->xid = 7;
                         auto suit = MakeCleared<CardParam::XinfaSuit>();
                         suit->id = 1;
                         suit->name = "A";
                         // Despite its name, this list holds position records and not numbers. The
                         // one entry is written as 1A 04 08 01 10 07, a length and then pos and
                         // xid.
                         suit->xinfa_sids = {pos};
                         // The suit takes eleven bytes, 0B, under tag 52, which is field 10. The
                         // flag before it is field 5, tag 28, so numbers 6 to 9 are skipped; the
                         // read rows below send exactly those as unknown data.
                         r.param->xinfa_suit = {suit};
                         r.param->xinfa_use = 1;
                         auto skill = MakeCleared<CardParam::Skill>();
                         skill->skill_id = 3;
                         skill->skill_level = 2;
                         // Field 12, tag 62. It follows xinfa_use, field 11, tag 58, and the two
                         // aid values take fields 13 and 14, tags 68 and 70.
                         r.param->skills = {skill};
                         r.param->aid_level = 4;
                         r.param->aid_exp = 6;
                         // A present-day number of seconds takes five varint bytes, 80 E2 CF AA
                         // 06. The first is 80 because the lowest seven bits of 1700000000 are
                         // zero.
                         r.add_timestamp = 1700000000;
                         r.category = 1;
                         // Field 8, tag 40, straight after category in field 6, tag 30. Field 7 is
                         // not known to a card, and a read row below checks that it is kept.
                         r.verse_level = 2;
                     },
                     "08 E9 07 10 0F 18 01 22 25 08 14 10 05 18 01 18 02 20 01 28 01 52 0B 08 01 12 01 41 1A 04 "
                     "08 01 10 07 58 01 62 04 08 03 10 02 68 04 70 06 28 80 E2 CF AA 06 30 01 40 02"),
    Vector<CardParam>("fresh_card_parameters", ""),
    Vector<CardParam::Skill>("fresh_skill", "08 00 10 00"),
    Vector<CardParam::XinfaPos>("fresh_suit_position", "08 00"),
    Vector<CardParam::XinfaSuit>("suit_with_empty_name_writes_its_id", "08 00"),
    Vector<CardAddACK>("card_added", [](auto& r) { r.cards = {MakeCleared<CardData>()}; }, "0A 04 08 00 10 00"),
    Vector<CardBagAdd>("no_cards_added", ""),
    Vector<CardBagMaxSizeACK>("bag_size_zero", "08 00"),
    Vector<CardModifyACK>("card_changed", [](auto& r) { r.card = MakeCleared<CardData>(); }, "0A 04 08 00 10 00"),

    // Soul exchange.
    Vector<SoulExchangeData>("ask_soul_exchange", ""),
    Vector<SoulExchangeDataACK>("soul_entries", [](auto& r) { r.card_list = {MakeCleared<SoulExchangeCard>()}; },
                                "0A 02 08 00"),
    Vector<SoulExchangeCard>("fresh_soul_entry", "08 00"),
    Vector<SoulExchange>("exchange", [](auto& r) { r.id = 3; r.num = 2; }, "08 03 10 02"),
    Vector<SoulExchangeACK>("fresh_exchange_reply", "08 00 10 00"),
    Vector<SoulExchangeACK>("exchanged",
                            [](auto& r) {
                                r.id = 3;
                                r.itemdis = MakeCleared<ItemDis>();
                                // Only the id of the item is set, so the nested record is 08 05.
                                // The number exchanged was never set, yet it appears as 10 00
                                // before the item, because this reply writes its first two fields
                                // even at zero.
                                r.itemdis->id = 5;
                            },
                            "08 03 10 00 1A 02 08 05"),

    // Groups.
    Vector<GroupData>("fresh_group", "08 00"),
    Vector<GroupData::GroupTeam>("fresh_group_team_writes_three_required", "08 00 20 00 28 00"),
    Vector<GroupData>("group_with_a_team",
                      [](auto& r) {
                          r.id = 1;
                          auto team = MakeCleared<GroupData::GroupTeam>();
                          team->id = 2;
                          team->skins = {3};
                          // The two lists use neighbouring tags, 10 for skins and 18 for draws.
                          // Having one skin and two draws makes an exchange of the lists show up
                          // in the number of tags too.
                          team->draws = {4, 5};
                          // The skin and draw in use are written even at zero, as the fresh team
                          // shows with 20 00 28 00. The empty lists in that row leave nothing,
                          // which is why its bytes jump from field 1 to field 4.
                          team->cur_skin = 3;
                          team->cur_draw = 4;
                          r.teams = {team};
                      },
                      "08 01 12 0C 08 02 10 03 18 04 18 05 20 03 28 04"),
    Vector<GroupDataACK>("one_group", [](auto& r) { r.group = MakeCleared<GroupData>(); }, "0A 02 08 00"),
    Vector<GroupDataAll>("ask_all_groups", ""),
    Vector<GroupDataAllACK>("no_groups", ""),
    Vector<GroupDataUseDraw>("fresh_use_draw", "08 00 10 00"),
    Vector<GroupDataUseDrawACK>("draw_used", "08 00 10 00"),
    Vector<GroupDataUseSkin>("use_skin", [](auto& r) { r.id = 1; r.skin = 2; }, "08 01 10 02"),
    Vector<GroupDataUseSkinACK>("skin_used", "08 00 10 00"),
    Vector<GroupCrush>("fresh_crush", ""),
    Vector<GroupCrushInfo>("crush_values",
                           [](auto& r) {
                               // A fresh GroupCrush has no bytes of its own, but as a list element
                               // it still needs a tag and a length: 0A 00. Dropping it would
                               // change the number of elements the reader sees.
                               r.group_crush_list = {MakeCleared<GroupCrush>()};
                               r.add_value = 3;
                           },
                           "0A 00 10 03"),
    Vector<GroupCrushModify>("crush_changed",
                             [](auto& r) {
                                 r.group_crush = MakeCleared<GroupCrush>();
                                 // Once the group is set, the nested record is 08 01 and its
                                 // length becomes 02. Compare the 0A 00 of the untouched one
                                 // above.
                                 r.group_crush->group = 1;
                             },
                             "0A 02 08 01"),
    Vector<GroupCrushAddValueACK>("added_value_zero", "08 00"),

    // Items, materials and tickets.
    Vector<ItemData>("fresh_item", "08 00"),
    Vector<ItemData>("item_with_every_field",
                     [](auto& r) {
                         r.sid = 5;
                         // Written because it is true. A fresh item gives only 08 00, so the flag,
                         // category, timestamp and number are left out at their defaults.
                         r.hidden = true;
                         r.category = 2;
                         r.param = MakeCleared<ItemData::Param>();
                         r.param->id = 3;
                         r.param->level = 1;
                         // Field 5, tag 28, right after level in field 2, tag 10. Numbers 3 and 4
                         // are unknown to these parameters, and a read row below sends both. The
                         // whole nested record takes twelve bytes, length 0C.
                         r.param->team = 1;
                         r.param->team_pos = 2;
                         r.param->locked = true;
                         r.param->exp = 9;
                         r.add_timestamp = 1700000000;
                         // Field 6, tag 30, after the timestamp in field 5. The number of items
                         // belongs to the item itself and not to its parameters.
                         r.num = 4;
                     },
                     "08 05 10 01 18 02 22 0C 08 03 10 01 28 01 30 02 38 01 40 09 28 80 E2 CF AA 06 30 04"),
    Vector<ItemData::Param>("fresh_item_parameters", "08 00 10 00"),
    Vector<ItemDis>("fresh_item_entry_writes_its_id", "08 00"),
    Vector<ItemDis>("new_item_entry", [](auto& r) { r.id = 3; r.category = 1; r.new_item = true; r.num = 2; },
                    "08 03 10 01 18 01 20 02"),
    Vector<Material>("fresh_material", ""),
    Vector<Material>("materials", [](auto& r) { r.essence = 1; r.energy = 2; r.spirit = 3; }, "08 01 10 02 18 03"),
    Vector<MaterialData>("fresh_material_entry", "08 00 10 00"),
    Vector<MaterialBagInfo>("material_bag", [](auto& r) { r.items = {MakeCleared<MaterialData>()}; },
                            "0A 04 08 00 10 00"),
    Vector<MaterialBagUpdate>("no_material_change", ""),
    Vector<MaterialRemove>("material_zero_removed", "08 00"),
    Vector<TicketData>("fresh_ticket", "08 00"),
    Vector<TicketDataACK>("tickets", [](auto& r) { r.id = 3; r.num = 2; }, "08 03 10 02"),

    // Xinfa.
    Vector<XinFaData>("fresh_xinfa", "08 00"),
    Vector<XinFaData>("xinfa_with_parameters",
                      [](auto& r) {
                          r.sid = 1;
                          // An entry without parameters leaves field 2 out entirely, as the fresh
                          // row shows with 08 00. With all four set, the nested record is eight
                          // bytes behind 12 08.
                          r.param = MakeCleared<XinFaData::Param>();
                          r.param->id = 2;
                          r.param->level = 3;
                          r.param->exp = 4;
                          r.param->group = 5;
                          // Written after the parameters as 18 06, since its field number, 3, is
                          // higher than that of the nested record.
                          r.add_timestamp = 6;
                      },
                      "08 01 12 08 08 02 10 03 18 04 20 05 18 06"),
    Vector<XinFaData::Param>("fresh_xinfa_parameters", "08 00 10 00"),
    Vector<XinFaAdd>("xinfa_added", [](auto& r) { r.xinfas = {MakeCleared<XinFaData>()}; }, "0A 02 08 00"),
    Vector<XinFaBag>("xinfa_bag_carries_its_list", [](auto& r) { r.xinfas = {MakeCleared<XinFaData>()}; },
                     "0A 02 08 00"),
    Vector<XinFaModify>("xinfa_changed", [](auto& r) { r.xinfa = MakeCleared<XinFaData>(); }, "0A 02 08 00"),
    Vector<LearnXinFa>("fresh_learn", "08 00 10 00"),
    Vector<LearnXinfaACK>("learned", [](auto& r) { r.character_sid = 1; r.xinfa_sid = 2; r.total_exp = 300; },
                          "08 01 10 02 18 AC 02"),
    Vector<XinfaItem>("fresh_xinfa_item", "08 00"),
    Vector<XinfaItem>("xinfa_item_with_attributes",
                      [](auto& r) {
                          r.xid = 1;
                          r.id = 2;
                          r.num = 3;
                          r.category = 4;
                          r.add_timestamp = 5;
                          // The attributes are field 6, tag 32, and take fourteen bytes, 0E: seven
                          // fields of two bytes each. Here sid is field 3 of the attributes, apart
                          // from the xid of the item around them.
                          r.attr = MakeCleared<XinfaItem::XinfaItemAttr>();
                          r.attr->level = 6;
                          r.attr->exp = 7;
                          r.attr->sid = 8;
                          r.attr->pos = 9;
                          // 10 in decimal is 0A on the wire. Tag 30 is field 6, so the bytes skip
                          // field 5, which a read row below treats as unknown.
                          r.attr->suit_id = 10;
                          r.attr->lock = true;
                          r.attr->using_ = true;
                      },
                      "08 01 10 02 18 03 20 04 28 05 32 0E 08 06 10 07 18 08 20 09 30 0A 38 01 40 01"),
    Vector<XinfaItem::XinfaItemAttr>("fresh_xinfa_attributes", "08 00"),
    Vector<XinfaBag>("xinfa_bag_request_has_no_fields", ""),
    Vector<XinfaBagACK>("xinfa_items", [](auto& r) { r.items = {MakeCleared<XinfaItem>()}; }, "0A 02 08 00"),
    Vector<XinfaAddItemACK>("xinfa_item_added", [](auto& r) { r.item = MakeCleared<XinfaItem>(); },
                            "0A 02 08 00"),
    Vector<XinfaModifyItemACK>("xinfa_item_changed_without_item", ""),
    Vector<XinfaRemoveItemACK>("xinfa_items_removed", [](auto& r) { r.sids = {1, 2}; }, "08 01 08 02"),
    Vector<XinfaUseACK>("fresh_use", "08 00"),
    Vector<XinfaUseACK>("used", [](auto& r) { r.sid = 1; r.pos = 2; r.xid = 3; }, "08 00 10 01 18 02 20 03"),
    Vector<XinfaLock>("lock", [](auto& r) { r.sid = 5; r.lock = true; }, "08 05 10 01"),
    Vector<XinfaLockACK>("locked", "08 00"),
    Vector<XinfaSell>("sell_nothing", ""),
    Vector<XinfaSellACK>("sold", "08 00"),
    Vector<XinfaUpgrade>("upgrade", [](auto& r) { r.target = 1; r.xids = {2, 3}; }, "08 01 10 02 10 03"),
    Vector<XinfaUpgradeACK>("upgraded", "08 00"),
    Vector<XinfaCompound>("compound", [](auto& r) { r.xids = {1}; r.type = 2; }, "08 01 10 02"),
    Vector<XinfaCompoundACK>("compounded", "08 00"),

    // Teams, allies and player-versus-player.
    Vector<Team>("fresh_team_writes_its_id", "08 00"),
    Vector<Team>("team_with_members",
                 [](auto& r) {
                     r.id = 1;
                     r.name = "A";
                     // Members are field 3 and aids field 4, tags 18 and 20. In the requests that
                     // set a team the numbers differ: SetTeam uses 2 and 3, and the attack and
                     // defense requests have their list in field 2. A member of zero keeps its
                     // place, so {1001, 0} gives 10 E9 07 10 00 in the defense row.
                     r.sids = {1001};
                     r.aid_sids = {1002};
                 },
                 "08 01 12 01 41 18 E9 07 20 EA 07"),
    Vector<TeamBaseInfo>("ask_teams", ""),
    Vector<TeamBaseInfoACK>("teams",
                            [](auto& r) {
                                // A fresh team writes its id, so the element is 0A 02 08 00 and
                                // not an empty one.
                                r.teams = {MakeCleared<Team>()};
                                r.default_team_index = 2;
                            },
                            "0A 02 08 00 10 02"),
    Vector<SetTeam>("fresh_set_team", "08 00"),
    Vector<SetTeam>("set_team", [](auto& r) { r.team_index = 1; r.sids = {1001}; r.aid_sids = {1002}; },
                    "08 01 10 E9 07 18 EA 07"),
    Vector<SetTeamACK>("team_set", "08 00"),
    Vector<SetTeamName>("empty_team_name_is_not_written", "08 00"),
    Vector<SetTeamName>("team_name", [](auto& r) { r.name = "B"; }, "08 00 12 01 42"),
    Vector<SetTeamNameACK>("team_named", "08 00"),
    Vector<SetDefaultTeam>("default_team_zero", "08 00"),
    Vector<SetDefaultTeamACK>("default_team_set", "08 00"),
    Vector<SetAttackTeam>("fresh_attack_team", ""),
    Vector<SetAttackTeam>("attack_team_uses_field_two", [](auto& r) { r.sids = {1001}; }, "10 E9 07"),
    Vector<SetAttackTeamACK>("attack_team_set", "08 00"),
    Vector<SetDefenseTeam>("defense_team_uses_field_two", [](auto& r) { r.sids = {1001, 0}; }, "10 E9 07 10 00"),
    Vector<SetDefenseTeamACK>("defense_team_set", [](auto& r) { r.sids = {1}; }, "08 00 10 01"),
    Vector<UpdatePVPTeam>("ask_pvp_teams", ""),
    Vector<UpdatePVPTeamACK>("pvp_teams",
                             [](auto& r) {
                                 r.attack_team = MakeCleared<Team>();
                                 r.defense_team = MakeCleared<Team>();
                                 // The id is set on one team only. If both were fresh, their
                                 // contents would be equal and swapping attack and defense would
                                 // give the same bytes.
                                 r.defense_team->id = 2;
                             },
                             "0A 02 08 00 12 02 08 02"),
    Vector<UpdatePVPUserList>("pvp_players_of_type_zero", "08 00"),
    Vector<UpdatePVPUserListACK>("pvp_players",
                                 [](auto& r) {
                                     // A fresh friend adds no bytes, so the element is just 0A 00.
                                     // The result that follows has tag 18, field 3, and appears
                                     // because it is not zero.
                                     r.friends = {MakeCleared<PBFriend>()};
                                     r.ret = 1;
                                 },
                                 "0A 00 18 01"),
    Vector<UpdatePVPChallengeACK>("challenges_zero", "08 00"),
    Vector<UpdatePVPRefreshACK>("refreshes_zero", "08 00"),
    Vector<AllyPosInfo>("fresh_ally_position", ""),
    Vector<SetAllyIndex>("ally_position", [](auto& r) { r.ally_info = MakeCleared<AllyPosInfo>(); }, "0A 00"),
    Vector<SyncAllyIndex>("ally_positions",
                          [](auto& r) {
                              // Contrast with the row above, where an untouched position is
                              // present but empty and gives 0A 00. With both indexes set the
                              // length is 04.
                              auto info = MakeCleared<AllyPosInfo>();
                              info->team_index = 1;
                              info->ally_index = 2;
                              r.ally_info_list = {info};
                          },
                          "0A 04 08 01 10 02"),

    // Resources, rewards and a player's public data.
    Vector<Resource>("fresh_resources", ""),
    Vector<Resource>("resources",
                     [](auto& r) {
                         // The values 1 to 8 equal the field numbers, so each pair of bytes can be
                         // checked by eye: tag 28 is field 5 and carries 05. A value next to the
                         // wrong tag shows an exchanged field.
                         r.essence = 1;
                         r.essence_update_timestamp = 2;
                         r.energy = 3;
                         r.energy_update_timestamp = 4;
                         r.spirit = 5;
                         r.spirit_update_timestamp = 6;
                         r.stamina = 7;
                         r.stamina_update_timestamp = 8;
                     },
                     "08 01 10 02 18 03 20 04 28 05 30 06 38 07 40 08"),
    Vector<DeltaResource>("negative_changes_keep_their_sign",
                          [](auto& r) {
                              // A negative number is extended to 64 bits before it is written, so
                              // -1 takes ten bytes, nine times FF and then 01. The other three
                              // differ only in the first byte: FE for -2, FD for -3 and FC for -4.
                              r.essence = -1;
                              r.energy = -2;
                              r.spirit = -3;
                              r.stamina = -4;
                              // Field 9, a positive value in a single byte after the long ones.
                              // The timestamps between the changes are unset and leave no tags,
                              // which is why the tags run 08, 18, 28, 38, 48.
                              r.blade_link = 9;
                          },
                          "08 FF FF FF FF FF FF FF FF FF 01 18 FE FF FF FF FF FF FF FF FF 01 "
                          "28 FD FF FF FF FF FF FF FF FF 01 38 FC FF FF FF FF FF FF FF FF 01 48 09"),
    Vector<Reward>("reward_without_field_seven",
                   [](auto& r) {
                       r.essence = 1;
                       r.energy = 2;
                       r.spirit = 3;
                       r.stamina = 4;
                       r.character_id = 5;
                       r.character_num = 6;
                       // The bytes jump from 30 06 to 40 08, field 6 to field 8. Field 7 is not
                       // known to a reward, and a read row below checks that it is kept when sent.
                       r.blade_soul = 8;
                       r.delta_resource = MakeCleared<DeltaResource>();
                       // Only one change is set, so the nested record is 38 05 and is written as
                       // 4A 02 38 05, field 9 with a length of two.
                       r.delta_resource->stamina = 5;
                       r.stamina_update_timestamp = 10;
                       r.cash = 11;
                       r.blade_link = 12;
                   },
                   "08 01 10 02 18 03 20 04 28 05 30 06 40 08 4A 02 38 05 50 0A 58 0B 60 0C"),
    Vector<Bonus>("fresh_bonus", "08 00 10 00"),
    Vector<Bonus>("doubled_bonus", [](auto& r) { r.id = 1; r.type = 2; r.count = 3; r.double_ = true; },
                  "08 01 10 02 18 03 20 01"),
    Vector<AttributeData>("attributes",
                          [](auto& r) {
                              r.cash = 5;
                              // Present but without a change: the record is announced as 32 00.
                              // Left unset, it would write nothing at all.
                              r.delta_resource = MakeCleared<DeltaResource>();
                          },
                          "20 05 32 00"),
    Vector<RoleBase>("player_without_uid_writes_nothing", ""),
    Vector<RoleBase>("empty_uid_is_written", [](auto& r) { r.uid = ""; }, "0A 00"),
    Vector<RoleBase>("empty_name_and_sign_are_not_written", [](auto& r) { r.uid = "u1"; }, "0A 02 75 31"),
    Vector<RoleBase>("player_with_every_field",
                     [](auto& r) {
                         // The uid treats unset and empty as different: unset writes nothing,
                         // while "" is written as 0A 00. Name and sign do not make that
                         // difference, since an empty one is left out. Code that turns an unset
                         // uid into an empty string would therefore change the bytes.
                         r.uid = "u1";
                         r.name = "Bo";
                         r.level = 3;
                         // Text goes out as a length and its characters, so "s" becomes 22 01 73.
                         // Its tag is field 4, after level in field 3, which is why the strings
                         // are not next to each other in the bytes.
                         r.sign = "s";
                         r.captain_id = 4;
                         r.captain_level = 5;
                         r.captain_fighting = 6;
                         // From here the numeric fields run on without a gap: tag 40 is field 8,
                         // 48 is field 9 and 50 is field 10.
                         r.cur_draw = 7;
                         r.verse_level = 8;
                         r.aid_level = 9;
                     },
                     "0A 02 75 31 12 02 42 6F 18 03 22 01 73 28 04 30 05 38 06 40 07 48 08 50 09"),
    Vector<AwardStamina>("ask_stamina_award", ""),
    Vector<AwardStaminaACK>("stamina_award_zeros", "08 00 10 00"),
    Vector<BuyStamina>("buy_stamina", ""),
    Vector<BuyStaminaACK>("stamina_bought_zeros", "08 00 10 00"),
    Vector<ResetUpdateResACK>("fresh_reset", "08 00"),
    Vector<ResetUpdateResACK>("reset", [](auto& r) { r.type = 1; r.timestamp = 2; r.sec = 3; r.tick = 4; },
                              "08 01 10 02 18 03 20 04"),

    // Login, settings and tutorial: required zeros and false are written.
    Vector<FirstLoginACK>("not_the_month_first_login", "08 00"),
    Vector<DailyLoginACK>("daily_activities",
                          [](auto& r) {
                              auto activity = MakeCleared<DailyLoginACK::DailyActivity>();
                              activity->id = 1;
                              // The day is left out when zero but the id is not, as the fresh
                              // activity below shows with 08 00.
                              activity->day = 2;
                              r.activitys = {activity};
                          },
                          "0A 04 08 01 10 02"),
    Vector<DailyLoginACK::DailyActivity>("fresh_daily_activity", "08 00"),
    Vector<ClearDataACK>("stamina_not_bought_is_written", "08 00"),
    Vector<ClearDataACK>("stamina_bought", [](auto& r) { r.stamina_buy = true; }, "08 01"),
    Vector<Setting>("fresh_setting", "08 00"),
    Vector<Setting>("setting", [](auto& r) { r.type = 1; r.param_int = 2; r.param_str = "x"; }, "08 01 10 02 1A 01 78"),
    Vector<GetTutorialOrder>("ask_tutorial_order", ""),
    Vector<GetTutorialOrderACK>("tutorial_order_zero", "08 00"),
    Vector<GetTutorialOrderACK>("negative_tutorial_order", [](auto& r) { r.cur_order = -1; },
                                "08 FF FF FF FF FF FF FF FF FF 01"),
    Vector<SetTutorialOrder>("set_negative_tutorial_order", [](auto& r) { r.cur_order = -3; },
                             "08 FD FF FF FF FF FF FF FF FF 01"),
    Vector<SetTutorialOrderACK>("tutorial_order_set", [](auto& r) { r.cur_order = 4; }, "08 04"),
    Vector<SetTutorialTriggerState>("trigger_state",
                                    [](auto& r) {
                                        // The state travels inside a nested record, so the request
                                        // is 0A 04 and then its two fields. The reply row below
                                        // leaves the record unset and writes nothing.
                                        r.data = MakeCleared<TutorialTriggerState>();
                                        r.data->trigger_id = 1;
                                        r.data->trigger_state = 2;
                                    },
                                    "0A 04 08 01 10 02"),
    Vector<SetTutorialTriggerStateACK>("trigger_state_reply_without_data", ""),

    // Month card and gift bags.
    Vector<MonthCardBuy>("buy_month_card_zero", "08 00"),
    Vector<MonthCardBuyACK>("month_card_bought", "08 00"),
    Vector<MonthCardData>("fresh_month_card", "08 00"),
    Vector<MonthCardData>("month_card", [](auto& r) { r.start_time = 1700000000; r.exist_day = 30; },
                          "08 80 E2 CF AA 06 10 1E"),
    Vector<MonthCardDataACK>("month_card_reply", [](auto& r) { r.month_card = MakeCleared<MonthCardData>(); },
                             "0A 02 08 00"),
    Vector<GiftBag>("fresh_gift_bag", "08 00"),
    Vector<GiftBagACK>("gift_bags",
                       [](auto& r) {
                           // A fresh gift bag still writes its first field, so the element is 0A
                           // 02 08 00. The time after it is field 2, tag 10.
                           r.gift_list = {MakeCleared<GiftBag>()};
                           r.gm_time = 5;
                       },
                       "0A 02 08 00 10 05"),
    Vector<GiftBagGet>("get_gift_bag_zero", "08 00"),
    Vector<GiftBagGetACK>("fresh_gift_bag_reply", "08 00"),
    Vector<GiftBagGetACK>("gift_bag_reply_without_fields_three_and_five",
                          [](auto& r) {
                              // The bytes begin with 08 00 although the row never sets field 1,
                              // because this reply writes it even at zero.
                              r.gift = MakeCleared<GiftBag>();
                              // Field 4, tag 20, directly after the gift in field 2. The item
                              // after it is field 6, tag 32. Numbers 3 and 5 are unknown to this
                              // type, and a read row below sends both.
                              r.curid = 4;
                              r.itemdis = MakeCleared<ItemDis>();
                              r.itemdis->id = 1;
                          },
                          "08 00 12 02 08 00 20 04 32 02 08 01"),
    Vector<GiftGMACK>("gift_gm_zero", "08 00"),

    // GM commands and the test message.
    Vector<GMAddAttribute>("fresh_add_attribute", "08 00 10 00 18 00"),
    Vector<GMAddEvent>("add_events", [](auto& r) { r.id = {1, 2}; }, "08 01 08 02"),
    Vector<GMCardAdd>("add_no_cards", ""),
    Vector<GMCardBagExtend>("extend_by_zero", "08 00"),
    Vector<GMSetCharacterLevel>("fresh_character_level", "08 00 10 00"),
    Vector<GMSetCharacterLevelACK>("character_level_set", ""),
    Vector<GMSetPlayerLevel>("player_level_zero", "08 00"),
    Vector<GMSetPlayerLevelACK>("player_level_set", [](auto& r) { r.level = 30; }, "08 1E"),
    Vector<GMTriggerEvent>("fresh_trigger", "08 00 10 00"),
    Vector<TestMsg>("test", ""),
    Vector<TestMsgACK>("test_reply_zero_is_written", "08 00"),
};
// Takes the whole array, so a row added above is picked up without a change here.
RECORD_CASES(AccountRecords, RecordVectors, ACCOUNT_VECTORS);

// Here the third argument gives the fields expected after reading and the fourth the bytes written
// back. In the first row the unknown 38 05 comes first and goes out last, and 10 00 appears
// because a card writes its id even when none was sent. KeepsUnknown also checks the raw bytes
// held aside; an empty string there means that every byte read belonged to a known field.
const RecordCase ACCOUNT_READS[] = {
    // Numbers the schema leaves out are kept and written after the known fields.
    Read<CardData>("card_field_seven", "38 05 08 01", [](auto& r) { r.sid = 1; }, "08 01 10 00 38 05")
        .KeepsUnknown("38 05"),
    Read<Reward>("reward_field_seven", "38 05 58 01", [](auto& r) { r.cash = 1; }, "58 01 38 05").KeepsUnknown("38 05"),
    Read<CardParam>("card_parameter_fields_six_to_nine", "30 01 38 02 42 01 61 48 03 08 02",
                    [](auto& r) { r.level = 2; }, "08 02 30 01 38 02 42 01 61 48 03")
        .KeepsUnknown("30 01 38 02 42 01 61 48 03"),
    Read<ItemData::Param>("item_parameter_fields_three_and_four", "18 01 20 02", [](auto&) {},
                          "08 00 10 00 18 01 20 02").KeepsUnknown("18 01 20 02"),
    Read<XinfaItem::XinfaItemAttr>("xinfa_attribute_field_five", "28 05 40 01", [](auto& r) { r.using_ = true; },
                                   "08 00 40 01 28 05")
        .KeepsUnknown("28 05"),
    Read<GiftBagGetACK>("gift_bag_reply_fields_three_and_five", "18 01 2A 00", [](auto&) {},
                        "08 00 18 01 2A 00").KeepsUnknown("18 01 2A 00"),
    Read<SetAttackTeam>("attack_team_field_one", "08 05 10 07", [](auto& r) { r.sids = {7}; },
                        "10 07 08 05").KeepsUnknown("08 05"),
    Read<SetDefenseTeam>("defense_team_field_one", "0A 01 61 10 07", [](auto& r) { r.sids = {7}; },
                         "10 07 0A 01 61").KeepsUnknown("0A 01 61"),
    // The ten records without fields keep whatever they are sent.
    KeepsEverything<SoulExchangeData>("soul_exchange_request"),
    KeepsEverything<GroupDataAll>("all_groups_request"),
    KeepsEverything<XinfaBag>("xinfa_bag_request"),
    KeepsEverything<TeamBaseInfo>("teams_request"),
    KeepsEverything<UpdatePVPTeam>("pvp_teams_request"),
    KeepsEverything<AwardStamina>("stamina_award_request"),
    KeepsEverything<BuyStamina>("buy_stamina_request"),
    KeepsEverything<GetTutorialOrder>("tutorial_order_request"),
    KeepsEverything<GMSetCharacterLevelACK>("character_level_reply"),
    KeepsEverything<TestMsg>("test_request"),
    // Names that differ in one letter's case are two records: the same bytes are a list in one
    // and unknown data in the other.
    Read<XinFaBag>("xinfa_entries_in_the_capital_f_bag", "0A 02 08 01",
                   [](auto& r) {
                       r.xinfas = {MakeCleared<XinFaData>()};
                       // The element is changed after it was placed in the list, which works
                       // because the list holds a pointer to it. The input gives this bag an
                       // entry, whereas the row after it reads the same four bytes into a request
                       // that has no fields.
                       r.xinfas[0]->sid = 1;
                   }, "0A 02 08 01").KeepsUnknown(""),
    Read<XinfaBag>("the_same_bytes_in_the_request", "0A 02 08 01", [](auto&) {}, "0A 02 08 01")
        .KeepsUnknown("0A 02 08 01"),
    Read<RoleBase>("absent_uid_stays_null", "18 03", [](auto& r) { r.level = 3; }, "18 03").KeepsUnknown(""),
    Read<GroupData::GroupTeam>("packed_skins_and_draws", "12 01 03 1A 02 04 05",
                               [](auto& r) {
                                   // The input uses the packed form, 12 01 03 for the skins and 1A
                                   // 02 04 05 for the draws. On writing, each element gets its own
                                   // tag again, and the three fields written even at zero are
                                   // added, which makes the result longer than the input.
                                   r.skins = {3};
                                   r.draws = {4, 5};
                               }, "08 00 10 03 18 04 18 05 20 00 28 00").KeepsUnknown(""),
};
RECORD_CASES(AccountRecords, RecordReads, ACCOUNT_READS);

// A list element has to point to a record. A null one cannot be written as an empty element, since
// a reader would then see a skill that was never there, so writing must fail with NullReference.
const RecordCase ACCOUNT_WRITE_FAILURES[] = {
    WriteFails<CardParam>("null_skill", [](auto& r) { r.skills = {nullptr}; }, WireErrorCode::NullReference),
};
RECORD_CASES(AccountRecords, RecordWriteFailures, ACCOUNT_WRITE_FAILURES);

// A flag may be only 0 or 1. A uid is text, so a varint under its tag has the wrong wire type. In
// the last row the fifth byte, 10, stands for 16 * 2^28, which makes 4294967296, one more than 32
// bits can hold; the reader must refuse it and not cut it down to zero.
const RecordCase ACCOUNT_READ_FAILURES[] = {
    ReadFails<ClearDataACK>("flag_of_two", "08 02", WireErrorCode::InvalidBoolean),
    ReadFails<RoleBase>("uid_as_a_number", "08 01", WireErrorCode::WrongWireType),
    ReadFails<DeltaResource>("timestamp_beyond_32_bits", "10 80 80 80 80 10", WireErrorCode::Overflow),
};
RECORD_CASES(AccountRecords, RecordReadFailures, ACCOUNT_READ_FAILURES);

}  // namespace account_records
}  // namespace recordcases
