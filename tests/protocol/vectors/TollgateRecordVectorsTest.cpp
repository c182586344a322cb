// Byte vectors of the tollgate records, on both sides: a record of zeros writes nothing, the
// cards go one field per element, and a record seen twice merges.

#include <gtest/gtest.h>

#include "protocol/messages/CardMessages.h"
#include "ShopToWarchessVectors.h"

using namespace tvrprotocol;
using namespace protocoltest;
using namespace protocoltest::vectors;

namespace {

std::shared_ptr<PBTollgateRecordData> Stage(uint32_t id, uint32_t score = 0, std::vector<uint32_t> cards = {}) {
    return New<PBTollgateRecordData>([&](PBTollgateRecordData& r) {
        r.id = id;
        r.score = score;
        r.cards = cards;
    });
}

const Vector VECTORS[] = {
    V<PBTollgateRecordData>("record_of_zeros", nullptr, ""),
    V<PBTollgateRecordData>("record_cards_with_a_zero", [](auto& r) { r.cards = {5, 0, 7}; }, "20 05 20 00 20 07"),
    V<PBTollgateRecordData>("record_every_field", [](auto& r) {
        r.id = 1;
        r.score = 2;
        r.times = 3;
        r.cards = {4};
        r.buy_times = 5;
        r.star = 6;
    }, "08 01 10 02 18 03 20 04 28 05 30 06"),
    V<PBTollgateRecordData>("record_stars_only", [](auto& r) { r.star = 3; }, "30 03"),
    V<PBTollgateRecordREQ>("records_request", nullptr, ""),
    V<PBTollgateRecordREQ>("records_request_with_kept_fields", [](auto& r) { SetUnknown(r, "08 01 12 00"); },
     "08 01 12 00"),
    V<PBTollgateRecordACK>("records_none", nullptr, ""),
    V<PBTollgateRecordACK>("records_in_list_order", [](auto& r) {
        r.tollgates = {Stage(1), Stage(2, 300), std::make_shared<PBTollgateRecordData>()};
    }, "0A 02 08 01 0A 05 08 02 10 AC 02 0A 00"),
    V<PBTollgateRequestREQ>("enter_zero", nullptr, "08 00"),
    V<PBTollgateRequestREQ>("enter_300", [](auto& r) { r.tollgate_id = 300; }, "08 AC 02"),
    V<PBTollgateRequestACK>("entered_zero", nullptr, "08 00"),
    V<PBTollgateRequestACK>("entered_300", [](auto& r) { r.tollgate_id = 300; }, "08 AC 02"),
    V<PBTollgateResetREQ>("reset_zero", nullptr, "08 00"),
    V<PBTollgateResetREQ>("reset_300", [](auto& r) { r.tollgate_id = 300; }, "08 AC 02"),
    V<PBTollgateResetACK>("was_reset_zero", nullptr, "08 00"),
    V<PBTollgateResetACK>("was_reset_300", [](auto& r) { r.tollgate_id = 300; }, "08 AC 02"),
    V<PBTollgateRecordModifyNOTIFY>("modified_nothing", nullptr, ""),
    V<PBTollgateRecordModifyNOTIFY>("modified_record_of_zeros",
                                    [](auto& r) { r.tollgate = std::make_shared<PBTollgateRecordData>(); }, "0A 00"),
    V<PBTollgateRecordModifyNOTIFY>("modified_record", [](auto& r) { r.tollgate = Stage(4, 0, {9}); },
     "0A 04 08 04 20 09"),
};

class TollgateRecordVectors : public ::testing::TestWithParam<Vector> {};
TEST_P(TollgateRecordVectors, Writes) { ExpectWrites(GetParam()); }
TEST_P(TollgateRecordVectors, ReadsBack) { ExpectReadsBack(GetParam()); }
INSTANTIATE_TEST_SUITE_P(TollgateRecord, TollgateRecordVectors, ::testing::ValuesIn(VECTORS), CaseName());

const ReadCase READS[] = {
    R<PBTollgateRecordData>("record_from_nothing", "", [](auto&) {}, ""),
    R<PBTollgateRecordData>("cards_packed", "22 03 05 00 07", [](auto& r) { r.cards = {5, 0, 7}; },
     "20 05 20 00 20 07"),
    R<PBTollgateRecordData>("cards_in_both_forms", "20 01 22 02 02 03 08 06 20 04", [](auto& r) {
        r.id = 6;
        r.cards = {1, 2, 3, 4};
    }, "08 06 20 01 20 02 20 03 20 04"),
    R<PBTollgateRecordModifyNOTIFY>("record_twice_merges", "0A 06 08 01 10 02 20 05 0A 04 10 09 20 06",
     [](auto& r) { r.tollgate = Stage(1, 9, {5, 6}); }, "0A 08 08 01 10 09 20 05 20 06"),
    R<PBTollgateRecordModifyNOTIFY>("record_twice_keeps_the_unknown_fields_of_both", "0A 04 08 01 48 01 0A 02 50 02",
     [](auto& r) {
         r.tollgate = Stage(1);
         SetUnknown(*r.tollgate, "48 01 50 02");
     }, "0A 06 08 01 48 01 50 02"),
    R<PBTollgateRecordACK>("records_around_another_field", "0A 02 08 01 10 05 0A 02 08 02 0A 02 08 03", [](auto& r) {
        r.tollgates = {Stage(1), Stage(2), Stage(3)};
        SetUnknown(r, "10 05");
    }, "0A 02 08 01 0A 02 08 02 0A 02 08 03 10 05"),
    R<PBTollgateRecordREQ>("records_request_keeps_every_field", "08 01 12 00",
     [](auto& r) { SetUnknown(r, "08 01 12 00"); }, "08 01 12 00"),
    Into<PBTollgateRecordModifyNOTIFY>("record_merges_into_the_one_held", [](auto& r) {
        r.tollgate = Stage(1, 2, {5});
        r.tollgate->star = 3;
    }, "0A 04 10 07 20 06", [](auto& r) {
        r.tollgate = Stage(1, 7, {5, 6});
        r.tollgate->star = 3;
    }, "0A 0A 08 01 10 07 20 05 20 06 30 03"),
};

class TollgateRecordReads : public ::testing::TestWithParam<ReadCase> {};
TEST_P(TollgateRecordReads, GiveTheRecord) { ExpectReads(GetParam()); }
INSTANTIATE_TEST_SUITE_P(TollgateRecord, TollgateRecordReads, ::testing::ValuesIn(READS), CaseName());

const WriteFailure WRITE_FAILURES[] = {
    WF<PBTollgateRecordACK>("absent_record", [](auto& r) { r.tollgates = {Stage(1), nullptr, Stage(3)}; },
                            "0A 02 08 01 0A", WireErrorCode::NullReference),
};

class TollgateRecordWriteFailures : public ::testing::TestWithParam<WriteFailure> {};
TEST_P(TollgateRecordWriteFailures, StopTheWholeMessage) { ExpectWriteFails(GetParam()); }
INSTANTIATE_TEST_SUITE_P(TollgateRecord, TollgateRecordWriteFailures, ::testing::ValuesIn(WRITE_FAILURES), CaseName());

const ReadFailure READ_FAILURES[] = {
    RF<PBTollgateRecordData>("cards_packed_past_the_end", "22 04 05 00 07", WireErrorCode::LengthPastEnd),
    RF<PBTollgateRecordData>("score_as_a_string", "12 01 05", WireErrorCode::WrongWireType),
    RF<PBTollgateRecordModifyNOTIFY>("record_as_a_number", "08 01", WireErrorCode::WrongWireType),
    RF<PBTollgateRequestREQ>("stage_too_large", "08 80 80 80 80 10", WireErrorCode::Overflow),
    RF<PBTollgateRecordACK>("record_ending_inside_a_value", "0A 02 08 81", WireErrorCode::Truncated),
};

class TollgateRecordReadFailures : public ::testing::TestWithParam<ReadFailure> {};
TEST_P(TollgateRecordReadFailures, GiveNoRecord) { ExpectReadFails(GetParam()); }
INSTANTIATE_TEST_SUITE_P(TollgateRecord, TollgateRecordReadFailures, ::testing::ValuesIn(READ_FAILURES), CaseName());

}  // namespace
