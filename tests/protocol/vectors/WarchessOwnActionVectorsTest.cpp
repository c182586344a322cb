// Byte vectors of the warchess own-side actions and their replies, on both sides, and the exact
// type names (one s before Self in three of them) under which they travel.

#include <gtest/gtest.h>

#include "protocol/messages/WarchessMessages.h"
#include "protocol/vectors/RecordVectors.h"
#include "protocol/vectors/WarchessEventReplies.h"

using namespace tvrprotocol;
using namespace protocoltest;

namespace warchess_own_action_vectors {

// Builds the write rows, each pairing a filled record with its exact bytes in hex. A byte such as
// 08 or 10 is a tag, field number times eight plus wire type, so 20 is field 4 sent as a varint. A
// row with nullptr for its filler describes the record as it is created, and the empty string
// beside it says that such a record writes nothing.
std::vector<RecordCase> Vectors() {
    // A growable vector and not a fixed array, because the reply helpers below append their own
    // rows to it.
    std::vector<RecordCase> out = {
        Vector<WarchesSelfMove>("move_auto", [](auto& r) {
            r.uid = 1;
            // A list repeats its tag for each element, so {5, 6} becomes 10 05 10 06 with no
            // length in front. An element of zero still counts: the row for position zero expects
            // 10 00, while a plain field left at zero, like index there, is absent.
            r.pos_list = {5, 6};
            r.index = 2;
            // True is written as 20 01. The next row differs only in leaving this flag alone, and
            // its bytes stop after 18 02, so false must not be written.
            r.is_auto = true;
        }, "08 01 10 05 10 06 18 02 20 01"),
        Vector<WarchesSelfMove>("move_by_hand", [](auto& r) {
            r.uid = 1;
            r.pos_list = {5, 6};
            r.index = 2;
        }, "08 01 10 05 10 06 18 02"),
        Vector<WarchesSelfMove>("move_new", nullptr, ""),
        Vector<WarchesSelfMove>("move_to_position_zero", [](auto& r) { r.pos_list = {0}; }, "10 00"),
        Vector<WarchessSelfUseSkill>("skill_position_zero_left_out", [](auto& r) {
            r.uid = 7;
            // 300 needs two varint bytes: the low seven bits are 44, sent with the continuation
            // bit as ac, then 02 for 2 * 128. Since pos stays zero, tag 18 is missing and the
            // bytes go straight from field 2 to tag 20.
            r.skillid = 300;
            r.target_pos = 12;
        }, "08 07 10 ac 02 20 0c"),
        Vector<WarchessSelfUseSkill>("skill_every_field", [](auto& r) {
            r.uid = 7;
            r.skillid = 1;
            // A position other than zero puts 18 02 between the skill and the target, which pins
            // pos to field 3 and target_pos to field 4.
            r.pos = 2;
            r.target_pos = 3;
        }, "08 07 10 01 18 02 20 03"),
        Vector<WarchessSelfUseSkill>("skill_new", nullptr, ""),
        Vector<WarchessSelfAttack>("attack_uid_zero", nullptr, ""),
        Vector<WarchessSelfAttack>("attack", [](auto& r) { r.uid = 9; }, "08 09"),
        Vector<WarchessSelfStandby>("standby_uid_zero", nullptr, ""),
        Vector<WarchessSelfStandby>("standby", [](auto& r) { r.uid = 9; }, "08 09"),
        Vector<WarchesSelfMovePrepare>("move_prepare_uid_zero", nullptr, ""),
        Vector<WarchesSelfMovePrepare>("move_prepare", [](auto& r) { r.uid = 9; }, "08 09"),
        Vector<WarchessSelfPrepare>("prepare", nullptr, ""),
        Vector<WarchessSelfPrepare>("prepare_with_kept_fields", [](auto& r) { SetUnknown(r, "08 01"); }, "08 01"),
    };
    // The six replies get their rows from one shared template, so a change to that helper reaches
    // all of them at once. The rows are appended to the list above.
    AddEventReplyVectors<WarchessSelfPrepareACK>(out, "prepared");
    AddEventReplyVectors<WarchesSelfMovePrepareACK>(out, "move_prepared");
    // The move reply is spelled with two s although its request, WarchesSelfMove, has one. The
    // type names here have to follow that difference.
    AddEventReplyVectors<WarchessSelfMoveACK>(out, "moved");
    AddEventReplyVectors<WarchessSelfAttackACK>(out, "attacked");
    AddEventReplyVectors<WarchessSelfUseSkillACK>(out, "skill_used");
    AddEventReplyVectors<WarchessSelfStandbyACK>(out, "stood_by");
    return out;
}

// The rows are the result of a call because they are put together at run time; the failure table
// further down is a plain array and is passed by name.
RECORD_CASES(WarchessOwnAction, WarchessOwnActionVectors, Vectors());

// Builds the read rows: input bytes, the fields expected after reading, and the bytes expected
// when the record is written again. The last differ from the input where it used another legal
// form. For example 20 00 08 01 has its fields out of order and spells out a false, and comes back
// as 08 01.
std::vector<RecordCase> Reads() {
    std::vector<RecordCase> out = {
        Read<WarchesSelfMove>("move_positions_packed", "08 01 12 02 05 06", [](auto& r) {
            r.uid = 1;
            // The input 12 02 05 06 is the packed form, one length of 2 followed by both numbers.
            // It must fill the same list as separate elements do, and writing returns to the
            // separate form 10 05 10 06.
            r.pos_list = {5, 6};
        }, "08 01 10 05 10 06"),
        Read<WarchesSelfMove>("move_auto_false_written_out", "20 00 08 01", [](auto& r) { r.uid = 1; }, "08 01"),
        Read<WarchessSelfPrepare>("prepare_keeps_every_field", "08 01 12 01 61", [](auto& r) { SetUnknown(r, "08 01 12 01 61"); },
                                  "08 01 12 01 61"),
        Read<WarchessSelfPrepare>("prepare_from_nothing", "", [](auto&) {}, ""),
        Read<WarchessSelfAttack>("attack_from_nothing", "", [](auto&) {}, ""),
    };
    // The same six replies as in Vectors(), now for reading. A new reply type needs a line in both
    // functions to be covered in both directions.
    AddEventReplyReads<WarchessSelfPrepareACK>(out, "prepared");
    AddEventReplyReads<WarchesSelfMovePrepareACK>(out, "move_prepared");
    AddEventReplyReads<WarchessSelfMoveACK>(out, "moved");
    AddEventReplyReads<WarchessSelfAttackACK>(out, "attacked");
    AddEventReplyReads<WarchessSelfUseSkillACK>(out, "skill_used");
    AddEventReplyReads<WarchessSelfStandbyACK>(out, "stood_by");
    return out;
}

RECORD_CASES(WarchessOwnAction, WarchessOwnActionReads, Reads());

// Inputs that must be refused, with the exact error. A length of 3 with two bytes left runs past
// the end. In 0A 04 3A 02 10 02 the bad boolean sits two messages deep, so the error has to come
// out through both enclosing records. The bytes 08 01 send field 1 as a varint where the reply
// expects a length.
const RecordCase READ_FAILURES[] = {
    ReadFails<WarchesSelfMove>("move_auto_two", "20 02", WireErrorCode::InvalidBoolean),
    ReadFails<WarchesSelfMove>("move_positions_packed_past_the_end", "12 03 05 06", WireErrorCode::LengthPastEnd),
    ReadFails<WarchessSelfMoveACK>("moved_result_victory_two", "0A 04 3A 02 10 02", WireErrorCode::InvalidBoolean),
    ReadFails<WarchessSelfAttackACK>("attacked_events_as_a_number", "08 01", WireErrorCode::WrongWireType),
};

RECORD_CASES(WarchessOwnAction, WarchessOwnActionReadFailures, READ_FAILURES);

struct TypeNameCase {
    const char* name;
    int32_t key;
    // A view that owns no text. The rows below point it at string literals, which outlive the
    // test.
    std::string_view wireName;
};

TEST(WarchessOwnAction, EachTypeTravelsUnderItsExactName) {
    // The keys are asked for inside the test body, so they are looked up when the test runs and
    // not during static initialisation.
    const TypeNameCase cases[] = {
        {"prepare", GetKey<WarchessSelfPrepare>(), "WarchessSelfPrepare"},
        {"prepared", GetKey<WarchessSelfPrepareACK>(), "WarchessSelfPrepareACK"},
        {"move_prepare", GetKey<WarchesSelfMovePrepare>(), "WarchesSelfMovePrepare"},
        {"move_prepared", GetKey<WarchesSelfMovePrepareACK>(), "WarchesSelfMovePrepareACK"},
        {"move", GetKey<WarchesSelfMove>(), "WarchesSelfMove"},
        {"moved", GetKey<WarchessSelfMoveACK>(), "WarchessSelfMoveACK"},
        {"attack", GetKey<WarchessSelfAttack>(), "WarchessSelfAttack"},
        {"attacked", GetKey<WarchessSelfAttackACK>(), "WarchessSelfAttackACK"},
        {"skill", GetKey<WarchessSelfUseSkill>(), "WarchessSelfUseSkill"},
        {"skill_used", GetKey<WarchessSelfUseSkillACK>(), "WarchessSelfUseSkillACK"},
        {"standby", GetKey<WarchessSelfStandby>(), "WarchessSelfStandby"},
        {"stood_by", GetKey<WarchessSelfStandbyACK>(), "WarchessSelfStandbyACK"},
    };
    for (const auto& c : cases) {
        // Both directions are checked, since a name that resolves to the right key could still be
        // written under another spelling. The short name is printed on failure to tell the rows
        // apart.
        EXPECT_EQ(TovarinProtoSerializer::WireName(c.key), c.wireName) << c.name;
        EXPECT_EQ(TovarinProtoSerializer::KeyOfWireName(c.wireName), c.key) << c.name;
    }
    // These three spellings look regular but belong to no type, so the lookup must give -1. Making
    // the s count uniform in a type name would break one of these checks as well as its row above.
    EXPECT_EQ(TovarinProtoSerializer::KeyOfWireName("WarchessSelfMovePrepare"), -1);
    EXPECT_EQ(TovarinProtoSerializer::KeyOfWireName("WarchessSelfMove"), -1);
    EXPECT_EQ(TovarinProtoSerializer::KeyOfWireName("WarchesSelfMoveACK"), -1);
}

}  // namespace warchess_own_action_vectors
