// Byte vectors of the warchess enemy and boss actions and their replies, on both sides, and the
// exact type names (one s before Enemy in two of them) under which they travel.

#include <gtest/gtest.h>

#include "protocol/messages/WarchessMessages.h"
#include "protocol/vectors/RecordVectors.h"
#include "protocol/vectors/WarchessEventReplies.h"

using namespace tvrprotocol;
using namespace protocoltest;

namespace warchess_enemy_action_vectors {

// The four actions that name one enemy.
template <class Action>
void AddActionVectors(std::vector<RecordCase>& out, const std::string& name) {
    // A uid of zero is the default and leaves no bytes, so the action becomes an empty record.
    out.push_back(Vector<Action>((name + "_uid_zero").c_str(), nullptr, ""));
    out.push_back(Vector<Action>((name + "_uid_9").c_str(), [](Action& r) { r.uid = 9; }, "08 09"));
    // 300 does not fit in seven bits. After the key 08 (field 1, varint) come its low seven bits
    // with the continuation bit, ac, and then the remaining 02.
    out.push_back(Vector<Action>((name + "_uid_300").c_str(), [](Action& r) { r.uid = 300; }, "08 ac 02"));
}

// Covers both ways a zero uid can arrive. The last argument is what the decoded record encodes to
// afterwards.
template <class Action>
void AddActionReads(std::vector<RecordCase>& out, const std::string& name) {
    out.push_back(Read<Action>((name + "_from_nothing").c_str(), "", [](Action&) {}, ""));
    // An explicit zero is accepted but is indistinguishable from a missing uid once read, so 08 00
    // is not written back.
    out.push_back(Read<Action>((name + "_uid_zero_written_out").c_str(), "08 00", [](Action&) {}, ""));
}

// The three actions without fields.
template <class Action>
void AddBareActionCases(std::vector<RecordCase>& vectors, std::vector<RecordCase>& reads, const std::string& name) {
    // The plain case has no name suffix, so the caller's prefix must itself be unique among the
    // vectors.
    vectors.push_back(Vector<Action>(name.c_str(), nullptr, ""));
    // Field 1 is uid in the sibling actions but is unknown here. Its bytes must be carried along
    // and written again unchanged.
    vectors.push_back(Vector<Action>((name + "_with_kept_fields").c_str(), [](Action& r) { SetUnknown(r, "08 01"); }, "08 01"));
    reads.push_back(Read<Action>((name + "_keeps_every_field").c_str(), "08 01", [](Action& r) { SetUnknown(r, "08 01"); },
                                 "08 01"));
    reads.push_back(Read<Action>((name + "_from_nothing").c_str(), "", [](Action&) {}, ""));
}

// Writing and reading cases are kept apart because each list feeds its own RECORD_CASES below.
struct Tables {
    std::vector<RecordCase> vectors;
    std::vector<RecordCase> reads;
};

// The tables are built by the lambda on the first call and then kept, so the references handed out
// stay valid and both RECORD_CASES see the same lists. A new action or reply type has to be added
// to the vectors as well as to the reads.
const Tables& AllCases() {
    static const Tables tables = [] {
        Tables t;
        AddActionVectors<WarchesEnemyMovePrepare>(t.vectors, "move_prepare");
        AddActionVectors<WarchessEnemyMove>(t.vectors, "move");
        AddActionVectors<WarchessEnemyAttack>(t.vectors, "attack");
        AddActionVectors<WarchessEnemyUseSkill>(t.vectors, "skill");
        AddActionReads<WarchesEnemyMovePrepare>(t.reads, "move_prepare");
        AddActionReads<WarchessEnemyMove>(t.reads, "move");
        AddActionReads<WarchessEnemyAttack>(t.reads, "attack");
        AddActionReads<WarchessEnemyUseSkill>(t.reads, "skill");
        AddBareActionCases<WarchessEnemyPrepare>(t.vectors, t.reads, "prepare");
        AddBareActionCases<WarchessBossSkillAlert>(t.vectors, t.reads, "boss_alert");
        AddBareActionCases<WarchessBossUseAlertSkill>(t.vectors, t.reads, "boss_alerted_skill");
        // Replies use past-tense prefixes (move becomes moved) so that their cases stay
        // distinguishable from those of the requests in the same list.
        AddEventReplyVectors<WarchesEnemyMovePrepareACK>(t.vectors, "move_prepared");
        AddEventReplyVectors<WarchessEnemyMoveACK>(t.vectors, "moved");
        AddEventReplyVectors<WarchessEnemyAttackACK>(t.vectors, "attacked");
        AddEventReplyVectors<WarchessEnemyPrepareACK>(t.vectors, "prepared");
        AddEventReplyVectors<WarchessEnemyUseSkillACK>(t.vectors, "skill_used");
        AddEventReplyVectors<WarchessBossSkillAlertACK>(t.vectors, "boss_alerted");
        AddEventReplyVectors<WarchessBossUseAlertSkillACK>(t.vectors, "boss_alerted_skill_used");
        AddEventReplyReads<WarchesEnemyMovePrepareACK>(t.reads, "move_prepared");
        AddEventReplyReads<WarchessEnemyMoveACK>(t.reads, "moved");
        AddEventReplyReads<WarchessEnemyAttackACK>(t.reads, "attacked");
        AddEventReplyReads<WarchessEnemyPrepareACK>(t.reads, "prepared");
        AddEventReplyReads<WarchessEnemyUseSkillACK>(t.reads, "skill_used");
        AddEventReplyReads<WarchessBossSkillAlertACK>(t.reads, "boss_alerted");
        AddEventReplyReads<WarchessBossUseAlertSkillACK>(t.reads, "boss_alerted_skill_used");
        return t;
    }();
    return tables;
}

RECORD_CASES(WarchessEnemyAction, WarchessEnemyActionVectors, AllCases().vectors);

RECORD_CASES(WarchessEnemyAction, WarchessEnemyActionReads, AllCases().reads);

// Each input breaks one rule. 0A 00 gives field 1 a length where uid is a varint; 0A 03 announces
// three bytes but two follow. In 0A 04 3A 02 10 02 the reply holds events, they hold a result, and
// its victory is 2, neither 0 nor 1. The key 00 names field number zero, which is refused even by
// an action without fields.
const RecordCase READ_FAILURES[] = {
    ReadFails<WarchessEnemyMove>("move_uid_as_a_string", "0A 00", WireErrorCode::WrongWireType),
    ReadFails<WarchessEnemyAttackACK>("attacked_events_past_the_end", "0A 03 68 03", WireErrorCode::LengthPastEnd),
    ReadFails<WarchessBossSkillAlertACK>("boss_alerted_result_victory_two", "0A 04 3A 02 10 02", WireErrorCode::InvalidBoolean),
    ReadFails<WarchessBossUseAlertSkill>("boss_alerted_skill_field_zero", "00 01", WireErrorCode::InvalidField),
};

RECORD_CASES(WarchessEnemyAction, WarchessEnemyActionReadFailures, READ_FAILURES);

// Adds no members, so the runtime type is the only thing that can make the encoder refuse it.
struct DerivedEvents : WarchessMsg {};

TEST(WarchessEnemyAction, EventsOfADerivedTypeFailTheWholeReply) {
    WarchessEnemyMoveACK reply;
    // The pointer's static type still matches the field, so this compiles and the mismatch shows
    // up only when encoding.
    reply.msg = MakeCleared<DerivedEvents>();
    const auto result = Serializer().Encode(reply);
    EXPECT_EQ(result.error.Code(), WireErrorCode::UnexpectedSubType) << result.error.Message();
    // A failed encode must return no bytes at all, not the part written before the error.
    EXPECT_TRUE(result.bytes.empty());
}

TEST(WarchessEnemyAction, EachTypeTravelsUnderItsExactName) {
    // The names are spelled out as literals instead of being derived from the types, so renaming a
    // type makes this test fail rather than silently changing the name on the wire.
    const std::pair<int32_t, std::string_view> cases[] = {
        {GetKey<WarchesEnemyMovePrepare>(), "WarchesEnemyMovePrepare"},
        {GetKey<WarchesEnemyMovePrepareACK>(), "WarchesEnemyMovePrepareACK"},
        {GetKey<WarchessEnemyMove>(), "WarchessEnemyMove"},
        {GetKey<WarchessEnemyMoveACK>(), "WarchessEnemyMoveACK"},
        {GetKey<WarchessEnemyAttack>(), "WarchessEnemyAttack"},
        {GetKey<WarchessEnemyAttackACK>(), "WarchessEnemyAttackACK"},
        {GetKey<WarchessEnemyPrepare>(), "WarchessEnemyPrepare"},
        {GetKey<WarchessEnemyPrepareACK>(), "WarchessEnemyPrepareACK"},
        {GetKey<WarchessEnemyUseSkill>(), "WarchessEnemyUseSkill"},
        {GetKey<WarchessEnemyUseSkillACK>(), "WarchessEnemyUseSkillACK"},
        {GetKey<WarchessBossSkillAlert>(), "WarchessBossSkillAlert"},
        {GetKey<WarchessBossSkillAlertACK>(), "WarchessBossSkillAlertACK"},
        {GetKey<WarchessBossUseAlertSkill>(), "WarchessBossUseAlertSkill"},
        {GetKey<WarchessBossUseAlertSkillACK>(), "WarchessBossUseAlertSkillACK"},
    };
    // Checks the mapping in both directions, since writing needs the name of a key and reading
    // needs the key of a name.
    for (const auto& [key, wireName] : cases) {
        EXPECT_EQ(TovarinProtoSerializer::WireName(key), wireName);
        EXPECT_EQ(TovarinProtoSerializer::KeyOfWireName(wireName), key);
    }
    // These are the same names with the number of s swapped. The lookup must answer -1 for them,
    // so neither spelling may be registered as an alias of the other.
    EXPECT_EQ(TovarinProtoSerializer::KeyOfWireName("WarchessEnemyMovePrepare"), -1);
    EXPECT_EQ(TovarinProtoSerializer::KeyOfWireName("WarchesEnemyMove"), -1);
}

}  // namespace warchess_enemy_action_vectors
