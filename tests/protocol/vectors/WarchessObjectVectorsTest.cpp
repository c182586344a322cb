// Byte vectors of the warchess object records (cards, monsters, special objects, NPCs, points
// and their buffs), on both sides, and the refusal of a record of a derived type wherever it
// stands.

#include <gtest/gtest.h>

#include "protocol/messages/WarchessMessages.h"
#include "protocol/vectors/RecordVectors.h"

using namespace tvrprotocol;
using namespace protocoltest;

namespace warchess_object_vectors {

// Without arguments this is a buff with default values, which encodes as an element of length
// zero.
std::shared_ptr<WarchessBuffData> Buff(uint32_t uid = 0, uint32_t templateId = 0) {
    return New<WarchessBuffData>([&](WarchessBuffData& r) {
        r.buff_uid = uid;
        r.buff_template_id = templateId;
    });
}

std::shared_ptr<WarchessCrad::SkillLevel> Skill(uint32_t id, uint32_t level) {
    return New<WarchessCrad::SkillLevel>([&](WarchessCrad::SkillLevel& r) {
        r.skill_id = id;
        r.skill_level = level;
    });
}

// A card with one skill level, an ultimate cooldown and a portrait.
void SkilledCard(WarchessCrad& r) {
    // Sets fields 1, 10, 12 and 13 and leaves out 11, the buffs, which some cases add afterwards.
    // The vectors and the interleaved read share it, so a change here alters several expected byte
    // strings.
    r.uid = 1;
    r.skill_level_list = {Skill(2, 3)};
    r.ultimate_cd = 4;
    r.portrait_id = 5;
}

// The three objects of the same table.
template <class T>
void ObjectWithNewBuff(T& r) {
    // Needs only uid and buff_data_list, so cards and monsters use it as well. The buff key
    // differs by type: 5a for a card, 42 for a monster, 22 for the other three.
    r.uid = 1;
    r.buff_data_list = {Buff()};
}

template <class T>
void ObjectEveryField(T& r) {
    r.uid = 1;
    r.pos = 2;
    r.z_tempid = 3;
    // The filled buff gives 22 04 08 04 10 05 and the empty one 22 00, so the list keeps both
    // elements.
    r.buff_data_list = {Buff(4, 5), Buff()};
}
// One literal serves three types, which states that their field numbers are the same. A type whose
// table changes needs bytes of its own.
#define OBJECT_EVERY_FIELD "08 01 10 02 18 03 22 04 08 04 10 05 22 00"

// A null filler leaves the record new, and for these types that means no bytes. Numbers left at
// zero are skipped, so a buff with only template 300 starts directly at field 2: 10 AC 02.
const RecordCase VECTORS[] = {
    // Buffs and skill levels.
    Vector<WarchessBuffData>("buff_new", nullptr, ""),
    Vector<WarchessBuffData>("buff", [](auto& r) { r = *Buff(1, 2); }, "08 01 10 02"),
    Vector<WarchessBuffData>("buff_template_only", [](auto& r) { r = *Buff(0, 300); }, "10 AC 02"),
    Vector<WarchessCrad::SkillLevel>("skill_level_new", nullptr, ""),
    Vector<WarchessCrad::SkillLevel>("skill_level", [](auto& r) { r = *Skill(2, 3); }, "08 02 10 03"),
    // Cards.
    Vector<WarchessCrad>("card_new", nullptr, ""),
    Vector<WarchessCrad>("card_skilled", SkilledCard, "08 01 52 04 08 02 10 03 60 04 68 05"),
    Vector<WarchessCrad>("card_skilled_with_a_buff", [](auto& r) {
        SkilledCard(r);
        // The buff is assigned last but its 5a 00 stands before 60 04, because bytes follow field
        // numbers and not the order of assignment.
        r.buff_data_list = {Buff()};
    }, "08 01 52 04 08 02 10 03 5a 00 60 04 68 05"),
    Vector<WarchessCrad>("card_with_new_buff", ObjectWithNewBuff<WarchessCrad>, "08 01 5a 00"),
    Vector<WarchessCrad>("card_every_field", [](auto& r) {
        // The single numbers equal their field numbers, so a swap shows in the bytes; fields 10
        // and 11 are the two lists.
        r.uid = 1;
        r.pos = 2;
        r.tempid = 3;
        r.hp = 4;
        r.ap = 5;
        r.skill_cd = 6;
        r.maxhp = 7;
        r.level = 8;
        r.birth_pos = 9;
        // The second skill level is all zero and is still written, as 52 00.
        r.skill_level_list = {Skill(1, 1), Skill(0, 0)};
        r.buff_data_list = {Buff(2, 2)};
        r.ultimate_cd = 12;
        r.portrait_id = 13;
    }, "08 01 10 02 18 03 20 04 28 05 30 06 38 07 40 08 48 09 52 04 08 01 10 01 52 00 5A 04 08 02 10 02 60 0C 68 0D"),
    // Monsters.
    Vector<WarchessMonster>("monster_new", nullptr, ""),
    Vector<WarchessMonster>("monster_both_templates", [](auto& r) {
        // A monster has two template fields, z_tempid as field 3 and tempid as field 5. In a card
        // tempid is field 3, so the two tables must not be mixed up.
        r.z_tempid = 3;
        r.tempid = 5;
    }, "18 03 28 05"),
    Vector<WarchessMonster>("monster_with_new_buff", ObjectWithNewBuff<WarchessMonster>, "08 01 42 00"),
    Vector<WarchessMonster>("monster_every_field", [](auto& r) {
        r.uid = 1;
        r.pos = 2;
        r.z_tempid = 3;
        r.hp = 4;
        r.tempid = 5;
        r.skill_cd = 6;
        r.maxhp = 7;
        r.buff_data_list = {Buff(8, 9)};
    }, "08 01 10 02 18 03 20 04 28 05 30 06 38 07 42 04 08 08 10 09"),
    // Special objects, NPCs and points.
    Vector<WarchessSpecial>("special_new", nullptr, ""),
    Vector<WarchessSpecial>("special_with_new_buff", ObjectWithNewBuff<WarchessSpecial>, "08 01 22 00"),
    Vector<WarchessSpecial>("special_every_field", ObjectEveryField<WarchessSpecial>, OBJECT_EVERY_FIELD),
    Vector<WarchessNPC>("npc_new", nullptr, ""),
    Vector<WarchessNPC>("npc_with_new_buff", ObjectWithNewBuff<WarchessNPC>, "08 01 22 00"),
    Vector<WarchessNPC>("npc_every_field", ObjectEveryField<WarchessNPC>, OBJECT_EVERY_FIELD),
    Vector<WarchessPoint>("point_new", nullptr, ""),
    Vector<WarchessPoint>("point_with_new_buff", ObjectWithNewBuff<WarchessPoint>, "08 01 22 00"),
    Vector<WarchessPoint>("point_every_field", ObjectEveryField<WarchessPoint>, OBJECT_EVERY_FIELD),
};

RECORD_CASES(WarchessObject, WarchessObjectVectors, VECTORS);

const RecordCase READS[] = {
    Read<WarchessCrad>("card_lists_interleaved", "68 05 5A 00 08 01 52 04 08 02 10 03 60 04", [](auto& r) {
        // The input starts with field 13 and has the buff before the skill level. Fields are
        // accepted in any order and written back sorted by number.
        SkilledCard(r);
        r.buff_data_list = {Buff()};
    }, "08 01 52 04 08 02 10 03 5a 00 60 04 68 05"),
    Into<WarchessMonster>("monster_buffs_append", [](auto& r) {
        r.uid = 1;
        r.buff_data_list = {Buff(1, 1)};
    }, "42 02 08 02 08 03", [](auto& r) {
        // Reading into a filled monster replaces the uid, 1 by 3, but appends the new buff after
        // the one already held.
        r.uid = 3;
        r.buff_data_list = {Buff(1, 1), Buff(2, 0)};
    }, "08 03 42 04 08 01 10 01 42 02 08 02"),
    Read<WarchessPoint>("point_field_five_kept", "28 01 08 01", [](auto& r) {
        r.uid = 1;
        // Field 5 belongs to no member of a point. It arrives before uid and is written after it,
        // since kept bytes follow the known fields.
        SetUnknown(r, "28 01");
    }, "08 01 28 01"),
    Read<WarchessCrad>("card_from_nothing", "", [](auto&) {}, ""),
};

RECORD_CASES(WarchessObject, WarchessObjectReads, READS);

// The derived types add no members: their bytes would look the same as those of the base, so only
// a check of the runtime type can refuse them.
struct DerivedCard : WarchessCrad {};
struct DerivedBuff : WarchessBuffData {};

// A list element is refused for its type just like a single object, and a null one fails after its
// key, 42, has been written.
const RecordCase WRITE_FAILURES[] = {
    WriteFails<WarchessCrad>("card_buff_of_a_derived_type", [](auto& r) {
        r.uid = 1;
        r.buff_data_list = {MakeCleared<DerivedBuff>()};
    }, nullptr, WireErrorCode::UnexpectedSubType),
    WriteFails<WarchessMonster>("monster_absent_buff", [](auto& r) { r.buff_data_list = {nullptr}; }, "42",
                                WireErrorCode::NullReference),
};

RECORD_CASES(WarchessObject, WarchessObjectWriteFailures, WRITE_FAILURES);

// 52 04 promises four bytes where two remain, and 40 01 gives the buff list a varint instead of a
// length. The last input is a well-formed varint of 2^32, one more than z_tempid can hold, so the
// error is an overflow and not a malformed number.
const RecordCase READ_FAILURES[] = {
    ReadFails<WarchessCrad>("skill_level_past_the_end", "52 04 08 02", WireErrorCode::LengthPastEnd),
    ReadFails<WarchessMonster>("buff_as_a_number", "40 01", WireErrorCode::WrongWireType),
    ReadFails<WarchessNPC>("template_too_large", "18 80 80 80 80 10", WireErrorCode::Overflow),
};

RECORD_CASES(WarchessObject, WarchessObjectReadFailures, READ_FAILURES);

TEST(WarchessObject, ACardOfADerivedTypeIsRefusedOnItsOwn) {
    auto card = MakeCleared<DerivedCard>();
    card->uid = 1;
    WireWriter writer;
    // The card goes in under the key of its base type, as the outermost record, so the type check
    // cannot depend on an enclosing field. The error is left in the writer and has to be asked for
    // there.
    Serializer().Serialize(GetKey<WarchessCrad>(), card, writer);
    EXPECT_EQ(writer.Error().Code(), WireErrorCode::UnexpectedSubType) << writer.Error().Message();
    EXPECT_TRUE(writer.Buffer().empty()) << "nothing of the record is written";
}

TEST(WarchessObject, TheThreeObjectsOfOneTableAreTypesOfTheirOwn) {
    // Equal tables give equal bytes, so only the key tells these types apart. Each pair is
    // compared because two inequalities would not imply the third.
    EXPECT_NE(GetKey<WarchessSpecial>(), GetKey<WarchessNPC>());
    EXPECT_NE(GetKey<WarchessNPC>(), GetKey<WarchessPoint>());
    EXPECT_NE(GetKey<WarchessSpecial>(), GetKey<WarchessPoint>());
    // A nested type joins its name to the outer one with a plus sign, not with the C++ double
    // colon.
    EXPECT_EQ(WarchessCrad::SkillLevel().WireName(), "WarchessCrad+SkillLevel");
}

}  // namespace warchess_object_vectors
