// Byte vectors of the cafe visit records, on both sides: strings that start empty, a 64-bit
// time, and a list of flags written one field per element, false included.

#include <gtest/gtest.h>

#include "protocol/messages/CafeMessages.h"
#include "protocol/messages/CafeOrderMessages.h"
#include "protocol/messages/RoleMessages.h"
#include "protocol/vectors/RecordVectors.h"

using namespace tvrprotocol;
using namespace protocoltest;

namespace cafe_visit_vectors {

std::shared_ptr<PBVisitRec> Visit(const char* uid, uint64_t timestamp) {
    return New<PBVisitRec>([&](PBVisitRec& r) {
        r.uid = uid;
        r.timestamp = timestamp;
    });
}

std::shared_ptr<PBItem> Card(uint32_t sid, uint32_t id = 0) {
    return New<PBItem>([&](PBItem& r) {
        r.sid = sid;
        r.id = id;
    });
}
#define CARD_5 "08 05 10 00 18 00 20 00"

const RecordCase VECTORS[] = {
    // A visit.
    Vector<PBVisitRec>("visit_new", nullptr, ""),
    Vector<PBVisitRec>("visit_time_two_to_the_32", [](auto& r) { r.timestamp = 0x100000000ull; }, "28 80 80 80 80 10"),
    Vector<PBVisitRec>("visit_time_largest", [](auto& r) { r.timestamp = ~0ull; }, "28 FF FF FF FF FF FF FF FF FF 01"),
    Vector<PBVisitRec>("visit_every_field", [](auto& r) {
        r.uid = "u1";
        r.val = -1;
        r.name = "Bo";
        r.avatar = New<PBAvatar>([](PBAvatar& a) {
            a.type = 1;
            a.id = 2;
        });
        r.timestamp = 5;
        r.type = 3;
    }, "0A 02 75 31 10 FF FF FF FF FF FF FF FF FF 01 1A 02 42 6F 22 04 08 01 10 02 28 05 30 03"),
    Vector<PBVisitRec>("visit_empty_avatar", [](auto& r) { r.avatar = MakeCleared<PBAvatar>(); }, "22 00"),
    Vector<PBVisitRec>("visit_strings_absent", [](auto& r) {
        r.uid.reset();
        r.name.reset();
        r.type = 1;
    }, "30 01").ReadsAs([](auto& r) { r.type = 1; }),
    Vector<PBVisitRec>("visit_name_in_utf8", [](auto& r) { r.name = "\xE5\x92\x96"; }, "1A 03 E5 92 96"),
    // Interaction bonuses.
    Vector<PBVisitGetBonusREQ>("bonus_claim_zero", nullptr, ""),
    Vector<PBVisitGetBonusREQ>("bonus_claim", [](auto& r) { r.id = 3; }, "08 03"),
    Vector<PBVisitGetBonusREQ>("bonus_claim_negative", [](auto& r) { r.id = -1; }, "08 FF FF FF FF FF FF FF FF FF 01"),
    Vector<PBVisitGetBonusACK>("bonus_claimed_zero", nullptr, ""),
    Vector<PBVisitGetBonusACK>("bonus_claimed", [](auto& r) { r.id = 3; }, "08 03"),
    // Likes.
    Vector<PBVisitLikeOtherREQ>("like_empty_uid", nullptr, ""),
    Vector<PBVisitLikeOtherREQ>("like_no_uid", [](auto& r) { r.uid.reset(); }, "").ReadsAs([](auto&) {}),
    Vector<PBVisitLikeOtherREQ>("like_abc", [](auto& r) { r.uid = "abc"; }, "0A 03 61 62 63"),
    Vector<PBVisitLikeOtherACK>("liked_empty_uid", nullptr, ""),
    Vector<PBVisitLikeOtherACK>("liked_abc", [](auto& r) { r.uid = "abc"; }, "0A 03 61 62 63"),
    // Prayers.
    Vector<PBVisitPrayCardSetREQ>("pray_card_none", nullptr, ""),
    Vector<PBVisitPrayCardSetREQ>("pray_card", [](auto& r) { r.sid = 7; }, "08 07"),
    Vector<PBVisitPrayCardSetACK>("pray_card_set_none", nullptr, ""),
    Vector<PBVisitPrayCardSetACK>("pray_card_set", [](auto& r) { r.sid = 7; }, "08 07"),
    Vector<PBVisitPrayOtherREQ>("pray_free_only", [](auto& r) { r.isFree = true; }, "18 01"),
    Vector<PBVisitPrayOtherREQ>("pray_new", nullptr, ""),
    Vector<PBVisitPrayOtherREQ>("pray_to_a_card", [](auto& r) {
        r.uid = "u";
        r.card = Card(5);
    }, "0A 01 75 12 08 " CARD_5),
    Vector<PBVisitPrayOtherACK>("prayed_not_free", [](auto& r) { r.uid = "x"; }, "0A 01 78"),
    Vector<PBVisitPrayOtherACK>("prayed_free", [](auto& r) {
        r.uid = "x";
        r.isFree = true;
    }, "0A 01 78 10 01"),
    // The state of visits.
    Vector<PBVisitInitNOTIFY>("state_new", nullptr, ""),
    Vector<PBVisitInitNOTIFY>("state_flags_false_and_true", [](auto& r) { r.interactionBonusFlag = {false, true}; },
     "18 00 18 01"),
    Vector<PBVisitInitNOTIFY>("state_every_field", [](auto& r) {
        r.interview.push_back(New<PBInterview>([](PBInterview& i) {
            i.id = 1;
            i.interviewVal = 2;
        }));
        r.recs = {Visit("a", 9), Visit("", 0)};
        r.interactionBonusFlag = {true};
        r.prayCard = Card(5);
        r.prayed = true;
    }, "0A 04 08 01 10 02 12 05 0A 01 61 28 09 12 00 18 01 22 08 " CARD_5 " 28 01"),
    Vector<PBVisitRecAddNOTIFY>("visits_added_none", nullptr, ""),
    Vector<PBVisitRecAddNOTIFY>("visits_added", [](auto& r) { r.recs = {Visit("b", 2), Visit("a", 1)}; },
     "0A 05 0A 01 62 28 02 0A 05 0A 01 61 28 01"),
};

RECORD_CASES(CafeVisit, CafeVisitVectors, VECTORS);

const RecordCase READS[] = {
    Read<PBVisitRec>("visit_from_nothing_has_empty_strings", "", [](auto&) {}, ""),
    Read<PBVisitRec>("visit_empty_strings_arrive", "0A 00 1A 00", [](auto&) {}, ""),
    Read<PBVisitInitNOTIFY>("flags_packed", "1A 02 00 01", [](auto& r) { r.interactionBonusFlag = {false, true}; },
     "18 00 18 01"),
    Read<PBVisitInitNOTIFY>("flags_in_both_forms", "18 01 1A 02 00 00 18 01",
     [](auto& r) { r.interactionBonusFlag = {true, false, false, true}; }, "18 01 18 00 18 00 18 01"),
    Read<PBVisitInitNOTIFY>("pray_card_twice_merges", "22 02 08 05 22 02 18 07", [](auto& r) { r.prayCard = Card(5, 7); },
     "22 08 08 05 10 00 18 07 20 00"),
    Read<PBVisitPrayCardSetREQ>("pray_card_from_nothing", "", [](auto&) {}, ""),
    Read<PBVisitPrayCardSetACK>("pray_card_set_from_nothing", "", [](auto&) {}, ""),
    Read<PBVisitGetBonusREQ>("bonus_claim_from_nothing", "", [](auto&) {}, ""),
    Read<PBVisitGetBonusACK>("bonus_claimed_from_nothing", "", [](auto&) {}, ""),
    Read<PBVisitGetBonusACK>("bonus_zero_written_out", "08 00", [](auto&) {}, ""),
    Into<PBVisitInitNOTIFY>("appends_and_merges_into_what_is_held", [](auto& r) {
        r.recs = {Visit("a", 1)};
        r.interactionBonusFlag = {true};
        r.prayCard = Card(5);
        r.prayed = true;
    }, "12 03 0A 01 62 1A 01 00 22 02 18 07", [](auto& r) {
        r.recs = {Visit("a", 1), Visit("b", 0)};
        r.interactionBonusFlag = {true, false};
        r.prayCard = Card(5, 7);
        r.prayed = true;
    }, "12 05 0A 01 61 28 01 12 03 0A 01 62 18 01 18 00 22 08 08 05 10 00 18 07 20 00 28 01"),
};

RECORD_CASES(CafeVisit, CafeVisitReads, READS);

const RecordCase WRITE_FAILURES[] = {
    WriteFails<PBVisitRecAddNOTIFY>("absent_visit", [](auto& r) { r.recs = {nullptr}; }, "0A", WireErrorCode::NullReference),
};

RECORD_CASES(CafeVisit, CafeVisitWriteFailures, WRITE_FAILURES);

const RecordCase READ_FAILURES[] = {
    ReadFails<PBVisitInitNOTIFY>("packed_flag_two", "1A 02 00 02", WireErrorCode::InvalidBoolean),
    ReadFails<PBVisitInitNOTIFY>("prayed_two", "28 02", WireErrorCode::InvalidBoolean),
    ReadFails<PBVisitPrayOtherREQ>("free_two", "18 02", WireErrorCode::InvalidBoolean),
    ReadFails<PBVisitRec>("time_beyond_64_bits", "28 FF FF FF FF FF FF FF FF FF 02", WireErrorCode::MalformedVarint),
    ReadFails<PBVisitRec>("uid_as_a_number", "08 01", WireErrorCode::WrongWireType),
    ReadFails<PBVisitLikeOtherREQ>("uid_past_the_end", "0A 03 61 62", WireErrorCode::LengthPastEnd),
};

RECORD_CASES(CafeVisit, CafeVisitReadFailures, READ_FAILURES);

}  // namespace cafe_visit_vectors
