// Byte vectors of the outing's buy-times reply.

#include <gtest/gtest.h>

#include "protocol/messages/PhoneMessages.h"
#include "protocol/vectors/TweenToPayActivityVectors.h"

using namespace tvrprotocol;
using namespace protocoltest;
using namespace protocoltest::vectors;

namespace {

const std::vector<WriteVector> WRITES = {
    Writes<PBAccompanyBuyTimesACK>("three_available_none_bought", [](auto& r) { r.available_times = 3; },
                                   "08 03 10 00"),
    Writes<PBAccompanyBuyTimesACK>("fresh_reply_writes_both_zeros", Fresh, "08 00 10 00"),
    Writes<PBAccompanyBuyTimesACK>("bought_300", [](auto& r) { r.buy_times = 300; }, "08 00 10 AC 02"),
};

const std::vector<ReadVector> READS = {
    Reads<PBAccompanyBuyTimesACK>("empty_body_reads_both_zeros", "", Fresh, "08 00 10 00"),
    Reads<PBAccompanyBuyTimesACK>("fields_in_reverse_order", "10 05 08 02", [](auto& r) {
        r.available_times = 2;
        r.buy_times = 5;
    }, "08 02 10 05"),
};

class AccompanyBuyTimesWrites : public WriteVectorTest {};
TEST_P(AccompanyBuyTimesWrites, Bytes) { ExpectWrites(GetParam()); }
TEST_P(AccompanyBuyTimesWrites, ReadBack) { ExpectReadsBack(GetParam()); }
INSTANTIATE_TEST_SUITE_P(Vectors, AccompanyBuyTimesWrites, ::testing::ValuesIn(WRITES), CaseName());

class AccompanyBuyTimesReads : public ReadVectorTest {};
TEST_P(AccompanyBuyTimesReads, Record) { ExpectReads(GetParam()); }
INSTANTIATE_TEST_SUITE_P(Vectors, AccompanyBuyTimesReads, ::testing::ValuesIn(READS), CaseName());

}  // namespace
