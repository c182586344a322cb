// Byte vectors of the personal line records, on both sides.

#include <gtest/gtest.h>

#include "protocol/messages/AccountMessages.h"
#include "protocol/messages/SocialMessages.h"
#include "protocol/vectors/RecordVectors.h"

using namespace tvrprotocol;
using namespace protocoltest;

namespace personal_line_vectors {

// Three tables tie the records to their bytes: VECTORS pairs a record built in code with what it
// writes, READS gives input that need not be what a record writes, and READ_FAILURES gives input
// that must end in a named error. Line and Gain build the nested records the fills put in place.
// Each table is registered by a static that runs during static initialisation, so a table has to
// stand above its RECORD_CASES line.
std::shared_ptr<PersonLine> Line(uint32_t id, bool look = false) {
    // New runs the fill before it returns, so the parameters captured by reference are still
    // alive.
    return New<PersonLine>([&](PersonLine& r) {
        r.id = id;
        r.look = look;
    });
}

// An energy of 0 is not written: Gain(5) gives 08 05, Gain(7, 6) gives 08 07 10 06.
std::shared_ptr<Reward> Gain(uint32_t essence, uint32_t energy = 0) {
    return New<Reward>([&](Reward& r) {
        r.essence = essence;
        r.energy = energy;
    });
}

// The id is written even at zero, while a flag is written only when true. An absent reward writes
// nothing, but a cleared one is present and writes 12 00.
const RecordCase VECTORS[] = {
    Vector<PersonLine>("line_of_zeros", nullptr, "08 00"),
    Vector<PersonLine>("line_looked_at", [](auto& r) { r = *Line(2, true); }, "08 02 30 01"),
    Vector<PersonLine>("line_every_flag", [](auto& r) {
        r.id = 1;
        r.level = true;
        r.upgrade = true;
        r.stage = true;
        r.favor = true;
        r.look = true;
        r.character = true;
    }, "08 01 10 01 18 01 20 01 28 01 30 01 38 01"),
    Vector<PersonLine>("line_character_only", [](auto& r) { r.character = true; }, "08 00 38 01"),
    Vector<PersonalLineAllData>("all_lines_request", nullptr, ""),
    Vector<PersonalLineAllData>("all_lines_request_with_kept_fields", [](auto& r) { SetUnknown(r, "08 01"); }, "08 01"),
    Vector<PersonalLineAllDataACK>("all_lines_none", nullptr, ""),
    Vector<PersonalLineAllDataACK>("all_lines_then_reward", [](auto& r) {
        // Each line has its own key and length: 0A 02 for 08 01, then 0A 04 for 08 02 30 01.
        r.line_list = {Line(1), Line(2, true)};
        r.reward_id = 5;
    }, "0A 02 08 01 0A 04 08 02 30 01 10 05"),
    Vector<PersonalLineAllDataACK>("all_lines_reward_only", [](auto& r) { r.reward_id = 300; }, "10 AC 02"),
    Vector<PersonalLineDataACK>("line_absent", nullptr, ""),
    Vector<PersonalLineDataACK>("line", [](auto& r) { r.line = Line(3); }, "0A 02 08 03"),
    Vector<PersonLineLook>("look_zero", nullptr, "08 00"),
    Vector<PersonLineLook>("look", [](auto& r) { r.id = 1; }, "08 01"),
    Vector<PersonLineLookACK>("looked", [](auto& r) { r.id = 1; }, "08 01 10 00"),
    Vector<PersonLineLookACK>("looked_refused", [](auto& r) {
        // 300 is 2 * 128 + 44, so the low seven bits go first with the continuation bit set (AC),
        // then 02.
        r.id = 1;
        r.ret = 300;
    }, "08 01 10 AC 02"),
    Vector<PersonLineReward>("reward_request", nullptr, ""),
    Vector<PersonLineReward>("reward_request_with_kept_fields", [](auto& r) { SetUnknown(r, "10 03"); }, "10 03"),
    Vector<PersonLineRewardACK>("rewarded_nothing", nullptr, "08 00"),
    Vector<PersonLineRewardACK>("rewarded_empty", [](auto& r) { r.reward = MakeCleared<Reward>(); }, "08 00 12 00"),
    Vector<PersonLineRewardACK>("rewarded", [](auto& r) { r.reward = Gain(5); }, "08 00 12 02 08 05"),
};

// The constant's name is joined from the line number, so two registrations in one file need
// separate lines.
RECORD_CASES(PersonalLine, PersonalLineVectors, VECTORS);

const RecordCase READS[] = {
    Read<PersonalLineAllDataACK>("every_line_a_new_record", "0A 00 0A 02 08 02 10 05 0A 02 38 01", [](auto& r) {
        // Each 0A starts a new line, even an empty one or one that follows reward_id. The
        // rewritten bytes bring the list together ahead of field 2.
        r.line_list = {Line(0), Line(2), New<PersonLine>([](PersonLine& l) { l.character = true; })};
        r.reward_id = 5;
    }, "0A 02 08 00 0A 02 08 02 0A 04 08 00 38 01 10 05"),
    Read<PersonLine>("line_missing_id_stays_zero", "30 01", [](auto& r) { r.look = true; }, "08 00 30 01"),
    Read<PersonalLineAllData>("all_lines_request_keeps_every_field", "08 01 10 02",
     [](auto& r) { SetUnknown(r, "08 01 10 02"); }, "08 01 10 02"),
    Read<PersonLineReward>("reward_request_from_nothing", "", [](auto&) {}, ""),
    Read<PersonalLineDataACK>("line_twice_merges", "0A 02 08 03 0A 02 30 01", [](auto& r) { r.line = Line(3, true); },
     "0A 04 08 03 30 01"),
    Into<PersonLineRewardACK>("reward_merges_into_the_one_held", [](auto& r) { r.reward = Gain(5, 6); }, "12 02 08 07",
     [](auto& r) { r.reward = Gain(7, 6); }, "08 00 12 04 08 07 10 06"),
};

RECORD_CASES(PersonalLine, PersonalLineReads, READS);

// An error inside a nested line fails the outer read too. Key 10 is field 2 as a varint, where the
// reward needs the length-delimited key 12.
const RecordCase READ_FAILURES[] = {
    ReadFails<PersonLine>("flag_two", "08 01 20 02", WireErrorCode::InvalidBoolean),
    ReadFails<PersonalLineAllDataACK>("flag_two_inside_a_line", "0A 02 10 02", WireErrorCode::InvalidBoolean),
    ReadFails<PersonLineRewardACK>("reward_as_a_number", "10 01", WireErrorCode::WrongWireType),
};

RECORD_CASES(PersonalLine, PersonalLineReadFailures, READ_FAILURES);

}  // namespace personal_line_vectors
