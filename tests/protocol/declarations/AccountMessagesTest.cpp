// The declarations of this family against the protocol schema: field numbers, members,
// kinds, marks and initial values, and the number of fields.

#include <gtest/gtest.h>

#include "protocol/messages/AccountMessages.h"
#include "protocol/RecordDeclarationCheck.h"

using namespace tvrprotocol;
using protocoltest::ExpectDeclared;
using protocoltest::FieldIs;

namespace {

// Pins the shape of the account family of records, with one brace block for a record or nested
// record. A block default-constructs a record named fresh, checks the length of its field list,
// then goes down that list: FieldIs compares a position with the protocol number, member pointer,
// C++ type and mark declared there, and the line after it compares the value the member has in
// fresh. Blocks share no state, so their order is free. Within a block the positions run on from 0
// without a gap, while the protocol numbers may jump. A changed record therefore needs its count,
// positions and initial values changed here together.
TEST(RecordDeclarations, AccountMessages) {
    {
        // A const object without an initialiser compiles only if its class has a constructor of
        // its own or initialisers for its members. In a record without such a constructor, a
        // number member left without a starting value would stop the build on this line, before a
        // check could run. The braces around the block end the life of fresh, so that the next
        // block can use the name again for another type.
        const CardData fresh;
        // The count closes what the lines below leave open: they look at positions 0 to 6 one by
        // one, so an eighth field at the end of the list would pass them unseen. When a field is
        // added, raise this number and write two lines for the field. If it goes into the middle
        // of the list, the positions after it move up by one, but their protocol numbers stay as
        // they are.
        ExpectDeclared(CardData::Fields::kCount == 7, "CardData", "field count");
        // The template arguments are, in order, the record, the position in its field list counted
        // from 0, the protocol number, the member pointer, the member's type and the mark.
        // Position and number are separate things: position 0 has number 1 here. Together they
        // give a single yes or no, which is why the label names number, member, kind and mark in
        // one breath. A member that was renamed or removed does not get that far, because the
        // pointer to it no longer compiles.
        ExpectDeclared(FieldIs<CardData, 0, 1, &CardData::sid, uint32_t, Required>(), "CardData.sid", "number, member, kind or mark");
        // FieldIs compares declarations, not values, so a member that started at 1 would pass the
        // line above. This line catches that, and its own label keeps the two kinds of mismatch
        // apart.
        ExpectDeclared(fresh.sid == 0, "CardData.sid", "initial value");
        ExpectDeclared(FieldIs<CardData, 1, 2, &CardData::id, uint32_t, Required>(), "CardData.id", "number, member, kind or mark");
        ExpectDeclared(fresh.id == 0, "CardData.id", "initial value");
        // The mark is part of the protocol and not a remark. The write tests show it with texts:
        // an empty required text under number 1 goes out as 0A 00, while an empty text that is not
        // required leaves no bytes. In this record sid and id are Required and num is Plain, so a
        // mark copied from the line above would be a different declaration even with number,
        // member and type right.
        ExpectDeclared(FieldIs<CardData, 2, 3, &CardData::num, uint32_t, Plain>(), "CardData.num", "number, member, kind or mark");
        ExpectDeclared(fresh.num == 0, "CardData.num", "initial value");
        // A nested record is held by pointer, so the type argument is the shared_ptr and not the
        // record. The qualified name matters: ItemData and XinFaData each have a Param of their
        // own, with other fields. As a record under number 4 its key is 4 << 3 | 2 = 34, which is
        // 22 in hex, followed by the length of the nested bytes.
        ExpectDeclared(FieldIs<CardData, 3, 4, &CardData::param, std::shared_ptr<CardData::Param>, Plain>(), "CardData.param", "number, member, kind or mark");
        // Null is not the same as an empty nested record. In the write tests an avatar that is
        // present with its initial values goes out as 3A 00, a key and a length of zero, while a
        // null one leaves no bytes. A constructor that made a Param at once would therefore change
        // what an untouched record writes.
        ExpectDeclared(fresh.param == nullptr, "CardData.param", "initial value");
        ExpectDeclared(FieldIs<CardData, 4, 5, &CardData::add_timestamp, uint32_t, Plain>(), "CardData.add_timestamp", "number, member, kind or mark");
        ExpectDeclared(fresh.add_timestamp == 0, "CardData.add_timestamp", "initial value");
        ExpectDeclared(FieldIs<CardData, 5, 6, &CardData::category, uint32_t, Plain>(), "CardData.category", "number, member, kind or mark");
        ExpectDeclared(fresh.category == 0, "CardData.category", "initial value");
        // Position and number part company here: position 6 has number 8, and number 7 is not
        // declared. The key on the wire comes from the number, 8 << 3 = 64, or 40 in hex. Closing
        // the gap by writing 7 would ask for key 38 instead, which is another field to a reader.
        // The position still has to follow 5 directly.
        ExpectDeclared(FieldIs<CardData, 6, 8, &CardData::verse_level, uint32_t, Plain>(), "CardData.verse_level", "number, member, kind or mark");
        ExpectDeclared(fresh.verse_level == 0, "CardData.verse_level", "initial value");
    }
    {
        // Param is the owner of three further record types, which have the blocks after this one.
        // Its lists skills and xinfa_suit hold Skill and XinfaSuit, and XinfaPos is reached one
        // step deeper, through a list in XinfaSuit. The nesting in C++ is one of names: a Param
        // object holds these records through vectors of shared pointers, not inside itself.
        const CardData::Param fresh;
        ExpectDeclared(CardData::Param::Fields::kCount == 10, "CardData.Param", "field count");
        ExpectDeclared(FieldIs<CardData::Param, 0, 1, &CardData::Param::level, uint32_t, Plain>(), "CardData.Param.level", "number, member, kind or mark");
        ExpectDeclared(fresh.level == 0, "CardData.Param.level", "initial value");
        ExpectDeclared(FieldIs<CardData::Param, 1, 2, &CardData::Param::exp, uint32_t, Plain>(), "CardData.Param.exp", "number, member, kind or mark");
        ExpectDeclared(fresh.exp == 0, "CardData.Param.exp", "initial value");
        // A repeated number is a vector of plain values, so it has no null elements, unlike the
        // lists of records below, whose elements are shared pointers. The same member name has
        // another kind elsewhere: ItemData.Param.team is a single uint32_t under number 5, and
        // here team is a list under number 3.
        ExpectDeclared(FieldIs<CardData::Param, 2, 3, &CardData::Param::team, std::vector<uint32_t>, Plain>(), "CardData.Param.team", "number, member, kind or mark");
        // A list has no absent state of its own, so empty() says all there is to say about its
        // start. A nested record is compared with nullptr instead, and a text with "" or nullopt,
        // depending on which of the two it starts as.
        ExpectDeclared(fresh.team.empty(), "CardData.Param.team", "initial value");
        // A bool and a uint32_t under number 4 would share the key 20, and true would look like
        // the number 1 on the wire. Bytes alone would hardly show that the wrong one was declared,
        // but the type argument does.
        ExpectDeclared(FieldIs<CardData::Param, 3, 4, &CardData::Param::locked, bool, Plain>(), "CardData.Param.locked", "number, member, kind or mark");
        ExpectDeclared(fresh.locked == false, "CardData.Param.locked", "initial value");
        ExpectDeclared(FieldIs<CardData::Param, 4, 5, &CardData::Param::cruised, bool, Plain>(), "CardData.Param.cruised", "number, member, kind or mark");
        ExpectDeclared(fresh.cruised == false, "CardData.Param.cruised", "initial value");
        // The number jumps from 5 to 10 while the position moves from 4 to 5. From here to the end
        // of the record the number is the position plus five. As a list of records under number
        // 10, the key is 10 << 3 | 2 = 82, or 52 in hex.
        ExpectDeclared(FieldIs<CardData::Param, 5, 10, &CardData::Param::xinfa_suit, std::vector<std::shared_ptr<CardData::Param::XinfaSuit>>, Plain>(), "CardData.Param.xinfa_suit", "number, member, kind or mark");
        ExpectDeclared(fresh.xinfa_suit.empty(), "CardData.Param.xinfa_suit", "initial value");
        ExpectDeclared(FieldIs<CardData::Param, 6, 11, &CardData::Param::xinfa_use, uint32_t, Plain>(), "CardData.Param.xinfa_use", "number, member, kind or mark");
        ExpectDeclared(fresh.xinfa_use == 0, "CardData.Param.xinfa_use", "initial value");
        // The elements of a list of records go out as separate fields under the same key, as the
        // write tests show with foods. Two skills therefore give the key 62 twice (12 << 3 | 2 =
        // 98), followed each time by the length and bytes of that element.
        ExpectDeclared(FieldIs<CardData::Param, 7, 12, &CardData::Param::skills, std::vector<std::shared_ptr<CardData::Param::Skill>>, Plain>(), "CardData.Param.skills", "number, member, kind or mark");
        ExpectDeclared(fresh.skills.empty(), "CardData.Param.skills", "initial value");
        ExpectDeclared(FieldIs<CardData::Param, 8, 13, &CardData::Param::aid_level, uint32_t, Plain>(), "CardData.Param.aid_level", "number, member, kind or mark");
        ExpectDeclared(fresh.aid_level == 0, "CardData.Param.aid_level", "initial value");
        // 14 is the highest protocol number checked in this test. Its key is 14 << 3 = 112, or 70
        // in hex, and still fits in one byte. The limit is number 15, since 16 << 3 = 128 needs an
        // eighth bit and so a second key byte. A new field numbered 16 or above would cost one
        // byte more wherever it is written.
        ExpectDeclared(FieldIs<CardData::Param, 9, 14, &CardData::Param::aid_exp, uint32_t, Plain>(), "CardData.Param.aid_exp", "number, member, kind or mark");
        ExpectDeclared(fresh.aid_exp == 0, "CardData.Param.aid_exp", "initial value");
    }
    {
        // A worked record: skill_id 300 and skill_level 2 give 08 AC 02 10 02. 300 is 2 * 128 +
        // 44, so the low seven bits, 44, go first with the high bit set, which makes AC, and then
        // the 2. These are five bytes, and inside the skills list of Param they become 62 05 08 AC
        // 02 10 02.
        const CardData::Param::Skill fresh;
        ExpectDeclared(CardData::Param::Skill::Fields::kCount == 2, "CardData.Param.Skill", "field count");
        ExpectDeclared(FieldIs<CardData::Param::Skill, 0, 1, &CardData::Param::Skill::skill_id, uint32_t, Required>(), "CardData.Param.Skill.skill_id", "number, member, kind or mark");
        ExpectDeclared(fresh.skill_id == 0, "CardData.Param.Skill.skill_id", "initial value");
        ExpectDeclared(FieldIs<CardData::Param::Skill, 1, 2, &CardData::Param::Skill::skill_level, uint32_t, Required>(), "CardData.Param.Skill.skill_level", "number, member, kind or mark");
        ExpectDeclared(fresh.skill_level == 0, "CardData.Param.Skill.skill_level", "initial value");
    }
    {
        const CardData::Param::XinfaPos fresh;
        ExpectDeclared(CardData::Param::XinfaPos::Fields::kCount == 2, "CardData.Param.XinfaPos", "field count");
        ExpectDeclared(FieldIs<CardData::Param::XinfaPos, 0, 1, &CardData::Param::XinfaPos::pos, uint32_t, Required>(), "CardData.Param.XinfaPos.pos", "number, member, kind or mark");
        ExpectDeclared(fresh.pos == 0, "CardData.Param.XinfaPos.pos", "initial value");
        // The marks differ within this pair: pos is Required and xid is Plain, while both fields
        // of Skill above are Required. Two blocks of the same size and types are thus still not
        // copies of one another.
        ExpectDeclared(FieldIs<CardData::Param::XinfaPos, 1, 2, &CardData::Param::XinfaPos::xid, uint32_t, Plain>(), "CardData.Param.XinfaPos.xid", "number, member, kind or mark");
        ExpectDeclared(fresh.xid == 0, "CardData.Param.XinfaPos.xid", "initial value");
    }
    {
        // A suit with id 1, name "ab" and one position record of pos 1 and xid 5 shows how the
        // levels stack. The inner record is 08 01 10 05, four bytes, so the list entry is 1A 04 08
        // 01 10 05. With 08 01 and 12 02 61 62 before it the suit takes twelve bytes, and in Param
        // it stands behind 52 0C.
        const CardData::Param::XinfaSuit fresh;
        ExpectDeclared(CardData::Param::XinfaSuit::Fields::kCount == 3, "CardData.Param.XinfaSuit", "field count");
        ExpectDeclared(FieldIs<CardData::Param::XinfaSuit, 0, 1, &CardData::Param::XinfaSuit::id, uint32_t, Required>(), "CardData.Param.XinfaSuit.id", "number, member, kind or mark");
        ExpectDeclared(fresh.id == 0, "CardData.Param.XinfaSuit.id", "initial value");
        ExpectDeclared(FieldIs<CardData::Param::XinfaSuit, 1, 2, &CardData::Param::XinfaSuit::name, NullableString, Plain>(), "CardData.Param.XinfaSuit.name", "number, member, kind or mark");
        // The comparison tells an empty text from an absent one. A NullableString that is nullopt
        // is not equal to "", so the check passes only if the member is present and has no
        // characters. RoleBase.uid is the opposite case further down and is compared with nullopt.
        // Exchanging the two forms of comparison would make the check fail.
        ExpectDeclared(fresh.name == "", "CardData.Param.XinfaSuit.name", "initial value");
        // The list holds records although its name, xinfa_sids, could suggest numbers, hence the
        // vector of shared pointers. XinfaPos is a sibling of XinfaSuit inside Param and not
        // nested in it, so its name is CardData::Param::XinfaPos.
        ExpectDeclared(FieldIs<CardData::Param::XinfaSuit, 2, 3, &CardData::Param::XinfaSuit::xinfa_sids, std::vector<std::shared_ptr<CardData::Param::XinfaPos>>, Plain>(), "CardData.Param.XinfaSuit.xinfa_sids", "number, member, kind or mark");
        ExpectDeclared(fresh.xinfa_sids.empty(), "CardData.Param.XinfaSuit.xinfa_sids", "initial value");
    }
    {
        const CardAddACK fresh;
        ExpectDeclared(CardAddACK::Fields::kCount == 1, "CardAddACK", "field count");
        // What counts here is the element type. The fields of CardData have their own block and
        // are not checked again. CardBagAdd below declares the same one field with the same
        // number, type and mark, so equal lists in the two records give equal bytes. Which record
        // was meant has to be known from outside those bytes.
        ExpectDeclared(FieldIs<CardAddACK, 0, 1, &CardAddACK::cards, std::vector<std::shared_ptr<CardData>>, Plain>(), "CardAddACK.cards", "number, member, kind or mark");
        ExpectDeclared(fresh.cards.empty(), "CardAddACK.cards", "initial value");
    }
    {
        const CardBagAdd fresh;
        ExpectDeclared(CardBagAdd::Fields::kCount == 1, "CardBagAdd", "field count");
        ExpectDeclared(FieldIs<CardBagAdd, 0, 1, &CardBagAdd::cards, std::vector<std::shared_ptr<CardData>>, Plain>(), "CardBagAdd.cards", "number, member, kind or mark");
        ExpectDeclared(fresh.cards.empty(), "CardBagAdd.cards", "initial value");
    }
    {
        const CardBagMaxSizeACK fresh;
        ExpectDeclared(CardBagMaxSizeACK::Fields::kCount == 1, "CardBagMaxSizeACK", "field count");
        ExpectDeclared(FieldIs<CardBagMaxSizeACK, 0, 1, &CardBagMaxSizeACK::max_size, uint32_t, Required>(), "CardBagMaxSizeACK.max_size", "number, member, kind or mark");
        ExpectDeclared(fresh.max_size == 0, "CardBagMaxSizeACK.max_size", "initial value");
    }
    {
        const CardModifyACK fresh;
        ExpectDeclared(CardModifyACK::Fields::kCount == 1, "CardModifyACK", "field count");
        // A single card, under the same number that CardAddACK uses for a list. On the wire a list
        // of one card and a single card look alike, key 0A, then the length, then the card. The
        // bytes would not reveal that one kind had been declared for the other, and the type
        // argument does.
        ExpectDeclared(FieldIs<CardModifyACK, 0, 1, &CardModifyACK::card, std::shared_ptr<CardData>, Plain>(), "CardModifyACK.card", "number, member, kind or mark");
        ExpectDeclared(fresh.card == nullptr, "CardModifyACK.card", "initial value");
    }
    {
        const SoulExchangeData fresh;
        // For a record without fields the count is the whole check. Nothing reads fresh, but the
        // line that makes it still demands that the record can be default-constructed. If the
        // record gains a field, this comparison no longer holds, and the checks for position 0
        // have to be written below it.
        ExpectDeclared(SoulExchangeData::Fields::kCount == 0, "SoulExchangeData", "field count");
    }
    {
        const SoulExchangeDataACK fresh;
        ExpectDeclared(SoulExchangeDataACK::Fields::kCount == 1, "SoulExchangeDataACK", "field count");
        // SoulExchangeCard stands beside the other records, so its name needs no owner in front.
        // DailyActivity further down is nested in DailyLoginACK and has to be written with it.
        // Moving a record in or out of another changes these type arguments, though not a byte on
        // the wire.
        ExpectDeclared(FieldIs<SoulExchangeDataACK, 0, 1, &SoulExchangeDataACK::card_list, std::vector<std::shared_ptr<SoulExchangeCard>>, Plain>(), "SoulExchangeDataACK.card_list", "number, member, kind or mark");
        ExpectDeclared(fresh.card_list.empty(), "SoulExchangeDataACK.card_list", "initial value");
    }
    {
        const SoulExchangeCard fresh;
        ExpectDeclared(SoulExchangeCard::Fields::kCount == 2, "SoulExchangeCard", "field count");
        ExpectDeclared(FieldIs<SoulExchangeCard, 0, 1, &SoulExchangeCard::id, uint32_t, Required>(), "SoulExchangeCard.id", "number, member, kind or mark");
        ExpectDeclared(fresh.id == 0, "SoulExchangeCard.id", "initial value");
        ExpectDeclared(FieldIs<SoulExchangeCard, 1, 2, &SoulExchangeCard::num, uint32_t, Plain>(), "SoulExchangeCard.num", "number, member, kind or mark");
        ExpectDeclared(fresh.num == 0, "SoulExchangeCard.num", "initial value");
    }
    {
        // The layout equals that of SoulExchangeCard above: id Required under 1 and num Plain
        // under 2. They remain separate types, so a field added to one does not appear in the
        // other, and both blocks have to be kept up on their own.
        const SoulExchange fresh;
        ExpectDeclared(SoulExchange::Fields::kCount == 2, "SoulExchange", "field count");
        ExpectDeclared(FieldIs<SoulExchange, 0, 1, &SoulExchange::id, uint32_t, Required>(), "SoulExchange.id", "number, member, kind or mark");
        ExpectDeclared(fresh.id == 0, "SoulExchange.id", "initial value");
        ExpectDeclared(FieldIs<SoulExchange, 1, 2, &SoulExchange::num, uint32_t, Plain>(), "SoulExchange.num", "number, member, kind or mark");
        ExpectDeclared(fresh.num == 0, "SoulExchange.num", "initial value");
    }
    {
        const SoulExchangeACK fresh;
        ExpectDeclared(SoulExchangeACK::Fields::kCount == 3, "SoulExchangeACK", "field count");
        ExpectDeclared(FieldIs<SoulExchangeACK, 0, 1, &SoulExchangeACK::id, uint32_t, Required>(), "SoulExchangeACK.id", "number, member, kind or mark");
        ExpectDeclared(fresh.id == 0, "SoulExchangeACK.id", "initial value");
        // The place of ret is not the same from one reply to the next. It has number 2 here, 1 in
        // XinfaUseACK and 3 in SetTeamNameACK, and its mark is Required here but Plain in
        // XinfaLockACK. Number and mark have to be taken from the schema of the record at hand,
        // not from a neighbouring block.
        ExpectDeclared(FieldIs<SoulExchangeACK, 1, 2, &SoulExchangeACK::ret, uint32_t, Required>(), "SoulExchangeACK.ret", "number, member, kind or mark");
        ExpectDeclared(fresh.ret == 0, "SoulExchangeACK.ret", "initial value");
        // ItemDis is used by several replies: here under number 3, in GiftBagGetACK under 6, and
        // as a list in XinfaCompoundACK under 2. Its fields are checked once, in its own block. A
        // change to ItemDis therefore reaches the nested bytes of these three replies while their
        // own blocks still pass.
        ExpectDeclared(FieldIs<SoulExchangeACK, 2, 3, &SoulExchangeACK::itemdis, std::shared_ptr<ItemDis>, Plain>(), "SoulExchangeACK.itemdis", "number, member, kind or mark");
        ExpectDeclared(fresh.itemdis == nullptr, "SoulExchangeACK.itemdis", "initial value");
    }
    {
        const GroupData fresh;
        ExpectDeclared(GroupData::Fields::kCount == 2, "GroupData", "field count");
        ExpectDeclared(FieldIs<GroupData, 0, 1, &GroupData::id, uint32_t, Required>(), "GroupData.id", "number, member, kind or mark");
        ExpectDeclared(fresh.id == 0, "GroupData.id", "initial value");
        // A team with id 1, cur_skin 2, cur_draw 3 and empty lists is 08 01 20 02 28 03, since
        // numbers 4 and 5 give the keys 20 and 28. These are six bytes, so the entry in this list
        // reads 12 06 and then the team.
        ExpectDeclared(FieldIs<GroupData, 1, 2, &GroupData::teams, std::vector<std::shared_ptr<GroupData::GroupTeam>>, Plain>(), "GroupData.teams", "number, member, kind or mark");
        ExpectDeclared(fresh.teams.empty(), "GroupData.teams", "initial value");
    }
    {
        const GroupData::GroupTeam fresh;
        ExpectDeclared(GroupData::GroupTeam::Fields::kCount == 5, "GroupData.GroupTeam", "field count");
        ExpectDeclared(FieldIs<GroupData::GroupTeam, 0, 1, &GroupData::GroupTeam::id, uint32_t, Required>(), "GroupData.GroupTeam.id", "number, member, kind or mark");
        ExpectDeclared(fresh.id == 0, "GroupData.GroupTeam.id", "initial value");
        ExpectDeclared(FieldIs<GroupData::GroupTeam, 1, 2, &GroupData::GroupTeam::skins, std::vector<uint32_t>, Plain>(), "GroupData.GroupTeam.skins", "number, member, kind or mark");
        ExpectDeclared(fresh.skins.empty(), "GroupData.GroupTeam.skins", "initial value");
        // skins and draws have the same type and the same mark and stand next to each other. What
        // separates them is position, number and member pointer, so the pointer has to be changed
        // along with the number when such lines are copied. With the pointer of skins left in
        // place, this check would fail.
        ExpectDeclared(FieldIs<GroupData::GroupTeam, 2, 3, &GroupData::GroupTeam::draws, std::vector<uint32_t>, Plain>(), "GroupData.GroupTeam.draws", "number, member, kind or mark");
        ExpectDeclared(fresh.draws.empty(), "GroupData.GroupTeam.draws", "initial value");
        ExpectDeclared(FieldIs<GroupData::GroupTeam, 3, 4, &GroupData::GroupTeam::cur_skin, uint32_t, Required>(), "GroupData.GroupTeam.cur_skin", "number, member, kind or mark");
        ExpectDeclared(fresh.cur_skin == 0, "GroupData.GroupTeam.cur_skin", "initial value");
        ExpectDeclared(FieldIs<GroupData::GroupTeam, 4, 5, &GroupData::GroupTeam::cur_draw, uint32_t, Required>(), "GroupData.GroupTeam.cur_draw", "number, member, kind or mark");
        ExpectDeclared(fresh.cur_draw == 0, "GroupData.GroupTeam.cur_draw", "initial value");
    }
    {
        const GroupDataACK fresh;
        ExpectDeclared(GroupDataACK::Fields::kCount == 1, "GroupDataACK", "field count");
        ExpectDeclared(FieldIs<GroupDataACK, 0, 1, &GroupDataACK::group, std::shared_ptr<GroupData>, Plain>(), "GroupDataACK.group", "number, member, kind or mark");
        ExpectDeclared(fresh.group == nullptr, "GroupDataACK.group", "initial value");
    }
    {
        const GroupDataAll fresh;
        ExpectDeclared(GroupDataAll::Fields::kCount == 0, "GroupDataAll", "field count");
    }
    {
        const GroupDataAllACK fresh;
        ExpectDeclared(GroupDataAllACK::Fields::kCount == 1, "GroupDataAllACK", "field count");
        // The groups nest two deep, and the lengths follow from the inside out. Take the six-byte
        // team from the GroupTeam example: as an entry of teams it takes eight bytes with key and
        // length. A group of id 1 with that one team is then 2 + 8 = 10 bytes, so it stands in
        // this list behind 0A 0A, the key and a length of ten that happen to look the same.
        ExpectDeclared(FieldIs<GroupDataAllACK, 0, 1, &GroupDataAllACK::groups, std::vector<std::shared_ptr<GroupData>>, Plain>(), "GroupDataAllACK.groups", "number, member, kind or mark");
        ExpectDeclared(fresh.groups.empty(), "GroupDataAllACK.groups", "initial value");
    }
    {
        const GroupDataUseDraw fresh;
        ExpectDeclared(GroupDataUseDraw::Fields::kCount == 2, "GroupDataUseDraw", "field count");
        ExpectDeclared(FieldIs<GroupDataUseDraw, 0, 1, &GroupDataUseDraw::id, uint32_t, Required>(), "GroupDataUseDraw.id", "number, member, kind or mark");
        ExpectDeclared(fresh.id == 0, "GroupDataUseDraw.id", "initial value");
        ExpectDeclared(FieldIs<GroupDataUseDraw, 1, 2, &GroupDataUseDraw::draw, uint32_t, Required>(), "GroupDataUseDraw.draw", "number, member, kind or mark");
        ExpectDeclared(fresh.draw == 0, "GroupDataUseDraw.draw", "initial value");
    }
    {
        const GroupDataUseDrawACK fresh;
        ExpectDeclared(GroupDataUseDrawACK::Fields::kCount == 2, "GroupDataUseDrawACK", "field count");
        ExpectDeclared(FieldIs<GroupDataUseDrawACK, 0, 1, &GroupDataUseDrawACK::id, uint32_t, Required>(), "GroupDataUseDrawACK.id", "number, member, kind or mark");
        ExpectDeclared(fresh.id == 0, "GroupDataUseDrawACK.id", "initial value");
        ExpectDeclared(FieldIs<GroupDataUseDrawACK, 1, 2, &GroupDataUseDrawACK::ret, uint32_t, Required>(), "GroupDataUseDrawACK.ret", "number, member, kind or mark");
        ExpectDeclared(fresh.ret == 0, "GroupDataUseDrawACK.ret", "initial value");
    }
    {
        const GroupDataUseSkin fresh;
        ExpectDeclared(GroupDataUseSkin::Fields::kCount == 2, "GroupDataUseSkin", "field count");
        ExpectDeclared(FieldIs<GroupDataUseSkin, 0, 1, &GroupDataUseSkin::id, uint32_t, Required>(), "GroupDataUseSkin.id", "number, member, kind or mark");
        ExpectDeclared(fresh.id == 0, "GroupDataUseSkin.id", "initial value");
        // This record differs from GroupDataUseDraw in the name of the member under number 2, draw
        // there and skin here. Names are not written, so id 1 with the value 5 gives 08 01 10 05
        // in both. The member pointer ties the number to the right member, and nothing in the
        // bytes would.
        ExpectDeclared(FieldIs<GroupDataUseSkin, 1, 2, &GroupDataUseSkin::skin, uint32_t, Required>(), "GroupDataUseSkin.skin", "number, member, kind or mark");
        ExpectDeclared(fresh.skin == 0, "GroupDataUseSkin.skin", "initial value");
    }
    {
        const GroupDataUseSkinACK fresh;
        ExpectDeclared(GroupDataUseSkinACK::Fields::kCount == 2, "GroupDataUseSkinACK", "field count");
        ExpectDeclared(FieldIs<GroupDataUseSkinACK, 0, 1, &GroupDataUseSkinACK::id, uint32_t, Required>(), "GroupDataUseSkinACK.id", "number, member, kind or mark");
        ExpectDeclared(fresh.id == 0, "GroupDataUseSkinACK.id", "initial value");
        ExpectDeclared(FieldIs<GroupDataUseSkinACK, 1, 2, &GroupDataUseSkinACK::ret, uint32_t, Required>(), "GroupDataUseSkinACK.ret", "number, member, kind or mark");
        ExpectDeclared(fresh.ret == 0, "GroupDataUseSkinACK.ret", "initial value");
    }
    {
        const GroupCrush fresh;
        ExpectDeclared(GroupCrush::Fields::kCount == 2, "GroupCrush", "field count");
        // group is a plain number in this record, while GroupDataACK has a member of the same name
        // that points to a GroupData. Both fields of GroupCrush are Plain, which sets it apart
        // from the many pairs here that begin with a Required field.
        ExpectDeclared(FieldIs<GroupCrush, 0, 1, &GroupCrush::group, uint32_t, Plain>(), "GroupCrush.group", "number, member, kind or mark");
        ExpectDeclared(fresh.group == 0, "GroupCrush.group", "initial value");
        ExpectDeclared(FieldIs<GroupCrush, 1, 2, &GroupCrush::crush, uint32_t, Plain>(), "GroupCrush.crush", "number, member, kind or mark");
        ExpectDeclared(fresh.crush == 0, "GroupCrush.crush", "initial value");
    }
    {
        const GroupCrushInfo fresh;
        ExpectDeclared(GroupCrushInfo::Fields::kCount == 2, "GroupCrushInfo", "field count");
        ExpectDeclared(FieldIs<GroupCrushInfo, 0, 1, &GroupCrushInfo::group_crush_list, std::vector<std::shared_ptr<GroupCrush>>, Plain>(), "GroupCrushInfo.group_crush_list", "number, member, kind or mark");
        ExpectDeclared(fresh.group_crush_list.empty(), "GroupCrushInfo.group_crush_list", "initial value");
        ExpectDeclared(FieldIs<GroupCrushInfo, 1, 2, &GroupCrushInfo::add_value, uint32_t, Plain>(), "GroupCrushInfo.add_value", "number, member, kind or mark");
        ExpectDeclared(fresh.add_value == 0, "GroupCrushInfo.add_value", "initial value");
    }
    {
        const GroupCrushModify fresh;
        ExpectDeclared(GroupCrushModify::Fields::kCount == 2, "GroupCrushModify", "field count");
        // GroupCrushInfo and this record both put GroupCrush under number 1 and add_value under 2,
        // the first as a list and this one as a single pointer. With group 3, crush 4 and
        // add_value 5, either gives 0A 04 08 03 10 04 10 05. A change to the number of add_value
        // has to be weighed for both records, and GroupCrushAddValueACK has it under 1 and
        // Required.
        ExpectDeclared(FieldIs<GroupCrushModify, 0, 1, &GroupCrushModify::group_crush, std::shared_ptr<GroupCrush>, Plain>(), "GroupCrushModify.group_crush", "number, member, kind or mark");
        ExpectDeclared(fresh.group_crush == nullptr, "GroupCrushModify.group_crush", "initial value");
        ExpectDeclared(FieldIs<GroupCrushModify, 1, 2, &GroupCrushModify::add_value, uint32_t, Plain>(), "GroupCrushModify.add_value", "number, member, kind or mark");
        ExpectDeclared(fresh.add_value == 0, "GroupCrushModify.add_value", "initial value");
    }
    {
        const GroupCrushAddValueACK fresh;
        ExpectDeclared(GroupCrushAddValueACK::Fields::kCount == 1, "GroupCrushAddValueACK", "field count");
        ExpectDeclared(FieldIs<GroupCrushAddValueACK, 0, 1, &GroupCrushAddValueACK::add_value, uint32_t, Required>(), "GroupCrushAddValueACK.add_value", "number, member, kind or mark");
        ExpectDeclared(fresh.add_value == 0, "GroupCrushAddValueACK.add_value", "initial value");
    }
    {
        const ItemData fresh;
        // ItemData resembles CardData, but the numbers do not line up. param and add_timestamp are
        // 4 and 5 in both, while category is 3 here and 6 there, and num is 6 here and 3 there.
        // Bytes of one record read as the other would therefore swap these two values without an
        // error in the form of the bytes.
        ExpectDeclared(ItemData::Fields::kCount == 6, "ItemData", "field count");
        ExpectDeclared(FieldIs<ItemData, 0, 1, &ItemData::sid, uint32_t, Required>(), "ItemData.sid", "number, member, kind or mark");
        ExpectDeclared(fresh.sid == 0, "ItemData.sid", "initial value");
        ExpectDeclared(FieldIs<ItemData, 1, 2, &ItemData::hidden, bool, Plain>(), "ItemData.hidden", "number, member, kind or mark");
        ExpectDeclared(fresh.hidden == false, "ItemData.hidden", "initial value");
        ExpectDeclared(FieldIs<ItemData, 2, 3, &ItemData::category, uint32_t, Plain>(), "ItemData.category", "number, member, kind or mark");
        ExpectDeclared(fresh.category == 0, "ItemData.category", "initial value");
        ExpectDeclared(FieldIs<ItemData, 3, 4, &ItemData::param, std::shared_ptr<ItemData::Param>, Plain>(), "ItemData.param", "number, member, kind or mark");
        ExpectDeclared(fresh.param == nullptr, "ItemData.param", "initial value");
        // A uint32_t is written in groups of seven bits, so its 32 bits need at most five bytes.
        // Values from 268,435,456, which is 2 to the power of 28, take all five. Together with its
        // key this field adds at most six bytes to the record.
        ExpectDeclared(FieldIs<ItemData, 4, 5, &ItemData::add_timestamp, uint32_t, Plain>(), "ItemData.add_timestamp", "number, member, kind or mark");
        ExpectDeclared(fresh.add_timestamp == 0, "ItemData.add_timestamp", "initial value");
        ExpectDeclared(FieldIs<ItemData, 5, 6, &ItemData::num, uint32_t, Plain>(), "ItemData.num", "number, member, kind or mark");
        ExpectDeclared(fresh.num == 0, "ItemData.num", "initial value");
    }
    {
        const ItemData::Param fresh;
        ExpectDeclared(ItemData::Param::Fields::kCount == 6, "ItemData.Param", "field count");
        ExpectDeclared(FieldIs<ItemData::Param, 0, 1, &ItemData::Param::id, uint32_t, Required>(), "ItemData.Param.id", "number, member, kind or mark");
        ExpectDeclared(fresh.id == 0, "ItemData.Param.id", "initial value");
        ExpectDeclared(FieldIs<ItemData::Param, 1, 2, &ItemData::Param::level, uint32_t, Required>(), "ItemData.Param.level", "number, member, kind or mark");
        ExpectDeclared(fresh.level == 0, "ItemData.Param.level", "initial value");
        // Numbers 3 and 4 are not declared, so from here on the number is the position plus three:
        // 2 has 5, 3 has 6, 4 has 7 and 5 has 8. Both columns rise by one from line to line, which
        // makes it easy to correct the wrong one. If a field moves in the list, only its position
        // changes.
        ExpectDeclared(FieldIs<ItemData::Param, 2, 5, &ItemData::Param::team, uint32_t, Plain>(), "ItemData.Param.team", "number, member, kind or mark");
        ExpectDeclared(fresh.team == 0, "ItemData.Param.team", "initial value");
        ExpectDeclared(FieldIs<ItemData::Param, 3, 6, &ItemData::Param::team_pos, uint32_t, Plain>(), "ItemData.Param.team_pos", "number, member, kind or mark");
        ExpectDeclared(fresh.team_pos == 0, "ItemData.Param.team_pos", "initial value");
        ExpectDeclared(FieldIs<ItemData::Param, 4, 7, &ItemData::Param::locked, bool, Plain>(), "ItemData.Param.locked", "number, member, kind or mark");
        ExpectDeclared(fresh.locked == false, "ItemData.Param.locked", "initial value");
        ExpectDeclared(FieldIs<ItemData::Param, 5, 8, &ItemData::Param::exp, uint32_t, Plain>(), "ItemData.Param.exp", "number, member, kind or mark");
        ExpectDeclared(fresh.exp == 0, "ItemData.Param.exp", "initial value");
    }
    {
        const ItemDis fresh;
        ExpectDeclared(ItemDis::Fields::kCount == 4, "ItemDis", "field count");
        ExpectDeclared(FieldIs<ItemDis, 0, 1, &ItemDis::id, uint32_t, Required>(), "ItemDis.id", "number, member, kind or mark");
        ExpectDeclared(fresh.id == 0, "ItemDis.id", "initial value");
        ExpectDeclared(FieldIs<ItemDis, 1, 2, &ItemDis::category, uint32_t, Plain>(), "ItemDis.category", "number, member, kind or mark");
        ExpectDeclared(fresh.category == 0, "ItemDis.category", "initial value");
        // A bool between numbers: true goes out as 18 01. An ItemDis with id 7, category 2,
        // new_item true and num 3 is 08 07 10 02 18 01 20 03, eight bytes, and as itemdis of
        // SoulExchangeACK it stands behind 1A 08.
        ExpectDeclared(FieldIs<ItemDis, 2, 3, &ItemDis::new_item, bool, Plain>(), "ItemDis.new_item", "number, member, kind or mark");
        ExpectDeclared(fresh.new_item == false, "ItemDis.new_item", "initial value");
        ExpectDeclared(FieldIs<ItemDis, 3, 4, &ItemDis::num, uint32_t, Plain>(), "ItemDis.num", "number, member, kind or mark");
        ExpectDeclared(fresh.num == 0, "ItemDis.num", "initial value");
    }
    {
        const Material fresh;
        ExpectDeclared(Material::Fields::kCount == 3, "Material", "field count");
        ExpectDeclared(FieldIs<Material, 0, 1, &Material::essence, uint32_t, Plain>(), "Material.essence", "number, member, kind or mark");
        ExpectDeclared(fresh.essence == 0, "Material.essence", "initial value");
        // essence, energy and spirit have the numbers 1, 2 and 3 here, in Reward and in
        // AttributeData. Resource is different: a timestamp stands after each amount there, so
        // energy is 3 and spirit is 5. Code that goes by number cannot treat the four records
        // alike.
        ExpectDeclared(FieldIs<Material, 1, 2, &Material::energy, uint32_t, Plain>(), "Material.energy", "number, member, kind or mark");
        ExpectDeclared(fresh.energy == 0, "Material.energy", "initial value");
        ExpectDeclared(FieldIs<Material, 2, 3, &Material::spirit, uint32_t, Plain>(), "Material.spirit", "number, member, kind or mark");
        ExpectDeclared(fresh.spirit == 0, "Material.spirit", "initial value");
    }
    {
        const MaterialData fresh;
        ExpectDeclared(MaterialData::Fields::kCount == 2, "MaterialData", "field count");
        ExpectDeclared(FieldIs<MaterialData, 0, 1, &MaterialData::id, uint32_t, Required>(), "MaterialData.id", "number, member, kind or mark");
        ExpectDeclared(fresh.id == 0, "MaterialData.id", "initial value");
        // num is Required here, while TicketData, ItemDis and SoulExchangeCard have it as Plain.
        // The same name and type do not imply the same mark. Material, just above, is an unrelated
        // layout despite its name and has no num at all.
        ExpectDeclared(FieldIs<MaterialData, 1, 2, &MaterialData::num, uint32_t, Required>(), "MaterialData.num", "number, member, kind or mark");
        ExpectDeclared(fresh.num == 0, "MaterialData.num", "initial value");
    }
    {
        const MaterialBagInfo fresh;
        ExpectDeclared(MaterialBagInfo::Fields::kCount == 1, "MaterialBagInfo", "field count");
        // Without unknown fields a MaterialData takes at most twelve bytes: two keys of one byte
        // and two numbers of up to five. Its length in this list therefore fits in one byte, as
        // lengths below 128 do. MaterialBagUpdate below declares the same list under the same
        // number, so the two records have the same wire form.
        ExpectDeclared(FieldIs<MaterialBagInfo, 0, 1, &MaterialBagInfo::items, std::vector<std::shared_ptr<MaterialData>>, Plain>(), "MaterialBagInfo.items", "number, member, kind or mark");
        ExpectDeclared(fresh.items.empty(), "MaterialBagInfo.items", "initial value");
    }
    {
        const MaterialBagUpdate fresh;
        ExpectDeclared(MaterialBagUpdate::Fields::kCount == 1, "MaterialBagUpdate", "field count");
        ExpectDeclared(FieldIs<MaterialBagUpdate, 0, 1, &MaterialBagUpdate::items, std::vector<std::shared_ptr<MaterialData>>, Plain>(), "MaterialBagUpdate.items", "number, member, kind or mark");
        ExpectDeclared(fresh.items.empty(), "MaterialBagUpdate.items", "initial value");
    }
    {
        const MaterialRemove fresh;
        ExpectDeclared(MaterialRemove::Fields::kCount == 1, "MaterialRemove", "field count");
        ExpectDeclared(FieldIs<MaterialRemove, 0, 1, &MaterialRemove::id, uint32_t, Required>(), "MaterialRemove.id", "number, member, kind or mark");
        ExpectDeclared(fresh.id == 0, "MaterialRemove.id", "initial value");
    }
    {
        const TicketData fresh;
        ExpectDeclared(TicketData::Fields::kCount == 2, "TicketData", "field count");
        ExpectDeclared(FieldIs<TicketData, 0, 1, &TicketData::id, uint32_t, Required>(), "TicketData.id", "number, member, kind or mark");
        ExpectDeclared(fresh.id == 0, "TicketData.id", "initial value");
        ExpectDeclared(FieldIs<TicketData, 1, 2, &TicketData::num, uint32_t, Plain>(), "TicketData.num", "number, member, kind or mark");
        ExpectDeclared(fresh.num == 0, "TicketData.num", "initial value");
    }
    {
        // The field lists of TicketData and TicketDataACK agree in numbers, types and marks. They
        // are nevertheless two declarations, and a change made to one would leave the other behind
        // without a failure in its block.
        const TicketDataACK fresh;
        ExpectDeclared(TicketDataACK::Fields::kCount == 2, "TicketDataACK", "field count");
        ExpectDeclared(FieldIs<TicketDataACK, 0, 1, &TicketDataACK::id, uint32_t, Required>(), "TicketDataACK.id", "number, member, kind or mark");
        ExpectDeclared(fresh.id == 0, "TicketDataACK.id", "initial value");
        ExpectDeclared(FieldIs<TicketDataACK, 1, 2, &TicketDataACK::num, uint32_t, Plain>(), "TicketDataACK.num", "number, member, kind or mark");
        ExpectDeclared(fresh.num == 0, "TicketDataACK.num", "initial value");
    }
    {
        const XinFaData fresh;
        ExpectDeclared(XinFaData::Fields::kCount == 3, "XinFaData", "field count");
        ExpectDeclared(FieldIs<XinFaData, 0, 1, &XinFaData::sid, uint32_t, Required>(), "XinFaData.sid", "number, member, kind or mark");
        ExpectDeclared(fresh.sid == 0, "XinFaData.sid", "initial value");
        // param is number 2 here, but 4 in CardData and ItemData, and add_timestamp is 3 here and
        // 5 in those two. The three records share a pattern of names and not of numbers. The Param
        // in the type argument is XinFaData's own, with the four fields checked in the next block.
        ExpectDeclared(FieldIs<XinFaData, 1, 2, &XinFaData::param, std::shared_ptr<XinFaData::Param>, Plain>(), "XinFaData.param", "number, member, kind or mark");
        ExpectDeclared(fresh.param == nullptr, "XinFaData.param", "initial value");
        ExpectDeclared(FieldIs<XinFaData, 2, 3, &XinFaData::add_timestamp, uint32_t, Plain>(), "XinFaData.add_timestamp", "number, member, kind or mark");
        ExpectDeclared(fresh.add_timestamp == 0, "XinFaData.add_timestamp", "initial value");
    }
    {
        const XinFaData::Param fresh;
        ExpectDeclared(XinFaData::Param::Fields::kCount == 4, "XinFaData.Param", "field count");
        ExpectDeclared(FieldIs<XinFaData::Param, 0, 1, &XinFaData::Param::id, uint32_t, Required>(), "XinFaData.Param.id", "number, member, kind or mark");
        ExpectDeclared(fresh.id == 0, "XinFaData.Param.id", "initial value");
        ExpectDeclared(FieldIs<XinFaData::Param, 1, 2, &XinFaData::Param::level, uint32_t, Required>(), "XinFaData.Param.level", "number, member, kind or mark");
        ExpectDeclared(fresh.level == 0, "XinFaData.Param.level", "initial value");
        ExpectDeclared(FieldIs<XinFaData::Param, 2, 3, &XinFaData::Param::exp, uint32_t, Plain>(), "XinFaData.Param.exp", "number, member, kind or mark");
        ExpectDeclared(fresh.exp == 0, "XinFaData.Param.exp", "initial value");
        ExpectDeclared(FieldIs<XinFaData::Param, 3, 4, &XinFaData::Param::group, uint32_t, Plain>(), "XinFaData.Param.group", "number, member, kind or mark");
        ExpectDeclared(fresh.group == 0, "XinFaData.Param.group", "initial value");
    }
    {
        const XinFaAdd fresh;
        ExpectDeclared(XinFaAdd::Fields::kCount == 1, "XinFaAdd", "field count");
        ExpectDeclared(FieldIs<XinFaAdd, 0, 1, &XinFaAdd::xinfas, std::vector<std::shared_ptr<XinFaData>>, Plain>(), "XinFaAdd.xinfas", "number, member, kind or mark");
        ExpectDeclared(fresh.xinfas.empty(), "XinFaAdd.xinfas", "initial value");
    }
    {
        // Two spellings live side by side, and a single letter selects the type. XinFaBag, with a
        // capital F, has the list xinfas; XinfaBag, further down, has no fields. A slip between
        // the two can still name an existing record, so compare the spelling in the type, the
        // member pointer and the label when these lines are edited.
        const XinFaBag fresh;
        ExpectDeclared(XinFaBag::Fields::kCount == 1, "XinFaBag", "field count");
        ExpectDeclared(FieldIs<XinFaBag, 0, 1, &XinFaBag::xinfas, std::vector<std::shared_ptr<XinFaData>>, Plain>(), "XinFaBag.xinfas", "number, member, kind or mark");
        ExpectDeclared(fresh.xinfas.empty(), "XinFaBag.xinfas", "initial value");
    }
    {
        const XinFaModify fresh;
        ExpectDeclared(XinFaModify::Fields::kCount == 1, "XinFaModify", "field count");
        // A single XinFaData under number 1, where XinFaAdd and XinFaBag have a list under that
        // number. The member name follows the kind, xinfa for the one and xinfas for the lists,
        // and the start value is null rather than an empty vector.
        ExpectDeclared(FieldIs<XinFaModify, 0, 1, &XinFaModify::xinfa, std::shared_ptr<XinFaData>, Plain>(), "XinFaModify.xinfa", "number, member, kind or mark");
        ExpectDeclared(fresh.xinfa == nullptr, "XinFaModify.xinfa", "initial value");
    }
    {
        const LearnXinFa fresh;
        ExpectDeclared(LearnXinFa::Fields::kCount == 2, "LearnXinFa", "field count");
        ExpectDeclared(FieldIs<LearnXinFa, 0, 1, &LearnXinFa::character_sid, uint32_t, Required>(), "LearnXinFa.character_sid", "number, member, kind or mark");
        ExpectDeclared(fresh.character_sid == 0, "LearnXinFa.character_sid", "initial value");
        ExpectDeclared(FieldIs<LearnXinFa, 1, 2, &LearnXinFa::xinfa_sid, uint32_t, Required>(), "LearnXinFa.xinfa_sid", "number, member, kind or mark");
        ExpectDeclared(fresh.xinfa_sid == 0, "LearnXinFa.xinfa_sid", "initial value");
    }
    {
        const LearnXinfaACK fresh;
        ExpectDeclared(LearnXinfaACK::Fields::kCount == 3, "LearnXinfaACK", "field count");
        ExpectDeclared(FieldIs<LearnXinfaACK, 0, 1, &LearnXinfaACK::character_sid, uint32_t, Required>(), "LearnXinfaACK.character_sid", "number, member, kind or mark");
        ExpectDeclared(fresh.character_sid == 0, "LearnXinfaACK.character_sid", "initial value");
        ExpectDeclared(FieldIs<LearnXinfaACK, 1, 2, &LearnXinfaACK::xinfa_sid, uint32_t, Required>(), "LearnXinfaACK.xinfa_sid", "number, member, kind or mark");
        ExpectDeclared(fresh.xinfa_sid == 0, "LearnXinfaACK.xinfa_sid", "initial value");
        // The reply repeats the two fields of LearnXinFa under their numbers 1 and 2 and adds
        // total_exp as 3. That agreement is no rule in this family: SetTeamACK puts ret in between
        // and moves the fields after it. The request and reply types are also spelled differently,
        // LearnXinFa and LearnXinfaACK.
        ExpectDeclared(FieldIs<LearnXinfaACK, 2, 3, &LearnXinfaACK::total_exp, uint32_t, Plain>(), "LearnXinfaACK.total_exp", "number, member, kind or mark");
        ExpectDeclared(fresh.total_exp == 0, "LearnXinfaACK.total_exp", "initial value");
    }
    {
        const XinfaItem fresh;
        ExpectDeclared(XinfaItem::Fields::kCount == 6, "XinfaItem", "field count");
        ExpectDeclared(FieldIs<XinfaItem, 0, 1, &XinfaItem::xid, uint32_t, Required>(), "XinfaItem.xid", "number, member, kind or mark");
        ExpectDeclared(fresh.xid == 0, "XinfaItem.xid", "initial value");
        // Two identifying names with different marks: xid has number 1 and is Required, id has
        // number 2 and is Plain. Exchanging them would keep both types right, but number, member
        // and mark would no longer agree.
        ExpectDeclared(FieldIs<XinfaItem, 1, 2, &XinfaItem::id, uint32_t, Plain>(), "XinfaItem.id", "number, member, kind or mark");
        ExpectDeclared(fresh.id == 0, "XinfaItem.id", "initial value");
        ExpectDeclared(FieldIs<XinfaItem, 2, 3, &XinfaItem::num, uint32_t, Plain>(), "XinfaItem.num", "number, member, kind or mark");
        ExpectDeclared(fresh.num == 0, "XinfaItem.num", "initial value");
        ExpectDeclared(FieldIs<XinfaItem, 3, 4, &XinfaItem::category, uint32_t, Plain>(), "XinfaItem.category", "number, member, kind or mark");
        ExpectDeclared(fresh.category == 0, "XinfaItem.category", "initial value");
        ExpectDeclared(FieldIs<XinfaItem, 4, 5, &XinfaItem::add_timestamp, uint32_t, Plain>(), "XinfaItem.add_timestamp", "number, member, kind or mark");
        ExpectDeclared(fresh.add_timestamp == 0, "XinfaItem.add_timestamp", "initial value");
        // Without unknown fields the nested bytes stay short. The attr record has five numbers of
        // up to six bytes with their keys and two bools of two bytes, 34 in all. With key and
        // length that makes 36, and the five numbers of XinfaItem add up to 30 more. At most 66
        // bytes means that an item's own length fits in one byte.
        ExpectDeclared(FieldIs<XinfaItem, 5, 6, &XinfaItem::attr, std::shared_ptr<XinfaItem::XinfaItemAttr>, Plain>(), "XinfaItem.attr", "number, member, kind or mark");
        ExpectDeclared(fresh.attr == nullptr, "XinfaItem.attr", "initial value");
    }
    {
        const XinfaItem::XinfaItemAttr fresh;
        ExpectDeclared(XinfaItem::XinfaItemAttr::Fields::kCount == 7, "XinfaItem.XinfaItemAttr", "field count");
        ExpectDeclared(FieldIs<XinfaItem::XinfaItemAttr, 0, 1, &XinfaItem::XinfaItemAttr::level, uint32_t, Required>(), "XinfaItem.XinfaItemAttr.level", "number, member, kind or mark");
        ExpectDeclared(fresh.level == 0, "XinfaItem.XinfaItemAttr.level", "initial value");
        ExpectDeclared(FieldIs<XinfaItem::XinfaItemAttr, 1, 2, &XinfaItem::XinfaItemAttr::exp, uint32_t, Plain>(), "XinfaItem.XinfaItemAttr.exp", "number, member, kind or mark");
        ExpectDeclared(fresh.exp == 0, "XinfaItem.XinfaItemAttr.exp", "initial value");
        ExpectDeclared(FieldIs<XinfaItem::XinfaItemAttr, 2, 3, &XinfaItem::XinfaItemAttr::sid, uint32_t, Plain>(), "XinfaItem.XinfaItemAttr.sid", "number, member, kind or mark");
        ExpectDeclared(fresh.sid == 0, "XinfaItem.XinfaItemAttr.sid", "initial value");
        ExpectDeclared(FieldIs<XinfaItem::XinfaItemAttr, 3, 4, &XinfaItem::XinfaItemAttr::pos, uint32_t, Plain>(), "XinfaItem.XinfaItemAttr.pos", "number, member, kind or mark");
        ExpectDeclared(fresh.pos == 0, "XinfaItem.XinfaItemAttr.pos", "initial value");
        // Number 5 is not declared, so position 4 has number 6, and the two bools after it have 7
        // and 8. The key changes from 20 for pos to 30 for suit_id, 6 << 3 = 48. An unknown field
        // under number 5 would have key 28 or 2A and would not be taken for one of these.
        ExpectDeclared(FieldIs<XinfaItem::XinfaItemAttr, 4, 6, &XinfaItem::XinfaItemAttr::suit_id, uint32_t, Plain>(), "XinfaItem.XinfaItemAttr.suit_id", "number, member, kind or mark");
        ExpectDeclared(fresh.suit_id == 0, "XinfaItem.XinfaItemAttr.suit_id", "initial value");
        ExpectDeclared(FieldIs<XinfaItem::XinfaItemAttr, 5, 7, &XinfaItem::XinfaItemAttr::lock, bool, Plain>(), "XinfaItem.XinfaItemAttr.lock", "number, member, kind or mark");
        ExpectDeclared(fresh.lock == false, "XinfaItem.XinfaItemAttr.lock", "initial value");
        // using is a keyword of C++ and cannot name a member, so the member is using_ with an
        // underscore. The label keeps the protocol's name without it. The wire form does not
        // notice the difference, because fields are known there by number 8 alone. Bonus.double
        // further down is handled the same way.
        ExpectDeclared(FieldIs<XinfaItem::XinfaItemAttr, 6, 8, &XinfaItem::XinfaItemAttr::using_, bool, Plain>(), "XinfaItem.XinfaItemAttr.using", "number, member, kind or mark");
        ExpectDeclared(fresh.using_ == false, "XinfaItem.XinfaItemAttr.using", "initial value");
    }
    {
        const XinfaBag fresh;
        ExpectDeclared(XinfaBag::Fields::kCount == 0, "XinfaBag", "field count");
    }
    {
        const XinfaBagACK fresh;
        ExpectDeclared(XinfaBagACK::Fields::kCount == 1, "XinfaBagACK", "field count");
        // items is a member name that several records share with different elements: XinfaItem
        // here, MaterialData in MaterialBagInfo and ItemDis in XinfaCompoundACK. The element type
        // in the vector is what this line really pins down.
        ExpectDeclared(FieldIs<XinfaBagACK, 0, 1, &XinfaBagACK::items, std::vector<std::shared_ptr<XinfaItem>>, Plain>(), "XinfaBagACK.items", "number, member, kind or mark");
        ExpectDeclared(fresh.items.empty(), "XinfaBagACK.items", "initial value");
    }
    {
        const XinfaAddItemACK fresh;
        ExpectDeclared(XinfaAddItemACK::Fields::kCount == 1, "XinfaAddItemACK", "field count");
        ExpectDeclared(FieldIs<XinfaAddItemACK, 0, 1, &XinfaAddItemACK::item, std::shared_ptr<XinfaItem>, Plain>(), "XinfaAddItemACK.item", "number, member, kind or mark");
        ExpectDeclared(fresh.item == nullptr, "XinfaAddItemACK.item", "initial value");
    }
    {
        const XinfaModifyItemACK fresh;
        ExpectDeclared(XinfaModifyItemACK::Fields::kCount == 1, "XinfaModifyItemACK", "field count");
        // The layout is that of XinfaAddItemACK: one pointer to a XinfaItem under number 1. The
        // whole item travels in both cases, so a field added to XinfaItem shows up in both replies
        // and in the list of XinfaBagACK without a change to their own blocks.
        ExpectDeclared(FieldIs<XinfaModifyItemACK, 0, 1, &XinfaModifyItemACK::item, std::shared_ptr<XinfaItem>, Plain>(), "XinfaModifyItemACK.item", "number, member, kind or mark");
        ExpectDeclared(fresh.item == nullptr, "XinfaModifyItemACK.item", "initial value");
    }
    {
        const XinfaRemoveItemACK fresh;
        ExpectDeclared(XinfaRemoveItemACK::Fields::kCount == 1, "XinfaRemoveItemACK", "field count");
        // Add and modify carry a XinfaItem, but this reply carries a list of numbers. The list is
        // named sids, while XinfaItem itself has xid and id, and a sid is found one level down, in
        // its attr. Code that matches these numbers to items has to know which of the members is
        // meant. MaterialRemove, by contrast, names a single id.
        ExpectDeclared(FieldIs<XinfaRemoveItemACK, 0, 1, &XinfaRemoveItemACK::sids, std::vector<uint32_t>, Plain>(), "XinfaRemoveItemACK.sids", "number, member, kind or mark");
        ExpectDeclared(fresh.sids.empty(), "XinfaRemoveItemACK.sids", "initial value");
    }
    {
        const XinfaUseACK fresh;
        ExpectDeclared(XinfaUseACK::Fields::kCount == 4, "XinfaUseACK", "field count");
        ExpectDeclared(FieldIs<XinfaUseACK, 0, 1, &XinfaUseACK::ret, uint32_t, Required>(), "XinfaUseACK.ret", "number, member, kind or mark");
        ExpectDeclared(fresh.ret == 0, "XinfaUseACK.ret", "initial value");
        ExpectDeclared(FieldIs<XinfaUseACK, 1, 2, &XinfaUseACK::sid, uint32_t, Plain>(), "XinfaUseACK.sid", "number, member, kind or mark");
        ExpectDeclared(fresh.sid == 0, "XinfaUseACK.sid", "initial value");
        ExpectDeclared(FieldIs<XinfaUseACK, 2, 3, &XinfaUseACK::pos, uint32_t, Plain>(), "XinfaUseACK.pos", "number, member, kind or mark");
        ExpectDeclared(fresh.pos == 0, "XinfaUseACK.pos", "initial value");
        // sid, pos and xid have the numbers 2, 3 and 4 here. In XinfaItemAttr sid is 3 and pos is
        // 4, so the numbers are shifted by one between the two records. They are Plain, and ret in
        // front of them is the one Required field.
        ExpectDeclared(FieldIs<XinfaUseACK, 3, 4, &XinfaUseACK::xid, uint32_t, Plain>(), "XinfaUseACK.xid", "number, member, kind or mark");
        ExpectDeclared(fresh.xid == 0, "XinfaUseACK.xid", "initial value");
    }
    {
        const XinfaLock fresh;
        ExpectDeclared(XinfaLock::Fields::kCount == 2, "XinfaLock", "field count");
        ExpectDeclared(FieldIs<XinfaLock, 0, 1, &XinfaLock::sid, uint32_t, Required>(), "XinfaLock.sid", "number, member, kind or mark");
        ExpectDeclared(fresh.sid == 0, "XinfaLock.sid", "initial value");
        // Number 2 is a bool in XinfaLock and a uint32_t in XinfaLockACK, where it is ret. Both go
        // out under key 10, so the bytes 10 01 would fit either. Only the record type tells
        // whether they mean true or the number 1.
        ExpectDeclared(FieldIs<XinfaLock, 1, 2, &XinfaLock::lock, bool, Plain>(), "XinfaLock.lock", "number, member, kind or mark");
        ExpectDeclared(fresh.lock == false, "XinfaLock.lock", "initial value");
    }
    {
        const XinfaLockACK fresh;
        ExpectDeclared(XinfaLockACK::Fields::kCount == 2, "XinfaLockACK", "field count");
        ExpectDeclared(FieldIs<XinfaLockACK, 0, 1, &XinfaLockACK::sid, uint32_t, Required>(), "XinfaLockACK.sid", "number, member, kind or mark");
        ExpectDeclared(fresh.sid == 0, "XinfaLockACK.sid", "initial value");
        ExpectDeclared(FieldIs<XinfaLockACK, 1, 2, &XinfaLockACK::ret, uint32_t, Plain>(), "XinfaLockACK.ret", "number, member, kind or mark");
        ExpectDeclared(fresh.ret == 0, "XinfaLockACK.ret", "initial value");
    }
    {
        const XinfaSell fresh;
        ExpectDeclared(XinfaSell::Fields::kCount == 1, "XinfaSell", "field count");
        // The record has nothing but a list, so a fresh XinfaSell is empty in every respect. Its
        // layout equals that of XinfaRemoveItemACK: sids as numbers, Plain, under 1.
        ExpectDeclared(FieldIs<XinfaSell, 0, 1, &XinfaSell::sids, std::vector<uint32_t>, Plain>(), "XinfaSell.sids", "number, member, kind or mark");
        ExpectDeclared(fresh.sids.empty(), "XinfaSell.sids", "initial value");
    }
    {
        const XinfaSellACK fresh;
        ExpectDeclared(XinfaSellACK::Fields::kCount == 1, "XinfaSellACK", "field count");
        ExpectDeclared(FieldIs<XinfaSellACK, 0, 1, &XinfaSellACK::ret, uint32_t, Required>(), "XinfaSellACK.ret", "number, member, kind or mark");
        ExpectDeclared(fresh.ret == 0, "XinfaSellACK.ret", "initial value");
    }
    {
        const XinfaUpgrade fresh;
        ExpectDeclared(XinfaUpgrade::Fields::kCount == 2, "XinfaUpgrade", "field count");
        ExpectDeclared(FieldIs<XinfaUpgrade, 0, 1, &XinfaUpgrade::target, uint32_t, Required>(), "XinfaUpgrade.target", "number, member, kind or mark");
        ExpectDeclared(fresh.target == 0, "XinfaUpgrade.target", "initial value");
        ExpectDeclared(FieldIs<XinfaUpgrade, 1, 2, &XinfaUpgrade::xids, std::vector<uint32_t>, Plain>(), "XinfaUpgrade.xids", "number, member, kind or mark");
        ExpectDeclared(fresh.xids.empty(), "XinfaUpgrade.xids", "initial value");
    }
    {
        const XinfaUpgradeACK fresh;
        ExpectDeclared(XinfaUpgradeACK::Fields::kCount == 2, "XinfaUpgradeACK", "field count");
        ExpectDeclared(FieldIs<XinfaUpgradeACK, 0, 1, &XinfaUpgradeACK::ret, uint32_t, Required>(), "XinfaUpgradeACK.ret", "number, member, kind or mark");
        ExpectDeclared(fresh.ret == 0, "XinfaUpgradeACK.ret", "initial value");
        // target changes place and mark between request and reply. In XinfaUpgrade it is number 1
        // and Required, and here it is number 2 and Plain, since ret has number 1. Copying the
        // line from the request would be wrong in position, number and mark at once.
        ExpectDeclared(FieldIs<XinfaUpgradeACK, 1, 2, &XinfaUpgradeACK::target, uint32_t, Plain>(), "XinfaUpgradeACK.target", "number, member, kind or mark");
        ExpectDeclared(fresh.target == 0, "XinfaUpgradeACK.target", "initial value");
    }
    {
        const XinfaCompound fresh;
        ExpectDeclared(XinfaCompound::Fields::kCount == 2, "XinfaCompound", "field count");
        // xids comes first here, under number 1, and type follows under 2. In XinfaUpgrade the
        // list has number 2, behind target. Both fields of this record are Plain, so it has no
        // Required field at all.
        ExpectDeclared(FieldIs<XinfaCompound, 0, 1, &XinfaCompound::xids, std::vector<uint32_t>, Plain>(), "XinfaCompound.xids", "number, member, kind or mark");
        ExpectDeclared(fresh.xids.empty(), "XinfaCompound.xids", "initial value");
        ExpectDeclared(FieldIs<XinfaCompound, 1, 2, &XinfaCompound::type, uint32_t, Plain>(), "XinfaCompound.type", "number, member, kind or mark");
        ExpectDeclared(fresh.type == 0, "XinfaCompound.type", "initial value");
    }
    {
        const XinfaCompoundACK fresh;
        ExpectDeclared(XinfaCompoundACK::Fields::kCount == 2, "XinfaCompoundACK", "field count");
        ExpectDeclared(FieldIs<XinfaCompoundACK, 0, 1, &XinfaCompoundACK::ret, uint32_t, Required>(), "XinfaCompoundACK.ret", "number, member, kind or mark");
        ExpectDeclared(fresh.ret == 0, "XinfaCompoundACK.ret", "initial value");
        // Several ItemDis can be carried here, where SoulExchangeACK and GiftBagGetACK hold a
        // single one by pointer. Code that handles the three replies has to allow for an empty
        // list in this one and for a null pointer in the others.
        ExpectDeclared(FieldIs<XinfaCompoundACK, 1, 2, &XinfaCompoundACK::items, std::vector<std::shared_ptr<ItemDis>>, Plain>(), "XinfaCompoundACK.items", "number, member, kind or mark");
        ExpectDeclared(fresh.items.empty(), "XinfaCompoundACK.items", "initial value");
    }
    {
        const Team fresh;
        ExpectDeclared(Team::Fields::kCount == 4, "Team", "field count");
        ExpectDeclared(FieldIs<Team, 0, 1, &Team::id, uint32_t, Required>(), "Team.id", "number, member, kind or mark");
        ExpectDeclared(fresh.id == 0, "Team.id", "initial value");
        ExpectDeclared(FieldIs<Team, 1, 2, &Team::name, NullableString, Plain>(), "Team.name", "number, member, kind or mark");
        // The name starts as an empty text and not as nullopt. By the write rules an empty text
        // that is not required leaves no bytes, so a Team with id 1 and nothing else set is just
        // 08 01. With the name "ab" it becomes 08 01 12 02 61 62.
        ExpectDeclared(fresh.name == "", "Team.name", "initial value");
        ExpectDeclared(FieldIs<Team, 2, 3, &Team::sids, std::vector<uint32_t>, Plain>(), "Team.sids", "number, member, kind or mark");
        ExpectDeclared(fresh.sids.empty(), "Team.sids", "initial value");
        ExpectDeclared(FieldIs<Team, 3, 4, &Team::aid_sids, std::vector<uint32_t>, Plain>(), "Team.aid_sids", "number, member, kind or mark");
        ExpectDeclared(fresh.aid_sids.empty(), "Team.aid_sids", "initial value");
    }
    {
        const TeamBaseInfo fresh;
        ExpectDeclared(TeamBaseInfo::Fields::kCount == 0, "TeamBaseInfo", "field count");
    }
    {
        const TeamBaseInfoACK fresh;
        ExpectDeclared(TeamBaseInfoACK::Fields::kCount == 2, "TeamBaseInfoACK", "field count");
        ExpectDeclared(FieldIs<TeamBaseInfoACK, 0, 1, &TeamBaseInfoACK::teams, std::vector<std::shared_ptr<Team>>, Plain>(), "TeamBaseInfoACK.teams", "number, member, kind or mark");
        ExpectDeclared(fresh.teams.empty(), "TeamBaseInfoACK.teams", "initial value");
        // The member is a bare uint32_t without an absent state. After construction it holds 0,
        // which could equally be an index of 0 that was set on purpose. Code that must tell the
        // two apart cannot do so from this member alone.
        ExpectDeclared(FieldIs<TeamBaseInfoACK, 1, 2, &TeamBaseInfoACK::default_team_index, uint32_t, Plain>(), "TeamBaseInfoACK.default_team_index", "number, member, kind or mark");
        ExpectDeclared(fresh.default_team_index == 0, "TeamBaseInfoACK.default_team_index", "initial value");
    }
    {
        const SetTeam fresh;
        ExpectDeclared(SetTeam::Fields::kCount == 3, "SetTeam", "field count");
        ExpectDeclared(FieldIs<SetTeam, 0, 1, &SetTeam::team_index, uint32_t, Required>(), "SetTeam.team_index", "number, member, kind or mark");
        ExpectDeclared(fresh.team_index == 0, "SetTeam.team_index", "initial value");
        ExpectDeclared(FieldIs<SetTeam, 1, 2, &SetTeam::sids, std::vector<uint32_t>, Plain>(), "SetTeam.sids", "number, member, kind or mark");
        ExpectDeclared(fresh.sids.empty(), "SetTeam.sids", "initial value");
        ExpectDeclared(FieldIs<SetTeam, 2, 3, &SetTeam::aid_sids, std::vector<uint32_t>, Plain>(), "SetTeam.aid_sids", "number, member, kind or mark");
        ExpectDeclared(fresh.aid_sids.empty(), "SetTeam.aid_sids", "initial value");
    }
    {
        const SetTeamACK fresh;
        ExpectDeclared(SetTeamACK::Fields::kCount == 4, "SetTeamACK", "field count");
        ExpectDeclared(FieldIs<SetTeamACK, 0, 1, &SetTeamACK::team_index, uint32_t, Required>(), "SetTeamACK.team_index", "number, member, kind or mark");
        ExpectDeclared(fresh.team_index == 0, "SetTeamACK.team_index", "initial value");
        // ret takes number 2 here, and the lists move up by one: sids is 2 in SetTeam and 3 in
        // this reply, aid_sids is 3 there and 4 here. team_index alone keeps its number. A helper
        // that copies the lists between the two records should go by member and not by number.
        ExpectDeclared(FieldIs<SetTeamACK, 1, 2, &SetTeamACK::ret, uint32_t, Plain>(), "SetTeamACK.ret", "number, member, kind or mark");
        ExpectDeclared(fresh.ret == 0, "SetTeamACK.ret", "initial value");
        ExpectDeclared(FieldIs<SetTeamACK, 2, 3, &SetTeamACK::sids, std::vector<uint32_t>, Plain>(), "SetTeamACK.sids", "number, member, kind or mark");
        ExpectDeclared(fresh.sids.empty(), "SetTeamACK.sids", "initial value");
        ExpectDeclared(FieldIs<SetTeamACK, 3, 4, &SetTeamACK::aid_sids, std::vector<uint32_t>, Plain>(), "SetTeamACK.aid_sids", "number, member, kind or mark");
        ExpectDeclared(fresh.aid_sids.empty(), "SetTeamACK.aid_sids", "initial value");
    }
    {
        const SetTeamName fresh;
        ExpectDeclared(SetTeamName::Fields::kCount == 2, "SetTeamName", "field count");
        ExpectDeclared(FieldIs<SetTeamName, 0, 1, &SetTeamName::team_index, uint32_t, Required>(), "SetTeamName.team_index", "number, member, kind or mark");
        ExpectDeclared(fresh.team_index == 0, "SetTeamName.team_index", "initial value");
        ExpectDeclared(FieldIs<SetTeamName, 1, 2, &SetTeamName::name, NullableString, Plain>(), "SetTeamName.name", "number, member, kind or mark");
        ExpectDeclared(fresh.name == "", "SetTeamName.name", "initial value");
    }
    {
        const SetTeamNameACK fresh;
        ExpectDeclared(SetTeamNameACK::Fields::kCount == 3, "SetTeamNameACK", "field count");
        ExpectDeclared(FieldIs<SetTeamNameACK, 0, 1, &SetTeamNameACK::team_index, uint32_t, Required>(), "SetTeamNameACK.team_index", "number, member, kind or mark");
        ExpectDeclared(fresh.team_index == 0, "SetTeamNameACK.team_index", "initial value");
        // name has number 2 in SetTeamName and in this reply, because ret is placed after it,
        // under 3. With team_index 3 and the name "ab" the request is 08 03 12 02 61 62, and the
        // reply begins with the same six bytes. SetTeamACK solves the same question the other way
        // round, with ret second.
        ExpectDeclared(FieldIs<SetTeamNameACK, 1, 2, &SetTeamNameACK::name, NullableString, Plain>(), "SetTeamNameACK.name", "number, member, kind or mark");
        ExpectDeclared(fresh.name == "", "SetTeamNameACK.name", "initial value");
        ExpectDeclared(FieldIs<SetTeamNameACK, 2, 3, &SetTeamNameACK::ret, uint32_t, Plain>(), "SetTeamNameACK.ret", "number, member, kind or mark");
        ExpectDeclared(fresh.ret == 0, "SetTeamNameACK.ret", "initial value");
    }
    {
        const SetDefaultTeam fresh;
        ExpectDeclared(SetDefaultTeam::Fields::kCount == 1, "SetDefaultTeam", "field count");
        ExpectDeclared(FieldIs<SetDefaultTeam, 0, 1, &SetDefaultTeam::team_index, uint32_t, Required>(), "SetDefaultTeam.team_index", "number, member, kind or mark");
        ExpectDeclared(fresh.team_index == 0, "SetDefaultTeam.team_index", "initial value");
    }
    {
        const SetDefaultTeamACK fresh;
        ExpectDeclared(SetDefaultTeamACK::Fields::kCount == 2, "SetDefaultTeamACK", "field count");
        ExpectDeclared(FieldIs<SetDefaultTeamACK, 0, 1, &SetDefaultTeamACK::team_index, uint32_t, Required>(), "SetDefaultTeamACK.team_index", "number, member, kind or mark");
        ExpectDeclared(fresh.team_index == 0, "SetDefaultTeamACK.team_index", "initial value");
        // With two fields in the record, ret is second again, under number 2 and Plain. The attack
        // and defense replies below have it first, under 1 and Required, so the replies about
        // teams do not agree on this point.
        ExpectDeclared(FieldIs<SetDefaultTeamACK, 1, 2, &SetDefaultTeamACK::ret, uint32_t, Plain>(), "SetDefaultTeamACK.ret", "number, member, kind or mark");
        ExpectDeclared(fresh.ret == 0, "SetDefaultTeamACK.ret", "initial value");
    }
    {
        const SetAttackTeam fresh;
        ExpectDeclared(SetAttackTeam::Fields::kCount == 1, "SetAttackTeam", "field count");
        // The first position does not have to have number 1. This record has one field, at
        // position 0, and its number is 2. The number agrees with sids in SetAttackTeamACK, where
        // the same list stands at position 1 behind ret. Changing the 2 to a 1 because the record
        // has a single field would break that agreement and the wire form.
        ExpectDeclared(FieldIs<SetAttackTeam, 0, 2, &SetAttackTeam::sids, std::vector<uint32_t>, Plain>(), "SetAttackTeam.sids", "number, member, kind or mark");
        ExpectDeclared(fresh.sids.empty(), "SetAttackTeam.sids", "initial value");
    }
    {
        const SetAttackTeamACK fresh;
        ExpectDeclared(SetAttackTeamACK::Fields::kCount == 2, "SetAttackTeamACK", "field count");
        ExpectDeclared(FieldIs<SetAttackTeamACK, 0, 1, &SetAttackTeamACK::ret, uint32_t, Required>(), "SetAttackTeamACK.ret", "number, member, kind or mark");
        ExpectDeclared(fresh.ret == 0, "SetAttackTeamACK.ret", "initial value");
        ExpectDeclared(FieldIs<SetAttackTeamACK, 1, 2, &SetAttackTeamACK::sids, std::vector<uint32_t>, Plain>(), "SetAttackTeamACK.sids", "number, member, kind or mark");
        ExpectDeclared(fresh.sids.empty(), "SetAttackTeamACK.sids", "initial value");
    }
    {
        const SetDefenseTeam fresh;
        ExpectDeclared(SetDefenseTeam::Fields::kCount == 1, "SetDefenseTeam", "field count");
        // As in SetAttackTeam, position 0 has number 2, and the reply after it uses 2 for sids as
        // well. The attack and defense records are separate declarations with equal layouts, so a
        // change of number has to be made in both if they are to stay alike.
        ExpectDeclared(FieldIs<SetDefenseTeam, 0, 2, &SetDefenseTeam::sids, std::vector<uint32_t>, Plain>(), "SetDefenseTeam.sids", "number, member, kind or mark");
        ExpectDeclared(fresh.sids.empty(), "SetDefenseTeam.sids", "initial value");
    }
    {
        const SetDefenseTeamACK fresh;
        ExpectDeclared(SetDefenseTeamACK::Fields::kCount == 2, "SetDefenseTeamACK", "field count");
        ExpectDeclared(FieldIs<SetDefenseTeamACK, 0, 1, &SetDefenseTeamACK::ret, uint32_t, Required>(), "SetDefenseTeamACK.ret", "number, member, kind or mark");
        ExpectDeclared(fresh.ret == 0, "SetDefenseTeamACK.ret", "initial value");
        ExpectDeclared(FieldIs<SetDefenseTeamACK, 1, 2, &SetDefenseTeamACK::sids, std::vector<uint32_t>, Plain>(), "SetDefenseTeamACK.sids", "number, member, kind or mark");
        ExpectDeclared(fresh.sids.empty(), "SetDefenseTeamACK.sids", "initial value");
    }
    {
        const UpdatePVPTeam fresh;
        ExpectDeclared(UpdatePVPTeam::Fields::kCount == 0, "UpdatePVPTeam", "field count");
    }
    {
        const UpdatePVPTeamACK fresh;
        ExpectDeclared(UpdatePVPTeamACK::Fields::kCount == 2, "UpdatePVPTeamACK", "field count");
        ExpectDeclared(FieldIs<UpdatePVPTeamACK, 0, 1, &UpdatePVPTeamACK::attack_team, std::shared_ptr<Team>, Plain>(), "UpdatePVPTeamACK.attack_team", "number, member, kind or mark");
        ExpectDeclared(fresh.attack_team == nullptr, "UpdatePVPTeamACK.attack_team", "initial value");
        // Two fields of the same type and mark, told apart by number and member pointer alone. An
        // exchange of the two would still give valid bytes, with the attack team where the defense
        // team belongs. Both pointers start null and nothing ties them together, so one can be set
        // while the other is still null.
        ExpectDeclared(FieldIs<UpdatePVPTeamACK, 1, 2, &UpdatePVPTeamACK::defense_team, std::shared_ptr<Team>, Plain>(), "UpdatePVPTeamACK.defense_team", "number, member, kind or mark");
        ExpectDeclared(fresh.defense_team == nullptr, "UpdatePVPTeamACK.defense_team", "initial value");
    }
    {
        const UpdatePVPUserList fresh;
        ExpectDeclared(UpdatePVPUserList::Fields::kCount == 1, "UpdatePVPUserList", "field count");
        ExpectDeclared(FieldIs<UpdatePVPUserList, 0, 1, &UpdatePVPUserList::type, uint32_t, Required>(), "UpdatePVPUserList.type", "number, member, kind or mark");
        ExpectDeclared(fresh.type == 0, "UpdatePVPUserList.type", "initial value");
    }
    {
        const UpdatePVPUserListACK fresh;
        ExpectDeclared(UpdatePVPUserListACK::Fields::kCount == 3, "UpdatePVPUserListACK", "field count");
        ExpectDeclared(FieldIs<UpdatePVPUserListACK, 0, 1, &UpdatePVPUserListACK::friends, std::vector<std::shared_ptr<PBFriend>>, Plain>(), "UpdatePVPUserListACK.friends", "number, member, kind or mark");
        ExpectDeclared(fresh.friends.empty(), "UpdatePVPUserListACK.friends", "initial value");
        // friends and strangers are lists of the same record, PBFriend, under different keys. A
        // friend that holds just the uid "1" is 0A 01 31, so it reads 0A 03 0A 01 31 in the first
        // list and 12 03 0A 01 31 in this one. The outer key is the one thing that says which list
        // an element came from.
        ExpectDeclared(FieldIs<UpdatePVPUserListACK, 1, 2, &UpdatePVPUserListACK::strangers, std::vector<std::shared_ptr<PBFriend>>, Plain>(), "UpdatePVPUserListACK.strangers", "number, member, kind or mark");
        ExpectDeclared(fresh.strangers.empty(), "UpdatePVPUserListACK.strangers", "initial value");
        ExpectDeclared(FieldIs<UpdatePVPUserListACK, 2, 3, &UpdatePVPUserListACK::ret, uint32_t, Plain>(), "UpdatePVPUserListACK.ret", "number, member, kind or mark");
        ExpectDeclared(fresh.ret == 0, "UpdatePVPUserListACK.ret", "initial value");
    }
    {
        const UpdatePVPChallengeACK fresh;
        ExpectDeclared(UpdatePVPChallengeACK::Fields::kCount == 1, "UpdatePVPChallengeACK", "field count");
        ExpectDeclared(FieldIs<UpdatePVPChallengeACK, 0, 1, &UpdatePVPChallengeACK::num, uint32_t, Required>(), "UpdatePVPChallengeACK.num", "number, member, kind or mark");
        ExpectDeclared(fresh.num == 0, "UpdatePVPChallengeACK.num", "initial value");
    }
    {
        const UpdatePVPRefreshACK fresh;
        ExpectDeclared(UpdatePVPRefreshACK::Fields::kCount == 1, "UpdatePVPRefreshACK", "field count");
        // UpdatePVPRefreshACK and UpdatePVPChallengeACK are each a single Required num under
        // number 1. The value 5 is 08 05 in both, so the bytes do not say which of the two counts
        // was sent.
        ExpectDeclared(FieldIs<UpdatePVPRefreshACK, 0, 1, &UpdatePVPRefreshACK::num, uint32_t, Required>(), "UpdatePVPRefreshACK.num", "number, member, kind or mark");
        ExpectDeclared(fresh.num == 0, "UpdatePVPRefreshACK.num", "initial value");
    }
    {
        const AllyPosInfo fresh;
        ExpectDeclared(AllyPosInfo::Fields::kCount == 2, "AllyPosInfo", "field count");
        // team_index is Plain here, although it is Required in SetTeam and in the other records
        // that have it, and ally_index is Plain as well. The mark belongs to the field of one
        // record and not to its name.
        ExpectDeclared(FieldIs<AllyPosInfo, 0, 1, &AllyPosInfo::team_index, uint32_t, Plain>(), "AllyPosInfo.team_index", "number, member, kind or mark");
        ExpectDeclared(fresh.team_index == 0, "AllyPosInfo.team_index", "initial value");
        ExpectDeclared(FieldIs<AllyPosInfo, 1, 2, &AllyPosInfo::ally_index, uint32_t, Plain>(), "AllyPosInfo.ally_index", "number, member, kind or mark");
        ExpectDeclared(fresh.ally_index == 0, "AllyPosInfo.ally_index", "initial value");
    }
    {
        const SetAllyIndex fresh;
        ExpectDeclared(SetAllyIndex::Fields::kCount == 1, "SetAllyIndex", "field count");
        ExpectDeclared(FieldIs<SetAllyIndex, 0, 1, &SetAllyIndex::ally_info, std::shared_ptr<AllyPosInfo>, Plain>(), "SetAllyIndex.ally_info", "number, member, kind or mark");
        ExpectDeclared(fresh.ally_info == nullptr, "SetAllyIndex.ally_info", "initial value");
    }
    {
        const SyncAllyIndex fresh;
        ExpectDeclared(SyncAllyIndex::Fields::kCount == 1, "SyncAllyIndex", "field count");
        // SyncAllyIndex has a list of AllyPosInfo where SetAllyIndex has a single pointer, both
        // under number 1. With team_index 1 and ally_index 2 an element is 0A 04 08 01 10 02, and
        // further elements repeat the key.
        ExpectDeclared(FieldIs<SyncAllyIndex, 0, 1, &SyncAllyIndex::ally_info_list, std::vector<std::shared_ptr<AllyPosInfo>>, Plain>(), "SyncAllyIndex.ally_info_list", "number, member, kind or mark");
        ExpectDeclared(fresh.ally_info_list.empty(), "SyncAllyIndex.ally_info_list", "initial value");
    }
    {
        const Resource fresh;
        ExpectDeclared(Resource::Fields::kCount == 8, "Resource", "field count");
        ExpectDeclared(FieldIs<Resource, 0, 1, &Resource::essence, uint32_t, Plain>(), "Resource.essence", "number, member, kind or mark");
        ExpectDeclared(fresh.essence == 0, "Resource.essence", "initial value");
        // The record is made of pairs: an amount under an odd number and its update timestamp
        // under the even number after it, 1 and 2, 3 and 4, 5 and 6, 7 and 8. With eight numbers
        // of at most six bytes each, key included, a Resource without unknown fields stays within
        // 48 bytes.
        ExpectDeclared(FieldIs<Resource, 1, 2, &Resource::essence_update_timestamp, uint32_t, Plain>(), "Resource.essence_update_timestamp", "number, member, kind or mark");
        ExpectDeclared(fresh.essence_update_timestamp == 0, "Resource.essence_update_timestamp", "initial value");
        ExpectDeclared(FieldIs<Resource, 2, 3, &Resource::energy, uint32_t, Plain>(), "Resource.energy", "number, member, kind or mark");
        ExpectDeclared(fresh.energy == 0, "Resource.energy", "initial value");
        ExpectDeclared(FieldIs<Resource, 3, 4, &Resource::energy_update_timestamp, uint32_t, Plain>(), "Resource.energy_update_timestamp", "number, member, kind or mark");
        ExpectDeclared(fresh.energy_update_timestamp == 0, "Resource.energy_update_timestamp", "initial value");
        ExpectDeclared(FieldIs<Resource, 4, 5, &Resource::spirit, uint32_t, Plain>(), "Resource.spirit", "number, member, kind or mark");
        ExpectDeclared(fresh.spirit == 0, "Resource.spirit", "initial value");
        ExpectDeclared(FieldIs<Resource, 5, 6, &Resource::spirit_update_timestamp, uint32_t, Plain>(), "Resource.spirit_update_timestamp", "number, member, kind or mark");
        ExpectDeclared(fresh.spirit_update_timestamp == 0, "Resource.spirit_update_timestamp", "initial value");
        ExpectDeclared(FieldIs<Resource, 6, 7, &Resource::stamina, uint32_t, Plain>(), "Resource.stamina", "number, member, kind or mark");
        ExpectDeclared(fresh.stamina == 0, "Resource.stamina", "initial value");
        ExpectDeclared(FieldIs<Resource, 7, 8, &Resource::stamina_update_timestamp, uint32_t, Plain>(), "Resource.stamina_update_timestamp", "number, member, kind or mark");
        ExpectDeclared(fresh.stamina_update_timestamp == 0, "Resource.stamina_update_timestamp", "initial value");
    }
    {
        const DeltaResource fresh;
        ExpectDeclared(DeltaResource::Fields::kCount == 9, "DeltaResource", "field count");
        // The amounts in this record are int32_t, where Resource has uint32_t under the same
        // numbers, so they can hold a negative change. The timestamps stay unsigned. Assigning
        // such an amount to a uint32_t member would turn -1 into 4294967295, and the type argument
        // is there to keep the two records apart.
        ExpectDeclared(FieldIs<DeltaResource, 0, 1, &DeltaResource::essence, int32_t, Plain>(), "DeltaResource.essence", "number, member, kind or mark");
        ExpectDeclared(fresh.essence == 0, "DeltaResource.essence", "initial value");
        ExpectDeclared(FieldIs<DeltaResource, 1, 2, &DeltaResource::essence_update_timestamp, uint32_t, Plain>(), "DeltaResource.essence_update_timestamp", "number, member, kind or mark");
        ExpectDeclared(fresh.essence_update_timestamp == 0, "DeltaResource.essence_update_timestamp", "initial value");
        ExpectDeclared(FieldIs<DeltaResource, 2, 3, &DeltaResource::energy, int32_t, Plain>(), "DeltaResource.energy", "number, member, kind or mark");
        ExpectDeclared(fresh.energy == 0, "DeltaResource.energy", "initial value");
        ExpectDeclared(FieldIs<DeltaResource, 3, 4, &DeltaResource::energy_update_timestamp, uint32_t, Plain>(), "DeltaResource.energy_update_timestamp", "number, member, kind or mark");
        ExpectDeclared(fresh.energy_update_timestamp == 0, "DeltaResource.energy_update_timestamp", "initial value");
        ExpectDeclared(FieldIs<DeltaResource, 4, 5, &DeltaResource::spirit, int32_t, Plain>(), "DeltaResource.spirit", "number, member, kind or mark");
        ExpectDeclared(fresh.spirit == 0, "DeltaResource.spirit", "initial value");
        ExpectDeclared(FieldIs<DeltaResource, 5, 6, &DeltaResource::spirit_update_timestamp, uint32_t, Plain>(), "DeltaResource.spirit_update_timestamp", "number, member, kind or mark");
        ExpectDeclared(fresh.spirit_update_timestamp == 0, "DeltaResource.spirit_update_timestamp", "initial value");
        ExpectDeclared(FieldIs<DeltaResource, 6, 7, &DeltaResource::stamina, int32_t, Plain>(), "DeltaResource.stamina", "number, member, kind or mark");
        ExpectDeclared(fresh.stamina == 0, "DeltaResource.stamina", "initial value");
        ExpectDeclared(FieldIs<DeltaResource, 7, 8, &DeltaResource::stamina_update_timestamp, uint32_t, Plain>(), "DeltaResource.stamina_update_timestamp", "number, member, kind or mark");
        ExpectDeclared(fresh.stamina_update_timestamp == 0, "DeltaResource.stamina_update_timestamp", "initial value");
        // The ninth field goes beyond the eight that Resource has. It is a uint32_t, unlike the
        // four signed amounts above. Reward has a blade_link of its own under number 12, separate
        // from the one that may be inside its delta_resource.
        ExpectDeclared(FieldIs<DeltaResource, 8, 9, &DeltaResource::blade_link, uint32_t, Plain>(), "DeltaResource.blade_link", "number, member, kind or mark");
        ExpectDeclared(fresh.blade_link == 0, "DeltaResource.blade_link", "initial value");
    }
    {
        const Reward fresh;
        ExpectDeclared(Reward::Fields::kCount == 11, "Reward", "field count");
        ExpectDeclared(FieldIs<Reward, 0, 1, &Reward::essence, uint32_t, Plain>(), "Reward.essence", "number, member, kind or mark");
        ExpectDeclared(fresh.essence == 0, "Reward.essence", "initial value");
        ExpectDeclared(FieldIs<Reward, 1, 2, &Reward::energy, uint32_t, Plain>(), "Reward.energy", "number, member, kind or mark");
        ExpectDeclared(fresh.energy == 0, "Reward.energy", "initial value");
        ExpectDeclared(FieldIs<Reward, 2, 3, &Reward::spirit, uint32_t, Plain>(), "Reward.spirit", "number, member, kind or mark");
        ExpectDeclared(fresh.spirit == 0, "Reward.spirit", "initial value");
        ExpectDeclared(FieldIs<Reward, 3, 4, &Reward::stamina, uint32_t, Plain>(), "Reward.stamina", "number, member, kind or mark");
        ExpectDeclared(fresh.stamina == 0, "Reward.stamina", "initial value");
        ExpectDeclared(FieldIs<Reward, 4, 5, &Reward::character_id, uint32_t, Plain>(), "Reward.character_id", "number, member, kind or mark");
        ExpectDeclared(fresh.character_id == 0, "Reward.character_id", "initial value");
        ExpectDeclared(FieldIs<Reward, 5, 6, &Reward::character_num, uint32_t, Plain>(), "Reward.character_num", "number, member, kind or mark");
        ExpectDeclared(fresh.character_num == 0, "Reward.character_num", "initial value");
        // Number 7 is not declared. From here to the end the number is the position plus two, so
        // the last field has position 10 and number 12. A count of 11 therefore goes with a
        // highest number of 12, and the count cannot be read off the last number.
        ExpectDeclared(FieldIs<Reward, 6, 8, &Reward::blade_soul, uint32_t, Plain>(), "Reward.blade_soul", "number, member, kind or mark");
        ExpectDeclared(fresh.blade_soul == 0, "Reward.blade_soul", "initial value");
        // Reward has essence, energy, spirit and stamina as unsigned members of its own, and
        // delta_resource holds members of the same names as signed values. Setting one leaves the
        // other untouched. The pointer starts null, so it has to be checked before its amounts are
        // read. AttributeData has the same pointer under number 6 and not 9.
        ExpectDeclared(FieldIs<Reward, 7, 9, &Reward::delta_resource, std::shared_ptr<DeltaResource>, Plain>(), "Reward.delta_resource", "number, member, kind or mark");
        ExpectDeclared(fresh.delta_resource == nullptr, "Reward.delta_resource", "initial value");
        ExpectDeclared(FieldIs<Reward, 8, 10, &Reward::stamina_update_timestamp, uint32_t, Plain>(), "Reward.stamina_update_timestamp", "number, member, kind or mark");
        ExpectDeclared(fresh.stamina_update_timestamp == 0, "Reward.stamina_update_timestamp", "initial value");
        ExpectDeclared(FieldIs<Reward, 9, 11, &Reward::cash, uint32_t, Plain>(), "Reward.cash", "number, member, kind or mark");
        ExpectDeclared(fresh.cash == 0, "Reward.cash", "initial value");
        ExpectDeclared(FieldIs<Reward, 10, 12, &Reward::blade_link, uint32_t, Plain>(), "Reward.blade_link", "number, member, kind or mark");
        ExpectDeclared(fresh.blade_link == 0, "Reward.blade_link", "initial value");
    }
    {
        const Bonus fresh;
        ExpectDeclared(Bonus::Fields::kCount == 4, "Bonus", "field count");
        ExpectDeclared(FieldIs<Bonus, 0, 1, &Bonus::id, uint32_t, Required>(), "Bonus.id", "number, member, kind or mark");
        ExpectDeclared(fresh.id == 0, "Bonus.id", "initial value");
        ExpectDeclared(FieldIs<Bonus, 1, 2, &Bonus::type, uint32_t, Required>(), "Bonus.type", "number, member, kind or mark");
        ExpectDeclared(fresh.type == 0, "Bonus.type", "initial value");
        ExpectDeclared(FieldIs<Bonus, 2, 3, &Bonus::count, uint32_t, Plain>(), "Bonus.count", "number, member, kind or mark");
        ExpectDeclared(fresh.count == 0, "Bonus.count", "initial value");
        // double is a keyword of C++, so the member carries an underscore and the label does not.
        // The kind is bool, in spite of the name of a numeric type. True goes out as 20 01.
        ExpectDeclared(FieldIs<Bonus, 3, 4, &Bonus::double_, bool, Plain>(), "Bonus.double", "number, member, kind or mark");
        ExpectDeclared(fresh.double_ == false, "Bonus.double", "initial value");
    }
    {
        const AttributeData fresh;
        ExpectDeclared(AttributeData::Fields::kCount == 6, "AttributeData", "field count");
        ExpectDeclared(FieldIs<AttributeData, 0, 1, &AttributeData::essence, uint32_t, Plain>(), "AttributeData.essence", "number, member, kind or mark");
        ExpectDeclared(fresh.essence == 0, "AttributeData.essence", "initial value");
        ExpectDeclared(FieldIs<AttributeData, 1, 2, &AttributeData::energy, uint32_t, Plain>(), "AttributeData.energy", "number, member, kind or mark");
        ExpectDeclared(fresh.energy == 0, "AttributeData.energy", "initial value");
        ExpectDeclared(FieldIs<AttributeData, 2, 3, &AttributeData::spirit, uint32_t, Plain>(), "AttributeData.spirit", "number, member, kind or mark");
        ExpectDeclared(fresh.spirit == 0, "AttributeData.spirit", "initial value");
        // AttributeData agrees with Reward up to number 3 and then parts from it. Number 4 is cash
        // here and stamina there, and cash has number 11 in Reward. Number 5 is blade_soul here
        // and character_id there. All of these are uint32_t, so bytes of one record read as the
        // other would give plausible but wrong values.
        ExpectDeclared(FieldIs<AttributeData, 3, 4, &AttributeData::cash, uint32_t, Plain>(), "AttributeData.cash", "number, member, kind or mark");
        ExpectDeclared(fresh.cash == 0, "AttributeData.cash", "initial value");
        ExpectDeclared(FieldIs<AttributeData, 4, 5, &AttributeData::blade_soul, uint32_t, Plain>(), "AttributeData.blade_soul", "number, member, kind or mark");
        ExpectDeclared(fresh.blade_soul == 0, "AttributeData.blade_soul", "initial value");
        ExpectDeclared(FieldIs<AttributeData, 5, 6, &AttributeData::delta_resource, std::shared_ptr<DeltaResource>, Plain>(), "AttributeData.delta_resource", "number, member, kind or mark");
        ExpectDeclared(fresh.delta_resource == nullptr, "AttributeData.delta_resource", "initial value");
    }
    {
        const RoleBase fresh;
        ExpectDeclared(RoleBase::Fields::kCount == 10, "RoleBase", "field count");
        ExpectDeclared(FieldIs<RoleBase, 0, 1, &RoleBase::uid, NullableString, Required>(), "RoleBase.uid", "number, member, kind or mark");
        // uid starts absent, while name and sign below start as empty texts. The difference shows
        // on the wire: a required text is written whenever it is present, even empty as 0A 00, and
        // an absent one leaves no bytes. A start value of "" would therefore make an untouched
        // RoleBase write two bytes.
        ExpectDeclared(fresh.uid == std::nullopt, "RoleBase.uid", "initial value");
        ExpectDeclared(FieldIs<RoleBase, 1, 2, &RoleBase::name, NullableString, Plain>(), "RoleBase.name", "number, member, kind or mark");
        ExpectDeclared(fresh.name == "", "RoleBase.name", "initial value");
        ExpectDeclared(FieldIs<RoleBase, 2, 3, &RoleBase::level, uint32_t, Plain>(), "RoleBase.level", "number, member, kind or mark");
        ExpectDeclared(fresh.level == 0, "RoleBase.level", "initial value");
        // The first four fields use the numbers that the write tests show for PBFriend. With uid
        // "1", name "ab", level 5 and sign "c" they give 0A 01 31 12 02 61 62 18 05 22 01 63. The
        // likeness ends further down, as number 9 is verse_level here and cafeLv there.
        ExpectDeclared(FieldIs<RoleBase, 3, 4, &RoleBase::sign, NullableString, Plain>(), "RoleBase.sign", "number, member, kind or mark");
        ExpectDeclared(fresh.sign == "", "RoleBase.sign", "initial value");
        ExpectDeclared(FieldIs<RoleBase, 4, 5, &RoleBase::captain_id, uint32_t, Plain>(), "RoleBase.captain_id", "number, member, kind or mark");
        ExpectDeclared(fresh.captain_id == 0, "RoleBase.captain_id", "initial value");
        ExpectDeclared(FieldIs<RoleBase, 5, 6, &RoleBase::captain_level, uint32_t, Plain>(), "RoleBase.captain_level", "number, member, kind or mark");
        ExpectDeclared(fresh.captain_level == 0, "RoleBase.captain_level", "initial value");
        ExpectDeclared(FieldIs<RoleBase, 6, 7, &RoleBase::captain_fighting, uint32_t, Plain>(), "RoleBase.captain_fighting", "number, member, kind or mark");
        ExpectDeclared(fresh.captain_fighting == 0, "RoleBase.captain_fighting", "initial value");
        ExpectDeclared(FieldIs<RoleBase, 7, 8, &RoleBase::cur_draw, uint32_t, Plain>(), "RoleBase.cur_draw", "number, member, kind or mark");
        ExpectDeclared(fresh.cur_draw == 0, "RoleBase.cur_draw", "initial value");
        ExpectDeclared(FieldIs<RoleBase, 8, 9, &RoleBase::verse_level, uint32_t, Plain>(), "RoleBase.verse_level", "number, member, kind or mark");
        ExpectDeclared(fresh.verse_level == 0, "RoleBase.verse_level", "initial value");
        ExpectDeclared(FieldIs<RoleBase, 9, 10, &RoleBase::aid_level, uint32_t, Plain>(), "RoleBase.aid_level", "number, member, kind or mark");
        ExpectDeclared(fresh.aid_level == 0, "RoleBase.aid_level", "initial value");
    }
    {
        const AwardStamina fresh;
        ExpectDeclared(AwardStamina::Fields::kCount == 0, "AwardStamina", "field count");
    }
    {
        const AwardStaminaACK fresh;
        ExpectDeclared(AwardStaminaACK::Fields::kCount == 2, "AwardStaminaACK", "field count");
        ExpectDeclared(FieldIs<AwardStaminaACK, 0, 1, &AwardStaminaACK::stamina, uint32_t, Required>(), "AwardStaminaACK.stamina", "number, member, kind or mark");
        ExpectDeclared(fresh.stamina == 0, "AwardStaminaACK.stamina", "initial value");
        // Both fields of this reply are Required numbers. stamina has number 1 here, but 2 in
        // BuyStaminaACK, where cash comes first. The two replies have the same count, types and
        // marks, so a mix-up would show in the member pointers and not in the form of the bytes.
        ExpectDeclared(FieldIs<AwardStaminaACK, 1, 2, &AwardStaminaACK::stamina_award_timestamp, uint32_t, Required>(), "AwardStaminaACK.stamina_award_timestamp", "number, member, kind or mark");
        ExpectDeclared(fresh.stamina_award_timestamp == 0, "AwardStaminaACK.stamina_award_timestamp", "initial value");
    }
    {
        const BuyStamina fresh;
        ExpectDeclared(BuyStamina::Fields::kCount == 0, "BuyStamina", "field count");
    }
    {
        const BuyStaminaACK fresh;
        ExpectDeclared(BuyStaminaACK::Fields::kCount == 2, "BuyStaminaACK", "field count");
        ExpectDeclared(FieldIs<BuyStaminaACK, 0, 1, &BuyStaminaACK::cash, uint32_t, Required>(), "BuyStaminaACK.cash", "number, member, kind or mark");
        ExpectDeclared(fresh.cash == 0, "BuyStaminaACK.cash", "initial value");
        ExpectDeclared(FieldIs<BuyStaminaACK, 1, 2, &BuyStaminaACK::stamina, uint32_t, Required>(), "BuyStaminaACK.stamina", "number, member, kind or mark");
        ExpectDeclared(fresh.stamina == 0, "BuyStaminaACK.stamina", "initial value");
    }
    {
        const ResetUpdateResACK fresh;
        ExpectDeclared(ResetUpdateResACK::Fields::kCount == 4, "ResetUpdateResACK", "field count");
        // type is the one Required field, and three Plain numbers follow it. With type 1,
        // timestamp 2, sec 60 and tick 4 the record is 08 01 10 02 18 3C 20 04, eight bytes, with
        // 3C for the 60.
        ExpectDeclared(FieldIs<ResetUpdateResACK, 0, 1, &ResetUpdateResACK::type, uint32_t, Required>(), "ResetUpdateResACK.type", "number, member, kind or mark");
        ExpectDeclared(fresh.type == 0, "ResetUpdateResACK.type", "initial value");
        ExpectDeclared(FieldIs<ResetUpdateResACK, 1, 2, &ResetUpdateResACK::timestamp, uint32_t, Plain>(), "ResetUpdateResACK.timestamp", "number, member, kind or mark");
        ExpectDeclared(fresh.timestamp == 0, "ResetUpdateResACK.timestamp", "initial value");
        ExpectDeclared(FieldIs<ResetUpdateResACK, 2, 3, &ResetUpdateResACK::sec, uint32_t, Plain>(), "ResetUpdateResACK.sec", "number, member, kind or mark");
        ExpectDeclared(fresh.sec == 0, "ResetUpdateResACK.sec", "initial value");
        ExpectDeclared(FieldIs<ResetUpdateResACK, 3, 4, &ResetUpdateResACK::tick, uint32_t, Plain>(), "ResetUpdateResACK.tick", "number, member, kind or mark");
        ExpectDeclared(fresh.tick == 0, "ResetUpdateResACK.tick", "initial value");
    }
    {
        const FirstLoginACK fresh;
        ExpectDeclared(FirstLoginACK::Fields::kCount == 1, "FirstLoginACK", "field count");
        // A bool with the mark Required, which in this test is shared with stamina_buy of
        // ClearDataACK. The other bools, such as locked, hidden and lock, are Plain.
        ExpectDeclared(FieldIs<FirstLoginACK, 0, 1, &FirstLoginACK::month_first, bool, Required>(), "FirstLoginACK.month_first", "number, member, kind or mark");
        ExpectDeclared(fresh.month_first == false, "FirstLoginACK.month_first", "initial value");
    }
    {
        const DailyLoginACK fresh;
        ExpectDeclared(DailyLoginACK::Fields::kCount == 1, "DailyLoginACK", "field count");
        // The element type is nested in DailyLoginACK, so its full name is needed in the vector.
        // The member is spelled activitys, and pointer and label follow that spelling. Two
        // elements with id and day of 1 and 2, then 3 and 4, give 0A 04 08 01 10 02 0A 04 08 03 10
        // 04.
        ExpectDeclared(FieldIs<DailyLoginACK, 0, 1, &DailyLoginACK::activitys, std::vector<std::shared_ptr<DailyLoginACK::DailyActivity>>, Plain>(), "DailyLoginACK.activitys", "number, member, kind or mark");
        ExpectDeclared(fresh.activitys.empty(), "DailyLoginACK.activitys", "initial value");
    }
    {
        const DailyLoginACK::DailyActivity fresh;
        ExpectDeclared(DailyLoginACK::DailyActivity::Fields::kCount == 2, "DailyLoginACK.DailyActivity", "field count");
        ExpectDeclared(FieldIs<DailyLoginACK::DailyActivity, 0, 1, &DailyLoginACK::DailyActivity::id, uint32_t, Required>(), "DailyLoginACK.DailyActivity.id", "number, member, kind or mark");
        ExpectDeclared(fresh.id == 0, "DailyLoginACK.DailyActivity.id", "initial value");
        ExpectDeclared(FieldIs<DailyLoginACK::DailyActivity, 1, 2, &DailyLoginACK::DailyActivity::day, uint32_t, Plain>(), "DailyLoginACK.DailyActivity.day", "number, member, kind or mark");
        ExpectDeclared(fresh.day == 0, "DailyLoginACK.DailyActivity.day", "initial value");
    }
    {
        const ClearDataACK fresh;
        ExpectDeclared(ClearDataACK::Fields::kCount == 1, "ClearDataACK", "field count");
        ExpectDeclared(FieldIs<ClearDataACK, 0, 1, &ClearDataACK::stamina_buy, bool, Required>(), "ClearDataACK.stamina_buy", "number, member, kind or mark");
        ExpectDeclared(fresh.stamina_buy == false, "ClearDataACK.stamina_buy", "initial value");
    }
    {
        const Setting fresh;
        ExpectDeclared(Setting::Fields::kCount == 3, "Setting", "field count");
        ExpectDeclared(FieldIs<Setting, 0, 1, &Setting::type, uint32_t, Required>(), "Setting.type", "number, member, kind or mark");
        ExpectDeclared(fresh.type == 0, "Setting.type", "initial value");
        // param_int and param_str are separate members that exist side by side. Nothing in the
        // declaration makes one exclude the other, and both start out empty in their own way, as 0
        // and as "". Which of them counts for a given type has to be decided by the code that uses
        // the record.
        ExpectDeclared(FieldIs<Setting, 1, 2, &Setting::param_int, uint32_t, Plain>(), "Setting.param_int", "number, member, kind or mark");
        ExpectDeclared(fresh.param_int == 0, "Setting.param_int", "initial value");
        ExpectDeclared(FieldIs<Setting, 2, 3, &Setting::param_str, NullableString, Plain>(), "Setting.param_str", "number, member, kind or mark");
        ExpectDeclared(fresh.param_str == "", "Setting.param_str", "initial value");
    }
    {
        const GetTutorialOrder fresh;
        ExpectDeclared(GetTutorialOrder::Fields::kCount == 0, "GetTutorialOrder", "field count");
    }
    {
        const GetTutorialOrderACK fresh;
        ExpectDeclared(GetTutorialOrderACK::Fields::kCount == 1, "GetTutorialOrderACK", "field count");
        // cur_order is signed in the three records about the tutorial order. Apart from the
        // amounts of DeltaResource these are the places in this test with int32_t. A value of -1
        // can be held here, which a uint32_t would turn into 4294967295, so the three declarations
        // should keep the same type.
        ExpectDeclared(FieldIs<GetTutorialOrderACK, 0, 1, &GetTutorialOrderACK::cur_order, int32_t, Required>(), "GetTutorialOrderACK.cur_order", "number, member, kind or mark");
        ExpectDeclared(fresh.cur_order == 0, "GetTutorialOrderACK.cur_order", "initial value");
    }
    {
        const SetTutorialOrder fresh;
        ExpectDeclared(SetTutorialOrder::Fields::kCount == 1, "SetTutorialOrder", "field count");
        ExpectDeclared(FieldIs<SetTutorialOrder, 0, 1, &SetTutorialOrder::cur_order, int32_t, Required>(), "SetTutorialOrder.cur_order", "number, member, kind or mark");
        ExpectDeclared(fresh.cur_order == 0, "SetTutorialOrder.cur_order", "initial value");
    }
    {
        const SetTutorialOrderACK fresh;
        ExpectDeclared(SetTutorialOrderACK::Fields::kCount == 1, "SetTutorialOrderACK", "field count");
        ExpectDeclared(FieldIs<SetTutorialOrderACK, 0, 1, &SetTutorialOrderACK::cur_order, int32_t, Required>(), "SetTutorialOrderACK.cur_order", "number, member, kind or mark");
        ExpectDeclared(fresh.cur_order == 0, "SetTutorialOrderACK.cur_order", "initial value");
    }
    {
        const SetTutorialTriggerState fresh;
        ExpectDeclared(SetTutorialTriggerState::Fields::kCount == 1, "SetTutorialTriggerState", "field count");
        // The line covers the pointer to TutorialTriggerState and not the fields inside it, so a
        // change to that record does not show in this block. The ACK below has the same single
        // field, and in both the pointer is null until it is set.
        ExpectDeclared(FieldIs<SetTutorialTriggerState, 0, 1, &SetTutorialTriggerState::data, std::shared_ptr<TutorialTriggerState>, Plain>(), "SetTutorialTriggerState.data", "number, member, kind or mark");
        ExpectDeclared(fresh.data == nullptr, "SetTutorialTriggerState.data", "initial value");
    }
    {
        const SetTutorialTriggerStateACK fresh;
        ExpectDeclared(SetTutorialTriggerStateACK::Fields::kCount == 1, "SetTutorialTriggerStateACK", "field count");
        ExpectDeclared(FieldIs<SetTutorialTriggerStateACK, 0, 1, &SetTutorialTriggerStateACK::data, std::shared_ptr<TutorialTriggerState>, Plain>(), "SetTutorialTriggerStateACK.data", "number, member, kind or mark");
        ExpectDeclared(fresh.data == nullptr, "SetTutorialTriggerStateACK.data", "initial value");
    }
    {
        const MonthCardBuy fresh;
        ExpectDeclared(MonthCardBuy::Fields::kCount == 1, "MonthCardBuy", "field count");
        ExpectDeclared(FieldIs<MonthCardBuy, 0, 1, &MonthCardBuy::id, uint32_t, Required>(), "MonthCardBuy.id", "number, member, kind or mark");
        ExpectDeclared(fresh.id == 0, "MonthCardBuy.id", "initial value");
    }
    {
        const MonthCardBuyACK fresh;
        ExpectDeclared(MonthCardBuyACK::Fields::kCount == 1, "MonthCardBuyACK", "field count");
        ExpectDeclared(FieldIs<MonthCardBuyACK, 0, 1, &MonthCardBuyACK::ret, uint32_t, Required>(), "MonthCardBuyACK.ret", "number, member, kind or mark");
        ExpectDeclared(fresh.ret == 0, "MonthCardBuyACK.ret", "initial value");
    }
    {
        const MonthCardData fresh;
        ExpectDeclared(MonthCardData::Fields::kCount == 2, "MonthCardData", "field count");
        ExpectDeclared(FieldIs<MonthCardData, 0, 1, &MonthCardData::start_time, uint32_t, Required>(), "MonthCardData.start_time", "number, member, kind or mark");
        ExpectDeclared(fresh.start_time == 0, "MonthCardData.start_time", "initial value");
        // The Required start_time comes first and the Plain exist_day second. With the values 1
        // and 30 the record is 08 01 10 1E, where 1E is the 30.
        ExpectDeclared(FieldIs<MonthCardData, 1, 2, &MonthCardData::exist_day, uint32_t, Plain>(), "MonthCardData.exist_day", "number, member, kind or mark");
        ExpectDeclared(fresh.exist_day == 0, "MonthCardData.exist_day", "initial value");
    }
    {
        const MonthCardDataACK fresh;
        ExpectDeclared(MonthCardDataACK::Fields::kCount == 1, "MonthCardDataACK", "field count");
        ExpectDeclared(FieldIs<MonthCardDataACK, 0, 1, &MonthCardDataACK::month_card, std::shared_ptr<MonthCardData>, Plain>(), "MonthCardDataACK.month_card", "number, member, kind or mark");
        // A fresh reply holds no card, which is a different state from a card whose members are 0.
        // Code that reads month_card has to check the pointer before it looks at start_time.
        ExpectDeclared(fresh.month_card == nullptr, "MonthCardDataACK.month_card", "initial value");
    }
    {
        const GiftBag fresh;
        ExpectDeclared(GiftBag::Fields::kCount == 3, "GiftBag", "field count");
        ExpectDeclared(FieldIs<GiftBag, 0, 1, &GiftBag::id, uint32_t, Required>(), "GiftBag.id", "number, member, kind or mark");
        ExpectDeclared(fresh.id == 0, "GiftBag.id", "initial value");
        ExpectDeclared(FieldIs<GiftBag, 1, 2, &GiftBag::state, uint32_t, Plain>(), "GiftBag.state", "number, member, kind or mark");
        ExpectDeclared(fresh.state == 0, "GiftBag.state", "initial value");
        // With three numbers of at most six bytes, key included, a GiftBag without unknown fields
        // takes up to 18 bytes. As an element of gift_list below it has a key and a one-byte
        // length in front, so up to 20.
        ExpectDeclared(FieldIs<GiftBag, 2, 3, &GiftBag::start_time, uint32_t, Plain>(), "GiftBag.start_time", "number, member, kind or mark");
        ExpectDeclared(fresh.start_time == 0, "GiftBag.start_time", "initial value");
    }
    {
        const GiftBagACK fresh;
        ExpectDeclared(GiftBagACK::Fields::kCount == 2, "GiftBagACK", "field count");
        ExpectDeclared(FieldIs<GiftBagACK, 0, 1, &GiftBagACK::gift_list, std::vector<std::shared_ptr<GiftBag>>, Plain>(), "GiftBagACK.gift_list", "number, member, kind or mark");
        ExpectDeclared(fresh.gift_list.empty(), "GiftBagACK.gift_list", "initial value");
        // The list comes first and the single number second. The key 10 for gm_time differs from
        // the key 0A of the list entries, so the number can be told from another element however
        // many gifts go before it.
        ExpectDeclared(FieldIs<GiftBagACK, 1, 2, &GiftBagACK::gm_time, uint32_t, Plain>(), "GiftBagACK.gm_time", "number, member, kind or mark");
        ExpectDeclared(fresh.gm_time == 0, "GiftBagACK.gm_time", "initial value");
    }
    {
        const GiftBagGet fresh;
        ExpectDeclared(GiftBagGet::Fields::kCount == 1, "GiftBagGet", "field count");
        ExpectDeclared(FieldIs<GiftBagGet, 0, 1, &GiftBagGet::id, uint32_t, Required>(), "GiftBagGet.id", "number, member, kind or mark");
        ExpectDeclared(fresh.id == 0, "GiftBagGet.id", "initial value");
    }
    {
        const GiftBagGetACK fresh;
        ExpectDeclared(GiftBagGetACK::Fields::kCount == 4, "GiftBagGetACK", "field count");
        // The member is called res here, where the other replies in this test use ret. The pointer
        // has to follow the declaration, so a line copied from another reply will not compile
        // until the name is changed.
        ExpectDeclared(FieldIs<GiftBagGetACK, 0, 1, &GiftBagGetACK::res, uint32_t, Required>(), "GiftBagGetACK.res", "number, member, kind or mark");
        ExpectDeclared(fresh.res == 0, "GiftBagGetACK.res", "initial value");
        ExpectDeclared(FieldIs<GiftBagGetACK, 1, 2, &GiftBagGetACK::gift, std::shared_ptr<GiftBag>, Plain>(), "GiftBagGetACK.gift", "number, member, kind or mark");
        ExpectDeclared(fresh.gift == nullptr, "GiftBagGetACK.gift", "initial value");
        // The distance between position and number changes twice in this record. Positions 0 and 1
        // have numbers 1 and 2, position 2 has number 4, and position 3 has number 6. Numbers 3
        // and 5 are not declared, so no single offset gives the number here.
        ExpectDeclared(FieldIs<GiftBagGetACK, 2, 4, &GiftBagGetACK::curid, uint32_t, Plain>(), "GiftBagGetACK.curid", "number, member, kind or mark");
        ExpectDeclared(fresh.curid == 0, "GiftBagGetACK.curid", "initial value");
        // Under number 6 a record has the key 6 << 3 | 2 = 50, or 32 in hex. gift under number 2
        // is also a pointer to a record, and the two can be null independently of one another.
        ExpectDeclared(FieldIs<GiftBagGetACK, 3, 6, &GiftBagGetACK::itemdis, std::shared_ptr<ItemDis>, Plain>(), "GiftBagGetACK.itemdis", "number, member, kind or mark");
        ExpectDeclared(fresh.itemdis == nullptr, "GiftBagGetACK.itemdis", "initial value");
    }
    {
        const GiftGMACK fresh;
        ExpectDeclared(GiftGMACK::Fields::kCount == 1, "GiftGMACK", "field count");
        ExpectDeclared(FieldIs<GiftGMACK, 0, 1, &GiftGMACK::id, uint32_t, Required>(), "GiftGMACK.id", "number, member, kind or mark");
        ExpectDeclared(fresh.id == 0, "GiftGMACK.id", "initial value");
    }
    {
        const GMAddAttribute fresh;
        ExpectDeclared(GMAddAttribute::Fields::kCount == 3, "GMAddAttribute", "field count");
        ExpectDeclared(FieldIs<GMAddAttribute, 0, 1, &GMAddAttribute::essence_num, uint32_t, Required>(), "GMAddAttribute.essence_num", "number, member, kind or mark");
        ExpectDeclared(fresh.essence_num == 0, "GMAddAttribute.essence_num", "initial value");
        ExpectDeclared(FieldIs<GMAddAttribute, 1, 2, &GMAddAttribute::energy_num, uint32_t, Required>(), "GMAddAttribute.energy_num", "number, member, kind or mark");
        ExpectDeclared(fresh.energy_num == 0, "GMAddAttribute.energy_num", "initial value");
        // The three amounts are Required here and their names end in _num. Material has the same
        // three words without the ending, under the same numbers, but as Plain fields. The numbers
        // and types alone would make the two look interchangeable.
        ExpectDeclared(FieldIs<GMAddAttribute, 2, 3, &GMAddAttribute::spirit_num, uint32_t, Required>(), "GMAddAttribute.spirit_num", "number, member, kind or mark");
        ExpectDeclared(fresh.spirit_num == 0, "GMAddAttribute.spirit_num", "initial value");
    }
    {
        const GMAddEvent fresh;
        ExpectDeclared(GMAddEvent::Fields::kCount == 1, "GMAddEvent", "field count");
        // id is a list in this record, in spite of its singular name, and a single uint32_t in the
        // other records here that have one. That is why the next line asks for empty() and does
        // not compare with 0. GMCardAdd below calls its list ids.
        ExpectDeclared(FieldIs<GMAddEvent, 0, 1, &GMAddEvent::id, std::vector<uint32_t>, Plain>(), "GMAddEvent.id", "number, member, kind or mark");
        ExpectDeclared(fresh.id.empty(), "GMAddEvent.id", "initial value");
    }
    {
        const GMCardAdd fresh;
        ExpectDeclared(GMCardAdd::Fields::kCount == 1, "GMCardAdd", "field count");
        ExpectDeclared(FieldIs<GMCardAdd, 0, 1, &GMCardAdd::ids, std::vector<uint32_t>, Plain>(), "GMCardAdd.ids", "number, member, kind or mark");
        ExpectDeclared(fresh.ids.empty(), "GMCardAdd.ids", "initial value");
    }
    {
        const GMCardBagExtend fresh;
        ExpectDeclared(GMCardBagExtend::Fields::kCount == 1, "GMCardBagExtend", "field count");
        // count is Required and has number 1 here. In Bonus a member of the same name is Plain and
        // has number 3.
        ExpectDeclared(FieldIs<GMCardBagExtend, 0, 1, &GMCardBagExtend::count, uint32_t, Required>(), "GMCardBagExtend.count", "number, member, kind or mark");
        ExpectDeclared(fresh.count == 0, "GMCardBagExtend.count", "initial value");
    }
    {
        const GMSetCharacterLevel fresh;
        ExpectDeclared(GMSetCharacterLevel::Fields::kCount == 2, "GMSetCharacterLevel", "field count");
        ExpectDeclared(FieldIs<GMSetCharacterLevel, 0, 1, &GMSetCharacterLevel::sid, uint32_t, Required>(), "GMSetCharacterLevel.sid", "number, member, kind or mark");
        ExpectDeclared(fresh.sid == 0, "GMSetCharacterLevel.sid", "initial value");
        ExpectDeclared(FieldIs<GMSetCharacterLevel, 1, 2, &GMSetCharacterLevel::level, uint32_t, Required>(), "GMSetCharacterLevel.level", "number, member, kind or mark");
        ExpectDeclared(fresh.level == 0, "GMSetCharacterLevel.level", "initial value");
    }
    {
        const GMSetCharacterLevelACK fresh;
        // This reply has no fields, although the one for the player level below returns a level.
        // What was asked for cannot be read back from it, so a caller that needs sid or level has
        // to keep them from the request.
        ExpectDeclared(GMSetCharacterLevelACK::Fields::kCount == 0, "GMSetCharacterLevelACK", "field count");
    }
    {
        const GMSetPlayerLevel fresh;
        ExpectDeclared(GMSetPlayerLevel::Fields::kCount == 1, "GMSetPlayerLevel", "field count");
        ExpectDeclared(FieldIs<GMSetPlayerLevel, 0, 1, &GMSetPlayerLevel::level, uint32_t, Required>(), "GMSetPlayerLevel.level", "number, member, kind or mark");
        ExpectDeclared(fresh.level == 0, "GMSetPlayerLevel.level", "initial value");
    }
    {
        const GMSetPlayerLevelACK fresh;
        ExpectDeclared(GMSetPlayerLevelACK::Fields::kCount == 1, "GMSetPlayerLevelACK", "field count");
        // Request and reply have the same single field: level, Required, under number 1. Level 300
        // gives 08 AC 02 in both, the same split into seven-bit groups as for the skill numbers
        // above.
        ExpectDeclared(FieldIs<GMSetPlayerLevelACK, 0, 1, &GMSetPlayerLevelACK::level, uint32_t, Required>(), "GMSetPlayerLevelACK.level", "number, member, kind or mark");
        ExpectDeclared(fresh.level == 0, "GMSetPlayerLevelACK.level", "initial value");
    }
    {
        const GMTriggerEvent fresh;
        ExpectDeclared(GMTriggerEvent::Fields::kCount == 2, "GMTriggerEvent", "field count");
        ExpectDeclared(FieldIs<GMTriggerEvent, 0, 1, &GMTriggerEvent::type, uint32_t, Required>(), "GMTriggerEvent.type", "number, member, kind or mark");
        ExpectDeclared(fresh.type == 0, "GMTriggerEvent.type", "initial value");
        // type and value are both Required uint32_t members in neighbouring places. If they were
        // exchanged, type 1 with value 2 would go out as 08 02 10 01, which is just as well formed
        // as 08 01 10 02. The pair of number and member pointer is what rules this out.
        ExpectDeclared(FieldIs<GMTriggerEvent, 1, 2, &GMTriggerEvent::value, uint32_t, Required>(), "GMTriggerEvent.value", "number, member, kind or mark");
        ExpectDeclared(fresh.value == 0, "GMTriggerEvent.value", "initial value");
    }
    {
        const TestMsg fresh;
        ExpectDeclared(TestMsg::Fields::kCount == 0, "TestMsg", "field count");
    }
    {
        const TestMsgACK fresh;
        ExpectDeclared(TestMsgACK::Fields::kCount == 1, "TestMsgACK", "field count");
        // The request TestMsg has no fields and this reply has one. As the last block it follows
        // the same pattern as the first, and a further record of the family gets a block of its
        // own beside it, with count, fields and initial values.
        ExpectDeclared(FieldIs<TestMsgACK, 0, 1, &TestMsgACK::aaa, uint32_t, Required>(), "TestMsgACK.aaa", "number, member, kind or mark");
        ExpectDeclared(fresh.aaa == 0, "TestMsgACK.aaa", "initial value");
    }
}

}  // namespace
