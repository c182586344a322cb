// Byte vectors of the personal line records, on both sides.

#include <gtest/gtest.h>

#include "protocol/messages/AccountMessages.h"
#include "protocol/messages/SocialMessages.h"
#include "ShopToWarchessVectors.h"

using namespace tvrprotocol;
using namespace protocoltest;
using namespace protocoltest::vectors;

namespace {

std::shared_ptr<PersonLine> Line(uint32_t id, bool look = false) {
    return New<PersonLine>([&](PersonLine& r) {
        r.id = id;
        r.look = look;
    });
}

std::shared_ptr<Reward> Gain(uint32_t essence, uint32_t energy = 0) {
    return New<Reward>([&](Reward& r) {
        r.essence = essence;
        r.energy = energy;
    });
}

const Vector VECTORS[] = {
    V<PersonLine>("line_of_zeros", nullptr, "08 00"),
    V<PersonLine>("line_looked_at", [](auto& r) { r = *Line(2, true); }, "08 02 30 01"),
    V<PersonLine>("line_every_flag", [](auto& r) {
        r.id = 1;
        r.level = true;
        r.upgrade = true;
        r.stage = true;
        r.favor = true;
        r.look = true;
        r.character = true;
    }, "08 01 10 01 18 01 20 01 28 01 30 01 38 01"),
    V<PersonLine>("line_character_only", [](auto& r) { r.character = true; }, "08 00 38 01"),
    V<PersonalLineAllData>("all_lines_request", nullptr, ""),
    V<PersonalLineAllData>("all_lines_request_with_kept_fields", [](auto& r) { SetUnknown(r, "08 01"); }, "08 01"),
    V<PersonalLineAllDataACK>("all_lines_none", nullptr, ""),
    V<PersonalLineAllDataACK>("all_lines_then_reward", [](auto& r) {
        r.line_list = {Line(1), Line(2, true)};
        r.reward_id = 5;
    }, "0A 02 08 01 0A 04 08 02 30 01 10 05"),
    V<PersonalLineAllDataACK>("all_lines_reward_only", [](auto& r) { r.reward_id = 300; }, "10 AC 02"),
    V<PersonalLineDataACK>("line_absent", nullptr, ""),
    V<PersonalLineDataACK>("line", [](auto& r) { r.line = Line(3); }, "0A 02 08 03"),
    V<PersonLineLook>("look_zero", nullptr, "08 00"),
    V<PersonLineLook>("look", [](auto& r) { r.id = 1; }, "08 01"),
    V<PersonLineLookACK>("looked", [](auto& r) { r.id = 1; }, "08 01 10 00"),
    V<PersonLineLookACK>("looked_refused", [](auto& r) {
        r.id = 1;
        r.ret = 300;
    }, "08 01 10 AC 02"),
    V<PersonLineReward>("reward_request", nullptr, ""),
    V<PersonLineReward>("reward_request_with_kept_fields", [](auto& r) { SetUnknown(r, "10 03"); }, "10 03"),
    V<PersonLineRewardACK>("rewarded_nothing", nullptr, "08 00"),
    V<PersonLineRewardACK>("rewarded_empty", [](auto& r) { r.reward = std::make_shared<Reward>(); }, "08 00 12 00"),
    V<PersonLineRewardACK>("rewarded", [](auto& r) { r.reward = Gain(5); }, "08 00 12 02 08 05"),
};

class PersonalLineVectors : public ::testing::TestWithParam<Vector> {};
TEST_P(PersonalLineVectors, Writes) { ExpectWrites(GetParam()); }
TEST_P(PersonalLineVectors, ReadsBack) { ExpectReadsBack(GetParam()); }
INSTANTIATE_TEST_SUITE_P(PersonalLine, PersonalLineVectors, ::testing::ValuesIn(VECTORS), CaseName());

const ReadCase READS[] = {
    R<PersonalLineAllDataACK>("every_line_a_new_record", "0A 00 0A 02 08 02 10 05 0A 02 38 01", [](auto& r) {
        r.line_list = {Line(0), Line(2), New<PersonLine>([](PersonLine& l) { l.character = true; })};
        r.reward_id = 5;
    }, "0A 02 08 00 0A 02 08 02 0A 04 08 00 38 01 10 05"),
    R<PersonLine>("line_missing_id_stays_zero", "30 01", [](auto& r) { r.look = true; }, "08 00 30 01"),
    R<PersonalLineAllData>("all_lines_request_keeps_every_field", "08 01 10 02",
     [](auto& r) { SetUnknown(r, "08 01 10 02"); }, "08 01 10 02"),
    R<PersonLineReward>("reward_request_from_nothing", "", [](auto&) {}, ""),
    R<PersonalLineDataACK>("line_twice_merges", "0A 02 08 03 0A 02 30 01", [](auto& r) { r.line = Line(3, true); },
     "0A 04 08 03 30 01"),
    Into<PersonLineRewardACK>("reward_merges_into_the_one_held", [](auto& r) { r.reward = Gain(5, 6); }, "12 02 08 07",
     [](auto& r) { r.reward = Gain(7, 6); }, "08 00 12 04 08 07 10 06"),
};

class PersonalLineReads : public ::testing::TestWithParam<ReadCase> {};
TEST_P(PersonalLineReads, GiveTheRecord) { ExpectReads(GetParam()); }
INSTANTIATE_TEST_SUITE_P(PersonalLine, PersonalLineReads, ::testing::ValuesIn(READS), CaseName());

const ReadFailure READ_FAILURES[] = {
    RF<PersonLine>("flag_two", "08 01 20 02", WireErrorCode::InvalidBoolean),
    RF<PersonalLineAllDataACK>("flag_two_inside_a_line", "0A 02 10 02", WireErrorCode::InvalidBoolean),
    RF<PersonLineRewardACK>("reward_as_a_number", "10 01", WireErrorCode::WrongWireType),
};

class PersonalLineReadFailures : public ::testing::TestWithParam<ReadFailure> {};
TEST_P(PersonalLineReadFailures, GiveNoRecord) { ExpectReadFails(GetParam()); }
INSTANTIATE_TEST_SUITE_P(PersonalLine, PersonalLineReadFailures, ::testing::ValuesIn(READ_FAILURES), CaseName());

}  // namespace
