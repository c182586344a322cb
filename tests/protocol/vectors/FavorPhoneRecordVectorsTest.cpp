// Byte vectors of the favor list, the first-purchase state and the phone's call and message
// thread records.

#include "protocol/messages/PhoneMessages.h"
#include "protocol/messages/RoleMessages.h"
#include "protocol/messages/ShopMessages.h"
#include "protocol/vectors/RecordVectors.h"

using namespace tvrprotocol;
using namespace protocoltest;

namespace favor_phone_record_vectors {

// Small builders supply choices and threads for two tables: one fixes the bytes that favor,
// first-purchase and phone records write, the other what happens when bytes are read into a record
// that already holds data. The builders set only the two numbers that are written even at zero, so
// anything further in the bytes comes from the case itself. Reading into a held record adds to it:
// list values are appended and nested records are merged.
std::shared_ptr<PBFMChoiceData> Choice(uint32_t qid, uint32_t aid) {
    auto choice = MakeCleared<PBFMChoiceData>();
    choice->qid = qid;
    choice->aid = aid;
    return choice;
}

// Starts from a cleared record, so only category and id appear in its bytes: category 55 and id 1
// give 08 37 10 01.
std::shared_ptr<PBFMRecordData> Thread(uint32_t category, uint32_t id) {
    auto record = MakeCleared<PBFMRecordData>();
    record->category = category;
    record->id = id;
    return record;
}

template <class T>
void CategoryIdQidAid(T& r) {
    // One filler serves both the choice request and its reply, which share these four fields and
    // therefore the same bytes, 08 34 10 03 18 04 20 05; 52 is 34 in hex.
    r.category = 52;
    r.id = 3;
    r.qid = 4;
    r.aid = 5;
}

// A case without a filling function checks a fresh record. AlsoReads adds further input that must
// give the same record: views may come packed, as 42 02 03 04, and category and id may be missing,
// since they then stay at the zero the record holds anyway.
const RecordCase VECTORS[] = {
    // Favor.
    Vector<PBFavorNOTIFY>("favor_notify_empty", ""),
    Vector<PBFavorNOTIFY>("favor_notify_two", [](auto& r) {
        // The first element stays fresh and still writes both its numbers, 08 00 10 00.
        r.favor = {MakeCleared<PBFavor>(), MakeCleared<PBFavor>()};
        r.favor.back()->id = 2;
        // A negative value takes ten bytes, so this element's length is 2 + 1 + 10 = 13, or 0D.
        r.favor.back()->val = -1;
    }, "0A 04 08 00 10 00 0A 0D 08 02 10 FF FF FF FF FF FF FF FF FF 01"),
    // First purchase: both flags written only when true.
    Vector<PBFirstPurchase>("first_purchase_both_false", ""),
    Vector<PBFirstPurchase>("first_purchase_reward_get", [](auto& r) { r.reward_get = true; }, "10 01"),
    Vector<PBFirstPurchase>("first_purchase_both", [](auto& r) {
        r.reward_avalible = true;
        r.reward_get = true;
    }, "08 01 10 01"),
    Vector<PBFirstPurchaseNOTIFY>("first_purchase_notify_null", ""),
    Vector<PBFirstPurchaseNOTIFY>("first_purchase_notify_empty_record",
                                  [](auto& r) { r.FirstPurchaseInfo = MakeCleared<PBFirstPurchase>(); }, "0A 00"),
    // Phone records.
    Vector<PBFMRecordData>("record_fresh", "08 00 10 00"),
    Vector<PBFMRecordData>("record_with_one_choice", [](auto& r) {
        // The assignment replaces the whole record, so it has to come before the other fields are
        // set; after them it would wipe them.
        r = *Thread(55, 1);
        r.records = {Choice(1, 2)};
    }, "08 37 10 01 22 04 08 01 10 02"),
    Vector<PBFMRecordData>("record_views_unpacked", [](auto& r) { r.views = {3, 4}; }, "08 00 10 00 40 03 40 04")
        .AlsoReads("08 00 10 00 42 02 03 04")
        .AlsoReads("42 02 03 04"),
    Vector<PBFMRecordData>("record_full", [](auto& r) {
        r = *Thread(52, 7);
        r.pid = 9;
        // Each choice is an element with its own key and length, 22 04, and the list keeps its
        // order.
        r.records = {Choice(1, 2), Choice(3, 4)};
        r.completed = true;
        r.time = 300;
        r.current = 2;
        r.views = {5};
        r.times = 1;
    }, "08 34 10 07 18 09 22 04 08 01 10 02 22 04 08 03 10 04 28 01 30 AC 02 38 02 40 05 48 01"),
    Vector<PBFMChoiceData>("choice_fresh", "08 00 10 00"),
    Vector<PBFMChoiceData>("choice_full", [](auto& r) {
        // Only qid and aid appear in the fresh choice; val, accept and current are written because
        // they are not zero.
        r.qid = 1;
        r.aid = 2;
        r.val = 3;
        r.accept = 4;
        r.current = 5;
    }, "08 01 10 02 18 03 20 04 28 05"),
    Vector<PBFMAddNOTIFY>("add_notify", [](auto& r) { r.data = Thread(55, 1); }, "0A 04 08 37 10 01"),
    Vector<PBFMModifyNOTIFY>("modify_notify_without_data", ""),
    Vector<PBFMRecordsNOTIFY>("records_notify_two", [](auto& r) { r.list = {Thread(52, 1), Thread(55, 2)}; },
                              "0A 04 08 34 10 01 0A 04 08 37 10 02"),
    // Requests and replies whose fields are all written always.
    Vector<PBFMChoiceREQ>("choice_req_zeros", "08 00 10 00 18 00 20 00"),
    Vector<PBFMChoiceREQ>("choice_req", CategoryIdQidAid<PBFMChoiceREQ>, "08 34 10 03 18 04 20 05"),
    Vector<PBFMChoiceACK>("choice_ack", CategoryIdQidAid<PBFMChoiceACK>, "08 34 10 03 18 04 20 05"),
    Vector<PBFMCompletedREQ>("completed_req_zeros", "08 00 10 00"),
    Vector<PBFMCompletedACK>("completed_ack_zeros", "08 00 10 00"),
    Vector<PBFMHungupREQ>("hungup_req_zero", "08 00"),
    Vector<PBFMHungupACK>("hungup_ack", [](auto& r) { r.peopleId = 12; }, "08 0C"),
    Vector<PBFMResetREQ>("reset_req_zeros", "08 00 10 00"),
    Vector<PBFMResetACK>("reset_ack", [](auto& r) {
        r.category = 55;
        r.id = 8;
    }, "08 37 10 08"),
    Vector<PBFMViewREQ>("view_req_zeros", "08 00 10 00 18 00"),
    Vector<PBFMViewACK>("view_ack_zeros", "08 00 10 00 18 00"),
};

RECORD_CASES(FavorPhoneRecord, FavorPhoneRecordVectors, VECTORS);

// A case gives the record before reading, the input, and the record expected afterwards. With
// views at 1, reading 3 and 4 gives 1, 3, 4 whether they come unpacked or packed.
const RecordCase MERGES[] = {
    Into<PBFMRecordData>("views_unpacked_append", [](auto& r) { r.views = {1}; }, "40 03 40 04",
                         [](auto& r) { r.views = {1, 3, 4}; }),
    Into<PBFMRecordData>("views_packed_append", [](auto& r) { r.views = {1}; }, "42 02 03 04",
                         [](auto& r) { r.views = {1, 3, 4}; }),
    Into<PBFirstPurchaseNOTIFY>("info_into_the_one_held", [](auto& r) {
        // The held record has only its first flag set, and the input 0A 02 10 01 brings only the
        // second.
        r.FirstPurchaseInfo = MakeCleared<PBFirstPurchase>();
        r.FirstPurchaseInfo->reward_avalible = true;
    }, "0A 02 10 01", [](auto& r) {
        // Both flags are expected: the input is read into the record already held. A new record in
        // its place would lose the first flag.
        r.FirstPurchaseInfo = MakeCleared<PBFirstPurchase>();
        r.FirstPurchaseInfo->reward_avalible = true;
        r.FirstPurchaseInfo->reward_get = true;
    }),
};

RECORD_CASES(FavorPhoneRecord, FavorPhoneRecordMerges, MERGES);

}  // namespace favor_phone_record_vectors
