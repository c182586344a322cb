// Byte vectors of the promotion and boss probe records, on both sides.

#include <gtest/gtest.h>

#include "protocol/messages/AccountMessages.h"
#include "protocol/messages/ActivityBattleMessages.h"
#include "protocol/messages/NodeBattleMessages.h"
#include "protocol/vectors/RecordVectors.h"

using namespace tvrprotocol;
using namespace protocoltest;

namespace promotion_boss_probe_vectors {

// The tables pin down which zeros are written, how bonus numbers are read packed or one by one,
// and when a nested record is appended or merged. Standing and Span build the nested records, a
// new one per call, and the fills either copy one into the record under test or put it in a list.
// VECTORS goes from record to bytes and back, READS starts from other input and also checks what
// the record then writes, and READ_FAILURES expects an error code.
std::shared_ptr<PromotionData> Standing(uint32_t id, uint32_t score, std::vector<uint32_t> bonusIds) {
    return New<PromotionData>([&](PromotionData& r) {
        r.id = id;
        r.score = score;
        r.bonus_ids = bonusIds;
    });
}

// None of the three fields is written at zero, so Span(0, 0, 0) encodes to no bytes and shows in a
// list as 0A 00. Span(2, 0, 0) gives 0A 02 08 02.
std::shared_ptr<PromotionInfo::Promotion> Span(uint32_t id, uint32_t start, uint32_t end) {
    return New<PromotionInfo::Promotion>([&](PromotionInfo::Promotion& r) {
        r.id = id;
        r.start_time = start;
        r.end_time = end;
    });
}

// A standing writes its id even at zero but leaves out a zero score. A zero inside bonus_ids is
// still an element and is written as 18 00. The end time 1700000000 takes five varint bytes, 80 E2
// CF AA 06.
const RecordCase VECTORS[] = {
    Vector<ProbeBoss>("probe_zero", nullptr, "08 00"),
    Vector<ProbeBoss>("probe", [](auto& r) { r.probe = 300; }, "08 AC 02"),
    Vector<PromotionInfo::Promotion>("promotion_of_zeros", nullptr, ""),
    Vector<PromotionInfo::Promotion>("promotion", [](auto& r) { r = *Span(1, 2, 3); }, "08 01 10 02 18 03"),
    Vector<PromotionInfo::Promotion>("promotion_end_only", [](auto& r) { r.end_time = 1700000000; }, "18 80 E2 CF AA 06"),
    Vector<PromotionInfo>("promotions_none", nullptr, ""),
    Vector<PromotionInfo>("promotions_one_of_zeros", [](auto& r) { r.promotions = {Span(0, 0, 0)}; }, "0A 00"),
    Vector<PromotionInfo>("promotions_in_list_order", [](auto& r) { r.promotions = {Span(2, 0, 0), Span(1, 5, 6)}; },
     "0A 02 08 02 0A 06 08 01 10 05 18 06"),
    Vector<PromotionCompleted>("completed_request", nullptr, ""),
    Vector<PromotionCompleted>("completed_request_with_kept_fields", [](auto& r) { SetUnknown(r, "08 01"); }, "08 01"),
    Vector<PromotionData>("standing_fresh", nullptr, "08 00"),
    Vector<PromotionData>("standing_bonuses_one_field_each", [](auto& r) { r = *Standing(0, 0, {1, 2}); },
     "08 00 18 01 18 02"),
    Vector<PromotionData>("standing_score", [](auto& r) { r = *Standing(4, 5, {0}); }, "08 04 10 05 18 00"),
    Vector<PromotionCompletedACK>("completed_none", nullptr, ""),
    Vector<PromotionCompletedACK>("completed", [](auto& r) { r.data = {Standing(0, 0, {1, 2}), Standing(3, 0, {})}; },
     "0A 06 08 00 18 01 18 02 0A 02 08 03"),
    Vector<PromotionReward>("claim_zeros", nullptr, "08 00 10 00"),
    Vector<PromotionReward>("claim", [](auto& r) {
        // The two numbers differ, so exchanged fields would show in the bytes.
        r.promotion_id = 7;
        r.bonus_id = 2;
    }, "08 07 10 02"),
    Vector<PromotionRewardACK>("claimed_bare", [](auto& r) { r.promotion_id = 7; }, "08 07"),
    Vector<PromotionRewardACK>("claimed_fresh", nullptr, "08 00"),
    Vector<PromotionRewardACK>("claimed_every_field", [](auto& r) {
        r.promotion_id = 7;
        r.bonuses.push_back(New<Bonus>([](Bonus& b) {
            b.id = 1;
            b.type = 2;
        }));
        // A cleared bonus still writes its id and type as zeros, 12 04 08 00 10 00, so it counts
        // as a second element.
        r.bonuses.push_back(MakeCleared<Bonus>());
        // Energy is field 3 of this record, giving 1A 02 18 03; the zero essence is left out.
        r.resource = New<Resource>([](Resource& s) { s.energy = 3; });
        r.bonus_id = 4;
        r.ret = 5;
    }, "08 07 12 04 08 01 10 02 12 04 08 00 10 00 1A 02 18 03 20 04 28 05"),
    Vector<PromotionRewardACK>("claimed_empty_resource", [](auto& r) { r.resource = MakeCleared<Resource>(); },
     "08 00 1A 00"),
};

RECORD_CASES(PromotionBossProbe, PromotionBossProbeVectors, VECTORS);

// Bonus numbers are accepted packed (1A, a length, then the values), one per key (18), or mixed.
// The runs 18 01, 1A 01 02 and 18 03 collect to {1, 2, 3} in input order, and are written back one
// key each.
const RecordCase READS[] = {
    Read<PromotionInfo>("empty_promotion_is_a_new_one", "0A 00", [](auto& r) { r.promotions = {Span(0, 0, 0)}; }, "0A 00"),
    Read<PromotionData>("bonuses_packed", "08 00 1A 02 01 02", [](auto& r) { r = *Standing(0, 0, {1, 2}); },
     "08 00 18 01 18 02"),
    Read<PromotionData>("bonuses_in_runs", "18 01 1A 01 02 18 03", [](auto& r) { r = *Standing(0, 0, {1, 2, 3}); },
     "08 00 18 01 18 02 18 03"),
    Read<PromotionRewardACK>("resource_twice_merges", "1A 04 08 01 18 02 1A 02 18 05", [](auto& r) {
        // The first occurrence sets essence 1 and energy 2, the second carries energy 5 alone.
        // Essence survives because the second merges into the first instead of replacing it.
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
        // The held bonus shows the difference between the two kinds of field: the input's bonus is
        // added after it, while the input's resource changes the one held.
        r.bonuses.push_back(MakeCleared<Bonus>());
    }, "1A 02 18 05 12 02 08 09", [](auto& r) {
        r.resource = New<Resource>([](Resource& s) {
            s.essence = 1;
            s.energy = 5;
        });
        // The old bonus stays first and the one with id 9 follows. The input has the resource
        // before the bonus, but the rewritten bytes are in field order, with 12 ahead of 1A.
        r.bonuses.push_back(MakeCleared<Bonus>());
        r.bonuses.push_back(New<Bonus>([](Bonus& b) { b.id = 9; }));
    }, "08 00 12 04 08 00 10 00 12 04 08 09 10 00 1A 04 08 01 18 05"),
    Read<PromotionCompleted>("completed_request_from_nothing", "", [](auto&) {}, ""),
    Read<PromotionCompleted>("completed_request_keeps_every_field", "08 01 12 01 61",
     [](auto& r) { SetUnknown(r, "08 01 12 01 61"); }, "08 01 12 01 61"),
    Read<ProbeBoss>("probe_missing_stays_zero", "", [](auto&) {}, "08 00"),
};

RECORD_CASES(PromotionBossProbe, PromotionBossProbeReads, READS);

// 1A 03 announces three packed bytes when one is left, so the length itself is refused. Key 08 is
// field 1 as a varint, where a promotion needs the length-delimited 0A.
const RecordCase READ_FAILURES[] = {
    ReadFails<PromotionRewardACK>("bonus_flag_two", "12 02 20 02", WireErrorCode::InvalidBoolean),
    ReadFails<PromotionData>("bonuses_packed_past_the_end", "1A 03 01", WireErrorCode::LengthPastEnd),
    ReadFails<PromotionInfo>("promotion_as_a_number", "08 00", WireErrorCode::WrongWireType),
};

RECORD_CASES(PromotionBossProbe, PromotionBossProbeReadFailures, READ_FAILURES);

}  // namespace promotion_boss_probe_vectors
