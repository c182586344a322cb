// Byte vectors of the tollgate records, on both sides: a record of zeros writes nothing, the
// cards go one field per element, and a record seen twice merges.

#include <gtest/gtest.h>

#include "protocol/messages/CardMessages.h"
#include "protocol/vectors/RecordVectors.h"

using namespace tvrprotocol;
using namespace protocoltest;

namespace tollgate_record_vectors {

// Checks the wire form of the tollgate messages against fixed hex strings. There are four tables
// of cases, for writes, reads, failed writes and failed reads, and each is handed to RECORD_CASES
// right after its definition. A case that needs a filled record takes a lambda which sets just the
// members it is about, and the bytes beside it spell out the result. Stage builds the nested
// records held by the list and single-record messages, leaving score and cards at values that
// write nothing unless they are given.
std::shared_ptr<PBTollgateRecordData> Stage(uint32_t id, uint32_t score = 0, std::vector<uint32_t> cards = {}) {
    return New<PBTollgateRecordData>([&](PBTollgateRecordData& r) {
        r.id = id;
        r.score = score;
        r.cards = cards;
    });
}

// Zero is treated in two ways here: the members of PBTollgateRecordData are left out at zero,
// while tollgate_id in the enter and reset messages is written as 08 00. List elements are not
// subject to the omission, so cards {5, 0, 7} keep their middle 20 00.
const RecordCase VECTORS[] = {
    Vector<PBTollgateRecordData>("record_of_zeros", nullptr, ""),
    Vector<PBTollgateRecordData>("record_cards_with_a_zero", [](auto& r) { r.cards = {5, 0, 7}; }, "20 05 20 00 20 07"),
    Vector<PBTollgateRecordData>("record_every_field", [](auto& r) {
        // The six members get six different values so that a swapped pair would show in the bytes.
        // A varint key is the field number times 8, which gives 08, 10, 18, 20, 28 and 30 for
        // fields 1 to 6.
        r.id = 1;
        r.score = 2;
        r.times = 3;
        r.cards = {4};
        r.buy_times = 5;
        r.star = 6;
    }, "08 01 10 02 18 03 20 04 28 05 30 06"),
    Vector<PBTollgateRecordData>("record_stars_only", [](auto& r) { r.star = 3; }, "30 03"),
    Vector<PBTollgateRecordREQ>("records_request", nullptr, ""),
    Vector<PBTollgateRecordREQ>("records_request_with_kept_fields", [](auto& r) { SetUnknown(r, "08 01 12 00"); },
     "08 01 12 00"),
    Vector<PBTollgateRecordACK>("records_none", nullptr, ""),
    Vector<PBTollgateRecordACK>("records_in_list_order", [](auto& r) {
        // The cleared third record still takes its place in the list as 0A 00. In the second, 300
        // is the varint AC 02 (44 + 2 * 128), so the body is five bytes long.
        r.tollgates = {Stage(1), Stage(2, 300), MakeCleared<PBTollgateRecordData>()};
    }, "0A 02 08 01 0A 05 08 02 10 AC 02 0A 00"),
    Vector<PBTollgateRequestREQ>("enter_zero", nullptr, "08 00"),
    Vector<PBTollgateRequestREQ>("enter_300", [](auto& r) { r.tollgate_id = 300; }, "08 AC 02"),
    Vector<PBTollgateRequestACK>("entered_zero", nullptr, "08 00"),
    Vector<PBTollgateRequestACK>("entered_300", [](auto& r) { r.tollgate_id = 300; }, "08 AC 02"),
    Vector<PBTollgateResetREQ>("reset_zero", nullptr, "08 00"),
    Vector<PBTollgateResetREQ>("reset_300", [](auto& r) { r.tollgate_id = 300; }, "08 AC 02"),
    Vector<PBTollgateResetACK>("was_reset_zero", nullptr, "08 00"),
    Vector<PBTollgateResetACK>("was_reset_300", [](auto& r) { r.tollgate_id = 300; }, "08 AC 02"),
    Vector<PBTollgateRecordModifyNOTIFY>("modified_nothing", nullptr, ""),
    Vector<PBTollgateRecordModifyNOTIFY>("modified_record_of_zeros",
                                         [](auto& r) { r.tollgate = MakeCleared<PBTollgateRecordData>(); }, "0A 00"),
    Vector<PBTollgateRecordModifyNOTIFY>("modified_record", [](auto& r) { r.tollgate = Stage(4, 0, {9}); },
     "0A 04 08 04 20 09"),
};

RECORD_CASES(TollgateRecord, TollgateRecordVectors, VECTORS);

// A read case gives the input, the record expected from it and the bytes that record writes back.
// The two byte strings differ where the input is packed: 22 03 05 00 07 comes back as one key per
// card.
const RecordCase READS[] = {
    Read<PBTollgateRecordData>("record_from_nothing", "", [](auto&) {}, ""),
    Read<PBTollgateRecordData>("cards_packed", "22 03 05 00 07", [](auto& r) { r.cards = {5, 0, 7}; },
     "20 05 20 00 20 07"),
    Read<PBTollgateRecordData>("cards_in_both_forms", "20 01 22 02 02 03 08 06 20 04", [](auto& r) {
        // The id arrives between two runs of cards but is written first, because output follows
        // field numbers and not arrival order.
        r.id = 6;
        // Single and packed cards append to one list in the order they arrive: 1 alone, 2 and 3
        // packed, then 4 alone.
        r.cards = {1, 2, 3, 4};
    }, "08 06 20 01 20 02 20 03 20 04"),
    Read<PBTollgateRecordModifyNOTIFY>("record_twice_merges", "0A 06 08 01 10 02 20 05 0A 04 10 09 20 06",
     [](auto& r) { r.tollgate = Stage(1, 9, {5, 6}); }, "0A 08 08 01 10 09 20 05 20 06"),
    Read<PBTollgateRecordModifyNOTIFY>("record_twice_keeps_the_unknown_fields_of_both", "0A 04 08 01 48 01 0A 02 50 02",
     [](auto& r) {
         // The nested record must exist before the next line dereferences it.
         r.tollgate = Stage(1);
         // One unknown field comes from each occurrence of the record, 48 01 (field 9) and 50 02
         // (field 10); merging joins them in arrival order.
         SetUnknown(*r.tollgate, "48 01 50 02");
     }, "0A 06 08 01 48 01 50 02"),
    Read<PBTollgateRecordACK>("records_around_another_field", "0A 02 08 01 10 05 0A 02 08 02 0A 02 08 03", [](auto& r) {
        r.tollgates = {Stage(1), Stage(2), Stage(3)};
        // Field 2 stood between the first and second records in the input. It is retained and
        // written after the known fields, so its position changes but its bytes do not.
        SetUnknown(r, "10 05");
    }, "0A 02 08 01 0A 02 08 02 0A 02 08 03 10 05"),
    Read<PBTollgateRecordREQ>("records_request_keeps_every_field", "08 01 12 00",
     [](auto& r) { SetUnknown(r, "08 01 12 00"); }, "08 01 12 00"),
    Into<PBTollgateRecordModifyNOTIFY>("record_merges_into_the_one_held", [](auto& r) {
        // The record held before the read has a value in each member that the merge could replace,
        // extend or leave alone.
        r.tollgate = Stage(1, 2, {5});
        r.tollgate->star = 3;
    }, "0A 04 10 07 20 06", [](auto& r) {
        // The input carries score 7 and card 6: the score replaces 2, and the card is appended
        // after 5.
        r.tollgate = Stage(1, 7, {5, 6});
        // Neither id nor star is in the input, so both survive the merge.
        r.tollgate->star = 3;
    }, "0A 0A 08 01 10 07 20 05 20 06 30 03"),
};

RECORD_CASES(TollgateRecord, TollgateRecordReads, READS);

// The expected bytes end with the key 0A of the absent second record, which shows that the first
// record was already written and the third was not reached.
const RecordCase WRITE_FAILURES[] = {
    WriteFails<PBTollgateRecordACK>("absent_record", [](auto& r) { r.tollgates = {Stage(1), nullptr, Stage(3)}; },
                                    "0A 02 08 01 0A", WireErrorCode::NullReference),
};

RECORD_CASES(TollgateRecord, TollgateRecordWriteFailures, WRITE_FAILURES);

// The overflow row encodes 0x10 shifted left by 28, which is 2^32 and one more than a uint32_t can
// hold. In the truncated row the last byte, 81, has its continuation bit set but the record's
// length of 2 ends there.
const RecordCase READ_FAILURES[] = {
    ReadFails<PBTollgateRecordData>("cards_packed_past_the_end", "22 04 05 00 07", WireErrorCode::LengthPastEnd),
    ReadFails<PBTollgateRecordData>("score_as_a_string", "12 01 05", WireErrorCode::WrongWireType),
    ReadFails<PBTollgateRecordModifyNOTIFY>("record_as_a_number", "08 01", WireErrorCode::WrongWireType),
    ReadFails<PBTollgateRequestREQ>("stage_too_large", "08 80 80 80 80 10", WireErrorCode::Overflow),
    ReadFails<PBTollgateRecordACK>("record_ending_inside_a_value", "0A 02 08 81", WireErrorCode::Truncated),
};

RECORD_CASES(TollgateRecord, TollgateRecordReadFailures, READ_FAILURES);

}  // namespace tollgate_record_vectors
