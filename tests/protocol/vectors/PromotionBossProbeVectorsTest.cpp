// Byte vectors of the promotion and boss probe records, on both sides.

#include <gtest/gtest.h>

#include "protocol/messages/AccountMessages.h"
#include "protocol/messages/ActivityBattleMessages.h"
#include "protocol/messages/NodeBattleMessages.h"
#include "ShopToWarchessVectors.h"

using namespace tvrprotocol;
using namespace protocoltest;
using namespace protocoltest::vectors;

namespace {

std::shared_ptr<PromotionData> Standing(uint32_t id, uint32_t score, std::vector<uint32_t> bonusIds) {
    return New<PromotionData>([&](PromotionData& r) {
        r.id = id;
        r.score = score;
        r.bonus_ids = bonusIds;
    });
}

std::shared_ptr<PromotionInfo::Promotion> Span(uint32_t id, uint32_t start, uint32_t end) {
    return New<PromotionInfo::Promotion>([&](PromotionInfo::Promotion& r) {
        r.id = id;
        r.start_time = start;
        r.end_time = end;
    });
}

const Vector VECTORS[] = {
    V<ProbeBoss>("probe_zero", nullptr, "08 00"),
    V<ProbeBoss>("probe", [](auto& r) { r.probe = 300; }, "08 AC 02"),
    V<PromotionInfo::Promotion>("promotion_of_zeros", nullptr, ""),
    V<PromotionInfo::Promotion>("promotion", [](auto& r) { r = *Span(1, 2, 3); }, "08 01 10 02 18 03"),
    V<PromotionInfo::Promotion>("promotion_end_only", [](auto& r) { r.end_time = 1700000000; }, "18 80 E2 CF AA 06"),
    V<PromotionInfo>("promotions_none", nullptr, ""),
    V<PromotionInfo>("promotions_one_of_zeros", [](auto& r) { r.promotions = {Span(0, 0, 0)}; }, "0A 00"),
    V<PromotionInfo>("promotions_in_list_order", [](auto& r) { r.promotions = {Span(2, 0, 0), Span(1, 5, 6)}; },
     "0A 02 08 02 0A 06 08 01 10 05 18 06"),
    V<PromotionCompleted>("completed_request", nullptr, ""),
    V<PromotionCompleted>("completed_request_with_kept_fields", [](auto& r) { SetUnknown(r, "08 01"); }, "08 01"),
    V<PromotionData>("standing_fresh", nullptr, "08 00"),
    V<PromotionData>("standing_bonuses_one_field_each", [](auto& r) { r = *Standing(0, 0, {1, 2}); },
     "08 00 18 01 18 02"),
    V<PromotionData>("standing_score", [](auto& r) { r = *Standing(4, 5, {0}); }, "08 04 10 05 18 00"),
    V<PromotionCompletedACK>("completed_none", nullptr, ""),
    V<PromotionCompletedACK>("completed", [](auto& r) { r.data = {Standing(0, 0, {1, 2}), Standing(3, 0, {})}; },
     "0A 06 08 00 18 01 18 02 0A 02 08 03"),
    V<PromotionReward>("claim_zeros", nullptr, "08 00 10 00"),
    V<PromotionReward>("claim", [](auto& r) {
        r.promotion_id = 7;
        r.bonus_id = 2;
    }, "08 07 10 02"),
    V<PromotionRewardACK>("claimed_bare", [](auto& r) { r.promotion_id = 7; }, "08 07"),
    V<PromotionRewardACK>("claimed_fresh", nullptr, "08 00"),
    V<PromotionRewardACK>("claimed_every_field", [](auto& r) {
        r.promotion_id = 7;
        r.bonuses.push_back(New<Bonus>([](Bonus& b) {
            b.id = 1;
            b.type = 2;
        }));
        r.bonuses.push_back(std::make_shared<Bonus>());
        r.resource = New<Resource>([](Resource& s) { s.energy = 3; });
        r.bonus_id = 4;
        r.ret = 5;
    }, "08 07 12 04 08 01 10 02 12 04 08 00 10 00 1A 02 18 03 20 04 28 05"),
    V<PromotionRewardACK>("claimed_empty_resource", [](auto& r) { r.resource = std::make_shared<Resource>(); },
     "08 00 1A 00"),
};

class PromotionBossProbeVectors : public ::testing::TestWithParam<Vector> {};
TEST_P(PromotionBossProbeVectors, Writes) { ExpectWrites(GetParam()); }
TEST_P(PromotionBossProbeVectors, ReadsBack) { ExpectReadsBack(GetParam()); }
INSTANTIATE_TEST_SUITE_P(PromotionBossProbe, PromotionBossProbeVectors, ::testing::ValuesIn(VECTORS), CaseName());

const ReadCase READS[] = {
    R<PromotionInfo>("empty_promotion_is_a_new_one", "0A 00", [](auto& r) { r.promotions = {Span(0, 0, 0)}; }, "0A 00"),
    R<PromotionData>("bonuses_packed", "08 00 1A 02 01 02", [](auto& r) { r = *Standing(0, 0, {1, 2}); },
     "08 00 18 01 18 02"),
    R<PromotionData>("bonuses_in_runs", "18 01 1A 01 02 18 03", [](auto& r) { r = *Standing(0, 0, {1, 2, 3}); },
     "08 00 18 01 18 02 18 03"),
    R<PromotionRewardACK>("resource_twice_merges", "1A 04 08 01 18 02 1A 02 18 05", [](auto& r) {
        r.resource = New<Resource>([](Resource& s) {
            s.essence = 1;
            s.energy = 5;
        });
    }, "08 00 1A 04 08 01 18 05"),
    Into<PromotionRewardACK>("resource_merges_into_the_one_held", [](auto& r) {
        r.resource = New<Resource>([](Resource& s) {
            s.essence = 1;
            s.energy = 2;
        });
        r.bonuses.push_back(std::make_shared<Bonus>());
    }, "1A 02 18 05 12 02 08 09", [](auto& r) {
        r.resource = New<Resource>([](Resource& s) {
            s.essence = 1;
            s.energy = 5;
        });
        r.bonuses.push_back(std::make_shared<Bonus>());
        r.bonuses.push_back(New<Bonus>([](Bonus& b) { b.id = 9; }));
    }, "08 00 12 04 08 00 10 00 12 04 08 09 10 00 1A 04 08 01 18 05"),
    R<PromotionCompleted>("completed_request_from_nothing", "", [](auto&) {}, ""),
    R<PromotionCompleted>("completed_request_keeps_every_field", "08 01 12 01 61",
     [](auto& r) { SetUnknown(r, "08 01 12 01 61"); }, "08 01 12 01 61"),
    R<ProbeBoss>("probe_missing_stays_zero", "", [](auto&) {}, "08 00"),
};

class PromotionBossProbeReads : public ::testing::TestWithParam<ReadCase> {};
TEST_P(PromotionBossProbeReads, GiveTheRecord) { ExpectReads(GetParam()); }
INSTANTIATE_TEST_SUITE_P(PromotionBossProbe, PromotionBossProbeReads, ::testing::ValuesIn(READS), CaseName());

const ReadFailure READ_FAILURES[] = {
    RF<PromotionRewardACK>("bonus_flag_two", "12 02 20 02", WireErrorCode::InvalidBoolean),
    RF<PromotionData>("bonuses_packed_past_the_end", "1A 03 01", WireErrorCode::LengthPastEnd),
    RF<PromotionInfo>("promotion_as_a_number", "08 00", WireErrorCode::WrongWireType),
};

class PromotionBossProbeReadFailures : public ::testing::TestWithParam<ReadFailure> {};
TEST_P(PromotionBossProbeReadFailures, GiveNoRecord) { ExpectReadFails(GetParam()); }
INSTANTIATE_TEST_SUITE_P(PromotionBossProbe, PromotionBossProbeReadFailures, ::testing::ValuesIn(READ_FAILURES),
                         CaseName());

}  // namespace
