// The declarations of this family against the protocol schema: field numbers, members,
// kinds, marks and initial values, and the number of fields.

#include <gtest/gtest.h>

#include "protocol/messages/GuildMessages.h"
#include "protocol/RecordDeclarationCheck.h"

using namespace tvrprotocol;
using protocoltest::ExpectDeclared;
using protocoltest::FieldIs;

namespace {

// Compares the guild message records, one block per record, with the field numbers, kinds, marks
// and starting values written out here by hand. Each block default-constructs a record, checks the
// size of its field list, then walks the list in order with two checks per field: FieldIs judges
// the declaration, and a comparison on the fresh object judges the starting value. No state passes
// from one block to the next, so their order is free. A deliberate change to a record has to be
// repeated here, in its count, in the positions it shifts and in the starting value.
TEST(RecordDeclarations, GuildMessages) {
    {
        // The braces around each block let every record reuse the name fresh. The object is const
        // and has no initialiser, so its numbers and bools hold a value only where the record's
        // own declaration supplies one. Writing GuildData fresh{} instead could zero a member
        // whose default had been dropped, and the value checks would then pass without noticing.
        const GuildData fresh;
        // The count closes a gap left by the field checks, which look only at positions 0 to 13. A
        // fifteenth field appended to GuildData would leave all of them passing and would show up
        // here alone, as 15 against 14.
        ExpectDeclared(GuildData::Fields::kCount == 14, "GuildData", "field count");
        // The template arguments are the record, the zero-based position in its field list, the
        // schema number, the member, its C++ type and its mark. Their commas do no harm because
        // ExpectDeclared is a function, named by a using declaration; a macro would split its
        // arguments at them. The result is one bool for several properties, so a failure names the
        // field but not which property differs.
        ExpectDeclared(FieldIs<GuildData, 0, 1, &GuildData::id, NullableString, Required>(), "GuildData.id", "number, member, kind or mark");
        // A Required string starts with no value at all, which is different from starting as empty
        // text. Code that fills the record can therefore be told apart from code that forgot to.
        // This pairing of Required with std::nullopt holds for each Required string checked in
        // this test.
        ExpectDeclared(fresh.id == std::nullopt, "GuildData.id", "initial value");
        // The member is given as &GuildData::name, so renaming it in the record stops this test
        // from compiling. The quoted name is only report text and does not follow a rename by
        // itself.
        ExpectDeclared(FieldIs<GuildData, 1, 2, &GuildData::name, NullableString, Plain>(), "GuildData.name", "number, member, kind or mark");
        // A Plain string starts as present but empty. Comparing with "" fails for a string without
        // a value, so this line would catch a default changed to std::nullopt as well as one
        // changed to other text.
        ExpectDeclared(fresh.name == "", "GuildData.name", "initial value");
        ExpectDeclared(FieldIs<GuildData, 2, 3, &GuildData::state, bool, Plain>(), "GuildData.state", "number, member, kind or mark");
        // Only the finished comparison is handed over, as a bool, so the report cannot show the
        // value that was found. The name and the words "initial value" are what lead a maintainer
        // back to this line.
        ExpectDeclared(fresh.state == false, "GuildData.state", "initial value");
        // The type argument covers what the value check cannot see: a signed or a wider integer
        // starting at 0 would still satisfy the comparison on the next line.
        ExpectDeclared(FieldIs<GuildData, 3, 4, &GuildData::level, uint32_t, Plain>(), "GuildData.level", "number, member, kind or mark");
        ExpectDeclared(fresh.level == 0, "GuildData.level", "initial value");
        ExpectDeclared(FieldIs<GuildData, 4, 5, &GuildData::chairman, uint32_t, Plain>(), "GuildData.chairman", "number, member, kind or mark");
        ExpectDeclared(fresh.chairman == 0, "GuildData.chairman", "initial value");
        ExpectDeclared(FieldIs<GuildData, 5, 6, &GuildData::chairname, NullableString, Plain>(), "GuildData.chairname", "number, member, kind or mark");
        ExpectDeclared(fresh.chairname == "", "GuildData.chairname", "initial value");
        ExpectDeclared(FieldIs<GuildData, 6, 7, &GuildData::score, uint32_t, Plain>(), "GuildData.score", "number, member, kind or mark");
        ExpectDeclared(fresh.score == 0, "GuildData.score", "initial value");
        // The kind of a repeated field is spelled out in full, with the vector, the shared_ptr and
        // the element record. Holding the elements through shared_ptr means that copying a
        // GuildData copies pointers, and both copies then refer to the same GuildMember objects.
        ExpectDeclared(FieldIs<GuildData, 7, 8, &GuildData::members, std::vector<std::shared_ptr<GuildMember>>, Plain>(), "GuildData.members", "number, member, kind or mark");
        // An empty vector is the only unset state a list has here. A list that was never filled
        // and one filled with zero members look the same to a reader of the record.
        ExpectDeclared(fresh.members.empty(), "GuildData.members", "initial value");
        // The schema number skips 9 at this point. Up to here the number is the position plus one,
        // as in position 7 with number 8; from here on it is the position plus two, as in position
        // 8 with number 10. Positions stay dense across the gap. Putting a field 9 in its place in
        // the list would raise the count to 15 and move the positions of this and the five
        // following checks up by one, while their numbers stayed as they are.
        ExpectDeclared(FieldIs<GuildData, 8, 10, &GuildData::manifesto, NullableString, Plain>(), "GuildData.manifesto", "number, member, kind or mark");
        ExpectDeclared(fresh.manifesto == "", "GuildData.manifesto", "initial value");
        ExpectDeclared(FieldIs<GuildData, 9, 11, &GuildData::notice, NullableString, Plain>(), "GuildData.notice", "number, member, kind or mark");
        ExpectDeclared(fresh.notice == "", "GuildData.notice", "initial value");
        ExpectDeclared(FieldIs<GuildData, 10, 12, &GuildData::max_member, uint32_t, Plain>(), "GuildData.max_member", "number, member, kind or mark");
        ExpectDeclared(fresh.max_member == 0, "GuildData.max_member", "initial value");
        ExpectDeclared(FieldIs<GuildData, 11, 13, &GuildData::auto_join, bool, Plain>(), "GuildData.auto_join", "number, member, kind or mark");
        ExpectDeclared(fresh.auto_join == false, "GuildData.auto_join", "initial value");
        // Position 12 carries number 14, which follows from the skipped 9. Position and number are
        // both plain integers in the argument list, so swapping them still reads plausibly; the
        // smaller one comes first.
        ExpectDeclared(FieldIs<GuildData, 12, 14, &GuildData::last_logout_guild_time, uint32_t, Plain>(), "GuildData.last_logout_guild_time", "number, member, kind or mark");
        ExpectDeclared(fresh.last_logout_guild_time == 0, "GuildData.last_logout_guild_time", "initial value");
        // This is the last entry, position 13, which agrees with the count of 14. Its number 15 is
        // larger than the count because of the gap, so the count cannot be used as the highest
        // field number.
        ExpectDeclared(FieldIs<GuildData, 13, 15, &GuildData::manifesto_used, bool, Plain>(), "GuildData.manifesto_used", "number, member, kind or mark");
        ExpectDeclared(fresh.manifesto_used == false, "GuildData.manifesto_used", "initial value");
    }
    {
        const GuildMember fresh;
        // GuildMember ends at number 15, as GuildData does, yet has one field more, because its
        // numbers run from 1 to 15 without a gap. In this whole block the number is the position
        // plus one.
        ExpectDeclared(GuildMember::Fields::kCount == 15, "GuildMember", "field count");
        ExpectDeclared(FieldIs<GuildMember, 0, 1, &GuildMember::uid, NullableString, Required>(), "GuildMember.uid", "number, member, kind or mark");
        ExpectDeclared(fresh.uid == std::nullopt, "GuildMember.uid", "initial value");
        ExpectDeclared(FieldIs<GuildMember, 1, 2, &GuildMember::name, NullableString, Plain>(), "GuildMember.name", "number, member, kind or mark");
        ExpectDeclared(fresh.name == "", "GuildMember.name", "initial value");
        ExpectDeclared(FieldIs<GuildMember, 2, 3, &GuildMember::level, uint32_t, Plain>(), "GuildMember.level", "number, member, kind or mark");
        ExpectDeclared(fresh.level == 0, "GuildMember.level", "initial value");
        // The member called position is ordinary record data. It has nothing to do with the
        // position argument of FieldIs, which is 3 on this line.
        ExpectDeclared(FieldIs<GuildMember, 3, 4, &GuildMember::position, uint32_t, Plain>(), "GuildMember.position", "number, member, kind or mark");
        ExpectDeclared(fresh.position == 0, "GuildMember.position", "initial value");
        ExpectDeclared(FieldIs<GuildMember, 4, 5, &GuildMember::badge, uint32_t, Plain>(), "GuildMember.badge", "number, member, kind or mark");
        ExpectDeclared(fresh.badge == 0, "GuildMember.badge", "initial value");
        // Several neighbours in this record are Plain uint32_t fields that start at 0. Exchanging
        // the numbers of two of them would leave the count and the value checks unchanged, so only
        // the pairing of number and member, 6 with fighting here, can reveal it.
        ExpectDeclared(FieldIs<GuildMember, 5, 6, &GuildMember::fighting, uint32_t, Plain>(), "GuildMember.fighting", "number, member, kind or mark");
        ExpectDeclared(fresh.fighting == 0, "GuildMember.fighting", "initial value");
        ExpectDeclared(FieldIs<GuildMember, 6, 7, &GuildMember::captain_id, uint32_t, Plain>(), "GuildMember.captain_id", "number, member, kind or mark");
        ExpectDeclared(fresh.captain_id == 0, "GuildMember.captain_id", "initial value");
        ExpectDeclared(FieldIs<GuildMember, 7, 8, &GuildMember::online, bool, Plain>(), "GuildMember.online", "number, member, kind or mark");
        ExpectDeclared(fresh.online == false, "GuildMember.online", "initial value");
        ExpectDeclared(FieldIs<GuildMember, 8, 9, &GuildMember::cur_draw, uint32_t, Plain>(), "GuildMember.cur_draw", "number, member, kind or mark");
        ExpectDeclared(fresh.cur_draw == 0, "GuildMember.cur_draw", "initial value");
        ExpectDeclared(FieldIs<GuildMember, 9, 10, &GuildMember::verse_level, uint32_t, Plain>(), "GuildMember.verse_level", "number, member, kind or mark");
        ExpectDeclared(fresh.verse_level == 0, "GuildMember.verse_level", "initial value");
        ExpectDeclared(FieldIs<GuildMember, 10, 11, &GuildMember::sign, NullableString, Plain>(), "GuildMember.sign", "number, member, kind or mark");
        ExpectDeclared(fresh.sign == "", "GuildMember.sign", "initial value");
        // This pins the element type of the list and no more. The fields of GroupCrush are not
        // compared in this test.
        ExpectDeclared(FieldIs<GuildMember, 11, 12, &GuildMember::group_crush, std::vector<std::shared_ptr<GroupCrush>>, Plain>(), "GuildMember.group_crush", "number, member, kind or mark");
        ExpectDeclared(fresh.group_crush.empty(), "GuildMember.group_crush", "initial value");
        ExpectDeclared(FieldIs<GuildMember, 12, 13, &GuildMember::recall, bool, Plain>(), "GuildMember.recall", "number, member, kind or mark");
        ExpectDeclared(fresh.recall == false, "GuildMember.recall", "initial value");
        ExpectDeclared(FieldIs<GuildMember, 13, 14, &GuildMember::last_logout_timestamp, uint32_t, Plain>(), "GuildMember.last_logout_timestamp", "number, member, kind or mark");
        // Zero is also a value that a uint32_t can be given, so a record holding 0 here does not
        // tell whether the field was set. The same is true of the other numbers in these records,
        // unlike a Required string with its separate state for no value.
        ExpectDeclared(fresh.last_logout_timestamp == 0, "GuildMember.last_logout_timestamp", "initial value");
        // The record has both badge, number 5, and total_badge, number 15, with the same type and
        // mark. The member pointer keeps the two apart, so a copied line must have its pointer,
        // number and report name changed together.
        ExpectDeclared(FieldIs<GuildMember, 14, 15, &GuildMember::total_badge, uint32_t, Plain>(), "GuildMember.total_badge", "number, member, kind or mark");
        ExpectDeclared(fresh.total_badge == 0, "GuildMember.total_badge", "initial value");
    }
    {
        const GuildUserDataACK fresh;
        ExpectDeclared(GuildUserDataACK::Fields::kCount == 4, "GuildUserDataACK", "field count");
        // A single nested record is held by shared_ptr, and its kind is the pointer type, not
        // GuildData itself. The mark is Plain, as it is for each nested record and each list in
        // this test.
        ExpectDeclared(FieldIs<GuildUserDataACK, 0, 1, &GuildUserDataACK::guild, std::shared_ptr<GuildData>, Plain>(), "GuildUserDataACK.guild", "number, member, kind or mark");
        // A fresh record holds no GuildData, not even an empty one. Code that reads guild has to
        // test the pointer before following it, and code that fills it has to create the object
        // first.
        ExpectDeclared(fresh.guild == nullptr, "GuildUserDataACK.guild", "initial value");
        ExpectDeclared(FieldIs<GuildUserDataACK, 1, 2, &GuildUserDataACK::badge, uint32_t, Plain>(), "GuildUserDataACK.badge", "number, member, kind or mark");
        ExpectDeclared(fresh.badge == 0, "GuildUserDataACK.badge", "initial value");
        ExpectDeclared(FieldIs<GuildUserDataACK, 2, 3, &GuildUserDataACK::new_join, bool, Plain>(), "GuildUserDataACK.new_join", "number, member, kind or mark");
        ExpectDeclared(fresh.new_join == false, "GuildUserDataACK.new_join", "initial value");
        ExpectDeclared(FieldIs<GuildUserDataACK, 3, 4, &GuildUserDataACK::new_invite, bool, Plain>(), "GuildUserDataACK.new_invite", "number, member, kind or mark");
        ExpectDeclared(fresh.new_invite == false, "GuildUserDataACK.new_invite", "initial value");
    }
    {
        const GuildUpdateDataACK fresh;
        ExpectDeclared(GuildUpdateDataACK::Fields::kCount == 1, "GuildUpdateDataACK", "field count");
        // The field has the same number, member name and type as the guild field of
        // GuildUserDataACK. The records are still separate types with separate field lists, so
        // changing one does not change the other.
        ExpectDeclared(FieldIs<GuildUpdateDataACK, 0, 1, &GuildUpdateDataACK::guild, std::shared_ptr<GuildData>, Plain>(), "GuildUpdateDataACK.guild", "number, member, kind or mark");
        ExpectDeclared(fresh.guild == nullptr, "GuildUpdateDataACK.guild", "initial value");
    }
    {
        const GuildUpdateBaseDataACK fresh;
        ExpectDeclared(GuildUpdateBaseDataACK::Fields::kCount == 4, "GuildUpdateBaseDataACK", "field count");
        // Numbers belong to one record and are not shared between records. Here score, level,
        // auto_join and max_member are 1, 2, 3 and 4, while in GuildData the same names have 7, 4,
        // 13 and 12. The two field lists cannot stand in for each other.
        ExpectDeclared(FieldIs<GuildUpdateBaseDataACK, 0, 1, &GuildUpdateBaseDataACK::score, uint32_t, Required>(), "GuildUpdateBaseDataACK.score", "number, member, kind or mark");
        // Required does not give a number a special starting value. It is 0 just as for a Plain
        // uint32_t, so the mark shows in the FieldIs check alone and the value cannot reveal a
        // score that was left out.
        ExpectDeclared(fresh.score == 0, "GuildUpdateBaseDataACK.score", "initial value");
        ExpectDeclared(FieldIs<GuildUpdateBaseDataACK, 1, 2, &GuildUpdateBaseDataACK::level, uint32_t, Required>(), "GuildUpdateBaseDataACK.level", "number, member, kind or mark");
        ExpectDeclared(fresh.level == 0, "GuildUpdateBaseDataACK.level", "initial value");
        ExpectDeclared(FieldIs<GuildUpdateBaseDataACK, 2, 3, &GuildUpdateBaseDataACK::auto_join, bool, Plain>(), "GuildUpdateBaseDataACK.auto_join", "number, member, kind or mark");
        ExpectDeclared(fresh.auto_join == false, "GuildUpdateBaseDataACK.auto_join", "initial value");
        ExpectDeclared(FieldIs<GuildUpdateBaseDataACK, 3, 4, &GuildUpdateBaseDataACK::max_member, uint32_t, Plain>(), "GuildUpdateBaseDataACK.max_member", "number, member, kind or mark");
        ExpectDeclared(fresh.max_member == 0, "GuildUpdateBaseDataACK.max_member", "initial value");
    }
    {
        const AddGuildMemberACK fresh;
        ExpectDeclared(AddGuildMemberACK::Fields::kCount == 1, "AddGuildMemberACK", "field count");
        // The whole GuildMember travels behind a pointer that starts null, in contrast to
        // RemoveGuildMemberACK below, which carries no more than a uid.
        ExpectDeclared(FieldIs<AddGuildMemberACK, 0, 1, &AddGuildMemberACK::member, std::shared_ptr<GuildMember>, Plain>(), "AddGuildMemberACK.member", "number, member, kind or mark");
        ExpectDeclared(fresh.member == nullptr, "AddGuildMemberACK.member", "initial value");
    }
    {
        const RemoveGuildMemberACK fresh;
        ExpectDeclared(RemoveGuildMemberACK::Fields::kCount == 1, "RemoveGuildMemberACK", "field count");
        // With a single Required string, a fresh record of this type is not yet complete: uid has
        // no value until somebody sets it.
        ExpectDeclared(FieldIs<RemoveGuildMemberACK, 0, 1, &RemoveGuildMemberACK::uid, NullableString, Required>(), "RemoveGuildMemberACK.uid", "number, member, kind or mark");
        ExpectDeclared(fresh.uid == std::nullopt, "RemoveGuildMemberACK.uid", "initial value");
    }
    {
        const UpdateGuildMemberACK fresh;
        ExpectDeclared(UpdateGuildMemberACK::Fields::kCount == 1, "UpdateGuildMemberACK", "field count");
        // The field list has the same shape as that of AddGuildMemberACK: number 1, a shared_ptr
        // to GuildMember, Plain. Nothing in the fields separates the two messages; only the record
        // type does.
        ExpectDeclared(FieldIs<UpdateGuildMemberACK, 0, 1, &UpdateGuildMemberACK::member, std::shared_ptr<GuildMember>, Plain>(), "UpdateGuildMemberACK.member", "number, member, kind or mark");
        ExpectDeclared(fresh.member == nullptr, "UpdateGuildMemberACK.member", "initial value");
    }
    {
        // A record without fields gets the count check alone. The fresh object is not read, but
        // declaring it still requires the record to be default-constructible as a const object.
        // Adding a first field would turn the count from 0 to 1 and call for a pair of field
        // checks here.
        const GuildRequestUpdateMember fresh;
        ExpectDeclared(GuildRequestUpdateMember::Fields::kCount == 0, "GuildRequestUpdateMember", "field count");
    }
    {
        const GuildRequestUpdateMemberACK fresh;
        ExpectDeclared(GuildRequestUpdateMemberACK::Fields::kCount == 1, "GuildRequestUpdateMemberACK", "field count");
        // This list has the same element type as GuildData.members but number 1 instead of 8,
        // because it is the first and only field of its own record.
        ExpectDeclared(FieldIs<GuildRequestUpdateMemberACK, 0, 1, &GuildRequestUpdateMemberACK::members, std::vector<std::shared_ptr<GuildMember>>, Plain>(), "GuildRequestUpdateMemberACK.members", "number, member, kind or mark");
        ExpectDeclared(fresh.members.empty(), "GuildRequestUpdateMemberACK.members", "initial value");
    }
    {
        const GuildCreate fresh;
        ExpectDeclared(GuildCreate::Fields::kCount == 1, "GuildCreate", "field count");
        // The name is Plain here and so starts as "", while GuildSearch.name further down is
        // Required and starts with no value. A creation request left unfilled therefore holds an
        // empty name, not a missing one.
        ExpectDeclared(FieldIs<GuildCreate, 0, 1, &GuildCreate::name, NullableString, Plain>(), "GuildCreate.name", "number, member, kind or mark");
        ExpectDeclared(fresh.name == "", "GuildCreate.name", "initial value");
    }
    {
        const GuildCreateACK fresh;
        ExpectDeclared(GuildCreateACK::Fields::kCount == 1, "GuildCreateACK", "field count");
        ExpectDeclared(FieldIs<GuildCreateACK, 0, 1, &GuildCreateACK::ret, uint32_t, Required>(), "GuildCreateACK.ret", "number, member, kind or mark");
        // The starting value 0 is an ordinary value of ret as well. A reply record that was never
        // filled is thus equal in this field to one that was filled with 0.
        ExpectDeclared(fresh.ret == 0, "GuildCreateACK.ret", "initial value");
    }
    {
        const GuildOverACK fresh;
        // The message carries no data, so its arrival is all that a receiver can learn from the
        // record itself.
        ExpectDeclared(GuildOverACK::Fields::kCount == 0, "GuildOverACK", "field count");
    }
    {
        const GuildRankUnit fresh;
        ExpectDeclared(GuildRankUnit::Fields::kCount == 9, "GuildRankUnit", "field count");
        ExpectDeclared(FieldIs<GuildRankUnit, 0, 1, &GuildRankUnit::id, NullableString, Required>(), "GuildRankUnit.id", "number, member, kind or mark");
        ExpectDeclared(fresh.id == std::nullopt, "GuildRankUnit.id", "initial value");
        // Both id and name are Required in this record, whereas GuildData marks name as Plain. The
        // starting value differs along with the mark, std::nullopt here against "" there, so
        // copying a name check from one block to the other needs both lines changed.
        ExpectDeclared(FieldIs<GuildRankUnit, 1, 2, &GuildRankUnit::name, NullableString, Required>(), "GuildRankUnit.name", "number, member, kind or mark");
        ExpectDeclared(fresh.name == std::nullopt, "GuildRankUnit.name", "initial value");
        ExpectDeclared(FieldIs<GuildRankUnit, 2, 3, &GuildRankUnit::level, uint32_t, Plain>(), "GuildRankUnit.level", "number, member, kind or mark");
        ExpectDeclared(fresh.level == 0, "GuildRankUnit.level", "initial value");
        ExpectDeclared(FieldIs<GuildRankUnit, 3, 4, &GuildRankUnit::score, uint32_t, Plain>(), "GuildRankUnit.score", "number, member, kind or mark");
        ExpectDeclared(fresh.score == 0, "GuildRankUnit.score", "initial value");
        ExpectDeclared(FieldIs<GuildRankUnit, 4, 5, &GuildRankUnit::active, uint32_t, Plain>(), "GuildRankUnit.active", "number, member, kind or mark");
        ExpectDeclared(fresh.active == 0, "GuildRankUnit.active", "initial value");
        ExpectDeclared(FieldIs<GuildRankUnit, 5, 6, &GuildRankUnit::manifesto, NullableString, Plain>(), "GuildRankUnit.manifesto", "number, member, kind or mark");
        ExpectDeclared(fresh.manifesto == "", "GuildRankUnit.manifesto", "initial value");
        // The record holds a number in member_len, not a list of members as GuildData does.
        // Nothing in the declaration ties it to an actual list, so whoever fills the record has to
        // supply the number.
        ExpectDeclared(FieldIs<GuildRankUnit, 6, 7, &GuildRankUnit::member_len, uint32_t, Plain>(), "GuildRankUnit.member_len", "number, member, kind or mark");
        ExpectDeclared(fresh.member_len == 0, "GuildRankUnit.member_len", "initial value");
        ExpectDeclared(FieldIs<GuildRankUnit, 7, 8, &GuildRankUnit::max_member, uint32_t, Plain>(), "GuildRankUnit.max_member", "number, member, kind or mark");
        ExpectDeclared(fresh.max_member == 0, "GuildRankUnit.max_member", "initial value");
        // The number jumps from 8 to 15 while the position moves on from 7 to 8. This gives
        // manifesto_used the same number as in GuildData. The other shared names do not all line
        // up: score is 4 here and 7 there, and manifesto is 6 here and 10 there.
        ExpectDeclared(FieldIs<GuildRankUnit, 8, 15, &GuildRankUnit::manifesto_used, bool, Plain>(), "GuildRankUnit.manifesto_used", "number, member, kind or mark");
        ExpectDeclared(fresh.manifesto_used == false, "GuildRankUnit.manifesto_used", "initial value");
    }
    {
        const GuildApplyUnit fresh;
        ExpectDeclared(GuildApplyUnit::Fields::kCount == 2, "GuildApplyUnit", "field count");
        // The nested record is a GuildRankUnit although the member is called guild. The guild
        // members of GuildUserDataACK and GuildUpdateDataACK point to GuildData instead, so the
        // type argument is what separates these fields of the same name.
        ExpectDeclared(FieldIs<GuildApplyUnit, 0, 1, &GuildApplyUnit::guild, std::shared_ptr<GuildRankUnit>, Plain>(), "GuildApplyUnit.guild", "number, member, kind or mark");
        ExpectDeclared(fresh.guild == nullptr, "GuildApplyUnit.guild", "initial value");
        ExpectDeclared(FieldIs<GuildApplyUnit, 1, 2, &GuildApplyUnit::apply_time, uint32_t, Plain>(), "GuildApplyUnit.apply_time", "number, member, kind or mark");
        ExpectDeclared(fresh.apply_time == 0, "GuildApplyUnit.apply_time", "initial value");
    }
    {
        const GuildInviteUnit fresh;
        ExpectDeclared(GuildInviteUnit::Fields::kCount == 6, "GuildInviteUnit", "field count");
        // The Required first field is a number, so a fresh GuildInviteUnit shows no missing value
        // anywhere: caption_id is simply 0.
        ExpectDeclared(FieldIs<GuildInviteUnit, 0, 1, &GuildInviteUnit::caption_id, uint32_t, Required>(), "GuildInviteUnit.caption_id", "number, member, kind or mark");
        ExpectDeclared(fresh.caption_id == 0, "GuildInviteUnit.caption_id", "initial value");
        ExpectDeclared(FieldIs<GuildInviteUnit, 1, 2, &GuildInviteUnit::cur_draw, uint32_t, Plain>(), "GuildInviteUnit.cur_draw", "number, member, kind or mark");
        ExpectDeclared(fresh.cur_draw == 0, "GuildInviteUnit.cur_draw", "initial value");
        ExpectDeclared(FieldIs<GuildInviteUnit, 2, 3, &GuildInviteUnit::name, NullableString, Plain>(), "GuildInviteUnit.name", "number, member, kind or mark");
        ExpectDeclared(fresh.name == "", "GuildInviteUnit.name", "initial value");
        // As in GuildApplyUnit, the guild is described by a GuildRankUnit and not by a GuildData,
        // in spite of the member name guild_data. The null start in the next check applies to that
        // pointer.
        ExpectDeclared(FieldIs<GuildInviteUnit, 3, 4, &GuildInviteUnit::guild_data, std::shared_ptr<GuildRankUnit>, Plain>(), "GuildInviteUnit.guild_data", "number, member, kind or mark");
        ExpectDeclared(fresh.guild_data == nullptr, "GuildInviteUnit.guild_data", "initial value");
        // The name verse_level occurs in three records with three numbers: 5 here, 10 in
        // GuildMember and 8 in GuildApplicant. Copying a line between these blocks requires a new
        // position and number as well as a new record name.
        ExpectDeclared(FieldIs<GuildInviteUnit, 4, 5, &GuildInviteUnit::verse_level, uint32_t, Plain>(), "GuildInviteUnit.verse_level", "number, member, kind or mark");
        ExpectDeclared(fresh.verse_level == 0, "GuildInviteUnit.verse_level", "initial value");
        ExpectDeclared(FieldIs<GuildInviteUnit, 5, 6, &GuildInviteUnit::invite_time, uint32_t, Plain>(), "GuildInviteUnit.invite_time", "number, member, kind or mark");
        ExpectDeclared(fresh.invite_time == 0, "GuildInviteUnit.invite_time", "initial value");
    }
    {
        const GuildJoin fresh;
        ExpectDeclared(GuildJoin::Fields::kCount == 1, "GuildJoin", "field count");
        // The guild is named by a member called id here, as in GuildData and GuildRankUnit, while
        // later requests call it guild_id. The type is the same nullable string in each case.
        ExpectDeclared(FieldIs<GuildJoin, 0, 1, &GuildJoin::id, NullableString, Required>(), "GuildJoin.id", "number, member, kind or mark");
        ExpectDeclared(fresh.id == std::nullopt, "GuildJoin.id", "initial value");
    }
    {
        const GuildJoinACK fresh;
        ExpectDeclared(GuildJoinACK::Fields::kCount == 1, "GuildJoinACK", "field count");
        // A reply with nothing but a Required ret has the same field list as GuildCreateACK. The
        // expected values are repeated instead of shared, so that a change to one record shows up
        // in its own block.
        ExpectDeclared(FieldIs<GuildJoinACK, 0, 1, &GuildJoinACK::ret, uint32_t, Required>(), "GuildJoinACK.ret", "number, member, kind or mark");
        ExpectDeclared(fresh.ret == 0, "GuildJoinACK.ret", "initial value");
    }
    {
        const GuildJoinOperate fresh;
        ExpectDeclared(GuildJoinOperate::Fields::kCount == 2, "GuildJoinOperate", "field count");
        ExpectDeclared(FieldIs<GuildJoinOperate, 0, 1, &GuildJoinOperate::operate_type, uint32_t, Required>(), "GuildJoinOperate.operate_type", "number, member, kind or mark");
        ExpectDeclared(fresh.operate_type == 0, "GuildJoinOperate.operate_type", "initial value");
        // The guild_id is Plain here and starts as "", whereas the other guild_id fields in this
        // test are Required and start with no value. Code that receives a GuildJoinOperate can
        // meet an empty guild_id that nobody set.
        ExpectDeclared(FieldIs<GuildJoinOperate, 1, 2, &GuildJoinOperate::guild_id, NullableString, Plain>(), "GuildJoinOperate.guild_id", "number, member, kind or mark");
        ExpectDeclared(fresh.guild_id == "", "GuildJoinOperate.guild_id", "initial value");
    }
    {
        const GuildJoinOperateACK fresh;
        ExpectDeclared(GuildJoinOperateACK::Fields::kCount == 2, "GuildJoinOperateACK", "field count");
        // Here operate_type comes first and ret second, both Required. In the replies
        // GuildManagerOperateACK and GuildMemberOperateACK the order is reversed and operate_type
        // is only Plain. All of them are uint32_t fields starting at 0, so the value checks cannot
        // tell one layout from the other.
        ExpectDeclared(FieldIs<GuildJoinOperateACK, 0, 1, &GuildJoinOperateACK::operate_type, uint32_t, Required>(), "GuildJoinOperateACK.operate_type", "number, member, kind or mark");
        ExpectDeclared(fresh.operate_type == 0, "GuildJoinOperateACK.operate_type", "initial value");
        ExpectDeclared(FieldIs<GuildJoinOperateACK, 1, 2, &GuildJoinOperateACK::ret, uint32_t, Required>(), "GuildJoinOperateACK.ret", "number, member, kind or mark");
        ExpectDeclared(fresh.ret == 0, "GuildJoinOperateACK.ret", "initial value");
    }
    {
        const GuildRequestInvite fresh;
        // The request has no parameters; its reply, checked in the next block, is where the two
        // lists are carried.
        ExpectDeclared(GuildRequestInvite::Fields::kCount == 0, "GuildRequestInvite", "field count");
    }
    {
        const GuildRequestInviteACK fresh;
        ExpectDeclared(GuildRequestInviteACK::Fields::kCount == 2, "GuildRequestInviteACK", "field count");
        // Two lists of different element types travel in one reply, GuildInviteUnit at number 1
        // and GuildApplyUnit at number 2. Both start empty, so exchanging them would be visible
        // only in the FieldIs checks.
        ExpectDeclared(FieldIs<GuildRequestInviteACK, 0, 1, &GuildRequestInviteACK::invite_list, std::vector<std::shared_ptr<GuildInviteUnit>>, Plain>(), "GuildRequestInviteACK.invite_list", "number, member, kind or mark");
        ExpectDeclared(fresh.invite_list.empty(), "GuildRequestInviteACK.invite_list", "initial value");
        // The elements are GuildApplyUnit records, which describe a guild and a time.
        // GuildManagerApplyListACK has a list with the same member name, but its elements are
        // GuildApplicant records, which describe a user.
        ExpectDeclared(FieldIs<GuildRequestInviteACK, 1, 2, &GuildRequestInviteACK::apply_list, std::vector<std::shared_ptr<GuildApplyUnit>>, Plain>(), "GuildRequestInviteACK.apply_list", "number, member, kind or mark");
        ExpectDeclared(fresh.apply_list.empty(), "GuildRequestInviteACK.apply_list", "initial value");
    }
    {
        const GuildAddInviteACK fresh;
        ExpectDeclared(GuildAddInviteACK::Fields::kCount == 1, "GuildAddInviteACK", "field count");
        // One GuildInviteUnit is carried here, the element type of
        // GuildRequestInviteACK.invite_list. The matching removal record below has only a
        // guild_id, so an entry in such a list can be found by the guild it belongs to.
        ExpectDeclared(FieldIs<GuildAddInviteACK, 0, 1, &GuildAddInviteACK::invite, std::shared_ptr<GuildInviteUnit>, Plain>(), "GuildAddInviteACK.invite", "number, member, kind or mark");
        ExpectDeclared(fresh.invite == nullptr, "GuildAddInviteACK.invite", "initial value");
    }
    {
        const GuildRemoveInviteACK fresh;
        ExpectDeclared(GuildRemoveInviteACK::Fields::kCount == 1, "GuildRemoveInviteACK", "field count");
        // The string directly identifies a guild here, while a GuildInviteUnit has no guild_id of
        // its own. The id to compare with lies one level down, in guild_data, whose pointer can be
        // null.
        ExpectDeclared(FieldIs<GuildRemoveInviteACK, 0, 1, &GuildRemoveInviteACK::guild_id, NullableString, Required>(), "GuildRemoveInviteACK.guild_id", "number, member, kind or mark");
        ExpectDeclared(fresh.guild_id == std::nullopt, "GuildRemoveInviteACK.guild_id", "initial value");
    }
    {
        const GuildAddUserApplyACK fresh;
        ExpectDeclared(GuildAddUserApplyACK::Fields::kCount == 1, "GuildAddUserApplyACK", "field count");
        // The apply member points to a GuildApplyUnit. GuildAddApplyListACK below has a member of
        // the same name and number that points to a GuildApplicant, so the type argument is the
        // only thing that differs between the two checks.
        ExpectDeclared(FieldIs<GuildAddUserApplyACK, 0, 1, &GuildAddUserApplyACK::apply, std::shared_ptr<GuildApplyUnit>, Plain>(), "GuildAddUserApplyACK.apply", "number, member, kind or mark");
        ExpectDeclared(fresh.apply == nullptr, "GuildAddUserApplyACK.apply", "initial value");
    }
    {
        const GuildRemoveUserApplyACK fresh;
        ExpectDeclared(GuildRemoveUserApplyACK::Fields::kCount == 1, "GuildRemoveUserApplyACK", "field count");
        // Removal goes by guild_id in this record but by uid in GuildRemoveApplyListACK. That fits
        // the units behind them: a GuildApplyUnit refers to a guild, a GuildApplicant to a user.
        ExpectDeclared(FieldIs<GuildRemoveUserApplyACK, 0, 1, &GuildRemoveUserApplyACK::guild_id, NullableString, Required>(), "GuildRemoveUserApplyACK.guild_id", "number, member, kind or mark");
        ExpectDeclared(fresh.guild_id == std::nullopt, "GuildRemoveUserApplyACK.guild_id", "initial value");
    }
    {
        const GuildInviteDetail fresh;
        ExpectDeclared(GuildInviteDetail::Fields::kCount == 1, "GuildInviteDetail", "field count");
        // The request holds one Required guild_id, exactly like the two removal records above.
        // Records of equal shape are still checked one by one, since each has its own field list
        // that can change alone.
        ExpectDeclared(FieldIs<GuildInviteDetail, 0, 1, &GuildInviteDetail::guild_id, NullableString, Required>(), "GuildInviteDetail.guild_id", "number, member, kind or mark");
        ExpectDeclared(fresh.guild_id == std::nullopt, "GuildInviteDetail.guild_id", "initial value");
    }
    {
        const GuildInviteDetailACK fresh;
        ExpectDeclared(GuildInviteDetailACK::Fields::kCount == 1, "GuildInviteDetailACK", "field count");
        // The answer reuses GuildInviteUnit, the type also sent by GuildAddInviteACK. A change to
        // that record's fields therefore reaches the list, the single addition and this detail
        // reply at once.
        ExpectDeclared(FieldIs<GuildInviteDetailACK, 0, 1, &GuildInviteDetailACK::invite, std::shared_ptr<GuildInviteUnit>, Plain>(), "GuildInviteDetailACK.invite", "number, member, kind or mark");
        ExpectDeclared(fresh.invite == nullptr, "GuildInviteDetailACK.invite", "initial value");
    }
    {
        const GuildApplicant fresh;
        // The ten numbers run from 1 to 10 without a gap. Many names are shared with GuildMember,
        // but after level the numbers differ: captain_id is 4 here and 7 there, online is 6 here
        // and 8 there, and last_logout_timestamp is 10 here and 14 there.
        ExpectDeclared(GuildApplicant::Fields::kCount == 10, "GuildApplicant", "field count");
        ExpectDeclared(FieldIs<GuildApplicant, 0, 1, &GuildApplicant::uid, NullableString, Required>(), "GuildApplicant.uid", "number, member, kind or mark");
        ExpectDeclared(fresh.uid == std::nullopt, "GuildApplicant.uid", "initial value");
        ExpectDeclared(FieldIs<GuildApplicant, 1, 2, &GuildApplicant::name, NullableString, Plain>(), "GuildApplicant.name", "number, member, kind or mark");
        ExpectDeclared(fresh.name == "", "GuildApplicant.name", "initial value");
        ExpectDeclared(FieldIs<GuildApplicant, 2, 3, &GuildApplicant::level, uint32_t, Plain>(), "GuildApplicant.level", "number, member, kind or mark");
        ExpectDeclared(fresh.level == 0, "GuildApplicant.level", "initial value");
        ExpectDeclared(FieldIs<GuildApplicant, 3, 4, &GuildApplicant::captain_id, uint32_t, Plain>(), "GuildApplicant.captain_id", "number, member, kind or mark");
        ExpectDeclared(fresh.captain_id == 0, "GuildApplicant.captain_id", "initial value");
        // The order of captain_id, cur_draw, online and fighting differs from GuildMember, which
        // has fighting, captain_id, online and cur_draw at 6 to 9. Reusing that block's numbers
        // here would match the wrong members.
        ExpectDeclared(FieldIs<GuildApplicant, 4, 5, &GuildApplicant::cur_draw, uint32_t, Plain>(), "GuildApplicant.cur_draw", "number, member, kind or mark");
        ExpectDeclared(fresh.cur_draw == 0, "GuildApplicant.cur_draw", "initial value");
        ExpectDeclared(FieldIs<GuildApplicant, 5, 6, &GuildApplicant::online, bool, Plain>(), "GuildApplicant.online", "number, member, kind or mark");
        ExpectDeclared(fresh.online == false, "GuildApplicant.online", "initial value");
        ExpectDeclared(FieldIs<GuildApplicant, 6, 7, &GuildApplicant::fighting, uint32_t, Plain>(), "GuildApplicant.fighting", "number, member, kind or mark");
        ExpectDeclared(fresh.fighting == 0, "GuildApplicant.fighting", "initial value");
        ExpectDeclared(FieldIs<GuildApplicant, 7, 8, &GuildApplicant::verse_level, uint32_t, Plain>(), "GuildApplicant.verse_level", "number, member, kind or mark");
        ExpectDeclared(fresh.verse_level == 0, "GuildApplicant.verse_level", "initial value");
        // The name apply_time also occurs in GuildApplyUnit, at number 2. Both are uint32_t and
        // start at 0, so a fresh unit carries no sign that its time is still unset.
        ExpectDeclared(FieldIs<GuildApplicant, 8, 9, &GuildApplicant::apply_time, uint32_t, Plain>(), "GuildApplicant.apply_time", "number, member, kind or mark");
        ExpectDeclared(fresh.apply_time == 0, "GuildApplicant.apply_time", "initial value");
        ExpectDeclared(FieldIs<GuildApplicant, 9, 10, &GuildApplicant::last_logout_timestamp, uint32_t, Plain>(), "GuildApplicant.last_logout_timestamp", "number, member, kind or mark");
        ExpectDeclared(fresh.last_logout_timestamp == 0, "GuildApplicant.last_logout_timestamp", "initial value");
    }
    {
        const GuildManagerApplyListACK fresh;
        ExpectDeclared(GuildManagerApplyListACK::Fields::kCount == 1, "GuildManagerApplyListACK", "field count");
        // This is the list of GuildApplicant records. The two records that follow describe a
        // single change to such a list, one with a whole applicant and the other with a uid.
        ExpectDeclared(FieldIs<GuildManagerApplyListACK, 0, 1, &GuildManagerApplyListACK::apply_list, std::vector<std::shared_ptr<GuildApplicant>>, Plain>(), "GuildManagerApplyListACK.apply_list", "number, member, kind or mark");
        ExpectDeclared(fresh.apply_list.empty(), "GuildManagerApplyListACK.apply_list", "initial value");
    }
    {
        const GuildAddApplyListACK fresh;
        ExpectDeclared(GuildAddApplyListACK::Fields::kCount == 1, "GuildAddApplyListACK", "field count");
        // A null pointer is the starting state, so an addition that was never filled has no
        // applicant to read a uid from. The pointer has to be tested before anything inside it is
        // used.
        ExpectDeclared(FieldIs<GuildAddApplyListACK, 0, 1, &GuildAddApplyListACK::apply, std::shared_ptr<GuildApplicant>, Plain>(), "GuildAddApplyListACK.apply", "number, member, kind or mark");
        ExpectDeclared(fresh.apply == nullptr, "GuildAddApplyListACK.apply", "initial value");
    }
    {
        const GuildRemoveApplyListACK fresh;
        ExpectDeclared(GuildRemoveApplyListACK::Fields::kCount == 1, "GuildRemoveApplyListACK", "field count");
        // The uid is the one Required field of GuildApplicant as well, which makes it the value by
        // which a removal can be matched to an entry.
        ExpectDeclared(FieldIs<GuildRemoveApplyListACK, 0, 1, &GuildRemoveApplyListACK::uid, NullableString, Required>(), "GuildRemoveApplyListACK.uid", "number, member, kind or mark");
        ExpectDeclared(fresh.uid == std::nullopt, "GuildRemoveApplyListACK.uid", "initial value");
    }
    {
        const GuildManagerApplyOperate fresh;
        ExpectDeclared(GuildManagerApplyOperate::Fields::kCount == 2, "GuildManagerApplyOperate", "field count");
        ExpectDeclared(FieldIs<GuildManagerApplyOperate, 0, 1, &GuildManagerApplyOperate::operate_type, uint32_t, Required>(), "GuildManagerApplyOperate.operate_type", "number, member, kind or mark");
        ExpectDeclared(fresh.operate_type == 0, "GuildManagerApplyOperate.operate_type", "initial value");
        // This is the only uid in the test that is Plain. It starts as "" where the others start
        // with no value, so an operation sent without a user shows an empty string here.
        ExpectDeclared(FieldIs<GuildManagerApplyOperate, 1, 2, &GuildManagerApplyOperate::uid, NullableString, Plain>(), "GuildManagerApplyOperate.uid", "number, member, kind or mark");
        ExpectDeclared(fresh.uid == "", "GuildManagerApplyOperate.uid", "initial value");
    }
    {
        const GuildManagerApplyOperateACK fresh;
        ExpectDeclared(GuildManagerApplyOperateACK::Fields::kCount == 1, "GuildManagerApplyOperateACK", "field count");
        // The reply holds ret alone and does not repeat the operate_type of the request, unlike
        // the replies to GuildManagerOperate and GuildMemberOperate. Whoever receives it has to
        // know from elsewhere which operation it answers.
        ExpectDeclared(FieldIs<GuildManagerApplyOperateACK, 0, 1, &GuildManagerApplyOperateACK::ret, uint32_t, Required>(), "GuildManagerApplyOperateACK.ret", "number, member, kind or mark");
        ExpectDeclared(fresh.ret == 0, "GuildManagerApplyOperateACK.ret", "initial value");
    }
    {
        const GuildManagerOperate fresh;
        ExpectDeclared(GuildManagerOperate::Fields::kCount == 1, "GuildManagerOperate", "field count");
        // The whole request is a number that selects the operation. There is no field for a target
        // or an argument, which GuildMemberOperate does provide in param.
        ExpectDeclared(FieldIs<GuildManagerOperate, 0, 1, &GuildManagerOperate::operate_type, uint32_t, Required>(), "GuildManagerOperate.operate_type", "number, member, kind or mark");
        ExpectDeclared(fresh.operate_type == 0, "GuildManagerOperate.operate_type", "initial value");
    }
    {
        const GuildManagerOperateACK fresh;
        ExpectDeclared(GuildManagerOperateACK::Fields::kCount == 2, "GuildManagerOperateACK", "field count");
        ExpectDeclared(FieldIs<GuildManagerOperateACK, 0, 1, &GuildManagerOperateACK::ret, uint32_t, Required>(), "GuildManagerOperateACK.ret", "number, member, kind or mark");
        ExpectDeclared(fresh.ret == 0, "GuildManagerOperateACK.ret", "initial value");
        // The second field returns operate_type, but as Plain where the request marks it Required.
        // Since 0 is the starting value in both records, a reader cannot tell an omitted
        // operate_type from one that was sent as 0.
        ExpectDeclared(FieldIs<GuildManagerOperateACK, 1, 2, &GuildManagerOperateACK::operate_type, uint32_t, Plain>(), "GuildManagerOperateACK.operate_type", "number, member, kind or mark");
        ExpectDeclared(fresh.operate_type == 0, "GuildManagerOperateACK.operate_type", "initial value");
    }
    {
        const GuildMemberOperate fresh;
        ExpectDeclared(GuildMemberOperate::Fields::kCount == 2, "GuildMemberOperate", "field count");
        ExpectDeclared(FieldIs<GuildMemberOperate, 0, 1, &GuildMemberOperate::operate_type, uint32_t, Required>(), "GuildMemberOperate.operate_type", "number, member, kind or mark");
        ExpectDeclared(fresh.operate_type == 0, "GuildMemberOperate.operate_type", "initial value");
        // The argument is one string for whatever operate_type selects. It starts as "", so an
        // operation that needs no argument leaves the field untouched and still has a readable
        // value.
        ExpectDeclared(FieldIs<GuildMemberOperate, 1, 2, &GuildMemberOperate::param, NullableString, Plain>(), "GuildMemberOperate.param", "number, member, kind or mark");
        ExpectDeclared(fresh.param == "", "GuildMemberOperate.param", "initial value");
    }
    {
        const GuildMemberOperateACK fresh;
        ExpectDeclared(GuildMemberOperateACK::Fields::kCount == 2, "GuildMemberOperateACK", "field count");
        // The field list equals that of GuildManagerOperateACK, with ret first and operate_type
        // second. Only the record type says which of the two requests is being answered.
        ExpectDeclared(FieldIs<GuildMemberOperateACK, 0, 1, &GuildMemberOperateACK::ret, uint32_t, Required>(), "GuildMemberOperateACK.ret", "number, member, kind or mark");
        ExpectDeclared(fresh.ret == 0, "GuildMemberOperateACK.ret", "initial value");
        ExpectDeclared(FieldIs<GuildMemberOperateACK, 1, 2, &GuildMemberOperateACK::operate_type, uint32_t, Plain>(), "GuildMemberOperateACK.operate_type", "number, member, kind or mark");
        ExpectDeclared(fresh.operate_type == 0, "GuildMemberOperateACK.operate_type", "initial value");
    }
    {
        const GuildInvite fresh;
        ExpectDeclared(GuildInvite::Fields::kCount == 1, "GuildInvite", "field count");
        // A single Required uid names the user, with no guild in the record. It starts without a
        // value, so a fresh GuildInvite is recognisably incomplete.
        ExpectDeclared(FieldIs<GuildInvite, 0, 1, &GuildInvite::uid, NullableString, Required>(), "GuildInvite.uid", "number, member, kind or mark");
        ExpectDeclared(fresh.uid == std::nullopt, "GuildInvite.uid", "initial value");
    }
    {
        const GuildInviteACK fresh;
        ExpectDeclared(GuildInviteACK::Fields::kCount == 2, "GuildInviteACK", "field count");
        // The uid takes number 1 and ret moves to number 2 as a Plain field. In most of the other
        // replies with a ret it is number 1 and Required, so a line copied from one of them would
        // be wrong in position, number and mark.
        ExpectDeclared(FieldIs<GuildInviteACK, 0, 1, &GuildInviteACK::uid, NullableString, Required>(), "GuildInviteACK.uid", "number, member, kind or mark");
        ExpectDeclared(fresh.uid == std::nullopt, "GuildInviteACK.uid", "initial value");
        ExpectDeclared(FieldIs<GuildInviteACK, 1, 2, &GuildInviteACK::ret, uint32_t, Plain>(), "GuildInviteACK.ret", "number, member, kind or mark");
        ExpectDeclared(fresh.ret == 0, "GuildInviteACK.ret", "initial value");
    }
    {
        const GuildInviteRecommendListACK fresh;
        ExpectDeclared(GuildInviteRecommendListACK::Fields::kCount == 1, "GuildInviteRecommendListACK", "field count");
        // The elements are PBFriend records, the type also used for the single result in
        // GuildSearchUserACK. The check stops at the pointer type and does not look at the fields
        // of PBFriend.
        ExpectDeclared(FieldIs<GuildInviteRecommendListACK, 0, 1, &GuildInviteRecommendListACK::inviters, std::vector<std::shared_ptr<PBFriend>>, Plain>(), "GuildInviteRecommendListACK.inviters", "number, member, kind or mark");
        ExpectDeclared(fresh.inviters.empty(), "GuildInviteRecommendListACK.inviters", "initial value");
    }
    {
        const GuildSearchUser fresh;
        ExpectDeclared(GuildSearchUser::Fields::kCount == 1, "GuildSearchUser", "field count");
        // The search takes a uid and no name, and the uid is Required. GuildSearch further down is
        // the counterpart for guilds and takes a name instead.
        ExpectDeclared(FieldIs<GuildSearchUser, 0, 1, &GuildSearchUser::uid, NullableString, Required>(), "GuildSearchUser.uid", "number, member, kind or mark");
        ExpectDeclared(fresh.uid == std::nullopt, "GuildSearchUser.uid", "initial value");
    }
    {
        const GuildSearchUserACK fresh;
        ExpectDeclared(GuildSearchUserACK::Fields::kCount == 2, "GuildSearchUserACK", "field count");
        ExpectDeclared(FieldIs<GuildSearchUserACK, 0, 1, &GuildSearchUserACK::ret, uint32_t, Required>(), "GuildSearchUserACK.ret", "number, member, kind or mark");
        ExpectDeclared(fresh.ret == 0, "GuildSearchUserACK.ret", "initial value");
        // The user is Plain while ret is Required, so a reply can carry a ret and leave the
        // pointer null. A receiver must not take the presence of the reply as proof that user can
        // be followed.
        ExpectDeclared(FieldIs<GuildSearchUserACK, 1, 2, &GuildSearchUserACK::user, std::shared_ptr<PBFriend>, Plain>(), "GuildSearchUserACK.user", "number, member, kind or mark");
        ExpectDeclared(fresh.user == nullptr, "GuildSearchUserACK.user", "initial value");
    }
    {
        const GuildSetManifesto fresh;
        ExpectDeclared(GuildSetManifesto::Fields::kCount == 1, "GuildSetManifesto", "field count");
        // The text is Required here and starts with no value, although the manifesto in GuildData
        // is Plain and starts as "". The request can thus tell a manifesto deliberately set to
        // empty text from one never supplied.
        ExpectDeclared(FieldIs<GuildSetManifesto, 0, 1, &GuildSetManifesto::manifesto, NullableString, Required>(), "GuildSetManifesto.manifesto", "number, member, kind or mark");
        ExpectDeclared(fresh.manifesto == std::nullopt, "GuildSetManifesto.manifesto", "initial value");
    }
    {
        const GuildSetManifestoACK fresh;
        ExpectDeclared(GuildSetManifestoACK::Fields::kCount == 1, "GuildSetManifestoACK", "field count");
        // The reply reports ret and does not send the text back. Both texts are instead carried by
        // GuildUpdateManifestoNoticeACK below.
        ExpectDeclared(FieldIs<GuildSetManifestoACK, 0, 1, &GuildSetManifestoACK::ret, uint32_t, Required>(), "GuildSetManifestoACK.ret", "number, member, kind or mark");
        ExpectDeclared(fresh.ret == 0, "GuildSetManifestoACK.ret", "initial value");
    }
    {
        const GuildSetNotice fresh;
        ExpectDeclared(GuildSetNotice::Fields::kCount == 1, "GuildSetNotice", "field count");
        // The mark and start match GuildSetManifesto, but the member is notice. The two setters
        // are separate records, so one request changes one text.
        ExpectDeclared(FieldIs<GuildSetNotice, 0, 1, &GuildSetNotice::notice, NullableString, Required>(), "GuildSetNotice.notice", "number, member, kind or mark");
        ExpectDeclared(fresh.notice == std::nullopt, "GuildSetNotice.notice", "initial value");
    }
    {
        const GuildSetNoticeACK fresh;
        ExpectDeclared(GuildSetNoticeACK::Fields::kCount == 1, "GuildSetNoticeACK", "field count");
        // The expectations equal those for GuildSetManifestoACK line by line, apart from the
        // record name. If either reply gains a field, only its own count check moves.
        ExpectDeclared(FieldIs<GuildSetNoticeACK, 0, 1, &GuildSetNoticeACK::ret, uint32_t, Required>(), "GuildSetNoticeACK.ret", "number, member, kind or mark");
        ExpectDeclared(fresh.ret == 0, "GuildSetNoticeACK.ret", "initial value");
    }
    {
        const GuildUpdateManifestoNoticeACK fresh;
        ExpectDeclared(GuildUpdateManifestoNoticeACK::Fields::kCount == 3, "GuildUpdateManifestoNoticeACK", "field count");
        // Both texts are Required in this update, while in GuildData they are Plain. A sender
        // changing one of them still has to fill in the other, since an untouched string keeps no
        // value instead of "".
        ExpectDeclared(FieldIs<GuildUpdateManifestoNoticeACK, 0, 1, &GuildUpdateManifestoNoticeACK::manifesto, NullableString, Required>(), "GuildUpdateManifestoNoticeACK.manifesto", "number, member, kind or mark");
        ExpectDeclared(fresh.manifesto == std::nullopt, "GuildUpdateManifestoNoticeACK.manifesto", "initial value");
        ExpectDeclared(FieldIs<GuildUpdateManifestoNoticeACK, 1, 2, &GuildUpdateManifestoNoticeACK::notice, NullableString, Required>(), "GuildUpdateManifestoNoticeACK.notice", "number, member, kind or mark");
        ExpectDeclared(fresh.notice == std::nullopt, "GuildUpdateManifestoNoticeACK.notice", "initial value");
        // The flag is number 3 in this record and 15 in GuildData and GuildRankUnit. It is Plain
        // and starts false, so an update that leaves it alone is indistinguishable from one that
        // sets it to false.
        ExpectDeclared(FieldIs<GuildUpdateManifestoNoticeACK, 2, 3, &GuildUpdateManifestoNoticeACK::manifesto_used, bool, Plain>(), "GuildUpdateManifestoNoticeACK.manifesto_used", "number, member, kind or mark");
        ExpectDeclared(fresh.manifesto_used == false, "GuildUpdateManifestoNoticeACK.manifesto_used", "initial value");
    }
    {
        const GuildUpdateNewJoin fresh;
        ExpectDeclared(GuildUpdateNewJoin::Fields::kCount == 1, "GuildUpdateNewJoin", "field count");
        // The kind is uint32_t, not bool, although GuildUserDataACK has bool fields named new_join
        // and new_invite. A new_type can therefore hold more than two values.
        ExpectDeclared(FieldIs<GuildUpdateNewJoin, 0, 1, &GuildUpdateNewJoin::new_type, uint32_t, Required>(), "GuildUpdateNewJoin.new_type", "number, member, kind or mark");
        ExpectDeclared(fresh.new_type == 0, "GuildUpdateNewJoin.new_type", "initial value");
    }
    {
        const GuildUpdateNewJoinACK fresh;
        ExpectDeclared(GuildUpdateNewJoinACK::Fields::kCount == 1, "GuildUpdateNewJoinACK", "field count");
        // Request and reply have identical field lists, one Required new_type at number 1. Since
        // the fields do not tell them apart, the record type has to.
        ExpectDeclared(FieldIs<GuildUpdateNewJoinACK, 0, 1, &GuildUpdateNewJoinACK::new_type, uint32_t, Required>(), "GuildUpdateNewJoinACK.new_type", "number, member, kind or mark");
        ExpectDeclared(fresh.new_type == 0, "GuildUpdateNewJoinACK.new_type", "initial value");
    }
    {
        const GuildBossList fresh;
        ExpectDeclared(GuildBossList::Fields::kCount == 0, "GuildBossList", "field count");
    }
    {
        const GuildBossListACK fresh;
        ExpectDeclared(GuildBossListACK::Fields::kCount == 1, "GuildBossListACK", "field count");
        // This is the one list here whose elements are plain numbers; the other lists hold
        // shared_ptr elements. Its entries are stored in the vector itself, so there is no pointer
        // to test and copying the record copies the numbers.
        ExpectDeclared(FieldIs<GuildBossListACK, 0, 1, &GuildBossListACK::list, std::vector<uint32_t>, Plain>(), "GuildBossListACK.list", "number, member, kind or mark");
        ExpectDeclared(fresh.list.empty(), "GuildBossListACK.list", "initial value");
    }
    {
        const GuildBossOpen fresh;
        ExpectDeclared(GuildBossOpen::Fields::kCount == 1, "GuildBossOpen", "field count");
        // The tid is Required in the request and Plain in the reply below. Both start at 0, so
        // this difference is visible only in the last template argument.
        ExpectDeclared(FieldIs<GuildBossOpen, 0, 1, &GuildBossOpen::tid, uint32_t, Required>(), "GuildBossOpen.tid", "number, member, kind or mark");
        ExpectDeclared(fresh.tid == 0, "GuildBossOpen.tid", "initial value");
    }
    {
        const GuildBossOpenACK fresh;
        ExpectDeclared(GuildBossOpenACK::Fields::kCount == 1, "GuildBossOpenACK", "field count");
        // There is no ret in this reply, and tid is its only field. Being Plain, it may be left
        // out by a sender, and a reader then finds the starting value 0.
        ExpectDeclared(FieldIs<GuildBossOpenACK, 0, 1, &GuildBossOpenACK::tid, uint32_t, Plain>(), "GuildBossOpenACK.tid", "number, member, kind or mark");
        ExpectDeclared(fresh.tid == 0, "GuildBossOpenACK.tid", "initial value");
    }
    {
        const GuildBossPreview fresh;
        ExpectDeclared(GuildBossPreview::Fields::kCount == 0, "GuildBossPreview", "field count");
    }
    {
        const GuildBossPreviewACK fresh;
        ExpectDeclared(GuildBossPreviewACK::Fields::kCount == 3, "GuildBossPreviewACK", "field count");
        // The boss comes as a pointer to BossBase, which starts null. The other two fields can be
        // filled without it, so finding entries in list does not show that boss is set.
        ExpectDeclared(FieldIs<GuildBossPreviewACK, 0, 1, &GuildBossPreviewACK::boss, std::shared_ptr<BossBase>, Plain>(), "GuildBossPreviewACK.boss", "number, member, kind or mark");
        ExpectDeclared(fresh.boss == nullptr, "GuildBossPreviewACK.boss", "initial value");
        // The element type is declared inside the reply record, hence the qualified name. Only the
        // link to DamageValue is checked here; its own fields have the next block.
        ExpectDeclared(FieldIs<GuildBossPreviewACK, 1, 2, &GuildBossPreviewACK::list, std::vector<std::shared_ptr<GuildBossPreviewACK::DamageValue>>, Plain>(), "GuildBossPreviewACK.list", "number, member, kind or mark");
        ExpectDeclared(fresh.list.empty(), "GuildBossPreviewACK.list", "initial value");
        ExpectDeclared(FieldIs<GuildBossPreviewACK, 2, 3, &GuildBossPreviewACK::tid, uint32_t, Plain>(), "GuildBossPreviewACK.tid", "number, member, kind or mark");
        ExpectDeclared(fresh.tid == 0, "GuildBossPreviewACK.tid", "initial value");
    }
    {
        // A nested record has its own Fields and its own count, so it needs a block like any
        // other: checking GuildBossPreviewACK does not cover it. The report names join the two
        // parts with a dot, while the C++ name uses a double colon.
        const GuildBossPreviewACK::DamageValue fresh;
        ExpectDeclared(GuildBossPreviewACK::DamageValue::Fields::kCount == 2, "GuildBossPreviewACK.DamageValue", "field count");
        ExpectDeclared(FieldIs<GuildBossPreviewACK::DamageValue, 0, 1, &GuildBossPreviewACK::DamageValue::player, std::shared_ptr<RoleBase>, Plain>(), "GuildBossPreviewACK.DamageValue.player", "number, member, kind or mark");
        ExpectDeclared(fresh.player == nullptr, "GuildBossPreviewACK.DamageValue.player", "initial value");
        // In this record the Required field comes second, after a Plain one. The mark is therefore
        // independent of the position, and the usual pattern of Required fields first must not be
        // used to guess it.
        ExpectDeclared(FieldIs<GuildBossPreviewACK::DamageValue, 1, 2, &GuildBossPreviewACK::DamageValue::value, uint32_t, Required>(), "GuildBossPreviewACK.DamageValue.value", "number, member, kind or mark");
        ExpectDeclared(fresh.value == 0, "GuildBossPreviewACK.DamageValue.value", "initial value");
    }
    {
        const GuildBossState fresh;
        ExpectDeclared(GuildBossState::Fields::kCount == 0, "GuildBossState", "field count");
    }
    {
        const GuildBossStateACK fresh;
        ExpectDeclared(GuildBossStateACK::Fields::kCount == 2, "GuildBossStateACK", "field count");
        ExpectDeclared(FieldIs<GuildBossStateACK, 0, 1, &GuildBossStateACK::ret, uint32_t, Required>(), "GuildBossStateACK.ret", "number, member, kind or mark");
        ExpectDeclared(fresh.ret == 0, "GuildBossStateACK.ret", "initial value");
        // The gid is a uint32_t starting at 0, whereas the guild_id fields elsewhere in this test
        // are nullable strings. The two kinds cannot be compared or assigned directly.
        ExpectDeclared(FieldIs<GuildBossStateACK, 1, 2, &GuildBossStateACK::gid, uint32_t, Plain>(), "GuildBossStateACK.gid", "number, member, kind or mark");
        ExpectDeclared(fresh.gid == 0, "GuildBossStateACK.gid", "initial value");
    }
    {
        const GuildBuff fresh;
        ExpectDeclared(GuildBuff::Fields::kCount == 2, "GuildBuff", "field count");
        // The id is a number here, although the id of GuildData and GuildRankUnit is a nullable
        // string. Its starting value is therefore 0 and not std::nullopt, even though all three
        // are Required.
        ExpectDeclared(FieldIs<GuildBuff, 0, 1, &GuildBuff::id, uint32_t, Required>(), "GuildBuff.id", "number, member, kind or mark");
        ExpectDeclared(fresh.id == 0, "GuildBuff.id", "initial value");
        // Both fields of this record are Required numbers, so an unfilled GuildBuff looks like a
        // buff with id 0 and timestamp 0.
        ExpectDeclared(FieldIs<GuildBuff, 1, 2, &GuildBuff::timestamp, uint32_t, Required>(), "GuildBuff.timestamp", "number, member, kind or mark");
        ExpectDeclared(fresh.timestamp == 0, "GuildBuff.timestamp", "initial value");
    }
    {
        const GuildBuffList fresh;
        ExpectDeclared(GuildBuffList::Fields::kCount == 0, "GuildBuffList", "field count");
    }
    {
        const GuildBuffListACK fresh;
        ExpectDeclared(GuildBuffListACK::Fields::kCount == 1, "GuildBuffListACK", "field count");
        // Each element is a GuildBuff, whose id is the same kind of number as the id in
        // GuildBuffEnable and its reply.
        ExpectDeclared(FieldIs<GuildBuffListACK, 0, 1, &GuildBuffListACK::list, std::vector<std::shared_ptr<GuildBuff>>, Plain>(), "GuildBuffListACK.list", "number, member, kind or mark");
        ExpectDeclared(fresh.list.empty(), "GuildBuffListACK.list", "initial value");
    }
    {
        const GuildBuffEnable fresh;
        ExpectDeclared(GuildBuffEnable::Fields::kCount == 1, "GuildBuffEnable", "field count");
        // The request names a buff by id only. There is no timestamp field, although GuildBuff has
        // one.
        ExpectDeclared(FieldIs<GuildBuffEnable, 0, 1, &GuildBuffEnable::id, uint32_t, Required>(), "GuildBuffEnable.id", "number, member, kind or mark");
        ExpectDeclared(fresh.id == 0, "GuildBuffEnable.id", "initial value");
    }
    {
        const GuildBuffEnableACK fresh;
        ExpectDeclared(GuildBuffEnableACK::Fields::kCount == 1, "GuildBuffEnableACK", "field count");
        // The reply returns an id under the same number and mark as the request and has no ret. A
        // fresh reply already holds id 0, so that value alone does not show that the field was
        // filled.
        ExpectDeclared(FieldIs<GuildBuffEnableACK, 0, 1, &GuildBuffEnableACK::id, uint32_t, Required>(), "GuildBuffEnableACK.id", "number, member, kind or mark");
        ExpectDeclared(fresh.id == 0, "GuildBuffEnableACK.id", "initial value");
    }
    {
        const GuildBuildingBaseDataACK fresh;
        ExpectDeclared(GuildBuildingBaseDataACK::Fields::kCount == 3, "GuildBuildingBaseDataACK", "field count");
        // The Required build_type tells which building the other two numbers belong to. Both of
        // those are Plain and can stay at 0.
        ExpectDeclared(FieldIs<GuildBuildingBaseDataACK, 0, 1, &GuildBuildingBaseDataACK::build_type, uint32_t, Required>(), "GuildBuildingBaseDataACK.build_type", "number, member, kind or mark");
        ExpectDeclared(fresh.build_type == 0, "GuildBuildingBaseDataACK.build_type", "initial value");
        ExpectDeclared(FieldIs<GuildBuildingBaseDataACK, 1, 2, &GuildBuildingBaseDataACK::value, uint32_t, Plain>(), "GuildBuildingBaseDataACK.value", "number, member, kind or mark");
        ExpectDeclared(fresh.value == 0, "GuildBuildingBaseDataACK.value", "initial value");
        // The value comes before level here, at 2 and 3. Both are Plain uint32_t fields, so if
        // their numbers were exchanged only the member pointers in these two checks would show it.
        ExpectDeclared(FieldIs<GuildBuildingBaseDataACK, 2, 3, &GuildBuildingBaseDataACK::level, uint32_t, Plain>(), "GuildBuildingBaseDataACK.level", "number, member, kind or mark");
        ExpectDeclared(fresh.level == 0, "GuildBuildingBaseDataACK.level", "initial value");
    }
    {
        const GuildBuildingLevel fresh;
        ExpectDeclared(GuildBuildingLevel::Fields::kCount == 2, "GuildBuildingLevel", "field count");
        ExpectDeclared(FieldIs<GuildBuildingLevel, 0, 1, &GuildBuildingLevel::build_type, uint32_t, Required>(), "GuildBuildingLevel.build_type", "number, member, kind or mark");
        ExpectDeclared(fresh.build_type == 0, "GuildBuildingLevel.build_type", "initial value");
        // The first two fields match GuildBuildingBaseDataACK in number, name, kind and mark. This
        // record stops there and has no level field, in spite of its own name.
        ExpectDeclared(FieldIs<GuildBuildingLevel, 1, 2, &GuildBuildingLevel::value, uint32_t, Plain>(), "GuildBuildingLevel.value", "number, member, kind or mark");
        ExpectDeclared(fresh.value == 0, "GuildBuildingLevel.value", "initial value");
    }
    {
        const GuildBuildingLevelACK fresh;
        ExpectDeclared(GuildBuildingLevelACK::Fields::kCount == 2, "GuildBuildingLevelACK", "field count");
        ExpectDeclared(FieldIs<GuildBuildingLevelACK, 0, 1, &GuildBuildingLevelACK::ret, uint32_t, Required>(), "GuildBuildingLevelACK.ret", "number, member, kind or mark");
        ExpectDeclared(fresh.ret == 0, "GuildBuildingLevelACK.ret", "initial value");
        // In the reply build_type moves from number 1 to number 2 and from Required to Plain,
        // making room for ret. Request and reply therefore need different field checks for the
        // same member name.
        ExpectDeclared(FieldIs<GuildBuildingLevelACK, 1, 2, &GuildBuildingLevelACK::build_type, uint32_t, Plain>(), "GuildBuildingLevelACK.build_type", "number, member, kind or mark");
        ExpectDeclared(fresh.build_type == 0, "GuildBuildingLevelACK.build_type", "initial value");
    }
    {
        const GuildShopDataACK fresh;
        ExpectDeclared(GuildShopDataACK::Fields::kCount == 1, "GuildShopDataACK", "field count");
        // The elements are the nested Product records, held through shared_ptr. An element must
        // exist as an object before its id, pos and num can be filled in.
        ExpectDeclared(FieldIs<GuildShopDataACK, 0, 1, &GuildShopDataACK::products, std::vector<std::shared_ptr<GuildShopDataACK::Product>>, Plain>(), "GuildShopDataACK.products", "number, member, kind or mark");
        ExpectDeclared(fresh.products.empty(), "GuildShopDataACK.products", "initial value");
    }
    {
        // Product is checked right after the record that contains it. The order of the two blocks
        // is only for reading, since neither uses anything from the other.
        const GuildShopDataACK::Product fresh;
        ExpectDeclared(GuildShopDataACK::Product::Fields::kCount == 3, "GuildShopDataACK.Product", "field count");
        ExpectDeclared(FieldIs<GuildShopDataACK::Product, 0, 1, &GuildShopDataACK::Product::id, uint32_t, Required>(), "GuildShopDataACK.Product.id", "number, member, kind or mark");
        ExpectDeclared(fresh.id == 0, "GuildShopDataACK.Product.id", "initial value");
        // Here pos has number 2 and num has number 3. The three shop records that follow put pos
        // at 3, so the order in Product must not be carried over to them.
        ExpectDeclared(FieldIs<GuildShopDataACK::Product, 1, 2, &GuildShopDataACK::Product::pos, uint32_t, Plain>(), "GuildShopDataACK.Product.pos", "number, member, kind or mark");
        ExpectDeclared(fresh.pos == 0, "GuildShopDataACK.Product.pos", "initial value");
        ExpectDeclared(FieldIs<GuildShopDataACK::Product, 2, 3, &GuildShopDataACK::Product::num, uint32_t, Plain>(), "GuildShopDataACK.Product.num", "number, member, kind or mark");
        ExpectDeclared(fresh.num == 0, "GuildShopDataACK.Product.num", "initial value");
    }
    {
        const GuildShopBuy fresh;
        ExpectDeclared(GuildShopBuy::Fields::kCount == 3, "GuildShopBuy", "field count");
        ExpectDeclared(FieldIs<GuildShopBuy, 0, 1, &GuildShopBuy::id, uint32_t, Required>(), "GuildShopBuy.id", "number, member, kind or mark");
        ExpectDeclared(fresh.id == 0, "GuildShopBuy.id", "initial value");
        // The request has num at 2 and pos at 3, the reverse of Product. With equal kinds, marks
        // and starting values, a mix-up would pass every check except the pairing of number and
        // member made on these lines.
        ExpectDeclared(FieldIs<GuildShopBuy, 1, 2, &GuildShopBuy::num, uint32_t, Plain>(), "GuildShopBuy.num", "number, member, kind or mark");
        ExpectDeclared(fresh.num == 0, "GuildShopBuy.num", "initial value");
        ExpectDeclared(FieldIs<GuildShopBuy, 2, 3, &GuildShopBuy::pos, uint32_t, Plain>(), "GuildShopBuy.pos", "number, member, kind or mark");
        ExpectDeclared(fresh.pos == 0, "GuildShopBuy.pos", "initial value");
    }
    {
        const GuildShopBuyACK fresh;
        ExpectDeclared(GuildShopBuyACK::Fields::kCount == 3, "GuildShopBuyACK", "field count");
        ExpectDeclared(FieldIs<GuildShopBuyACK, 0, 1, &GuildShopBuyACK::id, uint32_t, Required>(), "GuildShopBuyACK.id", "number, member, kind or mark");
        ExpectDeclared(fresh.id == 0, "GuildShopBuyACK.id", "initial value");
        // Number 2 holds ret in the reply where the request has num. The amount bought is not
        // repeated, while id and pos keep the numbers they have in the request.
        ExpectDeclared(FieldIs<GuildShopBuyACK, 1, 2, &GuildShopBuyACK::ret, uint32_t, Plain>(), "GuildShopBuyACK.ret", "number, member, kind or mark");
        ExpectDeclared(fresh.ret == 0, "GuildShopBuyACK.ret", "initial value");
        ExpectDeclared(FieldIs<GuildShopBuyACK, 2, 3, &GuildShopBuyACK::pos, uint32_t, Plain>(), "GuildShopBuyACK.pos", "number, member, kind or mark");
        ExpectDeclared(fresh.pos == 0, "GuildShopBuyACK.pos", "initial value");
    }
    {
        const GuildShopNumACK fresh;
        ExpectDeclared(GuildShopNumACK::Fields::kCount == 3, "GuildShopNumACK", "field count");
        ExpectDeclared(FieldIs<GuildShopNumACK, 0, 1, &GuildShopNumACK::id, uint32_t, Required>(), "GuildShopNumACK.id", "number, member, kind or mark");
        ExpectDeclared(fresh.id == 0, "GuildShopNumACK.id", "initial value");
        // The field list is the same as in GuildShopBuy: id, num and pos at 1, 2 and 3, with only
        // id Required. It is checked in full because the two records are declared separately.
        ExpectDeclared(FieldIs<GuildShopNumACK, 1, 2, &GuildShopNumACK::num, uint32_t, Plain>(), "GuildShopNumACK.num", "number, member, kind or mark");
        ExpectDeclared(fresh.num == 0, "GuildShopNumACK.num", "initial value");
        ExpectDeclared(FieldIs<GuildShopNumACK, 2, 3, &GuildShopNumACK::pos, uint32_t, Plain>(), "GuildShopNumACK.pos", "number, member, kind or mark");
        ExpectDeclared(fresh.pos == 0, "GuildShopNumACK.pos", "initial value");
    }
    {
        const GuildWelfareDataACK fresh;
        ExpectDeclared(GuildWelfareDataACK::Fields::kCount == 1, "GuildWelfareDataACK", "field count");
        // The only field is a Required time that starts at 0. A record that was never filled
        // therefore reads the same as one with a stored time of 0, and the mark does not help to
        // separate them.
        ExpectDeclared(FieldIs<GuildWelfareDataACK, 0, 1, &GuildWelfareDataACK::last_get_time, uint32_t, Required>(), "GuildWelfareDataACK.last_get_time", "number, member, kind or mark");
        ExpectDeclared(fresh.last_get_time == 0, "GuildWelfareDataACK.last_get_time", "initial value");
    }
    {
        const GuildWelfareGet fresh;
        // The request carries nothing that says what is being collected. Its reply holds the
        // outcome in ret and the items in a list.
        ExpectDeclared(GuildWelfareGet::Fields::kCount == 0, "GuildWelfareGet", "field count");
    }
    {
        const GuildWelfareGetACK fresh;
        ExpectDeclared(GuildWelfareGetACK::Fields::kCount == 2, "GuildWelfareGetACK", "field count");
        ExpectDeclared(FieldIs<GuildWelfareGetACK, 0, 1, &GuildWelfareGetACK::ret, uint32_t, Required>(), "GuildWelfareGetACK.ret", "number, member, kind or mark");
        ExpectDeclared(fresh.ret == 0, "GuildWelfareGetACK.ret", "initial value");
        // The items are optional next to the Required ret, and the list starts empty. A receiver
        // can loop over it without a test for the list itself, though the pointers inside are a
        // separate matter.
        ExpectDeclared(FieldIs<GuildWelfareGetACK, 1, 2, &GuildWelfareGetACK::items, std::vector<std::shared_ptr<ItemDis>>, Plain>(), "GuildWelfareGetACK.items", "number, member, kind or mark");
        ExpectDeclared(fresh.items.empty(), "GuildWelfareGetACK.items", "initial value");
    }
    {
        const GuildRequestRank fresh;
        ExpectDeclared(GuildRequestRank::Fields::kCount == 0, "GuildRequestRank", "field count");
    }
    {
        const GuildRequestRankACK fresh;
        ExpectDeclared(GuildRequestRankACK::Fields::kCount == 1, "GuildRequestRankACK", "field count");
        // The ranking consists of GuildRankUnit records. That type has no field for a place in the
        // ranking, so if the place matters it has to come from the order of the list.
        ExpectDeclared(FieldIs<GuildRequestRankACK, 0, 1, &GuildRequestRankACK::rank, std::vector<std::shared_ptr<GuildRankUnit>>, Plain>(), "GuildRequestRankACK.rank", "number, member, kind or mark");
        ExpectDeclared(fresh.rank.empty(), "GuildRequestRankACK.rank", "initial value");
    }
    {
        const GuildSearch fresh;
        ExpectDeclared(GuildSearch::Fields::kCount == 1, "GuildSearch", "field count");
        // Required here, so the search text starts with no value. An empty text would be a set
        // value, and the check on the next line keeps the two states apart.
        ExpectDeclared(FieldIs<GuildSearch, 0, 1, &GuildSearch::name, NullableString, Required>(), "GuildSearch.name", "number, member, kind or mark");
        ExpectDeclared(fresh.name == std::nullopt, "GuildSearch.name", "initial value");
    }
    {
        const GuildSearchACK fresh;
        ExpectDeclared(GuildSearchACK::Fields::kCount == 1, "GuildSearchACK", "field count");
        // The results use the same element type as GuildRequestRankACK.rank, under the member name
        // list. There is no ret, so an empty list is the only way this record can express that
        // nothing was found.
        ExpectDeclared(FieldIs<GuildSearchACK, 0, 1, &GuildSearchACK::list, std::vector<std::shared_ptr<GuildRankUnit>>, Plain>(), "GuildSearchACK.list", "number, member, kind or mark");
        ExpectDeclared(fresh.list.empty(), "GuildSearchACK.list", "initial value");
    }
}

}  // namespace
