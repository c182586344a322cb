// The declarations of this family against the protocol schema: field numbers, members,
// kinds, marks and initial values, and the number of fields.

#include <gtest/gtest.h>

#include "protocol/messages/ActivityBattleMessages.h"
#include "protocol/RecordDeclarationCheck.h"

using namespace tvrprotocol;
using protocoltest::ExpectDeclared;
using protocoltest::FieldIs;

namespace {

// Pins the layout of this message family by comparing each record's field list and freshly built
// state with literals written out here. One block handles one record type: it default-constructs
// an object, checks the field count, then takes the fields in slot order, pairing a FieldIs check
// on the declaration with a check on the member's starting value. Both results go to
// ExpectDeclared together with the dotted record or field name and the aspect being tested. Blocks
// share no state, so their order is free. A change to a record's declaration has to be matched in
// its block.
TEST(RecordDeclarations, ActivityBattleMessages) {
    {
        // A const object written without an initializer compiles only when its class can set
        // itself up. If the class has no default constructor of its own, a plain integer member
        // lacking a default initializer would stop the build here, before any check runs. The
        // enclosing braces end the object's scope, which lets the next block use the name fresh
        // again for another type.
        const ActivityInfo fresh;
        // The slot checks below look at slots 0 to 9 and would all still pass if an eleventh field
        // were appended. The count closes that gap. Adding a field therefore means raising this
        // number and adding a pair of checks for the new slot.
        ExpectDeclared(ActivityInfo::Fields::kCount == 10, "ActivityInfo", "field count");
        // The template arguments are the record, the zero-based slot in its field list, the field
        // number, the member pointer, the member's type and the mark. Slot 0 with number 1 sets
        // the pattern kept throughout this test, where the number is one more than the slot. The
        // fixed message text names four aspects because one result covers them together, so a
        // failure doesn't tell which of them differs.
        ExpectDeclared(FieldIs<ActivityInfo, 0, 1, &ActivityInfo::id, uint32_t, Plain>(), "ActivityInfo.id", "number, member, kind or mark");
        // The starting value is tested apart from the declaration, since a field can have the
        // right number and type and still begin with a wrong default. Zero is also an ordinary
        // uint32_t value, so the member alone can't show whether 0 was set or left over from
        // construction.
        ExpectDeclared(fresh.id == 0, "ActivityInfo.id", "initial value");
        ExpectDeclared(FieldIs<ActivityInfo, 1, 2, &ActivityInfo::cur_battle, uint32_t, Plain>(), "ActivityInfo.cur_battle", "number, member, kind or mark");
        ExpectDeclared(fresh.cur_battle == 0, "ActivityInfo.cur_battle", "initial value");
        // The expected type is spelled out in full, so it covers the container, the pointer and
        // the element type. Changing the vector to hold ActivityItemPos by value would fail this
        // check even though the number and the name stayed the same.
        ExpectDeclared(FieldIs<ActivityInfo, 2, 3, &ActivityInfo::items, std::vector<std::shared_ptr<ActivityItemPos>>, Plain>(), "ActivityInfo.items", "number, member, kind or mark");
        ExpectDeclared(fresh.items.empty(), "ActivityInfo.items", "initial value");
        // Dropping this field would move self_hp, number 5, from slot 4 into slot 3. This check
        // would then fail, and so would those for the later slots, so one removal in the middle
        // shows up as a run of failures.
        ExpectDeclared(FieldIs<ActivityInfo, 3, 4, &ActivityInfo::boss_hp, uint32_t, Plain>(), "ActivityInfo.boss_hp", "number, member, kind or mark");
        ExpectDeclared(fresh.boss_hp == 0, "ActivityInfo.boss_hp", "initial value");
        ExpectDeclared(FieldIs<ActivityInfo, 4, 5, &ActivityInfo::self_hp, uint32_t, Plain>(), "ActivityInfo.self_hp", "number, member, kind or mark");
        ExpectDeclared(fresh.self_hp == 0, "ActivityInfo.self_hp", "initial value");
        ExpectDeclared(FieldIs<ActivityInfo, 5, 6, &ActivityInfo::self_max_hp, uint32_t, Plain>(), "ActivityInfo.self_max_hp", "number, member, kind or mark");
        ExpectDeclared(fresh.self_max_hp == 0, "ActivityInfo.self_max_hp", "initial value");
        // A single nested record is held through a shared_ptr, while repeated ones use a vector of
        // them. The field of the same name has number 8 in ActivityBattleEnterACK and 6 in
        // ActivityBattleTurnACK, so the number 7 used here can't be carried over to those records.
        ExpectDeclared(FieldIs<ActivityInfo, 6, 7, &ActivityInfo::boss_attack_next, std::shared_ptr<ActivityBattleBossAttack>, Plain>(), "ActivityInfo.boss_attack_next", "number, member, kind or mark");
        // A nested record starts as a null pointer and not as a default-built object. Code that
        // reads a fresh ActivityInfo must test this member before dereferencing it.
        ExpectDeclared(fresh.boss_attack_next == nullptr, "ActivityInfo.boss_attack_next", "initial value");
        ExpectDeclared(FieldIs<ActivityInfo, 7, 8, &ActivityInfo::team_index, uint32_t, Plain>(), "ActivityInfo.team_index", "number, member, kind or mark");
        ExpectDeclared(fresh.team_index == 0, "ActivityInfo.team_index", "initial value");
        ExpectDeclared(FieldIs<ActivityInfo, 8, 9, &ActivityInfo::score, uint32_t, Plain>(), "ActivityInfo.score", "number, member, kind or mark");
        ExpectDeclared(fresh.score == 0, "ActivityInfo.score", "initial value");
        // Ally here is the type nested in ActivityInfo. ActivityAssistFriendsACK has a nested type
        // of the same short name, and the full qualification makes the check fail if the pointer
        // is declared with that one.
        ExpectDeclared(FieldIs<ActivityInfo, 9, 10, &ActivityInfo::ally, std::shared_ptr<ActivityInfo::Ally>, Plain>(), "ActivityInfo.ally", "number, member, kind or mark");
        ExpectDeclared(fresh.ally == nullptr, "ActivityInfo.ally", "initial value");
    }
    {
        // Nested types get blocks of their own because the parent's check on the ally field stops
        // at the pointer type. A changed field inside Ally would leave the ActivityInfo block
        // passing.
        const ActivityInfo::Ally fresh;
        ExpectDeclared(ActivityInfo::Ally::Fields::kCount == 6, "ActivityInfo.Ally", "field count");
        // The uid is a NullableString, a type that can be compared with std::nullopt as well as
        // with text, as the AssistMemberBase block shows. It therefore has a null state that is
        // distinct from holding a string.
        ExpectDeclared(FieldIs<ActivityInfo::Ally, 0, 1, &ActivityInfo::Ally::uid, NullableString, Plain>(), "ActivityInfo.Ally.uid", "number, member, kind or mark");
        // A Plain string field is expected to start with a string value and not in the null state.
        // The Required strings uid and name of AssistMemberBase start as std::nullopt instead, so
        // the expected default goes with the mark and not just with the type.
        ExpectDeclared(fresh.uid == "", "ActivityInfo.Ally.uid", "initial value");
        // The element type is nested two levels deep, in ActivityInfo::Ally. The Character under
        // ActivityAssistFriendsACK::Ally is a separate type, although its block expects the same
        // three fields.
        ExpectDeclared(FieldIs<ActivityInfo::Ally, 1, 2, &ActivityInfo::Ally::chars, std::vector<std::shared_ptr<ActivityInfo::Ally::Character>>, Plain>(), "ActivityInfo.Ally.chars", "number, member, kind or mark");
        ExpectDeclared(fresh.chars.empty(), "ActivityInfo.Ally.chars", "initial value");
        ExpectDeclared(FieldIs<ActivityInfo::Ally, 2, 3, &ActivityInfo::Ally::level, uint32_t, Plain>(), "ActivityInfo.Ally.level", "number, member, kind or mark");
        ExpectDeclared(fresh.level == 0, "ActivityInfo.Ally.level", "initial value");
        // The timestamp is pinned as an unsigned 32-bit value. Widening it to 64 bits would change
        // the member's type and fail this check, even with the slot and the number left alone.
        ExpectDeclared(FieldIs<ActivityInfo::Ally, 3, 4, &ActivityInfo::Ally::last_logout_timestamp, uint32_t, Plain>(), "ActivityInfo.Ally.last_logout_timestamp", "number, member, kind or mark");
        ExpectDeclared(fresh.last_logout_timestamp == 0, "ActivityInfo.Ally.last_logout_timestamp", "initial value");
        ExpectDeclared(FieldIs<ActivityInfo::Ally, 4, 5, &ActivityInfo::Ally::fighting, uint32_t, Plain>(), "ActivityInfo.Ally.fighting", "number, member, kind or mark");
        ExpectDeclared(fresh.fighting == 0, "ActivityInfo.Ally.fighting", "initial value");
        // The name comes last with number 6, away from the uid at number 1. Moving it next to uid
        // for neatness would renumber or reorder the fields between them, and the checks on slots
        // 1 to 5 would report it.
        ExpectDeclared(FieldIs<ActivityInfo::Ally, 5, 6, &ActivityInfo::Ally::name, NullableString, Plain>(), "ActivityInfo.Ally.name", "number, member, kind or mark");
        ExpectDeclared(fresh.name == "", "ActivityInfo.Ally.name", "initial value");
    }
    {
        const ActivityInfo::Ally::Character fresh;
        // Three fields of the same type and mark make up this record, so exchanging two of them
        // would leave the count at 3. The member pointers in the slot checks are what catch such a
        // swap.
        ExpectDeclared(ActivityInfo::Ally::Character::Fields::kCount == 3, "ActivityInfo.Ally.Character", "field count");
        ExpectDeclared(FieldIs<ActivityInfo::Ally::Character, 0, 1, &ActivityInfo::Ally::Character::id, uint32_t, Plain>(), "ActivityInfo.Ally.Character.id", "number, member, kind or mark");
        ExpectDeclared(fresh.id == 0, "ActivityInfo.Ally.Character.id", "initial value");
        ExpectDeclared(FieldIs<ActivityInfo::Ally::Character, 1, 2, &ActivityInfo::Ally::Character::level, uint32_t, Plain>(), "ActivityInfo.Ally.Character.level", "number, member, kind or mark");
        ExpectDeclared(fresh.level == 0, "ActivityInfo.Ally.Character.level", "initial value");
        // The index is a stored field with number 3, separate from the element's position in the
        // chars vector. Nothing in the declaration ties the two together, so code must not assume
        // that they agree.
        ExpectDeclared(FieldIs<ActivityInfo::Ally::Character, 2, 3, &ActivityInfo::Ally::Character::index, uint32_t, Plain>(), "ActivityInfo.Ally.Character.index", "number, member, kind or mark");
        ExpectDeclared(fresh.index == 0, "ActivityInfo.Ally.Character.index", "initial value");
    }
    {
        // This record is reused widely: it is the element of the items lists, the type of both
        // character fields, and the type behind buff_next and remove_buff. An edit to it reaches
        // ActivityInfo and three of the battle messages, though their own blocks would keep
        // passing because they look no deeper than the type name.
        const ActivityItemPos fresh;
        ExpectDeclared(ActivityItemPos::Fields::kCount == 4, "ActivityItemPos", "field count");
        // The id is the one field of this record marked Required; faction, x and y are Plain. The
        // mark is a template argument like the number, so switching between Required and Plain
        // counts as a layout change and fails here.
        ExpectDeclared(FieldIs<ActivityItemPos, 0, 1, &ActivityItemPos::id, uint32_t, Required>(), "ActivityItemPos.id", "number, member, kind or mark");
        // Required doesn't alter how a number starts. The id still begins at 0, so a fresh object
        // looks the same whether or not its required number has been filled in.
        ExpectDeclared(fresh.id == 0, "ActivityItemPos.id", "initial value");
        ExpectDeclared(FieldIs<ActivityItemPos, 1, 2, &ActivityItemPos::faction, uint32_t, Plain>(), "ActivityItemPos.faction", "number, member, kind or mark");
        ExpectDeclared(fresh.faction == 0, "ActivityItemPos.faction", "initial value");
        // The coordinates are unsigned, so the member can't hold a negative position. Assigning -1
        // would store 4294967295.
        ExpectDeclared(FieldIs<ActivityItemPos, 2, 3, &ActivityItemPos::x, uint32_t, Plain>(), "ActivityItemPos.x", "number, member, kind or mark");
        ExpectDeclared(fresh.x == 0, "ActivityItemPos.x", "initial value");
        ExpectDeclared(FieldIs<ActivityItemPos, 3, 4, &ActivityItemPos::y, uint32_t, Plain>(), "ActivityItemPos.y", "number, member, kind or mark");
        ExpectDeclared(fresh.y == 0, "ActivityItemPos.y", "initial value");
    }
    {
        // Both uint32_t fields are Plain and start at 0. The record itself is always reached
        // through a pointer in the messages checked here, so a missing attack (null) can be told
        // apart from one whose type and value are both 0.
        const ActivityBattleBossAttack fresh;
        ExpectDeclared(ActivityBattleBossAttack::Fields::kCount == 2, "ActivityBattleBossAttack", "field count");
        ExpectDeclared(FieldIs<ActivityBattleBossAttack, 0, 1, &ActivityBattleBossAttack::type, uint32_t, Plain>(), "ActivityBattleBossAttack.type", "number, member, kind or mark");
        ExpectDeclared(fresh.type == 0, "ActivityBattleBossAttack.type", "initial value");
        ExpectDeclared(FieldIs<ActivityBattleBossAttack, 1, 2, &ActivityBattleBossAttack::value, uint32_t, Plain>(), "ActivityBattleBossAttack.value", "number, member, kind or mark");
        ExpectDeclared(fresh.value == 0, "ActivityBattleBossAttack.value", "initial value");
    }
    {
        // This is the element type of the card_damage_list fields in ActivityBattleEnterACK and
        // ActivityBattleTurnACK. Changing it affects both messages, and this block is where the
        // change would be noticed.
        const ActivityBattleDamage fresh;
        ExpectDeclared(ActivityBattleDamage::Fields::kCount == 3, "ActivityBattleDamage", "field count");
        ExpectDeclared(FieldIs<ActivityBattleDamage, 0, 1, &ActivityBattleDamage::id, uint32_t, Plain>(), "ActivityBattleDamage.id", "number, member, kind or mark");
        ExpectDeclared(fresh.id == 0, "ActivityBattleDamage.id", "initial value");
        ExpectDeclared(FieldIs<ActivityBattleDamage, 1, 2, &ActivityBattleDamage::faction, uint32_t, Plain>(), "ActivityBattleDamage.faction", "number, member, kind or mark");
        ExpectDeclared(fresh.faction == 0, "ActivityBattleDamage.faction", "initial value");
        // Damage is unsigned, and subtracting it from an unsigned hit point value needs care: 5 -
        // 8 in uint32_t gives 4294967293 and not -3.
        ExpectDeclared(FieldIs<ActivityBattleDamage, 2, 3, &ActivityBattleDamage::damage, uint32_t, Plain>(), "ActivityBattleDamage.damage", "number, member, kind or mark");
        ExpectDeclared(fresh.damage == 0, "ActivityBattleDamage.damage", "initial value");
    }
    {
        // A wrapper with one list. Keeping the list inside a record gives it a field number of its
        // own, and the entries are described by ActivityBattleTime in the next block.
        const ActivityBattleInfo fresh;
        ExpectDeclared(ActivityBattleInfo::Fields::kCount == 1, "ActivityBattleInfo", "field count");
        ExpectDeclared(FieldIs<ActivityBattleInfo, 0, 1, &ActivityBattleInfo::records, std::vector<std::shared_ptr<ActivityBattleTime>>, Plain>(), "ActivityBattleInfo.records", "number, member, kind or mark");
        ExpectDeclared(fresh.records.empty(), "ActivityBattleInfo.records", "initial value");
    }
    {
        const ActivityBattleTime fresh;
        ExpectDeclared(ActivityBattleTime::Fields::kCount == 4, "ActivityBattleTime", "field count");
        // The first three fields, battle_id, key_id and start_time, are Required, and the fourth
        // is Plain. The split runs along the slots, so moving stop_time forward would show up as
        // wrong members and also as wrong marks.
        ExpectDeclared(FieldIs<ActivityBattleTime, 0, 1, &ActivityBattleTime::battle_id, uint32_t, Required>(), "ActivityBattleTime.battle_id", "number, member, kind or mark");
        ExpectDeclared(fresh.battle_id == 0, "ActivityBattleTime.battle_id", "initial value");
        ExpectDeclared(FieldIs<ActivityBattleTime, 1, 2, &ActivityBattleTime::key_id, uint32_t, Required>(), "ActivityBattleTime.key_id", "number, member, kind or mark");
        ExpectDeclared(fresh.key_id == 0, "ActivityBattleTime.key_id", "initial value");
        ExpectDeclared(FieldIs<ActivityBattleTime, 2, 3, &ActivityBattleTime::start_time, uint32_t, Required>(), "ActivityBattleTime.start_time", "number, member, kind or mark");
        ExpectDeclared(fresh.start_time == 0, "ActivityBattleTime.start_time", "initial value");
        // The stop time is Plain while the start time is Required, which differs from
        // HotchpotchBase, where both ends of the interval are Required. Reading code should allow
        // for a stop_time still at its initial 0, which is lower than any nonzero start_time.
        ExpectDeclared(FieldIs<ActivityBattleTime, 3, 4, &ActivityBattleTime::stop_time, uint32_t, Plain>(), "ActivityBattleTime.stop_time", "number, member, kind or mark");
        ExpectDeclared(fresh.stop_time == 0, "ActivityBattleTime.stop_time", "initial value");
    }
    {
        const ActivityEnter fresh;
        ExpectDeclared(ActivityEnter::Fields::kCount == 3, "ActivityEnter", "field count");
        // Here activity_id has number 1 and is Required. In ActivityAssistFriends the field of the
        // same name has number 3 and is Plain, so the two requests don't share a layout despite
        // the common names.
        ExpectDeclared(FieldIs<ActivityEnter, 0, 1, &ActivityEnter::activity_id, uint32_t, Required>(), "ActivityEnter.activity_id", "number, member, kind or mark");
        ExpectDeclared(fresh.activity_id == 0, "ActivityEnter.activity_id", "initial value");
        ExpectDeclared(FieldIs<ActivityEnter, 1, 2, &ActivityEnter::team_index, uint32_t, Plain>(), "ActivityEnter.team_index", "number, member, kind or mark");
        ExpectDeclared(fresh.team_index == 0, "ActivityEnter.team_index", "initial value");
        // The friend is identified by a NullableString, as the uid fields of the Ally records are.
        // SelectAssistFriend instead carries its assist_friend as a uint32_t, so the two values
        // aren't interchangeable.
        ExpectDeclared(FieldIs<ActivityEnter, 2, 3, &ActivityEnter::friend_uid, NullableString, Plain>(), "ActivityEnter.friend_uid", "number, member, kind or mark");
        ExpectDeclared(fresh.friend_uid == "", "ActivityEnter.friend_uid", "initial value");
    }
    {
        const ActivityEnterACK fresh;
        ExpectDeclared(ActivityEnterACK::Fields::kCount == 3, "ActivityEnterACK", "field count");
        // Only the pointer type is pinned at this point, not the contents of Resource. The same
        // type appears in the reward replies under other numbers: 2 in ActivityRewardACK, 3 in
        // PromotionRewardACK and 5 in HotchpotchRewardACK.
        ExpectDeclared(FieldIs<ActivityEnterACK, 0, 1, &ActivityEnterACK::resource, std::shared_ptr<Resource>, Plain>(), "ActivityEnterACK.resource", "number, member, kind or mark");
        ExpectDeclared(fresh.resource == nullptr, "ActivityEnterACK.resource", "initial value");
        // The delta is declared unsigned, so it can hold a size of change but no sign. It sits
        // beside cur_blade_soul, a separate field with its own number, and neither is derived from
        // the other in the declaration.
        ExpectDeclared(FieldIs<ActivityEnterACK, 1, 2, &ActivityEnterACK::delta_blade_soul, uint32_t, Plain>(), "ActivityEnterACK.delta_blade_soul", "number, member, kind or mark");
        ExpectDeclared(fresh.delta_blade_soul == 0, "ActivityEnterACK.delta_blade_soul", "initial value");
        ExpectDeclared(FieldIs<ActivityEnterACK, 2, 3, &ActivityEnterACK::cur_blade_soul, uint32_t, Plain>(), "ActivityEnterACK.cur_blade_soul", "number, member, kind or mark");
        ExpectDeclared(fresh.cur_blade_soul == 0, "ActivityEnterACK.cur_blade_soul", "initial value");
    }
    {
        const ActivityExit fresh;
        // A count of 0 is the whole expectation for a record without fields. The block still
        // matters, since the first field added to ActivityExit would make the count 1 and fail
        // here, and constructing the object shows that the type exists and can be built by
        // default.
        ExpectDeclared(ActivityExit::Fields::kCount == 0, "ActivityExit", "field count");
    }
    {
        const ActivityExitACK fresh;
        // The reply to an empty request needn't be empty, as ActivityBattleEnter and its
        // eight-field ACK show. This one is expected to have no fields, so its count is pinned
        // separately from that of ActivityExit.
        ExpectDeclared(ActivityExitACK::Fields::kCount == 0, "ActivityExitACK", "field count");
    }
    {
        const ActivityAssistFriends fresh;
        ExpectDeclared(ActivityAssistFriends::Fields::kCount == 3, "ActivityAssistFriends", "field count");
        // All three numbers in this request are Plain uint32_t fields. With type and mark
        // identical, the member pointer is the part of each check that tells promotion_id,
        // team_index and activity_id apart.
        ExpectDeclared(FieldIs<ActivityAssistFriends, 0, 1, &ActivityAssistFriends::promotion_id, uint32_t, Plain>(), "ActivityAssistFriends.promotion_id", "number, member, kind or mark");
        ExpectDeclared(fresh.promotion_id == 0, "ActivityAssistFriends.promotion_id", "initial value");
        ExpectDeclared(FieldIs<ActivityAssistFriends, 1, 2, &ActivityAssistFriends::team_index, uint32_t, Plain>(), "ActivityAssistFriends.team_index", "number, member, kind or mark");
        ExpectDeclared(fresh.team_index == 0, "ActivityAssistFriends.team_index", "initial value");
        ExpectDeclared(FieldIs<ActivityAssistFriends, 2, 3, &ActivityAssistFriends::activity_id, uint32_t, Plain>(), "ActivityAssistFriends.activity_id", "number, member, kind or mark");
        ExpectDeclared(fresh.activity_id == 0, "ActivityAssistFriends.activity_id", "initial value");
    }
    {
        const ActivityAssistFriendsACK fresh;
        ExpectDeclared(ActivityAssistFriendsACK::Fields::kCount == 1, "ActivityAssistFriendsACK", "field count");
        // The list holds the Ally nested in this ACK, whereas ActivityInfo holds at most one of
        // its own Ally type through a single pointer. A shared_ptr to one can't be assigned to the
        // other, so moving data between them means copying field by field.
        ExpectDeclared(FieldIs<ActivityAssistFriendsACK, 0, 1, &ActivityAssistFriendsACK::allies, std::vector<std::shared_ptr<ActivityAssistFriendsACK::Ally>>, Plain>(), "ActivityAssistFriendsACK.allies", "number, member, kind or mark");
        ExpectDeclared(fresh.allies.empty(), "ActivityAssistFriendsACK.allies", "initial value");
    }
    {
        const ActivityAssistFriendsACK::Ally fresh;
        // The six checks that follow mirror those for ActivityInfo::Ally in number, type, mark and
        // starting value. They are repeated because the types are independent: a field added to
        // one leaves the other at 6, and only the block for the changed type fails.
        ExpectDeclared(ActivityAssistFriendsACK::Ally::Fields::kCount == 6, "ActivityAssistFriendsACK.Ally", "field count");
        ExpectDeclared(FieldIs<ActivityAssistFriendsACK::Ally, 0, 1, &ActivityAssistFriendsACK::Ally::uid, NullableString, Plain>(), "ActivityAssistFriendsACK.Ally.uid", "number, member, kind or mark");
        ExpectDeclared(fresh.uid == "", "ActivityAssistFriendsACK.Ally.uid", "initial value");
        // The characters belong to this Ally's own nested type. Naming
        // ActivityInfo::Ally::Character here would be a different vector type, and the check would
        // fail although the two records look alike.
        ExpectDeclared(FieldIs<ActivityAssistFriendsACK::Ally, 1, 2, &ActivityAssistFriendsACK::Ally::chars, std::vector<std::shared_ptr<ActivityAssistFriendsACK::Ally::Character>>, Plain>(), "ActivityAssistFriendsACK.Ally.chars", "number, member, kind or mark");
        ExpectDeclared(fresh.chars.empty(), "ActivityAssistFriendsACK.Ally.chars", "initial value");
        ExpectDeclared(FieldIs<ActivityAssistFriendsACK::Ally, 2, 3, &ActivityAssistFriendsACK::Ally::level, uint32_t, Plain>(), "ActivityAssistFriendsACK.Ally.level", "number, member, kind or mark");
        ExpectDeclared(fresh.level == 0, "ActivityAssistFriendsACK.Ally.level", "initial value");
        ExpectDeclared(FieldIs<ActivityAssistFriendsACK::Ally, 3, 4, &ActivityAssistFriendsACK::Ally::last_logout_timestamp, uint32_t, Plain>(), "ActivityAssistFriendsACK.Ally.last_logout_timestamp", "number, member, kind or mark");
        ExpectDeclared(fresh.last_logout_timestamp == 0, "ActivityAssistFriendsACK.Ally.last_logout_timestamp", "initial value");
        ExpectDeclared(FieldIs<ActivityAssistFriendsACK::Ally, 4, 5, &ActivityAssistFriendsACK::Ally::fighting, uint32_t, Plain>(), "ActivityAssistFriendsACK.Ally.fighting", "number, member, kind or mark");
        ExpectDeclared(fresh.fighting == 0, "ActivityAssistFriendsACK.Ally.fighting", "initial value");
        ExpectDeclared(FieldIs<ActivityAssistFriendsACK::Ally, 5, 6, &ActivityAssistFriendsACK::Ally::name, NullableString, Plain>(), "ActivityAssistFriendsACK.Ally.name", "number, member, kind or mark");
        ExpectDeclared(fresh.name == "", "ActivityAssistFriendsACK.Ally.name", "initial value");
    }
    {
        const ActivityAssistFriendsACK::Ally::Character fresh;
        // This repeats the id, level, index layout expected for ActivityInfo::Ally::Character. A
        // maintainer who changes one of the two should decide on purpose whether the other
        // follows, because the test accepts them differing as long as each matches its own block.
        ExpectDeclared(ActivityAssistFriendsACK::Ally::Character::Fields::kCount == 3, "ActivityAssistFriendsACK.Ally.Character", "field count");
        ExpectDeclared(FieldIs<ActivityAssistFriendsACK::Ally::Character, 0, 1, &ActivityAssistFriendsACK::Ally::Character::id, uint32_t, Plain>(), "ActivityAssistFriendsACK.Ally.Character.id", "number, member, kind or mark");
        ExpectDeclared(fresh.id == 0, "ActivityAssistFriendsACK.Ally.Character.id", "initial value");
        ExpectDeclared(FieldIs<ActivityAssistFriendsACK::Ally::Character, 1, 2, &ActivityAssistFriendsACK::Ally::Character::level, uint32_t, Plain>(), "ActivityAssistFriendsACK.Ally.Character.level", "number, member, kind or mark");
        ExpectDeclared(fresh.level == 0, "ActivityAssistFriendsACK.Ally.Character.level", "initial value");
        ExpectDeclared(FieldIs<ActivityAssistFriendsACK::Ally::Character, 2, 3, &ActivityAssistFriendsACK::Ally::Character::index, uint32_t, Plain>(), "ActivityAssistFriendsACK.Ally.Character.index", "number, member, kind or mark");
        ExpectDeclared(fresh.index == 0, "ActivityAssistFriendsACK.Ally.Character.index", "initial value");
    }
    {
        const ActivityBattleEnter fresh;
        // The request has no fields, in contrast to ActivityEnter, which carries three.
        // Information needed to start a battle therefore can't travel in this record without
        // raising the count.
        ExpectDeclared(ActivityBattleEnter::Fields::kCount == 0, "ActivityBattleEnter", "field count");
    }
    {
        const ActivityBattleEnterACK fresh;
        // The eight fields have numbers 1 to 8 and mix lists, numbers and pointers. The order
        // isn't by kind: the items list has number 1 and card_damage_list number 6, so grouping
        // them in the header would break the slot checks.
        ExpectDeclared(ActivityBattleEnterACK::Fields::kCount == 8, "ActivityBattleEnterACK", "field count");
        ExpectDeclared(FieldIs<ActivityBattleEnterACK, 0, 1, &ActivityBattleEnterACK::items, std::vector<std::shared_ptr<ActivityItemPos>>, Plain>(), "ActivityBattleEnterACK.items", "number, member, kind or mark");
        ExpectDeclared(fresh.items.empty(), "ActivityBattleEnterACK.items", "initial value");
        ExpectDeclared(FieldIs<ActivityBattleEnterACK, 1, 2, &ActivityBattleEnterACK::boss_hp, uint32_t, Plain>(), "ActivityBattleEnterACK.boss_hp", "number, member, kind or mark");
        ExpectDeclared(fresh.boss_hp == 0, "ActivityBattleEnterACK.boss_hp", "initial value");
        // This record has both self_hp, number 3, and self_cur_hp, number 7. They have the same
        // type and mark, so the member pointer is what keeps one from being put in the other's
        // slot.
        ExpectDeclared(FieldIs<ActivityBattleEnterACK, 2, 3, &ActivityBattleEnterACK::self_hp, uint32_t, Plain>(), "ActivityBattleEnterACK.self_hp", "number, member, kind or mark");
        ExpectDeclared(fresh.self_hp == 0, "ActivityBattleEnterACK.self_hp", "initial value");
        // Two pointers to the same record type live in this message, boss_attack with number 4 and
        // boss_attack_next with number 8. They start null independently, so testing one before use
        // says nothing about the other.
        ExpectDeclared(FieldIs<ActivityBattleEnterACK, 3, 4, &ActivityBattleEnterACK::boss_attack, std::shared_ptr<ActivityBattleBossAttack>, Plain>(), "ActivityBattleEnterACK.boss_attack", "number, member, kind or mark");
        ExpectDeclared(fresh.boss_attack == nullptr, "ActivityBattleEnterACK.boss_attack", "initial value");
        ExpectDeclared(FieldIs<ActivityBattleEnterACK, 4, 5, &ActivityBattleEnterACK::cur_battle, uint32_t, Plain>(), "ActivityBattleEnterACK.cur_battle", "number, member, kind or mark");
        ExpectDeclared(fresh.cur_battle == 0, "ActivityBattleEnterACK.cur_battle", "initial value");
        ExpectDeclared(FieldIs<ActivityBattleEnterACK, 5, 6, &ActivityBattleEnterACK::card_damage_list, std::vector<std::shared_ptr<ActivityBattleDamage>>, Plain>(), "ActivityBattleEnterACK.card_damage_list", "number, member, kind or mark");
        ExpectDeclared(fresh.card_damage_list.empty(), "ActivityBattleEnterACK.card_damage_list", "initial value");
        // The field self_cur_hp has number 7 here but number 3 in ActivityBattleTurnACK and in
        // ActivityBattleRevivalACK. Field numbers belong to their record, and a shared name gives
        // no hint of the number.
        ExpectDeclared(FieldIs<ActivityBattleEnterACK, 6, 7, &ActivityBattleEnterACK::self_cur_hp, uint32_t, Plain>(), "ActivityBattleEnterACK.self_cur_hp", "number, member, kind or mark");
        ExpectDeclared(fresh.self_cur_hp == 0, "ActivityBattleEnterACK.self_cur_hp", "initial value");
        ExpectDeclared(FieldIs<ActivityBattleEnterACK, 7, 8, &ActivityBattleEnterACK::boss_attack_next, std::shared_ptr<ActivityBattleBossAttack>, Plain>(), "ActivityBattleEnterACK.boss_attack_next", "number, member, kind or mark");
        ExpectDeclared(fresh.boss_attack_next == nullptr, "ActivityBattleEnterACK.boss_attack_next", "initial value");
    }
    {
        const ActivityBattleTurn fresh;
        ExpectDeclared(ActivityBattleTurn::Fields::kCount == 1, "ActivityBattleTurn", "field count");
        // The request carries one ActivityItemPos behind a pointer. That record has a Required id,
        // so there are two separate conditions for calling code to keep in mind: the pointer has
        // to be non-null, and the id inside has to be set.
        ExpectDeclared(FieldIs<ActivityBattleTurn, 0, 1, &ActivityBattleTurn::character, std::shared_ptr<ActivityItemPos>, Plain>(), "ActivityBattleTurn.character", "number, member, kind or mark");
        ExpectDeclared(fresh.character == nullptr, "ActivityBattleTurn.character", "initial value");
    }
    {
        const ActivityBattleTurnACK fresh;
        // This reply has as many fields as ActivityBattleEnterACK, but in another arrangement. For
        // example, number 2 is boss_cur_hp here and boss_hp there, and number 5 is
        // card_damage_list here and cur_battle there.
        ExpectDeclared(ActivityBattleTurnACK::Fields::kCount == 8, "ActivityBattleTurnACK", "field count");
        ExpectDeclared(FieldIs<ActivityBattleTurnACK, 0, 1, &ActivityBattleTurnACK::character, std::shared_ptr<ActivityItemPos>, Plain>(), "ActivityBattleTurnACK.character", "number, member, kind or mark");
        ExpectDeclared(fresh.character == nullptr, "ActivityBattleTurnACK.character", "initial value");
        ExpectDeclared(FieldIs<ActivityBattleTurnACK, 1, 2, &ActivityBattleTurnACK::boss_cur_hp, uint32_t, Plain>(), "ActivityBattleTurnACK.boss_cur_hp", "number, member, kind or mark");
        ExpectDeclared(fresh.boss_cur_hp == 0, "ActivityBattleTurnACK.boss_cur_hp", "initial value");
        ExpectDeclared(FieldIs<ActivityBattleTurnACK, 2, 3, &ActivityBattleTurnACK::self_cur_hp, uint32_t, Plain>(), "ActivityBattleTurnACK.self_cur_hp", "number, member, kind or mark");
        ExpectDeclared(fresh.self_cur_hp == 0, "ActivityBattleTurnACK.self_cur_hp", "initial value");
        // One ActivityItemPos is expected for buff_next, while remove_buff, number 7, is a list of
        // them. A null pointer and an empty list are the respective ways of having none, and
        // reading code has to handle both forms.
        ExpectDeclared(FieldIs<ActivityBattleTurnACK, 3, 4, &ActivityBattleTurnACK::buff_next, std::shared_ptr<ActivityItemPos>, Plain>(), "ActivityBattleTurnACK.buff_next", "number, member, kind or mark");
        ExpectDeclared(fresh.buff_next == nullptr, "ActivityBattleTurnACK.buff_next", "initial value");
        // The list keeps the element type it has in ActivityBattleEnterACK but moves from number 6
        // to number 5. Copying the check from that block without adjusting slot and number would
        // make it fail.
        ExpectDeclared(FieldIs<ActivityBattleTurnACK, 4, 5, &ActivityBattleTurnACK::card_damage_list, std::vector<std::shared_ptr<ActivityBattleDamage>>, Plain>(), "ActivityBattleTurnACK.card_damage_list", "number, member, kind or mark");
        ExpectDeclared(fresh.card_damage_list.empty(), "ActivityBattleTurnACK.card_damage_list", "initial value");
        ExpectDeclared(FieldIs<ActivityBattleTurnACK, 5, 6, &ActivityBattleTurnACK::boss_attack_next, std::shared_ptr<ActivityBattleBossAttack>, Plain>(), "ActivityBattleTurnACK.boss_attack_next", "number, member, kind or mark");
        ExpectDeclared(fresh.boss_attack_next == nullptr, "ActivityBattleTurnACK.boss_attack_next", "initial value");
        ExpectDeclared(FieldIs<ActivityBattleTurnACK, 6, 7, &ActivityBattleTurnACK::remove_buff, std::vector<std::shared_ptr<ActivityItemPos>>, Plain>(), "ActivityBattleTurnACK.remove_buff", "number, member, kind or mark");
        ExpectDeclared(fresh.remove_buff.empty(), "ActivityBattleTurnACK.remove_buff", "initial value");
        // The actions use a type nested in this ACK, unlike the damage entries, whose type stands
        // at the top level and is shared between messages. Its layout is pinned in the next block.
        ExpectDeclared(FieldIs<ActivityBattleTurnACK, 7, 8, &ActivityBattleTurnACK::card_attack_actions, std::vector<std::shared_ptr<ActivityBattleTurnACK::CardAttackAction>>, Plain>(), "ActivityBattleTurnACK.card_attack_actions", "number, member, kind or mark");
        ExpectDeclared(fresh.card_attack_actions.empty(), "ActivityBattleTurnACK.card_attack_actions", "initial value");
    }
    {
        const ActivityBattleTurnACK::CardAttackAction fresh;
        // Seven fields come from three pairs plus attack_type. The pairs are interleaved as id1,
        // id2, faction1, faction2, damage1, damage2, and not grouped as id1, faction1, damage1
        // followed by the second set.
        ExpectDeclared(ActivityBattleTurnACK::CardAttackAction::Fields::kCount == 7, "ActivityBattleTurnACK.CardAttackAction", "field count");
        ExpectDeclared(FieldIs<ActivityBattleTurnACK::CardAttackAction, 0, 1, &ActivityBattleTurnACK::CardAttackAction::id1, uint32_t, Plain>(), "ActivityBattleTurnACK.CardAttackAction.id1", "number, member, kind or mark");
        ExpectDeclared(fresh.id1 == 0, "ActivityBattleTurnACK.CardAttackAction.id1", "initial value");
        ExpectDeclared(FieldIs<ActivityBattleTurnACK::CardAttackAction, 1, 2, &ActivityBattleTurnACK::CardAttackAction::id2, uint32_t, Plain>(), "ActivityBattleTurnACK.CardAttackAction.id2", "number, member, kind or mark");
        ExpectDeclared(fresh.id2 == 0, "ActivityBattleTurnACK.CardAttackAction.id2", "initial value");
        // Slot 2 is where a regrouping by suffix would first show. If the second id were moved
        // behind the first set, faction1 would land in slot 1, and the checks from slot 1 onward
        // would disagree. All these fields are Plain uint32_t, so type and mark would give no
        // warning.
        ExpectDeclared(FieldIs<ActivityBattleTurnACK::CardAttackAction, 2, 3, &ActivityBattleTurnACK::CardAttackAction::faction1, uint32_t, Plain>(), "ActivityBattleTurnACK.CardAttackAction.faction1", "number, member, kind or mark");
        ExpectDeclared(fresh.faction1 == 0, "ActivityBattleTurnACK.CardAttackAction.faction1", "initial value");
        ExpectDeclared(FieldIs<ActivityBattleTurnACK::CardAttackAction, 3, 4, &ActivityBattleTurnACK::CardAttackAction::faction2, uint32_t, Plain>(), "ActivityBattleTurnACK.CardAttackAction.faction2", "number, member, kind or mark");
        ExpectDeclared(fresh.faction2 == 0, "ActivityBattleTurnACK.CardAttackAction.faction2", "initial value");
        ExpectDeclared(FieldIs<ActivityBattleTurnACK::CardAttackAction, 4, 5, &ActivityBattleTurnACK::CardAttackAction::damage1, uint32_t, Plain>(), "ActivityBattleTurnACK.CardAttackAction.damage1", "number, member, kind or mark");
        ExpectDeclared(fresh.damage1 == 0, "ActivityBattleTurnACK.CardAttackAction.damage1", "initial value");
        ExpectDeclared(FieldIs<ActivityBattleTurnACK::CardAttackAction, 5, 6, &ActivityBattleTurnACK::CardAttackAction::damage2, uint32_t, Plain>(), "ActivityBattleTurnACK.CardAttackAction.damage2", "number, member, kind or mark");
        ExpectDeclared(fresh.damage2 == 0, "ActivityBattleTurnACK.CardAttackAction.damage2", "initial value");
        // The attack type is a bare uint32_t and not an enum type. The compiler therefore accepts
        // any 32-bit number for it, and range checks are left to the code that reads it.
        ExpectDeclared(FieldIs<ActivityBattleTurnACK::CardAttackAction, 6, 7, &ActivityBattleTurnACK::CardAttackAction::attack_type, uint32_t, Plain>(), "ActivityBattleTurnACK.CardAttackAction.attack_type", "number, member, kind or mark");
        ExpectDeclared(fresh.attack_type == 0, "ActivityBattleTurnACK.CardAttackAction.attack_type", "initial value");
    }
    {
        const ActivityBattleRevival fresh;
        // No field is expected in the request, so the choice of what to revive can't be expressed
        // in it. The reply checked next does carry data.
        ExpectDeclared(ActivityBattleRevival::Fields::kCount == 0, "ActivityBattleRevival", "field count");
    }
    {
        const ActivityBattleRevivalACK fresh;
        ExpectDeclared(ActivityBattleRevivalACK::Fields::kCount == 3, "ActivityBattleRevivalACK", "field count");
        ExpectDeclared(FieldIs<ActivityBattleRevivalACK, 0, 1, &ActivityBattleRevivalACK::success, bool, Plain>(), "ActivityBattleRevivalACK.success", "number, member, kind or mark");
        // The flag starts as false, so a reply that was built but never filled in reads as not
        // successful. Changing the default to true would turn that unfilled state into an apparent
        // success.
        ExpectDeclared(fresh.success == false, "ActivityBattleRevivalACK.success", "initial value");
        ExpectDeclared(FieldIs<ActivityBattleRevivalACK, 1, 2, &ActivityBattleRevivalACK::cash, uint32_t, Plain>(), "ActivityBattleRevivalACK.cash", "number, member, kind or mark");
        ExpectDeclared(fresh.cash == 0, "ActivityBattleRevivalACK.cash", "initial value");
        ExpectDeclared(FieldIs<ActivityBattleRevivalACK, 2, 3, &ActivityBattleRevivalACK::self_cur_hp, uint32_t, Plain>(), "ActivityBattleRevivalACK.self_cur_hp", "number, member, kind or mark");
        ExpectDeclared(fresh.self_cur_hp == 0, "ActivityBattleRevivalACK.self_cur_hp", "initial value");
    }
    {
        const ActivityBattleReward fresh;
        // This name and ActivityReward, checked a little further on, differ by one word, and both
        // are expected to be empty. Their replies are quite different, with one field here and
        // seven there, so the pairs shouldn't be mixed up.
        ExpectDeclared(ActivityBattleReward::Fields::kCount == 0, "ActivityBattleReward", "field count");
    }
    {
        const ActivityBattleRewardACK fresh;
        ExpectDeclared(ActivityBattleRewardACK::Fields::kCount == 1, "ActivityBattleRewardACK", "field count");
        // The result is int32_t, the one signed number in this test. Changing it to uint32_t to
        // match its neighbours would fail the check, and it would also turn a stored -1 into
        // 4294967295.
        ExpectDeclared(FieldIs<ActivityBattleRewardACK, 0, 1, &ActivityBattleRewardACK::battle_result, int32_t, Plain>(), "ActivityBattleRewardACK.battle_result", "number, member, kind or mark");
        ExpectDeclared(fresh.battle_result == 0, "ActivityBattleRewardACK.battle_result", "initial value");
    }
    {
        const ActivityReward fresh;
        // An empty request whose reply is one of the larger records here. The count of 0 has to
        // stay independent of the reply's count of 7.
        ExpectDeclared(ActivityReward::Fields::kCount == 0, "ActivityReward", "field count");
    }
    {
        const ActivityRewardACK fresh;
        ExpectDeclared(ActivityRewardACK::Fields::kCount == 7, "ActivityRewardACK", "field count");
        // The rewards are pointers to Bonus records. PayActivity also has a field named rewards,
        // but there it is a plain vector of uint32_t, so code written for one doesn't fit the
        // other.
        ExpectDeclared(FieldIs<ActivityRewardACK, 0, 1, &ActivityRewardACK::rewards, std::vector<std::shared_ptr<Bonus>>, Plain>(), "ActivityRewardACK.rewards", "number, member, kind or mark");
        ExpectDeclared(fresh.rewards.empty(), "ActivityRewardACK.rewards", "initial value");
        ExpectDeclared(FieldIs<ActivityRewardACK, 1, 2, &ActivityRewardACK::resource, std::shared_ptr<Resource>, Plain>(), "ActivityRewardACK.resource", "number, member, kind or mark");
        ExpectDeclared(fresh.resource == nullptr, "ActivityRewardACK.resource", "initial value");
        // Repeated numbers are stored directly in the vector, without shared_ptr. There is no null
        // element to guard against here, unlike in the rewards list of the same record.
        ExpectDeclared(FieldIs<ActivityRewardACK, 2, 3, &ActivityRewardACK::card_ids, std::vector<uint32_t>, Plain>(), "ActivityRewardACK.card_ids", "number, member, kind or mark");
        ExpectDeclared(fresh.card_ids.empty(), "ActivityRewardACK.card_ids", "initial value");
        ExpectDeclared(FieldIs<ActivityRewardACK, 3, 4, &ActivityRewardACK::score, uint32_t, Plain>(), "ActivityRewardACK.score", "number, member, kind or mark");
        ExpectDeclared(fresh.score == 0, "ActivityRewardACK.score", "initial value");
        // The total has number 5, right after score with number 4, and both are Plain uint32_t
        // starting at 0. A swap would be invisible in the type and in the starting value, and only
        // the member pointers would reveal it.
        ExpectDeclared(FieldIs<ActivityRewardACK, 4, 5, &ActivityRewardACK::total_score, uint32_t, Plain>(), "ActivityRewardACK.total_score", "number, member, kind or mark");
        ExpectDeclared(fresh.total_score == 0, "ActivityRewardACK.total_score", "initial value");
        ExpectDeclared(FieldIs<ActivityRewardACK, 5, 6, &ActivityRewardACK::bonus_id, uint32_t, Plain>(), "ActivityRewardACK.bonus_id", "number, member, kind or mark");
        ExpectDeclared(fresh.bonus_id == 0, "ActivityRewardACK.bonus_id", "initial value");
        ExpectDeclared(FieldIs<ActivityRewardACK, 6, 7, &ActivityRewardACK::delta_exp, uint32_t, Plain>(), "ActivityRewardACK.delta_exp", "number, member, kind or mark");
        ExpectDeclared(fresh.delta_exp == 0, "ActivityRewardACK.delta_exp", "initial value");
    }
    {
        const AssistFriends fresh;
        ExpectDeclared(AssistFriends::Fields::kCount == 1, "AssistFriends", "field count");
        // The team index is Required and has number 1 here. In ActivityInfo it is Plain with
        // number 8, and in ActivityEnter and ActivityAssistFriends it is Plain with number 2.
        ExpectDeclared(FieldIs<AssistFriends, 0, 1, &AssistFriends::team_index, uint32_t, Required>(), "AssistFriends.team_index", "number, member, kind or mark");
        ExpectDeclared(fresh.team_index == 0, "AssistFriends.team_index", "initial value");
    }
    {
        // The type name ends in Ack and not in ACK as the other replies do. C++ names are case
        // sensitive, so the spelling has to be kept both in the code and in the label used to find
        // a failure.
        const AssistFriendsAck fresh;
        ExpectDeclared(AssistFriendsAck::Fields::kCount == 1, "AssistFriendsAck", "field count");
        ExpectDeclared(FieldIs<AssistFriendsAck, 0, 1, &AssistFriendsAck::players, std::vector<std::shared_ptr<FriendAssistItem>>, Plain>(), "AssistFriendsAck.players", "number, member, kind or mark");
        ExpectDeclared(fresh.players.empty(), "AssistFriendsAck.players", "initial value");
    }
    {
        const FriendAssistItem fresh;
        ExpectDeclared(FriendAssistItem::Fields::kCount == 3, "FriendAssistItem", "field count");
        // The member is called friend_ because friend is a C++ keyword and can't name a member.
        // The label drops the underscore, so a failure message says FriendAssistItem.friend while
        // a search in the code needs friend_.
        ExpectDeclared(FieldIs<FriendAssistItem, 0, 1, &FriendAssistItem::friend_, std::shared_ptr<PBFriend>, Plain>(), "FriendAssistItem.friend", "number, member, kind or mark");
        ExpectDeclared(fresh.friend_ == nullptr, "FriendAssistItem.friend", "initial value");
        // Both assist_type and assist_flag are Plain here. AssistMemberInfo has the same names and
        // numbers, 2 and 3, but marks them Required, so the two records can't share one set of
        // expectations.
        ExpectDeclared(FieldIs<FriendAssistItem, 1, 2, &FriendAssistItem::assist_type, uint32_t, Plain>(), "FriendAssistItem.assist_type", "number, member, kind or mark");
        ExpectDeclared(fresh.assist_type == 0, "FriendAssistItem.assist_type", "initial value");
        ExpectDeclared(FieldIs<FriendAssistItem, 2, 3, &FriendAssistItem::assist_flag, uint32_t, Plain>(), "FriendAssistItem.assist_flag", "number, member, kind or mark");
        ExpectDeclared(fresh.assist_flag == 0, "FriendAssistItem.assist_flag", "initial value");
    }
    {
        const AssistMembers fresh;
        ExpectDeclared(AssistMembers::Fields::kCount == 1, "AssistMembers", "field count");
        // The request is keyed by tollgate_id, whereas AssistFriends is keyed by team_index. Both
        // are single Required uint32_t fields with number 1, so the member pointer is the real
        // difference between the two checks.
        ExpectDeclared(FieldIs<AssistMembers, 0, 1, &AssistMembers::tollgate_id, uint32_t, Required>(), "AssistMembers.tollgate_id", "number, member, kind or mark");
        ExpectDeclared(fresh.tollgate_id == 0, "AssistMembers.tollgate_id", "initial value");
    }
    {
        const AssistMembersACK fresh;
        ExpectDeclared(AssistMembersACK::Fields::kCount == 1, "AssistMembersACK", "field count");
        // The elements are AssistMemberInfo records and not the AssistMemberBase they wrap.
        // Reaching a member's name from this list takes two pointers, the list element and then
        // its friend_, and each can be null.
        ExpectDeclared(FieldIs<AssistMembersACK, 0, 1, &AssistMembersACK::members, std::vector<std::shared_ptr<AssistMemberInfo>>, Plain>(), "AssistMembersACK.members", "number, member, kind or mark");
        ExpectDeclared(fresh.members.empty(), "AssistMembersACK.members", "initial value");
    }
    {
        const AssistMemberInfo fresh;
        ExpectDeclared(AssistMemberInfo::Fields::kCount == 3, "AssistMemberInfo", "field count");
        // The friend behind this pointer is an AssistMemberBase, while FriendAssistItem points to
        // a PBFriend. The field is Plain, so a null friend_ can occur beside the Required type and
        // flag.
        ExpectDeclared(FieldIs<AssistMemberInfo, 0, 1, &AssistMemberInfo::friend_, std::shared_ptr<AssistMemberBase>, Plain>(), "AssistMemberInfo.friend", "number, member, kind or mark");
        ExpectDeclared(fresh.friend_ == nullptr, "AssistMemberInfo.friend", "initial value");
        ExpectDeclared(FieldIs<AssistMemberInfo, 1, 2, &AssistMemberInfo::assist_type, uint32_t, Required>(), "AssistMemberInfo.assist_type", "number, member, kind or mark");
        ExpectDeclared(fresh.assist_type == 0, "AssistMemberInfo.assist_type", "initial value");
        ExpectDeclared(FieldIs<AssistMemberInfo, 2, 3, &AssistMemberInfo::assist_flag, uint32_t, Required>(), "AssistMemberInfo.assist_flag", "number, member, kind or mark");
        ExpectDeclared(fresh.assist_flag == 0, "AssistMemberInfo.assist_flag", "initial value");
    }
    {
        const AssistMemberBase fresh;
        // The 16 fields fall into two runs: slots 0 to 5 are Required and slots 6 to 15 are Plain.
        // It is the longest record in this test, and inserting a field anywhere but at the end
        // would shift the slots of those after it.
        ExpectDeclared(AssistMemberBase::Fields::kCount == 16, "AssistMemberBase", "field count");
        ExpectDeclared(FieldIs<AssistMemberBase, 0, 1, &AssistMemberBase::uid, NullableString, Required>(), "AssistMemberBase.uid", "number, member, kind or mark");
        // A Required string is expected to start null, unlike the Plain strings of the other
        // records. That lets code tell a uid that was never assigned from one that was, which
        // isn't possible for Required numbers such as level, since they start at 0.
        ExpectDeclared(fresh.uid == std::nullopt, "AssistMemberBase.uid", "initial value");
        ExpectDeclared(FieldIs<AssistMemberBase, 1, 2, &AssistMemberBase::name, NullableString, Required>(), "AssistMemberBase.name", "number, member, kind or mark");
        // The name follows the same rule as uid. Reading its text from a fresh object without
        // first testing for null would touch a value that isn't there.
        ExpectDeclared(fresh.name == std::nullopt, "AssistMemberBase.name", "initial value");
        ExpectDeclared(FieldIs<AssistMemberBase, 2, 3, &AssistMemberBase::level, uint32_t, Required>(), "AssistMemberBase.level", "number, member, kind or mark");
        ExpectDeclared(fresh.level == 0, "AssistMemberBase.level", "initial value");
        ExpectDeclared(FieldIs<AssistMemberBase, 3, 4, &AssistMemberBase::captain_id, uint32_t, Required>(), "AssistMemberBase.captain_id", "number, member, kind or mark");
        ExpectDeclared(fresh.captain_id == 0, "AssistMemberBase.captain_id", "initial value");
        ExpectDeclared(FieldIs<AssistMemberBase, 4, 5, &AssistMemberBase::captain_level, uint32_t, Required>(), "AssistMemberBase.captain_level", "number, member, kind or mark");
        ExpectDeclared(fresh.captain_level == 0, "AssistMemberBase.captain_level", "initial value");
        ExpectDeclared(FieldIs<AssistMemberBase, 5, 6, &AssistMemberBase::captain_fighting, uint32_t, Required>(), "AssistMemberBase.captain_fighting", "number, member, kind or mark");
        ExpectDeclared(fresh.captain_fighting == 0, "AssistMemberBase.captain_fighting", "initial value");
        // The Plain run begins with this flag, in slot 6 with number 7. Both requested and online
        // start as false, so a record in which they were never set reads the same as one in which
        // they were set to false.
        ExpectDeclared(FieldIs<AssistMemberBase, 6, 7, &AssistMemberBase::requested, bool, Plain>(), "AssistMemberBase.requested", "number, member, kind or mark");
        ExpectDeclared(fresh.requested == false, "AssistMemberBase.requested", "initial value");
        ExpectDeclared(FieldIs<AssistMemberBase, 7, 8, &AssistMemberBase::online, bool, Plain>(), "AssistMemberBase.online", "number, member, kind or mark");
        ExpectDeclared(fresh.online == false, "AssistMemberBase.online", "initial value");
        ExpectDeclared(FieldIs<AssistMemberBase, 8, 9, &AssistMemberBase::last_logout_timestamp, uint32_t, Plain>(), "AssistMemberBase.last_logout_timestamp", "number, member, kind or mark");
        ExpectDeclared(fresh.last_logout_timestamp == 0, "AssistMemberBase.last_logout_timestamp", "initial value");
        // The skills are full Skill records, each with an id and a level. The verse_skill list at
        // number 16 is a vector of bare uint32_t, so despite the similar names it can't carry a
        // level beside each entry.
        ExpectDeclared(FieldIs<AssistMemberBase, 9, 10, &AssistMemberBase::skills, std::vector<std::shared_ptr<AssistMemberBase::Skill>>, Plain>(), "AssistMemberBase.skills", "number, member, kind or mark");
        ExpectDeclared(fresh.skills.empty(), "AssistMemberBase.skills", "initial value");
        ExpectDeclared(FieldIs<AssistMemberBase, 10, 11, &AssistMemberBase::cur_draw, uint32_t, Plain>(), "AssistMemberBase.cur_draw", "number, member, kind or mark");
        ExpectDeclared(fresh.cur_draw == 0, "AssistMemberBase.cur_draw", "initial value");
        ExpectDeclared(FieldIs<AssistMemberBase, 11, 12, &AssistMemberBase::sign, NullableString, Plain>(), "AssistMemberBase.sign", "number, member, kind or mark");
        // This is the third string of the record but the only Plain one, and so the only one that
        // starts with a string value. Copying the nullopt expectation down from uid or name would
        // be wrong here.
        ExpectDeclared(fresh.sign == "", "AssistMemberBase.sign", "initial value");
        // The names verse_level and aid_level occur twice in this part of the family. On
        // AssistMemberBase they have numbers 13 and 14, and inside AidInfo they have 3 and 4. They
        // are separate storage, so setting one doesn't update the other.
        ExpectDeclared(FieldIs<AssistMemberBase, 12, 13, &AssistMemberBase::verse_level, uint32_t, Plain>(), "AssistMemberBase.verse_level", "number, member, kind or mark");
        ExpectDeclared(fresh.verse_level == 0, "AssistMemberBase.verse_level", "initial value");
        ExpectDeclared(FieldIs<AssistMemberBase, 13, 14, &AssistMemberBase::aid_level, uint32_t, Plain>(), "AssistMemberBase.aid_level", "number, member, kind or mark");
        ExpectDeclared(fresh.aid_level == 0, "AssistMemberBase.aid_level", "initial value");
        ExpectDeclared(FieldIs<AssistMemberBase, 14, 15, &AssistMemberBase::aid_data, std::shared_ptr<AssistMemberBase::AidInfo>, Plain>(), "AssistMemberBase.aid_data", "number, member, kind or mark");
        // With aid_data null in a fresh object, the aid_level beside it is still readable as 0.
        // Code that wants the values inside AidInfo must check the pointer first.
        ExpectDeclared(fresh.aid_data == nullptr, "AssistMemberBase.aid_data", "initial value");
        ExpectDeclared(FieldIs<AssistMemberBase, 15, 16, &AssistMemberBase::verse_skill, std::vector<uint32_t>, Plain>(), "AssistMemberBase.verse_skill", "number, member, kind or mark");
        ExpectDeclared(fresh.verse_skill.empty(), "AssistMemberBase.verse_skill", "initial value");
    }
    {
        const AssistMemberBase::Skill fresh;
        ExpectDeclared(AssistMemberBase::Skill::Fields::kCount == 2, "AssistMemberBase.Skill", "field count");
        // Both Skill fields are Required, though the skills list that holds them is Plain. An
        // empty list is thus possible, while an entry that is present is declared to need its id
        // and its level.
        ExpectDeclared(FieldIs<AssistMemberBase::Skill, 0, 1, &AssistMemberBase::Skill::skill_id, uint32_t, Required>(), "AssistMemberBase.Skill.skill_id", "number, member, kind or mark");
        ExpectDeclared(fresh.skill_id == 0, "AssistMemberBase.Skill.skill_id", "initial value");
        ExpectDeclared(FieldIs<AssistMemberBase::Skill, 1, 2, &AssistMemberBase::Skill::skill_level, uint32_t, Required>(), "AssistMemberBase.Skill.skill_level", "number, member, kind or mark");
        ExpectDeclared(fresh.skill_level == 0, "AssistMemberBase.Skill.skill_level", "initial value");
    }
    {
        const AssistMemberBase::AidInfo fresh;
        // All five fields are Plain uint32_t and start at 0, so a default-built AidInfo holds
        // nothing but zeros. Its presence is shown by the aid_data pointer and can't be read from
        // its contents.
        ExpectDeclared(AssistMemberBase::AidInfo::Fields::kCount == 5, "AssistMemberBase.AidInfo", "field count");
        ExpectDeclared(FieldIs<AssistMemberBase::AidInfo, 0, 1, &AssistMemberBase::AidInfo::id, uint32_t, Plain>(), "AssistMemberBase.AidInfo.id", "number, member, kind or mark");
        ExpectDeclared(fresh.id == 0, "AssistMemberBase.AidInfo.id", "initial value");
        ExpectDeclared(FieldIs<AssistMemberBase::AidInfo, 1, 2, &AssistMemberBase::AidInfo::level, uint32_t, Plain>(), "AssistMemberBase.AidInfo.level", "number, member, kind or mark");
        ExpectDeclared(fresh.level == 0, "AssistMemberBase.AidInfo.level", "initial value");
        ExpectDeclared(FieldIs<AssistMemberBase::AidInfo, 2, 3, &AssistMemberBase::AidInfo::verse_level, uint32_t, Plain>(), "AssistMemberBase.AidInfo.verse_level", "number, member, kind or mark");
        ExpectDeclared(fresh.verse_level == 0, "AssistMemberBase.AidInfo.verse_level", "initial value");
        ExpectDeclared(FieldIs<AssistMemberBase::AidInfo, 3, 4, &AssistMemberBase::AidInfo::aid_level, uint32_t, Plain>(), "AssistMemberBase.AidInfo.aid_level", "number, member, kind or mark");
        ExpectDeclared(fresh.aid_level == 0, "AssistMemberBase.AidInfo.aid_level", "initial value");
        // One skill number is held here, not a list, in contrast to the verse_skill vector of the
        // enclosing record. Turning it into a vector would change both the type and the
        // starting-value check.
        ExpectDeclared(FieldIs<AssistMemberBase::AidInfo, 4, 5, &AssistMemberBase::AidInfo::aid_skill, uint32_t, Plain>(), "AssistMemberBase.AidInfo.aid_skill", "number, member, kind or mark");
        ExpectDeclared(fresh.aid_skill == 0, "AssistMemberBase.AidInfo.aid_skill", "initial value");
    }
    {
        const SelectAssistFriend fresh;
        ExpectDeclared(SelectAssistFriend::Fields::kCount == 1, "SelectAssistFriend", "field count");
        // Despite its name, this member is a number and not a nested friend record, so it needs no
        // null check. Its type also differs from the NullableString uid used for members in
        // AssistMemberBase.
        ExpectDeclared(FieldIs<SelectAssistFriend, 0, 1, &SelectAssistFriend::assist_friend, uint32_t, Required>(), "SelectAssistFriend.assist_friend", "number, member, kind or mark");
        ExpectDeclared(fresh.assist_friend == 0, "SelectAssistFriend.assist_friend", "initial value");
    }
    {
        const AssistReward fresh;
        // The request stays empty while its reply has two fields. Giving it a parameter would mean
        // changing this 0 and adding a slot check that starts at slot 0 with number 1.
        ExpectDeclared(AssistReward::Fields::kCount == 0, "AssistReward", "field count");
    }
    {
        const AssistRewardACK fresh;
        ExpectDeclared(AssistRewardACK::Fields::kCount == 2, "AssistRewardACK", "field count");
        // The type is Reward, a different record from the Bonus lists used by the other reward
        // replies. It is a single pointer that starts null, so the reply can hold a count in
        // assist_num without holding a reward.
        ExpectDeclared(FieldIs<AssistRewardACK, 0, 1, &AssistRewardACK::reward, std::shared_ptr<Reward>, Plain>(), "AssistRewardACK.reward", "number, member, kind or mark");
        ExpectDeclared(fresh.reward == nullptr, "AssistRewardACK.reward", "initial value");
        ExpectDeclared(FieldIs<AssistRewardACK, 1, 2, &AssistRewardACK::assist_num, uint32_t, Plain>(), "AssistRewardACK.assist_num", "number, member, kind or mark");
        ExpectDeclared(fresh.assist_num == 0, "AssistRewardACK.assist_num", "initial value");
    }
    {
        const PromotionInfo fresh;
        ExpectDeclared(PromotionInfo::Fields::kCount == 1, "PromotionInfo", "field count");
        // The entries are of the nested type Promotion. PromotionCompletedACK below lists
        // PromotionData instead, which is a top-level type with other fields, so the two lists
        // aren't interchangeable.
        ExpectDeclared(FieldIs<PromotionInfo, 0, 1, &PromotionInfo::promotions, std::vector<std::shared_ptr<PromotionInfo::Promotion>>, Plain>(), "PromotionInfo.promotions", "number, member, kind or mark");
        ExpectDeclared(fresh.promotions.empty(), "PromotionInfo.promotions", "initial value");
    }
    {
        const PromotionInfo::Promotion fresh;
        ExpectDeclared(PromotionInfo::Promotion::Fields::kCount == 3, "PromotionInfo.Promotion", "field count");
        // The id and both times are Plain in this record. HotchpotchBase has the same three names
        // with the same numbers, 1 to 3, but marks them Required and adds a fourth field.
        ExpectDeclared(FieldIs<PromotionInfo::Promotion, 0, 1, &PromotionInfo::Promotion::id, uint32_t, Plain>(), "PromotionInfo.Promotion.id", "number, member, kind or mark");
        ExpectDeclared(fresh.id == 0, "PromotionInfo.Promotion.id", "initial value");
        ExpectDeclared(FieldIs<PromotionInfo::Promotion, 1, 2, &PromotionInfo::Promotion::start_time, uint32_t, Plain>(), "PromotionInfo.Promotion.start_time", "number, member, kind or mark");
        ExpectDeclared(fresh.start_time == 0, "PromotionInfo.Promotion.start_time", "initial value");
        // This bound is named end_time, as in HotchpotchBase, while ActivityBattleTime calls its
        // counterpart stop_time. Starting at 0 like start_time, a fresh entry describes an
        // interval with both ends equal.
        ExpectDeclared(FieldIs<PromotionInfo::Promotion, 2, 3, &PromotionInfo::Promotion::end_time, uint32_t, Plain>(), "PromotionInfo.Promotion.end_time", "number, member, kind or mark");
        ExpectDeclared(fresh.end_time == 0, "PromotionInfo.Promotion.end_time", "initial value");
    }
    {
        const PromotionCompleted fresh;
        // Only the absence of fields is pinned. The data belongs to PromotionCompletedACK, so a
        // field meant for the reply but added here by mistake would raise this count and fail.
        ExpectDeclared(PromotionCompleted::Fields::kCount == 0, "PromotionCompleted", "field count");
    }
    {
        const PromotionCompletedACK fresh;
        ExpectDeclared(PromotionCompletedACK::Fields::kCount == 1, "PromotionCompletedACK", "field count");
        // A reply with no entries is an empty vector and not a null one, so code can loop over
        // data without a check first. The individual elements are pointers and may still need one.
        ExpectDeclared(FieldIs<PromotionCompletedACK, 0, 1, &PromotionCompletedACK::data, std::vector<std::shared_ptr<PromotionData>>, Plain>(), "PromotionCompletedACK.data", "number, member, kind or mark");
        ExpectDeclared(fresh.data.empty(), "PromotionCompletedACK.data", "initial value");
    }
    {
        const PromotionData fresh;
        ExpectDeclared(PromotionData::Fields::kCount == 3, "PromotionData", "field count");
        // The id is Required, but score and bonus_ids are Plain. An entry may thus name a
        // promotion while its score is still 0 and its list of bonus ids is empty.
        ExpectDeclared(FieldIs<PromotionData, 0, 1, &PromotionData::id, uint32_t, Required>(), "PromotionData.id", "number, member, kind or mark");
        ExpectDeclared(fresh.id == 0, "PromotionData.id", "initial value");
        ExpectDeclared(FieldIs<PromotionData, 1, 2, &PromotionData::score, uint32_t, Plain>(), "PromotionData.score", "number, member, kind or mark");
        ExpectDeclared(fresh.score == 0, "PromotionData.score", "initial value");
        ExpectDeclared(FieldIs<PromotionData, 2, 3, &PromotionData::bonus_ids, std::vector<uint32_t>, Plain>(), "PromotionData.bonus_ids", "number, member, kind or mark");
        ExpectDeclared(fresh.bonus_ids.empty(), "PromotionData.bonus_ids", "initial value");
    }
    {
        const PromotionReward fresh;
        ExpectDeclared(PromotionReward::Fields::kCount == 2, "PromotionReward", "field count");
        // Both parts of the request are Required: promotion_id has number 1 and bonus_id number 2.
        // In the reply promotion_id keeps number 1 and stays Required, but bonus_id moves to
        // number 4 and becomes Plain.
        ExpectDeclared(FieldIs<PromotionReward, 0, 1, &PromotionReward::promotion_id, uint32_t, Required>(), "PromotionReward.promotion_id", "number, member, kind or mark");
        ExpectDeclared(fresh.promotion_id == 0, "PromotionReward.promotion_id", "initial value");
        ExpectDeclared(FieldIs<PromotionReward, 1, 2, &PromotionReward::bonus_id, uint32_t, Required>(), "PromotionReward.bonus_id", "number, member, kind or mark");
        ExpectDeclared(fresh.bonus_id == 0, "PromotionReward.bonus_id", "initial value");
    }
    {
        const PromotionRewardACK fresh;
        ExpectDeclared(PromotionRewardACK::Fields::kCount == 5, "PromotionRewardACK", "field count");
        ExpectDeclared(FieldIs<PromotionRewardACK, 0, 1, &PromotionRewardACK::promotion_id, uint32_t, Required>(), "PromotionRewardACK.promotion_id", "number, member, kind or mark");
        ExpectDeclared(fresh.promotion_id == 0, "PromotionRewardACK.promotion_id", "initial value");
        // This list of Bonus records has number 2, and the single bonus_id further down has number
        // 4. The similar names hide different types, a vector of pointers against one uint32_t.
        ExpectDeclared(FieldIs<PromotionRewardACK, 1, 2, &PromotionRewardACK::bonuses, std::vector<std::shared_ptr<Bonus>>, Plain>(), "PromotionRewardACK.bonuses", "number, member, kind or mark");
        ExpectDeclared(fresh.bonuses.empty(), "PromotionRewardACK.bonuses", "initial value");
        ExpectDeclared(FieldIs<PromotionRewardACK, 2, 3, &PromotionRewardACK::resource, std::shared_ptr<Resource>, Plain>(), "PromotionRewardACK.resource", "number, member, kind or mark");
        ExpectDeclared(fresh.resource == nullptr, "PromotionRewardACK.resource", "initial value");
        ExpectDeclared(FieldIs<PromotionRewardACK, 3, 4, &PromotionRewardACK::bonus_id, uint32_t, Plain>(), "PromotionRewardACK.bonus_id", "number, member, kind or mark");
        ExpectDeclared(fresh.bonus_id == 0, "PromotionRewardACK.bonus_id", "initial value");
        // The ret field comes last with number 5 and is Plain. In HotchpotchRewardACK it comes
        // first with number 1 and is Required, so the two reward replies need separate handling
        // even though they carry similar data.
        ExpectDeclared(FieldIs<PromotionRewardACK, 4, 5, &PromotionRewardACK::ret, uint32_t, Plain>(), "PromotionRewardACK.ret", "number, member, kind or mark");
        // A fresh reply has ret at 0, and so does one in which 0 was stored on purpose. Code that
        // looks at ret alone can't tell these two cases apart.
        ExpectDeclared(fresh.ret == 0, "PromotionRewardACK.ret", "initial value");
    }
    {
        // The record is shared by two replies: HotchpotchDataACK points to one, and
        // HotchpotchListACK holds a vector of them. Both depend on the layout pinned in this
        // block.
        const HotchpotchBase fresh;
        ExpectDeclared(HotchpotchBase::Fields::kCount == 4, "HotchpotchBase", "field count");
        ExpectDeclared(FieldIs<HotchpotchBase, 0, 1, &HotchpotchBase::id, uint32_t, Required>(), "HotchpotchBase.id", "number, member, kind or mark");
        ExpectDeclared(fresh.id == 0, "HotchpotchBase.id", "initial value");
        ExpectDeclared(FieldIs<HotchpotchBase, 1, 2, &HotchpotchBase::start_time, uint32_t, Required>(), "HotchpotchBase.start_time", "number, member, kind or mark");
        ExpectDeclared(fresh.start_time == 0, "HotchpotchBase.start_time", "initial value");
        ExpectDeclared(FieldIs<HotchpotchBase, 2, 3, &HotchpotchBase::end_time, uint32_t, Required>(), "HotchpotchBase.end_time", "number, member, kind or mark");
        ExpectDeclared(fresh.end_time == 0, "HotchpotchBase.end_time", "initial value");
        // The list is the one Plain field after three Required ones. It holds bare numbers, so an
        // entry is a bonus id and not a Bonus record like those in HotchpotchRewardACK.bonuses.
        ExpectDeclared(FieldIs<HotchpotchBase, 3, 4, &HotchpotchBase::bonus_ids, std::vector<uint32_t>, Plain>(), "HotchpotchBase.bonus_ids", "number, member, kind or mark");
        ExpectDeclared(fresh.bonus_ids.empty(), "HotchpotchBase.bonus_ids", "initial value");
    }
    {
        const HotchpotchData fresh;
        ExpectDeclared(HotchpotchData::Fields::kCount == 1, "HotchpotchData", "field count");
        // The request names one entry through a Required id, whereas HotchpotchList asks without
        // any parameter. That matches the replies, a single pointer for this one and a vector for
        // the other.
        ExpectDeclared(FieldIs<HotchpotchData, 0, 1, &HotchpotchData::id, uint32_t, Required>(), "HotchpotchData.id", "number, member, kind or mark");
        ExpectDeclared(fresh.id == 0, "HotchpotchData.id", "initial value");
    }
    {
        const HotchpotchDataACK fresh;
        ExpectDeclared(HotchpotchDataACK::Fields::kCount == 1, "HotchpotchDataACK", "field count");
        // A missing entry can be expressed as a null data pointer, which is also the starting
        // state. The field called data in PromotionCompletedACK is a vector, so the same name
        // calls for a different test for absence.
        ExpectDeclared(FieldIs<HotchpotchDataACK, 0, 1, &HotchpotchDataACK::data, std::shared_ptr<HotchpotchBase>, Plain>(), "HotchpotchDataACK.data", "number, member, kind or mark");
        ExpectDeclared(fresh.data == nullptr, "HotchpotchDataACK.data", "initial value");
    }
    {
        const HotchpotchList fresh;
        // With 0 fields the request has no room for a filter or a page number. Its reply carries
        // the whole list in a single field.
        ExpectDeclared(HotchpotchList::Fields::kCount == 0, "HotchpotchList", "field count");
    }
    {
        const HotchpotchListACK fresh;
        ExpectDeclared(HotchpotchListACK::Fields::kCount == 1, "HotchpotchListACK", "field count");
        // The elements have the same type as the data field of HotchpotchDataACK, so a pointer
        // taken from this list can be stored there directly. Both would then refer to the same
        // object, and an edit through one would be seen through the other.
        ExpectDeclared(FieldIs<HotchpotchListACK, 0, 1, &HotchpotchListACK::list, std::vector<std::shared_ptr<HotchpotchBase>>, Plain>(), "HotchpotchListACK.list", "number, member, kind or mark");
        ExpectDeclared(fresh.list.empty(), "HotchpotchListACK.list", "initial value");
    }
    {
        const HotchpotchReward fresh;
        ExpectDeclared(HotchpotchReward::Fields::kCount == 2, "HotchpotchReward", "field count");
        // The id and bonus_id have numbers 1 and 2 here and 2 and 3 in the reply, because the
        // reply places ret in front of them. Copying slot checks between the two blocks would be
        // off by one.
        ExpectDeclared(FieldIs<HotchpotchReward, 0, 1, &HotchpotchReward::id, uint32_t, Required>(), "HotchpotchReward.id", "number, member, kind or mark");
        ExpectDeclared(fresh.id == 0, "HotchpotchReward.id", "initial value");
        ExpectDeclared(FieldIs<HotchpotchReward, 1, 2, &HotchpotchReward::bonus_id, uint32_t, Required>(), "HotchpotchReward.bonus_id", "number, member, kind or mark");
        ExpectDeclared(fresh.bonus_id == 0, "HotchpotchReward.bonus_id", "initial value");
    }
    {
        const HotchpotchRewardACK fresh;
        ExpectDeclared(HotchpotchRewardACK::Fields::kCount == 5, "HotchpotchRewardACK", "field count");
        // The first three fields, ret, id and bonus_id, are Required, and the list and the
        // resource behind them are Plain. The declaration thus allows a reply with a result and
        // identifiers but no bonuses and no resource.
        ExpectDeclared(FieldIs<HotchpotchRewardACK, 0, 1, &HotchpotchRewardACK::ret, uint32_t, Required>(), "HotchpotchRewardACK.ret", "number, member, kind or mark");
        ExpectDeclared(fresh.ret == 0, "HotchpotchRewardACK.ret", "initial value");
        ExpectDeclared(FieldIs<HotchpotchRewardACK, 1, 2, &HotchpotchRewardACK::id, uint32_t, Required>(), "HotchpotchRewardACK.id", "number, member, kind or mark");
        ExpectDeclared(fresh.id == 0, "HotchpotchRewardACK.id", "initial value");
        ExpectDeclared(FieldIs<HotchpotchRewardACK, 2, 3, &HotchpotchRewardACK::bonus_id, uint32_t, Required>(), "HotchpotchRewardACK.bonus_id", "number, member, kind or mark");
        ExpectDeclared(fresh.bonus_id == 0, "HotchpotchRewardACK.bonus_id", "initial value");
        ExpectDeclared(FieldIs<HotchpotchRewardACK, 3, 4, &HotchpotchRewardACK::bonuses, std::vector<std::shared_ptr<Bonus>>, Plain>(), "HotchpotchRewardACK.bonuses", "number, member, kind or mark");
        ExpectDeclared(fresh.bonuses.empty(), "HotchpotchRewardACK.bonuses", "initial value");
        // The resource is the last of five fields here but has number 3 in PromotionRewardACK. It
        // starts null in both, so the absence test is the same even though the position isn't.
        ExpectDeclared(FieldIs<HotchpotchRewardACK, 4, 5, &HotchpotchRewardACK::resource, std::shared_ptr<Resource>, Plain>(), "HotchpotchRewardACK.resource", "number, member, kind or mark");
        ExpectDeclared(fresh.resource == nullptr, "HotchpotchRewardACK.resource", "initial value");
    }
    {
        const PayActivity fresh;
        ExpectDeclared(PayActivity::Fields::kCount == 3, "PayActivity", "field count");
        ExpectDeclared(FieldIs<PayActivity, 0, 1, &PayActivity::id, uint32_t, Required>(), "PayActivity.id", "number, member, kind or mark");
        ExpectDeclared(fresh.id == 0, "PayActivity.id", "initial value");
        ExpectDeclared(FieldIs<PayActivity, 1, 2, &PayActivity::amount, uint32_t, Plain>(), "PayActivity.amount", "number, member, kind or mark");
        ExpectDeclared(fresh.amount == 0, "PayActivity.amount", "initial value");
        // The rewards are plain numbers, not Bonus records as in ActivityRewardACK.rewards. An
        // empty list is the starting state, and with Plain marks on amount and rewards only the id
        // is declared as needed.
        ExpectDeclared(FieldIs<PayActivity, 2, 3, &PayActivity::rewards, std::vector<uint32_t>, Plain>(), "PayActivity.rewards", "number, member, kind or mark");
        ExpectDeclared(fresh.rewards.empty(), "PayActivity.rewards", "initial value");
    }
    {
        const PayActivityDataACK fresh;
        ExpectDeclared(PayActivityDataACK::Fields::kCount == 1, "PayActivityDataACK", "field count");
        // The whole PayActivity sits behind one pointer, so this reply can say that there is no
        // activity by leaving act null. An id of 0 inside a present record would be a different
        // state.
        ExpectDeclared(FieldIs<PayActivityDataACK, 0, 1, &PayActivityDataACK::act, std::shared_ptr<PayActivity>, Plain>(), "PayActivityDataACK.act", "number, member, kind or mark");
        ExpectDeclared(fresh.act == nullptr, "PayActivityDataACK.act", "initial value");
    }
    {
        const PayActivityStart fresh;
        // This record and PayActivityEnd have no fields, so neither can name the activity it
        // concerns. The type of the message is the only information either one carries.
        ExpectDeclared(PayActivityStart::Fields::kCount == 0, "PayActivityStart", "field count");
    }
    {
        const PayActivityEnd fresh;
        // The expectation equals that for PayActivityStart, but the types are distinct, and a
        // field added to one of them would be reported only by its own block.
        ExpectDeclared(PayActivityEnd::Fields::kCount == 0, "PayActivityEnd", "field count");
    }
    {
        const DedicationBase fresh;
        ExpectDeclared(DedicationBase::Fields::kCount == 3, "DedicationBase", "field count");
        // All three fields of this record are Required, and as numbers they still start at 0. A
        // fresh DedicationBase therefore gives no sign that group, team_label and verse_level have
        // yet to be filled in.
        ExpectDeclared(FieldIs<DedicationBase, 0, 1, &DedicationBase::group, uint32_t, Required>(), "DedicationBase.group", "number, member, kind or mark");
        ExpectDeclared(fresh.group == 0, "DedicationBase.group", "initial value");
        ExpectDeclared(FieldIs<DedicationBase, 1, 2, &DedicationBase::team_label, uint32_t, Required>(), "DedicationBase.team_label", "number, member, kind or mark");
        ExpectDeclared(fresh.team_label == 0, "DedicationBase.team_label", "initial value");
        ExpectDeclared(FieldIs<DedicationBase, 2, 3, &DedicationBase::verse_level, uint32_t, Required>(), "DedicationBase.verse_level", "number, member, kind or mark");
        ExpectDeclared(fresh.verse_level == 0, "DedicationBase.verse_level", "initial value");
    }
}

}  // namespace
