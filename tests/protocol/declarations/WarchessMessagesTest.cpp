// The declarations of this family against the protocol schema: field numbers, members,
// kinds, marks and initial values, and the number of fields.

#include <gtest/gtest.h>

#include "protocol/messages/WarchessMessages.h"
#include "protocol/RecordDeclarationCheck.h"

using namespace tvrprotocol;
using protocoltest::ExpectDeclared;
using protocoltest::FieldIs;

namespace {

// Pins the warchess records to the protocol schema, so that a changed number, member, type, mark
// or starting value shows up as a named failure. Each block default-constructs one record,
// compares the size of its Fields list, and then checks every field twice, once through FieldIs
// and once by reading the fresh object. Board pieces come first, then the begin and reconnect
// records, the action records with their ACK counterparts, and last WarchessMsg with its nested
// types. Most ACK records only hold a pointer to a WarchessMsg, so that type carries the bulk of
// the data. The blocks share no state.
TEST(RecordDeclarations, WarchessMessages) {
    {
        // The braces give each block its own scope, which is what lets the name fresh stand for a
        // different record type every time. Being const, the object can only be read, so the
        // values compared are those left by default construction.
        const WarchessCrad fresh;
        // Thirteen entries means positions 0 to 12, and the last pair of this block uses position
        // 12 with number 13. A field inserted in the middle moves every later position up by one,
        // so the second argument of all later rows changes even where their schema numbers stay
        // the same.
        ExpectDeclared(WarchessCrad::Fields::kCount == 13, "WarchessCrad", "field count");
        // Writing the member as &WarchessCrad::uid ties this row to the class itself: if uid is
        // renamed or removed, the build breaks here. The text label is an ordinary string with no
        // such tie and has to be edited by hand along with the member.
        ExpectDeclared(FieldIs<WarchessCrad, 0, 1, &WarchessCrad::uid, uint32_t, Plain>(), "WarchessCrad.uid", "number, member, kind or mark");
        // Comparing with 0 says nothing about the width, since the same line would pass for a
        // uint64_t or a signed member. The exact type is stated only in the FieldIs row, which is
        // why a field needs both checks.
        ExpectDeclared(fresh.uid == 0, "WarchessCrad.uid", "initial value");
        ExpectDeclared(FieldIs<WarchessCrad, 1, 2, &WarchessCrad::pos, uint32_t, Plain>(), "WarchessCrad.pos", "number, member, kind or mark");
        ExpectDeclared(fresh.pos == 0, "WarchessCrad.pos", "initial value");
        // tempid has number 3 here but number 5 in WarchessMonster, where number 3 belongs to
        // z_tempid. Rows for the two records look alike, yet they cannot be copied from one to the
        // other unchanged.
        ExpectDeclared(FieldIs<WarchessCrad, 2, 3, &WarchessCrad::tempid, uint32_t, Plain>(), "WarchessCrad.tempid", "number, member, kind or mark");
        ExpectDeclared(fresh.tempid == 0, "WarchessCrad.tempid", "initial value");
        // hp, skill_cd and maxhp have the numbers 4, 6 and 7 both here and in WarchessMonster.
        // Number 5 differs between the two: it is ap in this record and tempid in that one.
        ExpectDeclared(FieldIs<WarchessCrad, 3, 4, &WarchessCrad::hp, uint32_t, Plain>(), "WarchessCrad.hp", "number, member, kind or mark");
        ExpectDeclared(fresh.hp == 0, "WarchessCrad.hp", "initial value");
        ExpectDeclared(FieldIs<WarchessCrad, 4, 5, &WarchessCrad::ap, uint32_t, Plain>(), "WarchessCrad.ap", "number, member, kind or mark");
        ExpectDeclared(fresh.ap == 0, "WarchessCrad.ap", "initial value");
        ExpectDeclared(FieldIs<WarchessCrad, 5, 6, &WarchessCrad::skill_cd, uint32_t, Plain>(), "WarchessCrad.skill_cd", "number, member, kind or mark");
        ExpectDeclared(fresh.skill_cd == 0, "WarchessCrad.skill_cd", "initial value");
        ExpectDeclared(FieldIs<WarchessCrad, 6, 7, &WarchessCrad::maxhp, uint32_t, Plain>(), "WarchessCrad.maxhp", "number, member, kind or mark");
        ExpectDeclared(fresh.maxhp == 0, "WarchessCrad.maxhp", "initial value");
        ExpectDeclared(FieldIs<WarchessCrad, 7, 8, &WarchessCrad::level, uint32_t, Plain>(), "WarchessCrad.level", "number, member, kind or mark");
        ExpectDeclared(fresh.level == 0, "WarchessCrad.level", "initial value");
        ExpectDeclared(FieldIs<WarchessCrad, 8, 9, &WarchessCrad::birth_pos, uint32_t, Plain>(), "WarchessCrad.birth_pos", "number, member, kind or mark");
        ExpectDeclared(fresh.birth_pos == 0, "WarchessCrad.birth_pos", "initial value");
        // The element type is nested in WarchessCrad and has its own block below. This row checks
        // only that the list holds that type, so a change inside SkillLevel shows up there and not
        // here.
        ExpectDeclared(FieldIs<WarchessCrad, 9, 10, &WarchessCrad::skill_level_list, std::vector<std::shared_ptr<WarchessCrad::SkillLevel>>, Plain>(), "WarchessCrad.skill_level_list", "number, member, kind or mark");
        ExpectDeclared(fresh.skill_level_list.empty(), "WarchessCrad.skill_level_list", "initial value");
        // buff_data_list has number 11 here, 8 in WarchessMonster, and 4 in WarchessSpecial,
        // WarchessNPC and WarchessPoint. The element type is the same in all five, so only the
        // position and number tell the rows apart.
        ExpectDeclared(FieldIs<WarchessCrad, 10, 11, &WarchessCrad::buff_data_list, std::vector<std::shared_ptr<WarchessBuffData>>, Plain>(), "WarchessCrad.buff_data_list", "number, member, kind or mark");
        ExpectDeclared(fresh.buff_data_list.empty(), "WarchessCrad.buff_data_list", "initial value");
        ExpectDeclared(FieldIs<WarchessCrad, 11, 12, &WarchessCrad::ultimate_cd, uint32_t, Plain>(), "WarchessCrad.ultimate_cd", "number, member, kind or mark");
        ExpectDeclared(fresh.ultimate_cd == 0, "WarchessCrad.ultimate_cd", "initial value");
        // The last row has position 12 and number 13, which agrees with the count of 13.
        // WarchessMsg.Effect has a portrait_id too, under number 14.
        ExpectDeclared(FieldIs<WarchessCrad, 12, 13, &WarchessCrad::portrait_id, uint32_t, Plain>(), "WarchessCrad.portrait_id", "number, member, kind or mark");
        ExpectDeclared(fresh.portrait_id == 0, "WarchessCrad.portrait_id", "initial value");
    }
    {
        // Nested types are written with :: in the code and with a dot in the labels, so a failure
        // here is reported under WarchessCrad.SkillLevel. Search for the dotted form when tracing
        // a failure message back to its row.
        const WarchessCrad::SkillLevel fresh;
        ExpectDeclared(WarchessCrad::SkillLevel::Fields::kCount == 2, "WarchessCrad.SkillLevel", "field count");
        // Both fields of this record are uint32_t and both start at 0. If they traded places, the
        // types and starting values would still match, and only the member argument paired with
        // each number would differ.
        ExpectDeclared(FieldIs<WarchessCrad::SkillLevel, 0, 1, &WarchessCrad::SkillLevel::skill_id, uint32_t, Plain>(), "WarchessCrad.SkillLevel.skill_id", "number, member, kind or mark");
        ExpectDeclared(fresh.skill_id == 0, "WarchessCrad.SkillLevel.skill_id", "initial value");
        ExpectDeclared(FieldIs<WarchessCrad::SkillLevel, 1, 2, &WarchessCrad::SkillLevel::skill_level, uint32_t, Plain>(), "WarchessCrad.SkillLevel.skill_level", "number, member, kind or mark");
        ExpectDeclared(fresh.skill_level == 0, "WarchessCrad.SkillLevel.skill_level", "initial value");
    }
    {
        // Five records hold lists of this type: WarchessCrad, WarchessMonster, WarchessSpecial,
        // WarchessNPC and WarchessPoint. A change to its two fields therefore reaches all of them,
        // although their own blocks would go on passing.
        const WarchessBuffData fresh;
        ExpectDeclared(WarchessBuffData::Fields::kCount == 2, "WarchessBuffData", "field count");
        ExpectDeclared(FieldIs<WarchessBuffData, 0, 1, &WarchessBuffData::buff_uid, uint32_t, Plain>(), "WarchessBuffData.buff_uid", "number, member, kind or mark");
        ExpectDeclared(fresh.buff_uid == 0, "WarchessBuffData.buff_uid", "initial value");
        // buff_template_id is kept apart from buff_uid by its number, 2 against 1, and by its
        // member pointer. The type and the starting value are the same for both and could not
        // reveal a mix-up.
        ExpectDeclared(FieldIs<WarchessBuffData, 1, 2, &WarchessBuffData::buff_template_id, uint32_t, Plain>(), "WarchessBuffData.buff_template_id", "number, member, kind or mark");
        ExpectDeclared(fresh.buff_template_id == 0, "WarchessBuffData.buff_template_id", "initial value");
    }
    {
        // Eight entries give positions 0 to 7, with numbers 1 to 8. The record overlaps with
        // WarchessCrad in many member names but is a separate type, so a field added to one has no
        // effect on the count of the other.
        const WarchessMonster fresh;
        ExpectDeclared(WarchessMonster::Fields::kCount == 8, "WarchessMonster", "field count");
        ExpectDeclared(FieldIs<WarchessMonster, 0, 1, &WarchessMonster::uid, uint32_t, Plain>(), "WarchessMonster.uid", "number, member, kind or mark");
        ExpectDeclared(fresh.uid == 0, "WarchessMonster.uid", "initial value");
        ExpectDeclared(FieldIs<WarchessMonster, 1, 2, &WarchessMonster::pos, uint32_t, Plain>(), "WarchessMonster.pos", "number, member, kind or mark");
        ExpectDeclared(fresh.pos == 0, "WarchessMonster.pos", "initial value");
        // This record has both z_tempid, number 3, and tempid, number 5, each a uint32_t starting
        // at 0. They are distinct members, and mixing them up would be visible only through the
        // member argument.
        ExpectDeclared(FieldIs<WarchessMonster, 2, 3, &WarchessMonster::z_tempid, uint32_t, Plain>(), "WarchessMonster.z_tempid", "number, member, kind or mark");
        ExpectDeclared(fresh.z_tempid == 0, "WarchessMonster.z_tempid", "initial value");
        ExpectDeclared(FieldIs<WarchessMonster, 3, 4, &WarchessMonster::hp, uint32_t, Plain>(), "WarchessMonster.hp", "number, member, kind or mark");
        ExpectDeclared(fresh.hp == 0, "WarchessMonster.hp", "initial value");
        ExpectDeclared(FieldIs<WarchessMonster, 4, 5, &WarchessMonster::tempid, uint32_t, Plain>(), "WarchessMonster.tempid", "number, member, kind or mark");
        ExpectDeclared(fresh.tempid == 0, "WarchessMonster.tempid", "initial value");
        ExpectDeclared(FieldIs<WarchessMonster, 5, 6, &WarchessMonster::skill_cd, uint32_t, Plain>(), "WarchessMonster.skill_cd", "number, member, kind or mark");
        ExpectDeclared(fresh.skill_cd == 0, "WarchessMonster.skill_cd", "initial value");
        ExpectDeclared(FieldIs<WarchessMonster, 6, 7, &WarchessMonster::maxhp, uint32_t, Plain>(), "WarchessMonster.maxhp", "number, member, kind or mark");
        ExpectDeclared(fresh.maxhp == 0, "WarchessMonster.maxhp", "initial value");
        // The list holds shared_ptr elements, so copying a monster record copies the pointers and
        // leaves both copies referring to the same WarchessBuffData objects. A change made through
        // one copy is seen through the other.
        ExpectDeclared(FieldIs<WarchessMonster, 7, 8, &WarchessMonster::buff_data_list, std::vector<std::shared_ptr<WarchessBuffData>>, Plain>(), "WarchessMonster.buff_data_list", "number, member, kind or mark");
        ExpectDeclared(fresh.buff_data_list.empty(), "WarchessMonster.buff_data_list", "initial value");
    }
    {
        // WarchessSpecial, WarchessNPC and WarchessPoint declare the same four fields with the
        // same numbers and types. They remain unrelated C++ types, so each has a full block, and a
        // field added to one leaves the other two counts at 4.
        const WarchessSpecial fresh;
        ExpectDeclared(WarchessSpecial::Fields::kCount == 4, "WarchessSpecial", "field count");
        ExpectDeclared(FieldIs<WarchessSpecial, 0, 1, &WarchessSpecial::uid, uint32_t, Plain>(), "WarchessSpecial.uid", "number, member, kind or mark");
        ExpectDeclared(fresh.uid == 0, "WarchessSpecial.uid", "initial value");
        ExpectDeclared(FieldIs<WarchessSpecial, 1, 2, &WarchessSpecial::pos, uint32_t, Plain>(), "WarchessSpecial.pos", "number, member, kind or mark");
        ExpectDeclared(fresh.pos == 0, "WarchessSpecial.pos", "initial value");
        ExpectDeclared(FieldIs<WarchessSpecial, 2, 3, &WarchessSpecial::z_tempid, uint32_t, Plain>(), "WarchessSpecial.z_tempid", "number, member, kind or mark");
        ExpectDeclared(fresh.z_tempid == 0, "WarchessSpecial.z_tempid", "initial value");
        // Number 4 is the buff list here, whereas in WarchessCrad and WarchessMonster number 4 is
        // hp. The same number means different things in different records, because numbering
        // starts again at 1 in each one.
        ExpectDeclared(FieldIs<WarchessSpecial, 3, 4, &WarchessSpecial::buff_data_list, std::vector<std::shared_ptr<WarchessBuffData>>, Plain>(), "WarchessSpecial.buff_data_list", "number, member, kind or mark");
        ExpectDeclared(fresh.buff_data_list.empty(), "WarchessSpecial.buff_data_list", "initial value");
    }
    {
        // Every row here names WarchessNPC both as the record and in the member pointer. When a
        // block is copied from a record of the same shape, a name left behind in either place
        // would check the wrong class, or fail to compile if the two disagree.
        const WarchessNPC fresh;
        ExpectDeclared(WarchessNPC::Fields::kCount == 4, "WarchessNPC", "field count");
        ExpectDeclared(FieldIs<WarchessNPC, 0, 1, &WarchessNPC::uid, uint32_t, Plain>(), "WarchessNPC.uid", "number, member, kind or mark");
        ExpectDeclared(fresh.uid == 0, "WarchessNPC.uid", "initial value");
        ExpectDeclared(FieldIs<WarchessNPC, 1, 2, &WarchessNPC::pos, uint32_t, Plain>(), "WarchessNPC.pos", "number, member, kind or mark");
        ExpectDeclared(fresh.pos == 0, "WarchessNPC.pos", "initial value");
        // The first three fields, uid, pos and z_tempid, have numbers 1 to 3 here just as in
        // WarchessMonster, WarchessSpecial and WarchessPoint. WarchessCrad departs from that at
        // number 3, where it has tempid.
        ExpectDeclared(FieldIs<WarchessNPC, 2, 3, &WarchessNPC::z_tempid, uint32_t, Plain>(), "WarchessNPC.z_tempid", "number, member, kind or mark");
        ExpectDeclared(fresh.z_tempid == 0, "WarchessNPC.z_tempid", "initial value");
        ExpectDeclared(FieldIs<WarchessNPC, 3, 4, &WarchessNPC::buff_data_list, std::vector<std::shared_ptr<WarchessBuffData>>, Plain>(), "WarchessNPC.buff_data_list", "number, member, kind or mark");
        ExpectDeclared(fresh.buff_data_list.empty(), "WarchessNPC.buff_data_list", "initial value");
    }
    {
        // Same shape as the two blocks before it, with positions 0 to 3 and numbers 1 to 4. Code
        // that handles one of these types does not accept another, since a shared_ptr to one does
        // not convert to a shared_ptr to the other.
        const WarchessPoint fresh;
        ExpectDeclared(WarchessPoint::Fields::kCount == 4, "WarchessPoint", "field count");
        ExpectDeclared(FieldIs<WarchessPoint, 0, 1, &WarchessPoint::uid, uint32_t, Plain>(), "WarchessPoint.uid", "number, member, kind or mark");
        ExpectDeclared(fresh.uid == 0, "WarchessPoint.uid", "initial value");
        ExpectDeclared(FieldIs<WarchessPoint, 1, 2, &WarchessPoint::pos, uint32_t, Plain>(), "WarchessPoint.pos", "number, member, kind or mark");
        ExpectDeclared(fresh.pos == 0, "WarchessPoint.pos", "initial value");
        ExpectDeclared(FieldIs<WarchessPoint, 2, 3, &WarchessPoint::z_tempid, uint32_t, Plain>(), "WarchessPoint.z_tempid", "number, member, kind or mark");
        ExpectDeclared(fresh.z_tempid == 0, "WarchessPoint.z_tempid", "initial value");
        ExpectDeclared(FieldIs<WarchessPoint, 3, 4, &WarchessPoint::buff_data_list, std::vector<std::shared_ptr<WarchessBuffData>>, Plain>(), "WarchessPoint.buff_data_list", "number, member, kind or mark");
        ExpectDeclared(fresh.buff_data_list.empty(), "WarchessPoint.buff_data_list", "initial value");
    }
    {
        // This record and WarchessAttackedList both consist of team_list and enemy_list, with
        // equal numbers and types. What keeps them apart is the type name, which the rows for
        // fight_list and attacked_list spell out in WarchessReBeginACK.
        const WarchessFightingList fresh;
        ExpectDeclared(WarchessFightingList::Fields::kCount == 2, "WarchessFightingList", "field count");
        // The elements are plain uint32_t values, not pointers to records. A copy of this list is
        // therefore independent of its source, unlike the shared_ptr lists found in other blocks.
        ExpectDeclared(FieldIs<WarchessFightingList, 0, 1, &WarchessFightingList::team_list, std::vector<uint32_t>, Plain>(), "WarchessFightingList.team_list", "number, member, kind or mark");
        ExpectDeclared(fresh.team_list.empty(), "WarchessFightingList.team_list", "initial value");
        ExpectDeclared(FieldIs<WarchessFightingList, 1, 2, &WarchessFightingList::enemy_list, std::vector<uint32_t>, Plain>(), "WarchessFightingList.enemy_list", "number, member, kind or mark");
        ExpectDeclared(fresh.enemy_list.empty(), "WarchessFightingList.enemy_list", "initial value");
    }
    {
        // The rows repeat those of WarchessFightingList with another class name. Each list has to
        // start empty on its own, so a default given to one record would be noticed only in that
        // record's block.
        const WarchessAttackedList fresh;
        ExpectDeclared(WarchessAttackedList::Fields::kCount == 2, "WarchessAttackedList", "field count");
        ExpectDeclared(FieldIs<WarchessAttackedList, 0, 1, &WarchessAttackedList::team_list, std::vector<uint32_t>, Plain>(), "WarchessAttackedList.team_list", "number, member, kind or mark");
        ExpectDeclared(fresh.team_list.empty(), "WarchessAttackedList.team_list", "initial value");
        ExpectDeclared(FieldIs<WarchessAttackedList, 1, 2, &WarchessAttackedList::enemy_list, std::vector<uint32_t>, Plain>(), "WarchessAttackedList.enemy_list", "number, member, kind or mark");
        ExpectDeclared(fresh.enemy_list.empty(), "WarchessAttackedList.enemy_list", "initial value");
    }
    {
        const WarchessBegin fresh;
        ExpectDeclared(WarchessBegin::Fields::kCount == 2, "WarchessBegin", "field count");
        ExpectDeclared(FieldIs<WarchessBegin, 0, 1, &WarchessBegin::warchess_id, uint32_t, Plain>(), "WarchessBegin.warchess_id", "number, member, kind or mark");
        ExpectDeclared(fresh.warchess_id == 0, "WarchessBegin.warchess_id", "initial value");
        // friend_uid is a NullableString, while the fields called uid elsewhere in this test are
        // uint32_t. The similar names do not imply the same type, and a comparison or assignment
        // between them needs a conversion.
        ExpectDeclared(FieldIs<WarchessBegin, 1, 2, &WarchessBegin::friend_uid, NullableString, Plain>(), "WarchessBegin.friend_uid", "number, member, kind or mark");
        ExpectDeclared(fresh.friend_uid == "", "WarchessBegin.friend_uid", "initial value");
    }
    {
        const WarchessBeginACK fresh;
        // Eleven entries, at positions 0 to 10. The first eleven fields of WarchessReBeginACK
        // repeat these with the same numbers, members and types, so a change meant for both
        // records has to be entered in both blocks.
        ExpectDeclared(WarchessBeginACK::Fields::kCount == 11, "WarchessBeginACK", "field count");
        ExpectDeclared(FieldIs<WarchessBeginACK, 0, 1, &WarchessBeginACK::warchess_id, uint32_t, Plain>(), "WarchessBeginACK.warchess_id", "number, member, kind or mark");
        ExpectDeclared(fresh.warchess_id == 0, "WarchessBeginACK.warchess_id", "initial value");
        // self_team and enemy_team are both lists of WarchessCrad, so the type cannot tell them
        // apart. Number 2 with self_team and number 3 with enemy_team is what fixes which list is
        // which.
        ExpectDeclared(FieldIs<WarchessBeginACK, 1, 2, &WarchessBeginACK::self_team, std::vector<std::shared_ptr<WarchessCrad>>, Plain>(), "WarchessBeginACK.self_team", "number, member, kind or mark");
        ExpectDeclared(fresh.self_team.empty(), "WarchessBeginACK.self_team", "initial value");
        ExpectDeclared(FieldIs<WarchessBeginACK, 2, 3, &WarchessBeginACK::enemy_team, std::vector<std::shared_ptr<WarchessCrad>>, Plain>(), "WarchessBeginACK.enemy_team", "number, member, kind or mark");
        ExpectDeclared(fresh.enemy_team.empty(), "WarchessBeginACK.enemy_team", "initial value");
        // Each kind of piece has its own list with its own element type: numbers 4, 5, 6 and 8 are
        // monster, special, npc and point. Number 7, between npc and point, is not a list of
        // pieces but fight_list.
        ExpectDeclared(FieldIs<WarchessBeginACK, 3, 4, &WarchessBeginACK::monster, std::vector<std::shared_ptr<WarchessMonster>>, Plain>(), "WarchessBeginACK.monster", "number, member, kind or mark");
        ExpectDeclared(fresh.monster.empty(), "WarchessBeginACK.monster", "initial value");
        ExpectDeclared(FieldIs<WarchessBeginACK, 4, 5, &WarchessBeginACK::special, std::vector<std::shared_ptr<WarchessSpecial>>, Plain>(), "WarchessBeginACK.special", "number, member, kind or mark");
        ExpectDeclared(fresh.special.empty(), "WarchessBeginACK.special", "initial value");
        ExpectDeclared(FieldIs<WarchessBeginACK, 5, 6, &WarchessBeginACK::npc, std::vector<std::shared_ptr<WarchessNPC>>, Plain>(), "WarchessBeginACK.npc", "number, member, kind or mark");
        ExpectDeclared(fresh.npc.empty(), "WarchessBeginACK.npc", "initial value");
        // This is the only member of the record held through a single shared_ptr; the other
        // non-numeric members are vectors. The difference matters to readers of the record,
        // because a vector can be looped over when empty, while this pointer has to be tested
        // first.
        ExpectDeclared(FieldIs<WarchessBeginACK, 6, 7, &WarchessBeginACK::fight_list, std::shared_ptr<WarchessFightingList>, Plain>(), "WarchessBeginACK.fight_list", "number, member, kind or mark");
        // A fresh record has no WarchessFightingList at all, which is a different state from
        // having one whose two lists are empty. Dereferencing the pointer before it has been set
        // is undefined behaviour.
        ExpectDeclared(fresh.fight_list == nullptr, "WarchessBeginACK.fight_list", "initial value");
        ExpectDeclared(FieldIs<WarchessBeginACK, 7, 8, &WarchessBeginACK::point, std::vector<std::shared_ptr<WarchessPoint>>, Plain>(), "WarchessBeginACK.point", "number, member, kind or mark");
        ExpectDeclared(fresh.point.empty(), "WarchessBeginACK.point", "initial value");
        // step_num and step_add have the numbers 9 and 10, are both uint32_t and both start at 0.
        // As unsigned values they cannot go below zero: subtracting 1 from a fresh one wraps round
        // to 4294967295.
        ExpectDeclared(FieldIs<WarchessBeginACK, 8, 9, &WarchessBeginACK::step_num, uint32_t, Plain>(), "WarchessBeginACK.step_num", "number, member, kind or mark");
        ExpectDeclared(fresh.step_num == 0, "WarchessBeginACK.step_num", "initial value");
        ExpectDeclared(FieldIs<WarchessBeginACK, 9, 10, &WarchessBeginACK::step_add, uint32_t, Plain>(), "WarchessBeginACK.step_add", "number, member, kind or mark");
        ExpectDeclared(fresh.step_add == 0, "WarchessBeginACK.step_add", "initial value");
        // The last position is 10 and the number is 11, in line with the count. mp has number 11
        // in WarchessReBeginACK as well, but number 13 in WarchessMsg.
        ExpectDeclared(FieldIs<WarchessBeginACK, 10, 11, &WarchessBeginACK::mp, uint32_t, Plain>(), "WarchessBeginACK.mp", "number, member, kind or mark");
        ExpectDeclared(fresh.mp == 0, "WarchessBeginACK.mp", "initial value");
    }
    {
        // Positions 0 to 10 repeat WarchessBeginACK, and positions 11 to 16 are six further fields
        // with the numbers 12 to 17. The record is checked in full, because the two types have
        // separate Fields lists and can drift apart.
        const WarchessReBeginACK fresh;
        ExpectDeclared(WarchessReBeginACK::Fields::kCount == 17, "WarchessReBeginACK", "field count");
        ExpectDeclared(FieldIs<WarchessReBeginACK, 0, 1, &WarchessReBeginACK::warchess_id, uint32_t, Plain>(), "WarchessReBeginACK.warchess_id", "number, member, kind or mark");
        ExpectDeclared(fresh.warchess_id == 0, "WarchessReBeginACK.warchess_id", "initial value");
        ExpectDeclared(FieldIs<WarchessReBeginACK, 1, 2, &WarchessReBeginACK::self_team, std::vector<std::shared_ptr<WarchessCrad>>, Plain>(), "WarchessReBeginACK.self_team", "number, member, kind or mark");
        ExpectDeclared(fresh.self_team.empty(), "WarchessReBeginACK.self_team", "initial value");
        ExpectDeclared(FieldIs<WarchessReBeginACK, 2, 3, &WarchessReBeginACK::enemy_team, std::vector<std::shared_ptr<WarchessCrad>>, Plain>(), "WarchessReBeginACK.enemy_team", "number, member, kind or mark");
        ExpectDeclared(fresh.enemy_team.empty(), "WarchessReBeginACK.enemy_team", "initial value");
        ExpectDeclared(FieldIs<WarchessReBeginACK, 3, 4, &WarchessReBeginACK::monster, std::vector<std::shared_ptr<WarchessMonster>>, Plain>(), "WarchessReBeginACK.monster", "number, member, kind or mark");
        ExpectDeclared(fresh.monster.empty(), "WarchessReBeginACK.monster", "initial value");
        ExpectDeclared(FieldIs<WarchessReBeginACK, 4, 5, &WarchessReBeginACK::special, std::vector<std::shared_ptr<WarchessSpecial>>, Plain>(), "WarchessReBeginACK.special", "number, member, kind or mark");
        ExpectDeclared(fresh.special.empty(), "WarchessReBeginACK.special", "initial value");
        ExpectDeclared(FieldIs<WarchessReBeginACK, 5, 6, &WarchessReBeginACK::npc, std::vector<std::shared_ptr<WarchessNPC>>, Plain>(), "WarchessReBeginACK.npc", "number, member, kind or mark");
        ExpectDeclared(fresh.npc.empty(), "WarchessReBeginACK.npc", "initial value");
        // fight_list and attacked_list are the two single pointers of this record, with numbers 7
        // and 13. Both start as nullptr independently, so finding one of them set says nothing
        // about the other.
        ExpectDeclared(FieldIs<WarchessReBeginACK, 6, 7, &WarchessReBeginACK::fight_list, std::shared_ptr<WarchessFightingList>, Plain>(), "WarchessReBeginACK.fight_list", "number, member, kind or mark");
        ExpectDeclared(fresh.fight_list == nullptr, "WarchessReBeginACK.fight_list", "initial value");
        ExpectDeclared(FieldIs<WarchessReBeginACK, 7, 8, &WarchessReBeginACK::point, std::vector<std::shared_ptr<WarchessPoint>>, Plain>(), "WarchessReBeginACK.point", "number, member, kind or mark");
        ExpectDeclared(fresh.point.empty(), "WarchessReBeginACK.point", "initial value");
        ExpectDeclared(FieldIs<WarchessReBeginACK, 8, 9, &WarchessReBeginACK::step_num, uint32_t, Plain>(), "WarchessReBeginACK.step_num", "number, member, kind or mark");
        ExpectDeclared(fresh.step_num == 0, "WarchessReBeginACK.step_num", "initial value");
        ExpectDeclared(FieldIs<WarchessReBeginACK, 9, 10, &WarchessReBeginACK::step_add, uint32_t, Plain>(), "WarchessReBeginACK.step_add", "number, member, kind or mark");
        ExpectDeclared(fresh.step_add == 0, "WarchessReBeginACK.step_add", "initial value");
        ExpectDeclared(FieldIs<WarchessReBeginACK, 10, 11, &WarchessReBeginACK::mp, uint32_t, Plain>(), "WarchessReBeginACK.mp", "number, member, kind or mark");
        ExpectDeclared(fresh.mp == 0, "WarchessReBeginACK.mp", "initial value");
        // This is the first field that WarchessBeginACK does not have. Were a field added to the
        // common part of both records, this position would move from 11 to 12, and so on for the
        // rows after it.
        ExpectDeclared(FieldIs<WarchessReBeginACK, 11, 12, &WarchessReBeginACK::event_battle_index, uint32_t, Plain>(), "WarchessReBeginACK.event_battle_index", "number, member, kind or mark");
        ExpectDeclared(fresh.event_battle_index == 0, "WarchessReBeginACK.event_battle_index", "initial value");
        // WarchessAttackedList has the same layout as WarchessFightingList, so the pointer type
        // named here is what separates this member from fight_list. Using the other type would
        // still leave the nullptr check below passing.
        ExpectDeclared(FieldIs<WarchessReBeginACK, 12, 13, &WarchessReBeginACK::attacked_list, std::shared_ptr<WarchessAttackedList>, Plain>(), "WarchessReBeginACK.attacked_list", "number, member, kind or mark");
        ExpectDeclared(fresh.attacked_list == nullptr, "WarchessReBeginACK.attacked_list", "initial value");
        // The elements are uint32_t values, as in the two lists inside WarchessFightingList, and
        // not pointers to WarchessCrad as in self_team. Going from a value here to a record takes
        // a lookup.
        ExpectDeclared(FieldIs<WarchessReBeginACK, 13, 14, &WarchessReBeginACK::team_ultimate_list, std::vector<uint32_t>, Plain>(), "WarchessReBeginACK.team_ultimate_list", "number, member, kind or mark");
        ExpectDeclared(fresh.team_ultimate_list.empty(), "WarchessReBeginACK.team_ultimate_list", "initial value");
        // skill_alert has number 15 in this record and number 14 in WarchessMsg, with the same
        // element type. step_limit follows it in both, so its numbers differ by one in the same
        // way, 16 here and 15 there.
        ExpectDeclared(FieldIs<WarchessReBeginACK, 14, 15, &WarchessReBeginACK::skill_alert, std::vector<std::shared_ptr<SkillAlert>>, Plain>(), "WarchessReBeginACK.skill_alert", "number, member, kind or mark");
        ExpectDeclared(fresh.skill_alert.empty(), "WarchessReBeginACK.skill_alert", "initial value");
        // The elements are pointers to StepLimit, so copying the list shares its elements. Moving
        // an entry to the list of the same type in a WarchessMsg needs no conversion, even though
        // the field numbers differ.
        ExpectDeclared(FieldIs<WarchessReBeginACK, 15, 16, &WarchessReBeginACK::step_limit, std::vector<std::shared_ptr<StepLimit>>, Plain>(), "WarchessReBeginACK.step_limit", "number, member, kind or mark");
        ExpectDeclared(fresh.step_limit.empty(), "WarchessReBeginACK.step_limit", "initial value");
        // Position 16 with number 17 closes the list of 17. The starting value 0 is a real
        // uint32_t value, so a field left untouched and one set to 0 look the same when read.
        ExpectDeclared(FieldIs<WarchessReBeginACK, 16, 17, &WarchessReBeginACK::state, uint32_t, Plain>(), "WarchessReBeginACK.state", "number, member, kind or mark");
        ExpectDeclared(fresh.state == 0, "WarchessReBeginACK.state", "initial value");
    }
    {
        // The record has one field, msg_index, with number 1. WarchessMsg has a member of the same
        // name and type under number 16, so the two rows agree in everything but position and
        // number.
        const WarchessRequestReconnection fresh;
        ExpectDeclared(WarchessRequestReconnection::Fields::kCount == 1, "WarchessRequestReconnection", "field count");
        ExpectDeclared(FieldIs<WarchessRequestReconnection, 0, 1, &WarchessRequestReconnection::msg_index, uint32_t, Plain>(), "WarchessRequestReconnection.msg_index", "number, member, kind or mark");
        ExpectDeclared(fresh.msg_index == 0, "WarchessRequestReconnection.msg_index", "initial value");
    }
    {
        const WarchessRequestReconnectionACK fresh;
        ExpectDeclared(WarchessRequestReconnectionACK::Fields::kCount == 1, "WarchessRequestReconnectionACK", "field count");
        // The mark is Required here, not Plain. It is a separate argument from the type, so a bool
        // with the wrong mark would fail this row even though its number, member and type were
        // right. WarchessMsg.WarResult.victory is the other Required field in this test.
        ExpectDeclared(FieldIs<WarchessRequestReconnectionACK, 0, 1, &WarchessRequestReconnectionACK::success, bool, Required>(), "WarchessRequestReconnectionACK.success", "number, member, kind or mark");
        // false is the starting value whatever the mark is, so this line cannot notice a change
        // from Required to Plain. It also means that a fresh record reads as not successful until
        // the field is set.
        ExpectDeclared(fresh.success == false, "WarchessRequestReconnectionACK.success", "initial value");
    }
    {
        const WarchessWarStart fresh;
        // With no fields there is no position to pass to FieldIs, and the count is the whole
        // check. The first field added would get position 0, raise the count to 1 and need its own
        // pair of checks here.
        ExpectDeclared(WarchessWarStart::Fields::kCount == 0, "WarchessWarStart", "field count");
    }
    {
        const WarchessWarStartACK fresh;
        ExpectDeclared(WarchessWarStartACK::Fields::kCount == 1, "WarchessWarStartACK", "field count");
        // The record wraps a WarchessMsg through a shared_ptr, and many ACK records below have
        // exactly this one field with number 1. They are different types all the same, so each one
        // needs its own row.
        ExpectDeclared(FieldIs<WarchessWarStartACK, 0, 1, &WarchessWarStartACK::msg, std::shared_ptr<WarchessMsg>, Plain>(), "WarchessWarStartACK.msg", "number, member, kind or mark");
        // A null msg and a WarchessMsg with nothing in it are different states. A
        // default-constructed record is in the first, so the pointer has to be tested before any
        // of the lists in the message are read.
        ExpectDeclared(fresh.msg == nullptr, "WarchessWarStartACK.msg", "initial value");
    }
    {
        // It has the same single msg field as the ACK records, although the name does not end in
        // ACK. Its declaration can be compared in the same way, with number 1 and a pointer that
        // starts as nullptr.
        const WarchessTimelySyncMsg fresh;
        ExpectDeclared(WarchessTimelySyncMsg::Fields::kCount == 1, "WarchessTimelySyncMsg", "field count");
        ExpectDeclared(FieldIs<WarchessTimelySyncMsg, 0, 1, &WarchessTimelySyncMsg::msg, std::shared_ptr<WarchessMsg>, Plain>(), "WarchessTimelySyncMsg.msg", "number, member, kind or mark");
        ExpectDeclared(fresh.msg == nullptr, "WarchessTimelySyncMsg.msg", "initial value");
    }
    {
        // Constructing the object still serves a purpose with no members to read: it shows that
        // the type can be default-constructed as a const object. The count of 0 then fails as soon
        // as a field is declared.
        const WarchessSelfPrepare fresh;
        ExpectDeclared(WarchessSelfPrepare::Fields::kCount == 0, "WarchessSelfPrepare", "field count");
    }
    {
        const WarchessSelfPrepareACK fresh;
        ExpectDeclared(WarchessSelfPrepareACK::Fields::kCount == 1, "WarchessSelfPrepareACK", "field count");
        // Position 0 pairs with number 1, as in each of the records that only wrap a message. The
        // type argument names shared_ptr<WarchessMsg> in full, so a raw pointer or a message held
        // by value would not match.
        ExpectDeclared(FieldIs<WarchessSelfPrepareACK, 0, 1, &WarchessSelfPrepareACK::msg, std::shared_ptr<WarchessMsg>, Plain>(), "WarchessSelfPrepareACK.msg", "number, member, kind or mark");
        ExpectDeclared(fresh.msg == nullptr, "WarchessSelfPrepareACK.msg", "initial value");
    }
    {
        // This type name begins with Warches, with one s, while most names in the test begin with
        // Warchess. The class name and the label both use this spelling, so a text search for
        // Warchess does not find the block.
        const WarchesSelfMovePrepare fresh;
        ExpectDeclared(WarchesSelfMovePrepare::Fields::kCount == 1, "WarchesSelfMovePrepare", "field count");
        ExpectDeclared(FieldIs<WarchesSelfMovePrepare, 0, 1, &WarchesSelfMovePrepare::uid, uint32_t, Plain>(), "WarchesSelfMovePrepare.uid", "number, member, kind or mark");
        ExpectDeclared(fresh.uid == 0, "WarchesSelfMovePrepare.uid", "initial value");
    }
    {
        // The ACK record shares the one-s spelling of WarchesSelfMovePrepare. That is not so for
        // the next pair, where WarchesSelfMove stands beside WarchessSelfMoveACK, so the name of
        // one cannot be formed from the other just by adding ACK.
        const WarchesSelfMovePrepareACK fresh;
        ExpectDeclared(WarchesSelfMovePrepareACK::Fields::kCount == 1, "WarchesSelfMovePrepareACK", "field count");
        ExpectDeclared(FieldIs<WarchesSelfMovePrepareACK, 0, 1, &WarchesSelfMovePrepareACK::msg, std::shared_ptr<WarchessMsg>, Plain>(), "WarchesSelfMovePrepareACK.msg", "number, member, kind or mark");
        ExpectDeclared(fresh.msg == nullptr, "WarchesSelfMovePrepareACK.msg", "initial value");
    }
    {
        // Four fields are declared here, against the single uid of WarchessEnemyMove. The self and
        // enemy records are not mirror images, and a field in one should not be assumed to exist
        // in the other.
        const WarchesSelfMove fresh;
        ExpectDeclared(WarchesSelfMove::Fields::kCount == 4, "WarchesSelfMove", "field count");
        ExpectDeclared(FieldIs<WarchesSelfMove, 0, 1, &WarchesSelfMove::uid, uint32_t, Plain>(), "WarchesSelfMove.uid", "number, member, kind or mark");
        ExpectDeclared(fresh.uid == 0, "WarchesSelfMove.uid", "initial value");
        // pos_list holds uint32_t positions in order and has number 2 here. WarchessMsg.Move has a
        // member of the same name and type under number 4, so a row copied between the two needs a
        // new position and number.
        ExpectDeclared(FieldIs<WarchesSelfMove, 1, 2, &WarchesSelfMove::pos_list, std::vector<uint32_t>, Plain>(), "WarchesSelfMove.pos_list", "number, member, kind or mark");
        ExpectDeclared(fresh.pos_list.empty(), "WarchesSelfMove.pos_list", "initial value");
        // index is the third field of this record, with number 3. In the nested WarchessMsg types
        // that have an index, it comes first with number 1.
        ExpectDeclared(FieldIs<WarchesSelfMove, 2, 3, &WarchesSelfMove::index, uint32_t, Plain>(), "WarchesSelfMove.index", "number, member, kind or mark");
        ExpectDeclared(fresh.index == 0, "WarchesSelfMove.index", "initial value");
        // is_auto has the Plain mark, unlike the Required bool in WarchessRequestReconnectionACK.
        // Both start as false, so only the mark argument of this row records the difference.
        ExpectDeclared(FieldIs<WarchesSelfMove, 3, 4, &WarchesSelfMove::is_auto, bool, Plain>(), "WarchesSelfMove.is_auto", "number, member, kind or mark");
        ExpectDeclared(fresh.is_auto == false, "WarchesSelfMove.is_auto", "initial value");
    }
    {
        // The name is spelled with two s, while the WarchesSelfMove record above has one. Both
        // spellings have to be kept exactly, since they are class names and a corrected one would
        // not compile.
        const WarchessSelfMoveACK fresh;
        ExpectDeclared(WarchessSelfMoveACK::Fields::kCount == 1, "WarchessSelfMoveACK", "field count");
        ExpectDeclared(FieldIs<WarchessSelfMoveACK, 0, 1, &WarchessSelfMoveACK::msg, std::shared_ptr<WarchessMsg>, Plain>(), "WarchessSelfMoveACK.msg", "number, member, kind or mark");
        ExpectDeclared(fresh.msg == nullptr, "WarchessSelfMoveACK.msg", "initial value");
    }
    {
        const WarchessSelfStandby fresh;
        ExpectDeclared(WarchessSelfStandby::Fields::kCount == 1, "WarchessSelfStandby", "field count");
        // uid is the whole content of this record, as it is for several of the action records
        // below. A fresh one holds 0, which cannot be told from a uid that was set to 0.
        ExpectDeclared(FieldIs<WarchessSelfStandby, 0, 1, &WarchessSelfStandby::uid, uint32_t, Plain>(), "WarchessSelfStandby.uid", "number, member, kind or mark");
        ExpectDeclared(fresh.uid == 0, "WarchessSelfStandby.uid", "initial value");
    }
    {
        const WarchessSelfStandbyACK fresh;
        ExpectDeclared(WarchessSelfStandbyACK::Fields::kCount == 1, "WarchessSelfStandbyACK", "field count");
        // This row has the same arguments as the other single-msg records apart from the class. If
        // the member pointer kept the name of a neighbouring class, it would have another type,
        // because a pointer to member includes the class it belongs to.
        ExpectDeclared(FieldIs<WarchessSelfStandbyACK, 0, 1, &WarchessSelfStandbyACK::msg, std::shared_ptr<WarchessMsg>, Plain>(), "WarchessSelfStandbyACK.msg", "number, member, kind or mark");
        ExpectDeclared(fresh.msg == nullptr, "WarchessSelfStandbyACK.msg", "initial value");
    }
    {
        // WarchessSelfPrepare and WarchessEnemyPrepare are both empty records. They stay separate
        // types with separate counts, so giving one of them a field would leave the block of the
        // other passing at 0.
        const WarchessEnemyPrepare fresh;
        ExpectDeclared(WarchessEnemyPrepare::Fields::kCount == 0, "WarchessEnemyPrepare", "field count");
    }
    {
        const WarchessEnemyPrepareACK fresh;
        ExpectDeclared(WarchessEnemyPrepareACK::Fields::kCount == 1, "WarchessEnemyPrepareACK", "field count");
        // Copying an ACK record copies this shared_ptr, not the message. Both copies then keep the
        // same WarchessMsg alive, and it is destroyed when the last pointer to it goes away.
        ExpectDeclared(FieldIs<WarchessEnemyPrepareACK, 0, 1, &WarchessEnemyPrepareACK::msg, std::shared_ptr<WarchessMsg>, Plain>(), "WarchessEnemyPrepareACK.msg", "number, member, kind or mark");
        ExpectDeclared(fresh.msg == nullptr, "WarchessEnemyPrepareACK.msg", "initial value");
    }
    {
        // The one-s spelling is used here and in WarchesEnemyMovePrepareACK, while
        // WarchessEnemyMove and its ACK have two. The three-step naming that might be expected
        // from the self records therefore does not carry over letter for letter.
        const WarchesEnemyMovePrepare fresh;
        ExpectDeclared(WarchesEnemyMovePrepare::Fields::kCount == 1, "WarchesEnemyMovePrepare", "field count");
        ExpectDeclared(FieldIs<WarchesEnemyMovePrepare, 0, 1, &WarchesEnemyMovePrepare::uid, uint32_t, Plain>(), "WarchesEnemyMovePrepare.uid", "number, member, kind or mark");
        ExpectDeclared(fresh.uid == 0, "WarchesEnemyMovePrepare.uid", "initial value");
    }
    {
        const WarchesEnemyMovePrepareACK fresh;
        ExpectDeclared(WarchesEnemyMovePrepareACK::Fields::kCount == 1, "WarchesEnemyMovePrepareACK", "field count");
        // The label and the class name have to agree in their spelling with one s. The compiler
        // checks only the class name; a label typed differently would still build and would report
        // a failure under a name that matches no type.
        ExpectDeclared(FieldIs<WarchesEnemyMovePrepareACK, 0, 1, &WarchesEnemyMovePrepareACK::msg, std::shared_ptr<WarchessMsg>, Plain>(), "WarchesEnemyMovePrepareACK.msg", "number, member, kind or mark");
        ExpectDeclared(fresh.msg == nullptr, "WarchesEnemyMovePrepareACK.msg", "initial value");
    }
    {
        // Only uid is declared, with number 1. WarchesSelfMove has uid under the same number and
        // adds pos_list, index and is_auto as numbers 2 to 4.
        const WarchessEnemyMove fresh;
        ExpectDeclared(WarchessEnemyMove::Fields::kCount == 1, "WarchessEnemyMove", "field count");
        ExpectDeclared(FieldIs<WarchessEnemyMove, 0, 1, &WarchessEnemyMove::uid, uint32_t, Plain>(), "WarchessEnemyMove.uid", "number, member, kind or mark");
        ExpectDeclared(fresh.uid == 0, "WarchessEnemyMove.uid", "initial value");
    }
    {
        const WarchessEnemyMoveACK fresh;
        ExpectDeclared(WarchessEnemyMoveACK::Fields::kCount == 1, "WarchessEnemyMoveACK", "field count");
        // The ACK for a self move has the same single field, so the two differ only by class. The
        // path actually moved is not a field at this level; the WarchessMsg behind the pointer has
        // a move list whose entries hold a pos_list.
        ExpectDeclared(FieldIs<WarchessEnemyMoveACK, 0, 1, &WarchessEnemyMoveACK::msg, std::shared_ptr<WarchessMsg>, Plain>(), "WarchessEnemyMoveACK.msg", "number, member, kind or mark");
        ExpectDeclared(fresh.msg == nullptr, "WarchessEnemyMoveACK.msg", "initial value");
    }
    {
        // WarchessSelfAttack and WarchessEnemyAttack both declare only uid. Neither has a member
        // for a target, so a single uint32_t is all that either of them can hold.
        const WarchessSelfAttack fresh;
        ExpectDeclared(WarchessSelfAttack::Fields::kCount == 1, "WarchessSelfAttack", "field count");
        ExpectDeclared(FieldIs<WarchessSelfAttack, 0, 1, &WarchessSelfAttack::uid, uint32_t, Plain>(), "WarchessSelfAttack.uid", "number, member, kind or mark");
        ExpectDeclared(fresh.uid == 0, "WarchessSelfAttack.uid", "initial value");
    }
    {
        const WarchessSelfAttackACK fresh;
        ExpectDeclared(WarchessSelfAttackACK::Fields::kCount == 1, "WarchessSelfAttackACK", "field count");
        ExpectDeclared(FieldIs<WarchessSelfAttackACK, 0, 1, &WarchessSelfAttackACK::msg, std::shared_ptr<WarchessMsg>, Plain>(), "WarchessSelfAttackACK.msg", "number, member, kind or mark");
        // The check is on the pointer itself, so it would fail for a record whose constructor
        // already created an empty message. A reader cannot count on msg being there without
        // testing it.
        ExpectDeclared(fresh.msg == nullptr, "WarchessSelfAttackACK.msg", "initial value");
    }
    {
        // Four fields with numbers 1 to 4, against one in WarchessEnemyUseSkill. All four are
        // uint32_t starting at 0, so the order is held in place by nothing but the numbers and
        // member pointers in the rows.
        const WarchessSelfUseSkill fresh;
        ExpectDeclared(WarchessSelfUseSkill::Fields::kCount == 4, "WarchessSelfUseSkill", "field count");
        ExpectDeclared(FieldIs<WarchessSelfUseSkill, 0, 1, &WarchessSelfUseSkill::uid, uint32_t, Plain>(), "WarchessSelfUseSkill.uid", "number, member, kind or mark");
        ExpectDeclared(fresh.uid == 0, "WarchessSelfUseSkill.uid", "initial value");
        // skillid has number 2 here but number 3 in WarchessMsg.UseSkill, WarchessMsg.Effect and
        // WarchessMsg.Dead, where index takes number 1 and pushes the rest along by one.
        ExpectDeclared(FieldIs<WarchessSelfUseSkill, 1, 2, &WarchessSelfUseSkill::skillid, uint32_t, Plain>(), "WarchessSelfUseSkill.skillid", "number, member, kind or mark");
        ExpectDeclared(fresh.skillid == 0, "WarchessSelfUseSkill.skillid", "initial value");
        ExpectDeclared(FieldIs<WarchessSelfUseSkill, 2, 3, &WarchessSelfUseSkill::pos, uint32_t, Plain>(), "WarchessSelfUseSkill.pos", "number, member, kind or mark");
        ExpectDeclared(fresh.pos == 0, "WarchessSelfUseSkill.pos", "initial value");
        // pos and target_pos are separate members with numbers 3 and 4, both uint32_t. Swapping
        // their numbers would keep every type and starting value intact, and the member argument
        // is what would no longer match.
        ExpectDeclared(FieldIs<WarchessSelfUseSkill, 3, 4, &WarchessSelfUseSkill::target_pos, uint32_t, Plain>(), "WarchessSelfUseSkill.target_pos", "number, member, kind or mark");
        ExpectDeclared(fresh.target_pos == 0, "WarchessSelfUseSkill.target_pos", "initial value");
    }
    {
        // The skill data is not repeated in this record. It is reached through msg, whose useskill
        // list holds WarchessMsg.UseSkill entries with the nested effect data.
        const WarchessSelfUseSkillACK fresh;
        ExpectDeclared(WarchessSelfUseSkillACK::Fields::kCount == 1, "WarchessSelfUseSkillACK", "field count");
        ExpectDeclared(FieldIs<WarchessSelfUseSkillACK, 0, 1, &WarchessSelfUseSkillACK::msg, std::shared_ptr<WarchessMsg>, Plain>(), "WarchessSelfUseSkillACK.msg", "number, member, kind or mark");
        ExpectDeclared(fresh.msg == nullptr, "WarchessSelfUseSkillACK.msg", "initial value");
    }
    {
        // The block has the same content as the one for WarchessSelfAttack under another class
        // name. Keeping them apart means that a field added to one side changes one count only.
        const WarchessEnemyAttack fresh;
        ExpectDeclared(WarchessEnemyAttack::Fields::kCount == 1, "WarchessEnemyAttack", "field count");
        ExpectDeclared(FieldIs<WarchessEnemyAttack, 0, 1, &WarchessEnemyAttack::uid, uint32_t, Plain>(), "WarchessEnemyAttack.uid", "number, member, kind or mark");
        ExpectDeclared(fresh.uid == 0, "WarchessEnemyAttack.uid", "initial value");
    }
    {
        const WarchessEnemyAttackACK fresh;
        ExpectDeclared(WarchessEnemyAttackACK::Fields::kCount == 1, "WarchessEnemyAttackACK", "field count");
        // The second and third arguments, 0 and 1, are different things: the place in the Fields
        // list and the schema number. They are easy to take for a range here, and
        // WarchessMsg.UseSkill further down shows them drifting apart.
        ExpectDeclared(FieldIs<WarchessEnemyAttackACK, 0, 1, &WarchessEnemyAttackACK::msg, std::shared_ptr<WarchessMsg>, Plain>(), "WarchessEnemyAttackACK.msg", "number, member, kind or mark");
        ExpectDeclared(fresh.msg == nullptr, "WarchessEnemyAttackACK.msg", "initial value");
    }
    {
        // Only uid is present, where WarchessSelfUseSkill also has skillid, pos and target_pos.
        // Code written for both records can rely on number 1 alone.
        const WarchessEnemyUseSkill fresh;
        ExpectDeclared(WarchessEnemyUseSkill::Fields::kCount == 1, "WarchessEnemyUseSkill", "field count");
        ExpectDeclared(FieldIs<WarchessEnemyUseSkill, 0, 1, &WarchessEnemyUseSkill::uid, uint32_t, Plain>(), "WarchessEnemyUseSkill.uid", "number, member, kind or mark");
        ExpectDeclared(fresh.uid == 0, "WarchessEnemyUseSkill.uid", "initial value");
    }
    {
        const WarchessEnemyUseSkillACK fresh;
        ExpectDeclared(WarchessEnemyUseSkillACK::Fields::kCount == 1, "WarchessEnemyUseSkillACK", "field count");
        ExpectDeclared(FieldIs<WarchessEnemyUseSkillACK, 0, 1, &WarchessEnemyUseSkillACK::msg, std::shared_ptr<WarchessMsg>, Plain>(), "WarchessEnemyUseSkillACK.msg", "number, member, kind or mark");
        // nullptr is compared with the shared_ptr directly, which asks whether it holds a pointer.
        // No WarchessMsg is created or read by this line, so it stays valid whatever fields the
        // message has.
        ExpectDeclared(fresh.msg == nullptr, "WarchessEnemyUseSkillACK.msg", "initial value");
    }
    {
        // An empty record has no values of its own to carry, so the type is the only information
        // in it. The check on the count keeps that true until a field is added on purpose.
        const WarchessBeginHalo fresh;
        ExpectDeclared(WarchessBeginHalo::Fields::kCount == 0, "WarchessBeginHalo", "field count");
    }
    {
        // WarchessBeginHalo declares nothing and this record declares one field, so the count of 0
        // in one block and 1 in the other has to be kept when the pair is copied for a new record.
        const WarchessBeginHaloACK fresh;
        ExpectDeclared(WarchessBeginHaloACK::Fields::kCount == 1, "WarchessBeginHaloACK", "field count");
        ExpectDeclared(FieldIs<WarchessBeginHaloACK, 0, 1, &WarchessBeginHaloACK::msg, std::shared_ptr<WarchessMsg>, Plain>(), "WarchessBeginHaloACK.msg", "number, member, kind or mark");
        ExpectDeclared(fresh.msg == nullptr, "WarchessBeginHaloACK.msg", "initial value");
    }
    {
        // This record is a different type from SkillAlert, which is the element type of the
        // skill_alert lists in WarchessReBeginACK and WarchessMsg. The similar names should not
        // lead to one being used for the other.
        const WarchessBossSkillAlert fresh;
        ExpectDeclared(WarchessBossSkillAlert::Fields::kCount == 0, "WarchessBossSkillAlert", "field count");
    }
    {
        const WarchessBossSkillAlertACK fresh;
        ExpectDeclared(WarchessBossSkillAlertACK::Fields::kCount == 1, "WarchessBossSkillAlertACK", "field count");
        // Alert entries are not a direct field of this record. They sit one level down, in the
        // skill_alert list of the WarchessMsg that msg points to, so reaching them takes a null
        // test first.
        ExpectDeclared(FieldIs<WarchessBossSkillAlertACK, 0, 1, &WarchessBossSkillAlertACK::msg, std::shared_ptr<WarchessMsg>, Plain>(), "WarchessBossSkillAlertACK.msg", "number, member, kind or mark");
        ExpectDeclared(fresh.msg == nullptr, "WarchessBossSkillAlertACK.msg", "initial value");
    }
    {
        // WarchessBossSkillAlert and WarchessBossUseAlertSkill differ only in the order and choice
        // of words, and both are empty. With no fields to compare, the class name in the count
        // check is the only thing that tells the two blocks apart.
        const WarchessBossUseAlertSkill fresh;
        ExpectDeclared(WarchessBossUseAlertSkill::Fields::kCount == 0, "WarchessBossUseAlertSkill", "field count");
    }
    {
        // This is the last of the records that only wrap a message. A change to how msg is
        // declared across the protocol, such as another number, would have to be entered in each
        // of those blocks, since they share no common row.
        const WarchessBossUseAlertSkillACK fresh;
        ExpectDeclared(WarchessBossUseAlertSkillACK::Fields::kCount == 1, "WarchessBossUseAlertSkillACK", "field count");
        ExpectDeclared(FieldIs<WarchessBossUseAlertSkillACK, 0, 1, &WarchessBossUseAlertSkillACK::msg, std::shared_ptr<WarchessMsg>, Plain>(), "WarchessBossUseAlertSkillACK.msg", "number, member, kind or mark");
        ExpectDeclared(fresh.msg == nullptr, "WarchessBossUseAlertSkillACK.msg", "initial value");
    }
    {
        // This is the message that the msg fields above point to. It has 17 fields: ten lists of
        // nested records at positions 0 to 9, then three numbers, two more lists and two numbers,
        // which takes the positions up to 16.
        const WarchessMsg fresh;
        ExpectDeclared(WarchessMsg::Fields::kCount == 17, "WarchessMsg", "field count");
        // The lists at positions 0 to 9 each hold records of a type nested in WarchessMsg. Entries
        // of different kinds are thus stored in separate vectors, and the relative order of, say,
        // a move and a death is not given by the vectors themselves.
        ExpectDeclared(FieldIs<WarchessMsg, 0, 1, &WarchessMsg::addobj, std::vector<std::shared_ptr<WarchessMsg::AddObj>>, Plain>(), "WarchessMsg.addobj", "number, member, kind or mark");
        ExpectDeclared(fresh.addobj.empty(), "WarchessMsg.addobj", "initial value");
        ExpectDeclared(FieldIs<WarchessMsg, 1, 2, &WarchessMsg::deleteobj, std::vector<std::shared_ptr<WarchessMsg::DeleteObj>>, Plain>(), "WarchessMsg.deleteobj", "number, member, kind or mark");
        ExpectDeclared(fresh.deleteobj.empty(), "WarchessMsg.deleteobj", "initial value");
        // useskill entries lead further down: a UseSkill holds EffectInfo records, each of which
        // holds Effect records, and these in turn hold Attrib records. Only the outermost step is
        // checked in this row.
        ExpectDeclared(FieldIs<WarchessMsg, 2, 3, &WarchessMsg::useskill, std::vector<std::shared_ptr<WarchessMsg::UseSkill>>, Plain>(), "WarchessMsg.useskill", "number, member, kind or mark");
        ExpectDeclared(fresh.useskill.empty(), "WarchessMsg.useskill", "initial value");
        // Effect is used in two places, directly in this list and inside EffectInfo. Code that
        // wants all effects of a message has to look in both, because an entry in one list does
        // not put itself in the other.
        ExpectDeclared(FieldIs<WarchessMsg, 3, 4, &WarchessMsg::effect, std::vector<std::shared_ptr<WarchessMsg::Effect>>, Plain>(), "WarchessMsg.effect", "number, member, kind or mark");
        ExpectDeclared(fresh.effect.empty(), "WarchessMsg.effect", "initial value");
        ExpectDeclared(FieldIs<WarchessMsg, 4, 5, &WarchessMsg::dead, std::vector<std::shared_ptr<WarchessMsg::Dead>>, Plain>(), "WarchessMsg.dead", "number, member, kind or mark");
        ExpectDeclared(fresh.dead.empty(), "WarchessMsg.dead", "initial value");
        ExpectDeclared(FieldIs<WarchessMsg, 5, 6, &WarchessMsg::move, std::vector<std::shared_ptr<WarchessMsg::Move>>, Plain>(), "WarchessMsg.move", "number, member, kind or mark");
        ExpectDeclared(fresh.move.empty(), "WarchessMsg.move", "initial value");
        // The member is called result but its element type is WarResult. It is a list like its
        // neighbours, so a fresh message has no result entry at all, which differs from an entry
        // whose victory is false.
        ExpectDeclared(FieldIs<WarchessMsg, 6, 7, &WarchessMsg::result, std::vector<std::shared_ptr<WarchessMsg::WarResult>>, Plain>(), "WarchessMsg.result", "number, member, kind or mark");
        ExpectDeclared(fresh.result.empty(), "WarchessMsg.result", "initial value");
        ExpectDeclared(FieldIs<WarchessMsg, 7, 8, &WarchessMsg::add_bench, std::vector<std::shared_ptr<WarchessMsg::AddBench>>, Plain>(), "WarchessMsg.add_bench", "number, member, kind or mark");
        ExpectDeclared(fresh.add_bench.empty(), "WarchessMsg.add_bench", "initial value");
        // team_info_list and enemy_info_list share the element type ObjInfo, so their numbers, 9
        // and 10, and their member names are all that separates them. Nothing in ObjInfo says
        // which side an entry belongs to.
        ExpectDeclared(FieldIs<WarchessMsg, 8, 9, &WarchessMsg::team_info_list, std::vector<std::shared_ptr<WarchessMsg::ObjInfo>>, Plain>(), "WarchessMsg.team_info_list", "number, member, kind or mark");
        ExpectDeclared(fresh.team_info_list.empty(), "WarchessMsg.team_info_list", "initial value");
        ExpectDeclared(FieldIs<WarchessMsg, 9, 10, &WarchessMsg::enemy_info_list, std::vector<std::shared_ptr<WarchessMsg::ObjInfo>>, Plain>(), "WarchessMsg.enemy_info_list", "number, member, kind or mark");
        ExpectDeclared(fresh.enemy_info_list.empty(), "WarchessMsg.enemy_info_list", "initial value");
        // index_max has number 11 and belongs to the message, while the nested records that have
        // an index carry it themselves as number 1. Both are uint32_t and start at 0.
        ExpectDeclared(FieldIs<WarchessMsg, 10, 11, &WarchessMsg::index_max, uint32_t, Plain>(), "WarchessMsg.index_max", "number, member, kind or mark");
        ExpectDeclared(fresh.index_max == 0, "WarchessMsg.index_max", "initial value");
        // As an unsigned value, residual_step cannot show a negative remainder. Subtracting more
        // than it holds wraps round: 0 minus 1 gives 4294967295, so a comparison has to come
        // before the subtraction.
        ExpectDeclared(FieldIs<WarchessMsg, 11, 12, &WarchessMsg::residual_step, uint32_t, Plain>(), "WarchessMsg.residual_step", "number, member, kind or mark");
        ExpectDeclared(fresh.residual_step == 0, "WarchessMsg.residual_step", "initial value");
        ExpectDeclared(FieldIs<WarchessMsg, 12, 13, &WarchessMsg::mp, uint32_t, Plain>(), "WarchessMsg.mp", "number, member, kind or mark");
        ExpectDeclared(fresh.mp == 0, "WarchessMsg.mp", "initial value");
        // The element type SkillAlert is not nested in WarchessMsg, unlike those of the first ten
        // lists. WarchessReBeginACK uses the same type for its own skill_alert, there with number
        // 15 instead of 14.
        ExpectDeclared(FieldIs<WarchessMsg, 13, 14, &WarchessMsg::skill_alert, std::vector<std::shared_ptr<SkillAlert>>, Plain>(), "WarchessMsg.skill_alert", "number, member, kind or mark");
        ExpectDeclared(fresh.skill_alert.empty(), "WarchessMsg.skill_alert", "initial value");
        ExpectDeclared(FieldIs<WarchessMsg, 14, 15, &WarchessMsg::step_limit, std::vector<std::shared_ptr<StepLimit>>, Plain>(), "WarchessMsg.step_limit", "number, member, kind or mark");
        ExpectDeclared(fresh.step_limit.empty(), "WarchessMsg.step_limit", "initial value");
        // msg_index is the message's own number field and is not the same as index_max, number 11,
        // or the index in the nested records. WarchessRequestReconnection has a member of this
        // name and type as number 1.
        ExpectDeclared(FieldIs<WarchessMsg, 15, 16, &WarchessMsg::msg_index, uint32_t, Plain>(), "WarchessMsg.msg_index", "number, member, kind or mark");
        ExpectDeclared(fresh.msg_index == 0, "WarchessMsg.msg_index", "initial value");
        // Position 16 and number 17 end the list, so the next field added at the end would take
        // position 17 and the count would become 18. Its schema number is a separate choice and
        // does not have to follow the position.
        ExpectDeclared(FieldIs<WarchessMsg, 16, 17, &WarchessMsg::round_times, uint32_t, Plain>(), "WarchessMsg.round_times", "number, member, kind or mark");
        ExpectDeclared(fresh.round_times == 0, "WarchessMsg.round_times", "initial value");
    }
    {
        const WarchessMsg::AddObj fresh;
        // Eight entries: two numbers followed by six pointers, one for each kind of piece, with
        // the two teams counted separately. WarchessBeginACK keeps the same kinds in vectors,
        // while one AddObj has room for a single object of each.
        ExpectDeclared(WarchessMsg::AddObj::Fields::kCount == 8, "WarchessMsg.AddObj", "field count");
        ExpectDeclared(FieldIs<WarchessMsg::AddObj, 0, 1, &WarchessMsg::AddObj::index, uint32_t, Plain>(), "WarchessMsg.AddObj.index", "number, member, kind or mark");
        ExpectDeclared(fresh.index == 0, "WarchessMsg.AddObj.index", "initial value");
        // type is a plain uint32_t, so the compiler does not restrict it to known values and does
        // not link it to the six pointers that follow. Whoever reads the record should still test
        // the pointer before using it.
        ExpectDeclared(FieldIs<WarchessMsg::AddObj, 1, 2, &WarchessMsg::AddObj::type, uint32_t, Plain>(), "WarchessMsg.AddObj.type", "number, member, kind or mark");
        ExpectDeclared(fresh.type == 0, "WarchessMsg.AddObj.type", "initial value");
        // self_team is a single WarchessCrad here, whereas the member of the same name in
        // WarchessBeginACK is a vector. The type argument spells out the difference, and the
        // starting value is checked with nullptr instead of empty().
        ExpectDeclared(FieldIs<WarchessMsg::AddObj, 2, 3, &WarchessMsg::AddObj::self_team, std::shared_ptr<WarchessCrad>, Plain>(), "WarchessMsg.AddObj.self_team", "number, member, kind or mark");
        ExpectDeclared(fresh.self_team == nullptr, "WarchessMsg.AddObj.self_team", "initial value");
        // self_team and enemy_team point to the same record type, so a WarchessCrad does not show
        // by its type which side it is for. That is known only from which of the two members holds
        // it.
        ExpectDeclared(FieldIs<WarchessMsg::AddObj, 3, 4, &WarchessMsg::AddObj::enemy_team, std::shared_ptr<WarchessCrad>, Plain>(), "WarchessMsg.AddObj.enemy_team", "number, member, kind or mark");
        ExpectDeclared(fresh.enemy_team == nullptr, "WarchessMsg.AddObj.enemy_team", "initial value");
        ExpectDeclared(FieldIs<WarchessMsg::AddObj, 4, 5, &WarchessMsg::AddObj::monster, std::shared_ptr<WarchessMonster>, Plain>(), "WarchessMsg.AddObj.monster", "number, member, kind or mark");
        ExpectDeclared(fresh.monster == nullptr, "WarchessMsg.AddObj.monster", "initial value");
        ExpectDeclared(FieldIs<WarchessMsg::AddObj, 5, 6, &WarchessMsg::AddObj::special, std::shared_ptr<WarchessSpecial>, Plain>(), "WarchessMsg.AddObj.special", "number, member, kind or mark");
        ExpectDeclared(fresh.special == nullptr, "WarchessMsg.AddObj.special", "initial value");
        ExpectDeclared(FieldIs<WarchessMsg::AddObj, 6, 7, &WarchessMsg::AddObj::npc, std::shared_ptr<WarchessNPC>, Plain>(), "WarchessMsg.AddObj.npc", "number, member, kind or mark");
        ExpectDeclared(fresh.npc == nullptr, "WarchessMsg.AddObj.npc", "initial value");
        ExpectDeclared(FieldIs<WarchessMsg::AddObj, 7, 8, &WarchessMsg::AddObj::point, std::shared_ptr<WarchessPoint>, Plain>(), "WarchessMsg.AddObj.point", "number, member, kind or mark");
        // All six pointers start as nullptr, each checked on its own. An AddObj that was just
        // constructed therefore describes no object, and the state with several of them set is not
        // ruled out by the types.
        ExpectDeclared(fresh.point == nullptr, "WarchessMsg.AddObj.point", "initial value");
    }
    {
        // index and uid have the numbers 1 and 2, as they do in UseSkill, Effect, Dead, Move and
        // AddBench. AddObj is different: its number 2 is type, and the uid is found inside the
        // object it points to.
        const WarchessMsg::DeleteObj fresh;
        ExpectDeclared(WarchessMsg::DeleteObj::Fields::kCount == 2, "WarchessMsg.DeleteObj", "field count");
        ExpectDeclared(FieldIs<WarchessMsg::DeleteObj, 0, 1, &WarchessMsg::DeleteObj::index, uint32_t, Plain>(), "WarchessMsg.DeleteObj.index", "number, member, kind or mark");
        ExpectDeclared(fresh.index == 0, "WarchessMsg.DeleteObj.index", "initial value");
        ExpectDeclared(FieldIs<WarchessMsg::DeleteObj, 1, 2, &WarchessMsg::DeleteObj::uid, uint32_t, Plain>(), "WarchessMsg.DeleteObj.uid", "number, member, kind or mark");
        ExpectDeclared(fresh.uid == 0, "WarchessMsg.DeleteObj.uid", "initial value");
    }
    {
        const WarchessMsg::UseSkill fresh;
        // Eight entries, but the highest number is 9. Number 5 is not in use, so the count cannot
        // be worked out from the last number, nor the last number from the count.
        ExpectDeclared(WarchessMsg::UseSkill::Fields::kCount == 8, "WarchessMsg.UseSkill", "field count");
        ExpectDeclared(FieldIs<WarchessMsg::UseSkill, 0, 1, &WarchessMsg::UseSkill::index, uint32_t, Plain>(), "WarchessMsg.UseSkill.index", "number, member, kind or mark");
        ExpectDeclared(fresh.index == 0, "WarchessMsg.UseSkill.index", "initial value");
        ExpectDeclared(FieldIs<WarchessMsg::UseSkill, 1, 2, &WarchessMsg::UseSkill::uid, uint32_t, Plain>(), "WarchessMsg.UseSkill.uid", "number, member, kind or mark");
        ExpectDeclared(fresh.uid == 0, "WarchessMsg.UseSkill.uid", "initial value");
        ExpectDeclared(FieldIs<WarchessMsg::UseSkill, 2, 3, &WarchessMsg::UseSkill::skillid, uint32_t, Plain>(), "WarchessMsg.UseSkill.skillid", "number, member, kind or mark");
        ExpectDeclared(fresh.skillid == 0, "WarchessMsg.UseSkill.skillid", "initial value");
        ExpectDeclared(FieldIs<WarchessMsg::UseSkill, 3, 4, &WarchessMsg::UseSkill::target_pos, uint32_t, Plain>(), "WarchessMsg.UseSkill.target_pos", "number, member, kind or mark");
        ExpectDeclared(fresh.target_pos == 0, "WarchessMsg.UseSkill.target_pos", "initial value");
        // Here the position and the number part ways: position 4 has number 6, where up to now the
        // number was the position plus one. Closing the gap would renumber this field and the
        // three after it, which then no longer fit the schema.
        ExpectDeclared(FieldIs<WarchessMsg::UseSkill, 4, 6, &WarchessMsg::UseSkill::multi_uid, uint32_t, Plain>(), "WarchessMsg.UseSkill.multi_uid", "number, member, kind or mark");
        ExpectDeclared(fresh.multi_uid == 0, "WarchessMsg.UseSkill.multi_uid", "initial value");
        // Position 5 goes with number 7, keeping the offset of two that starts at multi_uid. The
        // effects are grouped: each EffectInfo has an effectid and its own list of Effect records,
        // so reading them takes two nested loops.
        ExpectDeclared(FieldIs<WarchessMsg::UseSkill, 5, 7, &WarchessMsg::UseSkill::effect_info, std::vector<std::shared_ptr<WarchessMsg::EffectInfo>>, Plain>(), "WarchessMsg.UseSkill.effect_info", "number, member, kind or mark");
        ExpectDeclared(fresh.effect_info.empty(), "WarchessMsg.UseSkill.effect_info", "initial value");
        ExpectDeclared(FieldIs<WarchessMsg::UseSkill, 6, 8, &WarchessMsg::UseSkill::bond_tid, uint32_t, Plain>(), "WarchessMsg.UseSkill.bond_tid", "number, member, kind or mark");
        ExpectDeclared(fresh.bond_tid == 0, "WarchessMsg.UseSkill.bond_tid", "initial value");
        // target_pos_list is a list and separate from the single target_pos with number 4. Both
        // exist in the same record, and a fresh one has target_pos at 0 and this list empty.
        // Position 7 with number 9 is the last row.
        ExpectDeclared(FieldIs<WarchessMsg::UseSkill, 7, 9, &WarchessMsg::UseSkill::target_pos_list, std::vector<uint32_t>, Plain>(), "WarchessMsg.UseSkill.target_pos_list", "number, member, kind or mark");
        ExpectDeclared(fresh.target_pos_list.empty(), "WarchessMsg.UseSkill.target_pos_list", "initial value");
    }
    {
        // This record has no index of its own; its number 1 is effectid. The Effect entries inside
        // do have an index, and they also have an effectid, there under number 10.
        const WarchessMsg::EffectInfo fresh;
        ExpectDeclared(WarchessMsg::EffectInfo::Fields::kCount == 2, "WarchessMsg.EffectInfo", "field count");
        ExpectDeclared(FieldIs<WarchessMsg::EffectInfo, 0, 1, &WarchessMsg::EffectInfo::effectid, uint32_t, Plain>(), "WarchessMsg.EffectInfo.effectid", "number, member, kind or mark");
        ExpectDeclared(fresh.effectid == 0, "WarchessMsg.EffectInfo.effectid", "initial value");
        // The element type is the same Effect as in the effect list of WarchessMsg. As both lists
        // hold shared_ptr, one Effect object can be referred to from both, and a change made
        // through either would show in the other.
        ExpectDeclared(FieldIs<WarchessMsg::EffectInfo, 1, 2, &WarchessMsg::EffectInfo::effect, std::vector<std::shared_ptr<WarchessMsg::Effect>>, Plain>(), "WarchessMsg.EffectInfo.effect", "number, member, kind or mark");
        ExpectDeclared(fresh.effect.empty(), "WarchessMsg.EffectInfo.effect", "initial value");
    }
    {
        const WarchessMsg::Effect fresh;
        // Fourteen entries, at positions 0 to 13 with numbers 1 to 14. All but attrib_list are
        // uint32_t starting at 0, so in this block the member pointers do most of the work of
        // catching two fields in the wrong order.
        ExpectDeclared(WarchessMsg::Effect::Fields::kCount == 14, "WarchessMsg.Effect", "field count");
        ExpectDeclared(FieldIs<WarchessMsg::Effect, 0, 1, &WarchessMsg::Effect::index, uint32_t, Plain>(), "WarchessMsg.Effect.index", "number, member, kind or mark");
        ExpectDeclared(fresh.index == 0, "WarchessMsg.Effect.index", "initial value");
        ExpectDeclared(FieldIs<WarchessMsg::Effect, 1, 2, &WarchessMsg::Effect::uid, uint32_t, Plain>(), "WarchessMsg.Effect.uid", "number, member, kind or mark");
        ExpectDeclared(fresh.uid == 0, "WarchessMsg.Effect.uid", "initial value");
        ExpectDeclared(FieldIs<WarchessMsg::Effect, 2, 3, &WarchessMsg::Effect::skillid, uint32_t, Plain>(), "WarchessMsg.Effect.skillid", "number, member, kind or mark");
        ExpectDeclared(fresh.skillid == 0, "WarchessMsg.Effect.skillid", "initial value");
        ExpectDeclared(FieldIs<WarchessMsg::Effect, 3, 4, &WarchessMsg::Effect::effect_type, uint32_t, Plain>(), "WarchessMsg.Effect.effect_type", "number, member, kind or mark");
        ExpectDeclared(fresh.effect_type == 0, "WarchessMsg.Effect.effect_type", "initial value");
        // effect_value is unsigned, so a loss and a gain cannot be told apart by its sign. The
        // record has effect_type as a separate field next to it, with number 4 against number 5.
        ExpectDeclared(FieldIs<WarchessMsg::Effect, 4, 5, &WarchessMsg::Effect::effect_value, uint32_t, Plain>(), "WarchessMsg.Effect.effect_value", "number, member, kind or mark");
        ExpectDeclared(fresh.effect_value == 0, "WarchessMsg.Effect.effect_value", "initial value");
        ExpectDeclared(FieldIs<WarchessMsg::Effect, 5, 6, &WarchessMsg::Effect::hp, uint32_t, Plain>(), "WarchessMsg.Effect.hp", "number, member, kind or mark");
        ExpectDeclared(fresh.hp == 0, "WarchessMsg.Effect.hp", "initial value");
        // uid, number 2, and attacker_uid, number 7, are two separate members of the same type.
        // They stand apart in the list, so the first uid met when reading the rows is not the
        // attacker's.
        ExpectDeclared(FieldIs<WarchessMsg::Effect, 6, 7, &WarchessMsg::Effect::attacker_uid, uint32_t, Plain>(), "WarchessMsg.Effect.attacker_uid", "number, member, kind or mark");
        ExpectDeclared(fresh.attacker_uid == 0, "WarchessMsg.Effect.attacker_uid", "initial value");
        ExpectDeclared(FieldIs<WarchessMsg::Effect, 7, 8, &WarchessMsg::Effect::shield_value, uint32_t, Plain>(), "WarchessMsg.Effect.shield_value", "number, member, kind or mark");
        ExpectDeclared(fresh.shield_value == 0, "WarchessMsg.Effect.shield_value", "initial value");
        // buffid, effectid and skillid are three separate uint32_t members with the numbers 9, 10
        // and 3. Since the type does not tell one from another, passing one where another is meant
        // compiles without complaint.
        ExpectDeclared(FieldIs<WarchessMsg::Effect, 8, 9, &WarchessMsg::Effect::buffid, uint32_t, Plain>(), "WarchessMsg.Effect.buffid", "number, member, kind or mark");
        ExpectDeclared(fresh.buffid == 0, "WarchessMsg.Effect.buffid", "initial value");
        ExpectDeclared(FieldIs<WarchessMsg::Effect, 9, 10, &WarchessMsg::Effect::effectid, uint32_t, Plain>(), "WarchessMsg.Effect.effectid", "number, member, kind or mark");
        ExpectDeclared(fresh.effectid == 0, "WarchessMsg.Effect.effectid", "initial value");
        ExpectDeclared(FieldIs<WarchessMsg::Effect, 10, 11, &WarchessMsg::Effect::always_hit_value, uint32_t, Plain>(), "WarchessMsg.Effect.always_hit_value", "number, member, kind or mark");
        ExpectDeclared(fresh.always_hit_value == 0, "WarchessMsg.Effect.always_hit_value", "initial value");
        ExpectDeclared(FieldIs<WarchessMsg::Effect, 11, 12, &WarchessMsg::Effect::haul_pos, uint32_t, Plain>(), "WarchessMsg.Effect.haul_pos", "number, member, kind or mark");
        ExpectDeclared(fresh.haul_pos == 0, "WarchessMsg.Effect.haul_pos", "initial value");
        // This is the one field of the record that is not a uint32_t. Its element type is nested
        // two levels deep, in Effect inside WarchessMsg, and so has to be written out in full in
        // the type argument.
        ExpectDeclared(FieldIs<WarchessMsg::Effect, 12, 13, &WarchessMsg::Effect::attrib_list, std::vector<std::shared_ptr<WarchessMsg::Effect::Attrib>>, Plain>(), "WarchessMsg.Effect.attrib_list", "number, member, kind or mark");
        ExpectDeclared(fresh.attrib_list.empty(), "WarchessMsg.Effect.attrib_list", "initial value");
        ExpectDeclared(FieldIs<WarchessMsg::Effect, 13, 14, &WarchessMsg::Effect::portrait_id, uint32_t, Plain>(), "WarchessMsg.Effect.portrait_id", "number, member, kind or mark");
        ExpectDeclared(fresh.portrait_id == 0, "WarchessMsg.Effect.portrait_id", "initial value");
    }
    {
        // The dotted label has three parts, following the nesting WarchessMsg, Effect, Attrib. The
        // count refers to this innermost type only and is unrelated to the 14 of the Effect that
        // surrounds it.
        const WarchessMsg::Effect::Attrib fresh;
        ExpectDeclared(WarchessMsg::Effect::Attrib::Fields::kCount == 2, "WarchessMsg.Effect.Attrib", "field count");
        ExpectDeclared(FieldIs<WarchessMsg::Effect::Attrib, 0, 1, &WarchessMsg::Effect::Attrib::attrib_type, uint32_t, Plain>(), "WarchessMsg.Effect.Attrib.attrib_type", "number, member, kind or mark");
        ExpectDeclared(fresh.attrib_type == 0, "WarchessMsg.Effect.Attrib.attrib_type", "initial value");
        // attrib_value is the only uint64_t in this test. Storing it in a uint32_t like the other
        // numbers would drop the upper 32 bits: 4294967296 would become 0. The check against 0
        // below would pass for either width.
        ExpectDeclared(FieldIs<WarchessMsg::Effect::Attrib, 1, 2, &WarchessMsg::Effect::Attrib::attrib_value, uint64_t, Plain>(), "WarchessMsg.Effect.Attrib.attrib_value", "number, member, kind or mark");
        ExpectDeclared(fresh.attrib_value == 0, "WarchessMsg.Effect.Attrib.attrib_value", "initial value");
    }
    {
        // The three fields index, uid and skillid have the numbers 1 to 3, the same as the first
        // three of UseSkill and Effect. The records are still separate types, and this one ends
        // where the others go on.
        const WarchessMsg::Dead fresh;
        ExpectDeclared(WarchessMsg::Dead::Fields::kCount == 3, "WarchessMsg.Dead", "field count");
        ExpectDeclared(FieldIs<WarchessMsg::Dead, 0, 1, &WarchessMsg::Dead::index, uint32_t, Plain>(), "WarchessMsg.Dead.index", "number, member, kind or mark");
        ExpectDeclared(fresh.index == 0, "WarchessMsg.Dead.index", "initial value");
        ExpectDeclared(FieldIs<WarchessMsg::Dead, 1, 2, &WarchessMsg::Dead::uid, uint32_t, Plain>(), "WarchessMsg.Dead.uid", "number, member, kind or mark");
        ExpectDeclared(fresh.uid == 0, "WarchessMsg.Dead.uid", "initial value");
        ExpectDeclared(FieldIs<WarchessMsg::Dead, 2, 3, &WarchessMsg::Dead::skillid, uint32_t, Plain>(), "WarchessMsg.Dead.skillid", "number, member, kind or mark");
        ExpectDeclared(fresh.skillid == 0, "WarchessMsg.Dead.skillid", "initial value");
    }
    {
        const WarchessMsg::Move fresh;
        // Five fields in four different types: two numbers, a bool, a list of numbers and a list
        // of records. Here the type argument would by itself catch most mix-ups, other than one
        // between index and uid.
        ExpectDeclared(WarchessMsg::Move::Fields::kCount == 5, "WarchessMsg.Move", "field count");
        ExpectDeclared(FieldIs<WarchessMsg::Move, 0, 1, &WarchessMsg::Move::index, uint32_t, Plain>(), "WarchessMsg.Move.index", "number, member, kind or mark");
        ExpectDeclared(fresh.index == 0, "WarchessMsg.Move.index", "initial value");
        ExpectDeclared(FieldIs<WarchessMsg::Move, 1, 2, &WarchessMsg::Move::uid, uint32_t, Plain>(), "WarchessMsg.Move.uid", "number, member, kind or mark");
        ExpectDeclared(fresh.uid == 0, "WarchessMsg.Move.uid", "initial value");
        // succeed has the Plain mark, while victory in WarResult and success in
        // WarchessRequestReconnectionACK are Required. A fresh Move reads as not succeeded, so an
        // entry that is built by hand has to set the field to say otherwise.
        ExpectDeclared(FieldIs<WarchessMsg::Move, 2, 3, &WarchessMsg::Move::succeed, bool, Plain>(), "WarchessMsg.Move.succeed", "number, member, kind or mark");
        ExpectDeclared(fresh.succeed == false, "WarchessMsg.Move.succeed", "initial value");
        // The list can be empty, and it is so in a fresh record. Taking its last element as the
        // destination is therefore valid only after a check, since back() on an empty vector is
        // undefined behaviour.
        ExpectDeclared(FieldIs<WarchessMsg::Move, 3, 4, &WarchessMsg::Move::pos_list, std::vector<uint32_t>, Plain>(), "WarchessMsg.Move.pos_list", "number, member, kind or mark");
        ExpectDeclared(fresh.pos_list.empty(), "WarchessMsg.Move.pos_list", "initial value");
        // Despite the ending of its name, this member is not a number but a list of pointers to
        // TileObjEvent. Its length is independent of pos_list as far as the types go, so the two
        // should not be walked with one shared bound.
        ExpectDeclared(FieldIs<WarchessMsg::Move, 4, 5, &WarchessMsg::Move::pos_event_index, std::vector<std::shared_ptr<TileObjEvent>>, Plain>(), "WarchessMsg.Move.pos_event_index", "number, member, kind or mark");
        ExpectDeclared(fresh.pos_event_index.empty(), "WarchessMsg.Move.pos_event_index", "initial value");
    }
    {
        const WarchessMsg::AddBench fresh;
        // All six fields are uint32_t starting at 0, three of them positions and two of them uids.
        // A slip between them would keep every type check and every starting value in order,
        // leaving the member argument to show it.
        ExpectDeclared(WarchessMsg::AddBench::Fields::kCount == 6, "WarchessMsg.AddBench", "field count");
        ExpectDeclared(FieldIs<WarchessMsg::AddBench, 0, 1, &WarchessMsg::AddBench::index, uint32_t, Plain>(), "WarchessMsg.AddBench.index", "number, member, kind or mark");
        ExpectDeclared(fresh.index == 0, "WarchessMsg.AddBench.index", "initial value");
        ExpectDeclared(FieldIs<WarchessMsg::AddBench, 1, 2, &WarchessMsg::AddBench::uid, uint32_t, Plain>(), "WarchessMsg.AddBench.uid", "number, member, kind or mark");
        ExpectDeclared(fresh.uid == 0, "WarchessMsg.AddBench.uid", "initial value");
        ExpectDeclared(FieldIs<WarchessMsg::AddBench, 2, 3, &WarchessMsg::AddBench::pos, uint32_t, Plain>(), "WarchessMsg.AddBench.pos", "number, member, kind or mark");
        ExpectDeclared(fresh.pos == 0, "WarchessMsg.AddBench.pos", "initial value");
        ExpectDeclared(FieldIs<WarchessMsg::AddBench, 3, 4, &WarchessMsg::AddBench::action_pos, uint32_t, Plain>(), "WarchessMsg.AddBench.action_pos", "number, member, kind or mark");
        ExpectDeclared(fresh.action_pos == 0, "WarchessMsg.AddBench.action_pos", "initial value");
        // uid has number 2 and dead_uid number 5. They are two separate members, and because 0 is
        // the starting value of both, a record whose dead_uid was left alone cannot be told from
        // one where it was set to 0.
        ExpectDeclared(FieldIs<WarchessMsg::AddBench, 4, 5, &WarchessMsg::AddBench::dead_uid, uint32_t, Plain>(), "WarchessMsg.AddBench.dead_uid", "number, member, kind or mark");
        ExpectDeclared(fresh.dead_uid == 0, "WarchessMsg.AddBench.dead_uid", "initial value");
        // pos, action_pos and birth_pos have the numbers 3, 4 and 6, with dead_uid in between as
        // number 5. WarchessCrad has a birth_pos too, under number 9.
        ExpectDeclared(FieldIs<WarchessMsg::AddBench, 5, 6, &WarchessMsg::AddBench::birth_pos, uint32_t, Plain>(), "WarchessMsg.AddBench.birth_pos", "number, member, kind or mark");
        ExpectDeclared(fresh.birth_pos == 0, "WarchessMsg.AddBench.birth_pos", "initial value");
    }
    {
        // This type fills both team_info_list and enemy_info_list of WarchessMsg. It has no index,
        // so its uid has number 1, where most of the nested records have uid as number 2.
        const WarchessMsg::ObjInfo fresh;
        ExpectDeclared(WarchessMsg::ObjInfo::Fields::kCount == 5, "WarchessMsg.ObjInfo", "field count");
        ExpectDeclared(FieldIs<WarchessMsg::ObjInfo, 0, 1, &WarchessMsg::ObjInfo::uid, uint32_t, Plain>(), "WarchessMsg.ObjInfo.uid", "number, member, kind or mark");
        ExpectDeclared(fresh.uid == 0, "WarchessMsg.ObjInfo.uid", "initial value");
        ExpectDeclared(FieldIs<WarchessMsg::ObjInfo, 1, 2, &WarchessMsg::ObjInfo::hp, uint32_t, Plain>(), "WarchessMsg.ObjInfo.hp", "number, member, kind or mark");
        ExpectDeclared(fresh.hp == 0, "WarchessMsg.ObjInfo.hp", "initial value");
        ExpectDeclared(FieldIs<WarchessMsg::ObjInfo, 2, 3, &WarchessMsg::ObjInfo::skill_cd, uint32_t, Plain>(), "WarchessMsg.ObjInfo.skill_cd", "number, member, kind or mark");
        ExpectDeclared(fresh.skill_cd == 0, "WarchessMsg.ObjInfo.skill_cd", "initial value");
        // The members here also occur in WarchessCrad but with other numbers: hp is 2 here and 4
        // there, skill_cd 3 and 6, ultimate_cd 4 and 12, maxhp 5 and 7. Copying rows between the
        // blocks needs every position and number redone.
        ExpectDeclared(FieldIs<WarchessMsg::ObjInfo, 3, 4, &WarchessMsg::ObjInfo::ultimate_cd, uint32_t, Plain>(), "WarchessMsg.ObjInfo.ultimate_cd", "number, member, kind or mark");
        ExpectDeclared(fresh.ultimate_cd == 0, "WarchessMsg.ObjInfo.ultimate_cd", "initial value");
        ExpectDeclared(FieldIs<WarchessMsg::ObjInfo, 4, 5, &WarchessMsg::ObjInfo::maxhp, uint32_t, Plain>(), "WarchessMsg.ObjInfo.maxhp", "number, member, kind or mark");
        ExpectDeclared(fresh.maxhp == 0, "WarchessMsg.ObjInfo.maxhp", "initial value");
    }
    {
        // A WarResult appears as an element of the result list in WarchessMsg. Whether there is a
        // result at all is thus a matter of the list being empty or not, and victory is read only
        // once an entry exists.
        const WarchessMsg::WarResult fresh;
        ExpectDeclared(WarchessMsg::WarResult::Fields::kCount == 2, "WarchessMsg.WarResult", "field count");
        ExpectDeclared(FieldIs<WarchessMsg::WarResult, 0, 1, &WarchessMsg::WarResult::index, uint32_t, Plain>(), "WarchessMsg.WarResult.index", "number, member, kind or mark");
        ExpectDeclared(fresh.index == 0, "WarchessMsg.WarResult.index", "initial value");
        // The Required mark is stated here as it is for WarchessRequestReconnectionACK.success, in
        // contrast to the Plain mark on index in this same record. Marks belong to single fields,
        // so both kinds can occur side by side.
        ExpectDeclared(FieldIs<WarchessMsg::WarResult, 1, 2, &WarchessMsg::WarResult::victory, bool, Required>(), "WarchessMsg.WarResult.victory", "number, member, kind or mark");
        // A fresh entry reads as a defeat, because false is both the starting value and a
        // meaningful answer. Code that creates a WarResult has to set victory explicitly when the
        // battle was won.
        ExpectDeclared(fresh.victory == false, "WarchessMsg.WarResult.victory", "initial value");
    }
}

}  // namespace
