// Byte vectors of the outing's buy-times reply.

#include <gtest/gtest.h>

#include "protocol/messages/PhoneMessages.h"
#include "protocol/vectors/RecordVectors.h"

using namespace tvrprotocol;
using namespace protocoltest;

namespace accompany_buy_times_vectors {

// Both counters are expected on the wire even when 0, while reading accepts them missing or out of
// order. WRITES pairs a record with its bytes; READS gives the input, the record expected from it
// and the bytes that record writes, which need not equal the input.
const std::vector<RecordCase> WRITES = {
    Vector<PBAccompanyBuyTimesACK>("three_available_none_bought", [](auto& r) { r.available_times = 3; },
                                   "08 03 10 00"),
    Vector<PBAccompanyBuyTimesACK>("fresh_reply_writes_both_zeros", Fresh, "08 00 10 00"),
    Vector<PBAccompanyBuyTimesACK>("bought_300", [](auto& r) { r.buy_times = 300; }, "08 00 10 AC 02"),
};

const std::vector<RecordCase> READS = {
    Read<PBAccompanyBuyTimesACK>("empty_body_reads_both_zeros", "", Fresh, "08 00 10 00"),
    Read<PBAccompanyBuyTimesACK>("fields_in_reverse_order", "10 05 08 02", [](auto& r) {
        // Field 2 arrives first here, yet the expected bytes put field 1 first again.
        r.available_times = 2;
        r.buy_times = 5;
    }, "08 02 10 05"),
};

RECORD_CASES(Vectors, AccompanyBuyTimesWrites, WRITES);

RECORD_CASES(Vectors, AccompanyBuyTimesReads, READS);

}  // namespace accompany_buy_times_vectors
